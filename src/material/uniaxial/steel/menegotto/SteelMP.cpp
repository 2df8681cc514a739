/*
 * Evaluates a steel stress-strain law built from curved branches that leave a reversal point
 * elastically and bend toward an inclined asymptote, together with the derivatives of its stress.
 * determineState picks the branch from the loading direction and the sign of the strain increment,
 * writes its start and target into trial, and followCurve turns them into stress and tangent.
 * differentiate makes the same choice of case again from committed and trial, so both must still
 * be the two ends of the step, and a change to one routine has to be matched in the other. The
 * derivatives of the committed points are kept in sensitivityHistory.
 */
#include "material/uniaxial/steel/menegotto/SteelMP.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/steel/MenegottoPinto.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Zero counts as positive, so the derivative of an absolute value, written signOf(x) * dx, has a
// value at x = 0 too.
double signOf(double x) {
    return x >= 0 ? 1 : -1;
}

} // namespace

SteelMP::SteelMP(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

// The extremes start at one yield strain on either side, not at zero: fy = 400 and E0 = 200000
// give 0.002 and -0.002. The far point of the first branch then coincides with its target, xi is
// zero and the curvature is r0.
SteelMP::State SteelMP::initialState() const {
    State state = UniaxialLaw::initialState();
    state.maxStrain = yieldStrain();
    state.minStrain = -yieldStrain();
    return state;
}

int SteelMP::revertToStart() {
    activeParameter.clear();
    // The stored derivatives describe the state being discarded, so they are reset with it.
    // parametersChanged also comes through here, which means that changing a parameter drops the
    // loading history.
    sensitivityHistory.zero();
    return UniaxialLaw::revertToStart();
}

ParameterTable<SteelMP::Parameters> SteelMP::namedParameters() {
    // These are the parameters that differentiate has terms for. It holds r0, CR1, CR2, a1 and a2
    // constant, so naming one of them here would need new terms there.
    static constexpr NamedParameter<Parameters> table[] = {
        {1, &Parameters::fy, {"sigmaY", "fy"}},
        {2, &Parameters::E0, {"E"}},
        {3, &Parameters::b, {"b"}},
    };
    return table;
}

int SteelMP::setParameter(Words words, Parameter& parameter) {
    // An empty request is refused without a message; a negative result from the base class is
    // reported and passed on.
    if (words.empty())
        return -1;
    const int result = UniaxialLaw::setParameter(words, parameter);
    if (result < 0)
        report("WARNING: Could not set parameter in SteelMP. ", "\n");
    return result;
}

// Zero until the extreme passes a2 yield strains, then linear in it. With fy = 400, a yield strain
// of 0.002, a1 = 0.05 and a2 = 1, an extreme of 0.006 gives 400 * 0.05 * (3 - 1) = 40. The caller
// passes a magnitude.
double SteelMP::shift(double extreme) const {
    const Parameters& p = parameters;
    return std::max(0.0, p.fy * p.a1 * (extreme / yieldStrain() - p.a2));
}

// A trial that does not move from the committed strain is the committed state.
void SteelMP::determineState() {
    const Parameters& p = parameters;
    const double increment = strainIncrement();
    if (std::abs(increment) <= machineEpsilon) {
        trial = committed;
        return;
    }
    // A branch that simply continues assigns none of its points here, so trial must enter with the
    // history of the branch it is on.
    State& t = trial;
    const double epsy = yieldStrain();
    const double Esh = p.b * p.E0;
    // The virgin branch starts at the origin and aims at the yield point of the side it moves to.
    // The direction set here agrees with the increment, so neither reversal case below applies in
    // the same call.
    if (t.loading == 0) {
        t.loading = increment > 0 ? 1 : -1;
        t.epsTarget = t.epsFar = increment > 0 ? t.maxStrain : t.minStrain;
        t.sigTarget = increment > 0 ? p.fy : -p.fy;
    }
    if (t.loading == 1 && increment < 0) {
        t.loading = -1;
        t.epsRev = committed.strain;
        t.sigRev = committed.stress;
        // The new extreme is recorded before q is computed, because the shift has to see the
        // strain at which this reversal happens.
        if (committed.strain > committed.maxStrain)
            t.maxStrain = committed.strain;
        const double q = shift(std::max(std::abs(committed.minStrain), std::abs(t.maxStrain)));
        t.epsFar = committed.minStrain;
        // Intersection of the elastic line through the committed point with the shifted negative
        // asymptote; b must differ from 1 or the two are parallel. With fy = 400, E0 = 200000, b =
        // 0.01, q = 0 and a reversal at strain 0.006 and stress 400, it is -404 / -198000 =
        // 0.00204, and the target stress is about -391.9.
        t.epsTarget =
            (committed.stress + p.fy + q - p.E0 * committed.strain - epsy * Esh) / (Esh - p.E0);
        t.sigTarget = Esh * (t.epsTarget + epsy) - p.fy - q;
    }
    // Mirror image of the case above, with the positive asymptote and the smallest strain as the
    // extreme that may grow.
    if (t.loading == -1 && increment > 0) {
        t.loading = 1;
        t.epsRev = committed.strain;
        t.sigRev = committed.stress;
        if (committed.strain < committed.minStrain)
            t.minStrain = committed.strain;
        const double q = shift(std::max(std::abs(t.minStrain), std::abs(committed.maxStrain)));
        t.epsFar = committed.maxStrain;
        t.epsTarget =
            (epsy * Esh + committed.stress - p.E0 * committed.strain - p.fy - q) / (Esh - p.E0);
        t.sigTarget = Esh * (t.epsTarget - epsy) + p.fy + q;
    }
    followCurve();
}

void SteelMP::followCurve() {
    const Parameters& p = parameters;
    const State& t = trial;
    // The further the target lies from the old extreme, the smaller R and the rounder the knee. A
    // far point of -0.002 and a target of 0.00204 give xi = 2.02, so the default constants yield R
    // = 20 - 18.5 * 2.02 / 2.17, about 2.78.
    const double xi = std::abs(t.epsFar - t.epsTarget) / yieldStrain();
    const double R = p.r0 - p.CR1 * xi / (xi + p.CR2);
    const auto [stress, tangent] =
        menegottoPintoBranch(t.epsRev, t.sigRev, t.epsTarget, t.sigTarget, p.b, R, t.strain);
    respond(stress, tangent);
}

// Applies the chain rule to the case that produced the trial. The strain gradient is an input:
// zero gives the derivative at fixed strain, the actual gradient gives the total one.
SteelMP::Sensitivities SteelMP::differentiate(double strainGradient, const Sensitivities& h) const {
    const Parameters& p = parameters;
    const Parameters d = derivatives();
    const State& c = committed;
    const double epsy = yieldStrain();
    const double depsy = d.fy / p.E0 - p.fy * d.E0 / (p.E0 * p.E0);
    const double Esh = p.b * p.E0;
    const double dEsh = p.E0 * d.b + p.b * d.E0;

    // Starting from the history is what serves a continuing branch: its start, target and extremes
    // have not changed, so their derivatives carry over and none of the cases below applies.
    Sensitivities s = h;
    s.strain = strainGradient;
    double eps0 = trial.epsTarget;
    double sig0 = trial.sigTarget;
    double epsr = trial.epsRev;
    double sigr = trial.sigRev;
    double epsm = trial.epsFar;
    const bool firstLoading = c.loading == 0;

    // The shift and its derivative from the larger extreme.
    const auto shiftOf = [&](double extreme, double dExtreme) {
        // While the shift is held at zero its derivative is zero as well; beyond that the product
        // and quotient rules apply to fy, the extreme and the yield strain.
        if (shift(extreme) <= 0)
            return 0.0;
        return p.a1 * p.fy * dExtreme / epsy + p.a1 * d.fy * (extreme / epsy - p.a2) -
               p.a1 * p.fy * extreme * depsy / (epsy * epsy);
    };

    if (firstLoading) {
        const double sense = trial.strain > c.strain ? 1 : -1;
        // On the virgin branch both extremes still have the magnitude of the yield strain, so H is
        // the target strain and its derivative is depsy.
        const double H = std::max(std::abs(c.minStrain), std::abs(c.maxStrain));
        eps0 = sense * H;
        sig0 = sense * p.fy;
        epsr = sigr = 0;
        s.epsTarget = sense * depsy;
        s.sigTarget = sense * d.fy;
        s.minStrain = -depsy;
        s.maxStrain = depsy;
        s.epsFar = s.epsTarget;
        epsm = eps0;
    } else if (c.loading == 1 && trial.strain < c.strain) {
        // The new branch starts at the committed point, so the derivatives of its start are the
        // committed strain and stress derivatives.
        s.epsRev = h.strain;
        s.sigRev = h.stress;
        double maximum = c.maxStrain;
        s.maxStrain = h.maxStrain;
        if (c.strain > c.maxStrain) {
            maximum = c.strain;
            s.maxStrain = h.strain;
        }
        s.minStrain = h.minStrain;
        // Follows the same extreme that determineState passed to shift, with the sign needed to
        // differentiate its absolute value.
        double extreme = std::abs(maximum);
        double dExtreme = signOf(maximum) * s.maxStrain;
        if (std::abs(c.minStrain) > std::abs(maximum)) {
            extreme = std::abs(c.minStrain);
            dExtreme = signOf(c.minStrain) * h.minStrain;
        }
        const double dq = shiftOf(extreme, dExtreme);
        // For a target N / M with M = Esh - E0, the derivative is dN / M - dM * (N / M) / M. The
        // trial target eps0 already is N / M, hence its place in the last term.
        s.epsTarget =
            (d.fy + s.sigRev + dq - (p.E0 * s.epsRev + epsr * d.E0 + epsy * dEsh + Esh * depsy)) /
                (Esh - p.E0) -
            (dEsh - d.E0) * eps0 / (Esh - p.E0);
        s.sigTarget = Esh * (depsy + s.epsTarget) + dEsh * (eps0 + epsy) - d.fy - dq;
        s.epsFar = h.minStrain;
    } else if (c.loading == -1 && trial.strain > c.strain) {
        // The same steps for a turn to the positive side; the signs of fy, dq and the yield strain
        // change with the asymptote.
        s.epsRev = h.strain;
        s.sigRev = h.stress;
        double minimum = c.minStrain;
        s.minStrain = h.minStrain;
        if (c.strain < c.minStrain) {
            minimum = c.strain;
            s.minStrain = h.strain;
        }
        s.maxStrain = h.maxStrain;
        double extreme = std::abs(c.maxStrain);
        double dExtreme = signOf(c.maxStrain) * h.maxStrain;
        if (std::abs(minimum) > std::abs(c.maxStrain)) {
            extreme = std::abs(minimum);
            dExtreme = signOf(minimum) * s.minStrain;
        }
        const double dq = shiftOf(extreme, dExtreme);
        s.epsTarget =
            (epsy * dEsh + s.sigRev + Esh * depsy - (p.E0 * s.epsRev + epsr * d.E0 + d.fy + dq)) /
                (Esh - p.E0) -
            (dEsh - d.E0) * eps0 / (Esh - p.E0);
        s.sigTarget = Esh * (s.epsTarget - depsy) + dEsh * (eps0 - epsy) + d.fy + dq;
        s.epsFar = h.maxStrain;
    }

    const double xiSigned = (epsm - eps0) / epsy;
    const double xi = std::abs(xiSigned);
    const double R = firstLoading ? p.r0 : p.r0 - p.CR1 * xi / (xi + p.CR2);
    double dR = 0;
    // On the virgin branch R is the constant r0, so dR stays zero.
    if (!firstLoading) {
        const double dxi = signOf(xiSigned) * ((s.epsFar - s.epsTarget) / epsy -
                                               (epsm - eps0) * depsy / (epsy * epsy));
        dR = p.CR1 * xi * dxi / ((xi + p.CR2) * (xi + p.CR2)) - p.CR1 * dxi / (xi + p.CR2);
    }
    const double span = eps0 - epsr;
    const double ratio = (trial.strain - epsr) / span;
    const double dRatio = (strainGradient - s.epsRev) / span -
                          (s.epsTarget - s.epsRev) * (trial.strain - epsr) / (span * span);
    // The absolute value keeps the power real for a negative ratio, since R is generally not an
    // integer.
    const double U = std::pow(std::abs(ratio), R);
    const double D = std::pow(1 + U, 1 / R);
    // Stress as a fraction of the way from start to target. At ratio = 1 with b = 0.01 and R = 20,
    // D is 1.035 and the result 0.966, just short of the asymptote.
    const double normalStress = p.b * ratio + (1 - p.b) * ratio / D;
    // At the start of the branch the bracket vanishes with U.
    double bracket = -std::log(1 + U) * dR / (R * R);
    // The bracket is the derivative of log D. Its second part needs log|ratio| and a division by
    // |ratio|, neither of which is finite at zero.
    if (ratio != 0)
        bracket += (std::log(std::abs(ratio)) * dR + signOf(ratio) * R * dRatio / std::abs(ratio)) *
                   U / (R * (1 + U));
    const double dNormalStress = p.b * dRatio + d.b * ratio - d.b * ratio / D +
                                 (1 - p.b) * dRatio / D - (1 - p.b) * (ratio / D) * bracket;
    // Product rule on sigr + normalStress * (sig0 - sigr).
    s.stress = dNormalStress * (sig0 - sigr) + (s.sigTarget - s.sigRev) * normalStress + s.sigRev;
    return s;
}

double SteelMP::getStressSensitivity(int gradIndex, bool) {
    return fromGradientStart(gradIndex, [&]() -> double {
        const Sensitivities h = sensitivityHistory[gradIndex];
        // Without a step there is no branch to differentiate; taking the tangent times the strain
        // derivative off the total leaves the derivative at fixed strain.
        if (std::abs(strainIncrement()) < machineEpsilon)
            return h.stress - h.strain * committed.tangent;
        return differentiate(0.0, h).stress;
    });
}

double SteelMP::getStrainSensitivity(int gradIndex) {
    if (sensitivityHistory.empty()) {
        noHistory.report("warning:SteelMP::getStrainsSensitivity, SHVs =0 ", "\n");
        return 0;
    }
    return sensitivityHistory[gradIndex].strain;
}

int SteelMP::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        // A copy, so it still holds the old derivatives for differentiate after store has written
        // to the same index.
        const Sensitivities h = sensitivityHistory[gradIndex];
        sensitivityHistory.store(gradIndex, numGradients, h);
        if (std::abs(strainIncrement()) < machineEpsilon)
            return 0;
        sensitivityHistory.store(gradIndex, numGradients, differentiate(strainGradient, h));
        return 0;
    });
}

void SteelMP::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "SteelMP tag: " << getTag() << "\n";
    stream << " fy: " << p.fy << " "
           << "  E0: " << p.E0 << " "
           << "  b: " << p.b << " "
           << "  r0:  " << p.r0 << "\n";
    stream << "  CR1: " << p.CR1 << " "
           << "  CR2: " << p.CR2 << " "
           << "  a1: " << p.a1 << " "
           << "  a2: " << p.a2 << " ";
}

int SteelMP::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The order of the arguments is the layout of the record, so a new state field has to be added
    // here to survive a transfer. The key of the history travels in this record, ahead of the
    // history itself.
    if (const int result = transferRecord(io, {.name = "SteelMP"}, tagField(), p.fy, p.E0, p.b,
                                          p.r0, p.CR1, p.CR2, p.a1, p.a2, c.minStrain, c.maxStrain,
                                          c.loading, c.epsTarget, c.sigTarget, c.epsRev, c.sigRev,
                                          c.epsFar, c.point(), sensitivityHistory.key(io));
        result < 0)
        return result;
    return sensitivityHistory.transfer(io, "SteelMP");
}

LimitTable<SteelMP::Parameters> SteelMP::parameterLimits() {
    // Both appear as divisors, fy through the yield strain.
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fy, "fy", "the yield stress", Sign::Positive},
        {&Parameters::E0, "E", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
