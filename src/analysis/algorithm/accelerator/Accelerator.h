#pragma once

#include "analysis/integrator/TangentOption.h"
#include "core/MovableObject.h"

namespace velmora {

class IncrementalIntegrator;
class LinearSOE;
class Vector;
class VLM_Stream;

/// Improves the corrections of a modified Newton iteration, and decides when its tangent is formed
/// again.
class Accelerator : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::Accelerator;

    virtual int newStep(LinearSOE& system) = 0;
    /// Replaces the plain correction `vStar` by the accelerated one.
    virtual int accelerate(Vector& vStar, LinearSOE& system, IncrementalIntegrator& integrator) = 0;
    /// Called after an iteration that has not converged. Returns 1 when it has formed a tangent
    /// that counts as a factorisation, otherwise 0; negative on failure.
    virtual int updateTangent(IncrementalIntegrator& integrator) = 0;
    virtual bool restartDue() { return false; }
    virtual TangentOption getTangent() const { return tangent; }

    virtual void Print(VLM_Stream& stream, int flag) = 0;

protected:
    Accelerator(int classTag, TangentOption tangent) : MovableObject(classTag), tangent(tangent) {}

    bool formsTangents() const {
        return tangent == TangentOption::Current || tangent == TangentOption::Initial;
    }
    /// The usual `updateTangent`: only the current tangent counts as a factorisation.
    int formTangent(IncrementalIntegrator& integrator) const;

    TangentOption tangent;
};

} // namespace velmora
