#pragma once

#include "core/Error.h"
#include "core/MapOfTaggedObjects.h"

#include <memory>

namespace velmora {

/// Owns, by tag, the prototypes of one kind of component that scripts define.
template <class T>
class Registry {
public:
    /// `kind` is the name of `T`, for the message of a failed look-up.
    explicit Registry(const char* kind) : kind(kind) {}

    /// Refuses a tag that is taken, and then leaves the object with the caller.
    bool add(std::unique_ptr<T>&& object) { return objects.addComponent(std::move(object)); }

    /// Null, after a message, when there is none.
    T* get(int tag) {
        T* object = objects.getComponentPtr(tag);
        if (!object)
            report(kind, " *get", kind, "(int tag) - none found with tag: ", tag, "\n");
        return object;
    }

    void clear() { objects.clearAll(); }

private:
    const char* kind;
    MapOfTaggedObjects<T> objects;
};

} // namespace velmora
