#pragma once

#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/steel/reinforcing/FittedCurve.h"
#include "material/uniaxial/steel/reinforcing/ReinforcingBackbone.h"

#include <array>

namespace velmora {

enum class BarBuckling { None, GomesAppleton, DhakalMaekawa };

/// What a script gives a reinforcing bar, in engineering strain and stress.
struct ReinforcingSteelDefinition {
    double fy = 0;
    double fu = 0;
    double Es = 0;
    double Esh = 0;  ///< modulus at the onset of hardening
    double esh = 0;  ///< strain there
    double eult = 0; ///< strain at fu
    BarBuckling buckling = BarBuckling::None;
    double lsr = 0;  ///< slenderness, unsupported length over diameter
    double beta = 1; ///< amplification of the buckled curve (the alpha of Dhakal-Maekawa)
    double r = 1;    ///< share of the unbuckled curve kept (Gomes-Appleton)
    double gama = 0.5;
    double Cf = 0;        ///< Coffin-Manson ductility coefficient; 0 for no fatigue
    double alpha = -4.46; ///< its exponent
    double Cd = 0;        ///< strength reduction coefficient
    double RC1 = 1.0 / 3; ///< the sharpness RC2 ey^RC1 (1 - RC3 |range|) of the cyclic curves
    double RC2 = 18;
    double RC3 = 4;
    double a1 = 0; ///< isotropic hardening: the plateau shrinks by a1 per plastic strain
    double hardeningLimit = 0.01; ///< down to this share of its length
};

/// The settings a bar works with, natural where they are strains or stresses.
struct ReinforcingSteelParameters {
    ReinforcingBackbone::Anchors anchors;
    BarBuckling buckling = BarBuckling::None;
    double lsr = 0;
    double beta = 1;
    double r = 1;
    double gama = 0.5;
    double Cf = 9.9e30;
    double inverseAlpha = 1;
    double Kf = 0; ///< strength lost per unit of damage
    double RC1 = 1.0 / 3;
    double RC2 = 18;
    double RC3 = 4;
    double a1 = 0;
    double hardeningLimit = 0.01;
};

struct ReinforcingSteelState : UniaxialState {
    struct NaturalPoint {
        double strain = 0;
        double stress = 0;
        double tangent = 0;
        auto fields() { return std::tie(strain, stress, tangent); }
    };
    /// Where the backbones stand and what the bar has reached.
    struct Shifts {
        double tension = 0;     ///< shift of the tension backbone
        double compression = 0; ///< shift of the compression backbone
        double emax = 0;        ///< largest strain on the tension backbone, relative to its shift
        double emin = 0;        ///< smallest on the compression backbone, likewise
        double eAbsMax = 0;
        double eAbsMin = 0;
        auto fields() { return std::tie(tension, compression, emax, emin, eAbsMax, eAbsMin); }
    };
    static constexpr int numSlots = 11;
    static constexpr int failedBranch = -1;

    NaturalPoint natural; ///< the engineering point is derived from it
    ReinforcingBackbone backbone;
    double hardening = 1;                      ///< the share of its length the yield plateau keeps
    std::array<double, numSlots> halfCycles{}; ///< plastic strain of each open half cycle
    double damage = 0;
    int branch = 0;
    int slot = 0;
    Shifts shifts;
    double eCum = 0; ///< accumulated plastic strain
    FittedCurve curve;
    double savedStart = 0; ///< where the branch that an inner loop interrupted began
    std::array<double, 2> reserved{};
    /// The curve of each branch level at its last commit; the start stresses of the first two
    /// hold the stresses at the last reversals from the tension and compression backbones.
    std::array<FittedCurve, numSlots> memory{};
    bool failed = false;        ///< by fatigue
    double referenceStress = 0; ///< of the Dhakal-Maekawa buckled curve
};

/// Reinforcing bar of Chang and Mander, in natural strain and stress: backbone with a yield plateau
/// and power-law hardening, Menegotto-Pinto branches between reversal points and targets with a
/// memory of ten nested levels, Coffin-Manson fatigue with strength loss and failure, shrinking of
/// the plateau with plastic strain, and buckling after Gomes and Appleton or Dhakal and Maekawa.
/// The interface speaks engineering strain and stress. Tension is positive.
class ReinforcingSteel final
    : public UniaxialLaw<ReinforcingSteel, ReinforcingSteelParameters, ReinforcingSteelState> {
public:
    static constexpr int classTag = 24;
    static constexpr const char* classType = "ReinforcingSteel";
    /// The signs that the script's constants must have.
    static LimitTable<ReinforcingSteelDefinition> definitionLimits();

    ReinforcingSteel() = default;
    ReinforcingSteel(int tag, const ReinforcingSteelDefinition& definition);

    double getInitialTangent() const override { return parameters.anchors.Es; }
    int commitState() override;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    using UniaxialLaw::getCopy;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    State initialState() const;
    int determineState();

    // The rule chain: each rule is a branch of the hysteresis, and hands over to the next.
    int followBranch();
    int rule1();
    int rule2();
    int rule3();
    int rule4();
    int rule5();
    int rule6();
    int rule7();
    int rule8();
    int rule9();
    int rule10();
    int rule11();
    int rule12();
    // Shared bodies of rules 5 and 6, 7 and 8, 9 and 10, 11 and 12, of the branch 3 or 4 that
    // rules 5 to 8 rebuild and of the end of a nested branch; side is +1 for the branch heading
    // for compression, -1 for tension. Each hands over to the rule of the branch it moves to.
    int reversedTransition(double side);
    int returnToTransition(double side);
    int rebuildTransition(double side, double strain, double stress, double start);
    int middleRule(double side);
    int deepRule(double side);
    int followNested(double side);

    // What the rules share.
    double backbone(double strain) const;
    double backboneTangent(double strain) const;
    void onBackbone(double relativeStrain);
    void onCurve();
    double unloadingModulus() const;
    double startSharpness() const;
    void adjustEnds();
    int aimAt(double strain, double stress, double tangent);
    void restore(int branch);
    double virtualStart(double strain) const;
    void addHalfCycle(int slot, double plastic);
    void halfCycle(int slot, double reversalStrain, double reversalStress);
    void closeCycle(int slot);
    static int slotOf(int branch) { return (branch + 1) / 2; }

    // The effects on top of the rules.
    void harden(double plasticStrain);
    double fatigueFactor(const State& state) const;
    double buckled(const State& state, double strain, double stress, double reference) const;
    void findFailure();
    void respondFromNatural(State& state, bool findReference);

    /// Diagnostics only; a copy starts them anew.
    struct Counters {
        int commits = 0;
        int iterations = 0;
    };
    Counters counters;
};

} // namespace velmora
