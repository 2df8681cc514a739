/*
 * Gives the B-bar brick its own answers to loads, response requests, parameters and transfer, and
 * leaves the mechanics to `BbarBrick`. `setResponse` ties a request to an ID, which `getResponse`
 * later turns into values. Parameter requests and activations are passed on to the materials at
 * the points, while an update is refused. `transfer` moves the integers, then the reals, then the
 * laws, and stops at the first failure among the records.
 */
#include "element/continuum/sensitivity/BbarBrickWithSensitivity.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/response/ElementOutput.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

namespace {

constexpr const char* name = "BbarBrickWithSensitivity";

// `setResponse` stores these numbers in the responses and `getResponse` switches on them, so the
// two must change together.
constexpr int forcesID = 1, stiffnessID = 2, stressesID = 3;

} // namespace

BbarBrickWithSensitivity::BbarBrickWithSensitivity(int tag, const NodeTags& nodeTags,
                                                   const Vec3& bodyForce)
    : BbarBrick(tag, classTag, nodeTags, bodyForce) {}

BbarBrickWithSensitivity::BbarBrickWithSensitivity(int tag, const NodeTags& nodeTags,
                                                   const NDMaterial& material,
                                                   const Vec3& bodyForce)
    : BbarBrickWithSensitivity(tag, nodeTags, bodyForce) {
    takeMaterial(material, name);
}

int BbarBrickWithSensitivity::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    // Other kinds of load are turned away here with -1, before the base sees them.
    if (type != ElementalLoad::Type::SelfWeight && type != ElementalLoad::Type::BrickSelfWeight)
        return fail(-1, name, "::addLoad - load type unknown for ele with tag: ", getTag(), "\n");
    return BbarBrick::addLoad(load, loadFactor);
}

std::unique_ptr<Response> BbarBrickWithSensitivity::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output, "BbarBrick");
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces"))
        return description.nodalColumns({"P1", "P2", "P3"}).vector(forcesID, getNumDOF());
    // The first word is dropped on the way: "material 3 stress" arrives at `setPointResponse` as
    // "3 stress".
    if (isOneOf(word, "material", "integrPoint"))
        return setPointResponse(wordsAfter(words, 1), output);
    // The labels fix the meaning of the columns; the shears run 12, 23, 13.
    if (word == "stresses")
        return describePoints(description, output, "NdMaterialOutput",
                              {"sigma11", "sigma22", "sigma33", "sigma12", "sigma23", "sigma13"})
            .vector(stressesID);
    return nullptr;
}

int BbarBrickWithSensitivity::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case forcesID: return info.setVector(getResistingForce());
    case stiffnessID: return info.setMatrix(getTangentStiff());
    case stressesID: return collect(&NDMaterial::getStress, info);
    default: return -1;
    }
}

int BbarBrickWithSensitivity::setParameter(Words words, Parameter& parameter) {
    if (!mentions(wordAt(words, 0), "material"))
        return fail(-1, name, " can not setParameter!\n");
    // Starting from -1 makes a brick without laws answer failure. Otherwise the last law's answer
    // is returned. The first refusal ends the loop: if point 3 refuses, points 0 to 2 have already
    // been asked and point 4 never is.
    int result = -1;
    for (std::size_t point = 0; point < laws.size(); ++point) {
        result = laws[point]->setParameter(wordsAfter(words, 1), parameter);
        if (result < 0)
            return fail(-1, name, "::setParameter() can not setParameter for ", point,
                        "th Gauss Point\n");
    }
    return result;
}

int BbarBrickWithSensitivity::updateParameter(int, Information&) {
    return fail(-1, "warnning: ", name, " can not updateParameter!\n");
}

int BbarBrickWithSensitivity::activateParameter(int parameterID) {
    // ID 1 is accepted without a call to the materials, whose active parameter therefore stays as
    // it was.
    if (parameterID == 1)
        return 0;
    // The remaining IDs up to 100, negative ones included, are reported but answered with 0: ID 57
    // gives a message and reaches no material.
    if (parameterID != 0 && parameterID <= 100) {
        report(name, "::activateParameter() -- unknown parameter \n");
        return 0;
    }
    // ID 103 reaches the materials as 3. Zero is kept apart because the subtraction would turn it
    // into -100.
    const int passed = parameterID == 0 ? 0 : parameterID - 100;
    for (const auto& law : laws)
        if (law->activateParameter(passed) < 0)
            return -1;
    return 0;
}

void BbarBrickWithSensitivity::Print(VLM_Stream& stream, int) {
    stream << "Element Number: " << getTag();
    for (int a = 0; a < getNumExternalNodes(); ++a)
        stream << "     Node " << a + 1 << " : " << externalNodes(a);
    stream << "\n";
}

int BbarBrickWithSensitivity::transfer(Transfer& io) {
    LawKeys keys = keysOfLaws(io);
    // The sequence keys, nodes, tag is this class's own record layout, and sending and receiving
    // share it through this one call. Changing it makes records already written unreadable.
    if (const int result = io.id(getDbTag(), keys, externalNodes, tagField()); result < 0)
        return io.sending() ? fail(result, "WARNING ", name, "::sendSelf() - ", getTag(),
                                   "failed to send ID\n")
                            : fail(result, "WARNING ", name, "::recvSelf() - ", getTag(),
                                   " failed to receive ID\n");
    // Beyond the laws and nodes, so that a restored brick keeps its loads and damping.
    if (const int result = io.vector(getDbTag(), rayleigh, bodyForceFields()); result < 0)
        return io.fail(result,
                       "WARNING BbarBrickWithSensitivity::sendSelf() - failed to send Vector\n",
                       "WARNING BbarBrickWithSensitivity::recvSelf() - failed to receive Vector\n");
    // The laws go last, since a receiver learns their keys from the integer record above.
    return transferLaws(io, keys);
}

} // namespace velmora
