#pragma once

#include "material/uniaxial/UniaxialLaw.h"

#include <array>

namespace velmora {

/// One side's four backbone points of a panel: positive displacements and forces.
struct PanelBackbone {
    std::array<double, 4> d{}, f{};
};

struct PanelState : UniaxialState {
    /// 0 elastic start, 1 positive envelope, 2 negative envelope, 3 path toward the negative
    /// side, 4 path toward the positive side.
    int state = 0;
    double lastIncrement = 0;                              ///< of the last step that moved
    double low = 0, lowForce = 0, high = 0, highForce = 0; ///< bounds of the branch
    double Tmin = 0, Tmax = 0;                             ///< displacement demands
    double energy = 0;
    double Apos = 0, Aneg = 0; ///< reload damage
    double Bpos = 0, Bneg = 0; ///< strength damage
    double D = 0;              ///< the strength damage in use, taken at the last change of branch
};

/// The hysteresis of a cold-formed steel shear-wall panel, in millimetres and newtons: a
/// seven-point envelope from the panel's four backbone points on each side, loading along a
/// sampled uniform cubic B-spline of the positive envelope (the negative side its point mirror),
/// pinched four-point paths between the sides smoothed by a monotone cubic, and a reload target
/// and a strength loss that grow with the dissipated energy. Path diagnostics go to the standard
/// output.
class PanelHysteresis {
public:
    using Envelope = std::array<double, 7>;
    static constexpr int numSamples = 602;
    static constexpr int samplesPerSegment = 100;

    PanelHysteresis() = default;
    /// `cap`: the largest reload and strength damage.
    PanelHysteresis(const PanelBackbone& positive, double cap);

    PanelState initialState() const;
    double initialTangent() const { return posStress[0] / posStrain[0]; }
    /// The state of `trial`, which holds the committed state but for the displacement; false
    /// when a path force is not a number. Fails the command when a path leaves the envelope.
    bool trialStep(const PanelState& committed, PanelState& trial) const;

    /// The envelope force without damage, from the samples, and its slope.
    double sampledValue(double x) const;
    double sampledSlope(double x) const;

    Envelope posStrain{}, posStress{}, negStrain{}, negStress{};
    std::array<double, numSamples> xs{}, ys{};
    double kP = 0, kN = 0, Ecap = 0;

private:
    struct Working;
    struct Path {
        std::array<double, 4> s{}, f{};
    };

    void determineState(const PanelState& c, PanelState& t, Working& w, double du) const;
    Path reloadPath(bool towardNegative, const PanelState& t, const Working& w, double k) const;
    bool onPath(const PanelState& t, const Path& path, bool towardNegative, double& stress,
                double& tangent) const;
    double envelope(const Working& w, double x) const;

    double cap = 0;
};

} // namespace velmora
