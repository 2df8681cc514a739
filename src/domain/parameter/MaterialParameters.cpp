/*
 * Two parameters that reach a material by its tag, by offering the tag as a word to the elements
 * of the domain. One gathers matching materials from all elements and filters them in addObject;
 * the other stops at the first element that accepts. Both drop their old bindings first, so
 * joining a domain again does not bind twice.
 */
#include "domain/parameter/MaterialParameters.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/parameter/StoredWords.h"

namespace velmora {

MatParameter::MatParameter(int tag, int materialTag, std::string_view name)
    : Parameter(tag, classTag), materialTag(materialTag), name(name) {}

int MatParameter::addObject(int parameterID, MovableObject& object) {
    const auto* material = dynamic_cast<const TaggedObject*>(&object);
    // Elements and nodes have tags of their own, so element 3 could pass for material 3; domain
    // components are therefore refused even when the tag matches.
    if (!material || material->getTag() != materialTag || dynamic_cast<DomainComponent*>(&object))
        return -1;
    return Parameter::addObject(parameterID, object);
}

int MatParameter::setDomain(Domain* domain) {
    clean();
    if (!domain)
        return 0;
    const std::string tagWord = std::to_string(materialTag);
    const std::string_view words[] = {name, tagWord};
    // The result of an offer is ignored, since an element without the material is an ordinary
    // case. The count of bound objects decides afterwards.
    for (Element& element : domain->getElements())
        offer(element, words);
    if (getNumObjects() == 0)
        report("MatParameter::setDomain(Domain *theDomain) - NO RESULT\n");
    return 0;
}

void MatParameter::Print(VLM_Stream& out, int /*flag*/) {
    out << "MaterialParameter, tag = " << getTag() << "\n";
}

int MatParameter::transfer(Transfer& io) {
    int length = static_cast<int>(name.size());
    // The length goes ahead of the text so that the receiver can size the name first.
    if (io.id(getDbTag(), tagField(), materialTag, length, io.ensureDbTag(nameDbTag)) < 0 ||
        !io.resize(length, name))
        return -1;
    return transferText(io, nameDbTag, name);
}

MaterialStageParameter::MaterialStageParameter(int tag, int materialTag)
    : Parameter(tag, classTag), materialTag(materialTag) {}

int MaterialStageParameter::setDomain(Domain* domain) {
    clean();
    if (!domain)
        return 0;
    const std::string tagWord = std::to_string(materialTag);
    const std::string_view words[] = {"updateMaterialStage", tagWord};
    // Only -1 counts as a refusal here; whatever else an element returns ends the search.
    for (Element& element : domain->getElements())
        if (offer(element, words) != -1)
            return 0;
    report("WARNING: MaterialStageParameter::setDomain() - no effect with material tag ",
           materialTag, "\n");
    return 0;
}

void MaterialStageParameter::Print(VLM_Stream& out, int /*flag*/) {
    out << "MaterialStageParameter, tag = " << getTag() << "\n";
}

int MaterialStageParameter::transfer(Transfer& io) {
    return io.id(getDbTag(), tagField(), materialTag);
}

} // namespace velmora
