#pragma once

#include "analysis/integrator/StaticIntegrator.h"
#include "core/Vector.h"

namespace velmora {

/// The static schemes in which the load factor is an unknown too (Batoz and Dhatt, 1979). Every
/// change of displacement is
///
///     deltaU = deltaUbar + dLambda deltaUhat
///
/// where `deltaUbar` is the algorithm's correction (none in the predictor) and `deltaUhat` the
/// response of the tangent to the reference load `phat`. A scheme only says what dLambda is.
class PathFollower : public StaticIntegrator {
public:
    const char* getClassType() const final { return name; }

    int domainChanged() override;
    int newStep() override;
    int update(const Vector& correction) override;
    int commit() final;
    int revertToLastStep() final;
    int revertToStart() final;

protected:
    PathFollower(const char* name, int classTag) : StaticIntegrator(classTag), name(name) {}

    /// These set dLambda, or say why there is none and return a negative code.
    virtual int predictLoadFactor(double& dLambda) = 0;
    virtual int correctLoadFactor(double& dLambda) = 0;

    virtual void iterationDone() {}
    virtual bool needsReferenceLoad() const { return true; }

    /// The name in the message of a failed predictor.
    virtual const char* nameInSolverMessage() const { return name; }

    /// Sets `signLastDeltaLambdaStep` from the last committed step, and returns it.
    int lastDirection();

    /// Reports a failed transfer. After a successful receive, the step received counts as
    /// committed.
    int checkTransfer(const Transfer& io, int status);

    const char* const name;
    Vector phat, deltaUhat, deltaUbar;
    Vector deltaUstep;            ///< the displacement of the step so far
    double deltaLambdaStep = 0.0; ///< the change of the load factor in the step so far
    double currentLambda = 0.0;
    int signLastDeltaLambdaStep = 1;

private:
    int notLinked(const char* operation) const;
    bool formReferenceLoad();
    int solveForReferenceLoad();
    int advance(double dLambda, const char* operation);

    Vector deltaU;
    double committedDeltaLambdaStep = 0.0;
};

} // namespace velmora
