/*
 * Defines the constant tables that turn the one panel class into eight members, differing in
 * layers, prestrains, choice of angle, ratio rule and messages. Each table is a template argument
 * of MembranePanelOf and is held by reference in its panels, so it has to keep external linkage,
 * which the extern declarations in the header give it, and live as long as the program. Each
 * classTag must equal the number in the matching alias of the header.
 */
#include "material/nd/membrane/MembranePanel.h"

namespace velmora::panels {

namespace {

using Angle = PanelDescription::Angle;
using RatioRule = PanelDescription::RatioRule;
using AngleDisplay = PanelDescription::AngleDisplay;

// Only the first four entries are filled; Print stops at the number of components, layers + 2, and
// so does not reach the null ones.
constexpr std::array<const char*, 6> twoBars{"steel 1", "steel 2", "concrete 1", "concrete 2"};
// Tendons come first, since groupOf assigns the first prestrains layers to yield group 0.
constexpr std::array<const char*, 6> tendonAndBars{"tendon 1", "steel 1", "concrete 1",
                                                   "concrete 2"};
constexpr std::array<const char*, 6> fourBars{"steel 1", "steel 2",    "steel 3",
                                              "steel 4", "concrete 1", "concrete 2"};
constexpr std::array<const char*, 6> tendonsAndBars{"tendon 1", "tendon 2",   "steel 1",
                                                    "steel 2",  "concrete 1", "concrete 2"};

} // namespace

// One yield group and no prestrain make 8 parameters. Ratios of 0.01 and 0.004 give a rho of
// 0.004.
const PanelDescription reinforced{
    .name = "ReinforcedConcretePlaneStress",
    .classTag = 104,
    .layers = 2,
    .prestrains = 0,
    .angle = Angle::Rotating,
    .ratioRule = RatioRule::SmallerOfTwo,
    .labels = twoBars,
    .missingHandle = {" ReinforcedConcretePlaneStress::ReinforcedConcretePlaneStress - failed to "
                      "set appropriate materials tag: ",
                      true}};

// Angle::Fixed selects the search and also the shear stiffness computed from the stress difference
// in place of the constant 0.01.
const PanelDescription fixedReinforced{
    .name = "FAReinforcedConcretePlaneStress",
    .classTag = 105,
    .layers = 2,
    .prestrains = 0,
    .angle = Angle::Fixed,
    .ratioRule = RatioRule::SmallerOfTwo,
    .labels = twoBars,
    .missingHandle = {" FAReinforcedConcretePlaneStress::FAReinforcedConcretePlaneStress - failed "
                      "to set appropriate materials tag: ",
                      true}};

// The prestrain splits the layers into two yield groups and raises the count to 10 parameters.
// Each group holds a single layer, so its largest ratio is simply that layer's own.
const PanelDescription prestressed{
    .name = "PrestressedConcretePlaneStress",
    .classTag = 108,
    .layers = 2,
    .prestrains = 1,
    .angle = Angle::Rotating,
    .ratioRule = RatioRule::LargestOfGroup,
    .labels = tendonAndBars,
    .missingHandle = {" PrestressedConcretePlaneStress::PrestressedConcretePlaneStress - failed to "
                      "set appropriate materials tag: ",
                      true},
    .checksStressDirection = true};

// The angles can be printed because the search updates citaStress with each evaluation that finds
// a direction.
const PanelDescription fixedPrestressed{
    .name = "FAPrestressedConcretePlaneStress",
    .classTag = 109,
    .layers = 2,
    .prestrains = 1,
    .angle = Angle::Fixed,
    .ratioRule = RatioRule::LargestOfGroup,
    .labels = tendonAndBars,
    .missingHandle = {" FAPrestressedConcretePlaneStress::FAPrestressedConcretePlaneStress - "
                      "failed to set appropriate materials tag: ",
                      true},
    .angleDisplay = AngleDisplay::Radians};

const PanelDescription fixedFourLayer{
    .name = "FAFourSteelRCPlaneStress",
    .classTag = 106,
    .layers = 4,
    .prestrains = 0,
    .angle = Angle::Fixed,
    .ratioRule = RatioRule::LargestOfAll,
    .labels = fourBars,
    .missingHandle = {" FAFourSteelRCPLaneStress::FAFourSteelRCPlaneStress - failed to set "
                      "appropriate materials tag:",
                      true}};

// The message carries no tag and therefore ends its own line; the ones with a tag get their line
// end from the caller.
const PanelDescription rotatingFourLayer{
    .name = "RAFourSteelRCPlaneStress",
    .classTag = 107,
    .layers = 4,
    .prestrains = 0,
    .angle = Angle::Rotating,
    .ratioRule = RatioRule::LargestOfAll,
    .labels = fourBars,
    .missingHandle = {" RAFourSteelRCPlaneStress::RAFourSteelRCPlaneStress - failed to set "
                      "appropriate concrete material\n"},
    .checksStressDirection = true};

// Layers 0 and 1 are tendons, 2 and 3 bars. The count, 2 * 4 + 2 + 2 + 3 = 15, fills
// PanelParameters completely, so a further parameter needs a larger array.
const PanelDescription fixedFourLayerPrestressed{
    .name = "FAFourSteelPCPlaneStress",
    .classTag = 110,
    .layers = 4,
    .prestrains = 2,
    .angle = Angle::Fixed,
    .ratioRule = RatioRule::LargestOfGroupOrZero,
    .labels = tendonsAndBars,
    .missingHandle = {" FAFourSteelPCPLaneStress::FAFourSteelPCPlaneStress - failed to set "
                      "appropriate materials tag:",
                      true},
    .angleDisplay = AngleDisplay::Degrees};

const PanelDescription rotatingFourLayerPrestressed{
    .name = "RAFourSteelPCPlaneStress",
    .classTag = 111,
    .layers = 4,
    .prestrains = 2,
    .angle = Angle::Rotating,
    .ratioRule = RatioRule::LargestOfGroupOrZero,
    .labels = tendonsAndBars,
    .missingHandle = {" RAFourSteelPCPLaneStress::RAFourSteelPCPlaneStress - failed to set "
                      "appropriate materials tag:",
                      true},
    .checksStressDirection = true};

} // namespace velmora::panels
