#pragma once

#include "core/MovableObject.h"

#include <memory>

namespace velmora {

class DomainSolver;
class IncrementalIntegrator;
class LinearSOE;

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

    /// A static or a transient integrator.
    virtual std::unique_ptr<IncrementalIntegrator> getNewIncrementalIntegrator(int classTag) = 0;
    /// A system with a solver that can condense it, which `getNewDomainSolver` then gives.
    virtual std::unique_ptr<LinearSOE> getNewLinearSOE(int classTag, int domainSolverTag) = 0;
    /// Owned by the system that it was made with.
    virtual DomainSolver* getNewDomainSolver() = 0;
};

} // namespace velmora
