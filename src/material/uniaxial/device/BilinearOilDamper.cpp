/*
 * Integrates the force of a spring in series with a two-slope dashpot over the current time step,
 * with the strain rate varying linearly from the committed rate. One of two methods is used, an
 * explicit step with an error estimate or backward Euler compared at two sub-step lengths, and
 * both refine until a tolerance is met or the halvings run out. Both start from the committed
 * force and write only the trial stress. A gap, when given, acts afterwards and can set that
 * stress to zero, so it must follow the integration.
 */
#include "material/uniaxial/device/BilinearOilDamper.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "material/uniaxial/viscous/DormandPrince.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace velmora {

namespace {

enum Method { DormandPrince = 1, BackwardEuler = 2 };

/// No step is cut into more sub-steps than this.
constexpr long mostSubSteps = 1L << 22;

double sign(double value) {
    return value < 0 ? -1 : 1;
}

/// dF/dt for the imposed rate `v` and the force `F`.
double forceRate(const BilinearOilDamperParameters& d, double v, double F) {
    // Above Fr the dashpot rate grows 1 / p times as fast, and the two parts agree at Fr. With C =
    // 10, Fr = 100 and p = 0.5, F = 100 gives 10 by either formula and F = 150 gives (150 - 50) /
    // 5 = 20. With p = 0 the second would divide by zero, so the first serves throughout.
    const double dashpot =
        std::abs(F) < d.Fr || d.p == 0 ? F / d.C : (F + sign(F) * (d.p - 1) * d.Fr) / (d.p * d.C);
    return d.K * (v - dashpot);
}

bool isWholeNumber(double value) {
    // NaN fails both comparisons and so is refused.
    return value >= 0 && value == std::floor(value);
}

BilinearOilDamperParameters corrected(BilinearOilDamperParameters d) {
    constexpr const char* where = "BilinearOilDamper::BilinearOilDamper -- ";
    if (d.p < 0) {
        report(where, "p < 0.0, setting to 0.0\n");
        d.p = 0;
    }
    if (d.NM != double{DormandPrince} && d.NM != double{BackwardEuler})
        fatalError(where, "NM must be 1 or 2\n");
    if (!isWholeNumber(d.MaxHalf))
        fatalError(where, "MaxHalf must be a whole number, zero or more\n");
    return d;
}

} // namespace

BilinearOilDamper::BilinearOilDamper(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, corrected(parameters)) {
    // The parameters have already passed through corrected() here, as the base is built from its
    // result.
    revertToStart();
}

int BilinearOilDamper::determineState() {
    const double dt = currentTimeStep;
    // With no time the force cannot move through the dashpot.
    if (dt > 0) {
        // A change of rate from 2 to 6 over 0.5 gives 8. A trial rate of exactly 0 gives 0, so the
        // whole step then runs at the committed rate.
        const double acceleration =
            trial.strainRate == 0 ? 0 : (trial.strainRate - committed.strainRate) / dt;
        const int result = parameters.NM == double{DormandPrince}
                               ? integrateAdaptively(dt, acceleration)
                               : integrateImplicitly(dt, acceleration);
        if (result != 0)
            return fail(-1,
                        "BilinearOilDamper::setTrialStrain() - could not integrate the force, "
                        "MaxHalf: ",
                        parameters.MaxHalf, ", tag: ", getTag(), "\n");
    }
    if (parameters.LGap > 0)
        applyGap();
    return 0;
}

int BilinearOilDamper::integrateAdaptively(double dt, double acceleration) {
    const Parameters& d = parameters;
    // The smallest fraction of the step: MaxHalf = 3 gives 0.125, and MaxHalf = 0 gives 1, which
    // accepts the first attempt whatever its error.
    const double smallest = std::pow(0.5, d.MaxHalf);
    double force = committed.stress;
    double velocity = committed.strainRate;
    double h = 1;
    double done = 0;
    for (long attempt = 0; attempt < mostSubSteps; ++attempt) {
        const double span = dt * h;
        const double end = velocity + acceleration * span;
        const auto [stageForce, error] =
            dormandPrinceStep(force, span, [&](double fraction, double F) {
                return forceRate(d, velocity + fraction * (end - velocity), F);
            });
        // At zero force the relative error is infinite or NaN and fails its test, which leaves the
        // decision to AbsTol. At the smallest fraction the result is taken whatever the error, so
        // the loop can move on.
        if (std::abs(error / stageForce) <= d.RelTol || h == smallest ||
            std::abs(error) <= d.AbsTol) {
            force = stageForce;
            velocity = end;
            // The fraction never grows back, so the accepted parts, such as 0.5 + 0.25 + 0.25, add
            // up to exactly 1.
            done += h;
            if (done >= 1) {
                // With p = 0 the sub-steps followed the unrelieved dashpot, so the limit Fr is
                // imposed once, on the final force.
                if (d.p == 0 && std::abs(force) > d.Fr)
                    force = sign(force) * d.Fr;
                trial.stress = force;
                return std::isfinite(force) ? 0 : -1;
            }
        } else {
            // A rejected attempt leaves force and velocity alone and is repeated from the same
            // point with half the span.
            h = h > smallest ? h / 2 : smallest;
        }
    }
    return -1;
}

int BilinearOilDamper::integrateImplicitly(double dt, double acceleration) {
    const Parameters& d = parameters;
    const double smallest = std::pow(0.5, d.MaxHalf);
    // Counted over all passes together, so repeated halving shares one limit.
    long subSteps = 0;
    const auto pass = [&](double r) {
        double v = committed.strainRate;
        double F = committed.stress;
        // Backward Euler solved for the new force beyond Fr. With p = 0 both constants divide by
        // zero, and the loop uses Fr itself instead.
        const double relieved = (1 - d.p) * d.Fr * d.K * r / (d.C * d.p);
        const double reliefDivisor = 1 + d.K * r / (d.C * d.p);
        for (double j = 1; j < dt / r + 1 && subSteps < mostSubSteps; ++j, ++subSteps) {
            v += acceleration * r;
            // The unrelieved force is tried first. With K = 100, C = 10, Fr = 10, p = 0.5, r =
            // 0.1, v = 5 and F = 0 it is 50 / 2 = 25, which exceeds Fr, so the relieved form gives
            // (10 + 50) / 3 = 20.
            double next = (F + d.K * v * r) / (1 + d.K * r / d.C);
            if (next > d.Fr)
                next = d.p == 0 ? d.Fr : (relieved + d.K * v * r + F) / reliefDivisor;
            if (next < -d.Fr)
                next = d.p == 0 ? -d.Fr : (d.K * v * r - relieved + F) / reliefDivisor;
            F = next;
        }
        return F;
    };
    for (double h = 1;; h = h > smallest ? h / 2 : smallest) {
        // The fine pass divides the step into one part more than the coarse one: lengths dt and dt
        // / 2 at h = 1, dt / 2 and dt / 3 at h = 0.5. Their difference serves as the error.
        const double coarse = pass(dt * h);
        const double fine = pass(dt * h / (h + 1));
        // A pass that hits the limit stops before the end of the step, so its force must not be
        // used.
        if (subSteps >= mostSubSteps)
            return -1;
        if (std::abs((fine - coarse) / fine) <= d.RelTol || h == smallest ||
            std::abs(fine - coarse) <= d.AbsTol) {
            trial.stress = fine;
            return std::isfinite(fine) ? 0 : -1;
        }
    }
}

void BilinearOilDamper::applyGap() {
    const double force = trial.stress;
    const double previous = committed.stress;
    const double strain = trial.strain;
    const auto crossing = [&] {
        // The strain at which the force passes zero, by linear interpolation: from -20 to 30 over
        // an increment of 0.05 it lies 0.02 past the committed strain. The callers ensure opposite
        // signs, so the divisor is not zero.
        return committed.strain +
               std::abs(previous) * strainIncrement() / std::abs(force - previous);
    };
    bool isOpen = false;
    if (force > 0 && previous < 0) {
        // A reversal clears the gap of the other direction; 0 stands for no gap.
        trial.negativeGap = 0;
        trial.positiveGap = crossing();
        isOpen = std::abs(strain - trial.positiveGap) < parameters.LGap;
    } else if (force < 0 && previous > 0) {
        trial.positiveGap = 0;
        trial.negativeGap = crossing();
        isOpen = std::abs(strain - trial.negativeGap) < parameters.LGap;
    }
    // An open gap commits zero force, so later steps see no sign change and must test the stored
    // strain instead. The gap stays open while the strain is past the crossing by less than LGap.
    if (previous == 0) {
        const double pGap = trial.positiveGap;
        const double nGap = trial.negativeGap;
        if (pGap != 0 && strain > pGap && strain - pGap < parameters.LGap)
            isOpen = true;
        if (nGap != 0 && strain < nGap && strain - nGap > -parameters.LGap)
            isOpen = true;
    }
    if (isOpen)
        trial.stress = 0;
}

void BilinearOilDamper::Print(VLM_Stream& stream, int) {
    const Parameters& d = parameters;
    stream << "BilinearOilDamper tag: " << getTag() << "\n";
    stream << "  K: " << d.K << "\n";
    stream << "  C: " << d.C << "\n";
    stream << "  Fr: " << d.Fr << "\n";
    stream << "  p: " << d.p << "\n";
    stream << "  LGap: " << d.LGap << "\n";
    stream << "  NM: " << d.NM << "\n";
    stream << "  RelTol: " << d.RelTol << "\n";
    stream << "  AbsTol: " << d.AbsTol << "\n";
    stream << "  MaxHalf: " << d.MaxHalf << "\n";
}

int BilinearOilDamper::transfer(Transfer& io) {
    Parameters& d = parameters;
    State& c = committed;
    // One list serves both directions, so its order is the layout of the record.
    return transferRecord(io, {.name = "BilinearOilDamper"}, tagField(), d.K, d.C, d.Fr, d.p,
                          d.LGap, d.NM, d.RelTol, d.AbsTol, d.MaxHalf, c.strain, c.stress, Unused{},
                          c.strainRate, c.positiveGap, c.negativeGap);
}

} // namespace velmora
