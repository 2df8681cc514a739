#pragma once

#include "core/Notice.h"
#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

#include <array>

namespace velmora {

struct SmoothPSConcreteParameters {
    double fc = 0;   ///< peak compressive strength, a magnitude
    double eps0 = 0; ///< strain magnitude at the peak
    double fcu = 0;  ///< stress magnitude of a second point of the descending branch
    double epsu = 0; ///< strain magnitude there
    double Ec = 0;
    double eta = 0; ///< half-width of the transitions over the unloading range
};

/// The history of the smooth concrete, over numbers or numbers with their derivatives.
template <class T>
struct SmoothPSConcreteStep {
    T strain = 0, stress = 0, tangent = 0;
    T unloadStrain = 0, unloadStress = 0, plasticStrain = 0, unloadModulus = 0;
    T strainA = 0, strainB = 0, stressA = 0, stressB = 0, tangentB = 0;
    int state = 0;
};

struct SmoothPSConcreteState : SmoothPSConcreteStep<double> {
    auto point() { return std::tie(strain, stress, tangent); }
};

/// Concrete without tensile strength whose every corner is rounded (after Popovics and Saenz):
/// a smooth envelope rising to the peak, falling through a second point and capped at its
/// turning point; linear unloading to a plastic strain, joined to the envelope and to zero stress
/// by cubic transitions; and a smoothed band around zero strain before any compression.
/// Compression is negative; the parameters are magnitudes. It gives direct-differentiation
/// sensitivities to all six parameters, from the same steps that give its stress.
class SmoothPSConcrete final
    : public UniaxialLaw<SmoothPSConcrete, SmoothPSConcreteParameters, SmoothPSConcreteState> {
public:
    static constexpr int classTag = 35457;
    static constexpr const char* classType = "UnknownMovableObject";

    /// The branch states, as recorded.
    enum Branch {
        virgin = -1,
        opened = -2,
        nearZero = -3,
        onEnvelope = 0,
        leaving = 3,
        unloading = 1,
        closed = 2
    };

    /// Its magnitudes are positive.
    static LimitTable<Parameters> parameterLimits();
    /// The envelope rises to its peak (n = Ec eps0 / fc above 1), falls through its second point
    /// beyond it, and its transitions do not overlap.
    static RuleTable<Parameters> parameterRules();

    SmoothPSConcrete() = default;
    SmoothPSConcrete(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Ec; }
    int revertToStart() override;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getStrainSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The turning point of the descending branch over the peak strain.
    double epsmaxFactor() const { return factor; }

private:
    friend UniaxialLaw;

    /// A recorder asks for the sensitivities at every step, with or without a history.
    Notice noStressHistory, noStrainHistory;

    State initialState() const;
    void determineState();
    void computeEpsmax();
    static ParameterTable<Parameters> namedParameters();

    /// Derivatives of strain, stress and the history, in record order.
    using Sensitivities = std::array<double, 11>;
    double stepSensitivity(double strainGradient, const Sensitivities& history,
                           Sensitivities* result) const;

    SensitivityHistory<Sensitivities, State> sensitivityHistory;
    double factor = 1000;
};

} // namespace velmora
