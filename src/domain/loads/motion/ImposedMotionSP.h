#pragma once

#include "core/Vector.h"
#include "domain/constraint/SP_Constraint.h"

namespace velmora {

class GroundMotion;
class Node;

/// A constraint whose value is the displacement of a ground motion of its multiple-support
/// pattern. The pattern passes it the time in place of a load factor.
class GroundMotionSP : public SP_Constraint {
public:
    int applyConstraint(double time) override;
    double getValue() const override { return displacement; }
    bool isHomogeneous() const override { return false; }

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// Null when the pattern or the motion is missing.
    const GroundMotion* findMotion() const;

    explicit GroundMotionSP(int classTag) : SP_Constraint(classTag) {}
    GroundMotionSP(int classTag, int nodeTag, int dof, int patternTag, int groundMotionTag);

    /// Takes the entries of `GroundMotion::getDispVelAccel`.
    virtual int imposeRates(Node& node, const Vector& ground) = 0;

private:
    int groundMotionTag = 0;
    int patternTag = 0;
    double displacement = 0;
};

/// Imposes the displacement, and writes the velocity and the acceleration into the node. These
/// are the motion's own where it has an acceleration record; else they are zero, and where the
/// DOF has no equation the integrator finds them.
class ImposedMotionSP final : public GroundMotionSP {
public:
    static constexpr int classTag = 3;

    ImposedMotionSP() : GroundMotionSP(classTag) {}
    ImposedMotionSP(int nodeTag, int dof, int patternTag, int groundMotionTag)
        : GroundMotionSP(classTag, nodeTag, dof, patternTag, groundMotionTag) {}

    const char* getClassType() const override { return "ImposedMotionSP"; }
    bool imposesRates() const override;

private:
    int imposeRates(Node& node, const Vector& ground) override;

    Vector theNodeResponse;
};

/// Imposes the displacement alone.
class ImposedMotionSP1 final : public GroundMotionSP {
public:
    static constexpr int classTag = 4;

    ImposedMotionSP1() : GroundMotionSP(classTag) {}
    ImposedMotionSP1(int nodeTag, int dof, int patternTag, int groundMotionTag)
        : GroundMotionSP(classTag, nodeTag, dof, patternTag, groundMotionTag) {}

    const char* getClassType() const override { return "ImposedMotionSP1"; }

private:
    int imposeRates(Node&, const Vector&) override { return 0; }
};

} // namespace velmora
