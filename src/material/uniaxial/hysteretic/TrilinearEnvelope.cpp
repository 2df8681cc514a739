/*
 * Gives the stress, tangent and zero-stress strain of a one-sided backbone of three straight
 * branches. buildEnvelope derives the slopes from the points, so the queries hold only after it
 * has run on the current points. One set of formulas serves both sides: values are multiplied by
 * the sign of the first point's strain before they are compared.
 */
#include "material/uniaxial/hysteretic/TrilinearEnvelope.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>

namespace velmora {

TrilinearEnvelope::TrilinearEnvelope(Point first, Point second, Point third)
    : points{first, second, third} {
    buildEnvelope();
}

void TrilinearEnvelope::buildEnvelope() {
    // Neighbouring points need different strains, and the first a nonzero one, since each slope
    // divides by the difference.
    for (int i = 0; i < numBranches; ++i)
        slopes[i] = (points[i].stress - start(i).stress) / (points[i].strain - start(i).strain);
}

TrilinearEnvelope::TrilinearEnvelope(Point first, Point last)
    : TrilinearEnvelope(first, {(first.stress + last.stress) / 2, (first.strain + last.strain) / 2},
                        last) {}

TrilinearEnvelope TrilinearEnvelope::mirrored() const {
    const auto negated = [](Point point) { return Point{-point.stress, -point.strain}; };
    return {negated(points[0]), negated(points[1]), negated(points[2])};
}

double TrilinearEnvelope::largestSlope() const {
    return std::max({slopes[0], slopes[1], slopes[2]});
}

double TrilinearEnvelope::area() const {
    double sum = 0;
    for (int i = 0; i < numBranches; ++i)
        sum += 0.5 * (start(i).stress + points[i].stress) * (points[i].strain - start(i).strain);
    return sum;
}

bool TrilinearEnvelope::isOrdered(double sign) const {
    for (int i = 0; i < numBranches; ++i)
        if (!(sign * points[i].strain > sign * start(i).strain))
            return false;
    return true;
}

int TrilinearEnvelope::branchOf(double strain) const {
    int branch = 0;
    // A strain right at a point belongs to the branch that ends there; past the third point the
    // last branch is kept.
    while (branch < numBranches - 1 && direction() * (strain - points[branch].strain) > 0)
        ++branch;
    return branch;
}

bool TrilinearEnvelope::hasLevelledOff(double strain) const {
    return direction() * (strain - points.back().strain) > 0 && slopes.back() <= 0;
}

double TrilinearEnvelope::stress(double strain) const {
    if (direction() * strain <= 0)
        return 0;
    if (hasLevelledOff(strain))
        return points.back().stress;
    const int branch = branchOf(strain);
    return start(branch).stress + slopes[branch] * (strain - start(branch).strain);
}

double TrilinearEnvelope::tangent(double strain) const {
    // The opposite side and a level stretch get a tiny tangent instead of zero, while zero strain
    // itself gets the full first slope.
    if (direction() * strain < 0 || hasLevelledOff(strain))
        return slopes[0] * residualStiffnessRatio;
    return slopes[branchOf(strain)];
}

double TrilinearEnvelope::limit(double strain) const {
    const double unlimited = direction() * 1e16;
    const int branch = branchOf(strain);
    if (branch == 0 || slopes[branch] >= 0)
        return unlimited;
    // From 100 at 0.02 with slope -2000 the line crosses zero at 0.07. If the third point is 40 at
    // 0.05, the envelope stays at 40 from there on, so the crossing is not reached and the result
    // is unlimited.
    const double crossing = start(branch).strain - start(branch).stress / slopes[branch];
    return direction() * stress(crossing) > 0 ? unlimited : crossing;
}

void TrilinearEnvelope::print(VLM_Stream& stream, const char* suffix) const {
    for (int i = 0; i < numBranches; ++i) {
        stream << "mom" << i + 1 << suffix << ": " << points[i].stress << "\n";
        stream << "rot" << i + 1 << suffix << ": " << points[i].strain << "\n";
        stream << "E" << i + 1 << suffix << ": " << slopes[i] << "\n";
    }
}

} // namespace velmora
