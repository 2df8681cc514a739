#pragma once

#include "analysis/integrator/implicit/ImplicitScheme.h"

#include <map>
#include <optional>
#include <vector>

namespace velmora {

/// Newmark's method (1959). Gamma 1/2 and beta 1/4 is the average acceleration method: second
/// order, unconditionally stable and without numerical damping.
///
/// This is the transient scheme that forms the equations of response sensitivity, by direct
/// differentiation; it does so in the displacement form only.
class Newmark final : public ImplicitScheme {
public:
    static constexpr int classTag = 1;

    /// With `displ` false the iterations solve for accelerations instead of displacements.
    explicit Newmark(double gamma = 0.0, double beta = 0.0, bool displ = true);

    int revertToStart() override;

    int formEleResidual(FE_Element& element) override;
    int formNodUnbalance(DOF_Group& group) override;

    /// In the displacement form alone.
    bool formsSensitivityEquations() const override { return displ; }
    int formGradientRHS(int gradient) override;
    int saveGradient(const Vector& v, int gradient, int numGrads) override;
    int commitGradient(int gradient, int numGrads) override;
    /// At a restored state, before the next step: the gradients of the step that led there are
    /// those saved with it.
    bool keepsGradient(int gradient) const override;

    int revertToLastStep() override;

    int transfer(Transfer& io) override;

private:
    int predict() override;
    void printDetails(VLM_Stream& stream) const override;

    /// A node's gradient of displacement, velocity and acceleration, on its DOFs.
    struct NodeGradient {
        int node = 0;
        Vector U, Udot, Udotdot;
    };
    /// The gradient at the start of the step, by node tag, read from the nodes the first time it
    /// is asked in the step: once it is saved they hold the gradient at the step's end, and the
    /// same gradient may be formed again within the step.
    const std::vector<NodeGradient>& gradientAtStepStart(int gradient);
    void formMultiplicators(int gradient);

    bool displ;

    int gradNumber = 0;
    Motion lastSensitivity;
    /// By gradient index; emptied by every new step.
    std::map<int, std::vector<NodeGradient>> stepStartGradients;
    /// The domain's restore stamp when the last step began: a restore since has put back a state
    /// whose step this scheme did not take.
    int stepRestoreStamp = 0;
    /// The end time of the last step, where it failed: the model stands at the state before it.
    std::optional<double> failedStep;
    bool restoredSinceStep() const;

    /// The sensitivities of acceleration and velocity if that of the new displacement were zero.
    Vector massMatrixMultiplicator, dampingMatrixMultiplicator;
};

} // namespace velmora
