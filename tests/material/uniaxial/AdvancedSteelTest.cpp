#include "core/Information.h"
#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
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
          "SteelMPF 1 400 350 200000 0.02 0.01 20 0.925 0.15"}) {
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
