/*
 * Computes the force on one side of an IMK spring's backbone and the quantities that wear that
 * side down. `at` tries the branches from the origin outwards. `deterioratedCap` finds a capping
 * point for it to read, and `accelerateReloading` uses both to move a peak. Nothing here keeps
 * state: results return by value or through the deformation passed by reference.
 */
#include "material/uniaxial/hysteretic/imk/ImkBackbone.h"

#include <algorithm>
#include <cmath>

namespace velmora {

LinePoint lineIntersection(double x1, double y1, double k1, double x2, double y2, double k2) {
    const double x = (y2 - k2 * x2 + k1 * x1 - y1) / (k1 - k2);
    return {x, y1 + k1 * (x - x1)};
}

LinePoint deterioratedCap(double sign, double yieldStrength, double yieldRise, double hardening,
                          double capIntercept, double capSlope, double elasticStiffness) {
    // The outer crossing governs. With stiffness 100, yield strength 10, hardening slope 10 (rise
    // 1) and cap slope -5, an intercept of 12 gives 0.114 and 0.2, so the cap is at 0.2. An
    // intercept of 9 gives 0.086 and 0, so the cap sits on the elastic line, short of yield at
    // 0.1.
    const double onElastic = capIntercept / (elasticStiffness - capSlope);
    const double onHardening = (yieldRise + capIntercept - yieldStrength) / (hardening - capSlope);
    const double def =
        sign > 0 ? std::max(onElastic, onHardening) : std::min(onElastic, onHardening);
    return {def, capSlope * def + capIntercept};
}

ImkBackbone::Result ImkBackbone::at(double& def) const {
    const double kel = elasticStiffness;
    const double yieldDef = yieldStrength / kel;
    const double capSlope = capSlopeRatio * kel;
    // Whether the deformation `a` lies no further out than `b` on this side.
    const auto within = [this](double a, double b) { return sign * a <= sign * b; };

    // With the capping point on the elastic line there is no hardening branch, and the residual
    // is a fraction of the capping force.
    const bool capsBeforeYield = sign * capDef < sign * yieldDef;
    const double capForce =
        capsBeforeYield ? kel * capDef : yieldStrength + hardeningRatio * kel * (capDef - yieldDef);
    const double residualForce = residualRatio * (capsBeforeYield ? capForce : yieldParameter);

    Result result;
    // The post-capping line is followed down to the residual force: from 12 at 0.3 with slope -20,
    // a residual of 4 is reached at 0.3 + 8 / 20 = 0.7.
    result.residualDef = capDef + (residualForce - capForce) / capSlope;
    if (sign * def < 0) {
        result.tangent = flatTangent;
    } else if (within(def, capsBeforeYield ? capDef : yieldDef)) {
        result.tangent = kel;
        result.force = kel * def;
    } else if (!capsBeforeYield && within(def, capDef)) {
        result.tangent = hardeningRatio * kel;
        result.force = yieldStrength + hardeningRatio * kel * (def - yieldDef);
    } else if (within(def, result.residualDef)) {
        result.tangent = capSlope;
        result.force = capForce + capSlope * (def - capDef);
    } else {
        result.tangent = flatTangent;
        result.force = residualForce + flatTangent * def;
    }
    // Tested last so that fracture overrides whichever branch was taken; the caller's deformation
    // is pulled back to the fracture point.
    if (sign * def >= sign * fractureDef) {
        result.tangent = flatTangent;
        result.force = fracturedForce;
        result.fractured = true;
        def = fractureDef;
    }
    return result;
}

std::optional<ImkBackbone::Result> accelerateReloading(double& peakDef, double peakForce,
                                                       double beta, const ImkBackbone& spring,
                                                       double capIntercept, double memberStiffness,
                                                       const StiffnessAmplification& n) {
    if (spring.elasticStiffness <= memberStiffness) {
        peakDef *= 1 + beta;
        return std::nullopt;
    }
    ImkBackbone member = spring;
    const double a = n.unmodify(spring.hardeningRatio);
    const double ac = n.unmodify(spring.capSlopeRatio);
    const double fy = spring.yieldStrength;
    member.hardeningRatio = a;
    member.capSlopeRatio = ac;
    member.capDef = deterioratedCap(spring.sign, fy, a * fy, a * memberStiffness, capIntercept,
                                    ac * memberStiffness, memberStiffness)
                        .x;
    member.elasticStiffness = memberStiffness;
    // Adds the member's elastic part before scaling: force 10, stiffness 100, peak 0.3 and `beta`
    // 0.1 give (0.1 + 0.3) * 1.1 = 0.44. The part removed afterwards uses the force found at that
    // new peak, not `peakForce`.
    peakDef = (peakForce / memberStiffness + peakDef) * (1 + beta);
    const ImkBackbone::Result result = member.at(peakDef);
    peakDef -= result.force / memberStiffness;
    return result;
}

double uncappedDeteriorationParameter(double energy, double capacityLeft, double exponent) {
    // Tested before the energy, so a used-up capacity gives 1 even when the energy is zero or
    // negative.
    if (capacityLeft <= 0)
        return 1;
    if (energy <= 0)
        return 0;
    return std::pow(energy / capacityLeft, exponent);
}

double deteriorationParameter(double energy, double capacityLeft, double exponent) {
    return std::min(1.0, uncappedDeteriorationParameter(energy, capacityLeft, exponent));
}

double unloadingParameter(double energy, double capacityLeft, double exponent, bool usedUp) {
    return usedUp ? 1 : uncappedDeteriorationParameter(energy, capacityLeft, exponent);
}

} // namespace velmora
