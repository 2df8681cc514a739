#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "support/contract/Contract.h"

#include <functional>
#include <string>

namespace velmora {

/// One element, made by a script and moved by hand. Vectors run over the element's DOFs.
/// There is one rig at a time, since it has an interpreter of its own.
class ElementRig : public Workbench {
public:
    /// Runs `model`, then `prepare`, then the script, which must make the element with tag 1.
    /// Throws the script's messages when it does not.
    ElementRig(int ndm, int ndf, const std::string& script,
               const std::function<void()>& prepare = {});

    Domain& domain() const { return interpreter.domain(); }
    Element& element() const { return *domain().getElement(1); }
    int numDOF() const { return element().getNumDOF(); }

    /// Calls `visit(node, share)` with each node's share of `values`.
    void distribute(const Vector& values,
                    const std::function<void(Node&, const Vector&)>& visit) const;
    /// The vector that `fill(node, share)` writes node by node, over zeros.
    Vector collect(const std::function<void(const Node&, Vector&)>& fill) const;

    /// Sets the trial displacements, updates the element and gives its resisting force.
    Vector moveTo(const Vector& displacements);
    void setRates(const Vector& velocities, const Vector& accelerations);
    void commit();

    /// The derivative of the resisting force at `displacements`, by central differences.
    Matrix differenceTangent(const Vector& displacements, double step);
};

} // namespace velmora
