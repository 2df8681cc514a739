#pragma once

#include "material/nd/soil/ConeMultiYield.h"

namespace velmora {

struct PressureDependMultiYield02Parameters {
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
    double contractionParam3 = 0; ///< power of the confinement in the contraction rate
    double dilationParam1 = 0;
    double dilationParam3 = 0; ///< power of the confinement in the dilation rate
    int numberOfYieldSurf = 20;
    /// Pairs of shear strain and G/Gmax, one a surface from the innermost; empty for the
    /// hyperbolic backbone.
    std::vector<double> modulusCurve = {};
    double contractionParam2 = 5.0;  ///< growth of contraction with earlier dilation
    double dilationParam2 = 3.0;     ///< power of the accumulated dilation strain
    double liquefactionParam1 = 1.0; ///< damage factor of the zone; 0 for none
    double liquefactionParam2 = 0.0; ///< damage factor of its translation
    double e = 0.6;                  ///< initial void ratio
    double volLimit1 = 0.9, volLimit2 = 0.02, volLimit3 = 0.7;
    double atm = 101;
    double cohesi = 0.1;
    double Hv = 0; ///< volumetric hardening modulus; 0 for none
    double Pv = 1;
};

/// The multi-yield sand whose contraction grows with the confinement and with the dilation of
/// earlier cycles, whose dilation falls with the confinement, and whose zone of strain without
/// resistance grows with a damage measure of the loss of confinement.
class PressureDependMultiYield02 final : public ConeMultiYield {
public:
    static constexpr int classTag = 103;

    PressureDependMultiYield02();
    PressureDependMultiYield02(int tag, const PressureDependMultiYield02Parameters& parameters);

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The contraction rate at the ratio `eta` of the phase transformation, for a stress path
    /// turned by `angle` from the start of the step, at a confinement of `relativeConfinement`
    /// atmospheres.
    static double contractionRate(double eta, double angle, double relativeConfinement,
                                  double maxCumDilationStrain, double c1, double c2, double c3);

private:
    static const Rules theRules;
    static inline std::vector<Entry> table;
    static inline double atm = 101;

    Entry& entry() const override { return table[materialIndex]; }
    double atmPressure() const override { return atm; }
    double dilatancyRate(const soil::T2Vector& contact, const soil::T2Vector& normal) override;
    soil::Matrix6 plasticTangent() const override;

    void updateDamage();
    void trackPPZ(const soil::T2Vector& contact);
    void translatePPZ(const soil::T2Vector& contact);
    /// Of the deviator of the strain increment with that of the episode's start: negative when
    /// the shearing has turned.
    double turn() const;

    std::vector<double> modulusCurve;
};

} // namespace velmora
