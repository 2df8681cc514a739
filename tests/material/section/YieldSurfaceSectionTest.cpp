/*
 * Runs the shared section contract on three yield-surface sections. Each row joins the common
 * hardening materials to its own evolution model, surface and section commands and carries the
 * expected values, and the instantiation at the end turns the rows into tests.
 */
#include "support/Compare.h"
#include "support/contract/SectionContract.h"

namespace velmora {
namespace {

// E A = 1000, E I = 500; a moment capacity of 5 and an axial capacity of 50. The tangent of a
// split step stays elastic, so no row claims an exact tangent.
const std::string hardening = "plasticMaterial multiLinearKp 1 0 1 200 100\n"
                              "plasticMaterial exponReducing 2 300 0.5 0.1\n";

// The initial tangent follows from the section arguments 100 10 5: 100 * 10 = 1000 axially, 100 *
// 5 = 500 in bending. The hardening string must stay defined above, as the rows are built from it
// in order of definition.
const SectionRow rows[] = {
    {.name = "IsotropicOrbison",
     .script = hardening + "ysEvolutionModel isotropic2D01 1 0.1 1 1\n"
                           "yieldSurface_BC Orbison2D 1 5 50 1\n"
                           "section YS_Section2D01 1 100 10 5 1",
     .amplitudes = {0.02, 0.06},
     .initialTangent = {{1000, 500}},
     .numExactComponents = 0,
     .copyKeepsState = false,
     .restorable = false},
    {.name = "KinematicAttallaElastoPlasticOff",
     .script = hardening + "ysEvolutionModel kinematic2D01 1 0.1 2 2 0.0\n"
                           "yieldSurface_BC Attalla2D 1 5 50 1\n"
                           "section YS_Section2D01 1 100 10 5 1 0",
     .amplitudes = {0.02, 0.06},
     .initialTangent = {{1000, 500}},
     .numExactComponents = 0,
     .copyKeepsState = false,
     .restorable = false},
    {.name = "DegradingElTawil",
     .script = hardening + "ysEvolutionModel peakOriented2D01 1 0.1 1 2\n"
                           "yieldSurface_BC ElTawil2D 1 5 10 50 -30 1\n"
                           "section YS_Section2D02 1 100 10 5 0.1 1",
     .amplitudes = {0.02, 0.06},
     .initialTangent = {{1000, 500}},
     .numExactComponents = 0,
     .copyKeepsState = false,
     .restorable = false},
};

// Googletest requires the generated names to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(YieldSurface, SectionContract, testing::ValuesIn(rows), nameOfRow);

} // namespace
} // namespace velmora
