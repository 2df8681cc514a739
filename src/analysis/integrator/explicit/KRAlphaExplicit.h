#pragma once

#include "analysis/integrator/explicit/ExplicitScheme.h"
#include "core/Matrix.h"

#include <optional>

namespace velmora {

/// The explicit method of Kolay and Ricles (2014), unconditionally stable for linear and softening
/// structures. Displacement and velocity follow from the last acceleration through the matrices
/// `alpha1` and `alpha3`, made of the mass, damping and initial stiffness once for each step size
/// and model; the solve with the constant `Mhat` gives the new acceleration. All three are full,
/// so the system must be too.
class KRAlphaExplicit : public ExplicitScheme {
public:
    static constexpr int classTag = 53;

    explicit KRAlphaExplicit(const AlphaParameters& parameters = AlphaParameters::midpoint(),
                             bool updateElemDisp = false,
                             const SchemeIdentity& identity = {"KRAlphaExplicit", classTag});

    int formTangent(TangentOption option = TangentOption::Current) final;
    int transfer(Transfer& io) final;

private:
    int restart() final;
    bool needsEarlierSteps() const final;
    int checkParameters() const final { return AlphaScheme::checkParameters(); }
    int predict() final;
    TangentFactors tangentFactors() const final { return {c1, c2, c3}; }
    bool isExplicit() const final { return true; }
    void weighStates(Motion& weighted) const final;
    /// The moved DOFs' inertia enters by `Bt` alone: the matrices that weigh the equations'
    /// inertia do not reach them.
    double movedInertiaWeight() const final { return 0.0; }
    double committedInertiaWeight() const final { return 1.0; }
    int storeUnbalance() final;
    void printDetails(VLM_Stream& stream) const final;

    Matrix assemble(const TangentFactors& factors);
    int buildMatrices();
    /// `result` = effective⁻¹ · `columns`, negative, after naming the node and DOF, where
    /// `effective` is singular or so near it that the solution is made of round-off.
    int solveForMatrix(const Matrix& effective, const Matrix& columns, Matrix& result);
    int checkSystemHoldsMhat();

    Matrix alpha1, alpha3, Mhat;
    double matricesDeltaT = 0.0; ///< the step that they were built for; 0 before they are
    long modelStamp = 0;         ///< the model's matrices stamp when they were built
    Vector Utdothat;

    /// The system's stamp while it holds `Mhat`, which it then need not factorise again.
    std::optional<long> loadedStamp;
};

/// `KRAlphaExplicit` with the forces weighted instead of the states.
class KRAlphaExplicit_TP final : public KRAlphaExplicit {
public:
    static constexpr int classTag = 54;

    explicit KRAlphaExplicit_TP(const AlphaParameters& parameters = AlphaParameters::midpoint())
        : KRAlphaExplicit(parameters, false, {"KRAlphaExplicit_TP", classTag, Weighting::Forces}) {}
};

} // namespace velmora
