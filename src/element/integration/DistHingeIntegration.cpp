/*
 * Integrates a beam with a hinge length at each end by applying a given rule inside both hinges
 * and two Gauss points between them. The spans are ordered as hinge I, then hinge J mirrored, then
 * the two interior points; `place` and `weigh` must keep the same order so that each weight meets
 * its location.
 */
#include "element/integration/DistHingeIntegration.h"

#include "core/channel/Transfer.h"

#include <climits>

namespace velmora {

namespace {

// One point in each hinge and two between them.
constexpr int fewestSections = 4;

} // namespace

// The rule is copied, so the caller keeps its own.
DistHingeIntegration::DistHingeIntegration(double lpI, double lpJ, const BeamIntegration& rule)
    : LinearHingeBeamIntegration(classTag, {lpI, lpJ}), hingeRule(rule.getCopy()) {}

bool DistHingeIntegration::accepts(int numSections) const {
    if (numSections % 2 != 0) {
        report("DistHingeIntegration -- the number of integration points must be even\n");
        return false;
    }
    // Two sections go to the interior and the rest are split evenly: eight sections leave 8 / 2 -
    // 1 = 3 per hinge, a count the hinge rule must accept too.
    return hasCount("DistHingeIntegration", numSections, fewestSections, INT_MAX) &&
           hingeRule->accepts(numSections / 2 - 1);
}

void DistHingeIntegration::place(Lengths hinges, double whole, std::span<double> xi) const {
    if (!accepts(static_cast<int>(xi.size())))
        return;
    const std::size_t perHinge = xi.size() / 2 - 1;
    hingeRule->getSectionLocations(1, xi.first(perHinge));
    for (std::size_t i = 0; i < perHinge; ++i) {
        // Uses the unit location before the next line scales it for hinge I. With three per hinge,
        // entries 0, 1, 2 are mirrored to 5, 4, 3.
        xi[2 * perHinge - 1 - i] = whole - hinges.J * xi[i];
        xi[i] *= hinges.I;
    }
    placeInteriorPoints(hinges.I, whole - hinges.J, &xi[2 * perHinge]);
}

void DistHingeIntegration::weigh(Lengths hinges, double whole, std::span<double> wt) const {
    if (!accepts(static_cast<int>(wt.size())))
        return;
    const std::size_t perHinge = wt.size() / 2 - 1;
    hingeRule->getSectionWeights(1, wt.first(perHinge));
    for (std::size_t i = 0; i < perHinge; ++i) {
        wt[2 * perHinge - 1 - i] = hinges.J * wt[i];
        wt[i] *= hinges.I;
    }
    // The two interior points share the remaining length equally: hinges of 0.1 and 0.2 in a whole
    // of 1 leave 0.35 each.
    fill(wt.last(2), {}, (whole - hinges.I - hinges.J) / 2);
}

std::unique_ptr<BeamIntegration> DistHingeIntegration::getCopy() const {
    return std::make_unique<DistHingeIntegration>(lp.I, lp.J, *hingeRule);
}

void DistHingeIntegration::Print(VLM_Stream& out, int flag) const {
    printLengths(out, "DistHinge");
    hingeRule->Print(out, flag);
}

int DistHingeIntegration::transfer(Transfer& io) {
    // The lengths go first and the rule second, in both directions; a failure here returns before
    // the rule is transferred.
    if (io.vector(getDbTag(), lp.I, lp.J) < 0)
        return failedRecord(io, "DistHingeIntegration");
    return transferInterior(io, hingeRule);
}

} // namespace velmora
