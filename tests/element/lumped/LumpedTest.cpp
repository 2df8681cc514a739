#include "support/contract/ElementContract.h"

namespace velmora {
namespace {

using Rigid = ElementRow::Rigid;
using Tangent = ElementRow::Tangent;

// The updated-Lagrangian members are not sent over channels, and their tangents leave out the
// turning of the chord. A member 5 long, EA = 1400, EI = 600; hinges of a moment capacity of 4 and
// an axial capacity of 100, with some hardening.
const std::string hinges = R"(
    node 1 1 2; node 2 4 6
    plasticMaterial multiLinearKp 1 0 1 100 50
    ysEvolutionModel isotropic2D01 1 0.1 1 1
    ysEvolutionModel kinematic2D01 2 0.1 1 1 0.0
    yieldSurface_BC Orbison2D 1 4 100 1
    yieldSurface_BC Orbison2D 2 4 100 2
    cyclicModel bilinear 1 0.5
)";

const ElementRow rows[] = {
    // The geometry follows the nodes only from one commit to the next.
    {.name = "ElasticLinear",
     .ndm = 2,
     .ndf = 3,
     .script = hinges + "element elastic2dGNL 1 1 2 1.4 1000 0.6 1",
     .amplitude = 0.01,
     .restorable = false},
    {.name = "ElasticSecondOrder",
     .ndm = 2,
     .ndf = 3,
     .script = hinges + "element elastic2dGNL 1 1 2 1.4 1000 0.6",
     .amplitude = 0.01,
     .rigid = Rigid::FiniteRotation,
     .tangent = Tangent::Unchecked,
     .restorable = false},
    {.name = "HingedIsotropic",
     .ndm = 2,
     .ndf = 3,
     .script = hinges + "element inelastic2dYS01 1 1 2 1.4 1000 0.6 1 1 0",
     .amplitude = 0.05,
     .rigid = Rigid::FiniteRotation,
     .tangent = Tangent::Unchecked,
     .restorable = false},
    {.name = "HingedKinematicDegrading",
     .ndm = 2,
     .ndf = 3,
     // Its stiffness follows the cyclic state of the trial before, which the trial that a
     // domain makes at the committed point after a revert would shift; a minimum factor of 1
     // keeps the factor at 1.
     .script = hinges + "element inelastic2dYS02 1 1 2 1.4 1000 0.6 2 2 1 0.02 1 1",
     .amplitude = 0.05,
     .rigid = Rigid::FiniteRotation,
     .tangent = Tangent::Unchecked,
     .restorable = false},
    {.name = "HingedUnsymmetric",
     .ndm = 2,
     .ndf = 3,
     .script = hinges + "element inelastic2dYS03 1 1 2 1.4 1.2 1000 0.6 0.4 1 2 0",
     .amplitude = 0.05,
     .rigid = Rigid::FiniteRotation,
     .tangent = Tangent::Unchecked,
     .restorable = false},
    {.name = "Component",
     .ndm = 2,
     .ndf = 3,
     .script = hinges + "geomTransf Linear 1\n"
                        "uniaxialMaterial Steel01 1 2 500 0.05\n"
                        "uniaxialMaterial Elastic 2 300\n"
                        "element componentElement2d 1 1 2 1.4 1000 0.6 1 1 2",
     .amplitude = 0.02,
     .replayTolerance = 1e-9},
};

INSTANTIATE_TEST_SUITE_P(Lumped, ElementContract, testing::ValuesIn(rows), nameOfRow);

} // namespace
} // namespace velmora
