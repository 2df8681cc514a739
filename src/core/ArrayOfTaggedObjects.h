#pragma once

#include "core/Error.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velmora {

/// Owns objects whose tags are mostly small and dense. An object sits in the slot of its tag when
/// that is free, and in the first vacant slot otherwise; range-`for` walks the slots in order and
/// survives removals. Every operation takes constant time on average.
template <class T>
class ArrayOfTaggedObjects {
public:
    struct End {};

    class Iterator {
    public:
        explicit Iterator(const ArrayOfTaggedObjects& store) : store(&store) { skipVacant(); }

        T& operator*() const { return *store->slots[slot]; }
        T* operator->() const { return store->slots[slot].get(); }
        bool operator==(End) const { return slot >= store->slotsInUse; }
        Iterator& operator++() {
            ++slot;
            skipVacant();
            return *this;
        }

    private:
        void skipVacant() {
            while (slot < store->slotsInUse && !store->slots[slot])
                ++slot;
        }

        const ArrayOfTaggedObjects* store;
        int slot = 0;
    };

    explicit ArrayOfTaggedObjects(int size = 32) { setSize(size); }

    /// Makes room for `size` objects and moves those held to the slots of their tags.
    int setSize(int size) {
        std::vector<std::unique_ptr<T>> old(std::max({size, numObjects, 2}));
        slots.swap(old);
        forgetAll();
        for (std::unique_ptr<T>& object : old)
            if (object)
                place(std::move(object));
        return 0;
    }

    /// Takes the object, unless its tag is in use.
    template <class Derived>
    bool addComponent(std::unique_ptr<Derived>&& object) {
        if (contains(object->getTag())) {
            report("WARNING ArrayOfTaggedObjects::addComponent() - component",
                   " with tag already exists, not adding component with tag: ", object->getTag(),
                   "\n");
            return false;
        }
        if (numObjects == numSlots())
            setSize(2 * numObjects);
        place(std::move(object));
        return true;
    }

    std::unique_ptr<T> removeComponent(int tag) {
        const int slot = slotOf(tag);
        if (slot < 0)
            return nullptr;
        displaced.erase(tag);
        noFitStart = std::min(noFitStart, slot);
        --numObjects;
        return std::move(slots[slot]);
    }

    T* getComponentPtr(int tag) const {
        const int slot = slotOf(tag);
        return slot < 0 ? nullptr : slots[slot].get();
    }

    bool contains(int tag) const { return slotOf(tag) >= 0; }
    bool empty() const { return numObjects == 0; }
    int getNumComponents() const { return numObjects; }

    void clearAll() {
        for (int slot = 0; slot < slotsInUse; ++slot)
            slots[slot].reset();
        forgetAll();
    }

    void Print(VLM_Stream& stream, int flag) const {
        for (T& object : *this)
            object.Print(stream, flag);
    }

    Iterator begin() const { return Iterator(*this); }
    End end() const { return {}; }

private:
    int numSlots() const { return static_cast<int>(slots.size()); }

    int slotOf(int tag) const {
        if (tag >= 0 && tag < numSlots() && slots[tag] && slots[tag]->getTag() == tag)
            return tag;
        const auto found = displaced.find(tag);
        return found == displaced.end() ? -1 : found->second;
    }

    void place(std::unique_ptr<T> object) {
        const int tag = object->getTag();
        int slot = tag;
        if (tag < 0 || tag >= numSlots() || slots[tag]) {
            while (slots[noFitStart])
                ++noFitStart;
            displaced[tag] = slot = noFitStart;
        }
        slots[slot] = std::move(object);
        slotsInUse = std::max(slotsInUse, slot + 1);
        ++numObjects;
    }

    void forgetAll() {
        displaced.clear();
        numObjects = slotsInUse = noFitStart = 0;
    }

    std::vector<std::unique_ptr<T>> slots;
    std::unordered_map<int, int> displaced; ///< tag to slot, for objects not at their tag
    int numObjects = 0;
    int slotsInUse = 0; ///< no slot from here on is occupied
    int noFitStart = 0; ///< no slot before this one is vacant
};

} // namespace velmora
