#pragma once

#include "analysis/driver/Analysis.h"
#include "core/MovableObject.h"

#include <memory>

namespace velmora {

class AnalysisModel;
class ConstraintHandler;
class ConvergenceTest;
class DOF_Numberer;
class DomainDecompAlgo;
class DomainSolver;
class EigenSOE;
class EquiSolnAlgo;
class IncrementalIntegrator;
class LinearSOE;
class Matrix;
class Subdomain;
class Vector;

/// Analyses one substructure for the larger model that holds it: numbers the external equations
/// last, condenses tangent and residual onto them, and recovers the internal response afterwards.
///
/// It owns its components, which it is either given or receives from a channel.
class DomainDecompositionAnalysis final : public Analysis, public MovableObject {
public:
    static constexpr int classTag = 1;

    struct Components {
        std::unique_ptr<ConstraintHandler> handler;
        std::unique_ptr<DOF_Numberer> numberer;
        std::unique_ptr<AnalysisModel> model;
        std::unique_ptr<DomainDecompAlgo> algorithm;
        std::unique_ptr<IncrementalIntegrator> integrator;
        std::unique_ptr<LinearSOE> system; ///< whose solver is a `DomainSolver`
    };

    explicit DomainDecompositionAnalysis(Subdomain& subdomain);
    ~DomainDecompositionAnalysis() override;

    /// Takes a complete set of components and links them.
    int setComponents(Components newComponents);
    int clearAll();
    int domainChanged() override;

    int initialize() { return 0; }
    bool doesIndependentAnalysis() const { return false; }
    int analysisStep(double /*dT*/) { return 0; }
    int newStep(double dT);
    int prepareStep(double dT) { return newStep(dT); }
    int computeInternalResponse();

    int getNumExternalEqn() const { return numExtEqn; }
    int getNumInternalEqn() const { return numEqn - numExtEqn; }

    int formTangent();
    int formResidual();
    int formTangVectProduct(const Vector& u);
    /// These abandon the command when they have nothing to give.
    const Matrix& getTangent();
    const Vector& getResidual();
    const Vector& getTangVectProduct();

    // A substructure has no modes of its own and keeps its components: all of these refuse.
    int eigenAnalysis();
    int setEigenSOE(EigenSOE&);
    int setAlgorithm(EquiSolnAlgo&);
    int setIntegrator(IncrementalIntegrator&);
    int setLinearSOE(LinearSOE&);
    int setConvergenceTest(ConvergenceTest&);

    int transfer(Transfer& io) override;

private:
    enum class Tangent { Missing, Formed, FormedInAdvance };
    static constexpr int neverSetUp = -1;

    bool isSetUp() const;
    int setUpIfNeeded() { return isSetUp() ? 0 : domainChanged(); }
    int requireTangent();

    Subdomain& theSubdomain;
    Components components;
    DomainSolver* theSolver = nullptr; ///< none until the components are complete
    int numEqn = 0;
    int numExtEqn = 0;
    Tangent tangent = Tangent::Missing;
    int domainStamp = neverSetUp;
};

} // namespace velmora
