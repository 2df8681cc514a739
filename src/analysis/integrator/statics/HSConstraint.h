#pragma once

#include "analysis/integrator/statics/PathFollower.h"

namespace velmora {

/// Arc-length steps on a hypersphere whose displacement and load terms have weights of their own:
///
///     (psi_u / u_ref)^2 deltaU . deltaU + psi_f^2 deltaLambda^2 phat . phat = arcLength^2
class HSConstraint final : public PathFollower {
public:
    static constexpr int classTag = 15;

    explicit HSConstraint(double arcLength = 1.0, double psi_u = 1.0, double psi_f = 1.0,
                          double u_ref = 1.0);

    int transfer(Transfer& io) override;
    void Print(VLM_Stream& stream, int flag) const override;

private:
    int predictLoadFactor(double& s) override;
    int correctLoadFactor(double& s) override;

    /// Without a weight on the displacements, the constraint is on the load factor alone.
    bool constraintHolds(bool /*predicting*/) const override {
        return displacementWeight() > 0.0 || loadHoldsLine();
    }
    double displacementWeight() const { return psi_u2 / u_ref2; }
    double loadWeight() const { return psi_f2 * phat.dot(phat); }

    double arcLength2, psi_u2, psi_f2, u_ref2;
};

} // namespace velmora
