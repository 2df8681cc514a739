#pragma once

#include "material/uniaxial/backbone/HystereticBackbone.h"

#include <array>
#include <tuple>

namespace velmora {

/// The bookkeeping of a backbone whose whole definition is a struct of numbers: it copies, prints
/// and records them. `Curve` supplies `classTag`, `className`, `Values` (whose `fields()` ties the
/// record's entries after the tag) and either `labels` (of the printed entries, the first of
/// them) or `printValues`.
template <class Curve, class CurveValues>
class BackboneOf : public HystereticBackbone {
public:
    using Values = CurveValues;

    std::unique_ptr<HystereticBackbone> getCopy() const override {
        return std::make_unique<Curve>(static_cast<const Curve&>(*this));
    }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

protected:
    BackboneOf(int tag, const Values& values)
        : HystereticBackbone(tag, Curve::classTag), values(values) {}

    Values values;
};

/// Steel: elastic, a sloped yield plateau, power-law hardening to the ultimate stress, and flat
/// beyond it; odd in strain.
class RaynorBackbone final : public BackboneOf<RaynorBackbone, std::array<double, 7>> {
public:
    static constexpr int classTag = 9;
    static constexpr const char* className = "RaynorBackbone";
    static constexpr std::array labels = {
        "Es: ", "fy: ", "fsu: ", "Epsilonsh: ", "Epsilonsm: ", "C1: ", "Ey: "};

    /// Es, fy, fsu, Epsilonsh, Epsilonsm, C1 and Ey. Abandons the command when the hardening
    /// has no length.
    RaynorBackbone(int tag, const Values& values);

    double getStress(double strain) const override;
    double getTangent(double strain) const override;
    /// Prints a warning and gives 0 beyond the strain of the ultimate stress.
    double getEnergy(double strain) const override;
    double getYieldStrain() const override;
};

/// Confined or unconfined concrete in compression after Popovics' curve (negative strains); no
/// tension.
class ManderBackbone final : public BackboneOf<ManderBackbone, std::array<double, 3>> {
public:
    static constexpr int classTag = 7;
    static constexpr const char* className = "ManderBackbone";
    static constexpr std::array labels = {"fpc: ", "epsc: ", "Ec: "};

    /// fpc, epsc and Ec, each taken as its magnitude.
    ManderBackbone(int tag, const Values& values);

    double getStress(double strain) const override;
    double getTangent(double strain) const override;
    double getEnergy(double) const override { return 0; }
    double getYieldStrain() const override { return values[1]; }
};

/// The p-y spring of stiff clay below the water surface; odd in deflection.
class ReeseStiffClayBelowWS final
    : public BackboneOf<ReeseStiffClayBelowWS, std::array<double, 4>> {
public:
    static constexpr int classTag = 10;
    static constexpr const char* className = "ReeseStiffClayBelowWS";
    static constexpr std::array labels = {"Esi: ", "y50: ", "As: ", "Pc: "};

    /// Esi, y50, As and Pc. Abandons the command for a negative y50 or As.
    ReeseStiffClayBelowWS(int tag, const Values& values);

    double getStress(double strain) const override;
    double getTangent(double strain) const override;
    double getEnergy(double) const override { return 0; }
    double getYieldStrain() const override { return 0; }
};

/// The p-y spring of sand; odd in deflection.
class ReeseSandBackbone final : public BackboneOf<ReeseSandBackbone, std::array<double, 5>> {
public:
    static constexpr int classTag = 12;
    static constexpr const char* className = "ReeseSandBackbone";
    static constexpr std::array labels = {"kx: ", "ym: ", "pm: ", "yu: ", "pu: "};

    /// kx, ym, pm, yu and pu.
    ReeseSandBackbone(int tag, const Values& values) : BackboneOf(tag, values) {}

    double getStress(double strain) const override;
    double getTangent(double strain) const override;
    double getEnergy(double) const override { return 0; }
    double getYieldStrain() const override { return 0; }
};

/// The p-y spring of soft clay; odd in deflection.
class ReeseSoftClayBackbone final
    : public BackboneOf<ReeseSoftClayBackbone, std::array<double, 3>> {
public:
    static constexpr int classTag = 11;
    static constexpr const char* className = "ReeseSoftClayBackbone";
    static constexpr std::array labels = {"pu: ", "y50: ", "n: "};

    /// pu, y50 and n.
    ReeseSoftClayBackbone(int tag, const Values& values) : BackboneOf(tag, values) {}

    double getStress(double strain) const override;
    double getTangent(double strain) const override;
    double getEnergy(double) const override { return 0; }
    double getYieldStrain() const override { return 0; }
};

/// K1 times the arctangent of the strain scaled so that the stress at gammaY is K1 alpha; odd.
class ArctangentBackbone final : public BackboneOf<ArctangentBackbone, std::array<double, 4>> {
public:
    static constexpr int classTag = 4;
    static constexpr const char* className = "ArctangentBackbone";
    static constexpr std::array labels = {"K1: ", "gammaY: ", "alpha: "};

    /// Abandons the command when gammaY is 0; gammaY and alpha are taken as their magnitudes.
    ArctangentBackbone(int tag, double K1, double gammaY, double alpha);

    double getStress(double strain) const override;
    double getTangent(double strain) const override;
    double getEnergy(double strain) const override;
    double getYieldStrain() const override { return values[1]; }
};

struct TrilinearPoints {
    double e1, e2, e3, s1, s2, s3;
    double E1 = 0, E2 = 0, E3 = 0; ///< the slopes of the three segments

    auto fields() { return std::tie(e1, e2, e3, s1, s2, s3, E1, E2, E3); }
};

/// Straight segments through three points (or two) of positive strain, and the first segment's
/// line below the first point, negative strains included: it is not mirrored.
class TrilinearBackbone final : public BackboneOf<TrilinearBackbone, TrilinearPoints> {
public:
    static constexpr int classTag = 5;
    static constexpr const char* className = "TrilinearBackbone";

    /// Abandons the command unless 0 < e1 < e2 < e3.
    TrilinearBackbone(int tag, double e1, double s1, double e2, double s2, double e3, double s3);
    /// The two-segment form, whose middle point halves the second segment. Abandons the command
    /// unless 0 < e1 < e.
    TrilinearBackbone(int tag, double e1, double s1, double e, double s);

    double getStress(double strain) const override;
    double getTangent(double strain) const override;
    double getEnergy(double strain) const override;
    double getYieldStrain() const override { return values.e1; }

    /// "yieldStrain", as 1.
    int setVariable(std::string_view name) override;
    int getVariable(int id, double& value) const override;

    /// The points, then the slopes.
    void printValues(VLM_Stream& stream) const;
};

} // namespace velmora
