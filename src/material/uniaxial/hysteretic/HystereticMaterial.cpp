/*
 * Follows a trilinear backbone when the strain reaches or passes the committed peak of a side, and
 * between the two peaks unloads and reloads along pinched lines. A change of direction first fixes
 * the strain where the stress returns to zero and enlarges the opposite peak by the damage, and
 * reloading then aims at that peak. Both directions share the same code through a signed view of
 * one side. Each step adds its work to an energy total, which feeds the damage of later reversals.
 */
#include "material/uniaxial/hysteretic/HystereticMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

/// The positive or the negative side, so that one rule serves both directions.
struct HystereticMaterial::Side {
    double sign;
    State::Direction direction;
    const TrilinearEnvelope& envelope;
    const State::Side& committed;
    // A reference into the law's trial state, so writing through a const Side still changes the
    // trial.
    State::Side& trial;

    // The stiffness drops as the committed peak grows past the first envelope point. With a peak
    // of 0.04, a first point at 0.01 and beta 0.5, the ductility is 4 and the largest slope is
    // halved. The lower bound of 1 keeps a peak short of that point from stiffening it.
    double unloadingStiffness(double beta) const {
        const double ductility = committed.peak / envelope.point(0).strain;
        return envelope.largestSlope() / std::max(1.0, std::pow(ductility, beta));
    }

    /// Whether the strain or stress `a` lies further out on this side than `b`.
    bool exceeds(double a, double b) const { return sign * a > sign * b; }
};

HystereticMaterial::HystereticMaterial(int tag, const Parameters& parameters)
    : UniaxialLaw(tag, parameters) {
    if (!parameters.positive.isOrdered(1) || !parameters.negative.isOrdered(-1))
        fatalError(
            "HystereticMaterial::HystereticMaterial -- input backbone is not unique (one-to-one)\n");
    revertToStart();
}

HystereticMaterial::Side HystereticMaterial::side(double sign) {
    if (sign > 0)
        return {1, State::Direction::Positive, parameters.positive, committed.positive,
                trial.positive};
    return {-1, State::Direction::Negative, parameters.negative, committed.negative,
            trial.negative};
}

void HystereticMaterial::determineState() {
    if (restoreIfUnmoved())
        return;
    const double increment = strainIncrement();
    if (trial.strain >= committed.positive.peak) {
        followEnvelope(side(1));
    } else if (trial.strain <= committed.negative.peak) {
        followEnvelope(side(-1));
    } else {
        const Side towards = side(increment);
        const Side from = side(-increment);
        // A reversal counts only while the committed stress has not crossed to the side now being
        // loaded. Since reload sets the new direction, later committed steps the same way do not
        // add the damage again.
        if (committed.loadDir == from.direction && !towards.exceeds(committed.stress, 0))
            reverse(from, towards);
        reload(from, towards);
    }
    // The trapezoidal work of the step includes elastic energy that unloading gives back, which is
    // why reverse subtracts that part.
    trial.dissEnergy += 0.5 * (committed.stress + trial.stress) * increment;
}

void HystereticMaterial::followEnvelope(const Side& side) {
    side.trial.peak = trial.strain;
    trial.loadDir = side.direction;
    respond(side.envelope.stress(trial.strain), side.envelope.tangent(trial.strain));
}

/// Starts unloading from one side, and lets its damage move the target on the other.
void HystereticMaterial::reverse(const Side& from, const Side& towards) {
    // The unloading line is extended to zero stress: from strain 0.05 and stress 20 with stiffness
    // 1000, it ends at 0.03.
    const double elasticStrain = committed.stress / from.unloadingStiffness(parameters.beta);
    from.trial.zero = committed.strain - elasticStrain;

    const double yieldStrain = from.envelope.point(0).strain;
    if (!from.exceeds(from.committed.peak, yieldStrain))
        return;
    const double energy = committed.dissEnergy - 0.5 * committed.stress * elasticStrain;
    // Energy and peak ductility both contribute. With damfc1 0.1, damfc2 0, a peak of 0.03 and a
    // yield strain of 0.01, the damage is 0.2 and the opposite peak moves out by a fifth.
    const double damage = parameters.damfc2 * energy / energyA() +
                          parameters.damfc1 * (from.committed.peak - yieldStrain) / yieldStrain;
    towards.trial.peak *= 1 + damage;
}

void HystereticMaterial::reload(const Side& from, const Side& towards) {
    constexpr double flat = TrilinearEnvelope::residualStiffnessRatio;
    const Parameters& p = parameters;
    const double strain = trial.strain;
    trial.loadDir = towards.direction;
    double& target = towards.trial.peak;
    // The target is never nearer than the first envelope point, so a side not yet loaded that far
    // still has a point to aim at.
    if (!towards.exceeds(target, towards.envelope.point(0).strain))
        target = towards.envelope.point(0).strain;

    // Short of the zero-stress strain the law is still unloading from the old side. Stress that
    // would change sign is held at zero, with a small tangent in place of the unloading stiffness.
    if (from.exceeds(strain, from.trial.zero)) {
        const double stiffness = from.unloadingStiffness(p.beta);
        respond(committed.stress + stiffness * strainIncrement(), stiffness);
        if (!from.exceeds(trial.stress, 0))
            respond(0, from.envelope.largestSlope() * flat);
        return;
    }

    const double stiffness = towards.unloadingStiffness(p.beta);
    const double targetStress = towards.envelope.stress(target);
    const double limit = from.envelope.limit(from.committed.peak);
    // Reloading starts from whichever of the two strains lies further towards the side being
    // loaded.
    const double release = towards.exceeds(limit, from.trial.zero) ? limit : from.trial.zero;
    // The bend splits reloading into two lines, meeting at the share pinchY of the target stress.
    // With release 0, target 0.04, target stress 40, stiffness 2000 and both pinch factors 0.5, it
    // lies at 0.5 * (0.04 - 0.01) = 0.015, at stress 20.
    const double bend =
        release + p.pinchX * (target - (1 - p.pinchY) * targetStress / stiffness - release);
    // Testing the bend first also covers a bend that coincides with the release strain, so the
    // division by their difference below is not reached then.
    if (!towards.exceeds(bend, strain)) {
        const double slope = (1 - p.pinchY) * targetStress / (target - bend);
        respond(p.pinchY * targetStress + (strain - bend) * slope, slope);
    } else if (towards.exceeds(strain, release)) {
        const double slope = p.pinchY * targetStress / (bend - release);
        respond((strain - release) * slope, slope);
    } else {
        return respond(0, towards.envelope.largestSlope() * flat);
    }
    // Caps the pinched lines at an elastic line from the committed point, so a step that starts
    // below them cannot jump up to them at more than the unloading stiffness.
    const double elasticBound = committed.stress + stiffness * strainIncrement();
    if (towards.exceeds(trial.stress, elasticBound))
        respond(elasticBound, stiffness);
}

void printHystereticLines(VLM_Stream& stream, const char* title, int tag,
                          const TrilinearEnvelope& positive, const TrilinearEnvelope& negative,
                          const HystereticParameters& p, double energyA) {
    stream << title << ", tag: " << tag << "\n";
    positive.print(stream, "p");
    negative.print(stream, "n");
    stream << "pinchX: " << p.pinchX << "\n";
    stream << "pinchY: " << p.pinchY << "\n";
    stream << "damfc1: " << p.damfc1 << "\n";
    stream << "damfc2: " << p.damfc2 << "\n";
    stream << "energyA: " << energyA << "\n";
    stream << "beta: " << p.beta << "\n";
}

void HystereticMaterial::Print(VLM_Stream& stream, int) {
    printHystereticLines(stream, "Hysteretic Material", getTag(), parameters.positive,
                         parameters.negative, parameters, energyA());
}

int HystereticMaterial::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result =
        transferRecord(io, {}, tagField(), p.positive, p.negative, p.pinchX, p.pinchY, p.damfc1,
                       p.damfc2, p.beta, c.positive.peak, c.negative.peak, c.positive.zero,
                       c.negative.zero, c.dissEnergy, c.loadDir, c.stress, c.strain, c.tangent);
    // The envelopes are rebuilt only on receipt, once their transferred values have arrived.
    if (result == 0 && io.receiving()) {
        p.positive.buildEnvelope();
        p.negative.buildEnvelope();
    }
    return result;
}

} // namespace velmora
