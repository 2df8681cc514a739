/*
 * Holds what the multi-yield soil laws share around their stress computation. Total and
 * incremental strains meet in `storeIncrement`, which prepares a trial strain and an increment
 * from the committed strain and then calls `determineTrialState`. Recorders get the committed
 * stress and strain, and the parameter functions match words to ids and check new values against
 * limits.
 */
#include "material/nd/soil/MultiYieldMaterial.h"

#include "core/Error.h"
#include "core/Information.h"
#include "domain/parameter/HistoryOmissions.h"
#include "domain/parameter/Parameter.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/MultiYieldResults.h"

#include <algorithm>
#include <iterator>

namespace velmora {

// The gradient is not stored; the loss is noted under the class and success is returned, so the
// analysis goes on.
int MultiYieldMaterial::commitSensitivity(const Vector&, int, int) {
    HistoryOmissions::note(HistoryOmissions::Family::ND, typeid(*this), getClassTag(),
                           getClassType());
    return 0;
}

using namespace soil;

namespace {

enum ResponseID {
    stressID = 1,
    strainID = 2,
    tangentID = 3,
    backboneID = 4,
    firstCutStressID = 5 ///< ids 5 to 9 record 3 to 7 stress terms
};

} // namespace

int MultiYieldMaterial::storeIncrement(const Vector& strain, bool isIncrement) {
    Vector6 given = placeStrain(strain, isThreeDimensional(), traits->strainName);
    // Tested before any member is written, so a strain with a NaN or an infinite term leaves the
    // last trial as it was.
    if (!given.allFinite())
        return fail(-1, traits->name, "::setTrialStrain -- strain is not finite\n");
    trialStrain = voigt::stressLike(given);
    // Either input gives both quantities. With a committed normal strain of 0.001, a total of
    // 0.003 leaves an increment of 0.002, and an increment of 0.002 gives a trial strain of 0.003.
    if (isIncrement)
        trialStrain += commitStrain.tensor();
    else
        given -= commitStrain.tensor(engineeringShear);
    strainIncrement.setData(given, engineeringShear);
    // The comparison is exact and made on the total, so a zero increment and a repeated committed
    // strain count alike. If the receipt agrees, the committed state is restored and no new state
    // is determined.
    if (receipt.keeps(trialStrain == commitStrain.tensor()))
        return revertToLastCommit();
    determineTrialState();
    return 0;
}

int MultiYieldMaterial::setTrialStrain(const Vector& strain) {
    return storeIncrement(strain, false);
}

int MultiYieldMaterial::setTrialStrainIncr(const Vector& increment) {
    return storeIncrement(increment, true);
}

// Gives the committed strain, not the trial one, with engineering shear and in the size of the
// material's form.
const Vector& MultiYieldMaterial::getStrain() const {
    return inSize(commitStrain.tensor(engineeringShear), isThreeDimensional(), strainResult);
}

std::string_view MultiYieldMaterial::getType() const {
    return isThreeDimensional() ? "ThreeDimensional" : "PlaneStrain";
}

int MultiYieldMaterial::getOrder() const {
    return isThreeDimensional() ? 6 : 3;
}

std::unique_ptr<Response> MultiYieldMaterial::setResponse(Words words, VLM_Stream&) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "stress", "stresses")) {
        const std::optional<int> count = toInt(wordAt(words, 1));
        // The count is folded into the id by adding 2, so 3 to 7 terms become ids 5 to 9, clear of
        // the four fixed ids. A missing count, or one outside that range, falls through to the
        // full stress.
        if (traits->countsStress && count && *count >= 3 && *count <= 7)
            return std::make_unique<MaterialResponse>(
                *this, *count + 2,
                stressToRecord(committedStressResponse(), isThreeDimensional(), *count));
        return std::make_unique<MaterialResponse>(*this, stressID, committedStressResponse());
    }
    if (isOneOf(word, "strain", "strains"))
        return std::make_unique<MaterialResponse>(*this, strainID, Vector(getStrain()));
    if (word == "tangent")
        return std::make_unique<MaterialResponse>(*this, tangentID, Matrix(getTangent()));
    if (word == "backbone") {
        // Each word after the first is a confinement with two columns of its own, its value
        // heading the first: two confinements make four columns, headed at 0 and 2. Row 0 is the
        // heading, hence one row more than there are surfaces. A word that is no whole number
        // counts as 0.
        const int confinements = static_cast<int>(words.size()) - 1;
        Matrix backbone(numberOfSurfaces() + 1, 2 * confinements);
        for (int j = 0; j < confinements; ++j) {
            backbone(0, 2 * j) = toInt(wordAt(words, j + 1)).value_or(0);
            if (traits->echoesBackbone)
                report(backbone(0, 2 * j), "\n");
        }
        return std::make_unique<MaterialResponse>(*this, backboneID, backbone);
    }
    return nullptr;
}

int MultiYieldMaterial::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case stressID: return info.setVector(committedStressResponse());
    case strainID: return info.setVector(getStrain());
    case tangentID: return info.setMatrix(getTangent());
    case backboneID: backboneInto(info.matrixValue); return 0;
    default:
        // Undoes the shift made in `setResponse`: id 6 asks for 4 terms.
        if (traits->countsStress && responseID >= firstCutStressID &&
            responseID < firstCutStressID + 5)
            return info.setVector(
                stressToRecord(committedStressResponse(), isThreeDimensional(), responseID - 2));
        return -1;
    }
}

bool MultiYieldMaterial::admitsUpdate(std::span<const LimitedParameter> limited, int parameterID,
                                      const Information& info) const {
    // An id that is not in the list has no limit and is admitted.
    for (const LimitedParameter& each : limited)
        if (each.id == parameterID)
            return admits(each.constant, each.word, updateValue(info));
    return true;
}

// The caller works out whether the rule holds; this only reports a refusal, with the value that
// stays, and passes the answer on.
bool MultiYieldMaterial::keepsLimit(bool holds, std::string_view name, std::string_view meaning,
                                    std::string_view rule, double value, double kept) const {
    if (!holds)
        refuseUpdate(traits->name, getTag(), meaning, name, rule, value, kept);
    return holds;
}

int MultiYieldMaterial::addStageParameter(Words words, Parameter& parameter,
                                          std::span<const double> values) {
    if (words.size() < 2 || toInt(wordAt(words, 1)) != getTag())
        return -1;
    static constexpr std::pair<std::string_view, int> ids[] = {
        {"updateMaterialStage", stageID}, {"shearModulus", shearModulusID},
        {"bulkModulus", bulkModulusID},   {"frictionAngle", frictionAngleID},
        {"cohesion", cohesionID},
    };
    // Values are matched to words by position, so a law has to give them in the order of the
    // table. A law with three values offers the first three words, and "cohesion" then returns -1.
    const auto count = std::min(values.size(), std::size(ids));
    for (std::size_t i = 0; i < count; ++i)
        if (wordAt(words, 0) == ids[i].first)
            return parameter.addObject(ids[i].second, *this, values[i]);
    return -1;
}

} // namespace velmora
