#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ViscousParameters {
    double C = 0;
    double alpha = 0;
    double minVel = 1e-11; ///< the smallest rate at which the damping tangent is taken
};

/// A nonlinear dashpot without stiffness: stress = C |rate|^alpha, with the sign of the rate.
class ViscousMaterial final : public UniaxialLaw<ViscousMaterial, ViscousParameters, ViscousState> {
public:
    static constexpr int classTag = 9;
    static constexpr const char* classType = "ViscousMaterial";

    ViscousMaterial() = default;
    ViscousMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return 0; }
    double getDampTangent() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void evaluate(State& state) const;
    static ParameterTable<Parameters> namedParameters();
    void parametersChanged();
};

} // namespace velmora
