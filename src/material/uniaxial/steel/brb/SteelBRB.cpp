/*
 * Computes the response of a steel whose plastic strain increment solves a power-law equation,
 * along with its derivatives with respect to ten parameters. classify decides whether a step is
 * elastic or plastic and which flow set applies, solveIncrement finds the plastic increment, and
 * determineState turns it into stress, tangent and dissipated energy. differentiate follows the
 * same path with the increment already in trial, using the sensitivity history for the committed
 * derivatives. It reads committed as the start of the step and trial as its end, so it needs both
 * as that step left them. Responses for sensitivities carry the gradient number inside their id.
 */
#include "material/uniaxial/steel/brb/SteelBRB.h"

#include "core/Error.h"
#include "material/MaterialResponse.h"

#include <cmath>
#include <fstream>

namespace velmora {

namespace {

constexpr int maxIterations = 20;

/// The file that the law's sensitivity diagnostics would go to is created empty, once.
void createDebugFile() {
    // The flag is shared by all objects in the process, and opening the stream empties an existing
    // file of that name.
    static bool created = false;
    if (!created) {
        std::ofstream("stress_sens_debug.out");
        created = true;
    }
}

// Zero counts as positive, which matters on the first pass of the solver, where the increment is
// still 0.
double sign(double x) {
    return x >= 0 ? 1 : -1;
}

/// A response word's part and the gradient number after the first blank; 0 when it has none.
int gradientAfterBlank(std::string_view word) {
    // The limit of 400 matches the spacing of the ids below: 500 + 399 = 899 stays under the 900
    // of the next group.
    const int number = toInt(secondPart(word)).value_or(0);
    return number > 0 && number < 400 ? number : 0;
}

enum ResponseId {
    PlasticStrain = 11,
    CumPlasticStrain = 12,
    DissipatedEnergy = 13,
    PlasticStrainSensitivity = 100,
    CumPlasticStrainSensitivity = 500,
    StressSensitivity = 900,
    StrainSensitivity = 1300,
    EnergySensitivity = 1700,
};

} // namespace

SteelBRB::SteelBRB(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
    createDebugFile();
}

// Active parameter and stored derivatives are dropped with the state, because they belong to the
// loading history that is being discarded.
int SteelBRB::revertToStart() {
    activeParameter.clear();
    sensitivityHistory.zero();
    return UniaxialLaw::revertToStart();
}

// Starts at sigmaY0 and approaches sigmaY as plastic strain accumulates. From 300 towards 400, a
// cumulative strain equal to delta gives 300 + 100 * (1 - 0.368), about 363.
double SteelBRB::yieldStress(const BRBFlowSet& set, double cumulative) const {
    const double Y0 = parameters.sigmaY0;
    return Y0 + (set.sigmaY - Y0) * (1 - std::exp(-cumulative / set.delta));
}

// At zero stress the direction of the increment chooses the flow set.
SteelBRB::Step SteelBRB::classify() const {
    const double d = strainIncrement();
    const double s = committed.stress;
    const double E = parameters.E;
    Step step;
    if (d == 0)
        return step;
    // There is no elastic range when loading away from zero stress: a step that does not reduce
    // the stress magnitude is treated as plastic from its beginning.
    if (s * d >= 0) {
        step.plastic = true;
        step.tension = s != 0 ? s > 0 : d > 0;
        step.startStress = s;
        step.increment = d;
    } else if (std::abs(s / E) < std::abs(d)) {
        step.plastic = true;
        step.throughZero = true;
        step.tension = s < 0;
        // Only the strain left after unloading to zero is plastic loading. A stress of 100 with E
        // = 200000 uses up 0.0005 of a step of -0.002, so -0.0015 remains, and the opposite flow
        // set applies. A step too small to reach zero stays elastic.
        step.increment = d + s / E;
    }
    return step;
}

// The residual q - |N / Y|^a d0 of a plastic increment q, with N the shifted stress.
int SteelBRB::solveIncrement(double s0, const BRBFlowSet& set, double d0, double& q) const {
    q = 0;
    if (std::abs(d0) < 1e-16)
        return 0;
    const double E = parameters.E;
    const double p = committed.plasticStrain;
    const double c = committed.cumPlasticStrain;
    const double Y0 = parameters.sigmaY0;
    const auto residual = [&](double x) {
        const double N = s0 + E * (d0 - x) - set.beta * E * (p + x);
        return x - std::pow(std::abs(N / yieldStress(set, c + std::abs(x))), set.alpha) * d0;
    };
    // The derivative of the residual by the quotient rule: both the shifted stress N and the yield
    // stress Y depend on x. It must be kept in step with residual.
    const auto slope = [&](double x) {
        const double N = s0 + E * (d0 - x) - set.beta * E * (p + x);
        const double Y = yieldStress(set, c + std::abs(x));
        const double r = N / Y;
        const double decay = std::exp(-(c + std::abs(x)) / set.delta);
        return 1 -
               set.alpha * std::pow(std::abs(r), set.alpha - 2) * r * d0 *
                   ((-E - set.beta * E) * Y - (set.sigmaY - Y0) / set.delta * sign(x) * decay * N) /
                   (Y * Y);
    };
    // The plastic increment has the sign of the total one and is no larger, so 0 and d0 enclose
    // it. For d0 = -0.001 the bracket is -0.001 to 0.
    double lower = d0 > 0 ? 0 : d0;
    double upper = d0 > 0 ? d0 : 0;
    const double atLower = residual(lower);
    const double atUpper = residual(upper);
    // Equal signs mean that the bracket does not guarantee a root. This is only reported; the
    // iteration goes on and the final residual decides.
    if (atLower * atUpper > 0)
        report("In SteelBRB::Newton_BRB, lower bound and upper bound have the same sign!\n");
    double R = residual(q);
    for (int iteration = 0; std::abs(R) > parameters.Tol && iteration < maxIterations;
         ++iteration) {
        q -= R / slope(q);
        // A Newton step that leaves the bracket is replaced by the midpoint, so a poor slope
        // cannot carry q away.
        if (q < lower || q > upper)
            q = 0.5 * (lower + upper);
        R = residual(q);
        // Each bound keeps the sign of its first residual as it moves, so atLower and atUpper need
        // no update.
        if (R * atLower < 0)
            upper = q;
        else if (R * atUpper < 0)
            lower = q;
    }
    return std::abs(R) > parameters.Tol ? -1 : 0;
}

int SteelBRB::determineState() {
    const Parameters& p = parameters;
    State& t = trial;
    // The elastic modulus stands for steps that are not plastic and is replaced further down for
    // those that are.
    t.tangent = p.E;
    const Step step = classify();
    if (!step.plastic) {
        // An increment of zero leaves the trial stress untouched.
        if (strainIncrement() != 0)
            t.stress = committed.stress + p.E * strainIncrement();
        return 0;
    }
    const BRBFlowSet& set = step.tension ? p.tension : p.compression;
    double q = 0;
    // A failed solution ends in a fatal error rather than a stress computed from an unconverged
    // increment.
    if (solveIncrement(step.startStress, set, step.increment, q) != 0)
        fatalError("Fatal error: SteelBRB::Newton_BRB does not converge ===============\n");
    // Totals are built from committed values, so repeated trials within one step do not add up.
    t.plasticStrain = committed.plasticStrain + q;
    t.stress = (step.increment - q) * p.E + step.startStress;
    t.cumPlasticStrain = committed.cumPlasticStrain + std::abs(q);
    // The shifted stress at the converged increment, the same quantity as N in solveIncrement.
    const double w = t.stress - set.beta * p.E * t.plasticStrain;
    const double Y = yieldStress(set, t.cumPlasticStrain);
    const double r = w / Y;
    // B, o and m come from differentiating the solved equation with respect to the strain
    // increment: o carries the change of the shifted stress and m that of the yield stress. The
    // fraction in the tangent is the plastic share of a further strain increment.
    const double B = set.alpha * std::pow(std::abs(r), set.alpha - 2) * r * step.increment;
    const double o = B * p.E / Y;
    const double m = B * r / Y * (set.sigmaY - p.sigmaY0) / set.delta * sign(q) *
                     std::exp(-t.cumPlasticStrain / set.delta);
    t.tangent = p.E * (1 - (std::pow(std::abs(r), set.alpha) + o) / (m + (set.beta + 1) * o + 1));
    // Trapezoidal rule on the stress less its kinematic part, over the plastic increment. With
    // beta = 0, stresses of 300 and 340 and an increment of 0.001 add 0.5 * 0.001 * 640 = 0.32.
    t.dissipatedEnergy = committed.dissipatedEnergy +
                         0.5 * q *
                             (t.stress + step.startStress -
                              set.beta * p.E * (t.plasticStrain + committed.plasticStrain));
    return 0;
}

int SteelBRB::updateParameter(int parameterID, Information& info) {
    Parameters& p = parameters;
    // The position in this table fixes the parameter number, which differentiate uses too: 1 for
    // E, 2 for sigmaY0, 3 to 6 for tension and 7 to 10 for compression. Reordering one without the
    // other would mix up the derivatives.
    double* const fields[] = {&p.E,
                              &p.sigmaY0,
                              &p.tension.sigmaY,
                              &p.tension.alpha,
                              &p.tension.beta,
                              &p.tension.delta,
                              &p.compression.sigmaY,
                              &p.compression.alpha,
                              &p.compression.beta,
                              &p.compression.delta};
    if (parameterID < 1 || parameterID > 10)
        return -1;
    *fields[parameterID - 1] = info.doubleValue;
    // A changed parameter restarts the law, so the state reached with the old value is lost.
    revertToStart();
    return 0;
}

// The increment q of the step is the trial one; it is not solved again.
SteelBRB::Sensitivities SteelBRB::differentiate(double strainGradient,
                                                const Sensitivities& h) const {
    const Parameters& p = parameters;
    const ActiveParameters& id = activeParameter;
    const Step step = classify();
    // Derivative of the strain increment: that of the trial strain less that of the committed
    // strain.
    const double dd = strainGradient - h.strain;
    const double dE = id.derivative(1);
    // Starting from the history means that quantities an elastic step does not change keep their
    // committed derivatives.
    Sensitivities result = h;
    result.strain = strainGradient;
    if (!step.plastic) {
        result.stress = strainIncrement() == 0
                            ? unmovedStressSensitivity(h.stress, h.strain, strainGradient)
                            : dE * strainIncrement() + h.stress + p.E * dd;
        return result;
    }
    const bool tension = step.tension;
    const BRBFlowSet& set = tension ? p.tension : p.compression;
    // First number of the active flow set. Parameters of the other set have no direct effect on
    // this step and enter only through the history.
    const int first = tension ? 3 : 7;
    const double dY0 = id.derivative(2);
    const double dsY = id.derivative(first);
    const double da = id.derivative(first + 1);
    const double db = id.derivative(first + 2);
    const double ddl = id.derivative(first + 3);

    const double s = committed.stress;
    const double s0 = step.startStress;
    // After passing through zero the plastic part starts from a fixed zero stress, so its
    // derivative is 0. The dependence on the committed stress and on E moves into the increment,
    // as the derivative of s / E.
    const double ds0 = step.throughZero ? 0 : h.stress;
    const double d0 = step.increment;
    const double dd0 = step.throughZero ? dd + (p.E * h.stress - s * dE) / (p.E * p.E) : dd;
    const double pc = committed.plasticStrain;
    const double c = committed.cumPlasticStrain;
    const double q = trial.plasticStrain - pc;
    const double signQ = q > 0 ? 1 : -1;

    const double S = c + std::abs(q);
    const double decay = std::exp(-S / set.delta);
    const double Y = yieldStress(set, S);
    const double N = s0 + p.E * (d0 - q) - set.beta * p.E * (pc + q);
    const double r = N / Y;
    // Change of the yield stress with the step's plastic increment held fixed; the part due to dq
    // is added once dq is known.
    const double dYfixed = (dsY - dY0) * (1 - decay) + dY0 -
                           (set.sigmaY - p.sigmaY0) * decay *
                               (S * ddl / (set.delta * set.delta) - h.cumPlasticStrain / set.delta);
    // Change of the shifted stress, again with q held fixed but including the committed plastic
    // strain's own derivative.
    const double dN = dE * (d0 - q - set.beta * (pc + q)) + ds0 + p.E * dd0 - db * p.E * (pc + q) -
                      set.beta * p.E * h.plasticStrain;
    const double dr = dN / Y - N * dYfixed / (Y * Y);
    const double power = std::pow(std::abs(r), set.alpha);
    // The three terms come from the exponent, the stress ratio and the strain increment.
    const double dPowerTerm = power * std::log(std::abs(r)) * d0 * da +
                              set.alpha * std::pow(std::abs(r), set.alpha - 2) * r * d0 * dr +
                              power * dd0;
    // The same slope as in solveIncrement, at the converged increment. Dividing by it gives dq by
    // implicit differentiation, without a further iteration.
    const double slope = 1 - set.alpha * std::pow(std::abs(r), set.alpha - 2) * r * d0 *
                                 ((-p.E - set.beta * p.E) * Y -
                                  (set.sigmaY - p.sigmaY0) / set.delta * signQ * decay * N) /
                                 (Y * Y);
    const double dq = dPowerTerm / slope;

    result.stress = dE * (d0 - q) + ds0 + p.E * (dd0 - dq);
    result.plasticStrain = h.plasticStrain + dq;
    result.cumPlasticStrain = h.cumPlasticStrain + signQ * dq;
    result.yieldStress = dYfixed + (set.sigmaY - p.sigmaY0) * decay * signQ * dq / set.delta;
    const double sum = trial.plasticStrain + pc;
    // Product rule on the energy increment of determineState: first the change of the plastic
    // increment, then that of the stresses and the kinematic part.
    result.dissipatedEnergy = 0.5 * dq * (trial.stress + s0 - set.beta * p.E * sum) +
                              0.5 * q *
                                  (result.stress + ds0 - (db * p.E + set.beta * dE) * sum -
                                   set.beta * p.E * (h.plasticStrain + dq + h.plasticStrain)) +
                              h.dissipatedEnergy;
    return result;
}

double SteelBRB::getStressSensitivity(int gradIndex, bool) {
    return fromGradientStart(gradIndex, [&]() -> double {
        const Sensitivities h = sensitivityHistory[gradIndex];
        // A strain gradient of 0 holds the trial strain fixed, so this is the stress derivative at
        // constant strain. The committed strain's derivative still counts through the history.
        const double result = differentiate(0.0, h).stress;
        // An excessive value is only reported; it is still returned.
        if (std::abs(result) > 1e10)
            report("error, ii = ", 1, "\n");
        return result;
    });
}

double SteelBRB::getStrainSensitivity(int gradIndex) {
    // Without stored derivatives the answer is 0 after a warning, so the empty history is not
    // indexed.
    if (sensitivityHistory.empty()) {
        noHistory.report("warning:SteelBRB::getStrainsSensitivity, SHVs =0 ", "\n");
        return 0;
    }
    return sensitivityHistory[gradIndex].strain;
}

int SteelBRB::commitSensitivity(double strainGradient, int gradIndex, int numGradients) {
    return commitFromGradientStart(gradIndex, [&]() -> int {
        // Here the actual strain gradient enters, and the complete set of derivatives is stored as
        // the start for the next step.
        const Sensitivities result = differentiate(strainGradient, sensitivityHistory[gradIndex]);
        if (std::abs(result.stress) > 1e10)
            report("error in commitSensitivity, ii = ", 1, "\n");
        sensitivityHistory.store(gradIndex, numGradients, result);
        return 0;
    });
}

std::unique_ptr<Response> SteelBRB::setResponse(Words words, VLM_Stream& output) {
    if (words.empty())
        return nullptr;
    const std::string_view word = words[0];
    const auto answer = [&](int id) {
        return describeResponse(*this, output, {word.data()}, id, getStrain());
    };
    if (word == "plasticStrain")
        return answer(PlasticStrain);
    if (word == "cumPlasticStrain")
        return answer(CumPlasticStrain);
    if (word == "dissipatedEnergy")
        return answer(DissipatedEnergy);
    const std::pair<const char*, int> sensitivities[] = {
        {"plasticStrainSensitivity", PlasticStrainSensitivity},
        {"cumPlasticStrainSensitivity", CumPlasticStrainSensitivity},
        {"stressSensitivity", StressSensitivity},
        {"strainSensitivity", StrainSensitivity},
        {"dissipatedEnergySensitivity", EnergySensitivity},
    };
    for (const auto& [part, base] : sensitivities) {
        // The search is case sensitive, which keeps the names apart: the cumulative name has a
        // capital P and therefore does not contain the first entry.
        if (word.find(part) == std::string_view::npos)
            continue;
        const int gradient = gradientAfterBlank(word);
        // A sensitivity needs a gradient number from 1 to 399 after the blank; otherwise no
        // response is created.
        if (gradient == 0) {
            report("error in SteelBRB::setResponse", "\n");
            return nullptr;
        }
        // The word stressSensitivity followed by 3 becomes id 903.
        return answer(base + gradient);
    }
    if (auto response = UniaxialLaw::setResponse(words, output))
        return response;
    report("error in SteelBRB::setResponse", "\n");
    return nullptr;
}

int SteelBRB::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case PlasticStrain: return info.setDouble(trial.plasticStrain);
    case CumPlasticStrain: return info.setDouble(trial.cumPlasticStrain);
    case DissipatedEnergy: return info.setDouble(trial.dissipatedEnergy);
    default: break;
    }
    // Ids at an exact group base have no gradient number, so they are not this law's sensitivities
    // and go to the base class.
    const bool base =
        responseID <= PlasticStrainSensitivity || responseID >= StressSensitivityResponse ||
        responseID == CumPlasticStrainSensitivity || responseID == StressSensitivity ||
        responseID == StrainSensitivity || responseID == EnergySensitivity;
    if (base)
        return UniaxialLaw::getResponse(responseID, info);
    if (sensitivityHistory.empty())
        return info.setDouble(0);
    // Gradient numbers start at 1 and history columns at 0, hence the extra 1 in each call: id 903
    // reads column 903 - 901 = 2.
    const auto column = [&](int first) { return sensitivityHistory[responseID - first]; };
    // The groups are tested in rising order, so each comparison needs only its upper end.
    if (responseID < CumPlasticStrainSensitivity)
        return info.setDouble(column(PlasticStrainSensitivity + 1).plasticStrain);
    if (responseID < StressSensitivity)
        return info.setDouble(column(CumPlasticStrainSensitivity + 1).cumPlasticStrain);
    if (responseID < StrainSensitivity)
        return info.setDouble(column(StressSensitivity + 1).stress);
    if (responseID < EnergySensitivity)
        return info.setDouble(column(StrainSensitivity + 1).strain);
    return info.setDouble(column(EnergySensitivity + 1).dissipatedEnergy);
}

} // namespace velmora
