#pragma once

#include "core/Error.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace velmora {

/// Owns objects by tag and walks them in ascending tag order: `for (Node& node : nodes)`.
///
/// A walk survives the removal of the object it stands on, and any addition. While every object
/// lies in the index by tag, a walk steps along the index rather than through the map.
template <class T>
class MapOfTaggedObjects {
    using Map = std::map<int, std::unique_ptr<T>>;

public:
    class Iterator {
    public:
        Iterator(const MapOfTaggedObjects& store, typename Map::const_iterator position)
            : store(&store) {
            moveTo(position);
        }

        T& operator*() const { return *object; }
        T* operator->() const { return object; }
        bool operator==(const Iterator& other) const { return object == other.object; }
        Iterator& operator++() {
            if (store->isWhollyIndexed()) {
                object = nullptr;
                positioned = false;
                const std::vector<T*>& byTag = store->byTag;
                for (auto next = static_cast<std::size_t>(tag) + 1; next < byTag.size(); ++next) {
                    if (byTag[next]) {
                        object = byTag[next];
                        tag = static_cast<int>(next);
                        break;
                    }
                }
                return *this;
            }
            // After a removal the position may be gone, but its tag still tells where it was.
            moveTo(positioned && removals == store->removals ? std::next(position)
                                                             : store->objects.upper_bound(tag));
            return *this;
        }

    private:
        void moveTo(typename Map::const_iterator next) {
            position = next;
            positioned = true;
            removals = store->removals;
            object = position != store->objects.end() ? position->second.get() : nullptr;
            if (object)
                tag = position->first;
        }

        const MapOfTaggedObjects* store;
        typename Map::const_iterator position;
        bool positioned = false; ///< whether `position` is that of the object, as last seen
        unsigned removals = 0;
        T* object = nullptr; ///< null past the last
        int tag = 0;
    };

    /// Takes the object, unless its tag is in use. When it cannot take it, for want of memory,
    /// the object stays with the caller.
    template <class Derived>
    bool addComponent(std::unique_ptr<Derived>&& object) {
        const int tag = object->getTag();
        const std::size_t sizeBefore = objects.size();
        // Tags mostly ascend, which the hint makes a constant-time insertion.
        const auto position = objects.try_emplace(objects.end(), tag, std::move(object));
        if (objects.size() > sizeBefore) {
            try {
                index(tag, position->second.get());
            } catch (...) {
                object.reset(static_cast<Derived*>(position->second.release()));
                objects.erase(position);
                throw;
            }
            return true;
        }
        report(
            "MapOfTaggedObjects::addComponent - not adding as one with similar tag exists, tag: ",
            tag, "\n");
        return false;
    }

    std::unique_ptr<T> removeComponent(int tag) {
        auto entry = objects.extract(tag);
        if (!entry)
            return nullptr;
        ++removals;
        if (isIndexed(tag))
            byTag[static_cast<std::size_t>(tag)] = nullptr;
        return std::move(entry.mapped());
    }

    T* getComponentPtr(int tag) const {
        if (isIndexed(tag))
            return byTag[static_cast<std::size_t>(tag)];
        const auto found = objects.find(tag);
        return found == objects.end() ? nullptr : found->second.get();
    }

    bool contains(int tag) const { return getComponentPtr(tag) != nullptr; }
    bool empty() const { return objects.empty(); }
    int getNumComponents() const { return static_cast<int>(objects.size()); }

    /// Destroys the objects in ascending tag order, each after it has left the store.
    void clearAll() {
        while (!objects.empty())
            removeComponent(objects.begin()->first);
        byTag = {};
    }

    void Print(VLM_Stream& stream, int flag) const {
        for (T& object : *this)
            object.Print(stream, flag);
    }

    Iterator begin() const { return {*this, objects.begin()}; }
    Iterator end() const { return {*this, objects.end()}; }

private:
    /// Whether the index by tag holds every object, so that a walk may step along it.
    bool isWhollyIndexed() const {
        return objects.empty() ||
               (objects.begin()->first >= 0 &&
                static_cast<std::size_t>(objects.rbegin()->first) < byTag.size());
    }

    bool isIndexed(int tag) const {
        return tag >= 0 && static_cast<std::size_t>(tag) < byTag.size();
    }

    /// Notes a new object in `byTag`, which grows to take its tag while it stays within a few
    /// times the number of objects.
    void index(int tag, T* object) {
        if (tag < 0)
            return;
        const auto position = static_cast<std::size_t>(tag);
        if (position >= byTag.size()) {
            const std::size_t size = std::max(position + 1, 2 * byTag.size());
            if (size > 4 * objects.size() + 1024)
                return;
            const std::size_t oldSize = byTag.size();
            byTag.resize(size, nullptr);
            // Objects whose tags lay beyond the old end, the new one among them.
            for (auto each = objects.lower_bound(static_cast<int>(oldSize));
                 each != objects.end() && static_cast<std::size_t>(each->first) < size; ++each)
                byTag[static_cast<std::size_t>(each->first)] = each->second.get();
            return;
        }
        byTag[position] = object;
    }

    Map objects;
    /// The objects of tags 0 up to its size by tag, null where there is none: what finds them
    /// without walking the map.
    std::vector<T*> byTag;
    unsigned removals = 0;
};

} // namespace velmora
