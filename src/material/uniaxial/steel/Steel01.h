#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct Steel01Parameters {
    double fy = 0;
    double E0 = 0;
    double b = 0;   ///< hardening modulus over E0
    double a1 = 0;  ///< the compression asymptote grows by the factor a1 ...
    double a2 = 55; ///< ... at a strain range of 2 a2 yield strains
    double a3 = 0;  ///< as a1, in tension
    double a4 = 55; ///< as a2, in tension
};

struct Steel01State : UniaxialState {
    double minStrain = 0; ///< the smallest strain at a reversal
    double maxStrain = 0; ///< the largest strain at a reversal
    double shiftP = 1;    ///< factor that places the tension asymptote
    double shiftN = 1;    ///< factor that places the compression asymptote
    int loading = 0;      ///< sign of the last strain increment

    bool operator==(const Steel01State&) const = default;
};

/// Bilinear steel with kinematic hardening. With isotropic hardening each reversal moves the yield
/// asymptote ahead outward, by an amount that grows with the strain range reached.
class Steel01 final : public UniaxialLaw<Steel01, Steel01Parameters, Steel01State> {
public:
    static constexpr int classTag = 5;
    static constexpr const char* classType = "Steel01";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Steel01() = default;
    Steel01(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E0; }
    int revertToStart() override;

    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getInitialTangentSensitivity(int) override { return derivatives().E0; }
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void detectReversal();
    /// Whether the trial turns the committed direction of loading round.
    bool reverses() const;
    static ParameterTable<Parameters> namedParameters();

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

    SensitivityHistory<Sensitivities, State> sensitivityHistory;
};

} // namespace velmora
