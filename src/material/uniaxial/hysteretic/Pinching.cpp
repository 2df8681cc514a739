#include "material/uniaxial/hysteretic/Pinching.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/hysteretic/Clough.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr double tiny = 1e-10;

/// Reads the parameters and reports each value out of range; a hardening ratio equal to the
/// capping one, which leaves the capping point undefined, fails the command.
PinchingParameters checkedParameters(const Vector& values) {
    if (values.Size() < PinchingParameters::count)
        fatalError("Error: Pinching(): inputParam, size <19\n");
    PinchingParameters p;
    int index = 0;
    std::apply([&](auto&... field) { ((field = values(index++)), ...); }, p.fields());
    const auto check = [](bool bad, const char* line) {
        if (bad)
            report("Error: Pinching::Pinching  : ", line, "\n\a");
    };
    check(p.gammaS < 0 || p.gammaK < 0 || p.gammaA < 0 || p.gammaD < 0,
          "All gamma values must be >= 0");
    check(p.cS < 0 || p.cK < 0 || p.cA < 0 || p.cD < 0, "All 'c' values must be >= 0");
    check(p.alfaCap > 0, "CapSlope must be < 0");
    check(p.Resfac < 0 || p.Resfac > 1, "Residual must be > 0 and <= 1");
    check(p.kappad < 0 || p.kappad > 1, "kappad (dev. point)must be > 0 and <= 1");
    check(p.alfa > 0.8 || p.alfa < -0.8, "alpha must be < 0.8 and > -0.8");
    if (p.alfa == p.alfaCap)
        fatalError(
            "Error: Pinching::Pinching  : Error: alpha Hard. can not be equal to alphaCap\n\a");
    return p;
}

/// The factor of a deterioration mode: 0 while its energy is not positive (just after a zero-force
/// crossing), 1 once its capacity is used up, and never above 1.
double deteriorationFactor(double excursion, double left, double exponent) {
    if (left <= 0)
        return 1;
    if (excursion <= 0)
        return 0;
    return std::min(1.0, std::pow(excursion / left, exponent));
}

} // namespace

Pinching::Pinching(int tag, const Vector& parameters) : Base(tag, checkedParameters(parameters)) {
    revertToStart();
}

void Pinching::derive() {
    const Parameters& p = parameters;
    dyPos = p.fyieldPos / p.elstk;
    dyNeg = p.fyieldNeg / p.elstk;
    const double energy = p.fyieldPos * dyPos;
    EtS = p.gammaS * energy;
    EtK = p.gammaK * energy;
    EtA = p.gammaA * energy;
    EtD = p.gammaD * energy;
}

int Pinching::revertToStart() {
    derive();
    const Parameters& p = parameters;
    State start;
    start.tangent = start.kUnload = start.kUnloadRef = p.elstk;
    start.dMax = dyPos;
    start.dMin = dyNeg;
    start.fyPos = start.fMax = p.fyieldPos;
    start.fyNeg = start.fMin = p.fyieldNeg;
    start.capPos = p.capDispPos;
    start.capNeg = p.capDispNeg;
    start.alfaPos = start.alfaNeg = p.alfa;
    start.capRefPos = (p.capDispPos - dyPos) * p.alfa * p.elstk + p.fyieldPos -
                      p.elstk * p.alfaCap * p.capDispPos;
    start.capRefNeg = (p.capDispNeg - dyNeg) * p.alfa * p.elstk + p.fyieldNeg -
                      p.elstk * p.alfaCap * p.capDispNeg;
    committed = trial = start;
    return 0;
}

double Pinching::positiveEnvelope(double d, double* tangent) const {
    const Parameters& p = parameters;
    const CappedEnvelopePoint point = positiveCappedEnvelope(
        p.elstk, p.Resfac, p.fyieldPos, trial.fyPos, trial.alfaPos, p.alfaCap, trial.capPos, d);
    if (tangent)
        *tangent = point.tangent;
    return point.force;
}

double Pinching::negativeEnvelope(double d, double* tangent) const {
    const Parameters& p = parameters;
    const CappedEnvelopePoint point = negativeCappedEnvelope(
        p.elstk, p.Resfac, p.fyieldNeg, trial.fyNeg, trial.alfaNeg, p.alfaCap, trial.capNeg, d);
    if (tangent)
        *tangent = point.tangent;
    return point.force;
}

int Pinching::determineState() {
    State& t = trial;
    const double increment = t.strain - committed.strain;
    t.tangent = t.kUnload;
    betaK = 0;
    if (t.loadDir == 0) {
        t.loadDir = increment >= 0 ? 1 : 2;
    } else if (increment >= 0 && t.loadDir == 2) {
        t.loadDir = 1;
        degradeUnloadingStiffness();
    } else if (increment < 0 && t.loadDir == 1) {
        t.loadDir = 2;
        degradeUnloadingStiffness();
        // With the unloading stiffness all lost the step ends where the last one did.
        if (t.kUnload <= 1e-7) {
            trial = committed;
            return 0;
        }
    }
    if (increment >= 0)
        loadPositive(t.strain);
    else
        loadNegative(t.strain);
    deteriorate(increment);
    return 0;
}

/// At a reversal the unloading stiffness deteriorates with the energy dissipated since the last
/// event, but not below the stiffness from peak to peak, and reloading towards the other side
/// starts where unloading reaches zero force.
void Pinching::degradeUnloadingStiffness() {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    double elastic = c.stress * 0.5 * c.stress / t.kUnload;
    if ((t.energyExcursion - elastic) / (EtK - (t.energyTotal - elastic)) < 0)
        elastic = 0;
    if (p.gammaK != 0) {
        betaK =
            deteriorationFactor(t.energyExcursion - elastic, EtK - (t.energyTotal - elastic), p.cK);
        t.kUnload = std::max((1 - betaK) * t.kUnloadRef, (t.fMax - t.fMin) / (t.dMax - t.dMin));
    }
    const double ku = t.kUnload;
    t.tangent = ku;
    const double zero = c.strain - c.stress / ku;
    if (t.loadDir == 1) {
        if (c.stress < 0)
            t.zeroPos = std::abs(t.dMax - dyPos) >= tiny && std::abs(zero) <= tiny ? 1e-9 : zero;
        if (std::abs(t.dMin - c.strain) <= tiny)
            t.zeroNeg = t.zeroPos + tiny;
    } else {
        if (c.stress > 0)
            t.zeroNeg = std::abs(t.dMin - dyNeg) >= tiny && std::abs(zero) <= tiny ? 1e-9 : zero;
        if (std::abs(t.dMax - c.strain) <= tiny)
            t.zeroPos = t.zeroNeg - tiny;
    }
}

void Pinching::loadPositive(double x) {
    State& t = trial;
    const State& c = committed;
    const double ku = t.kUnload;
    const double unloading = c.stress + ku * (x - c.strain);
    double k = 0;
    if (x >= t.dMax) {
        const double f = positiveEnvelope(x, &k);
        respond(f, k);
        t.dMax = x;
        t.fMax = f;
        return;
    }
    if (!(std::abs(t.zeroPos) > tiny)) {
        const double f = x > 0 ? positiveEnvelope(x, &k) : negativeEnvelope(x, &k);
        return respond(f, k);
    }
    const double zero = t.zeroPos;
    if (x < zero)
        return respond(unloading, ku);
    t.fMax = positiveEnvelope(t.dMax);
    const double kPinch = t.fMax * parameters.fpPos / (t.dMax - zero);
    const double dBreak = parameters.kappad * (t.dMax - t.fMax / ku);
    const double fBreak = (dBreak - zero) * kPinch;
    double f = 0;
    if (dBreak >= zero) {
        if (x < dBreak) {
            k = kPinch;
            f = (x - zero) * kPinch;
        } else {
            k = (t.fMax - fBreak) / (t.dMax - dBreak);
            f = fBreak + (x - dBreak) * k;
        }
    } else {
        k = t.fMax / (t.dMax - zero);
        f = (x - zero) * k;
    }
    f = std::min(f, unloading);
    respond(f, std::abs(f - unloading) < tiny ? ku : k);
}

void Pinching::loadNegative(double x) {
    State& t = trial;
    const State& c = committed;
    const double ku = t.kUnload;
    const double unloading = c.stress + ku * (x - c.strain);
    double k = 0;
    if (x <= t.dMin) {
        const double f = negativeEnvelope(x, &k);
        respond(f, k);
        t.dMin = x;
        t.fMin = f;
        return;
    }
    if (!(std::abs(t.zeroNeg) > tiny)) {
        const double f = x > 0 ? positiveEnvelope(x, &k) : negativeEnvelope(x, &k);
        return respond(f, k);
    }
    const double zero = t.zeroNeg;
    if (x > zero)
        return respond(unloading, ku);
    t.fMin = negativeEnvelope(t.dMin);
    const double kPinch = t.fMin * parameters.fpNeg / (t.dMin - zero);
    const double dBreak = parameters.kappad * (t.dMin - t.fMin / ku);
    const double fBreak = (dBreak - zero) * kPinch;
    double f = 0;
    if (zero >= dBreak) {
        if (x > dBreak) {
            k = kPinch;
            f = (x - zero) * kPinch;
        } else {
            k = (t.fMin - fBreak) / (t.dMin - dBreak);
            f = fBreak + (x - dBreak) * k;
        }
    } else {
        k = t.fMin / (t.dMin - zero);
        f = (x - zero) * k;
    }
    f = std::max(f, unloading);
    respond(f, std::abs(f - unloading) < tiny ? ku : k);
}

/// The dissipated energy, and at an event (the force changes sign after the side of the previous
/// force went beyond its initial yield deformation) the deterioration of the side being loaded.
void Pinching::deteriorate(double increment) {
    State& t = trial;
    const State& c = committed;
    const Parameters& p = parameters;
    const double energy = (t.stress + c.stress) * 0.5 * increment;
    t.energyExcursion = c.energyExcursion + energy;
    t.energyTotal = c.energyTotal + energy;
    const bool event = t.stress * c.stress < 0 &&
                       ((c.stress > 0 && t.dMax > dyPos) || (c.stress < 0 && t.dMin < dyNeg));
    if (!event)
        return;

    for (const double capacity : {EtS, EtK, EtA, EtD})
        if (capacity != 0 && capacity <= t.energyTotal) {
            report("Total Energy greater than capacity\n");
            break;
        }
    const auto beta = [&](double gamma, double capacity, double exponent) {
        return gamma == 0
                   ? 0.0
                   : deteriorationFactor(t.energyExcursion, capacity - t.energyTotal, exponent);
    };
    const double betaS = beta(p.gammaS, EtS, p.cS);
    const double betaA = beta(p.gammaA, EtA, p.cA);
    const double betaD = beta(p.gammaD, EtD, p.cD);
    if (betaS >= 1 || betaK >= 1 || betaA >= 1)
        report("Beta greater than one\n");
    t.kUnloadRef = t.kUnload;
    t.energyExcursion = 0;

    const double capSlope = p.elstk * p.alfaCap;
    if (increment >= 0) {
        t.fyPos *= 1 - betaS;
        t.alfaPos *= 1 - betaS;
        t.dMax *= 1 + betaA;
        t.capRefPos *= 1 - betaD;
        t.capPos = std::max(t.capRefPos / (p.elstk - capSlope),
                            (t.fyPos * t.alfaPos + t.capRefPos - t.fyPos) /
                                (p.elstk * t.alfaPos - capSlope));
    } else {
        t.fyNeg *= 1 - betaS;
        t.alfaNeg *= 1 - betaS;
        t.dMin *= 1 + betaA;
        t.capRefNeg *= 1 - betaD;
        t.capNeg = std::min(t.capRefNeg / (p.elstk - capSlope),
                            (t.fyNeg * t.alfaNeg + t.capRefNeg - t.fyNeg) /
                                (p.elstk * t.alfaNeg - capSlope));
    }
}

void Pinching::Print(VLM_Stream& stream, int) {
    stream << "Pinching Tag: " << getTag() << "\n";
    stream << "D : " << trial.strain << "\n";
    stream << "F : " << trial.stress << "\n";
    stream << "EK: " << trial.tangent << "\n";
    stream << "Input Parameters:\n";
    stream << "\n";
}

int Pinching::transfer(Transfer& io) {
    return fail(-1, "Pinching::", io.pick("sendSelf", "recvSelf"),
                "() - its state is not transmitted\n");
}

} // namespace velmora
