#pragma once

#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Words.h"

namespace velmora {

class ComponentLink;
class Domain;
class Renderer;

/// The base of everything a Domain holds: nodes, elements, constraints, loads and patterns.
class DomainComponent : public TaggedObject, public MovableObject {
public:
    DomainComponent(int tag, int classTag);
    DomainComponent(const DomainComponent&) = delete;
    DomainComponent& operator=(const DomainComponent&) = delete;
    ~DomainComponent() override;

    /// Joins a domain, or leaves it when given null. A negative result makes the domain refuse
    /// the component.
    virtual int setDomain(Domain* domain);
    Domain* getDomain() const { return theDomain; }

    /// Draws the component with its displacements magnified by `fact`.
    virtual int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes);

    /// Makes every ComponentPtr to this component null. Its container calls this on removal.
    void releasePointers();

private:
    friend class ComponentLink;

    Domain* theDomain = nullptr;
    mutable ComponentLink* firstLink = nullptr;
};

} // namespace velmora
