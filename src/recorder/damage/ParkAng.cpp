/*
 * Computes a damage index as the sum of a deformation term, from the largest deformation reached
 * in either direction, and an energy term, from the work done less what unloading would return.
 * `setTrial` works out both from the committed state and stores the result, which cannot fall
 * below the committed damage. The responses read the trial state as the last call left it.
 */
#include "recorder/damage/ParkAng.h"

#include "domain/response/Response.h"

#include <cmath>

namespace velmora {

ParkAng::ParkAng(int tag, const Parameters& parameters) : DamageLaw(tag), parameters(parameters) {
    if (parameters.sigmaY <= 0)
        report("ParkAng::ParkAng : Incorrect arguments for the damage model\n");
}

int ParkAng::setTrial(const Vector& trialData) {
    if (trialData.Size() != trialSize)
        return wrongSize();
    const auto point = LoadPoint::from(trialData);
    if (point.unloadingStiffness < 0)
        return negativeStiffness();

    // The names are bound by position, so they have to follow the order in which `Parameters`
    // declares its members.
    const auto [deltaU, beta, sigmaY] = parameters;
    trial.point = point;
    trial.energy = committed.energy + work(committed.point, point);
    trial.largestDeformation = std::max(std::abs(point.deformation), committed.largestDeformation);
    const double dissipated = trial.energy - point.elasticEnergy();
    // With deltaU 10, beta 0.1 and sigmaY 50, a dissipated energy of 200 gives 200 * 0.1 / 50 / 10
    // = 0.04, and a largest deformation of 4 gives 0.4, so the damage is 0.44.
    trial.damage = std::max(committed.damage, dissipated * beta / sigmaY / deltaU +
                                                  trial.largestDeformation / deltaU);
    return 0;
}

std::unique_ptr<Response> ParkAng::setResponse(Words words) {
    if (isOneOf(wordAt(words, 0), "Value", "Values", "Data"))
        return vectorResponse(TrialData, trialSize);
    if (isOneOf(wordAt(words, 0), "trial", "trialinfo"))
        return vectorResponse(TrialState, 6);
    return DamageModel::setResponse(words);
}

int ParkAng::getResponse(int responseID, Information& info) {
    const auto [deformation, force, stiffness] = trial.point;
    switch (responseID) {
    case TrialData: return info.setVector({deformation, force, stiffness});
    case TrialState:
        // The force comes before the deformation here, the reverse of `TrialData`. The number of
        // values has to match the 6 given in `setResponse`.
        return info.setVector(
            {force, deformation, stiffness, trial.energy, trial.largestDeformation, trial.damage});
    default: return DamageModel::getResponse(responseID, info);
    }
}

void ParkAng::Print(VLM_Stream& stream, int) {
    stream << "ParkAng tag: " << getTag() << "\n";
    stream << "  DeltaU: " << parameters.deltaU << " Beta: " << parameters.beta
           << "  SigmaY: " << parameters.sigmaY << "\n";
}

} // namespace velmora
