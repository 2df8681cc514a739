#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

#include <cmath>

namespace velmora {

struct HardeningParameters {
    double E = 0;
    double sigmaY = 0;
    double Hiso = 0;
    double Hkin = 0;
    double eta = 0; ///< viscosity
};

struct HardeningState : UniaxialState {
    double plasticStrain = 0;
    double alpha = 0; ///< accumulated magnitude of the plastic strain

    bool operator==(const HardeningState&) const = default;
};

/// Plasticity with linear isotropic and kinematic hardening and an optional Perzyna viscosity,
/// solved by one return-mapping step. The viscosity acts only while time advances.
class HardeningMaterial final
    : public UniaxialLaw<HardeningMaterial, HardeningParameters, HardeningState> {
public:
    static constexpr int classTag = 6;
    static constexpr const char* classType = "HardeningMaterial";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    HardeningMaterial() = default;
    HardeningMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E; }
    int revertToStart() override;

    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getTangentSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int) override { return derivatives().E; }
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    static ParameterTable<Parameters> namedParameters();

    /// The elastic trial: its stress, by how much and in which direction that exceeds the yield
    /// stress.
    struct Predictor {
        double stress;
        double excess;
        double sign;
        bool isPlastic;
    };
    Predictor predict() const;
    /// Whether the trial strain is the committed one, so that the trial state is the committed.
    bool isHeld() const { return std::abs(strainIncrement()) < machineEpsilon; }
    double viscousModulus() const;

    struct Sensitivities {
        double plasticStrain = 0;
        double alpha = 0;
        /// The stress sensitivity at the committed strain, but for the strain's own share: what a
        /// strain held for a step answers, as its stress is the committed one, overstress and all.
        double heldStress = 0;
    };
    /// The derivatives of the stress and of the plastic multiplier.
    struct StepSensitivity {
        double stress;
        double multiplier;
    };
    StepSensitivity differentiate(double strainGradient, int gradIndex) const;

    SensitivityHistory<Sensitivities, State> sensitivityHistory;
};

} // namespace velmora
