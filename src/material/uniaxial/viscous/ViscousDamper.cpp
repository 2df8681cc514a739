/*
 * Integrates the force of a spring and a nonlinear dashpot in series over the current time step.
 * determineState calls integrate, which advances trial.stress by sub-steps, and then applyGap,
 * which may set the result to zero near a change of sign. Each sub-step goes through estimate to
 * one of three integration schemes, which share SubStep::forceRate and return a force with an
 * error. That error decides whether integrate accepts the sub-step or halves it.
 */
#include "material/uniaxial/viscous/ViscousDamper.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "material/uniaxial/viscous/DormandPrince.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace velmora {

namespace {

enum Method { DormandPrince = 1, AdamsBashforthMoulton = 2, Rosenbrock = 3 };

/// One sub-step of length `h`, from the force `F` and the velocity `v0` to the velocity `v1`.
struct SubStep {
    const ViscousDamperParameters& damper;
    double F;
    double v0;
    double v1;
    double h;

    /// dF/dt at a fraction of the sub-step.
    double forceRate(double fraction, double force) const {
        // The dashpot velocity at this force, which the spring does not take up: with C = 100 and
        // Alpha = 0.5, a force of 200 gives 2^2 = 4. The absolute value is needed because a
        // negative base with a fractional exponent gives NaN; the sign is put back below.
        const double dashpot = std::pow(std::abs(force) / damper.C, 1 / damper.Alpha);
        return damper.K * (v0 + fraction * (v1 - v0) - (force < 0 ? -dashpot : dashpot));
    }
};

struct Estimate {
    double force;
    double error;
    double relativeError;
};

/// The weighted sum of the first `count` values.
template <std::size_t N>
double combine(const double* weights, const std::array<double, N>& values, std::size_t count) {
    double sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += weights[i] * values[i];
    return sum;
}

Estimate dormandPrince(const SubStep& step) {
    const auto [force, error] = dormandPrinceStep(
        step.F, step.h, [&](double fraction, double F) { return step.forceRate(fraction, F); });
    return {force, error, std::abs(error / force)};
}

/// Six equal parts, each predicted and corrected one order higher than the one before.
Estimate adamsBashforthMoulton(const SubStep& step) {
    constexpr std::size_t parts = 6;
    struct Rule {
        double divisor;
        double predictor[parts]; ///< on the rates, oldest first
        double corrector[parts + 1];
    };
    // Row i - 1 uses the i rates known so far, and its corrector adds the newly predicted one. The
    // weights of a row add up to its divisor, as in (5 - 16 + 23) / 12 = 1, so a constant rate is
    // integrated exactly.
    static constexpr Rule rules[parts] = {
        {1, {1}, {0, 1}},
        {2, {-1, 3}, {0, 1, 1}},
        {12, {5, -16, 23}, {0, -1, 8, 5}},
        {24, {-9, 37, -59, 55}, {0, 1, -5, 19, 9}},
        {720, {251, -1274, 2616, -2774, 1901}, {0, -19, 106, -264, 646, 251}},
        {1440, {-475, 2877, -7298, 9982, -7923, 4277}, {0, 27, -173, 482, -798, 1427, 475}},
    };

    std::array<double, parts + 1> rates{step.forceRate(0, step.F)};
    double force = step.F;
    double predicted = force;
    for (std::size_t i = 1; i <= parts; ++i) {
        const Rule& rule = rules[i - 1];
        const double scale = step.h / parts / rule.divisor;
        predicted = force + scale * combine(rule.predictor, rates, i);
        // The rate is taken at the predicted force and is not evaluated again after the
        // correction, so each part costs one evaluation.
        rates[i] = step.forceRate(static_cast<double>(i) / parts, predicted);
        force += scale * combine(rule.corrector, rates, i + 1);
    }
    // Only the last part, the one of highest order, supplies the error estimate.
    const double error = predicted - force;
    return {force, error, std::abs(error / force)};
}

/// The modified Rosenbrock pair of Shampine and Reichelt, with a fixed estimate of the Jacobian.
Estimate rosenbrock(const SubStep& step) {
    const double d = 1 / (2 + std::sqrt(2.0));
    const double e32 = 6 + std::sqrt(2.0);
    const double T = step.h * d * step.damper.K;
    // The estimated slope of the rate is -K / (Alpha C), which is exact where the force has the
    // magnitude C. It stays the same for all three stages, so one divisor W serves them.
    const double W = 1 + T / (step.damper.Alpha * step.damper.C);

    const double f0 = step.forceRate(0, step.F);
    const double k1 = (f0 + T) / W;
    const double f1 = step.forceRate(0.5, step.F + step.h / 2 * k1);
    const double k2 = (f1 - k1) / W + k1;
    const double force = step.F + step.h * k2;
    const double f2 = step.forceRate(1, force);
    const double k3 = (f2 - e32 * (k2 - f1) - 2 * (k1 - f0) + T) / W;
    const double error = step.h / 6 * (k1 - 2 * k2 + k3);
    return {force, error, std::abs(error / (error + force))};
}

Estimate estimate(const SubStep& step) {
    // NM is stored as a double, hence the converted enumerators. The constructor admits only 1, 2
    // and 3, so the last return stands for 3.
    if (step.damper.NM == double{DormandPrince})
        return dormandPrince(step);
    if (step.damper.NM == double{AdamsBashforthMoulton})
        return adamsBashforthMoulton(step);
    return rosenbrock(step);
}

bool isWholeNumber(double value) {
    // NaN is rejected as well, because every comparison with it is false.
    return value >= 0 && value == std::floor(value);
}

// Runs before the base class receives the parameters. A negative Alpha is replaced with a message,
// whereas a bad NM or MaxHalf is fatal.
ViscousDamperParameters corrected(ViscousDamperParameters p) {
    constexpr const char* where = "ViscousDamper::ViscousDamper -- ";
    if (p.Alpha < 0) {
        report(where, "Alpha < 0.0, setting to 1.0\n");
        p.Alpha = 1;
    }
    if (!isWholeNumber(p.NM) || p.NM < double{DormandPrince} || p.NM > double{Rosenbrock})
        fatalError(where, "NM must be 1, 2 or 3\n");
    if (!isWholeNumber(p.MaxHalf))
        fatalError(where, "MaxHalf must be a whole number, zero or more\n");
    return p;
}

} // namespace

ViscousDamper::ViscousDamper(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, corrected(parameters)) {
    revertToStart();
}

int ViscousDamper::determineState() {
    const double dt = currentTimeStep;
    // Without a positive time step the force is not integrated, but the gap rule still applies.
    if (dt > 0 && integrate(dt) != 0)
        return fail(-1, "ViscousDamper::setTrialStrain() - could not integrate the force, tag: ",
                    getTag(), "\n");
    if (parameters.LGap > 0)
        applyGap();
    return 0;
}

int ViscousDamper::integrate(double dt) {
    constexpr int maxAttempts = 1 << 22;
    // The default MaxHalf of 15 allows sub-steps down to 1/32768 of the step.
    const double smallestFraction = std::pow(0.5, parameters.MaxHalf);
    const double velocityChange = trial.strainRate - committed.strainRate;
    double velocity = committed.strainRate;
    double fraction = 1;
    double done = 0;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        // The sub-step starts from trial.stress, which must hold the force at the start of the
        // step on entry and then carries each accepted result forward.
        const SubStep step{parameters, trial.stress, velocity, velocity + fraction * velocityChange,
                           fraction * dt};
        const Estimate result = estimate(step);
        // Either test is enough. At zero force and zero error the relative error is 0/0, a NaN
        // that fails its test, and the absolute test accepts the sub-step.
        const bool isAccurate = result.relativeError <= parameters.RelTol ||
                                std::abs(result.error) <= parameters.AbsTol;
        // At the smallest fraction the result is taken whatever its error. A fraction once halved
        // is kept for the rest of the step.
        if (!isAccurate && fraction > smallestFraction) {
            fraction /= 2;
            continue;
        }
        // Tested after the halving, so a force that is not finite is first retried with smaller
        // sub-steps.
        if (!std::isfinite(result.force))
            break;
        trial.stress = result.force;
        velocity = step.v1;
        done += fraction;
        // The fractions are powers of two, so a sum such as 0.5 + 0.25 + 0.25 reaches 1 without
        // rounding.
        if (done >= 1)
            return 0;
    }
    return -1;
}

void ViscousDamper::applyGap() {
    const double force = trial.stress;
    const double previous = committed.stress;
    bool isOpen = false;
    if (force * previous < 0) {
        // Interpolates the strain at which the force passed zero. From 10 to -30 the ratio is
        // 10/40, a quarter of the strain increment; opposite signs keep the divisor from being
        // zero.
        const double crossing =
            committed.strain + strainIncrement() * std::abs(previous / (force - previous));
        trial.positiveGap = force > 0 ? crossing : 0;
        trial.negativeGap = force < 0 ? crossing : 0;
        isOpen = std::abs(trial.strain - crossing) < parameters.LGap;
    } else if (previous == 0) {
        // A zero committed force may mean that the gap is still being crossed. With positiveGap =
        // 0.05 and LGap = 0.01, a strain of 0.055 keeps the force at zero and 0.062 lets it act.
        const auto isWithin = [this](double start, double direction) {
            const double travel = direction * (trial.strain - start);
            return start != 0 && travel > 0 && travel < parameters.LGap;
        };
        isOpen = isWithin(trial.positiveGap, 1) || isWithin(trial.negativeGap, -1);
    }
    if (isOpen)
        trial.stress = 0;
}

void ViscousDamper::Print(VLM_Stream& stream, int) {
    stream << "ViscousDamper tag: " << getTag() << "\n";
    stream << "  K: " << parameters.K << "\n";
    stream << "  C: " << parameters.C << "\n";
    stream << "  Alpha: " << parameters.Alpha << "\n";
    stream << "  LGap: " << parameters.LGap << "\n";
    stream << "  NM: " << parameters.NM << "\n";
    stream << "  RelTol: " << parameters.RelTol << "\n";
    stream << "  AbsTol: " << parameters.AbsTol << "\n";
    stream << "  MaxHalf: " << parameters.MaxHalf << "\n";
}

int ViscousDamper::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The order of this list is the layout of the record, and Unused holds a place in it.
    return transferRecord(io, {}, tagField(), p.K, p.C, p.Alpha, p.LGap, p.NM, p.RelTol, p.AbsTol,
                          p.MaxHalf, c.strain, c.stress, Unused{}, c.strainRate, c.positiveGap,
                          c.negativeGap);
}

} // namespace velmora
