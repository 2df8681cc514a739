#include "core/Information.h"
#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "material/uniaxial/steel/thermal/CarbonSteelAtTemperature.h"
#include "support/MemoryChannel.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

/// The Menegotto-Pinto curve from (er, sr) towards (e0, s0), as the papers write it.
double curve(double x, double er, double sr, double e0, double s0, double b, double R) {
    const double xi = (x - er) / (e0 - er);
    return sr + (s0 - sr) * xi * (b + (1 - b) / std::pow(1 + std::pow(std::abs(xi), R), 1 / R));
}

double curveTangent(double x, double er, double sr, double e0, double s0, double b, double R) {
    const double P = std::pow(std::abs((x - er) / (e0 - er)), R);
    return (s0 - sr) / (e0 - er) * (b + (1 - b) / std::pow(1 + P, 1 + 1 / R));
}

// SteelMPF 400/350: out to 5 yield strains in tension, then back. The first reversal measures
// the curvature's excursion from -fyn/E0, and the new branch aims at the compression asymptote
// through the committed point.
namespace mpf {
constexpr double E0 = 200000, fyp = 400, fyn = 350, bp = 0.02, bn = 0.01, R0 = 20;
constexpr double epsyp = fyp / E0, epsyn = fyn / E0;
const double peak = curve(0.01, 0, 0, epsyp, fyp, bp, R0);
const double target = (-fyn * (1 - bn) + E0 * 0.01 - peak) / ((1 - bn) * E0);
const double excursion = std::abs(-epsyn - target) / epsyn;
const double reversedR = R0 - excursion * R0 * 0.925 / (excursion + 0.15);
const double targetStress = peak + E0 * (target - 0.01);
} // namespace mpf

// Back stress 7000 and radius 400 + 3000 times the first flow.
namespace j2 {
const double firstFlow = 200.0 / 210000;
const double secondFlow =
    (200000 * (0.003 + firstFlow) + 7000 * firstFlow - 400 - 3000 * firstFlow) / 210000;
} // namespace j2

// SteelMP 400 200000 0.02 out to 5 yield strains, then back: the new branch heads for the
// compression asymptote, its curvature set by the distance of its target from -fy / E0.
namespace mp {
constexpr double E0 = 200000, fy = 400, b = 0.02, Esh = b * E0, epsy = fy / E0;
const double peak = curve(0.01, 0, 0, epsy, fy, b, 20);
const double target = (peak + fy - E0 * 0.01 - epsy * Esh) / (Esh - E0);
const double targetStress = Esh * (target + epsy) - fy;
const double xi = std::abs(-epsy - target) / epsy;
const double R = 20 - 18.5 * xi / (xi + 0.15);
// With a1 = 0.02 and a2 = 1 the extreme of 5 yield strains shifts the asymptote by 32.
constexpr double q = 400 * 0.02 * (5 - 1);
const double shiftedTarget = (peak + fy + q - E0 * 0.01 - epsy * Esh) / (Esh - E0);
const double shiftedStress = Esh * (shiftedTarget + epsy) - fy - q;
const double shiftedXi = std::abs(-epsy - shiftedTarget) / epsy;
const double shiftedR = 20 - 18.5 * shiftedXi / (shiftedXi + 0.15);
} // namespace mp

/// The stress after a first tensile step d of the brace below, its flow q = (N / Y)^3 d found by
/// substitution, which converges fast while the flow is small.
double brbFirstStress(double d) {
    double q = 0;
    for (int i = 0; i < 100; ++i) {
        const double N = 200000 * (d - q) - 0.02 * 200000 * q;
        const double Y = 300 + 100 * (1 - std::exp(-q / 0.01));
        q = std::pow(N / Y, 3) * d;
    }
    return 200000 * (d - q);
}

// Dodd-Restrepo steel 460 650 0.01 0.12 200000 0.05 600, from its published equations in natural
// strain and true stress: elastic, the plateau, the power-law hardening through (0.05, 600), and
// an unloading line whose modulus has fallen with the plastic offset.
namespace dr {
constexpr double Fy = 460, E = 200000;
const double shStrain = std::log(1.01), ultStrain = std::log(1.12), fsu = 1.12 * 650;
const double D = ultStrain - std::log(1.05), M = ultStrain - shStrain;
const double P =
    std::log((D * fsu + 1.05 * 600 - fsu) / (1.01 * Fy - fsu + M * fsu)) / std::log(D / M);

double hardeningTrueStress(double strain) {
    const double natural = std::log(1 + strain);
    const double S = Fy * 1.01 - fsu + M * fsu;
    return fsu + S * std::pow((ultStrain - natural) / M, P) - fsu * (ultStrain - natural);
}

const double peak = hardeningTrueStress(0.03);
const double offset = std::log(1.03) - peak / E;
const double Eu =
    E * (static_cast<double>(0.82f) + 1 / (static_cast<double>(5.55f) + 1000 * offset));
const double unloaded = peak + Eu * (std::log(1.029) - std::log(1.03));
const double elastic = E * std::log(1.001);

const std::vector<UniaxialRow::Point> points = {
    {0.001, elastic / 1.001, (E - elastic) / (1.001 * 1.001)},
    {0.005, Fy, 0},
    {0.03, peak / 1.03},
    {0.029, unloaded / 1.029, (Eu - unloaded) / (1.029 * 1.029)},
};
} // namespace dr

const UniaxialRow rows[] = {
    {
        .name = "SteelMPF",
        .definitions = "SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15",
        .amplitude = 0.02,
        .points = {{mpf::epsyp, 400 * (0.02 + 0.98 / std::pow(2, 1 / 20.0)),
                    200000 * (0.02 + 0.98 / std::pow(2, 1 + 1 / 20.0))},
                   {0.01, mpf::peak, curveTangent(0.01, 0, 0, mpf::epsyp, 400, 0.02, 20)},
                   {0.008,
                    curve(0.008, 0.01, mpf::peak, mpf::target, mpf::targetStress, 0.01,
                          mpf::reversedR),
                    curveTangent(0.008, 0.01, mpf::peak, mpf::target, mpf::targetStress, 0.01,
                                 mpf::reversedR)}},
    },
    {
        .name = "SteelMPFIsotropic",
        .definitions = "SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15 0.02 3 0.03 2",
        .amplitude = 0.02,
        .points = {{-0.001, curve(-0.001, 0, 0, -mpf::epsyn, -350, 0.01, 20)}},
    },
    // Hardening of H = 10000 in all: a plastic step takes up f / (E + H) of plastic strain.
    {.name = "UniaxialJ2Plasticity",
     .definitions = "UniaxialJ2Plasticity 1 200000 400 7000 3000",
     .amplitude = 0.01,
     .points = {{0.001, 200, 200000},
                {0.003, 200000 * (0.003 - j2::firstFlow), 200000.0 * 10000 / 210000},
                {-0.001, 200000 * (-0.001 - j2::firstFlow), 200000},
                {-0.003, 200000 * (-0.003 - j2::firstFlow + j2::secondFlow),
                 200000.0 * 10000 / 210000}},
     .sensitiveTo = {{"sigmaY", 400}, {"E", 200000}, {"Hkin", 7000}, {"H_iso", 3000}}},
    {.name = "SteelMP",
     .definitions = "SteelMP 1 400 200000 0.02",
     .amplitude = 0.02,
     .points = {{mp::epsy, 386.647, 200000 * (0.02 + 0.98 / std::pow(2, 1 + 1 / 20.0))},
                {0.01, mp::peak},
                {0.008, curve(0.008, 0.01, mp::peak, mp::target, mp::targetStress, 0.02, mp::R),
                 curveTangent(0.008, 0.01, mp::peak, mp::target, mp::targetStress, 0.02, mp::R)}},
     .tolerance = 1e-6,
     .sensitiveTo = {{"fy", 400}, {"E", 200000}, {"b", 0.02}}},
    {.name = "SteelMPIsotropic",
     .definitions = "SteelMP 1 400 200000 0.02 20 18.5 0.15 0.02 1",
     .amplitude = 0.02,
     .points = {{0.01, mp::peak},
                {0.008, curve(0.008, 0.01, mp::peak, mp::shiftedTarget, mp::shiftedStress, 0.02,
                              mp::shiftedR)}},
     .sensitiveTo = {{"sigmaY", 400}, {"E", 200000}, {"b", 0.02}}},
    {.name = "Steel03",
     .definitions = "Steel03 1 400 200000 0.02 20 0.925 0.15",
     .amplitude = 0.02,
     .points = {{0.01, mp::peak},
                {0.008, curve(0.008, 0.01, mp::peak, mp::target, mp::targetStress, 0.02, mp::R)}}},
    // Small coefficients start the curvature at 0.6 r.
    {.name = "Steel03Piecewise",
     .definitions = "Steel03 1 400 200000 0.02 20 0.05 0.05 0.1 2 0.1 2",
     .amplitude = 0.02,
     .points = {{-mp::epsy, -400 * (0.02 + 0.98 / std::pow(2, 1 / 12.0)),
                 200000 * (0.02 + 0.98 / std::pow(2, 1 + 1 / 12.0))}}},
    // The flow's own check is SteelBRBFlow below.
    {.name = "SteelBRB",
     .definitions = "SteelBRB 1 200000 300 400 3 0.02 0.01 450 2.5 0.03 0.02",
     .amplitude = 0.008,
     .points = {{1e-4, brbFirstStress(1e-4)}},
     .tolerance = 1e-9,
     .copyKeepsState = false,
     .restorable = false},
    {.name = "Steel01Thermal",
     .definitions = "Steel01Thermal 1 400 200000 0.02",
     .amplitude = 0.01,
     .points = {{0.001, 200, 200000}, {0.004, 408, 4000}, {0.003, 208, 200000}},
     .sensitiveTo = {{"fy", 400}, {"E", 200000}, {"b", 0.02}}},
    // Without options: no hardening, the curvature 50 at the yield point, which the first
    // branch reaches with xi = 1.
    {.name = "Steel4",
     .definitions = "Steel4 1 400 200000",
     .amplitude = 0.01,
     .points = {{0.002, 400 / std::pow(2, 1 / 50.0)},
                {0.004, 800 / std::pow(1 + std::pow(2, 50), 1 / 50.0)}},
     .exactTangent = false,
     .restorable = false},
    {.name = "Steel4AsymmetricWithMemory",
     .definitions = "Steel4 1 400 200000 -asym -kin 0.02 20 0.1 0.15 0.01 18 0.1 0.15 -iso 0.01 1 "
                    "0.005 2 0 0.02 1 0.01 2 -ult 600 10 550 10 -init 20",
     .amplitude = 0.012,
     .points = {{-0.0001, 20 - 200000 * 0.0001, 200000}},
     .tolerance = 1e-5,
     .exactTangent = false,
     .restorable = false},
    {.name = "Dodd_Restrepo",
     .definitions = "Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600",
     .amplitude = 0.03,
     .points = dr::points,
     .exactTangent = false,
     .copyKeepsState = false},
    // On the compression plateau the true stress is -Fy / (1 + strain).
    {.name = "DoddRestrepo",
     .definitions = "DoddRestrepo 1 460 650 0.01 0.12 200000 0.05 600 0.9",
     .amplitude = 0.03,
     .points = {{-0.005, -460 / (0.995 * 0.995)}},
     .exactTangent = false,
     .copyKeepsState = false},
    // The divisor scales every strain given.
    {.name = "Restrepo",
     .definitions = "Restrepo 1 460 650 0.02 0.24 200000 0.1 600 2 2",
     .amplitude = 0.03,
     .points = dr::points,
     .exactTangent = false,
     .copyKeepsState = false},
};
INSTANTIATE_TEST_SUITE_P(AdvancedSteel, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using AdvancedSteel = UniaxialFixture;

// Kinematic before isotropic in one, the other way round in the other.
TEST_F(AdvancedSteel, J2PlasticityIsTheHardeningMaterial) {
    const auto j2 = make("UniaxialJ2Plasticity 1 200000 400 7000 3000");
    const auto hardening = make("Hardening 1 200000 400 3000 7000");
    for (int step = 1; step < 80; ++step) {
        const double strain = 0.0001 * step * std::sin(0.3 * step);
        j2->setTrialStrain(strain);
        hardening->setTrialStrain(strain);
        ASSERT_NEAR(j2->getStress(), hardening->getStress(), 1e-9) << step;
        ASSERT_NEAR(j2->getTangent(), hardening->getTangent(), 1e-6) << step;
        j2->commitState();
        hardening->commitState();
    }
}

// The response words number the gradients from 1, the strain sensitivity as the stress's.
TEST_F(AdvancedSteel, SensitivityResponsesOfEachGradient) {
    for (const char* definition :
         {"SteelMP 1 400 200000 0.02", "UniaxialJ2Plasticity 1 200000 400 7000 3000"}) {
        SCOPED_TRACE(definition);
        const auto material = make(definition);
        Parameter parameter(1);
        const std::string_view fy = "fy";
        ASSERT_EQ(material->setParameter({&fy, 1}, parameter), 0);
        parameter.activate(true);
        const double strainGradients[] = {1e-6, -3e-6};
        for (const double strain : {0.001, 0.004, 0.003}) {
            material->setTrialStrain(strain);
            for (int gradIndex = 0; gradIndex < 2; ++gradIndex)
                ASSERT_EQ(material->commitSensitivity(strainGradients[gradIndex], gradIndex, 2), 0);
            material->commitState();
        }
        ASSERT_NE(material->getStressSensitivity(0, false),
                  material->getStressSensitivity(1, false));
        for (int gradIndex = 0; gradIndex < 2; ++gradIndex) {
            for (const std::string stem : {"stressSensitivity ", "strainSensitivity "}) {
                const std::string word = stem + std::to_string(gradIndex + 1);
                const std::string_view words[] = {word};
                DummyStream output;
                const auto response = material->setResponse(words, output);
                ASSERT_TRUE(response);
                ASSERT_EQ(response->getResponse(), 0);
                EXPECT_EQ(response->getInformation().doubleValue,
                          stem.starts_with("stress")
                              ? material->getStressSensitivity(gradIndex, false)
                              : strainGradients[gradIndex])
                    << word;
            }
        }
    }
}

constexpr const char* brb = "SteelBRB 1 200000 300 400 3 0.02 0.01 450 2.5 0.03 0.02";

double responseOf(UniaxialMaterial& material, const char* word) {
    const std::string_view words[] = {word};
    DummyStream output;
    const auto response = material.setResponse(words, output);
    EXPECT_TRUE(response) << word;
    EXPECT_EQ(response->getResponse(), 0);
    return response->getInformation().doubleValue;
}

// Each step's plastic increment q solves q = |N / Y|^alpha d, N the shifted stress after it and
// Y the yield stress at the cumulative plastic strain after it.
TEST_F(AdvancedSteel, SteelBRBFlow) {
    const auto material = make(brb);
    double strain = 0, stress = 0, plastic = 0, cumulative = 0;
    for (int step = 1; step < 60; ++step) {
        const double next = 0.0004 * step * std::sin(0.4 * step);
        ASSERT_EQ(material->setTrialStrain(next), 0);
        const double newPlastic = responseOf(*material, "plasticStrain");
        const double q = newPlastic - plastic;
        double d = next - strain;
        const bool throughZero = stress * d < 0 && std::abs(stress / 200000) < std::abs(d);
        if (stress * d < 0 && !throughZero) {
            EXPECT_EQ(q, 0) << step;
        } else {
            if (throughZero)
                d += stress / 200000;
            const bool tension = stress != 0 ? stress > 0 : d > 0;
            const bool towardsTension = throughZero ? stress < 0 : tension;
            const double sY = towardsTension ? 400 : 450, alpha = towardsTension ? 3 : 2.5;
            const double beta = towardsTension ? 0.02 : 0.03, delta = towardsTension ? 0.01 : 0.02;
            const double newCumulative = cumulative + std::abs(q);
            const double Y = 300 + (sY - 300) * (1 - std::exp(-newCumulative / delta));
            const double N = material->getStress() - beta * 200000 * newPlastic;
            EXPECT_NEAR(q, std::pow(std::abs(N / Y), alpha) * d, 1e-13) << step;
            EXPECT_NEAR(responseOf(*material, "cumPlasticStrain"), newCumulative, 1e-15);
        }
        EXPECT_NEAR(material->getStress(), stress + 200000 * (next - strain - q), 1e-8) << step;
        material->commitState();
        strain = next;
        stress = material->getStress();
        plastic = newPlastic;
        cumulative = responseOf(*material, "cumPlasticStrain");
    }
    EXPECT_GT(responseOf(*material, "dissipatedEnergy"), 0);
}

// From zero stress a compressive step flows with the compression set: mirrored, it is the
// tensile step of the brace whose sets are exchanged.
TEST_F(AdvancedSteel, SteelBRBCompressesWithItsCompressionSet) {
    const auto material = make(brb);
    const auto mirrored = make("SteelBRB 1 200000 300 450 2.5 0.03 0.02 400 3 0.02 0.01");
    material->setTrialStrain(-0.003);
    mirrored->setTrialStrain(0.003);
    EXPECT_NEAR(material->getStress(), -mirrored->getStress(), 1e-9);
    EXPECT_NEAR(material->getTangent(), mirrored->getTangent(), 1e-6);
}

// A spring that was never strained is as stiff as its modulus.
TEST_F(AdvancedSteel, UnstrainedSteelsHaveTheirModulus) {
    for (const char* definition :
         {brb, "SteelMP 1 400 200000 0.02", "UniaxialJ2Plasticity 1 200000 400 7000 3000",
          "Steel03 1 400 200000 0.02 20 0.925 0.15",
          "SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15",
          "Steel4 1 400 200000 -kin 0.02 20 0.1 0.15", "Steel01Thermal 1 400 200000 0.02",
          "Steel02Thermal 1 400 200000 0.02",
          "Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600"}) {
        const auto material = make(definition);
        EXPECT_EQ(material->getTangent(), 200000) << definition;
        EXPECT_EQ(material->getCopy()->getTangent(), 200000) << definition;
    }
}

// The parameters are reached by their ids only; the first gradient and a later one.
TEST_F(AdvancedSteel, SteelBRBSensitivitiesMatchFiniteDifferences) {
    const double values[] = {200000, 300, 400, 3, 0.02, 0.01, 450, 2.5, 0.03, 0.02};
    constexpr double change = 1e-6;
    for (int id = 1; id <= 10; ++id) {
        for (const int gradIndex : {0, 1}) {
            SCOPED_TRACE("parameter " + std::to_string(id) + ", gradient " +
                         std::to_string(gradIndex));
            std::unique_ptr<UniaxialMaterial> materials[3];
            for (int i = 0; i < 3; ++i) {
                materials[i] = make(brb);
                Information info;
                info.setDouble(values[id - 1] * (1 + (i - 1) * change));
                ASSERT_EQ(materials[i]->updateParameter(id, info), 0);
                materials[i]->activateParameter(id);
            }
            auto& [below, material, above] = materials;
            const double h = change * values[id - 1];
            double largest = 0;
            std::vector<double> sensitivities, differences;
            for (int step = 1; step < 50; ++step) {
                const double strain = 0.0004 * step * std::sin(0.4 * step);
                above->setTrialStrain(strain);
                below->setTrialStrain(strain);
                differences.push_back((above->getStress() - below->getStress()) / (2 * h));
                largest = std::max(largest, std::abs(differences.back()));
                material->setTrialStrain(strain);
                sensitivities.push_back(material->getStressSensitivity(gradIndex, true));
                ASSERT_EQ(material->commitSensitivity(0, gradIndex, 2), 0);
                for (const auto& each : materials)
                    each->commitState();
            }
            for (std::size_t i = 0; i < differences.size(); ++i)
                ASSERT_NEAR(sensitivities[i], differences[i], 1e-4 * largest + 1e-9) << i;
        }
    }
}

// EN 1993-1-2 at a rise t above 20 degrees.
TEST(CarbonSteelAtTemperature, FollowsTheStandard) {
    struct Case {
        double t, ky, kE, elongation;
    };
    const double theta = 750;
    const Case cases[] = {
        {0, 1, 1, 0},
        {1, 1, 1, 1.2164e-5},
        {-10, 1, 1, -1.2164e-4},
        {80, 1, 1, 1.2e-5 * 100 + 4e-9 * 100 * 100 - 2.416e-4},
        {180, 1, 0.9, 1.2e-5 * 200 + 4e-9 * 200 * 200 - 2.416e-4},
        {230, 1, 0.85, 1.2e-5 * 250 + 4e-9 * 250 * 250 - 2.416e-4},
        {480, 0.78, 0.6, 1.2e-5 * 500 + 4e-9 * 500 * 500 - 2.416e-4},
        {730, 0.17, 0.11, 1.2e-5 * theta + 4e-9 * theta * theta - 2.416e-4},
        {840, 0.08, 0.0765, 0.011},
        {1180, 0, 0, 0.0178},
    };
    for (const Case& c : cases) {
        CarbonSteelAtTemperature properties;
        ASSERT_TRUE(carbonSteelAt(c.t, properties)) << c.t;
        EXPECT_NEAR(properties.ky, c.ky, 1e-12) << c.t;
        EXPECT_NEAR(properties.kE, c.kE, 1e-12) << c.t;
        EXPECT_NEAR(properties.elongation, c.elongation, 1e-12) << c.t;
    }
    EXPECT_NEAR(cases[7].elongation, 0.0110084, 1e-12);

    HeatedSteel steel{400, 200000, 0};
    steel.heat(480, 400, 200000);
    const HeatedSteel before = steel;
    steel.heat(1200, 400, 200000);
    EXPECT_EQ(steel.fy, before.fy);
    EXPECT_EQ(steel.E0, before.E0);
    EXPECT_EQ(steel.elongation, before.elongation);
}

/// Heats a thermal steel to t as a thermal section does, and gives its modulus.
double heatTo(UniaxialMaterial& material, double t) {
    Information exchange(Vector(4));
    exchange.setVector({t, 0, 0, t});
    EXPECT_EQ(material.getVariable("ElongTangent", exchange), 0);
    return exchange.vectorValue(1);
}

double trialAt(UniaxialMaterial& material, double strain, double t) {
    double stress = 0, tangent = 0, elongation = 0;
    EXPECT_EQ(material.setTrial(strain, t, stress, tangent, elongation, 0), 0);
    return stress;
}

// At 480 degrees of rise the strength is 0.78 fy and the modulus 0.6 E0; a heated copy is
// heated from the ambient values again, and a reset run replays the first.
TEST_F(AdvancedSteel, HeatedBilinearSteel) {
    const auto material = make("Steel01Thermal 1 400 200000 0.02");
    EXPECT_EQ(heatTo(*material, 480), 120000);
    EXPECT_NEAR(trialAt(*material, 0.001, 480), 120, 1e-9);
    EXPECT_NEAR(trialAt(*material, 0.01, 480), 0.02 * 120000 * 0.01 + 312 * 0.98, 1e-9);
    material->commitState();
    const auto copy = material->getCopy();
    EXPECT_EQ(heatTo(*copy, 480), 120000);
    EXPECT_EQ(trialAt(*copy, 0.009, 480), trialAt(*material, 0.009, 480));

    const auto run = [&] {
        std::vector<double> stresses;
        for (const double t : {0.0, 100.0, 300.0, 300.0, 500.0}) {
            heatTo(*material, t);
            for (const double strain : {0.002, -0.001, 0.003}) {
                stresses.push_back(trialAt(*material, strain, t));
                material->commitState();
            }
        }
        return stresses;
    };
    ASSERT_EQ(material->revertToStart(), 0);
    const std::vector<double> first = run();
    ASSERT_EQ(material->revertToStart(), 0);
    EXPECT_EQ(run(), first);
}

// At a constant temperature the curved thermal steel is the curved steel, and keeps it
// whatever wild trials come between; without a temperature it refuses to move.
TEST_F(AdvancedSteel, CurvedThermalSteelAtAmbientIsSteel02) {
    const auto thermal = make("Steel02Thermal 1 400 200000 0.02 18 0.925 0.15 0.1 1 0.1 1");
    const auto steel02 = make("Steel02 1 400 200000 0.02 18 0.925 0.15 0.1 1 0.1 1");
    for (int step = 1; step < 60; ++step) {
        const double strain = 0.0003 * step * std::sin(0.3 * step);
        heatTo(*thermal, 0);
        trialAt(*thermal, -3 * strain, 0);
        thermal->revertToLastCommit();
        ASSERT_NEAR(trialAt(*thermal, strain, 0),
                    (steel02->setTrialStrain(strain), steel02->getStress()), 1e-9)
            << step;
        ASSERT_NEAR(thermal->getTangent(), steel02->getTangent(), 1e-5) << step;
        thermal->commitState();
        steel02->commitState();
    }
    EXPECT_LT(thermal->setTrialStrain(0.001, 0), 0);
}

// An abandoned hot trial leaves the strength and modulus of the last commit.
TEST_F(AdvancedSteel, CurvedThermalSteelRevertsItsHeating) {
    const auto material = make("Steel02Thermal 1 400 200000 0.02");
    heatTo(*material, 0);
    trialAt(*material, 0.004, 0);
    material->commitState();
    const double committedStress = material->getStress();
    EXPECT_EQ(heatTo(*material, 480), 120000);
    trialAt(*material, 0.005, 480);
    material->revertToLastCommit();
    EXPECT_EQ(material->getInitialTangent(), 200000);
    EXPECT_EQ(material->getStress(), committedStress);
    const auto fresh = make("Steel02Thermal 1 400 200000 0.02");
    trialAt(*fresh, 0.004, 0);
    fresh->commitState();
    EXPECT_EQ(trialAt(*material, 0.0045, 0), trialAt(*fresh, 0.0045, 0));
}

// The curved thermal steel takes no step without a temperature, so it is saved here on a heated
// path of its own: sent and received halfway, it goes on as the original.
TEST_F(AdvancedSteel, CurvedThermalSteelGoesOnFromItsRecords) {
    const auto path = [](UniaxialMaterial& material, int first, int end) {
        std::vector<double> results;
        for (int step = first; step < end; ++step) {
            const double temperature = 20.0 * step;
            heatTo(material, temperature);
            results.push_back(
                trialAt(material, 0.0004 * step * std::sin(0.37 * step), temperature));
            results.push_back(material.getTangent());
            material.commitState();
        }
        return results;
    };
    const auto material = make("Steel02Thermal 1 400 200000 0.02");
    path(*material, 1, 20);
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getTag(), 1);
    EXPECT_EQ(path(*restored, 20, 40), path(*material, 20, 40));
}

// The initial stress is held until the strain moves, and the strain reported includes its offset.
TEST_F(AdvancedSteel, Steel4HoldsItsInitialStress) {
    const auto material = make("Steel4 1 350 200000 -foo -init 100 -mem 0");
    ASSERT_EQ(material->setTrialStrain(0.0), 0);
    EXPECT_EQ(material->getStrain(), 0.0005);
    EXPECT_EQ(material->getStress(), 100);
    EXPECT_EQ(material->getTangent(), 200000);
}

// After a small inner cycle the memory takes the larger branch up again: the reload ends nearer
// the monotonic curve than without it.
TEST_F(AdvancedSteel, Steel4RemembersTheBranchAnInnerCycleInterrupted) {
    const char* hardening = "Steel4 1 400 200000 -kin 0.05 20 0.1 0.15";
    const auto monotonic = make(hardening);
    monotonic->setTrialStrain(0.012);
    double stresses[2] = {};
    for (const int cycles : {0, 50}) {
        const auto material = make(std::string(hardening) + " -mem " + std::to_string(cycles));
        for (const double strain : {0.005, 0.01, 0.007, 0.012}) {
            material->setTrialStrain(strain);
            material->commitState();
        }
        stresses[cycles == 0 ? 0 : 1] = material->getStress();
    }
    EXPECT_LT(std::abs(stresses[1] - monotonic->getStress()),
              std::abs(stresses[0] - monotonic->getStress()));
}

// Past its ultimate strain the bar has broken; a broken trial that is abandoned leaves the bar
// whole.
TEST_F(AdvancedSteel, DoddRestrepoFractures) {
    const auto material = make("Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600");
    const auto whole = make("Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600");
    for (auto* each : {material.get(), whole.get()}) {
        each->setTrialStrain(0.05);
        each->commitState();
    }
    material->setTrialStrain(0.13);
    EXPECT_EQ(material->getStress(), 0);
    EXPECT_EQ(material->getTangent(), 0);
    material->revertToLastCommit();
    material->setTrialStrain(0.08);
    whole->setTrialStrain(0.08);
    EXPECT_EQ(material->getStress(), whole->getStress());
    EXPECT_GT(material->getStress(), 600);
}

// 20 (1 - 0.925 xi / (xi + 0.15)) is 20 - 18.5 xi / (xi + 0.15).
TEST_F(AdvancedSteel, Steel03IsSteelMPWithItsCurvature) {
    const auto steel03 = make("Steel03 1 400 200000 0.02 20 0.925 0.15");
    const auto steelMP = make("SteelMP 1 400 200000 0.02");
    for (int step = 1; step < 80; ++step) {
        const double strain = 0.0003 * step * std::sin(0.3 * step);
        // A wild trial first, which neither may keep.
        steel03->setTrialStrain(-strain * 3);
        steelMP->setTrialStrain(-strain * 3);
        steel03->setTrialStrain(strain);
        steelMP->setTrialStrain(strain);
        ASSERT_NEAR(steel03->getStress(), steelMP->getStress(), 1e-9) << step;
        ASSERT_NEAR(steel03->getTangent(), steelMP->getTangent(), 1e-5) << step;
        steel03->commitState();
        steelMP->commitState();
    }
}

// A trial back at the committed strain is the committed state, whatever came before it.
TEST_F(AdvancedSteel, TrialAtTheCommittedStrainIsTheCommittedState) {
    for (const char* definition :
         {"SteelMP 1 400 200000 0.02", "Steel03 1 400 200000 0.02 20 0.925 0.15",
          "SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15",
          "Steel4 1 400 200000 -kin 0.02 20 0.1 0.15", "Steel01Thermal 1 400 200000 0.02",
          "Steel02Thermal 1 400 200000 0.02",
          "Dodd_Restrepo 1 460 650 0.01 0.12 200000 0.05 600"}) {
        const auto material = make(definition);
        material->setTrialStrain(0.003);
        material->commitState();
        const double stress = material->getStress();
        material->setTrialStrain(-0.01);
        material->setTrialStrain(0.003);
        EXPECT_EQ(material->getStress(), stress) << definition;
        material->commitState();
        material->setTrialStrain(0.004);
        material->commitState();
        material->setTrialStrain(0);
        EXPECT_LT(material->getStress(), 0.004 * 200000 - 400) << definition;
    }
}

} // namespace
} // namespace velmora
