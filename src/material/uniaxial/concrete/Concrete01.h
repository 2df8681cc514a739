#pragma once

#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/concrete/ConcreteCompression.h"

namespace velmora {

/// Where a trial's stress comes from, which its gradient follows.
enum class Concrete01Branch {
    Open,          ///< no stress: in tension, or short of the line's end
    CommittedLine, ///< on the line through the committed state
    Line,          ///< reloading down the line towards the minimum
    Envelope,      ///< at a new minimum
};

struct Concrete01State : UniaxialState {
    double minStrain = 0;
    UnloadingLine unloading;
    Concrete01Branch branch = Concrete01Branch::Open;

    bool operator==(const Concrete01State&) const = default;
};

/// Kent-Scott-Park concrete without tensile strength: a parabola up to the strength, a line down to
/// the crushing strength and a plateau. It unloads and reloads along one degraded line.
/// Compression is negative; parameters may be given with either sign.
class Concrete01 final : public UniaxialLaw<Concrete01, KentParkEnvelope, Concrete01State> {
public:
    static constexpr int classTag = 4;
    static constexpr const char* classType = "Concrete01";
    /// The signs that its constants must have.
    static LimitTable<Parameters> parameterLimits();

    Concrete01() = default;
    Concrete01(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.initialModulus(); }
    int revertToStart() override;

    int getVariable(std::string_view name, Information& info) override;
    int setParameter(Words words, Parameter& parameter) override;
    /// A positive value is a size, which is negated; a gradient is by the value given.
    int updateParameter(int parameterID, Information& info) override;
    double getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    State initialState() const;
    void reload();
    void take(Concrete01Branch branch, double stress, double tangent);
    static ParameterTable<Parameters> namedParameters();

    struct Sensitivities {
        double strain = 0;
        double stress = 0;
        UnloadingLine unloading;
    };
    bool reachesNewMinimum() const;
    double stressSensitivity(double strainGradient, const Sensitivities& history) const;
    double envelopeSensitivity(double strainGradient) const;
    UnloadingLine unloadingSensitivity(const Sensitivities& current) const;
    /// Of each constant, by the value given to the active parameter.
    Parameters givenDerivatives() const { return sizes.by(namedParameters(), derivatives()); }

    SensitivityHistory<Sensitivities, State> sensitivityHistory;
    SizesGiven sizes;
};

} // namespace velmora
