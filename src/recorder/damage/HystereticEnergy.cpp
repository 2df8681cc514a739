/*
 * Turns a history of deformation, force and unloading stiffness into a damage index built from the
 * energy of each half cycle. Each trial starts from the committed state, so a step may be tried
 * repeatedly before it is committed. `setTrial` extends the half cycle under way or, where the
 * force reaches or crosses zero, has `finishHalfCycle` close it and open the next. `getDamage` has
 * to run before the commit for its result to become a lower bound of later ones.
 */
#include "recorder/damage/HystereticEnergy.h"

#include "domain/response/Response.h"

#include <cmath>

namespace velmora {

HystereticEnergy::HystereticEnergy(int tag, const Parameters& parameters)
    : DamageLaw(tag), parameters(parameters) {
    if (parameters.Etotal <= 0 || parameters.Cpower <= 0)
        report("HystereticEnergy::HystereticEnergy : Incorrect arguments for the damage model");
}

int HystereticEnergy::setTrial(const Vector& trialData) {
    if (trialData.Size() < trialSize)
        return wrongSize();
    const auto point = LoadPoint::from(trialData);
    if (point.unloadingStiffness < 0)
        return negativeStiffness();

    trial.point = point;
    if (point.force == 0 || point.force * committed.point.force < 0) {
        finishHalfCycle();
    } else {
        const double energy = work(committed.point, point);
        trial.totalEnergy = committed.totalEnergy + energy;
        trial.excursionEnergy = committed.excursionEnergy + energy;
        // An earlier trial of the same step may have closed a half cycle and raised this, so the
        // committed value is put back.
        trial.cumulatedDamage = committed.cumulatedDamage;
    }

    double recoverable = point.elasticEnergy();
    // Energy that unloading would return does no damage, but it is deducted only if both sums can
    // cover it; otherwise the whole half cycle counts.
    if (recoverable > std::min(trial.excursionEnergy, trial.totalEnergy))
        recoverable = 0;
    trial.excursionDamage = damageOf(trial.excursionEnergy - recoverable, trial.totalEnergy);
    return 0;
}

void HystereticEnergy::finishHalfCycle() {
    const LoadPoint& from = committed.point;
    const LoadPoint& to = trial.point;
    LoadPoint reversal{to.deformation};
    // The force is interpolated to zero between the two points: from force 10 at deformation 3 to
    // force -10 at 1, it vanishes at (1 * 10 + 10 * 3) / 20 = 2. The signs differ here, so the
    // divisor is not 0. With a force of 0 the new point itself is the reversal, and the next half
    // cycle starts with no energy.
    if (to.force != 0)
        reversal.deformation =
            (to.deformation * from.force - to.force * from.deformation) / (from.force - to.force);

    const double closingEnergy = work(from, reversal);
    const double finishedDamage =
        damageOf(committed.excursionEnergy + closingEnergy, committed.totalEnergy + closingEnergy);
    trial.cumulatedDamage = combineDamage(finishedDamage, committed.cumulatedDamage);
    trial.excursionEnergy = work(reversal, to);
    trial.totalEnergy = committed.totalEnergy + closingEnergy + trial.excursionEnergy;
}

// The total includes the half cycle itself: with Etotal 100, a total of 20, all of it from this
// half cycle, and Cpower 2, the damage is (20 / 80)^2 = 0.0625.
double HystereticEnergy::damageOf(double excursionEnergy, double totalEnergy) const {
    // An elastic half cycle may end on an energy just below zero, whose power would be undefined.
    return std::pow(std::max(excursionEnergy, 0.0) / (parameters.Etotal - totalEnergy),
                    parameters.Cpower);
}

double HystereticEnergy::getDamage() {
    trial.damage =
        std::max(combineDamage(trial.excursionDamage, committed.cumulatedDamage), committed.damage);
    return trial.damage;
}

std::unique_ptr<Response> HystereticEnergy::setResponse(Words words) {
    if (isOneOf(wordAt(words, 0), "trial", "trialinfo"))
        return vectorResponse(TrialState, 8);
    return DamageModel::setResponse(words);
}

int HystereticEnergy::getResponse(int responseID, Information& info) {
    if (responseID != TrialState)
        return DamageModel::getResponse(responseID, info);
    return info.setVector({trial.point.deformation, trial.point.force,
                           trial.point.unloadingStiffness, trial.totalEnergy, trial.excursionEnergy,
                           trial.excursionDamage, trial.cumulatedDamage, trial.damage});
}

void HystereticEnergy::Print(VLM_Stream& stream, int) {
    stream << "HystereticEnergy tag: " << getTag() << "\n";
    stream << "  Etotal: " << parameters.Etotal << " Cpower: " << parameters.Cpower << "\n";
}

} // namespace velmora
