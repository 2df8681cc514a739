#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/concrete/confined/ConfinementModel.h"
#include "material/uniaxial/concrete/confined/EnvelopeSensitivity.h"

#include <memory>
#include <optional>

namespace velmora {

/// The four values that stand for the tabulated envelope, and the modulus of fresh unloading.
struct ConfinedConcrete01Parameters {
    double fpc = 0;   ///< the peak stress, negative
    double epsc0 = 0; ///< strain there, negative
    double fpcu = 0;  ///< stress of the last point, negative
    double epscu = 0; ///< the ultimate strain, negative; nothing is carried beyond it
    double Eci = 0;
};

struct ConfinedConcrete01State : UniaxialState {
    double minStrain = 0;
    double unloadModulus = 0;  ///< of the unloading and reloading line
    double residualStrain = 0; ///< where that line reaches zero stress

    auto history() { return std::tie(minStrain, unloadModulus, residualStrain); }
};

/// Confined concrete whose compression envelope is a table of points, worked out once from the
/// section, its stirrups and a jacket by the confinement model; between the points it is
/// straight. It unloads and reloads along lines to Karsan and Jirsa's plastic strain and carries
/// no tension. Compression is negative. Copies share the table and the section it was worked out
/// from; the parameter `fc`, the concrete strength, works it out again.
class ConfinedConcrete01 final
    : public UniaxialLaw<ConfinedConcrete01, ConfinedConcrete01Parameters,
                         ConfinedConcrete01State> {
public:
    static constexpr int classTag = 0;
    static constexpr const char* classType = "ConfinedConcrete01";

    /// Strains and stresses of the envelope, 0 first, then ever more compressive.
    struct Envelope {
        std::vector<double> strain, stress;
    };

    ConfinedConcrete01(int tag, const ConfinementParameters& section);

    /// Whether the confinement model gave numbers throughout, and a peak.
    bool hasFiniteEnvelope() const { return finite; }

    double getInitialTangent() const override { return 2 * parameters.fpc / parameters.epsc0; }
    int revertToStart() override;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    using UniaxialLaw::getCopy;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int getVariable(std::string_view name, Information& info) override;

    /// The sensitivities hold the table's points fixed, which `fc` moves and `fcu` is one of, so
    /// they are given for `epsco` and `epscu` only, which shape the unloading lines and end the
    /// envelope.
    bool givesSensitivity(int parameterID) const override {
        return parameterID == epsc0Parameter || parameterID == epscuParameter;
    }
    /// The peak that `fc` moves is worked out, not differentiated; `epscu` does not move it.
    bool differentiatesInitialTangent(int parameterID) const override {
        return parameterID == epsc0Parameter || parameterID == epscuParameter;
    }
    double getStressSensitivity(int gradIndex, bool conditional) override;
    /// Of 2 fpc / epsc0, by `epsco`.
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    static constexpr int fpcParameter = 1;
    static constexpr int epsc0Parameter = 2;
    static constexpr int fpcuParameter = 3;
    static constexpr int epscuParameter = 4;

    /// A point of the table, with the slope of its segment.
    struct EnvelopePoint {
        double stress, slope;
    };

    ConfinedConcrete01(int tag, std::shared_ptr<const Envelope> envelope,
                       std::shared_ptr<const ConfinementParameters> section);

    /// Takes the table and the four values that stand for it; false, keeping the old ones, where
    /// the model gave no finite table with a peak.
    bool adopt(ConfinedEnvelope computed);

    static ParameterTable<Parameters> namedParameters();
    State initialState() const;
    void determineState();
    void followReloadingPath();
    void lookupEnvelope();
    /// None where the table has no segment, and the trial keeps its stress.
    std::optional<EnvelopePoint> envelopeAt(double strain) const;

    double stressSensitivity(const UnloadingDerivatives& derivatives, double strainGradient) const;
    /// The derivatives of the trial state, with the strain's derivative `strainGradient`.
    UnloadingDerivatives committedDerivatives(double strainGradient, int gradIndex) const;
    /// The derivative of the strain `epsco` or `epscu` by the active parameter, whose value is
    /// its size where it was given positive, as the parameter tells it: -1 then.
    double strainDerivative(int parameterID) const;

    std::shared_ptr<const Envelope> envelope;
    std::shared_ptr<const ConfinementParameters> section;
    bool finite = true;
    SensitivityHistory<UnloadingDerivatives, State> sensitivityHistory;
    /// Which of `epsco` and `epscu` were last given as sizes, as their parameters tell them.
    SizesGiven sizes;
};

} // namespace velmora
