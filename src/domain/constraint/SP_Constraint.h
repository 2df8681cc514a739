#pragma once

#include "domain/DomainComponent.h"

namespace velmora {

/// Prescribes the displacement of one DOF, counted from 0, of one node. The value is either
/// constant or a reference value that follows the factor of its load pattern.
class SP_Constraint : public DomainComponent {
public:
    static constexpr ClassFamily family = ClassFamily::SP_Constraint;
    static constexpr int classTag = 1;

    explicit SP_Constraint(int classTag = SP_Constraint::classTag);
    SP_Constraint(int nodeTag, int dof, double value, bool isConstant);
    ~SP_Constraint() override;

    int getNodeTag() const { return nodeTag; }
    int getDOF_Number() const { return dofNumber; }
    void setLoadPatternTag(int tag) { loadPatternTag = tag; }
    int getLoadPatternTag() const { return loadPatternTag; }

    virtual int applyConstraint(double loadFactor);
    virtual double getValue() const { return valueC; }
    virtual bool isHomogeneous() const { return valueR == 0.0; }
    /// Whether applying the constraint also gives the node the DOF's velocity and acceleration.
    /// Where it does not, and the DOF has no equation, the integrator finds them.
    virtual bool imposesRates() const { return false; }

    /// The Lagrange multiplier that enforced it at the last commit, which a handler that enforces
    /// it so takes up again when it is built; 0 before one has.
    double getMultiplier() const { return multiplier; }
    void setMultiplier(double value) { multiplier = value; }
    void revertToStart() { multiplier = 0.0; }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// For a subclass that supplies the value itself.
    SP_Constraint(int nodeTag, int dof, int classTag);

private:
    int nodeTag = 0;
    int dofNumber = 0;
    double valueR = 0.0;
    double valueC = 0.0;
    bool isConstant = true;
    int loadPatternTag = -1;
    double multiplier = 0.0;
};

} // namespace velmora
