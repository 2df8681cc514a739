#pragma once

#include "element/FixedNodeElement.h"

#include <array>

namespace velmora {

/// The lateral reaction of a soil on a pile: one spring along the line of two plane nodes, tension
/// positive. Its force is z·pUlt·S, where z follows a smooth hysteretic law, integrated explicitly
/// over each step. The strength factor S falls with the energy dissipated, and recovers in time
/// towards 1 - w, w being the second DOF of the first node.
class PY_Macro2D final : public FixedNodeElement {
public:
    static constexpr int classTag = 112;

    struct Parameters {
        double kInit = 0, pUlt = 0;
        double tanhRate = 0; ///< sharpness of the yield transition
        double shapeGamma = 0, shapeBeta = 0;
        double zLimitDivisor = 0, zLimitScale = 0;
        double energyRef = 0;
        double recoveryExp = 0;
        double reportValue = 0;
        double recoveryRate = 0;
        double spare1 = 0, spare2 = 0, spare3 = 0; ///< kept, but without effect

        auto fields() {
            return std::tie(kInit, pUlt, tanhRate, shapeGamma, shapeBeta, zLimitDivisor,
                            zLimitScale, energyRef, recoveryExp, reportValue, recoveryRate, spare1,
                            spare2, spare3);
        }
    };

    PY_Macro2D() : PY_Macro2D(0, {}, {}) {}
    PY_Macro2D(int tag, std::array<int, 2> nodes, const Parameters& parameters)
        : FixedNodeElement(tag, classTag, nodes), parameters(parameters) {}

    const char* getClassType() const override { return "PY_Macro2D"; }

    int update() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Matrix& getTangentStiff() const override { return springMatrix(trial.kt); }
    const Matrix& getInitialStiff() const override { return springMatrix(parameters.kInit); }
    const Vector& getResistingForce() const override;

    std::unique_ptr<Response> setResponse(Words words, VLM_Stream& output) override;
    int getResponse(int responseID, Information& info) override;

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ResponseID { ReportValue = 1, StrengthFactor = 3 };

    struct State {
        double kt = 0, F = 0, z = 0, u = 0;
        double E = 0; ///< dissipated energy, normalised
        double S = 1; ///< strength factor
        double D = 1; ///< degradation state
        double t = 0;

        auto fields() { return std::tie(kt, F, z, u, E, S, D, t); }
    };

    int connect() override;
    bool hasMass() const override { return false; }
    bool takesRayleighDamping() const override { return false; }

    /// dz/du as a share of its initial value.
    double hystereticSlope(double z, double du) const;
    /// Adds the step's energy to the trial state, and gives the strength that it costs.
    double dissipate(double du);
    void updateStrength(double du, double w);
    const Matrix& springMatrix(double k) const;

    Parameters parameters;
    State trial, committed;
    /// Maps the element's displacements to the elongation.
    std::array<double, 4> T{};
};

} // namespace velmora
