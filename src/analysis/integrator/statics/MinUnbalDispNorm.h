#pragma once

#include "analysis/integrator/statics/AdaptiveIncrement.h"
#include "analysis/integrator/statics/PathFollower.h"

namespace velmora {

/// Chan's method (1988): a step starts with a given change of the load factor, and every iteration
/// takes the change that makes its displacement correction shortest.
class MinUnbalDispNorm final : public PathFollower {
public:
    static constexpr int classTag = 12;

    /// Which way the load factor goes at the start of a step.
    enum class SignMethod {
        LastStep = 1,    ///< as in the step before
        Determinant = 2, ///< up at first, turning whenever the tangent's determinant changes sign
    };

    explicit MinUnbalDispNorm(const AdaptiveIncrement& firstIncrement = {},
                              SignMethod signMethod = SignMethod::LastStep);

    int transfer(Transfer& io) override;
    void Print(VLM_Stream& stream, int /*flag*/) const override { printHeading(stream); }

private:
    int predictLoadFactor(double& s) override;
    int correctLoadFactor(double& s) override;
    /// The predictor sets the load factor, which holds no mode that the load works on; the
    /// corrector measures the increment itself.
    bool constraintHolds(bool predicting) const override;
    void iterationDone() override { dLambda1.countIteration(); }
    const char* nameInSolverMessage() const override { return "MinUnbalanceDispNorm"; }

    AdaptiveIncrement dLambda1;
    SignMethod signFirstStepMethod;
};

} // namespace velmora
