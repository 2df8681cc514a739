#pragma once

#include "analysis/model/DOF_Group.h"
#include "analysis/model/SharedWork.h"

namespace velmora {

/// The multipliers of one constraint, one for each constrained DOF. Integrators treat them as
/// displacements; they have no mass, load, velocity or mode shape.
class LagrangeDOF_Group final : public DOF_Group {
public:
    /// One multiplier for each of `heldDOFs`, DOFs from 0 of the node `heldNode` that the
    /// constraint holds.
    LagrangeDOF_Group(int tag, int heldNode, const ID& heldDOFs)
        : DOF_Group(tag, heldDOFs.Size()), heldNode(heldNode), heldDOFs(heldDOFs),
          trial(heldDOFs.Size()), committed(heldDOFs.Size()) {}

    const Vector& getMultipliers() const { return trial; }
    /// The node that the constraint holds, and the DOF of it, from 0, that multiplier `k` holds.
    int getHeldNode() const { return heldNode; }
    int getHeldDOF(int k) const { return heldDOFs(k); }

    const Vector& getCommittedDisp() override { return committed; }
    void setNodeDisp(const Vector& x) override { trial = work.gather(x, myID, movedEntries); }
    void setNodeIncrDisp(const Vector& dx) override {
        trial += work.gather(dx, myID, movedEntries);
    }

    /// Starts from the multipliers of an earlier commit.
    void takeUp(const Vector& values) {
        trial = values;
        committed = values;
    }
    void commitState() { committed = trial; }
    void revertToLastCommit() { trial = committed; }
    void revertToStart() {
        trial.Zero();
        committed.Zero();
    }

private:
    int heldNode;
    ID heldDOFs;
    Vector trial, committed;
};

} // namespace velmora
