/*
 * Computes locations and weights for the two rules on equally spaced points. Both classes take
 * their locations from the shared base, which asks the derived `accepts` first, and the weight
 * methods make the same check. Locations and weights are fractions of the length, so L is ignored.
 */
#include "element/integration/CompositeRules.h"

#include "core/Error.h"

#include <climits>

namespace velmora {

void EquallySpacedBeamIntegration::getSectionLocations(double, std::span<double> xi) const {
    const int count = static_cast<int>(xi.size());
    // A refused count leaves `xi` untouched; the check also keeps a count of 1 from dividing by
    // zero below.
    if (!accepts(count))
        return;
    for (int i = 0; i < count; ++i)
        xi[i] = i / (count - 1.0);
}

bool TrapezoidalBeamIntegration::accepts(int numSections) const {
    return hasCount("TrapezoidalBeamIntegration", numSections, 2, INT_MAX);
}

void TrapezoidalBeamIntegration::getSectionWeights(double, std::span<double> wt) const {
    const int count = static_cast<int>(wt.size());
    if (!accepts(count))
        return;
    const double h = 1.0 / (count - 1);
    // Each inner point borders two intervals and each end only one, so the ends are halved
    // afterwards: five points give 0.125, 0.25, 0.25, 0.25, 0.125, which sum to 1.
    fill(wt, {}, h);
    wt.front() = wt.back() = h / 2;
}

std::unique_ptr<BeamIntegration> TrapezoidalBeamIntegration::getCopy() const {
    return std::make_unique<TrapezoidalBeamIntegration>();
}

void TrapezoidalBeamIntegration::Print(VLM_Stream& out, int) const {
    out << "Trapezoidal\n";
}

bool CompositeSimpsonBeamIntegration::accepts(int numSections) const {
    // A count of 1 is odd but is then refused by the minimum of 3.
    if (numSections % 2 == 1)
        return hasCount("CompositeSimpsonBeamIntegration", numSections, 3, INT_MAX);
    report("CompositeSimpson, numSections must be odd (", numSections, " was input)\n");
    return false;
}

void CompositeSimpsonBeamIntegration::getSectionWeights(double, std::span<double> wt) const {
    const int count = static_cast<int>(wt.size());
    if (!accepts(count))
        return;
    const double h = 1.0 / (count - 1);
    // Odd indices are the middles of interval pairs; even ones are shared by two pairs. Five
    // points give 1/12, 4/12, 2/12, 4/12, 1/12.
    for (int i = 1; i < count - 1; ++i)
        wt[i] = (i % 2 == 1 ? 4 : 2) * h / 3;
    wt.front() = wt.back() = h / 3;
}

std::unique_ptr<BeamIntegration> CompositeSimpsonBeamIntegration::getCopy() const {
    return std::make_unique<CompositeSimpsonBeamIntegration>();
}

void CompositeSimpsonBeamIntegration::Print(VLM_Stream& out, int) const {
    out << "CompositeSimpson\n";
}

} // namespace velmora
