#pragma once

#include "material/uniaxial/HistorylessLaw.h"

namespace velmora {

struct ElasticParameters {
    double Epos = 0; ///< stiffness for a strain of zero or more
    double Eneg = 0; ///< stiffness for a negative strain
    double eta = 0;  ///< stress per unit strain rate
};

/// Linear elasticity with a stiffness for each sign of the strain, and linear viscous damping.
class ElasticMaterial final
    : public HistorylessLaw<ElasticMaterial, ElasticParameters, ViscousState> {
public:
    static constexpr int classTag = 1;
    static constexpr const char* classType = "ElasticMaterial";

    ElasticMaterial() = default;
    ElasticMaterial(int tag, const Parameters& parameters);
    ElasticMaterial(int tag, double E, double eta = 0);

    double getInitialTangent() const override;
    double getTangent() const override;
    double getDampTangent() const override { return parameters.eta; }

    double getTangentSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int gradIndex) override;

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
