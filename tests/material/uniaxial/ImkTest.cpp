#include "support/contract/UniaxialContract.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora {
namespace {

// Ke 1000, hardening 0.05, yield 100, pre-capping 0.2, post-capping 0.5, residual 0.3 and
// ultimate 1 on both sides: hardening to 110 at 0.3, softening at -220 to 30 from 0.6636.
const std::string backbone = "1000 0.05 0.05 100 -100 ";
const std::string deformations = "0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1";
// Pinching at 0.3 of the peak force, breaking halfway.
const std::string pinch = "0.3 0.3 0.5 ";

using Path = std::vector<UniaxialRow::Point>;

// The paths the classes of a model share: their rows differ in the definition alone.
const Path bilinBackbone = {{0.05, 50, 1000},  {0.2, 105, 50},           {0.3, 110, 50},
                            {0.5, 66, -220},   {0.8, 30 + 0.8e-7, 1e-7}, {0.9, 30, 1e-7},
                            {1.1, 1e-10, 1e-7}};
const Path bilinBasicStrength = {{0.25, 107.5, 50},
                                 {0, -80.08116072320448, 43.26241134751774},
                                 {-0.5, -72.17939192010193, -177.64944275582575}};
const Path bilinUnloadingStiffness = {
    {0.25, 107.5, 50}, {0.1, -36.52671042583955, 1000}, {-0.1, -100, 50}};
const Path bilinAllModes = {{0.005, 55, 11000},
                            {0.01, 100 + 0.05 / 10.5 * 11000 * (0.01 - 1 / 110.0)}};
const Path peakBackbone = {{0.05, 50, 1000}, {0.2, 105, 50},           {0.3, 110, 50},
                           {0.5, 66, -220},  {0.8, 30 + 0.8e-7, 1e-7}, {1.1, 1e-10, 1e-7},
                           {1.2, 0, 0}};
const Path peakNegativeBackbone = {
    {-0.05, -50, 1000},         {-0.2, -105, 50},    {-0.3, -110, 50}, {-0.5, -66, -220},
    {-0.8, -30 - 0.8e-7, 1e-7}, {-1.1, 1e-10, 1e-7}, {-1.2, 0, 0}};

const UniaxialRow rows[] = {
    {.name = "BilinFollowsItsBackbone",
     .definitions = "Bilin 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = bilinBackbone,
     // At the step that ends an excursion the tangent is the backbone's at the last reversal.
     .exactTangent = false},
    // Back from 0.25 the step to 0 ends an excursion: with Et = Ei = 11.875 the basic strength
    // deteriorates by 11.875 / (100 - 11.875), which moves the negative yield point to -86.52,
    // the capping point to (-0.3541, -98.10) and the post-capping slope to -177.65. The step ends
    // on the new target, where the unloading line meets the negative post-yield line.
    {.name = "BilinDeterioratesItsBasicStrength",
     .definitions = "Bilin 1 " + backbone + "1 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = bilinBasicStrength,
     .exactTangent = false},
    // The reversal at 0.25 takes (13.4375 - 5.7781) / (200 - 7.6594) of the unloading stiffness;
    // the step ends an excursion, and the tangent is the backbone's at the last negative reversal.
    {.name = "BilinDeterioratesItsUnloadingStiffness",
     .definitions = "Bilin 1 " + backbone + "0 0 0 1 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = bilinUnloadingStiffness,
     .exactTangent = false},
    {.name = "BilinWithAllModes",
     .definitions = "Bilin 1 1000 0.05 0.03 100 -80 10 10 10 10 1 1 1 1 " + deformations + " 10",
     .amplitude = 0.9,
     .points = bilinAllModes,
     .exactTangent = false},
    // The second class of the bilinear model: the same backbone both ways and the same
    // deterioration as the first.
    {.name = "Bilin02FollowsItsBackbone",
     .definitions = "Bilin02 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = bilinBackbone,
     .exactTangent = false},
    {.name = "Bilin02FollowsItsNegativeBackbone",
     .definitions = "Bilin02 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = {{-0.05, -50, 1000},
                {-0.2, -105, 50},
                {-0.3, -110, 50},
                {-0.5, -66, -220},
                {-0.8, -30 - 0.8e-7, 1e-7},
                {-0.9, -30, 1e-7},
                {-1.1, -1e-10, 1e-7}},
     .exactTangent = false},
    {.name = "Bilin02DeterioratesItsBasicStrength",
     .definitions = "Bilin02 1 " + backbone + "1 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = bilinBasicStrength,
     .exactTangent = false},
    {.name = "Bilin02DeterioratesItsUnloadingStiffness",
     .definitions = "Bilin02 1 " + backbone + "0 0 0 1 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = bilinUnloadingStiffness,
     .exactTangent = false},
    {.name = "Bilin02WithAllModes",
     .definitions =
         "Bilin02 1 1000 0.05 0.03 100 -80 10 10 10 10 1.5 1.5 1 1.5 " + deformations + " 10",
     .amplitude = 0.9,
     .points = bilinAllModes,
     .exactTangent = false},
    {.name = "PeakOrientedFollowsItsBackbone",
     .definitions = "ModIMKPeakOriented 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = peakBackbone},
    // Unloading from 0.2 reaches zero at 0.095 and reloads towards the negative yield point; back
    // from -0.2 it reloads towards the positive peak (0.2, 105), not the yield point.
    {.name = "PeakOrientedReloadsToThePeak",
     .definitions = "ModIMKPeakOriented 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = {{0.2, 105, 50},
                {0.1, 5, 1000},
                {-0.05, -100 * 0.145 / 0.195, 100 / 0.195},
                {-0.2, -105, 50},
                {0, 105 * 0.095 / 0.295, 105 / 0.295}}},
    // The step to -0.05 ends the excursion with Et = Ei = 10.2019: the negative yield strength
    // falls by 10.2019 / (100 - 10.2019), and with it the hardening ratio.
    {.name = "PeakOrientedDeterioratesItsBasicStrength",
     .definitions = "ModIMKPeakOriented 1 " + backbone + "1 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = {{0.2, 105, 50},
                {0.1, 5, 1000},
                {-0.05, -100 * 0.145 / 0.195, 100 / 0.195},
                {-0.2, -93.57450488306048, 44.31952029125175}}},
    // The reversal at 0.2 takes (10.5 - 5.5125) / (200 - 4.9875) of the unloading stiffness.
    {.name = "PeakOrientedDeterioratesItsUnloadingStiffness",
     .definitions = "ModIMKPeakOriented 1 " + backbone + "0 0 0 1 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = {{0.2, 105, 50}, {0.1, 7.557528363566433, 974.4247163643356}}},
    {.name = "PeakOrientedWithAllModes",
     .definitions =
         "ModIMKPeakOriented 1 1000 0.05 0.03 100 -80 10 10 10 10 1 1 1 1 " + deformations + " 10",
     .amplitude = 0.9,
     .points = {{0.005, 55, 11000}}},
    {.name = "PeakOriented02FollowsItsBackbone",
     .definitions = "ModIMKPeakOriented02 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = peakBackbone},
    {.name = "PeakOriented02FollowsItsNegativeBackbone",
     .definitions = "ModIMKPeakOriented02 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = peakNegativeBackbone},
    // With C_F = 0.5: back from 0.2 the unloading line reaches -50 at 0.045, where reloading
    // toward (-0.1, -100) starts; back from -0.2 reloading toward (0.2, 105) starts at the
    // reversal point itself, from 52.5.
    {.name = "PeakOriented02ReloadsFromAShareOfThePeak",
     .definitions =
         "ModIMKPeakOriented02 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations + " 0.5 0.5",
     .amplitude = 0.9,
     .points = {{0.2, 105, 50},
                {0.1, 5, 1000},
                {-0.05, -50 - 50 / 0.145 * 0.095, 50 / 0.145},
                {-0.2, -105, 50},
                {0, 78.75, 131.25}}},
    {.name = "PeakOriented02WithAllModes",
     .definitions = "ModIMKPeakOriented02 1 1000 0.05 0.03 100 -80 10 10 10 10 1.5 1.5 1.5 1.5 " +
                    deformations + " 0.3 0.3 10",
     .amplitude = 0.9,
     .points = {{0.005, 55, 11000}}},
    {.name = "PinchingFollowsItsBackbone",
     .definitions = "ModIMKPinching 1 " + backbone + pinch + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = peakBackbone},
    {.name = "Pinching02FollowsItsNegativeBackbone",
     .definitions = "ModIMKPinching02 1 " + backbone + pinch + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = peakNegativeBackbone},
    // Back from 0.2 the unloading line reaches zero at 0.095; reloading aims at 0.3 times the
    // negative peak force, -30, up to the break deformation 0.5 * (-0.1 + 100 / 1000) = 0, and
    // at the peak (-0.1, -100) beyond.
    {.name = "Pinching02ReloadsThroughThePinchingPoint",
     .definitions = "ModIMKPinching02 1 " + backbone + pinch + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = {{0.2, 105, 50},
                {0.1, 5, 1000},
                {0.05, -30 * 0.045 / 0.195, 30 / 0.195},
                {-0.05, -30 * 0.095 / 0.195 - (100 - 30 * 0.095 / 0.195) / 0.1 * 0.05,
                 (100 - 30 * 0.095 / 0.195) / 0.1},
                {-0.2, -105, 50}}},
    {.name = "Pinching02WithAllModes",
     .definitions = "ModIMKPinching02 1 1000 0.05 0.03 100 -80 0.3 0.3 0.5 10 10 10 10 1.5 1.5 1.5 "
                    "1.5 " +
                    deformations + " 10",
     .amplitude = 0.9,
     .points = {{0.005, 55, 11000}}},
    {.name = "PinchingWithAllModes",
     .definitions =
         "ModIMKPinching 1 1000 0.05 0.05 100 -100 0.3 0.3 0.5 10 10 10 10 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = {{0.05, 50, 1000}}},
};
INSTANTIATE_TEST_SUITE_P(Imk, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ImkLaws = UniaxialFixture;

/// Cycles of fixed amplitude, committed in small steps.
std::vector<double> cycles(std::initializer_list<double> amplitudes, double step) {
    std::vector<double> path;
    double x = 0;
    for (const double target : amplitudes) {
        const double h = target > x ? step : -step;
        while (std::abs(target - x) > 1e-12) {
            x = std::abs(target - x) < step ? target : x + h;
            path.push_back(x);
        }
    }
    return path;
}

/// The loop energies of a committed path as the deterioration rules count them: each step adds
/// the trapezoid of its forces to the total and to the energy of the excursion, and a step whose
/// force changes sign ends a half cycle.
struct LoopEnergies {
    double total = 0, excursion = 0, u = 0, f = 0;
    int halfCycles = 0;

    /// Adds the step to the committed point (un, fn); gives the side it moves toward (0 positive,
    /// 1 negative) if it ends a half cycle, else -1.
    int add(double un, double fn) {
        const double energy = (f + fn) / 2 * (un - u);
        total += energy;
        excursion += energy;
        const int side = f * fn < 0 ? (un >= u ? 0 : 1) : -1;
        u = un;
        f = fn;
        return side;
    }
    /// (E / (Et - Etotal))^c of the excursion just ended, which starts the next.
    double parameter(double reference, double exponent) {
        const double beta = std::pow(excursion / (reference - total), exponent);
        excursion = 0;
        ++halfCycles;
        return beta;
    }
};

// With LamdaS alone, each half cycle that ends scales the yield strength and the hardening ratio
// of the side the spring moves toward by 1 - betaS, betaS = (E / (EtS - Etotal))^Cs from the
// energies of the loops; the next peak lies on the hardening line of the new values.
TEST_F(ImkLaws, Bilin02DeterioratesStrengthByTheEnergyRecurrence) {
    const double ke = 1000, as = 0.05, my = 100, lamdaS = 20, cs = 1.3;
    auto m = make("Bilin02 1 1000 0.05 0.05 100 -100 20 0 0 0 1.3 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 "
                  "1 1 1 1");
    double fy[2] = {my, -my};
    double alpha[2] = {as, as};
    LoopEnergies loops;
    const double amplitude = 0.25;
    for (const double x :
         cycles({amplitude, -amplitude, amplitude, -amplitude, amplitude, -amplitude, amplitude},
                0.01)) {
        ASSERT_EQ(m->setTrialStrain(x), 0);
        ASSERT_EQ(m->commitState(), 0);
        const double fn = m->getStress();
        if (const int side = loops.add(m->getStrain(), fn); side >= 0) {
            const double beta = loops.parameter(lamdaS * my, cs);
            fy[side] *= 1 - beta;
            alpha[side] *= 1 - beta;
        }
        if (std::abs(std::abs(x) - amplitude) < 1e-12) {
            const double s = x > 0 ? 1 : -1;
            const int at = x > 0 ? 0 : 1;
            const double expected = fy[at] + alpha[at] * ke * (x - fy[at] / ke);
            EXPECT_NEAR(fn, expected, 1e-9 * my) << "at x = " << x << " after " << loops.halfCycles;
            EXPECT_GT(s * fn, 0);
        }
    }
    EXPECT_EQ(loops.halfCycles, 6);
    EXPECT_LT(fy[0], 0.99 * my);
    EXPECT_GT(fy[1], -0.99 * my);
}

// With LamdaD alone, each half cycle that ends scales the force at zero deformation of the
// post-capping line of the side the spring moves toward by 1 - betaD, betaD = (E / (EtD -
// Etotal))^Cd, and moves the capping point along that line: pushed past the cap, the spring
// follows the line of slope -220 through the new intercept, 176 (1 - betaD) at first.
TEST_F(ImkLaws, PostCappingLinesDeteriorateByTheEnergyRecurrence) {
    const double my = 100, lamdaD = 20, cd = 1.3, capSlope = -220;
    const std::string modes = "0 20 0 0 1 1.3 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1";
    for (const std::string& words :
         {"Bilin02 1 " + backbone + modes, "ModIMKPeakOriented02 1 " + backbone + modes,
          "ModIMKPinching 1 " + backbone + pinch + modes,
          "ModIMKPinching02 1 " + backbone + pinch + modes}) {
        auto m = make(words);
        double intercept[2] = {176, -176};
        LoopEnergies loops;
        for (const double x : cycles({0.25, -0.25, 0.25, -0.25, 0.25, -0.5}, 0.01)) {
            ASSERT_EQ(m->setTrialStrain(x), 0);
            ASSERT_EQ(m->commitState(), 0);
            if (const int side = loops.add(m->getStrain(), m->getStress()); side >= 0)
                intercept[side] *= 1 - loops.parameter(lamdaD * my, cd);
        }
        EXPECT_EQ(loops.halfCycles, 5) << words;
        EXPECT_NEAR(loops.f, intercept[1] + capSlope * loops.u, 1e-9 * my) << words;
        EXPECT_GT(intercept[1], -175.5) << words; // the line has moved
        EXPECT_LT(intercept[1], -150) << words;
    }
}

// Non-integer exponents stay finite where the energy since the last event is negative: small
// cycles after a large one, and reversals one step after a zero-force crossing.
TEST_F(ImkLaws, StayFiniteWithFractionalExponents) {
    const std::string words = "5 5 5 5 1.5 1.5 1.5 1.5 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1";
    std::vector<double> path = cycles({0.4, -0.4, 0.02, -0.02, 0.02, -0.3, 0.1}, 0.01);
    for (const double x : {0.09, 0.08, 0.085, 0.075, 0.08})
        path.push_back(x);
    for (const std::string& type :
         {"Bilin02 1 " + backbone, "ModIMKPeakOriented 1 " + backbone,
          "ModIMKPeakOriented02 1 " + backbone, "ModIMKPinching 1 " + backbone + pinch,
          "ModIMKPinching02 1 " + backbone + pinch}) {
        auto m = make(type + words);
        for (const double x : path) {
            ASSERT_EQ(m->setTrialStrain(x), 0);
            ASSERT_TRUE(std::isfinite(m->getStress()) && std::isfinite(m->getTangent()))
                << type << " at " << x;
            m->commitState();
        }
    }
}

// A symmetric spring under a symmetric history answers with antisymmetric loops.
TEST_F(ImkLaws, LoopsAreAntisymmetric) {
    const std::string modes = "10 10 0 10 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1";
    for (const std::string& words :
         {"Bilin02 1 " + backbone + modes, "ModIMKPinching02 1 " + backbone + pinch + modes}) {
        auto up = make(words);
        auto down = make(words);
        for (const double x : cycles({0.35, -0.35, 0.2, -0.2, 0.1}, 0.01)) {
            up->setTrialStrain(x);
            down->setTrialStrain(-x);
            EXPECT_NEAR(up->getStress(), -down->getStress(), 1e-8) << words << " at " << x;
            up->commitState();
            down->commitState();
        }
    }
}

TEST_F(ImkLaws, Bilin02HasItsStiffnessBeforeTheFirstStep) {
    auto m = make("Bilin02 1 1000 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 "
                  "1 1 2");
    EXPECT_DOUBLE_EQ(m->getInitialTangent(), 3000);
    EXPECT_DOUBLE_EQ(m->getTangent(), 3000);
}

TEST_F(ImkLaws, Bilin02RefusesBadInput) {
    const std::string rest = "0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1";
    const struct {
        std::string words;
        const char* message;
    } cases[] = {
        {"1000 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1",
         "PDNeg?  <nFactor?"},
        {"1000 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 " + rest + " 0 1", "PDNeg?  <nFactor?"},
        {"0 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 " + rest, "Ke must be positive"},
        {"1000 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 0.2 0.2 0 0.5 0.3 0.3 1 1 1 1",
         "Thetapc_pos must not be 0"},
        // -(0.2 * 50 + 100) / (1000 * Thetapc) = 0.05 for Thetapc = -2.2.
        {"1000 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 0.2 0.2 -2.2 0.5 0.3 0.3 1 1 1 1",
         "AsPos equals the post-capping ratio"},
    };
    for (const auto& c : cases) {
        try {
            make("Bilin02 1 " + c.words);
            ADD_FAILURE() << c.words;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.words;
        }
    }
}

TEST_F(ImkLaws, PeakOriented02RefusesBadInput) {
    const std::string head = "1000 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 ";
    const struct {
        std::string words;
        const char* message;
    } cases[] = {
        {head + "0.2 0.2 0.5 0.5 0.3 0.3 1 1 1", "C_Fp?, C_Fn?, <nFactor?>"},
        {head + "0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1 0 0 0 1", "C_Fp?, C_Fn?, <nFactor?>"},
        {"-5 0.05 0.05 100 -100 0 0 0 0 1 1 1 1 0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1",
         "Ke must be positive"},
        {head + "0.2 0.2 0.5 0 0.3 0.3 1 1 1 1", "thetaPCneg must not be 0"},
    };
    for (const auto& c : cases) {
        try {
            make("ModIMKPeakOriented02 1 " + c.words);
            ADD_FAILURE() << c.words;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.words;
        }
    }
}

// A trial at the committed deformation returns the committed state at once, except that
// ModIMKPinching goes through the whole update when that deformation is exactly 0: coming back
// to 0 from a positive peak, the repeated trial there is a reversal toward positive.
TEST_F(ImkLaws, PinchingUpdatesARepeatedTrialAtZero) {
    for (const std::string type : {"ModIMKPinching", "ModIMKPinching02"}) {
        auto m = make(type + " 1 " + backbone + pinch + "0 0 0 0 1 1 1 1 " + deformations);
        for (const double x : {0.1, 0.2, 0.3, 0.2, 0.1, 0.0}) {
            m->setTrialStrain(x);
            m->commitState();
        }
        const double force = m->getStress(), tangent = m->getTangent();
        ASSERT_LT(force, 0);
        ASSERT_LT(tangent, 999);
        m->setTrialStrain(0.0);
        EXPECT_DOUBLE_EQ(m->getStress(), force) << type;
        // Unloading the negative force runs at the unloading stiffness, here still Ke.
        EXPECT_DOUBLE_EQ(m->getTangent(), type == "ModIMKPinching" ? 1000 : tangent) << type;
    }
}

TEST_F(ImkLaws, PinchingRefusesBadInput) {
    const std::string head = backbone + pinch + "0 0 0 0 1 1 1 1 ";
    const struct {
        std::string words;
        const char* message;
    } cases[] = {
        {"ModIMKPinching02 1 " + head + "0.2 0.2 0.5 0.5 0.3 0.3 1 1 1", "DNeg?, <nFactor?>"},
        {"ModIMKPinching 1 " + head + deformations + " 0 1", "DNeg?, <nFactor?>"},
        {"ModIMKPinching 1 " + head + "0.2 0.2 0 0.5 0.3 0.3 1 1 1 1", "thetaPCpos must not be 0"},
        {"ModIMKPinching02 1 0 0.05 0.05 100 -100 " + pinch + "0 0 0 0 1 1 1 1 " + deformations,
         "Ke must be positive"},
    };
    for (const auto& c : cases) {
        try {
            make(c.words);
            ADD_FAILURE() << c.words;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), testing::HasSubstr(c.message)) << c.words;
        }
    }
}

} // namespace
} // namespace velmora
