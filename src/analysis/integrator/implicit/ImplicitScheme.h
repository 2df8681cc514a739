#pragma once

#include "analysis/integrator/stepping/AlphaScheme.h"

namespace velmora {

/// Newmark's relations applied over the extended step theta deltaT (Hilber and Hughes, 1978).
struct CollocationParameters {
    double theta = 1.0, beta = 0.25, gamma = 0.5;

    /// Gamma 1/2 and the beta of best damping, from a fit that holds for theta up to about 1.4.
    static CollocationParameters fromTheta(double theta);
};

/// The schemes that iterate on the displacement, starting from that of the last step. Velocity and
/// acceleration follow from Newmark's relations over theta deltaT; where theta is not 1, the commit
/// interpolates the acceleration back to the end of the step.
class ImplicitScheme : public AlphaScheme {
public:
    /// The predicted velocity is far from the true one, so a tangent without the modal damping
    /// matrix would make a single solve feed energy in.
    double getStepCoefficient() const final { return tangentFactors().C; }

protected:
    /// What the commit must do for the domain to stand at the end of the step.
    enum class AtCommit { Nothing, SetNodes, UpdateElements };

    ImplicitScheme(const SchemeIdentity& identity, const AlphaParameters& parameters);
    ImplicitScheme(const SchemeIdentity& identity, const CollocationParameters& collocation);

    int checkParameters() const override;
    int predict() override;
    int correct(const Vector& deltaU) override;
    int finishStep() override;
    double trialFraction() const final { return theta; }

    /// Also refuses a further parameter of the scheme that is zero.
    int checkParametersAnd(const char* label, double value) const;

    /// Spares a physical specimen the commands of the predictor and of the commit.
    void updateElementsInIterationsOnly();

    void setDisplacementCoefficients();
    void printTheta(VLM_Stream& stream) const;

    double theta = 1.0;
    AtCommit atCommit = AtCommit::Nothing;

private:
    void interpolateToEndOfStep();

    bool isCollocation = false;
    bool predictorUpdatesElements = true;
};

} // namespace velmora
