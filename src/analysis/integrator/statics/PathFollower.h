#pragma once

#include "analysis/equations/LinearSOESolver.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "core/Vector.h"

namespace velmora {

/// The static schemes in which the load factor is an unknown too (Batoz and Dhatt, 1979). The
/// changes of displacement and load factor that the tangent balances lie on a line,
///
///     deltaU = deltaUbar + s deltaUhat,    dLambda = lambdaBar + s lambdaHat
///
/// and a scheme only says where on it the increment lies. Where the tangent is regular, `deltaUhat`
/// is its response to the reference load `phat`, `deltaUbar` the algorithm's correction (none in
/// the predictor), lambdaHat 1 and lambdaBar 0, so that s is dLambda.
///
/// Where the tangent is singular along one mode, as along the plateau of a mechanism, it is solved
/// with a spring added at the unknown where the mode showed, and the step is the exact solution of
/// the tangent bordered with the scheme's constraint, formed from the solutions of the regular
/// matrix: along the plateau the line runs along the mode, at the load factor that balances it.
class PathFollower : public StaticIntegrator {
public:
    const char* getClassType() const final { return name; }

    int domainChanged() override;
    /// Forms the tangent and solves it for the reference load; a tangent that the system refuses as
    /// singular along one mode is solved with a spring along that mode (see above).
    int formTangent(TangentOption option = TangentOption::Current) override;
    int newStep() override;
    int update(const Vector& correction) override;
    LoadFactorUpdate lastLoadFactorUpdate() const override {
        return {&deltaU, &phat, lastDeltaLambda};
    }
    /// A step whose tangent was solved with a spring, or with its pivots as they came, may have
    /// solved it with that spring in place of what the model has there: nothing along a
    /// mechanism, but stiffness that round-off ate beside a far stiffer part, as a spring of 1
    /// beside a "rigid" link of 1e25, where the convergence test, which sees the corrections of
    /// that tangent, cannot tell. The step is the model's only where the tangent, as the elements
    /// give it, takes up the unbalance that the step leaves, but for a small share of the load;
    /// otherwise it is refused as a load-controlled step would be, naming the node and DOF.
    int judgeConvergedStep() override;
    /// Names where the tangent was singular, where the step solved it with a spring or with its
    /// pivots as they came: the unknown at which round-off ate a soft part beside a "rigid" one,
    /// or the mode of a mechanism.
    void explainUnconvergedStep() const override;
    int commit() final;
    int revertToLastStep() final;
    int revertToStart() final;

protected:
    PathFollower(const char* name, int classTag) : StaticIntegrator(classTag), name(name) {}

    /// These set s, or say why there is none and return a negative code.
    virtual int predictLoadFactor(double& s) = 0;
    virtual int correctLoadFactor(double& s) = 0;

    virtual void iterationDone() {}
    /// Puts exactly into the increment what the constraint fixes of it, which the sum of deltaUbar
    /// and s deltaUhat gives only to round-off.
    virtual void constrain(Vector& /*increment*/) const {}
    /// Whether the constraint of the step fixes s where the tangent is singular: it must measure
    /// how far the increment goes along `deltaUhat`, which then runs along the mode.
    virtual bool constraintHolds(bool /*predicting*/) const { return true; }
    virtual bool needsReferenceLoad() const { return true; }
    /// How far the step so far lies off the constraint that its every iteration keeps, as a share
    /// of what the constraint measures: round-off, unless the iterations ran along a singular
    /// tangent far enough to leave it. 0 for a constraint that no iteration keeps by itself.
    virtual double constraintGap() const { return 0.0; }

    /// The name in the message of a failed predictor.
    virtual const char* nameInSolverMessage() const { return name; }

    /// Sets `signLastDeltaLambdaStep` from the last committed step, and returns it.
    int lastDirection();
    /// The sign of s in the predictor of a scheme whose constraint measures displacements and the
    /// load factor with these weights. The load factor goes on as in the last step; where the
    /// tangent is singular and the line runs along its mode, along which the load factor may not
    /// change at all, the step goes on from the last one in the measure of the constraint.
    int predictorSign(double displacementWeight, double loadWeight);
    /// Whether a constraint on the load factor alone fixes s.
    bool loadHoldsLine() const;
    /// The determinant of the tangent, whose sign at least is right where it is singular.
    double tangentDeterminant() const;
    /// Whether the tangent of this iteration was solved with a spring: it was singular, or the one
    /// before it was.
    bool isSingular() const { return springEquation >= 0; }
    /// The largest entry of |D|^½·v, with D the diagonal of the tangent, or of |D|^-½·v for a load;
    /// the largest of |v| where the diagonal is not known.
    double scaledSize(const Vector& v, bool isLoad) const;

    /// Reports a failed transfer. After a successful receive, the step received counts as
    /// committed.
    int checkTransfer(const Transfer& io, int status);

    const char* const name;
    Vector phat, deltaUhat, deltaUbar;
    double lambdaHat = 1.0, lambdaBar = 0.0;
    Vector deltaUstep;            ///< the displacement of the step so far
    double deltaLambdaStep = 0.0; ///< the change of the load factor in the step so far
    double currentLambda = 0.0;
    int signLastDeltaLambdaStep = 1;

private:
    int notLinked(const char* operation) const;
    bool formReferenceLoad();
    /// Solves the tangent just assembled for the reference load, with a spring where the system
    /// refuses it as singular along one mode.
    int solveTangent(TangentOption option);
    bool solveFor(const Vector& load, Vector& response);
    /// Adds the spring to the tangent just assembled and solves it.
    bool solveWithSpring(int equation, double stiffness);
    /// Where the last solution met the mode along which the tangent is singular, or -1 where what
    /// stopped it is not such a mode.
    int singularEquation() const;
    /// Forms the line of increments that the tangent balances against `correction`'s unbalance.
    /// None in the predictor.
    bool formLine(const Vector* correction, const char* operation);
    int advance(double s, const char* operation);
    int refuseSingular(const char* operation) const;
    /// Says where the system found the tangent singular, where it was solved with a spring or with
    /// its pivots as they came: a scheme that finds no load factor on such a tangent fails for what
    /// the system met there.
    void reportSpringEquation() const;
    /// Where the tangent of this iteration, solved with a spring or with its pivots as they came,
    /// was singular; -1 where it was solved as the system took it.
    int whereSingular() const {
        return isSingular() ? springEquation : pivotsAsTheyCome ? singularAt : -1;
    }
    /// The tangent, as the elements give it, times `x`, each element's share summed on its own.
    void multiplyByTangent(const Vector& x, Vector& product);

    Vector deltaU;
    double lastDeltaLambda = 0.0; ///< the change of the load factor that went with `deltaU`
    Vector referenceResponse;     ///< of the tangent, with its spring, to the reference load
    Vector springResponse; ///< of the tangent with its spring to the spring's force at a unit move
    Vector unbalance;      ///< what the algorithm solves for, kept over the solves of the tangent
    Vector lastDeltaUstep; ///< the displacement of the last committed step
    Vector applied;        ///< a solution as far as the nodes' displacements can take it
    Vector taken;          ///< the part of the unbalance that the tangent takes up
    int springEquation = -1; ///< where the spring is, -1 for none
    int singularAt = -1;     ///< where the system found this tangent singular, -1 where it did not
    double springStiffness = 0.0;
    Singularity springSingularity = Singularity::None; ///< what the system met there
    double springGrowth = 0.0;                         ///< and, for a solution grown, how much
    bool alongMode = false;    ///< whether the line runs along the mode rather than with the load
    bool followsMode = false;  ///< whether the predictor goes on along the mode of the last step
    int rememberedSpring = -1; ///< where the next tangent takes the spring first, -1 for none
    double rememberedStiffness = 0.0;
    bool pivotsAsTheyCome = false; ///< whether the system took the pivots of the tangent unjudged
    long tangentStamp = 0;         ///< the system's matrix to which the responses belong
    double committedDeltaLambdaStep = 0.0;
};

} // namespace velmora
