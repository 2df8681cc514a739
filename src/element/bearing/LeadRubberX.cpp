/*
 * Adds heating of the lead core to the laminated rubber bearing. The temperature rise of a trial
 * is integrated from the last commit, starting from the committed rise, the committed z and the
 * strength qYield then in force. A commit turns the new rise into a lower qYield, which feeds the
 * heating of the following step, so strength and heat are coupled from step to step and not within
 * one. With heating off, the rise stays at its committed value and qYield is left alone.
 */
#include "element/bearing/LeadRubberX.h"

#include "domain/Domain.h"

#include <cmath>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "LeadRubberX",
                                      .dimension = 3,
                                      .setUp = BearingFrame::Variant::SetUp::Silent,
                                      .orientationWords = "the six orientation numbers after n"};
constexpr double pi = 3.14159;
constexpr double eightOverThreePi = 0.8488270801303375;
constexpr double softening = 0.0069; ///< of the strength of lead, per degree
// Both the constructor and the receiving side of transfer use this rule and the tolerance below,
// so a restored bearing derives its pad exactly as a new one does.
constexpr auto shapeFactor = LaminatedPad::ShapeFactor::OuterPerimeter;
constexpr double tolerance = 1e-8;

/// The shape function of conduction from the core at the dimensionless time `tau`.
double conductionShape(double tau) {
    // The two branches meet at 0.6, where both give about 0.527, so the conduction term has no
    // visible jump. The argument must be positive, since the second branch and the callers divide
    // by it or its powers.
    if (tau < 0.6) {
        const double q = tau / 4;
        return 2 * std::sqrt(tau / pi) - (tau / pi) * (2 - q - q * q - 3.75 * q * q * q);
    }
    const double t4 = 4 * tau;
    // As tau grows the subtracted part fades and the shape tends to 8/(3 pi), the steady limit.
    return eightOverThreePi - (1 - 1 / (12 * tau) + 1 / (6 * t4 * t4) - 1 / (12 * t4 * t4 * t4)) /
                                  (2 * std::sqrt(pi * tau));
}

} // namespace

LeadRubberX::LeadRubberX() : LaminatedRubberBearing(classTag, frame) {}

LeadRubberX::LeadRubberX(int tag, const Parameters& parameters, const Heating& heating,
                         Geometry geometry)
    : LaminatedRubberBearing(tag, classTag, frame, parameters, shapeFactor, parameters.Fy,
                             tolerance, std::move(geometry)),
      heating(heating) {}

double LeadRubberX::trialTemperature() const {
    return heating.heatingOn == 1 ? heat(std::hypot(ubRate(1), ubRate(2))) : committed.DeltaT;
}

// Two-stage integration: dT1 uses the slope at the committed rise, dT2 the slope at the rise dT1
// predicts, and the result adds their mean. Nothing is stored, so repeated trials of a step start
// from the same state. It needs a domain for the time.
double LeadRubberX::heat(double speed) const {
    const double t = getDomain()->getCurrentTime();
    const double dt = t - degradation.tCommit;
    const double DeltaT = committed.DeltaT;
    // Before the start, or with no time passed, no heat has flowed.
    if (t <= 0 || dt <= 0)
        return DeltaT;
    const double a = parameters.pad.D1 / 2, area = pi * a * a;
    // Power per unit of core area, matching the capacity per unit area below, so that net power
    // times dt over capacity is in degrees.
    const double power =
        std::hypot(committed.z[0], committed.z[1]) * degradation.qYield * speed / area;
    // A pad of 20 rubber layers has 19 shims between them.
    const double shims = (parameters.pad.n - 1) * parameters.pad.ts / a;
    const auto conduction = [&](double tau) {
        return 1 / conductionShape(tau) + 1.274 * shims * std::pow(tau, -1.0 / 3);
    };
    const double capacity = heating.qL * heating.cL * pad.h;
    const double tau1 = t * heating.aS / (a * a);
    // The clamp at zero means losses can cancel the heating but cannot cool the core below the
    // committed rise.
    const double dT1 =
        std::max(0.0, (power - DeltaT * heating.kS / a * conduction(tau1)) * dt / capacity);
    const double tau2 = (t + dt) * heating.aS / (a * a);
    const double dT2 =
        std::max(0.0, (power - (DeltaT + dT1) * heating.kS / a * conduction(tau2)) * dt / capacity);
    return DeltaT + (dT1 + dT2) / 2;
}

void LeadRubberX::commitHeating() {
    // The strength is taken from the unheated Fy and not from the last qYield, or the softening
    // would compound with each commit. A rise of 100 degrees gives exp(-0.69), about half of Fy.
    if (heating.heatingOn == 1)
        degradation.qYield = parameters.Fy * std::exp(-softening * trial.DeltaT);
}

Vector LeadRubberX::parameterValues() const {
    const AxialDamage& axial = degradation.axial;
    // The order must match parameterLabels.
    return {axial.Fcn,      axial.Fcrn,         axial.Kv,
            degradation.ke, degradation.DeltaT, degradation.qYield};
}

std::vector<const char*> LeadRubberX::parameterLabels() const {
    return {"Fcn", "Fcrn", "Kv", "ke", "DeltaT", "qYield"};
}

void LeadRubberX::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    const std::string_view rule = "************************************************************\n";
    const auto& d = parameters.pad;
    const AxialDamage& axial = degradation.axial;
    out << rule;
    out << "Element: " << getTag() << "  type: LeadRubberX  iNode: " << externalNodes(0)
        << "  jNode: " << externalNodes(1) << "\n";
    out << rule;
    out << "GEOMETRIC PROPERTIES\n";
    out << "D1: " << d.D1 << " D2: " << d.D2 << " L: " << length << " Tr: " << pad.Tr
        << " S: " << pad.S << " A: " << pad.A << "\n";
    out << "MATERIAL PROPERTIES\n";
    out << "kc: " << parameters.kc << " PhiM: " << parameters.PhiM << "  shearDistI: " << shearDistI
        << "  mass: " << mass << "\n";
    out << " qL: " << heating.qL << " cL: " << heating.cL << " kS: " << heating.kS
        << " aS: " << heating.aS << "\n";
    out << "MECHANICAL PROPERTIES: HORIZONTAL MOTION\n\n";
    out << "k0: " << k0 << "  ke: " << degradation.ke << " qYield: " << degradation.qYield
        << " DeltaT: " << degradation.DeltaT << " Fcrmin: " << axial.Fcrmin << "\n";
    out << "MECHANICAL PROPERTIES: VERTICAL MOTION\n";
    out << "Kpre: " << axial.Kv << " Fc: " << pad.Fc << " Fcr: " << pad.Fcr << " Fcn: " << axial.Fcn
        << " umax: " << axial.umax << "\n";
    printForce(out);
    out << rule;
}

int LeadRubberX::transfer(Transfer& io) {
    auto& p = parameters;
    auto& d = p.pad;
    double Tr = d.n * d.tr;
    std::array<int, 2> sizes{x.Size(), y.Size()};
    // The record of the properties, then the committed state.
    if (io.vector(getDbTag(), tagField(), p.Fy, p.alpha, d.G, d.K, d.D1, d.D2, d.ts, Tr, d.n, sizes,
                  p.kc, p.PhiM, p.ac, shearDistI, mass, p.cd, d.tc, heating.fields(),
                  p.cavitationOn, p.bucklingOn, p.shearVariesOn, p.axialVariesOn, heating.heatingOn,
                  degradation, committed, ub, qb, kb, io.ensureDbTag(secondDbTag)) < 0)
        return failedRecord(io);
    if (io.receiving()) {
        // The record carries the total thickness, so the layer thickness is recovered first,
        // before the pad is derived from it; the test avoids dividing by zero layers.
        d.tr = d.n != 0 ? Tr / d.n : 0;
        deriveReceived(shapeFactor, p.Fy, tolerance);
    }
    return transferRest(io, sizes);
}

} // namespace velmora
