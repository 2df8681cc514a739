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
};
INSTANTIATE_TEST_SUITE_P(AdvancedSteel, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

} // namespace
} // namespace velmora
