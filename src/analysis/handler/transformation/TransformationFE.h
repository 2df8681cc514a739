#pragma once

#include "analysis/model/FE_Element.h"

#include <vector>

namespace velmora {

class DOF_Group;

/// The wrapper of an element on a node with dependent DOFs. The integrator forms the tangent K and
/// the residual R in the element's own DOFs; they enter the system as Tᵀ K T and Tᵀ R, where T has
/// the matrices of the nodes' groups on its diagonal.
class TransformationFE final : public FE_Element {
public:
    TransformationFE(int tag, Element& element);

    const Matrix& getTangent(Integrator* integrator) override;
    /// Tᵀ·K·T·u of the element's stiffness in extended precision.
    bool multiplyStiffnessExactly(std::span<const long double> displacements,
                                  std::span<long double> forces) override;
    /// None: T sums the element's forces, whose round-off need not cancel as they do.
    bool multipliesByOneRigidity() const override { return false; }

private:
    struct Entry {
        int elementDof;
        int unknown;
        double value;
    };

    /// The entries of T that are not zero, an unknown's after another in the order of the
    /// unknowns; valid until the next call on any such wrapper.
    const std::vector<Entry>& entriesOfT() const;

    const Vector& toElementDOFs(const Vector& x) override;
    const Vector& toEquations(const Vector& force) override;
    Vector& equationVector() override;

    std::vector<DOF_Group*> theDOFs;
    /// Sized for the groups' unknowns.
    SharedWork* transformed = nullptr;
};

} // namespace velmora
