/*
 * Sorts the work done on each side of zero deformation into primary energy, spent beyond the
 * side's earlier extreme, and follower energy, spent within it. `setTrial` starts from the
 * committed state, splits a step that crosses zero, books the parts through `addWork` and joins
 * the damage of the two sides. The result is stored with the trial, so `getDamage` only reads it,
 * while the damage of a single side is worked out when asked for.
 */
#include "recorder/damage/Kratzig.h"

#include "domain/response/Response.h"

#include <cmath>

namespace velmora {
namespace {

/// Across a shorter step the force at zero deformation is taken as the mean.
constexpr double shortStep = 1e-6;

LoadPoint pointAt(double deformation, const LoadPoint& from, const LoadPoint& to) {
    return {deformation, from.force + (to.force - from.force) * (deformation - from.deformation) /
                                          (to.deformation - from.deformation)};
}

// The follower energy stands above and below the line, so it brings the index closer to 1 but
// cannot reach 1 without the primary energy: 30 and 20 against an ultimate of 80 give 50 / 100 =
// 0.5.
double sideDamage(double primary, double follower, double ultimate) {
    return (primary + follower) / (follower + ultimate);
}

} // namespace

Kratzig::Kratzig(int tag, const Parameters& given) : DamageLaw(tag), parameters(given) {
    if (given.ultimatePosValue <= 0)
        fatalError("Kratzig::Kratzig : Incorrect arguments for the damage model\n");
    parameters.ultimateNegValue =
        given.ultimateNegValue == 0 ? given.ultimatePosValue : std::abs(given.ultimateNegValue);
}

int Kratzig::setTrial(const Vector& trialData) {
    if (trialData.Size() < trialSize)
        return wrongSize();
    // `addWork` adds to the sums in the trial, so without this reset a repeated trial would count
    // its step twice.
    trial = committed;
    trial.point = LoadPoint::from(trialData);

    const LoadPoint& from = committed.point;
    const LoadPoint& to = trial.point;
    if (from.deformation * to.deformation < 0) {
        // The deformations differ in sign, so `pointAt` would not divide by 0, but the divisor may
        // be tiny; the mean force avoids the division.
        const LoadPoint zero = std::abs(to.deformation - from.deformation) > shortStep
                                   ? pointAt(0, from, to)
                                   : LoadPoint{0, (from.force + to.force) / 2};
        addWork(from, zero);
        addWork(zero, to);
    } else {
        addWork(from, to);
    }

    const double negativeDamage =
        sideDamage(trial.negative.primary, trial.negative.follower, parameters.ultimateNegValue);
    // Damage of 0.5 on one side and 0.2 on the other joins to 0.5 + 0.2 - 0.1 = 0.6. The committed
    // damage is the floor, so unloading or more follower energy cannot lower the index.
    trial.damage = std::max(committed.damage, combineDamage(getPositiveDamage(), negativeDamage));
    return 0;
}

/// Books a stretch that lies on one side of zero.
void Kratzig::addWork(const LoadPoint& from, const LoadPoint& to) {
    auto& side = from.deformation + to.deformation > 0 ? trial.positive : trial.negative;
    if (std::abs(to.deformation) <= std::abs(side.extreme)) {
        side.follower += work(from, to);
        return;
    }
    // The stretch passes the old extreme and is cut there. With an extreme of 2 and a constant
    // force of 10, a step from 1 to 3 adds 10 to the follower and 10 to the primary energy, and
    // the extreme becomes 3.
    const LoadPoint oldExtreme = pointAt(side.extreme, from, to);
    side.follower += work(from, oldExtreme);
    side.primary += work(oldExtreme, to);
    side.extreme = to.deformation;
}

double Kratzig::getPositiveDamage() {
    return sideDamage(trial.positive.primary, trial.positive.follower, parameters.ultimatePosValue);
}

double Kratzig::getNegativeDamage() {
    return sideDamage(std::abs(trial.negative.primary), std::abs(trial.negative.follower),
                      parameters.ultimateNegValue);
}

std::unique_ptr<Response> Kratzig::setResponse(Words words) {
    if (isOneOf(wordAt(words, 0), "defo", "deformation"))
        return scalarResponse(Deformation);
    if (isOneOf(wordAt(words, 0), "trial", "trialinfo"))
        return vectorResponse(Energies, 4);
    return DamageModel::setResponse(words);
}

int Kratzig::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case Deformation: return info.setDouble(trial.point.deformation);
    case Energies:
        return info.setVector({trial.positive.primary, trial.positive.follower,
                               trial.negative.primary, trial.negative.follower});
    default: return DamageModel::getResponse(responseID, info);
    }
}

// The negative value is shown as the constructor stored it: a given -50 reads 50, and a given 0
// reads as the positive value.
void Kratzig::Print(VLM_Stream& stream, int) {
    stream << "Kratzig tag: " << getTag() << "\n";
    stream << " UltimatePosValue: " << parameters.ultimatePosValue
           << " UltimateNegValue: " << parameters.ultimateNegValue << "\n";
}

} // namespace velmora
