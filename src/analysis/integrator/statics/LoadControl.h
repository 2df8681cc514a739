#pragma once

#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/statics/AdaptiveIncrement.h"
#include "core/Vector.h"

namespace velmora {

class LoadPattern;

/// Advances the load factor by a given increment in every step. This is the static scheme that
/// forms the equations of response sensitivity.
class LoadControl final : public StaticIntegrator {
public:
    static constexpr int classTag = 6;

    explicit LoadControl(const AdaptiveIncrement& increment = {});

    const char* getClassType() const override { return "LoadControl"; }

    /// An increment that adapts to the iterations is of the steps before a restored state.
    int domainChanged() override;
    int newStep() override;
    int update(const Vector& deltaU) override;
    /// Refuses a step that has moved against its load.
    int judgeConvergedStep() override;
    int formEleResidual(FE_Element& element) override;

    bool formsSensitivityEquations() const override { return true; }
    int formGradientRHS(int gradient) override;
    int saveGradient(const Vector& v, int gradient, int numGrads) override;
    int commitGradient(int gradient, int numGrads) override;

    int transfer(Transfer& io) override;
    void Print(VLM_Stream& stream, int flag) const override;

private:
    void addLoadSensitivity(LoadPattern& pattern);

    AdaptiveIncrement deltaLambda;
    int gradNumber = 0;
    /// The load factor's increment in the step, the unbalance that it made before the first
    /// correction, the work of that unbalance on the correction, and the sum of the corrections.
    double stepIncrement = 0;
    bool stepStarts = false;
    Vector stepLoad, stepMotion;
    double predictedWork = 0;
};

} // namespace velmora
