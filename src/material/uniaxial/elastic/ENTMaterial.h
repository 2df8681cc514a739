#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ENTParameters {
    double E = 0;
    double tensionScale = 0; ///< the tension law is tensionScale E tanh(tensionRate strain)
    double tensionRate = 1;
};

/// Elastic in compression; in tension a hyperbolic tangent that by default carries nothing.
class ENTMaterial final : public UniaxialLaw<ENTMaterial, ENTParameters> {
public:
    static constexpr int classTag = 14;
    static constexpr const char* classType = "ENTMaterial";

    ENTMaterial() = default;
    ENTMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E; }
    int revertToStart() override;
    double getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void evaluate(State& state) const;
    static ParameterTable<Parameters> namedParameters();
    void parametersChanged();

    SensitivityHistory<CommittedStressSensitivity> committedSensitivity;
};

} // namespace velmora
