#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct UniaxialJ2PlasticityParameters {
    double E = 0;
    double sigmaY = 0; ///< initial yield stress
    double Hiso = 0;   ///< isotropic hardening modulus
    double Hkin = 0;   ///< kinematic hardening modulus
};

struct UniaxialJ2PlasticityState : UniaxialState {
    double plasticStrain = 0;
    double backStress = 0;
    double accumPlasticStrain = 0; ///< the yield radius is sigmaY + Hiso times this
};

/// Rate-independent plasticity in one dimension with linear kinematic and isotropic hardening,
/// found by a one-step return mapping (Simo and Hughes), with the direct differentiation of its
/// stress for sigmaY, E, Hkin and Hiso.
class UniaxialJ2Plasticity final
    : public UniaxialLaw<UniaxialJ2Plasticity, UniaxialJ2PlasticityParameters,
                         UniaxialJ2PlasticityState> {
public:
    static constexpr int classTag = 74;
    static constexpr const char* classType = "UniaxialJ2Plasticity";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    UniaxialJ2Plasticity() = default;
    UniaxialJ2Plasticity(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E; }
    int revertToStart() override;

    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getStrainSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int) override { return derivatives().E; }
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    /// The derivatives of the committed history and of the last committed stress and strain.
    struct Sensitivities {
        double plasticStrain = 0;
        double backStress = 0;
        double accumPlasticStrain = 0;
        double stress = 0;
        double strain = 0;
    };

    /// What the return mapping finds at a strain from the committed history.
    struct Return {
        bool plastic = false;
        double relativeStress = 0; ///< the trial stress less the back stress
        double yieldFunction = 0;
        double direction = 1;
        double increment = 0;
        State state;
    };

    void determineState() { trial = returnMap(trial.strain).state; }
    Return returnMap(double strain) const;
    static ParameterTable<Parameters> namedParameters();

    /// The stress derivative at the trial strain, and the history derivatives it implies.
    Sensitivities differentiate(double strainGradient, const Sensitivities& history) const;
    Sensitivities unmoved(double strainGradient, const Sensitivities& h) const;

    SensitivityHistory<Sensitivities, State> sensitivityHistory;
};

} // namespace velmora
