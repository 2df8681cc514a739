#pragma once

#include "interpreter/CommandState.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velmora {

class AnalysisModel;
class Arguments;
class ConstraintHandler;
class ConvergenceTest;
class DirectIntegrationAnalysis;
class DOF_Numberer;
class Domain;
class EigenSOE;
class EquiSolnAlgo;
class IncrementalAnalysis;
class Integrator;
class LinearSOE;
class ReliabilityDirectIntegrationAnalysis;
class ReliabilityStaticAnalysis;
class SensitivityAlgorithm;
class StaticAnalysis;
class StaticIntegrator;
class TransientIntegrator;
class VariableTimeStepDirectIntegrationAnalysis;

/// Owns the components that a script has defined, and the analysis that is built from them.
///
/// A new component goes to the existing analysis at once; only a handler and a numberer wait for
/// the next one. A getter gives null for what has not been defined.
class AnalysisState final : public CommandState {
public:
    enum class Kind {
        Static,
        Transient,
        VariableTimeStep,
        ReliabilityStatic,
        ReliabilityTransient
    };

    AnalysisState();
    ~AnalysisState() override;

    void setHandler(std::unique_ptr<ConstraintHandler> handler);
    void setNumberer(std::unique_ptr<DOF_Numberer> numberer);
    void setLinearSOE(std::unique_ptr<LinearSOE> system);
    void setEigenSOE(std::unique_ptr<EigenSOE> system);
    void setConvergenceTest(std::unique_ptr<ConvergenceTest> test);
    void setAlgorithm(std::unique_ptr<EquiSolnAlgo> algorithm);
    void setIntegrator(std::unique_ptr<StaticIntegrator> integrator);
    void setIntegrator(std::unique_ptr<TransientIntegrator> integrator);

    /// Replaces the analysis. Components that are missing get their defaults, with a warning.
    /// A reliability kind replaces the reliability analysis of its kind instead, and fails
    /// without an integrator or an algorithm that computes the sensitivities at each step.
    void buildAnalysis(Domain& domain, Kind kind);

    /// Replaces the sensitivity algorithm, which is first taken from every analysis that holds
    /// it. One that computes at each step goes to the plain static or transient analysis.
    void setSensitivityAlgorithm(std::unique_ptr<SensitivityAlgorithm> algorithm);
    /// The static integrator, else the transient one, else the one of before.
    Integrator* chooseSensitivityIntegrator();
    /// The analysis whose system and integrator the algorithm works with now, or null.
    IncrementalAnalysis* analysisOfAlgorithm() const;
    /// The analysis; when there is none, a transient one that is built silently to find modes with.
    IncrementalAnalysis& analysisForModes(Domain& domain);

    /// Follows the domain back to its start.
    void revertToStart();
    /// Deletes the analysis and every component.
    void wipe() override;

    /// Call its `checkDomainChange` before using the system or the integrator between steps.
    IncrementalAnalysis* getAnalysis() const { return theAnalysis.get(); }
    StaticAnalysis* getStaticAnalysis() const;
    DirectIntegrationAnalysis* getTransientAnalysis() const;
    VariableTimeStepDirectIntegrationAnalysis* getVariableTimeStepAnalysis() const;

    LinearSOE* getLinearSOE() const { return theSOE.get(); }
    EigenSOE* getEigenSOE() const { return theEigenSOE.get(); }
    ConvergenceTest* getConvergenceTest() const { return theTest.get(); }
    EquiSolnAlgo* getAlgorithm() const { return theAlgorithm.get(); }
    StaticIntegrator* getStaticIntegrator() const { return theStaticIntegrator.get(); }
    TransientIntegrator* getTransientIntegrator() const { return theTransientIntegrator.get(); }
    SensitivityAlgorithm* getSensitivityAlgorithm() const { return theSensitivityAlgorithm.get(); }
    /// Follows the sensitivity algorithm without keeping it: empty once it is replaced or wiped.
    std::weak_ptr<SensitivityAlgorithm> followSensitivityAlgorithm() const {
        return theSensitivityAlgorithm;
    }
    /// The integrator of the last `sensitivityAlgorithm` command, while it exists.
    Integrator* getSensitivityIntegrator() const { return theSensitivityIntegrator; }
    ReliabilityStaticAnalysis* getReliabilityStaticAnalysis() const {
        return theReliabilityStaticAnalysis.get();
    }
    ReliabilityDirectIntegrationAnalysis* getReliabilityTransientAnalysis() const {
        return theReliabilityTransientAnalysis.get();
    }
    /// Follow the reliability drivers without keeping them: empty once replaced or wiped.
    std::weak_ptr<ReliabilityStaticAnalysis> followReliabilityStaticAnalysis() const {
        return theReliabilityStaticAnalysis;
    }
    std::weak_ptr<ReliabilityDirectIntegrationAnalysis> followReliabilityTransientAnalysis() const {
        return theReliabilityTransientAnalysis;
    }

    /// How many modes the last `eigen` found.
    int numEigen = 0;
    /// Whether `rayleigh` has changed the factors since the last transient `analyze`.
    bool rayleighChanged = false;
    /// The code of the last `analyze`, 0 before the first. A step that fails is no error of the
    /// command, and a script that runs the model tells by this where the model stands.
    int lastAnalyzeCode = 0;

private:
    friend struct PackageSlots;

    void dropAnalysis();
    void clearModel();
    /// Every analysis that exists, the plain and the reliability ones.
    std::vector<IncrementalAnalysis*> analyses() const;
    void buildReliabilityAnalysis(Domain& domain, Kind kind);
    void forgetIntegrator(const Integrator* integrator);
    void announceDefaults(Kind kind) const;
    /// Single precision and the large numbers of penalties do not mix; `command` prints it.
    void warnOfPrecision(const ConstraintHandler* handler, std::string_view command) const;
    /// Takes the handler and numberer given since the last analysis, and the defaults of the test,
    /// algorithm, handler and numberer where none is given.
    void adoptSolutionComponents();
    /// Frees the retired handlers and numberers that no analysis works with any more.
    void releaseRetired();
    void supplyDefaults(Kind kind);
    void assemble(Domain& domain, Kind kind);

    std::unique_ptr<AnalysisModel> theAnalysisModel;
    std::unique_ptr<ConstraintHandler> theHandler, nextHandler;
    std::unique_ptr<DOF_Numberer> theNumberer, nextNumberer;
    /// A reliability analysis takes no other handler or numberer: those that a later analysis
    /// replaced live on while one works with them.
    std::vector<std::unique_ptr<ConstraintHandler>> retiredHandlers;
    std::vector<std::unique_ptr<DOF_Numberer>> retiredNumberers;
    std::unique_ptr<LinearSOE> theSOE;
    std::unique_ptr<EigenSOE> theEigenSOE;
    std::unique_ptr<ConvergenceTest> theTest;
    std::unique_ptr<EquiSolnAlgo> theAlgorithm;
    std::unique_ptr<StaticIntegrator> theStaticIntegrator;
    std::unique_ptr<TransientIntegrator> theTransientIntegrator;
    /// Whether the script gave each, rather than an analysis making its default.
    bool staticIntegratorGiven = false, transientIntegratorGiven = false;
    std::unique_ptr<IncrementalAnalysis> theAnalysis;
    std::shared_ptr<ReliabilityStaticAnalysis> theReliabilityStaticAnalysis;
    std::shared_ptr<ReliabilityDirectIntegrationAnalysis> theReliabilityTransientAnalysis;
    std::shared_ptr<SensitivityAlgorithm> theSensitivityAlgorithm;
    Integrator* theSensitivityIntegrator = nullptr;
};

/// The state of the interpreter that runs the command.
AnalysisState& analysisState(const Arguments& args);

} // namespace velmora
