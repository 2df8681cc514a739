/*
 * Adds a held strain offset to each trial strain and passes the sum to an owned material, which
 * works out stress and tangent from it. The offset stays fixed through trials and commits;
 * `revertToStart` either replaces it with the last sum or clears it, as the global initial-state
 * flag says. Parameters addressed to the wrapper's tag are registered on the wrapper, and their
 * updates are handed to the material under the same id.
 */
#include "material/nd/soil/InitialStateAnalysisWrapper.h"

#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/Parameter.h"
#include "material/ParameterProbe.h"
#include "material/nd/soil/MultiYieldMaterial.h"

#include <string>

namespace velmora {

namespace {

// Gives 3 for two dimensions and 6 for three. Other values have no meaning here, so a dimension
// from outside is checked before it is used to size anything.
int strainSize(int numDim) {
    return 3 * numDim - 3;
}

} // namespace

// The three-term vectors only hold a place: there is no material yet, and `transfer` sizes the
// vectors anew once the dimension has arrived.
InitialStateAnalysisWrapper::InitialStateAnalysisWrapper()
    : ForwardedSensitivities(0, classTag), strainOffset(3), totalStrain(3) {}

InitialStateAnalysisWrapper::InitialStateAnalysisWrapper(int tag, const NDMaterial& main,
                                                         int numDim)
    : ForwardedSensitivities(tag, classTag), numDim(numDim) {
    if (numDim != 2 && numDim != 3)
        fatalError("Incompatible number of dimensions for InitialStateAnalysisWrapper - want 2 "
                   "or 3",
                   "\n");
    const char* type = numDim == 2 ? "PlaneStrain" : "ThreeDimensional";
    mainMaterial = main.getCopy(type);
    // The strain vectors are sized from the dimension and passed straight to the material, so the
    // two have to agree on the number of terms.
    if (!mainMaterial || mainMaterial->getOrder() != strainSize(numDim))
        fatalError("InitialStateAnalysisWrapper: material ", main.getTag(), " has no ", type,
                   " form of ", strainSize(numDim), " strain terms\n");
    strainOffset = Vector(strainSize(numDim));
    totalStrain = Vector(strainSize(numDim));
}

InitialStateAnalysisWrapper::~InitialStateAnalysisWrapper() = default;

// Goes through the constructor, so the material is copied again in its form, and the two strain
// vectors are made new instead of being carried over.
std::unique_ptr<NDMaterial> InitialStateAnalysisWrapper::getCopy() const {
    return std::make_unique<InitialStateAnalysisWrapper>(getTag(), *mainMaterial, numDim);
}

int InitialStateAnalysisWrapper::setTrialStrain(const Vector& strain) {
    // Fails before anything is changed, so the last total strain and the material keep their
    // state.
    if (strain.Size() != totalStrain.Size())
        return fail(-1, "InitialStateAnalysisWrapper::setTrialStrain -- strain of ", strain.Size(),
                    " terms, want ", totalStrain.Size(), "\n");
    // The sum is built afresh from the given strain, so repeated trials do not pile up the offset:
    // strain 0.002 with offset 0.001 gives 0.003 each time.
    totalStrain = strain;
    totalStrain += strainOffset;
    return mainMaterial->setTrialStrain(totalStrain);
}

int InitialStateAnalysisWrapper::revertToStart() {
    // The total strain holds the offset already. Outside an initial state the material goes back
    // to its start, and the strain it had reached with it.
    if (theInitialStateAnalysisFlag) {
        // This replaces the old offset and does not add to it. With offset 0.001 and strain 0.002
        // the total is 0.003, which becomes the offset; adding would count the first 0.001 twice.
        // A second return with no trial in between leaves the offset as it is.
        strainOffset = totalStrain;
    } else {
        strainOffset.Zero();
        totalStrain.Zero();
    }
    return mainMaterial->revertToStart();
}

int InitialStateAnalysisWrapper::setParameter(Words words, Parameter& parameter) {
    static constexpr std::pair<std::string_view, int> ids[] = {
        {"updateMaterialStage", 1}, {"shearModulus", 10}, {"bulkModulus", 11},
        {"frictionAngle", 12},      {"cohesion", 13},
    };
    // Its own ids are those of the multi-yield laws, which it hands on through `updateParameter`,
    // and are not differentiated: such a parameter names the wrapper as giving no sensitivity.
    for (const auto& [word, id] : ids) {
        // A listed word with no tag after it is not taken as the wrapper's, and ends up with the
        // wrapped material.
        if (wordAt(words, 0) != word || words.size() < 2)
            continue;
        // A listed word with another tag ends the search here and is not offered to the wrapped
        // material.
        if (toInt(wordAt(words, 1)) != getTag())
            return -1;
        // A multi-yield law tells the value under its own tag; another has no such quantity.
        ParameterProbe probe;
        // A multi-yield law turns down words that carry a tag other than its own, so the question
        // is put with the material's tag in place of the wrapper's.
        const std::string mainTag = std::to_string(mainMaterial ? mainMaterial->getTag() : 0);
        const std::string_view mainWords[] = {word, mainTag};
        // The probe takes the place of the real parameter, so the material is asked for its value
        // without being registered; the wrapper is then registered with that value.
        if (dynamic_cast<MultiYieldMaterial*>(mainMaterial.get()) &&
            mainMaterial->setParameter(mainWords, probe) >= 0 && probe.knowsValue())
            return parameter.addObject(id, *this, probe.getValue());
        // Still registered, but without a starting value.
        return parameter.addObject(id, *this);
    }
    // The wrapped material registers itself, and differentiates its stress as it would unwrapped.
    return mainMaterial ? mainMaterial->setParameter(words, parameter) : -1;
}

int InitialStateAnalysisWrapper::updateParameter(int parameterID, Information& info) {
    // A value that the wrapped material refuses is refused, so that the parameter keeps its own.
    return mainMaterial->updateParameter(parameterID, info);
}

void InitialStateAnalysisWrapper::Print(VLM_Stream& stream, int flag) {
    stream << "InitialStateAnalysisWrapper Material Tag: " << getTag() << "\n"
           << "wrapping the material: \n";
    mainMaterial->Print(stream, flag);
}

int InitialStateAnalysisWrapper::transfer(Transfer& io) {
    MemberKey key = io.keyOf(mainMaterial);
    // The dimension travels with the key because the receiver needs it to size the vectors for the
    // next message.
    if (io.id(getDbTag(), tagField(), key.classTag, key.dbTag, numDim) < 0)
        return io.sending() ? fail(-1, "WARNING InitialStateAnalysisWrapper::sendSelf() - ",
                                   getTag(), " failed to send data\n")
                            : fail(-1, "WARNING InitialStateAnalysisWrapper::recvSelf() - failed "
                                       "to receive Vector\n");
    if (io.receiving()) {
        // Checked before `strainSize` uses it, since the number comes from the message.
        if (numDim != 2 && numDim != 3)
            return fail(-1, "WARNING InitialStateAnalysisWrapper::recvSelf() - failed to receive "
                            "Vector\n");
        strainOffset = Vector(strainSize(numDim));
        totalStrain = Vector(strainSize(numDim));
    }
    // Both vectors are sent: the offset to shift later strains, and the total because a return to
    // the start in an initial state turns it into the next offset.
    if (io.vector(getDbTag(), totalStrain, strainOffset) < 0)
        return io.sending() ? fail(-1, "WARNING InitialStateAnalysisWrapper::sendSelf() - ",
                                   getTag(), " failed to send Initial State\n")
                            : fail(-1, "WARNING InitialStateAnalysisWrapper::recvSelf() - failed "
                                       "to receive Vector\n");
    // The material has to exist in its right class before it can read its own data below.
    if (!io.recreate(mainMaterial, key))
        fatalError("InitialStateAnalysisWrapper::recvSelf() - ",
                   "Broker could not create nDMaterial of classType: ", key.classTag, "\n");
    const int result = mainMaterial->transfer(io);
    if (result < 0) {
        if (io.sending())
            return fail(result, "WARNING: InitialStateAnalysisWrapper - ", getTag(),
                        " - failed to send vector data to channel", "\n");
        return fail(-3, "WARNING InitialStateAnalysisWrapper::recvSelf() - ", getTag(),
                    " failed to receive its Material\n");
    }
    // A material can arrive whole and still be of the other form, which would not fit the strain
    // vectors just sized.
    if (io.receiving() && mainMaterial->getOrder() != strainSize(numDim))
        return fail(-3, "WARNING InitialStateAnalysisWrapper::recvSelf() - ", getTag(),
                    " failed to receive its Material\n");
    return result;
}

} // namespace velmora
