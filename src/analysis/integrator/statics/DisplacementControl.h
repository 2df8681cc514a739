#pragma once

#include "analysis/integrator/statics/AdaptiveIncrement.h"
#include "analysis/integrator/statics/PathFollower.h"

namespace velmora {

/// Moves one degree of freedom by a given increment in every step and finds the load factor that
/// goes with it. It passes limit points of the load, but not those of that displacement.
class DisplacementControl final : public PathFollower {
public:
    static constexpr int classTag = 7;

    /// `dof` counts from 0.
    explicit DisplacementControl(int node = 0, int dof = 0,
                                 const AdaptiveIncrement& increment = {});

    int domainChanged() override;
    int newStep() override;
    int update(const Vector& correction) override;

    int transfer(Transfer& io) override;
    void Print(VLM_Stream&, int /*flag*/) const override {}

private:
    int predictLoadFactor(double& dLambda) override;
    int correctLoadFactor(double& dLambda) override;
    void iterationDone() override { theIncrement.countIteration(); }

    /// The dLambda that moves the controlled degree of freedom by `distance`.
    int loadFactorFor(double distance, const char* operation, double& dLambda) const;

    int theNode, theDof;
    AdaptiveIncrement theIncrement;
    int theDofID = -1;
};

} // namespace velmora
