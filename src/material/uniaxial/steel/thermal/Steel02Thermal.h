#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/steel/thermal/CarbonSteelAtTemperature.h"

namespace velmora {

/// The ambient values; a temperature scales fy and E0.
struct Steel02ThermalParameters {
    double fy = 0;
    double E0 = 0;
    double b = 0;
    double R0 = 15;
    double cR1 = 0.925;
    double cR2 = 0.15;
    double a1 = 0;
    double a2 = 1;
    double a3 = 0;
    double a4 = 1;
    double sigInit = 0;
};

struct Steel02ThermalState : UniaxialState {
    enum class Branch { None, TowardsTension, TowardsCompression, Initial };

    double minStrain = 0;
    double maxStrain = 0;
    double plasticRef = 0; ///< the excursion that sets the curvature
    double asymStrain = 0; ///< where the elastic line from the reversal meets the asymptote
    double asymStress = 0;
    double revStrain = 0;
    double revStress = 0;
    Branch branch = Branch::None;
    double lastTemperature = 0;
    double fy = 0; ///< the strength and modulus at the temperature of the state
    double E0 = 0;
};

/// Menegotto-Pinto steel with kinematic and optional isotropic hardening whose strength and
/// modulus follow the carbon-steel factors of EN 1993-1-2, with its free thermal elongation. It
/// is driven only with a temperature, as the thermal sections drive it.
class Steel02Thermal final
    : public UniaxialLaw<Steel02Thermal, Steel02ThermalParameters, Steel02ThermalState> {
public:
    static constexpr int classTag = 64;
    static constexpr const char* classType = "Steel02Thermal";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Steel02Thermal() = default;
    Steel02Thermal(int tag, const Parameters& parameters);

    int setTrialStrain(double strain, double temperature, double strainRate) override;
    double getInitialTangent() const override { return heated.E0; }
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    int getVariable(std::string_view name, Information& info) override;
    int setParameter(Words, Parameter&) override { return -1; }
    int updateParameter(int, Information&) override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    int determineState();
    State initialState() const;
    void followBranch();

    HeatedSteel heated; ///< the properties of the latest temperature update
};

} // namespace velmora
