#pragma once

#include "analysis/handler/NodeDOF.h"
#include "analysis/model/DOF_Group.h"
#include "core/Matrix.h"

#include <vector>

namespace velmora {

class DependentDOFs;
class MP_Constraint;

/// The group of a node some of whose DOFs depend on other nodes. Its unknowns w are the node's
/// own independent DOFs and then the retained ones, whose equations it shares. The node moves by
/// T w, and its forces and matrices enter the system as Tᵀ R and Tᵀ K T.
class TransformationDOF_Group final : public DOF_Group {
public:
    TransformationDOF_Group(int tag, Node& node, const DependentDOFs& dependents);

    void fix(int nodeDof) override { setID(positionOf({myNode.get(), nodeDof}), fixed); }
    /// Lets the dependent DOFs follow the values just imposed on fixed retained DOFs.
    void enforceSPs();

    int doneID() override;
    int getEquationOf(int nodeDof) const override;
    void setMovedEntry(int nodeDof, int entry) override;
    int getMovedEntryOf(int nodeDof) const override;
    const Matrix* getT() override { return &currentT(); }
    const Matrix& getTangent(Integrator* integrator) override;

private:
    struct VaryingRow {
        int nodeDof;
        MP_Constraint* constraint;
        int row;
        std::vector<int> positions = {};
    };

    int numUnknowns() const { return static_cast<int>(unknowns.size()); }
    /// `numUnknowns` for a DOF that is not among the unknowns.
    int positionOf(const NodeDOF& unknown) const;
    void listUnknowns(const DependentDOFs& dependents);
    void formT(const DependentDOFs& dependents);
    const Matrix& currentT();
    /// T w.
    const Vector& expand(const Vector& w);

    const Vector& toNodeDOFs(const Vector& x, NodeResponse present) override;
    const Vector& toEquations(const Vector& force) override;
    const Vector& unknownsOf(NodeResponse response) override;
    const Vector& unknownsOf(NodeSensitivity sensitivity, int gradIndex) override;

    std::vector<NodeDOF> unknowns;
    int numOwnUnknowns = 0;
    Matrix Trans;
    std::vector<VaryingRow> varyingRows;
    bool hasFixedRetainedDOF = false;
    /// Sized for the unknowns.
    SharedWork* transformed = nullptr;
};

} // namespace velmora
