#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/ElementContract.h"

#include <cmath>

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

// Turning node 2 of a member 10 long of EI = 5000 yields end 1 (capacity 10) at 0.01; end 2
// (capacity 100) is still inside at 0.045, with a moment of 90. A trial to 0.07 makes end 1
// drift while end 2 shoots through, a split step.
const std::string splitting = R"(
    node 1 0 0; node 2 10 0
    plasticMaterial null 1
    ysEvolutionModel isotropic2D01 1 0.1 1 1
    yieldSurface_BC Orbison2D 1 10 1000 1
    yieldSurface_BC Orbison2D 2 100 1000 1
    element inelastic2dYS01 1 1 2 100 1000 5 1 2 0
)";

struct TrialState {
    Vector force;
    Matrix tangent;
};

TrialState afterCommitsAndTrial(double splitTrial) {
    ErrorCapture messages;
    ElementRig rig(2, 3, splitting);
    for (double turn : {0.02, 0.04, 0.045}) {
        rig.moveTo({0, 0, 0, 0, 0, turn});
        rig.commit();
    }
    if (splitTrial != 0) {
        rig.moveTo({0, 0, 0, 0, 0, splitTrial});
        rig.element().revertToLastCommit();
    }
    const Vector force = rig.moveTo({0, 0, 0, 0, 0, 0.046});
    return {force, rig.element().getTangentStiff()};
}

TEST(HingedMembers, AStepRetriedAfterASplitStepIsNoSplitStep) {
    const TrialState fresh = afterCommitsAndTrial(0);
    const TrialState retried = afterCommitsAndTrial(0.07);
    EXPECT_TRUE(near(retried.force, fresh.force, 1e-12 * fresh.force.pNorm(0)));
    EXPECT_TRUE(near(retried.tangent, fresh.tangent, 1e-12 * largestMagnitude(fresh.tangent)));
    // End 1 is on its surface and gives no moment beyond its capacity.
    EXPECT_NEAR(std::fabs(fresh.force(2)), 10, 1e-3);
}

} // namespace
} // namespace velmora
