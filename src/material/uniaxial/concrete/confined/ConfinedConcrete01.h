#pragma once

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
/// no tension. Compression is negative. Copies share the table, which a parameter does not change.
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

    /// The table does not move with `fc` or `fcu`, so it gives sensitivities for `epsco` and
    /// `epscu` only, which shape the unloading lines and end the envelope.
    bool givesSensitivity(int parameterID) const override {
        return parameterID == epsc0Parameter || parameterID == epscuParameter;
    }
    double getStressSensitivity(int gradIndex, bool conditional) override;
    /// Of 2 fpc / epsc0.
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    static constexpr int fpcParameter = 1;
    static constexpr int epsc0Parameter = 2;
    static constexpr int epscuParameter = 4;

    /// A point of the table, with the slope of its segment.
    struct EnvelopePoint {
        double stress, slope;
    };

    ConfinedConcrete01(int tag, std::shared_ptr<const Envelope> envelope);

    static ParameterTable<Parameters> namedParameters();
    State initialState() const;
    void determineState();
    void followReloadingPath();
    void lookupEnvelope();
    /// None where the table has no segment, and the trial keeps its stress.
    std::optional<EnvelopePoint> envelopeAt(double strain) const;

    double stressSensitivity(const UnloadingDerivatives& derivatives, double strainGradient) const;

    std::shared_ptr<const Envelope> envelope;
    bool finite = true;
    UnloadingHistory history;
};

} // namespace velmora
