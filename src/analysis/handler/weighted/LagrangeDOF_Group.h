#pragma once

#include "analysis/model/DOF_Group.h"
#include "analysis/model/SharedWork.h"

namespace velmora {

/// The multipliers of one constraint, one for each constrained DOF. Integrators treat them as
/// displacements; they have no mass, load, velocity or mode shape.
class LagrangeDOF_Group final : public DOF_Group {
public:
    LagrangeDOF_Group(int tag, int numMultipliers)
        : DOF_Group(tag, numMultipliers), trial(numMultipliers), committed(numMultipliers) {}

    const Vector& getMultipliers() const { return trial; }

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
    Vector trial, committed;
};

} // namespace velmora
