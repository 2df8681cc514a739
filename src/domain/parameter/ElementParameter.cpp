#include "domain/parameter/ElementParameter.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Element.h"

namespace velmora {

ElementParameter::ElementParameter(int tag, int eleTag, Words words)
    : Parameter(tag, classTag), eleTags{eleTag}, storedWords(words) {}

int ElementParameter::setDomain(Domain* domain) {
    theDomain = domain;
    clean();
    elements.clear();
    if (!domain)
        return 0;
    for (int eleTag : eleTags) {
        Element* element = domain->getElement(eleTag);
        if (element && Parameter::addComponent(element, storedWords.views()) >= 0)
            elements.emplace_back(element);
    }
    return 0;
}

void ElementParameter::forgetRemovedElements() {
    if (std::erase_if(elements, [](const auto& element) { return !element; }) == 0)
        return;
    eleTags.clear();
    for (const auto& element : elements)
        eleTags.append(element->getTag());
}

int ElementParameter::addComponent(DomainComponent* component, Words words) {
    if (Parameter::addComponent(component, words) < 0)
        return -1;
    if (dynamic_cast<Element*>(component) && StoredWords(words).buffer == storedWords.buffer) {
        eleTags.append(component->getTag());
        elements.emplace_back(component);
    } else {
        restorable = false;
    }
    return 0;
}

int ElementParameter::addComponent(int eleTag, Words words) {
    report("elementParameter::addComponent - hopefully not called\n");
    if (Element* element = theDomain ? theDomain->getElement(eleTag) : nullptr)
        return addComponent(element, words);

    eleTags.append(eleTag);
    const auto reportMismatch = [eleTag] {
        report("ElementParameter::addComponent(int eleTag) ", eleTag,
               " argc passed differ from stored, won't work in SP\n");
    };
    const std::vector<std::string_view> stored = storedWords.views();
    if (stored.size() != words.size()) {
        reportMismatch();
        return 0;
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        if (words[i] != stored[i])
            reportMismatch();
    return 0;
}

int ElementParameter::transfer(Transfer& io) {
    if (io.sending() && !restorable)
        return fail(-1, "ElementParameter::sendSelf - parameter ", getTag(),
                    " is bound to more than one quantity of elements\n");
    forgetRemovedElements();
    int numElements = eleTags.Size();
    int bufferSize = static_cast<int>(storedWords.buffer.size());
    const int numWords = static_cast<int>(storedWords.views().size());
    if (io.id(getDbTag(), tagField(), numElements, bufferSize, numWords, io.ensureDbTag(tagsDbTag),
              io.ensureDbTag(wordsDbTag)) < 0 ||
        !io.resize(numElements, eleTags) || !io.resize(bufferSize, storedWords.buffer) ||
        io.id(tagsDbTag, eleTags) < 0 || transferText(io, wordsDbTag, storedWords.buffer) < 0)
        return -1;
    if (io.sending())
        return 0;
    // Binding again takes up the elements, and the value, of the received state.
    restorable = true;
    return setDomain(theDomain);
}

} // namespace velmora
