#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/steel/thermal/CarbonSteelAtTemperature.h"

namespace velmora {

/// The ambient values; a temperature scales fy and E0.
struct Steel01ThermalParameters {
    double fy = 0;
    double E0 = 0;
    double b = 0;
    double a1 = 0; ///< isotropic hardening of the compressive yield line ...
    double a2 = 55;
    double a3 = 0; ///< ... and of the tensile one
    double a4 = 55;
};

struct Steel01ThermalState : UniaxialState {
    double minStrain = 0;
    double maxStrain = 0;
    double shiftP = 1;
    double shiftN = 1;
    int loading = 0;
    bool firstLoading = true;   ///< until a reversal at an unchanged temperature
    double temperature = 0;     ///< given with the trial strain
    double lastTemperature = 0; ///< of the last state determination

    bool operator==(const Steel01ThermalState&) const = default;
};

/// Bilinear steel with kinematic and optional isotropic hardening whose strength and modulus
/// follow the carbon-steel factors of EN 1993-1-2, with its free thermal elongation. A thermal
/// section first updates the properties through the variable "ElongTangent", then sets the
/// mechanical strain with the temperature.
class Steel01Thermal final
    : public UniaxialLaw<Steel01Thermal, Steel01ThermalParameters, Steel01ThermalState> {
public:
    static constexpr int classTag = 63;
    static constexpr const char* classType = "Steel01Thermal";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Steel01Thermal() = default;
    Steel01Thermal(int tag, const Parameters& parameters);

    int setTrialStrain(double strain, double temperature, double strainRate) override;
    double getInitialTangent() const override { return current.E0; }
    int revertToStart() override;

    int getVariable(std::string_view name, Information& info) override;

    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getInitialTangentSensitivity(int) override { return heatedDerivatives().E0; }
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void computeTrialState(double strainIncrement);
    State initialState() const;
    static ParameterTable<Parameters> namedParameters();
    void parametersChanged();

    /// Whether the step's elastic trial lies on the heated steel's own line through the origin.
    bool onOwnElasticLine() const;
    double elasticStress(double strainIncrement) const;
    /// The derivatives of the constants, the strength and the modulus at the present temperature:
    /// the ambient ones scaled by the factors that scale the values.
    Parameters heatedDerivatives() const;

    /// The derivatives of the committed state.
    struct Sensitivities {
        double strain = 0;
        double stress = 0;
        double minStrain = 0;
        double maxStrain = 0;
        double shiftP = 0;
        double shiftN = 0;
    };
    double stressSensitivity(double strainGradient, const Sensitivities& history) const;

    HeatedSteel current;
    SensitivityHistory<Sensitivities, State> sensitivityHistory;
};

} // namespace velmora
