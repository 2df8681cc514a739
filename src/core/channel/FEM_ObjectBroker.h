#pragma once

#include "core/MovableObject.h"

#include <memory>

namespace velmora {

/// Makes blank objects from class tags, for `recvSelf` to fill.
class FEM_ObjectBroker {
public:
    virtual ~FEM_ObjectBroker() = default;

    /// The blank object of that class within the family of `Base`, as in
    /// `getNew<UniaxialMaterial>(5)`; none, after a message, for an unknown class tag.
    template <class Base>
    std::unique_ptr<Base> getNew(int classTag) {
        std::unique_ptr<MovableObject> blank = getNewObject(Base::family, classTag);
        if (!dynamic_cast<Base*>(blank.get()))
            return nullptr;
        return std::unique_ptr<Base>(dynamic_cast<Base*>(blank.release()));
    }

    virtual std::unique_ptr<MovableObject> getNewObject(ClassFamily family, int classTag) = 0;
};

} // namespace velmora
