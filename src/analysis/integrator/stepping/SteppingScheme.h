#pragma once

#include "analysis/integrator/TransientIntegrator.h"
#include "analysis/integrator/stepping/Motion.h"
#include "core/channel/Transfer.h"

#include <optional>

namespace velmora {

/// The skeleton of every built-in transient scheme. It holds the committed response at t and the
/// trial response at t + deltaT, makes the checks and reports their failures, and leaves the
/// formulas to a few hooks:
///
///     newStep:  checkParameters, predict
///     update:   correct
///     commit:   finishStep, advanceHistory, beforeDomainCommit
///
/// History moves in `advanceHistory` only, so a failed step leaves no trace.
class SteppingScheme : public TransientIntegrator {
public:
    const char* getClassType() const final { return name; }

    int domainChanged() override;
    int newStep(double stepSize) final;
    int update(const Vector& deltaU) final;
    int initialize() final;
    int commit() final;
    int revertToLastStep() override;
    int revertToStart() override;

    int formEleTangent(FE_Element& element) final;
    int formNodTangent(DOF_Group& group) final;
    const Vector& getVel() const override { return trial.Udot; }
    TangentFactors getTangentFactors() const final { return tangentFactors(); }

    void Print(VLM_Stream& stream, int flag) const final;

protected:
    /// The result codes and the wording in which the schemes differ.
    struct Reports {
        struct {
            const char* prefix = "";
            int stepSize = -2, links = -3, unsized = -3, domain = -4;
        } newStep;
        struct {
            const char* prefix = "WARNING ";
            const char* wrongSizeText = "Vectors of incompatible size ";
            const char* domainPrefix = "";
            int links = -1, unsized = -2, wrongSize = -3, domain = -4;
        } update;
        int commitDomain = -2;
        const char* noLinks = "no AnalysisModel set\n";
        const char* sendPrefix = "WARNING ";
        const char* sendFailed = "could not send data\n";
        const char* printIndent = "";
        const char* printAfterTime = "\n";
    };

    SteppingScheme(const char* name, int classTag);

    /// Takes up the committed response of the nodes, with no history before it.
    virtual int restart();
    /// Whether the steps take more of the steps before them than their committed response, so
    /// that a restart in the middle of a history, as after a restore, goes on otherwise than the
    /// steps that went on would have.
    virtual bool needsEarlierSteps() const { return false; }

    /// Negative, after `parameterError`, when no step can be taken with the scheme's parameters.
    virtual int checkParameters() const { return 0; }

    /// Sets c1, c2 and c3, predicts `trial` (which comes equal to `committed`) and moves the
    /// domain into the step.
    virtual int predict() = 0;

    /// Corrects `trial` with a solution of the right size and hands it to the domain.
    virtual int correct(const Vector& deltaU) = 0;

    /// Brings `trial` and the domain to the end of the step.
    virtual int finishStep() { return 0; }

    /// Makes `trial` the committed response.
    virtual void advanceHistory() { committed = trial; }

    /// The last word before the domain commits a step.
    virtual int beforeDomainCommit() { return 0; }
    /// The first word after it, while the domain stands at the committed response.
    virtual int afterDomainCommit() { return 0; }

    virtual TangentFactors tangentFactors() const { return {c1, c2, c3}; }

    /// Whether a step's solve has no say in the forces of the stiffness.
    virtual bool isExplicit() const { return tangentFactors().K == 0.0; }
    double constraintFactor() const override;
    /// What `Print` writes after the name and the time.
    virtual void printDetails(VLM_Stream&) const {}

    /// For schemes that solve once a step: a second `update` is refused.
    void allowOneUpdate();
    virtual void reportSecondUpdate() const;

    /// Starts the message of a refused `newStep`; the caller adds the values at fault.
    VLM_Stream& parameterError() const;

    /// Moves `trial` by c1, c2 and c3 times the increment, which has an entry for each equation.
    void addIncrement(const Vector& increment);

    /// The DOFs that a constraint moves without an equation (`AnalysisModel::getMovedDOFs`) have
    /// entries after the equations in `committed`, `trial` and what is sized like them. Their
    /// displacement is imposed; the scheme gives them the velocity and acceleration that it would
    /// give an equation moved as far. These are handed to the domain with the rest.
    int numEquations() const { return numEqn; }
    bool movesSupports() const { return trial.U.Size() > numEqn; }

    /// The fraction of the step at which `trial` stands while the step is formed.
    virtual double trialFraction() const { return 1.0; }
    /// Gives `trial`'s entry `entry`, a moved DOF, the displacement `displacement` that it has at
    /// `trialFraction` of the step. The default suits a solution that moves `trial` by c1, c2 and
    /// c3 times itself, with c1 not zero.
    virtual void followImposed(int entry, double displacement);
    /// Hands the domain the moved DOFs' entries of the response that it shows during the step.
    virtual void showMovedSupports();

    /// Applies the loads at `fraction` of the step and updates the elements, for `predict`.
    int enterStep(double fraction);

    /// Applies the loads at `fraction` of the step and leaves the elements alone, for `predict`.
    int applyLoads(double fraction);

    /// For a scheme that forms its equations elsewhere in the step. Elements updated after the
    /// first see the whole step's time pass; after the second the supports stand at its end too.
    void reachEndTime();
    int reachEndOfStep();

    /// Update the elements, for `correct` and for the hooks of `commit`.
    int updateElements();
    int updateElementsAtCommit();

    void printCoefficients(VLM_Stream& stream) const;
    bool isInStep() const { return inStep; }

    /// Sends or receives the fields as one vector.
    template <class... Fields>
    int transferFields(Transfer& io, Fields&... fields) {
        return checkTransfer(io, io.vector(getDbTag(), fields...));
    }
    int checkTransfer(const Transfer& io, int status) const;

    const char* const name;
    Reports reports;
    Motion committed, trial;
    double deltaT = 0.0;
    double c1 = 0.0, c2 = 0.0, c3 = 0.0;

private:
    /// Applies the loads at `fraction` of the step and takes the moved DOFs into it.
    int loadStep(double fraction);
    void readImposed();

    double startTime = 0.0;
    /// The time of the last step committed, which a change of the model leaves its history at.
    std::optional<double> lastCommittedTime;
    int numEqn = 0;
    int seenRestoreStamp = 0; ///< the domain's, at the last `domainChanged`
    Vector imposed;           ///< a moved DOF's displacement at `trialFraction` of the step
    bool isSized = false;
    bool needsRestart = false;
    bool inStep = false;
    bool oneUpdateOnly = false;
    int updateCount = 0;
};

} // namespace velmora
