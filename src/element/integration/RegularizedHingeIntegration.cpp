/*
 * Builds a beam quadrature rule from a base rule with two points fewer, splitting each outer
 * weight of the base between the end point and a new point near it. Locations come first: the
 * weights of the inner points are solved from them and from the four outer weights. The
 * sensitivities follow the same path, differentiating the four outer weights directly and the
 * inner ones through the moment conditions. Locations and weights are fractions of the element
 * length L.
 */
#include "element/integration/RegularizedHingeIntegration.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "element/integration/MomentConditions.h"

#include <sstream>

namespace velmora {

namespace {

enum Entry { EndI, NearI, NearJ, EndJ, FirstInner };

constexpr int mostSections = 100;

} // namespace

RegularizedHingeIntegration::RegularizedHingeIntegration(const BeamIntegration& rule, double lpI,
                                                         double lpJ, double epsI, double epsJ)
    : HingeBeamIntegration(classTag, {lpI, lpJ}), eps{epsI, epsJ}, baseRule(rule.getCopy()) {}

bool RegularizedHingeIntegration::accepts(int numSections) const {
    // The two near points are extra, so the base rule is asked for two sections fewer. The upper
    // bound also keeps the stack arrays below large enough, which is why the methods that use them
    // check accepts first.
    return hasCount("RegularizedHingeIntegration", numSections, FirstInner, mostSections) &&
           baseRule->accepts(numSections - 2);
}

std::string RegularizedHingeIntegration::misfit(double L, int) const {
    if (std::string reason = overlap("RegularizedHinge", 1, L); !reason.empty())
        return reason;
    // Written as a negated range test so that a NaN distance is reported as well.
    for (const auto& [end, distance] : {std::pair{"zetaI", eps.I}, std::pair{"zetaJ", eps.J}})
        if (!(distance >= 0 && distance <= L)) {
            std::ostringstream text;
            text << "the rule RegularizedHinge places a section at " << end << " = " << distance
                 << " from its end, outside the element's length " << L;
            return text.str();
        }
    return {};
}

void RegularizedHingeIntegration::getSectionLocations(double L, std::span<double> xi) const {
    if (!accepts(static_cast<int>(xi.size())))
        return;
    double storage[mostSections];
    const std::span base(storage, xi.size() - 2);
    baseRule->getSectionLocations(L, base);

    xi[EndI] = base.front();
    xi[NearI] = eps.I / L;
    xi[NearJ] = 1 - eps.J / L;
    xi[EndJ] = base.back();
    std::copy(base.begin() + 1, base.end() - 1, xi.begin() + FirstInner);
}

void RegularizedHingeIntegration::getSectionWeights(double L, std::span<double> wt) const {
    if (!accepts(static_cast<int>(wt.size())))
        return;
    // The front of wt serves as scratch space for the base weights. Both outer ones must be copied
    // out before wt is written: with four sections, base.back() is wt[1], the slot that NearI
    // overwrites.
    const std::span base = wt.first(wt.size() - 2);
    baseRule->getSectionWeights(L, base);
    const double first = base.front(), last = base.back();

    // Each pair adds up to the base weight it came from. With L = 10, lp.I = 1 and first = 1/6,
    // EndI gets 0.1 and NearI about 0.067.
    wt[EndI] = lp.I / L;
    wt[NearI] = first - lp.I / L;
    wt[NearJ] = last - lp.J / L;
    wt[EndJ] = lp.J / L;

    double storage[mostSections];
    const std::span xi(storage, wt.size());
    getSectionLocations(L, xi);
    solveFreeWeights(xi, FirstInner, wt);
}

int RegularizedHingeIntegration::setParameter(Words words, Parameter& parameter) {
    const int result =
        bindLengths(wordAt(words, 0), {"zetaI", "zetaJ", "zeta"}, eps, epsIds + AtI, parameter);
    return result < 0 ? HingeBeamIntegration::setParameter(words, parameter) : result;
}

int RegularizedHingeIntegration::updateParameter(int parameterID, Information& info) {
    // Subtracting epsIds undoes the offset given in setParameter; an id that is not one of eps
    // goes on to the hinge lengths.
    if (assign(eps, parameterID - epsIds, info.doubleValue))
        return 0;
    return HingeBeamIntegration::updateParameter(parameterID, info);
}

void RegularizedHingeIntegration::getSectionLocationsSensitivity(double L, double dLdh,
                                                                 std::span<double> dxi) const {
    const Lengths d = relativeSensitivity(eps, activeParameter, L, dLdh, epsIds);
    // NearJ lies at 1 - eps.J / L, hence the minus sign.
    fill(dxi, std::array{0.0, d.I, -d.J}, 0);
}

void RegularizedHingeIntegration::getSectionWeightsSensitivity(double L, double dLdh,
                                                               std::span<double> dwt) const {
    if (!accepts(static_cast<int>(dwt.size())))
        return;
    double storage[3][mostSections];
    const std::span xi(storage[0], dwt.size());
    const std::span wt(storage[1], dwt.size());
    const std::span dxi(storage[2], dwt.size());
    getSectionLocations(L, xi);
    getSectionWeights(L, wt);
    getSectionLocationsSensitivity(L, dLdh, dxi);

    const Lengths d = relativeSensitivity(lp, activeParameter, L, dLdh);
    // The base weights are taken as constant, so a near point loses what its end point gains.
    // These four entries must be in place before the inner derivatives are solved from them.
    fill(dwt, std::array{d.I, -d.I, -d.J, d.J}, 0);
    solveFreeWeightDerivatives(xi, wt, dxi, FirstInner, dwt);
}

std::unique_ptr<BeamIntegration> RegularizedHingeIntegration::getCopy() const {
    // The constructor copies the base rule again, so the two objects share no state.
    return std::make_unique<RegularizedHingeIntegration>(*baseRule, lp.I, lp.J, eps.I, eps.J);
}

void RegularizedHingeIntegration::Print(VLM_Stream& out, int flag) const {
    printLengths(out, "RegularizedHinge");
    out << " epsI = " << eps.I << " epsJ = " << eps.J << "\n";
    baseRule->Print(out, flag);
}

int RegularizedHingeIntegration::transfer(Transfer& io) {
    if (io.vector(getDbTag(), lp.I, lp.J, eps.I, eps.J) < 0)
        return failedRecord(io, "RegularizedHingeIntegration");
    return transferInterior(io, baseRule);
}

} // namespace velmora
