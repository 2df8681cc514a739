/*
 * Adapts a tagged array that owns its entries to components with shared ownership, by wrapping
 * each component's shared pointer in an entry with the same tag. Adding, finding and removing go
 * through the array, while callers and the iterator see the components themselves.
 */
#pragma once

#include "core/ArrayOfTaggedObjects.h"
#include "core/Error.h"
#include "core/TaggedObject.h"

#include <memory>

namespace velmora {

/// Components of one kind by tag, held by shared reference so that whatever refers to one keeps
/// it alive. Tags below the store's size are walked in the order of their tags.
template <class T>
class ComponentStore {
    // The tag is copied from the component at construction, so the object must not be null and
    // should keep its tag while stored.
    struct Entry final : TaggedObject {
        explicit Entry(std::shared_ptr<T> object)
            : TaggedObject(object->getTag()), object(object) {}
        void Print(VLM_Stream& stream, int flag) override { object->Print(stream, flag); }
        std::shared_ptr<T> object;
    };
    using Entries = ArrayOfTaggedObjects<Entry>;

public:
    class Iterator {
    public:
        explicit Iterator(typename Entries::Iterator position) : position(position) {}
        T& operator*() const { return *position->object; }
        T* operator->() const { return position->object.get(); }
        // Compares with the array's own end type, which is what a range-based for loop needs here.
        bool operator==(typename Entries::End end) const { return position == end; }
        Iterator& operator++() {
            ++position;
            return *this;
        }

    private:
        typename Entries::Iterator position;
    };

    explicit ComponentStore(int size = 256) : entries(size) {}

    /// Takes the component unless its tag is in use, which the storage reports.
    template <class Derived>
    bool add(std::unique_ptr<Derived>&& component) {
        const int tag = component->getTag();
        // Tested before the move, so that on a duplicate tag the caller's pointer still owns the
        // component.
        if (entries.contains(tag)) {
            report("WARNING ArrayOfTaggedObjects::addComponent() - component",
                   " with tag already exists, not adding component with tag: ", tag, "\n");
            return false;
        }
        return entries.addComponent(
            std::make_unique<Entry>(std::shared_ptr<T>(std::move(component))));
    }

    // The pointer is borrowed; use `share` to hold the component beyond its removal.
    T* get(int tag) const {
        const Entry* entry = entries.getComponentPtr(tag);
        return entry ? entry->object.get() : nullptr;
    }
    std::shared_ptr<T> share(int tag) const {
        const Entry* entry = entries.getComponentPtr(tag);
        return entry ? entry->object : nullptr;
    }
    std::shared_ptr<T> remove(int tag) {
        std::unique_ptr<Entry> entry = entries.removeComponent(tag);
        // The shared pointer is copied out before the entry is destroyed, so the component
        // survives removal.
        return entry ? entry->object : nullptr;
    }
    int size() const { return entries.getNumComponents(); }
    void clear() { entries.clearAll(); }
    void Print(VLM_Stream& stream, int flag) const { entries.Print(stream, flag); }

    Iterator begin() const { return Iterator(entries.begin()); }
    typename Entries::End end() const { return entries.end(); }

private:
    Entries entries;
};

} // namespace velmora
