#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace velmora {
namespace {

// The laws of the panels: bars of 400 and 200000 in concrete of 30 (SteelZ01), tendons of
// 1600/195000/1860 without a prestrain of their own (TendonL01), and the two membrane concretes.
const std::string components = "uniaxialMaterial SteelZ01 11 400 200000 30 0.01\n"
                               "uniaxialMaterial SteelZ01 12 400 200000 30 0.01\n"
                               "uniaxialMaterial TendonL01 13 1600 195000 1860 0.01 0\n"
                               "uniaxialMaterial ConcreteZ01 14 -30 -0.002\n"
                               "uniaxialMaterial ConcreteL01 15 -30 -0.002\n";
constexpr double right = std::numbers::pi / 2;
std::string exactly(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}
const std::string quarter = exactly(std::numbers::pi / 4);
const std::string upright = exactly(right);

NDRow panelRow(std::string name, const std::string& command) {
    return {.name = std::move(name),
            .definitions = components + command,
            .type = "PlaneStress",
            .amplitude = 0.003,
            .exactTangent = false,
            .copyKeepsState = false};
}

const NDRow rows[] = {
    panelRow("Rotating", "ReinforcedConcretePlaneStress 1 0 11 12 14 14 0 " + upright +
                             " 0.01 0.02 30 400 200000 -0.002"),
    panelRow("Fixed", "FAReinforcedConcretePlaneStress 1 0 11 12 14 14 0 " + upright +
                          " 0.01 0.02 -30 400 200000 -0.002"),
    panelRow("RotatingFourLayers", "RAFourSteelRCPlaneStress 1 0 11 12 11 12 14 14 0 " + upright +
                                       " " + quarter + " 0 0.01 0.01 0.005 0 30 400 200000 -0.002"),
    panelRow("FixedFourLayers", "FAFourSteelRCPlaneStress 1 0 11 12 11 12 14 14 0 " + upright +
                                    " " + quarter + " 0 0.01 0.01 0.005 0 30 400 200000 -0.002"),
    panelRow("Prestressed", "PrestressedConcretePlaneStress 1 2.4 13 11 15 15 " + quarter +
                                " 0 0.01 0.01 0.002 30 1600 400 200000 -0.002"),
    panelRow("FixedPrestressed", "FAPrestressedConcretePlaneStress 1 2.4 13 11 15 15 " + quarter +
                                     " 0 0.01 0.01 0.002 30 1600 400 200000 -0.002"),
    panelRow("FixedFourLayersPrestressed",
             "FAFourSteelPCPlaneStress 1 0 13 13 11 12 15 15 0 " + upright + " 0 " + upright +
                 " 0.005 0.005 0.01 0.01 0.002 0.001 30 1600 400 200000 -0.002"),
    panelRow("RotatingFourLayersPrestressed",
             "RAFourSteetPCPlaneStress 1 0 13 13 11 12 15 15 0 " + upright + " 0 " + upright +
                 " 0.005 0.005 0.01 0.01 0.002 0.001 30 1600 400 200000 -0.002"),
};
INSTANTIATE_TEST_SUITE_P(MembranePanel, NDContract, testing::ValuesIn(rows), nameOfRow);

using MembranePanel = NDFixture;

Vector strain(double x, double y, double xy) {
    return Vector{x, y, xy};
}

// Pure shear of a panel with 1% of bars both ways on the Hsu/Zhu laws, fc 30. The struts lie at
// 45 degrees; the bars carry no strain along x or y, so v12 = 0.2 and the uniaxial strains are
// 0.4 g and -g/2. The cracked concrete carries ft (0.00008/e)^0.4, the strut is on the parabola of
// zeta = min(0.9, 5.8/sqrt(30 (1 + 400 e1))), and the shear stress is half their difference.
double hsuZhuShear(double gamma) {
    const double tensile = 0.4 * gamma;
    const double compressive = -gamma / 2;
    const double ft = 0.31 * std::sqrt(30.0);
    const double cracked = tensile <= 0.00008 ? 3875 * std::sqrt(30.0) * tensile
                                              : ft * std::pow(0.00008 / tensile, 0.4);
    const double zeta = std::min(0.9, 5.8 / std::sqrt(30 * (1 + 400 * tensile)));
    const double e = compressive / (zeta * -0.002);
    const double strut = -30 * zeta * (2 * e - e * e);
    return (cracked - strut) / 2;
}

TEST_F(MembranePanel, PureShearFollowsTheHsuZhuLaws) {
    for (const char* type : {"ReinforcedConcretePlaneStress", "FAReinforcedConcretePlaneStress"}) {
        SCOPED_TRACE(type);
        const auto panel = make(components + type + " 1 0 11 12 14 14 0 " + upright +
                                    " 0.01 0.01 30 400 200000 -0.002",
                                "PlaneStress");
        const double expected[] = {2.3073, 6.9043, 13.0940};
        int step = 0;
        for (const double gamma : {0.0002, 0.001, 0.003}) {
            ASSERT_EQ(panel->setTrialStrain(strain(0, 0, gamma)), 0);
            EXPECT_NEAR(panel->getStress()(2), hsuZhuShear(gamma), 1e-9);
            EXPECT_NEAR(panel->getStress()(2), expected[step++], 5e-5);
            panel->commitState();
        }
    }
}

/// A value of a concrete, as Print shows it.
double printedValue(NDMaterial& panel, const char* concrete, const char* label) {
    ErrorCapture text;
    panel.Print(theErrorStream, 0);
    const std::string printed = text.text();
    const auto at = printed.find(label, printed.find(concrete));
    return std::stod(printed.substr(at + std::string_view(label).size()));
}

double firstConcreteStrain(NDMaterial& panel) {
    return printedValue(panel, "concrete 1 information", " strain: ");
}

// With 3% of bars along x and 0.25% along y the start angle leaves a shear stress; the lower
// candidate is no better, and the first upward one, half a degree above 45, is within the
// tolerance.
TEST_F(MembranePanel, FixedAngleTakesTheFirstCandidateWithinTheTolerance) {
    const auto panel = make(components + "FAReinforcedConcretePlaneStress 1 0 11 12 14 14 0 " +
                                upright + " 0.03 0.0025 30 400 200000 -0.002",
                            "PlaneStress");
    const double gamma = 0.001;
    ASSERT_EQ(panel->setTrialStrain(strain(0, 0, gamma)), 0);
    const double accepted = 0.7853981633975 + 0.008726646259972222;
    // At the angle a of the struts the frame strains are +-sin 2a g/2; v12 = 0.2.
    EXPECT_NEAR(firstConcreteStrain(*panel), 0.8 * std::sin(2 * accepted) * gamma / 2, 1e-9);
}

// Pure shear of a fixed-angle prestressed panel: the struts settle off the principal directions
// by d, and the second concrete learns its deviation d in degrees, which softens it by the
// factors (1 - d/24) and ((0.09 d - 1) d/6 + 1.15) of the membrane concrete.
TEST_F(MembranePanel, DeviationReachesTheConcreteInDegrees) {
    const auto panel = make(components + "FAPrestressedConcretePlaneStress 1 0 13 11 15 15 0 " +
                                upright + " 0.03 0.0025 0 30 1600 400 200000 -0.002",
                            "PlaneStress");
    const double gamma = 0.006;
    ASSERT_EQ(panel->setTrialStrain(strain(0, 0, gamma)), 0);
    // With v12 = 0.2 the first concrete takes 0.8 sin 2a g/2, and sin 2a = cos 2d.
    const double tensile = printedValue(*panel, "concrete 1 information", " strain: ");
    const double deviation = 0.5 * std::acos(std::min(1.0, tensile / (0.4 * gamma)));
    ASSERT_GT(deviation, 0.004);
    const double degrees = deviation * 180 / std::numbers::pi;
    const double factor = (1 - degrees / 24) * ((0.09 * degrees - 1) * degrees / 6 + 1.15);
    const double zeta = 5.8 / std::sqrt(30 * (1 + 400 * tensile)) * factor;
    EXPECT_NEAR(printedValue(*panel, "concrete 2 information", " zeta: "), zeta, 2e-3);
}

// The tendons at 45 degrees carry the prestrain 0.005 (975 at Eps 195000): the panel strain at
// rest is (p/2, p/2, p/2) along x, y and the half shear, so the struts lie along the tendons with
// a cracked tensile strain of p, the other concrete at zero, and the bars along x at p/2.
TEST_F(MembranePanel, PrestressedPanelAtRestCarriesItsPrestrain) {
    const auto panel = make(components + "PrestressedConcretePlaneStress 1 0 13 11 15 15 " +
                                quarter + " 0 0.01 0.01 0.005 30 1600 400 200000 -0.002",
                            "PlaneStress");
    ASSERT_EQ(panel->setTrialStrain(strain(0, 0, 0)), 0);
    const Vector& stress = panel->getStress();
    EXPECT_NEAR(stress(0), 8.5907, 5e-5);
    EXPECT_NEAR(stress(1), 5.0374, 5e-5);
    EXPECT_NEAR(stress(2), 5.0374, 5e-5);
    const double concrete = 0.31 * std::sqrt(30.0) * std::pow(0.00008 / 0.005, 0.4);
    EXPECT_NEAR(stress(1), concrete / 2 + 0.01 * 975 / 2, 1e-9);
}

TEST_F(MembranePanel, KeepsItsCommittedStateAndAnswersOnlyItsOwnOrder) {
    const auto panel = make(components + "ReinforcedConcretePlaneStress 1 0 11 12 14 14 0 " +
                                upright + " 0.01 0.01 30 400 200000 -0.002",
                            "PlaneStress");
    // Before any trial, and after one, the initial tangent is that of a trial at zero strain.
    const Matrix initial = panel->getInitialTangent();
    EXPECT_EQ(panel->getTangent(), initial);
    EXPECT_GT(initial(0, 0), 0);
    ASSERT_EQ(panel->setTrialStrain(strain(0, 0, 0)), 0);
    EXPECT_EQ(panel->getTangent(), initial);

    ASSERT_EQ(panel->setTrialStrain(strain(-0.0005, 0.0002, 0.0004)), 0);
    panel->commitState();
    const Vector committed = panel->getStress();
    ASSERT_EQ(panel->setTrialStrain(strain(-0.003, 0.002, 0.001)), 0);
    panel->revertToLastCommit();
    EXPECT_EQ(panel->getStress(), committed);
    ASSERT_EQ(panel->setTrialStrainIncr(strain(0.0001, 0, 0)), 0);
    EXPECT_NEAR(panel->getStrain()(0), -0.0004, 1e-15);
    EXPECT_EQ(panel->setTrialStrain(strain(std::nan(""), 0, 0)), -1);
    EXPECT_EQ(panel->getInitialTangent(), initial);

    EXPECT_TRUE(panel->getCopy("PlaneStress"));
    EXPECT_FALSE(panel->getCopy("PlateFiber"));
    EXPECT_FALSE(panel->getCopy("ThreeDimensional"));
}

} // namespace
} // namespace velmora
