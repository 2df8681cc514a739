#pragma once

#include "analysis/integrator/Integrator.h"
#include "analysis/integrator/TangentOption.h"

#include <string_view>

namespace velmora {

class AnalysisModel;
class ConvergenceTest;
class EigenSOE;
class LinearSOE;

/// An integrator that reaches the end of a step by increments: it assembles the tangent and the
/// unbalance into a linear system, and corrects the trial response with the system's solution.
class IncrementalIntegrator : public Integrator {
public:
    using Integrator::Integrator;

    /// The factors on stiffness, damping and mass in the tangent.
    struct TangentFactors {
        double K = 0.0, C = 0.0, M = 0.0;
        bool operator==(const TangentFactors&) const = default;
    };

    virtual void setLinks(AnalysisModel& model, LinearSOE& system, ConvergenceTest* test);
    void setEigenSOE(EigenSOE* system) { theEigenSOE = system; }

    virtual int formTangent(TangentOption option = TangentOption::Current);
    virtual int formUnbalance();
    /// Those of the step under way. They change with the step size and with the sub-steps of a
    /// multistep scheme; an algorithm that keeps a factored tangent forms it again then.
    virtual TangentFactors getTangentFactors() const { return {.K = 1.0}; }
    /// Whether the latest tangent leaves out part of what the scheme would put there, so that one
    /// solve from it cannot reach equilibrium even in a linear model.
    virtual bool tangentIsPartial() const { return false; }
    void formConstraintTangent(FE_Element& constraint) final;
    void formConstraintResidual(FE_Element& constraint) override;

    /// Corrects the trial response. `deltaU` may be the system's own solution vector.
    virtual int update(const Vector& deltaU) = 0;
    /// Of a scheme whose load factor is an unknown beside the displacements: what its last
    /// `update` moved them by, and the change of the load factor that it made, which added that
    /// change times `referenceLoad` to the unbalance. Elsewhere none: the correction is the motion.
    struct LoadFactorUpdate {
        const Vector* motion = nullptr;
        const Vector* referenceLoad = nullptr;
        double change = 0.0;
    };
    virtual LoadFactorUpdate lastLoadFactorUpdate() const { return {}; }
    /// The unit of the last digit of the nodes' trial displacements, as the size of a vector of the
    /// system's unknowns: a change of the displacements below it is lost as it is added, and what
    /// the model does with it is round-off. 0 before the model is linked.
    double displacementResolution() const;
    /// Judges the state that the algorithm has brought the step to, once its test is met: negative,
    /// after saying why, where that state is not one of the model. This one takes every state.
    virtual int judgeConvergedStep() { return 0; }
    /// Says what it knows of why a step was not brought to its test: where the algorithm has given
    /// up, a scheme that has met a singular tangent names where. This one knows nothing.
    virtual void explainUnconvergedStep() const {}

    virtual int initialize() { return 0; }
    virtual int commit();

    /// Follows the domain back to its last committed state.
    virtual int revertToLastStep() { return 0; }

    /// Forgets the history: the next step starts from whatever state the domain is in then.
    virtual int revertToStart() { return 0; }

    int getLastResponse(Vector& result, const ID& id) override;

protected:
    /// The factor on the stiffness of a constraint in the tangent.
    virtual double constraintFactor() const { return 1.0; }

    virtual int formElementResidual();
    int formNodalUnbalance();

    /// Adds both of the above to the right-hand side; -1 if the first fails, -2 if the second.
    int assembleUnbalance(std::string_view caller);

    /// Says, once for each linking, that the system has left out the coupling of a tangent that
    /// holds stiffness: a static or implicit step then does not solve the model.
    void reportLostCoupling();

    /// Adds the stiffness that the latest `formTangent` asked for.
    void addStiffness(FE_Element& element, double factor) const;

    /// Has every element commit its sensitivity to one parameter.
    int commitElementSensitivities(int gradNumber, int numGrads);

    bool isLinked() const { return theAnalysisModel != nullptr; }

    TangentOption statusFlag = TangentOption::Current;
    /// Raised while a right-hand side of the sensitivity equations is formed.
    bool formingGradient = false;
    AnalysisModel* theAnalysisModel = nullptr;
    LinearSOE* theSOE = nullptr;
    ConvergenceTest* theTest = nullptr;
    EigenSOE* theEigenSOE = nullptr;

private:
    bool toldOfLostCoupling = false;
};

} // namespace velmora
