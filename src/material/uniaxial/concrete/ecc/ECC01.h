#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct ECC01Parameters {
    double sigt0 = 0, epst0 = 0;                 ///< first cracking
    double sigt1 = 0, epst1 = 0;                 ///< tensile peak
    double epst2 = 0;                            ///< where the tensile stress is gone
    double sigc0 = 0, epsc0 = 0;                 ///< compressive strength, negative
    double epsc1 = 0;                            ///< ultimate compressive strain, negative
    double alphaT1 = 0, alphaT2 = 0, alphaC = 0; ///< exponents of unloading
    double alphaCU = 0;                          ///< of the compressive softening branch
    double betaT = 0, betaC = 0;                 ///< of the residual strains
};

struct ECC01State : UniaxialState {
    double minStrain = 0, maxStrain = 0;
    double refStrain = 0, refStress = 0; ///< where the current unloading or reloading began
    int branch = 0;
};

/// Engineered cementitious composite after Han, Feenstra and Billington: a tri-linear tension
/// envelope with strain hardening, a rational compression branch with power-law softening,
/// power-law unloading to a residual strain and linear reloading to the envelope point of the
/// largest excursion. Compression is negative.
class ECC01 final : public UniaxialLaw<ECC01, ECC01Parameters, ECC01State> {
public:
    static constexpr int classTag = 3010;
    static constexpr const char* classType = "UnknownMovableObject";

    ECC01() = default;
    ECC01(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.sigc0 / parameters.epsc0; }
    std::unique_ptr<UniaxialMaterial> getCopy() const override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    void determineState();
    void envelope();
    void inTension();
    void inCompression();
    /// A power curve from the reference point down to zero stress at `residual`.
    void unload(int branch, double residual, double exponent);
    /// A line from the reference point to the envelope point (strain, stress).
    void reload(int branch, double strain, double stress);
    void zero(int branch);
};

} // namespace velmora
