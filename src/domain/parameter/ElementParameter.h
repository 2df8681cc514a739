#pragma once

#include "domain/parameter/Parameter.h"
#include "domain/parameter/StoredWords.h"

namespace velmora {

/// A parameter of elements that are named by tag, and found when it joins a domain.
class ElementParameter final : public Parameter {
public:
    static constexpr int classTag = 6;

    ElementParameter() : Parameter(-1, classTag) {}
    ElementParameter(int tag, int eleTag, Words words);

    int addComponent(DomainComponent* component, Words words) override;
    int addComponent(int eleTag, Words words) override;
    int setDomain(Domain* domain) override;
    int transfer(Transfer& io) override;

private:
    void forgetRemovedElements();

    Domain* theDomain = nullptr;
    ID eleTags;
    /// Those of them that are bound. A later element with the tag of a removed one is not.
    std::vector<ComponentPtr<DomainComponent>> elements;
    StoredWords storedWords;
    /// Whether the tags and the words tell all that is bound, so that it can be bound again.
    bool restorable = true;
    int tagsDbTag = 0;
    int wordsDbTag = 0;
};

} // namespace velmora
