#pragma once

#include "material/uniaxial/concrete/Concrete02.h"

namespace velmora {

/// Concrete02's rule over strengths, strains and tension properties that follow the temperature
/// of a thermal fiber section: EN 1992-1-2 for heated siliceous concrete, and a residual strength
/// for concrete that cools. The section first updates the properties through the variable
/// "ElongTangent", then sets the mechanical strain with the temperature. Compression is negative.
class Concrete02Thermal final
    : public UniaxialLaw<Concrete02Thermal, Concrete02Parameters, Concrete02State> {
public:
    static constexpr int classTag = 65;
    static constexpr const char* classType = "Concrete02Thermal";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Concrete02Thermal() = default;
    Concrete02Thermal(int tag, const Parameters& parameters);

    int setTrialStrain(double strain, double temperature, double strainRate) override;
    double getInitialTangent() const override { return current.initialModulus(); }
    int commitState() override;
    int revertToStart() override;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;

    int getVariable(std::string_view name, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The values at the temperature of the last update.
    const Parameters& currentValues() const { return current; }
    double thermalElongation() const { return elongation; }

private:
    friend UniaxialLaw;

    int determineState();
    /// Returns the modulus for the section.
    double updateThermalProperties(double t, double tmax);
    void heatTension(double t);
    void cool(double t, double tmax);

    Parameters current;
    double elongation = 0;
    double temperature = 0;    ///< of the last update
    double maxTemperature = 0; ///< that the fiber has reached, as the last update gave it
    double Ctemperature = 0;   ///< of the last commit
};

} // namespace velmora
