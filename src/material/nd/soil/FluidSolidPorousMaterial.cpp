/*
 * Each strain call records the change of volume, drives the soil copy, and then rebuilds the total
 * stress from the soil's answer, so the soil has to be updated before the pore pressure is worked
 * out. Stage, dimension and bulk modulus sit in a class-wide table that an object reaches through
 * its index; pore pressure and volumetric strain belong to the object, as a trial and a committed
 * pair. A commit moves trial to committed, and the next trial pressure is measured from there.
 * Stress and strain recorders read a snapshot of the skeleton that is refreshed at commits, not at
 * trials.
 */
#include "material/nd/soil/FluidSolidPorousMaterial.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/HistoryOmissions.h"
#include "domain/parameter/Parameter.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/MaterialResponse.h"

#include <algorithm>

namespace velmora {

namespace {

// Upper bound, 1048576, on a table index taken from a message; the table is grown to reach that
// index, so it is checked first.
constexpr int maxMaterials = 1 << 20;

enum ParameterID { stageID = 1, bulkModulusID = 2 };
enum ResponseID { stressID = 1, strainID = 2, tangentID = 3, skeletonID = 4, pressureID = 5 };

} // namespace

// Leaves the object without a soil, so `transfer` has to fill it before it can take strains or
// give stresses.
FluidSolidPorousMaterial::FluidSolidPorousMaterial() : ForwardedSensitivities(0, classTag) {}

FluidSolidPorousMaterial::FluidSolidPorousMaterial(int tag, int nd, const NDMaterial& soil,
                                                   double combinedBulkModul, double atm)
    : ForwardedSensitivities(tag, classTag) {
    if (nd != 2 && nd != 3)
        fatalError("FATAL:FluidSolidPorousMaterial::FluidSolidPorousMaterial: dimension has to be "
                   "2 or 3, you give nd= ",
                   nd, "\n");
    const char* type = nd == 2 ? "PlaneStrain" : "ThreeDimensional";
    soilMaterial = soil.getCopy(type);
    const int order = nd == 2 ? 3 : 6;
    // The form's name alone is not relied on: later loops take the number of normal and strain
    // terms from the dimension, so a soil of another order would be indexed wrongly.
    if (!soilMaterial || soilMaterial->getOrder() != order)
        fatalError("FATAL:FluidSolidPorousMaterial::FluidSolidPorousMaterial: soil material ",
                   soil.getTag(), " has no ", type, " form of ", order, " strain terms\n");
    // With the modulus at 0 the fluid stage still runs, but a change of volume adds no pressure.
    if (combinedBulkModul < 0) {
        report("WARNING:FluidSolidPorousMaterial::FluidSolidPorousMaterial: combinedBulkModulus "
               "< 0",
               "\n", "Will reset to 0.", "\n");
        combinedBulkModul = 0;
    }
    // The index is read before the entry is added, so it is the new entry's position: with 3
    // entries in the table it is 3. Nothing here removes entries, which keeps the indices held by
    // copies valid.
    materialIndex = static_cast<int>(table.size());
    table.push_back({.loadStage = 0, .dimension = nd, .combinedBulkModulus = combinedBulkModul});
    atmosphericPressure = atm;
    takeSkeletonState();
    stress = skeletonStress;
    tangent = Matrix(order, order);
}

// The copy owns a separate soil but keeps the same table index. A new stage or modulus set through
// one object therefore reaches both, while their pressures and compression references develop
// apart.
FluidSolidPorousMaterial::FluidSolidPorousMaterial(const FluidSolidPorousMaterial& other)
    : ForwardedSensitivities(other), materialIndex(other.materialIndex),
      soilMaterial(other.soilMaterial->getCopy()), trial(other.trial), committed(other.committed),
      maxCompression(other.maxCompression), compressionSet(other.compressionSet),
      stress(other.stress), tangent(other.tangent) {
    // A copy shows its skeleton's state from the start, as a new material does.
    takeSkeletonState();
}

FluidSolidPorousMaterial::~FluidSolidPorousMaterial() = default;

// Takes the snapshot that the stress and strain recorders show. It follows commits, resets, copies
// and transfers, but not trials, so that iterations within a step do not show up in the records.
void FluidSolidPorousMaterial::takeSkeletonState() {
    skeletonStress = soilMaterial->getStress();
    skeletonStrain = soilMaterial->getStrain();
}

std::unique_ptr<NDMaterial> FluidSolidPorousMaterial::getCopy() const {
    return std::make_unique<FluidSolidPorousMaterial>(*this);
}

std::unique_ptr<NDMaterial> FluidSolidPorousMaterial::getCopy(std::string_view type) const {
    if (isOneOf(type, "FluidSolidPorous", "PlaneStrain", "ThreeDimensional"))
        return getCopy();
    return nullptr;
}

std::string_view FluidSolidPorousMaterial::getType() const {
    return entry().dimension == 2 ? "PlaneStrain" : "ThreeDimensional";
}

void FluidSolidPorousMaterial::Print(VLM_Stream& stream, int) {
    stream << "FluidSolidPorousMaterial"
           << "\n";
}

// Runs before the soil or `volumeOf` sees the vector, since both count on the number of terms that
// the dimension sets.
void FluidSolidPorousMaterial::checkSize(const Vector& strain) const {
    if (strain.Size() != order())
        fatalError("Fatal:FluidSolidPorousMaterial:: Material dimension is: ", entry().dimension,
                   "\n", "But strain vector size is: ", strain.Size(), "\n");
}

// The normal terms come first in the vector, two in plane strain and three otherwise, and the
// shear terms are left out. In plane strain (0.001, -0.003, 0.002) gives -0.002.
double FluidSolidPorousMaterial::volumeOf(const Vector& strain) const {
    double volume = 0;
    for (int k = 0; k < normalTerms(); ++k)
        volume += strain(k);
    return volume;
}

// Expects the trial volumetric strain to be set and the soil to have had its trial strain; taking
// the soil's return code as the argument ensures the latter. The code is handed back unchanged,
// and the stress is rebuilt whatever it is.
int FluidSolidPorousMaterial::takeSkeletonStress(int result) {
    stress = soilMaterial->getStress();
    // The volumetric strain goes on being followed in this stage, so when the fluid joins in, only
    // the change since the last commit makes pressure, not the whole earlier settlement.
    if (!withFluid()) {
        trial.porePress = 0;
        return result;
    }
    const int normals = normalTerms();
    // The reference is taken once, from the first trial of the fluid stage, and held until a full
    // reset. Tension is positive, so the minimum is the largest compression: normal stresses of
    // -50 and -80 give -80, and with an atmospheric pressure of 101 the pore pressure is then cut
    // at 181.
    if (!compressionSet) {
        compressionSet = true;
        maxCompression = *std::min_element(stress.begin(), stress.begin() + normals);
    }
    // The change is measured from the committed state, not from the last trial, so repeated trials
    // in one step do not add up. With modulus 2000, strain going from -0.005 to -0.01 and a
    // committed pressure of -4, the trial pressure is -14.
    trial.porePress =
        (trial.volStrain - committed.volStrain) * entry().combinedBulkModulus + committed.porePress;
    // The fluid cannot pull harder than the air that would come out of it.
    trial.porePress = std::min(trial.porePress, atmosphericPressure - maxCompression);
    // A fluid pressure carries no shear, so the shear terms stay the skeleton's.
    for (int k = 0; k < normals; ++k)
        stress(k) += trial.porePress;
    return result;
}

int FluidSolidPorousMaterial::setTrialStrain(const Vector& strain) {
    checkSize(strain);
    // Has to be set before `takeSkeletonStress`, which turns it into pressure.
    trial.volStrain = volumeOf(strain);
    return takeSkeletonStress(soilMaterial->setTrialStrain(strain));
}

int FluidSolidPorousMaterial::setTrialStrain(const Vector& strain, const Vector& rate) {
    checkSize(strain);
    trial.volStrain = volumeOf(strain);
    return takeSkeletonStress(soilMaterial->setTrialStrain(strain, rate));
}

int FluidSolidPorousMaterial::setTrialStrainIncr(const Vector& increment) {
    checkSize(increment);
    // An increment counts from the last commit: a committed -0.005 and an increment of -0.002 give
    // -0.007. The soil gets the bare increment and does its own sum.
    trial.volStrain = committed.volStrain + volumeOf(increment);
    return takeSkeletonStress(soilMaterial->setTrialStrainIncr(increment));
}

int FluidSolidPorousMaterial::setTrialStrainIncr(const Vector& increment, const Vector& rate) {
    checkSize(increment);
    trial.volStrain = committed.volStrain + volumeOf(increment);
    return takeSkeletonStress(soilMaterial->setTrialStrainIncr(increment, rate));
}

// The result lives in a buffer that `getInitialTangent` also writes, so a caller that needs both
// matrices has to copy the first.
const Matrix& FluidSolidPorousMaterial::getTangent() const {
    tangent = soilMaterial->getTangent();
    if (withFluid()) {
        const int normals = normalTerms();
        // The pressure depends on the sum of the normal strains, so each normal strain moves each
        // normal stress equally; that is why the off-diagonal terms of the block get the modulus
        // too.
        for (int i = 0; i < normals; ++i)
            for (int j = 0; j < normals; ++j)
                tangent(i, j) += entry().combinedBulkModulus;
    }
    return tangent;
}

const Matrix& FluidSolidPorousMaterial::getInitialTangent() const {
    tangent = soilMaterial->getInitialTangent();
    return tangent;
}

int FluidSolidPorousMaterial::commitState() {
    // The stage may have gone back to 0 since the last trial, which would leave an old pressure to
    // be committed.
    if (!withFluid())
        trial.porePress = 0;
    committed = trial;
    const int result = soilMaterial->commitState();
    // Comes after the soil's own commit, so that the snapshot shows the state just committed.
    takeSkeletonState();
    return result;
}

int FluidSolidPorousMaterial::revertToLastCommit() {
    trial = committed;
    const int result = soilMaterial->revertToLastCommit();
    // The total stress is not stored per commit but rebuilt, so the soil has to be reverted first.
    // In stage 0 the loop ends at once and the skeleton's stress stands alone.
    stress = soilMaterial->getStress();
    for (int k = 0; k < normalTerms() && withFluid(); ++k)
        stress(k) += committed.porePress;
    return result;
}

int FluidSolidPorousMaterial::revertToStart() {
    const int result = soilMaterial->revertToStart();
    // A gravity stage keeps its pore pressure with the skeleton's stresses.
    if (theInitialStateAnalysisFlag)
        return result;
    // The table entry is left alone, so stage and modulus outlive the reset. Clearing
    // `compressionSet` makes the next fluid trial take a new reference.
    trial = committed = State{};
    maxCompression = 0;
    compressionSet = false;
    takeSkeletonState();
    stress = skeletonStress;
    return result;
}

int FluidSolidPorousMaterial::commitSensitivity(const Vector& strainGradient, int gradIndex,
                                                int numGradients) {
    // With a zero modulus the volume has no effect on the pressure, so no gradient is lost and
    // nothing is noted.
    if (withFluid() && entry().combinedBulkModulus != 0)
        HistoryOmissions::note(HistoryOmissions::Family::ND, typeid(*this), getClassTag(),
                               getClassType());
    return soilMaterial->commitSensitivity(strainGradient, gradIndex, numGradients);
}

int FluidSolidPorousMaterial::setParameter(Words words, Parameter& parameter) {
    // Both the word and this material's tag have to match; otherwise the words go on whole to the
    // soil, which may know them.
    if (words.size() >= 2 && toInt(wordAt(words, 1)) == getTag()) {
        if (wordAt(words, 0) == "updateMaterialStage")
            return parameter.addObject(stageID, *this, entry().loadStage);
        if (wordAt(words, 0) == "combinedBulkModulus")
            return parameter.addObject(bulkModulusID, *this, entry().combinedBulkModulus);
    }
    return soilMaterial->setParameter(words, parameter);
}

int FluidSolidPorousMaterial::updateParameter(int parameterID, Information& info) {
    if (parameterID == stageID) {
        // The skeleton alone, or with the pore fluid.
        const double stage = updateValue(info);
        // A refused stage returns before the table is touched, so the old one stays in force for
        // all the objects that share the entry.
        if (!admitsChoice(getClassType(), getTag(), "the stage", "updateMaterialStage", stage, 0, 1,
                          entry().loadStage))
            return -1;
        entry().loadStage = static_cast<int>(stage);
    } else if (parameterID == bulkModulusID) {
        entry().combinedBulkModulus = info.doubleValue;
    }
    return 0;
}

std::unique_ptr<Response> FluidSolidPorousMaterial::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "stress", "stresses"))
        return std::make_unique<MaterialResponse>(*this, stressID, skeletonStress);
    if (isOneOf(word, "strain", "strains"))
        return std::make_unique<MaterialResponse>(*this, strainID, skeletonStrain);
    // Unlike the stress recorded above, this tangent includes the fluid's share while the fluid
    // stage is on.
    if (word == "tangent")
        return std::make_unique<MaterialResponse>(*this, tangentID, Matrix(getTangent()));
    if (word == "backbone")
        return soilMaterial->setResponse(words, output);
    if (word == "pressure")
        return std::make_unique<MaterialResponse>(*this, pressureID, Vector(2));
    return nullptr;
}

int FluidSolidPorousMaterial::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case stressID: return info.setVector(skeletonStress);
    case strainID: return info.setVector(skeletonStrain);
    case tangentID: return info.setMatrix(getTangent());
    case skeletonID: return soilMaterial->getResponse(responseID, info);
    case pressureID: {
        // Before the fluid stage there is no compression to compare with.
        const double ratio = maxCompression != 0 ? committed.porePress / maxCompression : 0;
        // Both values are negative in compression, so the ratio is then positive: a pressure of
        // -20 against a compression of -80 gives 0.25.
        return info.setVector({committed.porePress, ratio});
    }
    default: return -1;
    }
}

int FluidSolidPorousMaterial::transfer(Transfer& io) {
    // The fields pass through a local entry because a receiver does not know its table index until
    // the message has been read.
    Entry e = io.sending() ? entry() : Entry{};
    if (io.vector(getDbTag(), tagField(), e.dimension, e.loadStage, e.combinedBulkModulus,
                  committed.porePress, committed.volStrain, materialIndex, maxCompression,
                  compressionSet) < 0)
        return io.fail(-1, "FluidSolidPorousMaterial::sendSelf -- could not send Vector\n",
                       "FluidSolidPorousMaterial::recvSelf -- could not receive Vector\n");
    if (io.receiving()) {
        if (materialIndex < 0 || materialIndex >= maxMaterials ||
            (e.dimension != 2 && e.dimension != 3))
            return fail(-1, "FluidSolidPorousMaterial::recvSelf -- could not receive Vector\n");
        // The receiving process may have a shorter table: index 4 in a table of one entry grows it
        // to five, the gap holding default entries. Objects that arrive with the same index share
        // one entry, as they did at the sender.
        if (materialIndex >= static_cast<int>(table.size()))
            table.resize(materialIndex + 1);
        table[materialIndex] = e;
        // Only the committed state travels, so the receiver starts as if just reverted to it.
        trial = committed;
    }

    // The key goes ahead of the soil's data, because the receiver has to build a soil of the right
    // class before that soil can read its own message.
    MemberKey key = io.keyOf(soilMaterial);
    if (io.id(getDbTag(), key) < 0)
        return io.sending() ? fail(-1, "WARNING FluidSolidPorousMaterial::sendSelf() - ", getTag(),
                                   " failed to send ID\n")
                            : fail(-1, "FluidSolidPorousMaterial::recvSelf() - failed to recv ID "
                                       "data\n");
    if (!io.recreate(soilMaterial, key))
        fatalError("FluidSolidPorousMaterial::recvSelf() - ",
                   "Broker could not create NDMaterial of class type", key.classTag, "\n");
    if (soilMaterial->transfer(io) < 0)
        return io.sending() ? fail(-1, "WARNING FluidSolidPorousMaterial::sendSelf() - ", getTag(),
                                   " failed to send its Material\n")
                            : fail(-1, "FluidSolidPorousMaterial::recvSelf() - material failed to "
                                       "recv itself\n");
    if (io.receiving()) {
        if (soilMaterial->getOrder() != order())
            return fail(-1,
                        "FluidSolidPorousMaterial::recvSelf() - material failed to recv itself\n");
        // Stresses are not sent but derived from the soil, so this has to wait until the soil has
        // received its state.
        takeSkeletonState();
        stress = soilMaterial->getStress();
        for (int k = 0; k < normalTerms() && withFluid(); ++k)
            stress(k) += committed.porePress;
        tangent = Matrix(order(), order());
    }
    return 0;
}

} // namespace velmora
