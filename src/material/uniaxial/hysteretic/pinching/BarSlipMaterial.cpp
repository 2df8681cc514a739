#include "material/uniaxial/hysteretic/pinching/BarSlipMaterial.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

using Unit = BarSlipParameters::Unit;

struct BondStrengths {
    double elasticPos, yieldPos, elasticNeg, yieldNeg, friction;
};

/// The coefficients of sqrt(fc); psi has a row of its own for weak bond, the other units change
/// only the positive yield bond.
BondStrengths bondCoefficients(Unit unit, bool weak) {
    switch (unit) {
    case Unit::psi:
        return weak ? BondStrengths{10, 0.6, 13, 21, 0.6} : BondStrengths{21, 4.8, 26, 43, 1.8};
    case Unit::Pa: return {56.92, weak ? 1.58 : 12.65, 69.57, 117, 4.74};
    case Unit::psf: return {252, weak ? 7.2 : 57.6, 312, 516, 21.6};
    case Unit::ksi: return {0.66, weak ? 0.02 : 0.15, 0.82, 1.36, 0.06};
    case Unit::ksf: return {7.92, weak ? 0.24 : 1.8, 9.84, 16.32, 0.72};
    default: // MPa
        return {1.8, weak ? 0.05 : 0.4, 2.2, 3.7, 0.15};
    }
}

/// fc in psi per fc in the unit.
double toPsi(Unit unit) {
    switch (unit) {
    case Unit::psi: return 1;
    case Unit::Pa: return 1.45e-4;
    case Unit::psf: return 0.00694;
    case Unit::ksi: return 1000;
    case Unit::ksf: return 6.94;
    default: return 145;
    }
}

/// The largest and the last slip of the negative envelope: 3 and 10 mm in the unit's length.
std::pair<double, double> slipCapAndEnd(Unit unit) {
    switch (unit) {
    case Unit::psi:
    case Unit::ksi: return {0.11797090051120723, 0.39323633503735744};
    case Unit::Pa: return {0.003, 0.01};
    case Unit::psf:
    case Unit::ksf: return {0.009830908375933938, 0.032769694586446456};
    default: return {3, 10};
    }
}

struct Envelopes {
    FourPointDefinition definition;
    double lPos = 0, lNeg = 0;
};

Envelopes slipEnvelopes(const BarSlipParameters& q) {
    const bool weak = q.bsflag == BarSlipParameters::Bond::Weak;
    const BondStrengths c = bondCoefficients(q.unit, weak);
    const double root = std::pow(q.fc, 0.5);
    const BondStrengths bond{c.elasticPos * root, c.yieldPos * root, c.elasticNeg * root,
                             c.yieldNeg * root, c.friction * root};
    const double Ab = std::numbers::pi * q.db * q.db / 4;
    const double As = q.nb * Ab;
    const double p = std::numbers::pi * q.db / Ab;

    // The post-yield stiffness of the bars over their anchorage: the first form when the bars
    // are anchored beyond the yielded and elastic lengths in strong bond.
    const auto postYield = [&](double yieldBond, double lY, double lE, double area, double l) {
        if (q.ld > l && !weak)
            return (q.fu - q.fy) * area / ((p / 2) * yieldBond * lY * lY / q.Eh + q.fy * lY / q.Es);
        const double lYield = q.fy / (p * yieldBond);
        return (q.fu - q.fy) * area /
               ((p / 2) * yieldBond * (lYield * lYield / q.Es - lE * lE / q.Es + lY * lY / q.Eh) +
                q.fy * lY / q.Es);
    };

    Envelopes result;
    FourPointDefinition& d = result.definition;
    auto& pos = d.positive;
    const double kP = bond.elasticPos / q.fy * 2 * q.Es * p * As;
    pos.strain[0] = 0.5 * q.fy * As / kP;
    pos.stress[0] = 0.5 * q.fy * As;
    pos.strain[1] = q.fy * As / kP;
    pos.stress[1] = q.fy * As;
    const double lE = q.fy / (p * bond.elasticPos);
    const double lY = (q.fu - q.fy) / (p * bond.yieldPos);
    result.lPos = lY + lE;
    const double kYP = postYield(bond.yieldPos, lY, lE, As, result.lPos);
    pos.strain[2] = q.fy * As / kP + (q.fu - q.fy) * As / kYP;
    pos.stress[2] = q.fu * As;
    pos.strain[3] = 10 * pos.strain[2];
    pos.stress[3] = pos.stress[2] + (pos.stress[2] - pos.stress[1]) *
                                        (pos.strain[3] - pos.strain[2]) /
                                        (pos.strain[2] - pos.strain[1]);

    // The bars in compression share the force with the concrete of the compression zone.
    auto& neg = d.negative;
    const double fcPsi = q.fc * toPsi(q.unit);
    const double x = std::clamp((fcPsi - 4000) * 0.05 / 1000, 0.0, 0.2);
    const double beta1 = 0.85 - x;
    const double H = q.type == BarSlipParameters::Location::Column ? 0.75 : 0.85;
    const double G =
        1 + 2 * 0.85 * q.fc * q.depth * q.width * (1 - H) /
                ((1 - 0.1 * beta1 * q.depth / (2 * q.depth * (1 - H))) * 0.003 * As * q.Es * beta1);
    const double AsN = G * As;
    const double kN = bond.elasticNeg / q.fy * 2 * q.Es * p * AsN;
    neg.strain[0] = -0.5 * q.fy * AsN / kN;
    neg.stress[0] = -0.5 * q.fy * AsN;
    neg.strain[1] = -q.fy * AsN / kN;
    neg.stress[1] = -q.fy * AsN;
    const double lEn = q.fy / (p * bond.elasticNeg);
    const double lYn = (q.fu - q.fy) / (p * bond.yieldNeg);
    result.lNeg = lYn + lEn;
    const double kYN = postYield(bond.yieldNeg, lYn, lEn, AsN, result.lNeg);
    const auto [slipCap, slipEnd] = slipCapAndEnd(q.unit);
    const double slip = q.fy * AsN / kN + (q.fu - q.fy) * AsN / kYN;
    if (slip > slipCap) {
        neg.strain[2] = -slipCap;
        neg.stress[2] = (q.fy * AsN / kN - slipCap) * kYN - q.fy * AsN;
    } else {
        neg.strain[2] = -slip;
        neg.stress[2] = -q.fu * AsN;
    }
    neg.strain[3] = -slipEnd;
    neg.stress[3] = neg.stress[2] + (neg.strain[3] - neg.strain[2]) * 0.001 * kN;

    d.towardsPositive.rDisp = 0.25;
    d.towardsNegative.rDisp = 0.25;
    d.towardsPositive.rForce = 0.25;
    const double frictionForce = q.ld * bond.friction * std::numbers::pi * q.db * q.nb;
    const double friction = std::numbers::pi * bond.friction * q.db * q.nb;
    d.strength.limit = 1 - frictionForce / pos.stress[2];
    // Each side's unloading force comes from the anchorage length of the other side.
    d.towardsPositive.uForce = friction * std::min(result.lNeg, q.ld) / pos.stress[2];
    d.towardsNegative.uForce = -friction * std::min(result.lPos, q.ld) / neg.stress[2];
    d.towardsNegative.rForce = 1.1 * d.towardsNegative.uForce * neg.stress[3] / neg.stress[0];

    d.stiffness = {0.3, 0, 0.1, 0, 0.4};
    d.reloadTarget = {0.6, 0, 0.2, 0, 0.25};
    const double strengthLimit = d.strength.limit;
    d.strength = {0.7, 0.3, 0.5, 0.1, strengthLimit};
    d.gammaE = 10;
    switch (q.damage) {
    case BarSlipParameters::Damage::None:
        d.stiffness = {0, 0, 0, 0, 0};
        d.reloadTarget = {0, 0, 0, 0, 0};
        d.strength = {0, 0, 0, 0, strengthLimit};
        break;
    case BarSlipParameters::Damage::First: d.strength = {0, 0, 0, 0, strengthLimit}; break;
    case BarSlipParameters::Damage::Second:
        d.strength = {11.8986, 0, 3.9694, 0, strengthLimit};
        break;
    }
    return result;
}

} // namespace

BarSlipMaterial::BarSlipMaterial(int tag, const Parameters& given) : UniaxialLaw(tag, given) {
    Parameters& q = parameters;
    if (!(q.fc > 0))
        fatalError("WARNING : BAR-SLIP -- fc should be positive entry", "\n");
    if (q.unit == Parameters::Unit::FromStrength)
        q.unit = q.fc >= 1000 ? Parameters::Unit::psi : Parameters::Unit::MPa;
    const Envelopes envelopes = slipEnvelopes(q);
    checkFourPointBackbones(
        envelopes.definition,
        "Error: -- input backbone not unique, BarSlipMaterial::BarSlipMaterial\a");
    machine = FourPointPinching(envelopes.definition, true);
    revertToStart();
}

// The damage of the four-point law, without cycles: the strength damage of the first set grows
// from the third envelope point to the fourth, where the positive side governs, up to its
// limit, and the energy term acts whenever energy beyond the recoverable part has been spent.
void BarSlipMaterial::determineState() {
    const FourPointPinching::Working w = machine.trialStep(committed, trial);
    machine.damage(trial, w,
                   {.strengthFromThirdPoint = parameters.damage == Parameters::Damage::First});
}

void BarSlipMaterial::Print(VLM_Stream& stream, int) {
    const auto table = [](const FourPointDefinition::Backbone& side) {
        Matrix envelope(4, 2);
        for (int i = 0; i < 4; ++i) {
            envelope(i, 0) = side.strain[i];
            envelope(i, 1) = side.stress[i];
        }
        return envelope;
    };
    stream << "BarSlipMaterial, tag: " << getTag() << "\n";
    stream << "Positive Envelope : " << table(definition().positive) << "\n";
    stream << "Negative Envelope : " << table(definition().negative) << "\n";
}

} // namespace velmora
