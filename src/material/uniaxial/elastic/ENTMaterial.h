#pragma once

#include "material/uniaxial/HistorylessLaw.h"

namespace velmora {

struct ENTParameters {
    double E = 0;
    double tensionScale = 0; ///< the tension law is tensionScale E tanh(tensionRate strain)
    double tensionRate = 1;
};

/// Elastic in compression; in tension a hyperbolic tangent that by default carries nothing.
class ENTMaterial final : public HistorylessLaw<ENTMaterial, ENTParameters> {
public:
    static constexpr int classTag = 14;
    static constexpr const char* classType = "ENTMaterial";

    ENTMaterial() = default;
    ENTMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;
    friend HistorylessLaw;

    void determineState();
    void evaluate(State& state) const;
    static ParameterTable<Parameters> namedParameters();
    void parametersChanged();
    double stressSensitivityAtFixedStrain(int gradIndex);
};

} // namespace velmora
