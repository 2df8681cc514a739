/*
 * Holds copies of several materials and answers recorder and transfer requests that span them.
 * setResponse either prepares one value per component, which getResponse later collects through
 * the derived class's componentValue, or hands the request on to a single component. A component's
 * position in the vector is its index in these methods, so the order matters.
 */
#include "material/uniaxial/composite/CombinedMaterial.h"

#include "core/Information.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "material/MaterialResponse.h"

namespace velmora {

CombinedMaterial::CombinedMaterial(int tag, int classTag, Prototypes materials)
    : UniaxialMaterial(tag, classTag) {
    for (const UniaxialMaterial* material : materials)
        components.push_back(material->getCopy());
}

// The components are unique_ptrs, which cannot be copied, so each one has to be cloned.
CombinedMaterial::CombinedMaterial(const CombinedMaterial& other) : UniaxialMaterial(other) {
    for (const auto& component : other.components)
        components.push_back(component->getCopy());
}

std::unique_ptr<Response> CombinedMaterial::setResponse(Words words, VLM_Stream& output) {
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "stress", "tangent", "strain", "stressStrain", "stressANDstrain"))
        return UniaxialMaterial::setResponse(words, output);

    beginOutput(output, outputName);
    std::unique_ptr<Response> response;
    if (word == componentResult().word) {
        for (int i = 0; i < numComponents(); ++i) {
            beginOutput(output, outputName);
            describeColumns(output, {componentResult().label});
            output.endTag();
        }
        response =
            std::make_unique<MaterialResponse>(*this, ComponentsResponse, Vector(numComponents()));
    } else if (isOneOf(word, "material", "component") && words.size() >= 2) {
        // The words count components from 1, and a word that is no integer becomes 0, which the
        // range check rejects: "material 2 stress" passes "stress" to components[1].
        const int number = toInt(words[1]).value_or(0);
        if (number >= 1 && number <= numComponents())
            response = components[number - 1]->setResponse(words.subspan(2), output);
    }
    output.endTag();
    return response;
}

int CombinedMaterial::getResponse(int responseID, Information& info) {
    if (responseID != ComponentsResponse)
        return UniaxialMaterial::getResponse(responseID, info);
    if (info.vectorValue.Size() != numComponents())
        info.setVector(Vector(numComponents()));
    for (int i = 0; i < numComponents(); ++i)
        info.vectorValue(i) = componentValue(i);
    return 0;
}

int CombinedMaterial::transferKeys(Transfer& io, int count, std::vector<MemberKey>& keys) {
    std::vector<int> classTags;
    std::vector<int> dbTags;
    for (const MemberKey& key : io.keysOf(components)) {
        classTags.push_back(key.classTag);
        dbTags.push_back(key.dbTag);
    }
    if (count < 1 || !io.resize(count, classTags, dbTags))
        return -1;
    if (const int result = io.id(getDbTag(), classTags, dbTags); result < 0)
        return result;
    for (int i = 0; i < count; ++i)
        keys.push_back({classTags[i], dbTags[i]});
    // Resized only after the record went through, so a failed transfer leaves the components as
    // they were; entries added here are null until the caller fills them from keys.
    components.resize(count);
    return 0;
}

} // namespace velmora
