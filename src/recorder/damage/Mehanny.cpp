/*
 * Derives a damage index from the half cycles of plastic deformation, which is what would remain
 * after unloading from the trial point. `setTrial` gathers small movements until they reach a
 * tolerance, then `extendHalfCycle` adds them to the half cycle under way and books it as the
 * largest of its sign or as a follower. The index itself is not stored: `weightedDamage` works it
 * out from the trial state at each request, with weights that depend on the direction asked for.
 */
#include "recorder/damage/Mehanny.h"

#include "domain/response/Response.h"

#include <cmath>

namespace velmora {

Mehanny::Mehanny(int tag, const Parameters& given) : DamageLaw(tag), parameters(given) {
    if (given.ultimatePosValue <= 0 || given.alpha < 0 || given.beta < 0 || given.gamma < 0)
        report("Mehanny::Mehanny : Incorrect arguments for the damage model");
    // `weightedDamage` raises this value to a power, so it is kept as a magnitude: -50 becomes 50,
    // and 0 beside a positive value of 80 becomes 80.
    parameters.ultimateNegValue =
        given.ultimateNegValue == 0 ? given.ultimatePosValue : std::abs(given.ultimateNegValue);
    for (double* value :
         {&parameters.absTol, &parameters.relTol, &parameters.posModifier, &parameters.negModifier})
        if (*value < 0)
            *value = 1;
}

int Mehanny::setTrial(const Vector& trialData) {
    if (trialData.Size() != trialSize)
        return wrongSize();
    trial = committed;
    trial.plasticDeformation = LoadPoint::from(trialData).plasticDeformation();
    const double increment = trial.plasticDeformation - committed.plasticDeformation;
    // With tolerances of 0 the test below would let even a step without plastic movement through.
    if (increment == 0)
        return 0;

    const double movement = committed.accumulated + increment;
    const double threshold =
        std::max(parameters.absTol, committed.positive.primary * parameters.relTol);
    // With a threshold of 0.01, three increments of 0.004 give movements of 0.004, 0.008 and
    // 0.012: the first two are only accumulated, and the third is passed on. The increment is
    // tested as well, so that a large step back counts even where it mostly cancels what had
    // accumulated.
    if (std::max(std::abs(increment), std::abs(movement)) >= threshold)
        extendHalfCycle(increment, movement);
    else
        trial.accumulated = movement;
    return 0;
}

void Mehanny::extendHalfCycle(double increment, double movement) {
    // Movement against the sign of the current amplitude opens a new half cycle, which is measured
    // from 0.
    const bool reversed = committed.amplitude * movement < 0;
    const double start = reversed ? 0.0 : committed.amplitude;
    // The very first half cycle leaves out what crept up below the tolerances.
    trial.amplitude = committed.amplitude == 0 ? increment : start + movement;
    trial.accumulated = 0;

    auto& side = trial.amplitude > 0 ? trial.positive : trial.negative;
    // With a primary of 0.03, growth from 0.01 to 0.02 adds 0.01 to the follower, while an
    // amplitude of 0.04 replaces the primary. On the negative side both values are negative, hence
    // the magnitudes.
    if (std::abs(trial.amplitude) > std::abs(side.primary))
        side.primary = trial.amplitude;
    else
        side.follower += trial.amplitude - start;
}

double Mehanny::weightedDamage(double positiveWeight, double negativeWeight) const {
    // The magnitudes are needed because a negative base with a fractional exponent gives NaN. With
    // all exponents 1, a primary of 4, a follower of 2 and an ultimate of 10 give 6 / 12 = 0.5.
    const auto sideTerm = [this](const MehannyState::Side& side, double ultimate) {
        const double follower = std::pow(std::abs(side.follower), parameters.beta);
        const double damage = (std::pow(std::abs(side.primary), parameters.alpha) + follower) /
                              (std::pow(ultimate, parameters.alpha) + follower);
        return std::pow(damage, parameters.gamma);
    };
    return std::pow(positiveWeight * sideTerm(trial.positive, parameters.ultimatePosValue) +
                        negativeWeight * sideTerm(trial.negative, parameters.ultimateNegValue),
                    1 / parameters.gamma);
}

std::unique_ptr<Response> Mehanny::setResponse(Words words) {
    if (isOneOf(wordAt(words, 0), "Value", "defo", "deformation"))
        return scalarResponse(PlasticDeformation);
    if (isOneOf(wordAt(words, 0), "trial", "trialinfo"))
        return vectorResponse(HalfCycles, 4);
    return DamageModel::setResponse(words);
}

int Mehanny::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case PlasticDeformation: return info.setDouble(trial.plasticDeformation);
    case HalfCycles:
        return info.setVector({trial.positive.primary, trial.positive.follower,
                               trial.negative.primary, trial.negative.follower});
    default: return DamageModel::getResponse(responseID, info);
    }
}

// The tolerances and the two modifiers are not printed.
void Mehanny::Print(VLM_Stream& stream, int) {
    stream << "Mehanny tag: " << getTag() << "\n";
    stream << "  Alpha: " << parameters.alpha << " Beta: " << parameters.beta
           << "  Gamma: " << parameters.gamma << "\n";
    stream << " UltimatePosValue: " << parameters.ultimatePosValue
           << " UltimateNegValue: " << parameters.ultimateNegValue << "\n";
}

} // namespace velmora
