#pragma once

#include "core/Notice.h"
#include "core/channel/RefusedTransfer.h"
#include "material/SensitivityHistory.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

/// The flow parameters of one direction of loading.
struct BRBFlowSet {
    double sigmaY = 0; ///< saturated yield stress
    double alpha = 0;  ///< power of the flow rule
    double beta = 0;   ///< kinematic shift ratio
    double delta = 0;  ///< saturation constant of the yield stress
};

struct SteelBRBParameters {
    double E = 0;
    double sigmaY0 = 0; ///< initial yield stress
    BRBFlowSet tension;
    BRBFlowSet compression;
    double Tol = 1e-14; ///< of the Newton iteration on the plastic increment
};

struct SteelBRBState : UniaxialState {
    double plasticStrain = 0;
    double cumPlasticStrain = 0;
    double dissipatedEnergy = 0;

    bool operator==(const SteelBRBState&) const = default;
};

/// Steel of a buckling-restrained brace: elastic, and under loading a smooth flow whose plastic
/// increment is the strain increment times a power of the shifted stress over a yield stress that
/// saturates with the cumulative plastic strain, with tension and compression parameters. Each
/// step's increment is found by a safeguarded Newton iteration; the stress is differentiated
/// directly for each parameter.
class SteelBRB final : public UniaxialLaw<SteelBRB, SteelBRBParameters, SteelBRBState> {
public:
    static constexpr int classTag = 213;
    static constexpr const char* classType = "UnknownMovableObject";

    SteelBRB(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.E; }
    int revertToStart() override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    int setParameter(Words, Parameter&) override { return -1; }
    int updateParameter(int parameterID, Information& info) override;
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getStrainSensitivity(int gradIndex) override;
    double getInitialTangentSensitivity(int) override { return activeParameter.derivative(1); }
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer& io) override { return refuseTransfer(io, "SteelBRB"); }

private:
    friend UniaxialLaw;

    /// A recorder asks for the sensitivity at every step, with or without a history.
    Notice noHistory;

    /// The derivatives of the committed state.
    struct Sensitivities {
        double strain = 0;
        double stress = 0;
        double plasticStrain = 0;
        double cumPlasticStrain = 0;
        double yieldStress = 0;
        double dissipatedEnergy = 0;
    };

    /// How a step goes, from the committed state.
    struct Step {
        bool plastic = false;
        bool tension = true; ///< which flow set
        double startStress = 0;
        double increment = 0; ///< of the strain, from the start stress on
        bool throughZero = false;
    };

    Step classify() const;
    int determineState();
    double yieldStress(const BRBFlowSet& set, double cumulative) const;
    int solveIncrement(double startStress, const BRBFlowSet& set, double increment,
                       double& plastic) const;
    Sensitivities differentiate(double strainGradient, const Sensitivities& history) const;

    static constexpr bool copiesStartAnew = true;
    SensitivityHistory<Sensitivities, State> sensitivityHistory;
};

} // namespace velmora
