/*
 * Binds a parameter to components named by tag, and keeps the tags and the words beside the
 * bindings so that these can be made again. Joining a domain drops the bindings and rebuilds them
 * from the tags; adding a component extends both; a transfer carries tags and words, and the
 * receiver then binds through setDomain. The steps that depend on the kind of component go through
 * find, isOfKind and bind, which serve elements here and are overridden for nodes and load
 * patterns with the functions in componentKinds.
 */
#include "domain/parameter/ElementParameter.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/loads/pattern/LoadPattern.h"

namespace velmora {

ElementParameter::ElementParameter(int tag, int eleTag, Words words)
    : ElementParameter(tag, classTag, eleTag, words) {}

ElementParameter::ElementParameter(int tag, int classTag, int componentTag, Words words)
    : Parameter(tag, classTag), eleTags{componentTag}, storedWords(words) {}

DomainComponent* ElementParameter::find(Domain& domain, int componentTag) const {
    return domain.getElement(componentTag);
}

bool ElementParameter::isOfKind(DomainComponent* component) const {
    return dynamic_cast<Element*>(component) != nullptr;
}

// The qualified call passes by the override in this class, which would append the tag to eleTags
// while setDomain is still looping over them.
bool ElementParameter::bind(DomainComponent& component, Words words) {
    return Parameter::addComponent(&component, words) >= 0;
}

namespace componentKinds {

DomainComponent* findNode(Domain& domain, int nodeTag) {
    return domain.getNode(nodeTag);
}

bool isNode(DomainComponent* component) {
    return dynamic_cast<Node*>(component) != nullptr;
}

DomainComponent* findLoadPattern(Domain& domain, int patternTag) {
    return domain.getLoadPattern(patternTag);
}

bool isLoadPattern(DomainComponent* component) {
    return dynamic_cast<LoadPattern*>(component) != nullptr;
}

} // namespace componentKinds

int ElementParameter::setDomain(Domain* domain) {
    // A kind that counts its bindings must not be offered the words twice in one domain. With
    // nothing bound yet, the call goes on and tries the tags again.
    if (bindsOnce() && domain && domain == theDomain && !elements.empty())
        return 0;
    theDomain = domain;
    clean();
    elements.clear();
    if (!domain)
        return 0;
    for (int eleTag : eleTags) {
        // A tag that finds no component, or whose component does not take the words, stays in
        // eleTags, so joining a domain later tries it again.
        DomainComponent* component = find(*domain, eleTag);
        if (component && bind(*component, storedWords.views()))
            elements.emplace_back(component);
    }
    return 0;
}

// Once a bound component is gone, the tags are rebuilt from the bound ones alone. With tags 1, 2,
// 3, where 3 never bound and 2 was removed, only 1 is left; had nothing been removed, all three
// would stay.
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
    // A record holds one set of words for all tags. A component of another kind, or one bound by
    // other words, works in this process but makes the parameter impossible to send.
    if (isOfKind(component) && StoredWords(words).buffer == storedWords.buffer) {
        eleTags.append(component->getTag());
        elements.emplace_back(component);
    } else {
        restorable = false;
    }
    return 0;
}

int ElementParameter::addComponent(int eleTag, Words words) {
    report("elementParameter::addComponent - hopefully not called\n");
    if (DomainComponent* component = theDomain ? find(*theDomain, eleTag) : nullptr)
        return addComponent(component, words);

    // The component is not there yet, so its tag waits for setDomain, which will offer it the
    // stored words and not the ones passed here.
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
        return fail(-1, className(), "::sendSelf - parameter ", getTag(),
                    " is bound to more than one quantity of ", kindName(), "\n");
    forgetRemovedElements();
    int numElements = eleTags.Size();
    int bufferSize = static_cast<int>(storedWords.buffer.size());
    const int numWords = static_cast<int>(storedWords.views().size());
    // The counts travel first, because the receiver has to size the tags and the text before their
    // contents arrive.
    if (io.id(getDbTag(), tagField(), numElements, bufferSize, numWords, io.ensureDbTag(tagsDbTag),
              io.ensureDbTag(wordsDbTag)) < 0 ||
        !io.resize(numElements, eleTags) || !io.resize(bufferSize, storedWords.buffer) ||
        io.id(tagsDbTag, eleTags) < 0 || transferText(io, wordsDbTag, storedWords.buffer) < 0)
        return -1;
    if (io.sending())
        return 0;
    // Binding again takes up the elements, and the value, of the received state, and forgets
    // whatever was added to the parameter since that state was saved. A component that the
    // parameter was bound to is offered the words once more: those that count their bindings,
    // as a series counts its pulses, cannot be saved.
    restorable = true;
    // An empty list gets past the early return in setDomain for kinds that bind once; otherwise
    // the received tags would not be bound.
    elements.clear();
    return setDomain(theDomain);
}

} // namespace velmora
