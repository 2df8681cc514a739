/*
 * Gives the domain's components their default behaviour and threads the ComponentLinks that point
 * to a component on a doubly linked list headed by firstLink, so that its destruction or removal
 * can null them all.
 */
#include "domain/DomainComponent.h"

#include "domain/ComponentPtr.h"

namespace velmora {

DomainComponent::DomainComponent(int tag, int classTag)
    : TaggedObject(tag), MovableObject(classTag) {}

DomainComponent::~DomainComponent() {
    releasePointers();
}

int DomainComponent::setDomain(Domain* domain) {
    theDomain = domain;
    return 0;
}

int DomainComponent::displaySelf(Renderer&, int, float, Words) {
    return 0;
}

void DomainComponent::releasePointers() {
    // Ends because detach moves firstLink on to the next link.
    while (firstLink)
        firstLink->detach();
}

ComponentLink& ComponentLink::operator=(const ComponentLink& other) noexcept {
    // Also covers self-assignment, where detach would clear the target before attach reads it.
    if (component != other.component) {
        detach();
        attach(other.component);
    }
    return *this;
}

void ComponentLink::attach(const DomainComponent* target) noexcept {
    component = target;
    if (!target)
        return;
    next = target->firstLink;
    if (next)
        next->previous = this;
    target->firstLink = this;
}

void ComponentLink::detach() noexcept {
    if (!component)
        return;
    (previous ? previous->next : component->firstLink) = next;
    if (next)
        next->previous = previous;
    component = nullptr;
    previous = nullptr;
    next = nullptr;
}

} // namespace velmora
