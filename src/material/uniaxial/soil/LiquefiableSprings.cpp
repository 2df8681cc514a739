/*
 * Scales the force of a plain spring down as pore pressure builds up in the soil around it. Each
 * trial reads the pore pressure ratio, runs the plain spring, chooses the ratio to apply and
 * derives the scaled force and tangent from it. The scaled trial and committed points are kept
 * beside the plain spring's own state, so commits and reverts must move both together. In stage 0
 * the ratio is zero; the first reading in stage 1 becomes the reference stress for later ones.
 */
#include "material/uniaxial/soil/LiquefiableSprings.h"

#include "core/Information.h"

namespace velmora {

template <class Spring>
LiquefiableSpring<Spring>::LiquefiableSpring(int tag, int classTag, const char* name,
                                             const Parameters& given, EffectiveStressSource source)
    : Spring(tag, classTag, name, given), source(std::move(source)) {
    LiquefiableSpring::revertToStart();
}

template <class Spring>
int LiquefiableSpring<Spring>::setTrialStrain(double strain, double strainRate) {
    trialRu = readRu();
    const int result = Spring::setTrialStrain(strain, strainRate);
    const double plainForce = Spring::getStress();
    // `chooseAppliedRu` reads this displacement and trialRu, so both must be set before it is
    // called.
    scaledTrial.disp = strain;
    scaledTrial.appliedRu = chooseAppliedRu(plainForce);
    scaledTrial.force = retained() * plainForce;
    // Exact comparison works because the chosen ratio is normally one of these two, passed on
    // unchanged. A value between them means that the force follows the dissipation line, so the
    // tangent is that line's slope.
    const bool isScaled =
        scaledTrial.appliedRu == trialRu || scaledTrial.appliedRu == scaledCommitted.appliedRu;
    scaledTrial.tangent = isScaled ? retained() * Spring::getTangent() : dissipationStiffness();
    return result;
}

template <class Spring>
double LiquefiableSpring<Spring>::readRu() {
    if (sharedStage == 0) {
        // Forgetting the stage makes the next change to stage 1 take a fresh reference stress.
        seenStage = 0;
        return 0;
    }
    const std::optional<double> stress = source.getEffectiveStress(this->name);
    // Without a domain there is nothing to read, so the last committed ratio stays in force.
    if (!stress)
        return scaledCommitted.appliedRu;
    if (seenStage == 0) {
        if (*stress == 0) {
            report("WARNING meanConsolStress is 0 in solid elements, ru will divide by zero",
                   this->name, ": \n");
            source.reportOrigin();
            fatalError();
        }
        meanConsolStress = *stress;
        seenStage = 1;
    }
    // A reference of -100 and a present stress of -40 give a ratio of 0.6; the signs cancel.
    return std::min(1 - *stress / meanConsolStress, largestRu());
}

/// A spring at rest keeps its force. While the pore pressure falls, the force does not jump up
/// with the capacity: it grows only with further displacement, and unloading keeps the old ratio.
template <class Spring>
double LiquefiableSpring<Spring>::chooseAppliedRu(double plainForce) const {
    const ScaledPoint& last = scaledCommitted;
    const double travel = scaledTrial.disp - last.disp;
    if (travel == 0)
        return last.appliedRu;
    if (last.appliedRu <= trialRu || last.disp == 0)
        return trialRu;

    const double outward = std::copysign(1.0, last.disp);
    // On the way back the old ratio holds until the plain force changes sign, where the force is
    // zero and a new ratio makes no jump.
    if (outward * travel < 0)
        return outward * plainForce > 0 ? last.appliedRu : trialRu;
    // The travel needed to regain the strength. With ratios of 0.6 before and 0.4 now, a plain
    // force of 100, a last force of 40 and a stiffness of 1000 it is 0.02. A travel of 0.01 gives
    // a force of 50 and hence a ratio of 0.5.
    const double catchUp = (last.appliedRu - trialRu) * plainForce / dissipationStiffness();
    if (outward * travel >= outward * catchUp)
        return trialRu;
    return limitDissipatingRu(1 - (last.force + travel * dissipationStiffness()) / plainForce);
}

template <class Spring>
double LiquefiableSpring<Spring>::dissipationStiffness() const {
    const Parameters& p = this->parameters;
    // A capacity of 100, a disp50 of 0.04 and a committed ratio of 0.6 give 2500 * 0.4 = 1000.
    // Using the committed ratio keeps the slope fixed during the trials of a step.
    return p.capacity() / p.disp50() * (1 - scaledCommitted.appliedRu);
}

template <class Spring>
int LiquefiableSpring<Spring>::commitState() {
    scaledCommitted = scaledTrial;
    return Spring::commitState();
}

template <class Spring>
int LiquefiableSpring<Spring>::revertToLastCommit() {
    scaledTrial = scaledCommitted;
    return Spring::revertToLastCommit();
}

template <class Spring>
int LiquefiableSpring<Spring>::revertToStart() {
    Spring::revertToStart();
    scaledTrial = {};
    scaledTrial.tangent = Spring::getTangent();
    scaledCommitted = scaledTrial;
    trialRu = 0;
    // Only a starting value: with seenStage at 0, the first reading in stage 1 replaces it before
    // it is used as a divisor.
    meanConsolStress = -this->parameters.capacity();
    seenStage = 0;
    // The stage has to be set to 1 again after a restart before the soil stress is read.
    sharedStage = 0;
    return 0;
}

template <class Spring>
int LiquefiableSpring<Spring>::setParameter(Words words, Parameter& parameter) {
    constexpr int stageId = 1;
    if (wordAt(words, 0) != "updateMaterialStage" || toInt(wordAt(words, 1)) != this->getTag())
        return -1;
    return this->bindParameter(parameter, stageId, sharedStage);
}

template <class Spring>
int LiquefiableSpring<Spring>::updateParameter(int, Information& info) {
    // A parameter hands over every value, whole or not, as a double.
    const double stage = info.type == Information::Type::Int ? info.intValue : info.doubleValue;
    // The test comes before the cast, which would turn a stage of 0.5 into 0 and let it pass.
    if (stage != 0 && stage != 1)
        fatalError("WARNING updateMaterialStage for ", this->name, " material must be 0 or 1\n");
    sharedStage = static_cast<int>(stage);
    return 0;
}

/// The plain spring's record, then this one's, whose size must differ from it, then the series.
template <class Spring>
template <class... Fields>
int LiquefiableSpring<Spring>::transferWith(Transfer& io, Fields&... ownFields) {
    if (const int result = Spring::transfer(io); result < 0)
        return result;
    ScaledPoint& t = scaledTrial;
    ScaledPoint& c = scaledCommitted;
    // The key travels in the record because `transferSeries` needs it afterwards.
    MemberKey key = source.keyOfSeries(io);
    const int result = this->transferRecord(io, t.disp, c.disp, t.force, c.force, c.tangent,
                                            dissipationStiffness(), trialRu, c.appliedRu,
                                            t.appliedRu, source, meanConsolStress, sharedStage,
                                            seenStage, this->initTangent, key, ownFields...);
    return result < 0 ? result : source.transferSeries(io, key);
}

// The member templates are defined in this source file, so another plain spring needs its own
// instantiation here.
template class LiquefiableSpring<PySimple1>;
template class LiquefiableSpring<TzSimple1>;

// With a pult of 50, a residual of 80 is cut to 50 and one of zero becomes 0.5. pRes is set only
// after the base constructor has run, so nothing called from there may read it.
PyLiq1::PyLiq1(int tag, const Parameters& given, double residual, EffectiveStressSource source)
    : LiquefiableSpring(tag, classTag, "PyLiq1", given, std::move(source)),
      pRes(residual > 0 ? std::min(residual, parameters.pult) : 0.01 * parameters.pult) {}

double PyLiq1::limitDissipatingRu(double ru) const {
    // The bounds are in order because `chooseAppliedRu` gets this far only when the committed
    // ratio exceeds trialRu.
    return std::clamp(ru, trialRu, scaledCommitted.appliedRu);
}

std::unique_ptr<UniaxialMaterial> PyLiq1::getCopy() const {
    return std::make_unique<PyLiq1>(*this);
}

void PyLiq1::Print(VLM_Stream& stream, int) {
    printCapacity(stream);
    stream << "  pResidual: " << pRes << "\n";
    stream << "  dashpot: " << parameters.dashpot << "\n";
    source.Print(stream);
}

int PyLiq1::transfer(Transfer& io) {
    return transferWith(io, pRes);
}

TzLiq1::TzLiq1(int tag, const Parameters& given, EffectiveStressSource source)
    : LiquefiableSpring(tag, classTag, "TzLiq1", given, std::move(source)) {}

std::unique_ptr<UniaxialMaterial> TzLiq1::getCopy() const {
    return std::make_unique<TzLiq1>(*this);
}

void TzLiq1::Print(VLM_Stream& stream, int flag) {
    TzSimple1::Print(stream, flag);
    source.Print(stream);
}

int TzLiq1::transfer(Transfer& io) {
    return transferWith(io);
}

} // namespace velmora
