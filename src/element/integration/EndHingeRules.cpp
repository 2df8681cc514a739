#include "element/integration/EndHingeRules.h"

#include "core/channel/Transfer.h"

namespace velmora {

/// The points of one hinge. Distances from its end and weights are in hinge lengths.
struct EndHingeBeamIntegration::Pattern {
    const char* name;
    const char* className;
    int count;
    // The stretch in hinge lengths that the hinge's weights add up to, as 1 + 3 = 4 for `radau`.
    // The interior starts where it ends.
    double extent;
    double distances[2];
    double weights[2];
};

namespace {

using Pattern = EndHingeBeamIntegration::Pattern;

// Two hinges of at most two points and two interior points make 2 * 2 + 2 = 6. The arrays in
// `place` and `weigh` have this size, so a longer pattern needs a larger one.
constexpr int mostPoints = 6;

constexpr Pattern midpoint{"HingeMidpoint", "HingeMidpointBeamIntegration", 1, 1, {0.5}, {1}};
constexpr Pattern endpoint{"HingeEndpoint", "HingeEndpointBeamIntegration", 1, 1, {0}, {1}};
constexpr Pattern radau{"HingeRadau", "HingeRadauBeamIntegration", 2, 4, {0, 8.0 / 3}, {1, 3}};
constexpr Pattern radauTwo{"HingeRadauTwo", "HingeRadauTwoBeamIntegration", 2, 1, {0, 2.0 / 3},
                           {0.25, 0.75}};

} // namespace

int EndHingeBeamIntegration::numPoints() const {
    return 2 * pattern.count + 2;
}

bool EndHingeBeamIntegration::accepts(int numSections) const {
    // One more is the constant hinge of `beamWithHinges`, which gets the spare place and weight.
    return hasCount(pattern.className, numSections, numPoints(), numPoints() + 1);
}

std::string EndHingeBeamIntegration::misfit(double L, int) const {
    return overlap(pattern.name, pattern.extent, L);
}

void EndHingeBeamIntegration::place(Lengths hinges, double whole, std::span<double> xi) const {
    double points[mostPoints];
    for (int i = 0; i < pattern.count; ++i) {
        // With hinges of 0.1 and 0.2 and a `whole` of 1, `radauTwo` gives 0 and 0.067 at end I,
        // and 0.867 and 1 at end J.
        points[i] = pattern.distances[i] * hinges.I;
        points[numPoints() - 1 - i] = whole - pattern.distances[i] * hinges.J;
    }
    placeInteriorPoints(pattern.extent * hinges.I, whole - pattern.extent * hinges.J,
                        points + pattern.count);
    // The filler is scaled by `whole` as well, so that it is 0 among derivatives.
    fill(xi, std::span(points, numPoints()), spareLocation * whole);
}

void EndHingeBeamIntegration::weigh(Lengths hinges, double whole, std::span<double> wt) const {
    double weights[mostPoints];
    for (int i = 0; i < pattern.count; ++i) {
        weights[i] = pattern.weights[i] * hinges.I;
        weights[numPoints() - 1 - i] = pattern.weights[i] * hinges.J;
    }
    // The weights add up to `whole`. With `radau` and two hinges of 0.1, 1 - 4 * 0.2 = 0.2 is
    // left, or 0.1 for each interior point.
    const double interior = whole - pattern.extent * (hinges.I + hinges.J);
    weights[pattern.count] = weights[pattern.count + 1] = interior / 2;
    fill(wt, std::span(weights, numPoints()), spareWeight * whole);
}

void EndHingeBeamIntegration::Print(VLM_Stream& out, int) const {
    printLengths(out, pattern.name);
}

int EndHingeBeamIntegration::transfer(Transfer& io) {
    // The pattern is not sent, because the constructor of the concrete class fixes it.
    return io.vector(getDbTag(), lp.I, lp.J) < 0 ? failedRecord(io, pattern.className) : 0;
}

// The base keeps a reference to the pattern, which must therefore outlive the rule, as a constant
// at namespace scope does.
HingeMidpointBeamIntegration::HingeMidpointBeamIntegration(double lpI, double lpJ)
    : EndHingeBeamIntegration(classTag, midpoint, {lpI, lpJ}) {}

std::unique_ptr<BeamIntegration> HingeMidpointBeamIntegration::getCopy() const {
    return std::make_unique<HingeMidpointBeamIntegration>(lp.I, lp.J);
}

HingeEndpointBeamIntegration::HingeEndpointBeamIntegration(double lpI, double lpJ)
    : EndHingeBeamIntegration(classTag, endpoint, {lpI, lpJ}) {}

std::unique_ptr<BeamIntegration> HingeEndpointBeamIntegration::getCopy() const {
    return std::make_unique<HingeEndpointBeamIntegration>(lp.I, lp.J);
}

HingeRadauBeamIntegration::HingeRadauBeamIntegration(double lpI, double lpJ)
    : EndHingeBeamIntegration(classTag, radau, {lpI, lpJ}) {}

std::unique_ptr<BeamIntegration> HingeRadauBeamIntegration::getCopy() const {
    return std::make_unique<HingeRadauBeamIntegration>(lp.I, lp.J);
}

HingeRadauTwoBeamIntegration::HingeRadauTwoBeamIntegration(double lpI, double lpJ)
    : EndHingeBeamIntegration(classTag, radauTwo, {lpI, lpJ}) {}

std::unique_ptr<BeamIntegration> HingeRadauTwoBeamIntegration::getCopy() const {
    return std::make_unique<HingeRadauTwoBeamIntegration>(lp.I, lp.J);
}

} // namespace velmora
