#pragma once

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/integrator/IncrementalIntegrator.h"

#include <optional>

namespace velmora {

/// One solve a step, and no test. With `factorOnce` the tangent is formed only when the system
/// does not hold it any more, when the integrator would form another one (a new step size, a
/// sub-step of a multistep scheme) or when the model's matrices have changed (a new mass, damping
/// or parameter value).
class Linear final : public EquiSolnAlgo {
public:
    static constexpr int classTag = 1;

    explicit Linear(TangentOption tangent = TangentOption::Current, bool factorOnce = false);

    int solveCurrentStep() override;
    int domainChanged() override;
    void tangentLost() override;
    int iterationsOfStep() const override { return 1; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum class Forming { EveryStep = 0, NextStep = 1, Done = 2 };

    TangentOption tangent;
    Forming factorOnce;
    /// What a tangent is formed of: the integrator's factors and the model's matrices.
    struct Source {
        IncrementalIntegrator::TangentFactors factors;
        long matricesStamp = 0;
        bool operator==(const Source&) const = default;
    };
    /// That of the kept tangent.
    Source formedFrom;
    /// The domain's restore stamp at the last `domainChanged`; a restored state is not the one
    /// that the kept tangent was formed at.
    int seenRestoreStamp = 0;
    /// The time of a restored state at which the tangent is to be formed again.
    std::optional<double> formsAtRestoredState;
};

} // namespace velmora
