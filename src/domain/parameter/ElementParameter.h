#pragma once

#include "domain/parameter/Parameter.h"
#include "domain/parameter/StoredWords.h"

namespace velmora {

/// A parameter of elements that are named by tag, and found when it joins a domain.
///
/// Nodes and load patterns are named the same way, by the classes below; a record holds the
/// tags and the words, and a restore binds them again to the components of the domain.
class ElementParameter : public Parameter {
public:
    static constexpr int classTag = 6;

    ElementParameter() : Parameter(-1, classTag) {}
    ElementParameter(int tag, int eleTag, Words words);

    int addComponent(DomainComponent* component, Words words) override;
    int addComponent(int eleTag, Words words) override;
    int setDomain(Domain* domain) override;
    int transfer(Transfer& io) override;

protected:
    ElementParameter(int tag, int classTag, int componentTag, Words words);

    /// The component of the domain with the tag, of the kind that the parameter names.
    virtual DomainComponent* find(Domain& domain, int componentTag) const;
    /// Whether the component is of that kind.
    virtual bool isOfKind(DomainComponent* component) const;
    /// Binds the component to the words; false, with a message, when nothing in it registers.
    virtual bool bind(DomainComponent& component, Words words);
    /// Whether it stays bound when it joins the domain it is bound in: a component may count
    /// each binding, as a series counts its pulses.
    virtual bool bindsOnce() const { return false; }
    /// The name of the class, and of the kind, in messages.
    virtual const char* className() const { return "ElementParameter"; }
    virtual const char* kindName() const { return "elements"; }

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

/// How a parameter names components of another kind than elements: its class tag, the names in
/// messages, and how a component of the kind is found and known.
struct ComponentKind {
    int classTag;
    const char* className;
    const char* kindName;
    DomainComponent* (*find)(Domain& domain, int componentTag);
    bool (*isOfKind)(DomainComponent* component);
};

namespace componentKinds {
DomainComponent* findNode(Domain& domain, int nodeTag);
bool isNode(DomainComponent* component);
DomainComponent* findLoadPattern(Domain& domain, int patternTag);
bool isLoadPattern(DomainComponent* component);
} // namespace componentKinds

/// Nodes, for a mass or a coordinate.
inline constexpr ComponentKind nodeKind{7, "NodeParameter", "nodes", componentKinds::findNode,
                                        componentKinds::isNode};
/// Load patterns, for a load at a node.
inline constexpr ComponentKind loadPatternKind{8, "LoadPatternParameter", "load patterns",
                                               componentKinds::findLoadPattern,
                                               componentKinds::isLoadPattern};

/// A parameter of components of another kind than elements, named by tag, that stays bound when
/// it joins its domain.
template <const ComponentKind& Kind>
class ComponentParameter final : public ElementParameter {
public:
    static constexpr int classTag = Kind.classTag;

    ComponentParameter() : ElementParameter(-1, classTag, 0, {}) {}
    ComponentParameter(int tag, int componentTag, Words words)
        : ElementParameter(tag, classTag, componentTag, words) {}

private:
    DomainComponent* find(Domain& domain, int componentTag) const override {
        return Kind.find(domain, componentTag);
    }
    bool isOfKind(DomainComponent* component) const override { return Kind.isOfKind(component); }
    bool bind(DomainComponent& component, Words words) override {
        const int numBefore = getNumObjects();
        return identify(component, words) >= 0 && getNumObjects() > numBefore;
    }
    bool bindsOnce() const override { return true; }
    const char* className() const override { return Kind.className; }
    const char* kindName() const override { return Kind.kindName; }
};

using NodeParameter = ComponentParameter<nodeKind>;
using LoadPatternParameter = ComponentParameter<loadPatternKind>;

} // namespace velmora
