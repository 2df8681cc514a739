#pragma once

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/UniaxialLaw.h"

#include <array>

namespace velmora {

struct PloskHardeningParameters {
    std::array<double, 4> data{}; ///< E sigY Hiso Hkin
    double beta = 0;              ///< damping factor of the committed tangent
};

struct PloskHardeningState : ViscousState {
    std::array<double, 3> history{}; ///< plastic strain, accumulated plastic strain, back stress
};

/// Linear isotropic and kinematic hardening whose update is done by external routines that see
/// the material as a two-end element with its first end fixed.
class PloskHardeningMaterial final
    : public UniaxialLaw<PloskHardeningMaterial, PloskHardeningParameters, PloskHardeningState> {
public:
    static constexpr int classTag = 2001;
    static constexpr const char* classType = "UnknownMovableObject";

    PloskHardeningMaterial() : UniaxialLaw(0, Parameters{}) {}
    PloskHardeningMaterial(int tag, double E, double sigY, double Hiso, double Hkin, double beta);

    double getInitialTangent() const override { return parameters.data[0]; }
    double getDampTangent() const override { return parameters.beta * committed.tangent; }

    void Print(VLM_Stream& stream, int) override { stream << "PloskMaterial, type: Hardening\n"; }
    int transfer(Transfer& io) override;

    /// Runs the routine set from the committed state to the trial strain.
    int invokeSubroutine();

private:
    friend UniaxialLaw;

    int determineState() { return invokeSubroutine(); }
};

} // namespace velmora
