#pragma once

namespace velmora {

class DomainComponent;

/// The untyped part of ComponentPtr: a member of the list of pointers to one component.
class ComponentLink {
public:
    ComponentLink(const ComponentLink& other) noexcept { attach(other.component); }
    ComponentLink& operator=(const ComponentLink& other) noexcept;

protected:
    explicit ComponentLink(const DomainComponent* target) noexcept { attach(target); }
    ~ComponentLink() { detach(); }

    const DomainComponent* component = nullptr;

private:
    friend class DomainComponent;

    void attach(const DomainComponent* target) noexcept;
    void detach() noexcept;

    ComponentLink* previous = nullptr;
    ComponentLink* next = nullptr;
};

/// A borrowed pointer to a node, element, load or pattern that becomes null by itself when the
/// component is removed from its domain or destroyed. Whatever keeps hold of a component from one
/// command to the next holds one of these and tests it before use.
template <class T>
class ComponentPtr : public ComponentLink {
public:
    ComponentPtr() noexcept : ComponentLink(nullptr) {}
    ComponentPtr(T* target) noexcept : ComponentLink(target) {}

    T* get() const { return static_cast<T*>(const_cast<DomainComponent*>(component)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return component != nullptr; }
};

} // namespace velmora
