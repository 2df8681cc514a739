#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/TrilinearEnvelope.h"

namespace velmora {

struct HystereticParameters {
    TrilinearEnvelope positive;
    TrilinearEnvelope negative;
    double pinchX = 0; ///< pinching factor on strain
    double pinchY = 0; ///< pinching factor on stress
    double damfc1 = 0; ///< damage factor on ductility
    double damfc2 = 0; ///< damage factor on dissipated energy
    double beta = 0;   ///< exponent of the degradation of the unloading stiffness
};

struct HystereticState : UniaxialState {
    enum class Direction { None, Positive, Negative };

    /// The history of the positive or the negative side.
    struct Side {
        double peak = 0; ///< the strain that reloading aims at
        double zero = 0; ///< where the last unloading from this side reaches zero stress
    };

    Side positive;
    Side negative;
    double dissEnergy = 0;
    Direction loadDir = Direction::None;
};

/// A trilinear backbone on each side, with pinched reloading, an unloading stiffness that degrades
/// with ductility, and damage from ductility and dissipated energy that moves the reloading target.
class HystereticMaterial final
    : public UniaxialLaw<HystereticMaterial, HystereticParameters, HystereticState> {
public:
    static constexpr int classTag = 7;
    static constexpr const char* classType = "HystereticMaterial";

    HystereticMaterial() = default;
    HystereticMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.positive.slope(0); }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    struct Side;
    Side side(double sign);
    void followEnvelope(const Side& side);
    void reverse(const Side& from, const Side& towards);
    void reload(const Side& from, const Side& towards);
    double energyA() const { return parameters.positive.area() + parameters.negative.area(); }
};

/// The lines the hysteretic and the limit-state laws print alike: the title and the tag, both
/// envelopes, the pinching and damage factors, energyA and beta.
void printHystereticLines(VLM_Stream& stream, const char* title, int tag,
                          const TrilinearEnvelope& positive, const TrilinearEnvelope& negative,
                          const HystereticParameters& p, double energyA);

} // namespace velmora
