#pragma once

#include "material/uniaxial/steel/embedded/EmbeddedBarLaw.h"

#include <optional>

namespace velmora {

struct TendonL01Parameters {
    double fpy = 0; ///< compression yield stress and the stress scale of the reversal curve
    double Eps = 0;
    double fpu = 0;  ///< tensile strength
    double rou = 0;  ///< reinforcement ratio, kept for the record
    double epsp = 0; ///< prestrain, added to every imposed strain
    double ac = 1.9;
    double rc = 10.0;
};

/// Prestressing tendon in cracked concrete: elastic up to 0.7 fpu, then a power curve that tends
/// to 0.963 fpu; in compression it yields at fpy.
class TendonL01 final : public EmbeddedBarLaw<TendonL01, TendonL01Parameters> {
public:
    static constexpr int classTag = 44;
    static constexpr const char* classType = "UnknownMovableObject";
    static constexpr const char* messageName = "TendonL01";

    TendonL01() = default;
    TendonL01(int tag, const Parameters& parameters);

    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;
    friend EmbeddedBarLaw;

    double yieldStress() const { return parameters.fpy; }
    double modulus() const { return parameters.Eps; }
    double compressionYieldStrain() const { return parameters.fpy / parameters.Eps; }
    double referenceStrain() const { return 0.7 * parameters.fpu / parameters.Eps; }
    double prestrain() const { return parameters.epsp; }
    double ac() const { return parameters.ac; }
    double rc() const { return parameters.rc; }
    double powerCurve(double strain) const;
    double powerCurveSlope(double strain) const;
    void followInitialEnvelope();
    void followTensionEnvelope();
    int approachTensionEnvelope();
    /// Where the line through (strain, stress) of `slope` first meets the power curve, from there
    /// on; none when it does not.
    std::optional<double> meetPowerCurve(double strain, double stress, double slope) const;
};

} // namespace velmora
