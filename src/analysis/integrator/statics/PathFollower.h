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
    /// Forms the tangent, and has the system take a pivot of round-off: where the tangent alone is
    /// singular, as along the plateau of a mechanism, the system bordered with the constraint may
    /// not be, and `update` judges the increment that the scheme combines.
    int formTangent(TangentOption option = TangentOption::Current) override;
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
    /// Puts exactly into the increment what the constraint fixes of it, which the sum of deltaUbar
    /// and dLambda deltaUhat gives only to round-off of those two: where the tangent is singular,
    /// they grow as 1 over a pivot of round-off.
    virtual void constrain(Vector& /*increment*/) const {}
    /// How much of a mode of the tangent the constraint of the step measures, from 0 to 1. Where
    /// the tangent is singular along that mode, only the constraint holds the model along it.
    virtual double constraintShare(const Vector& /*mode*/, bool /*predicting*/) const {
        return 1.0;
    }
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
    /// Whether the increment of `deltaUbar`, the solution for `load`, and dLambda `deltaUhat` is
    /// a solution of the bordered system and not of round-off; otherwise says why not.
    bool judgeIncrement(const Vector& load, double dLambda, bool predicting, const char* operation);

    Vector deltaU;
    Vector unbalance; ///< what the algorithm's correction solved for
    Vector rest;      ///< of the increment, beside the mode along which the tangent is singular
    double committedDeltaLambdaStep = 0.0;
};

} // namespace velmora
