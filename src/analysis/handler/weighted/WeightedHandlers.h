#pragma once

#include "analysis/handler/ConstraintHandler.h"
#include "core/Vector.h"

#include <vector>

namespace velmora {

class LagrangeDOF_Group;
class Node;
class SP_Constraint;

/// Base of the handlers that keep the equation of every DOF and add an FE element for each
/// constraint, weighted by one factor for single-point and one for multi-point constraints.
class WeightedHandler : public ConstraintHandler {
public:
    void clearAll() override { movingSupports.clear(); }
    bool equationsMustMoveSupports(double from, double to) const final;
    void saveSupportRates() final;
    void restoreSupportRates() final;
    int transfer(Transfer& io) override;

protected:
    WeightedHandler(int classTag, const char* name, double alphaSP, double alphaMP)
        : ConstraintHandler(classTag, name), alphaSP(alphaSP), alphaMP(alphaMP) {}

    virtual void addConstraint(SP_Constraint& constraint) = 0;
    virtual void addConstraint(MP_Constraint& constraint) = 0;

    double alphaSP;
    double alphaMP;

private:
    struct MovingSupport {
        const SP_Constraint* constraint;
        Node* node;
        Vector velocity = {};
        Vector acceleration = {};
    };

    bool buildModel() final;

    std::vector<MovingSupport> movingSupports;
};

/// Enforces each constraint approximately, with a stiff spring.
class PenaltyConstraintHandler final : public WeightedHandler {
public:
    static constexpr int classTag = 3;

    explicit PenaltyConstraintHandler(double alphaSP = 1e12, double alphaMP = 1e12)
        : WeightedHandler(classTag, "PenaltyConstraintHandler", alphaSP, alphaMP) {}

private:
    void addConstraint(SP_Constraint& constraint) override;
    void addConstraint(MP_Constraint& constraint) override;
};

/// Enforces each constraint exactly, with multipliers as further unknowns. The system stays
/// symmetric, but has zeros on its diagonal. The multipliers are the forces that enforce the
/// constraints, and each step starts from those of the last: a commit gives them to the
/// constraints, whose records keep them, and a handler built anew takes them up from there.
class LagrangeConstraintHandler final : public WeightedHandler {
public:
    static constexpr int classTag = 2;

    explicit LagrangeConstraintHandler(double alphaSP = 1.0, double alphaMP = 1.0)
        : WeightedHandler(classTag, "LagrangeConstraintHandler", alphaSP, alphaMP) {}

    void clearAll() override;
    void commit() override;
    void revertToLastCommit() override;
    void revertToStart() override;

private:
    /// The multipliers of one constraint, of one kind or the other.
    struct Multipliers {
        LagrangeDOF_Group* group;
        SP_Constraint* sp = nullptr;
        MP_Constraint* mp = nullptr;
    };

    void addConstraint(SP_Constraint& constraint) override;
    void addConstraint(MP_Constraint& constraint) override;
    LagrangeDOF_Group& addMultipliers(int heldNode, const ID& heldDOFs, Multipliers of);

    std::vector<Multipliers> multipliers;
};

} // namespace velmora
