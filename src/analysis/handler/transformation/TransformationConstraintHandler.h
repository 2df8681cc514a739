#pragma once

#include "analysis/handler/ConstraintHandler.h"

#include <map>
#include <utility>
#include <vector>

namespace velmora {

class DependentDOFs;
class FE_Element;
class Node;
class SP_Constraint;
class TransformationDOF_Group;

/// Enforces every constraint exactly, by a change of variables: fixed DOFs have their values
/// imposed on the nodes, and dependent DOFs are expressed by independent ones. Neither has an
/// equation. Where a DOF is both fixed and tied it is fixed, with a warning.
class TransformationConstraintHandler final : public ConstraintHandler {
public:
    static constexpr int classTag = 4;

    TransformationConstraintHandler()
        : ConstraintHandler(classTag, "TransformationConstraintHandler") {}

    void clearAll() override;
    /// Imposes the current values of the single-point constraints.
    int applyLoad() override;
    int moveSupports(double time) override;
    std::span<const MovedDOF> getMovedDOFs() const override { return moved; }
    std::span<const MovedDOF> getRatedDOFs() const override { return rated; }
    void followMovedDOFs() override;
    bool transformsDOFs() const override { return !theDOFs.empty(); }

    int transfer(Transfer&) override { return 0; }

private:
    struct Prescribed {
        Node* node;
        int dof;
        const SP_Constraint* constraint;
    };
    /// By node tag and DOF; of several constraints on one DOF, the last.
    using FixedDOFs = std::map<std::pair<int, int>, const SP_Constraint*>;

    bool buildModel() override;
    void addGroups(const FixedDOFs& fixedDOFs, const DependentDOFs& dependents);
    void addWrappers();
    void imposeValues();

    std::vector<Prescribed> prescribed;
    /// The prescribed DOFs that move without a velocity and acceleration of their own.
    std::vector<MovedDOF> moved;
    /// Those that move with a velocity and acceleration of their own.
    std::vector<MovedDOF> rated;
    std::vector<TransformationDOF_Group*> theDOFs;
    /// The wrappers of the elements on nodes with any constraint.
    std::vector<FE_Element*> theFEs;
};

} // namespace velmora
