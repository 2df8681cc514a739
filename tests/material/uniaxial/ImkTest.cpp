#include "support/contract/UniaxialContract.h"

namespace velmora {
namespace {

// Ke 1000, hardening 0.05, yield 100, pre-capping 0.2, post-capping 0.5, residual 0.3 and
// ultimate 1 on both sides: hardening to 110 at 0.3, softening at -220 to 30 from 0.6636.
const std::string backbone = "1000 0.05 0.05 100 -100 ";
const std::string deformations = "0.2 0.2 0.5 0.5 0.3 0.3 1 1 1 1";

const UniaxialRow rows[] = {
    {.name = "BilinFollowsItsBackbone",
     .definitions = "Bilin 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000},
                {0.2, 105, 50},
                {0.3, 110, 50},
                {0.5, 66, -220},
                {0.8, 30 + 0.8e-7, 1e-7},
                {0.9, 30, 1e-7},
                {1.1, 1e-10, 1e-7}},
     // At the step that ends an excursion the tangent is the backbone's at the last reversal.
     .exactTangent = false},
    // Back from 0.25 the step to 0 ends an excursion: with Et = Ei = 11.875 the basic strength
    // deteriorates by 11.875 / (100 - 11.875), which moves the negative yield point to -86.52,
    // the capping point to (-0.3541, -98.10) and the post-capping slope to -177.65. The step ends
    // on the new target, where the unloading line meets the negative post-yield line.
    {.name = "BilinDeterioratesItsBasicStrength",
     .definitions = "Bilin 1 " + backbone + "1 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = {{0.25, 107.5, 50},
                {0, -80.08116072320448, 43.26241134751774},
                {-0.5, -72.17939192010193, -177.64944275582575}},
     .exactTangent = false},
    // The reversal at 0.25 takes (13.4375 - 5.7781) / (200 - 7.6594) of the unloading stiffness;
    // the step ends an excursion, and the tangent is the backbone's at the last negative reversal.
    {.name = "BilinDeterioratesItsUnloadingStiffness",
     .definitions = "Bilin 1 " + backbone + "0 0 0 1 1 1 1 1 " + deformations,
     .amplitude = 0.6,
     .points = {{0.25, 107.5, 50}, {0.1, -36.52671042583955, 1000}, {-0.1, -100, 50}},
     .exactTangent = false},
    {.name = "BilinWithAllModes",
     .definitions = "Bilin 1 1000 0.05 0.03 100 -80 10 10 10 10 1 1 1 1 " + deformations + " 10",
     .amplitude = 0.9,
     .points = {{0.005, 55, 11000}, {0.01, 100 + 0.05 / 10.5 * 11000 * (0.01 - 1 / 110.0)}},
     .exactTangent = false},
    {.name = "PeakOrientedFollowsItsBackbone",
     .definitions = "ModIMKPeakOriented 1 " + backbone + "0 0 0 0 1 1 1 1 " + deformations,
     .amplitude = 0.9,
     .points = {{0.05, 50, 1000},
                {0.2, 105, 50},
                {0.3, 110, 50},
                {0.5, 66, -220},
                {0.8, 30 + 0.8e-7, 1e-7},
                {1.1, 1e-10, 1e-7},
                {1.2, 0, 0}}},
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
};
INSTANTIATE_TEST_SUITE_P(Imk, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

} // namespace
} // namespace velmora
