#pragma once

#include "material/nd/soil/ConeMultiYield.h"

namespace velmora {

struct PressureDependMultiYieldParameters {
    int nd = 0; ///< 2 plane strain, 3 three-dimensional
    double rho = 0;
    double refShearModul = 0;
    double refBulkModul = 0;
    double frictionAng = 0; ///< degrees
    double peakShearStra = 0;
    double refPress = 0;
    double pressDependCoe = 0;
    double phaseTransformAngle = 0; ///< degrees
    double contractionParam1 = 0;
    double dilationParam1 = 0;
    double dilationParam2 = 0;
    double liquefactionParam1 = 0; ///< confinement below which the phase-transformation zone opens
    double liquefactionParam2 = 0; ///< shear strain of the zone at zero confinement
    double liquefactionParam4 = 0;
    int numberOfYieldSurf = 20;
    /// Pairs of shear strain and G/Gmax, one a surface from the innermost; empty for the
    /// hyperbolic backbone.
    std::vector<double> modulusCurve = {};
    double e = 0.6; ///< initial void ratio
    double volLimit1 = 0.9, volLimit2 = 0.02, volLimit3 = 0.7;
    double atm = 101;
    double cohesi = 0.3;
    double Hv = 0; ///< volumetric hardening modulus; 0 for none
    double Pv = 1;
};

/// The multi-yield sand whose phase-transformation zone opens below a confinement: within it the
/// shear strain grows without resistance, the stress held, by a size that grows with the dilation
/// of earlier cycles (liquefaction).
class PressureDependMultiYield final : public ConeMultiYield {
public:
    static constexpr int classTag = 101;

    PressureDependMultiYield();
    PressureDependMultiYield(int tag, const PressureDependMultiYieldParameters& parameters);

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    const char* getClassType() const override { return "PressureDependMultiYield"; }

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The contraction rate of the flow at the stress ratio `eta` of the phase transformation.
    static double contractionRate(double eta, double contractionParam1);

private:
    static const Rules theRules;
    static inline std::vector<Entry> table;
    static inline double atm = 101;

    Entry& entry() const override { return table[materialIndex]; }
    double atmPressure() const override { return atm; }
    double dilatancyRate(const soil::T2Vector& contact, const soil::T2Vector& normal) override;

    void trackPPZ(const soil::T2Vector& contact);
    void translatePPZ(const soil::T2Vector& contact);
    double getPPZLimits(int which, const soil::T2Vector& contact) const;
};

} // namespace velmora
