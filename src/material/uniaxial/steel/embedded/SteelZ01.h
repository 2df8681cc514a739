#pragma once

#include "material/uniaxial/steel/embedded/EmbeddedBarLaw.h"

namespace velmora {

struct SteelZ01Parameters {
    double fy = 0; ///< of the bare bar
    double E0 = 0;
    double fpc = 0; ///< concrete strength, as a magnitude
    double rou = 0; ///< reinforcement ratio, at least 0.0025
    double ac = 1.9;
    double rc = 10.0;
};

/// Reinforcing bar in cracked concrete: a bilinear tension envelope whose apparent yield point the
/// cracking stress of the concrete and the reinforcement ratio lower, and a compression envelope
/// that yields at the bare bar's strength.
class SteelZ01 final : public EmbeddedBarLaw<SteelZ01, SteelZ01Parameters> {
public:
    static constexpr int classTag = 45;
    static constexpr const char* classType = "UnknownMovableObject";
    static constexpr const char* messageName = "SteelZ01";

    SteelZ01() = default;
    SteelZ01(int tag, const Parameters& parameters);

    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;
    friend EmbeddedBarLaw;

    double yieldStress() const { return parameters.fy; }
    double modulus() const { return parameters.E0; }
    double compressionYieldStrain() const { return parameters.fy / parameters.E0; }
    double referenceStrain() const;
    double prestrain() const { return 0; }
    double ac() const { return parameters.ac; }
    double rc() const { return parameters.rc; }
    /// How much the concrete lowers the apparent yield point.
    double crackingShare() const;
    void followInitialEnvelope();
    void followTensionEnvelope();
    void followPostYieldLine();
    int approachTensionEnvelope();
};

} // namespace velmora
