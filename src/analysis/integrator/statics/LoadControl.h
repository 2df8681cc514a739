#pragma once

#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/statics/AdaptiveIncrement.h"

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
};

} // namespace velmora
