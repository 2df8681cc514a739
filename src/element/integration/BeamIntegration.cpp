/*
 * Gives integration rules their default behaviour and the helpers they share. The defaults
 * describe a rule whose points and weights do not change with a parameter and which adds nothing
 * beyond its sections; a rule overrides those that do not hold for it. The helpers fill spans,
 * place interior Gauss points and report counts or values out of range.
 */
#include "element/integration/BeamIntegration.h"

#include "core/Error.h"

#include <algorithm>
#include <numbers>

namespace velmora {

void BeamIntegration::getSectionLocationsSensitivity(double, double, std::span<double> dxi) const {
    // With no values to copy, `fill` writes the spare value, here 0, to the whole span.
    fill(dxi, {}, 0);
}

void BeamIntegration::getSectionWeightsSensitivity(double, double, std::span<double> dwt) const {
    fill(dwt, {}, 0);
}

void BeamIntegration::addElementLoadDeformations(const ElementalLoad&, double, double,
                                                 std::span<double>) const {}

int BeamIntegration::addInteriorFlexibility(double, Matrix&) const {
    // Zero tells the caller that the flexibility was left as it was; a negative result would claim
    // an addition.
    return 0;
}

int BeamIntegration::addInteriorFlexibilitySensitivity(double, Matrix&, double) const {
    return 0;
}

double BeamIntegration::getTangentDriftI(double, double, double, double, bool) const {
    return 0;
}

double BeamIntegration::getTangentDriftJ(double, double, double, double, bool) const {
    return 0;
}

void BeamIntegration::fill(std::span<double> target, std::span<const double> values, double spare) {
    const auto count = std::min(target.size(), values.size());
    // Surplus values are dropped and surplus entries get `spare`: values {0.2, 0.8} in a target of
    // four with spare 1 give 0.2, 0.8, 1, 1.
    std::fill(std::copy_n(values.begin(), count, target.begin()), target.end(), spare);
}

void BeamIntegration::placeInteriorPoints(double start, double end, double* xi) {
    const double centre = (start + end) / 2;
    // For the stretch 0 to 1 the offset is 0.5 / sqrt(3), about 0.2887, so the points are about
    // 0.2113 and 0.7887.
    const double offset = (end - start) / 2 * std::numbers::inv_sqrt3;
    xi[0] = centre - offset;
    xi[1] = centre + offset;
}

void BeamIntegration::reportOutsideUnitRange(double value, const char* className,
                                             const char* what) {
    if (value < 0 || value > 1)
        report(className, "::", className, " -- ", what, " lies outside [0,1]\n");
}

bool BeamIntegration::hasCount(const char* rule, int numSections, int fewest, int most) {
    if (numSections < fewest)
        reportLimit(rule, "min", fewest);
    else if (numSections > most)
        reportLimit(rule, "max", most);
    return fewest <= numSections && numSections <= most;
}

void BeamIntegration::reportLimit(const char* rule, const char* which, int limit) {
    report(rule, " -- ", which, " # integration points is ", limit, "\n");
}

} // namespace velmora
