#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ElasticPPParameters {
    double E = 0;
    double fyPos = 0;
    double fyNeg = 0;
    double eps0 = 0; ///< the strain at zero stress before any yielding
};

struct ElasticPPState : UniaxialState {
    double ep = 0; ///< plastic strain
};

/// Elastic-perfectly-plastic, with a yield stress for each sign and an initial strain.
class ElasticPPMaterial final
    : public UniaxialLaw<ElasticPPMaterial, ElasticPPParameters, ElasticPPState> {
public:
    static constexpr int classTag = 2;
    static constexpr const char* classType = "ElasticPPMaterial";

    ElasticPPMaterial() = default;
    /// From the yield strains; one of the wrong sign is negated with a message.
    ElasticPPMaterial(int tag, double E, double eyp, double eyn, double eps0);
    ElasticPPMaterial(int tag, double E, double eyp);

    double getInitialTangent() const override { return parameters.E; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
};

} // namespace velmora
