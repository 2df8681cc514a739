/*
 * Tracks one quantity of the load history and gives its largest ratio so far to the limit of the
 * same sign. The constructor turns the response word into an enumerator, by which `valueAt` picks
 * or computes the quantity in each trial. `setTrial` sets every field of the trial state from the
 * new data and the committed state, so trials of one step do not affect each other.
 */
#include "recorder/damage/NormalizedPeak.h"

#include "domain/parameter/StoredWords.h"

#include <cmath>

namespace velmora {

NormalizedPeak::NormalizedPeak(int tag, const Parameters& parameters)
    : DamageLaw(tag), parameters(parameters) {
    if (parameters.maxValue < 0 || parameters.minValue > 0)
        fatalError("NormalizedPeak::NormalizedPeak : Incorrect arguments for the damage model");
    quantity = quantityNamed(parameters.response);
}

NormalizedPeak::Quantity NormalizedPeak::quantityNamed(std::string_view word) {
    if (isOneOf(word, "force", "Force"))
        return Quantity::Force;
    if (isOneOf(word, "strain", "Strain", "defo", "deformation", "Deformation"))
        return Quantity::Deformation;
    if (isOneOf(word, "plasticDefo", "PlasticDefo", "plasticStrain", "PlasticStrain",
                "plasticDeformation", "PlasticDeformation"))
        return Quantity::PlasticDeformation;
    if (isOneOf(word, "energy", "Energy", "totalEnergy", "TotalEnergy"))
        return Quantity::Energy;
    fatalError("NormalizedPeak::NormalizedPeak : The damage type specified is not supported");
}

int NormalizedPeak::setTrial(const Vector& trialData) {
    if (trialData.Size() < trialSize)
        return wrongSize();
    trial.point = LoadPoint::from(trialData);
    trial.value = valueAt(trial.point);
    // The sign of the value picks the limit: with limits of 10 and -5, a value of 4 gives 0.4 and
    // a value of -3 gives 0.6. A value of 0 is measured against the maximum.
    const double limit = trial.value >= 0 ? parameters.maxValue : parameters.minValue;
    trial.damage = std::max(committed.damage, std::abs(trial.value / limit));
    return 0;
}

double NormalizedPeak::valueAt(const LoadPoint& point) const {
    switch (quantity) {
    case Quantity::Force: return point.force;
    case Quantity::Deformation: return point.deformation;
    case Quantity::PlasticDeformation: return point.plasticDeformation();
    case Quantity::Energy: break;
    }
    // Energy is the one quantity that depends on the path, so it continues from the committed
    // value; starting from the trial value would count the work of repeated trials again.
    return committed.value + work(committed.point, point);
}

int NormalizedPeak::transfer(Transfer& io) {
    int length = static_cast<int>(parameters.response.size());
    // The length goes in the first record because the receiver needs it to size the string before
    // the text arrives.
    if (transferState(io, parameters.maxValue, parameters.minValue, length) < 0)
        return -1;
    if (!io.resize(length, parameters.response) ||
        transferText(io, getDbTag(), parameters.response) < 0)
        return fail(-1, "NormalizedPeak::", io.pick("sendSelf", "recvSelf"),
                    "() - failed to transmit the response type\n");
    // The enumerator is not sent, so the receiver has to derive it again from the word; otherwise
    // it would keep the default, the force.
    if (io.receiving())
        quantity = quantityNamed(parameters.response);
    return 0;
}

void NormalizedPeak::Print(VLM_Stream& stream, int) {
    stream << "NormalizedPeak tag: " << getTag() << "\n";
    stream << "  MaximumValue: " << parameters.maxValue << " MinimumValue: " << parameters.minValue
           << "\n";
    stream << " Response type: " << parameters.response << "\n";
}

} // namespace velmora
