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

} // namespace
} // namespace velmora
