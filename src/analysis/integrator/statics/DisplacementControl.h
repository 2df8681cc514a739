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
    int predictLoadFactor(double& s) override;
    int correctLoadFactor(double& s) override;
    void iterationDone() override { theIncrement.countIteration(); }
    /// Whether the controlled degree of freedom moves along the line, against the unknown that
    /// moves the most, both in the measure of the diagonal of the tangent.
    bool constraintHolds(bool predicting) const override;
    void constrain(Vector& increment) const override { increment(theDofID) = distance; }

    /// The s that moves the controlled degree of freedom by `move`.
    int amountFor(double move, const char* operation, double& s) const;

    int theNode, theDof;
    AdaptiveIncrement theIncrement;
    int theDofID = -1;
    double distance = 0.0; ///< what the controlled degree of freedom moves by in this increment
};

} // namespace velmora
