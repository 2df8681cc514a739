/*
 * Checks wall elements made of vertical fibers between a bottom and a top node. rows() derives its
 * contract rows from one elastic row, so a field that is not overwritten carries over from it. Two
 * further tests compare MVLEM with a stiffness matrix worked out from sums over its fibers, and
 * with the corners of a drawn mode shape.
 */
#include "support/Compare.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"

namespace velmora {

namespace {

// Fibers of widths 0.3, 0.5, 0.2, 0.4 and thickness 0.2, with 1 % of steel; 1.5 high.
const std::string wall = "node 1 0 0; node 2 0 1.5\n"
                         "uniaxialMaterial Concrete01 1 -30 -0.002 -10 -0.006\n"
                         "uniaxialMaterial Steel01 2 400 200000 0.02\n"
                         "uniaxialMaterial Steel01 3 2 1000 0.05\n"
                         "uniaxialMaterial Elastic 4 25000\n"
                         "uniaxialMaterial Elastic 5 200000\n";
// Starts with a space because it is appended right after the node tags. The 4 is the number of
// fibers, which the length of each list has to match.
const std::string fibers = " 4 0.4 -thick 0.2 0.2 0.2 0.2 -width 0.3 0.5 0.2 0.4 "
                           "-rho 0.01 0.01 0.01 0.01 ";

std::vector<ElementRow> rows() {
    // The widths add up to 1.4, which at a thickness of 0.2 is an area of 0.28. With a density of
    // 2.4 and a height of 1.5 the mass is 1.008.
    const ElementRow elastic{.name = "ElasticMVLEM",
                             .ndm = 2,
                             .ndf = 3,
                             .script = wall + "element MVLEM 1 2.4 1 2" + fibers +
                                       "-matConcrete 4 4 4 4 -matSteel 5 5 5 5 -matShear 3",
                             .amplitude = 2e-3,
                             .totalMass = 2.4 * 0.28 * 1.5};
    ElementRow plastic = elastic;
    plastic.name = "PlasticMVLEM";
    // The density after the element's tag is 0 here, so the mass copied from the elastic row has
    // to be reset.
    plastic.script = wall + "element MVLEM 1 0 1 2" + fibers +
                     "-matConcrete 1 1 1 1 -matSteel 2 2 2 2 -matShear 3";
    plastic.totalMass = 0;
    ElementRow panels = elastic;
    panels.name = "ElasticSFI_MVLEM";
    panels.script = "node 1 0 0; node 2 0 1.5\n"
                    "nDMaterial ElasticIsotropic 1 25000 0.2 2.4; nDMaterial PlaneStress 2 1\n"
                    "element SFI_MVLEM 1 1 2 4 0.4 -thick 0.2 0.2 0.2 0.2 -width 0.3 0.5 0.2 0.4 "
                    "-mat 2 2 2 2";
    // Here the density of 2.4 comes from the panels' material instead of the element command.
    panels.totalMass = 2.4 * 0.28 * 1.5;
    panels.rigid = ElementRow::Rigid::None;
    // Its tangent leaves out the coupling of the panels' strains.
    panels.tangent = ElementRow::Tangent::Unchecked;
    // Its panels' nodes, and their displacements, go with the domain's records, not its own:
    // taken out of the domain, it takes them away.
    panels.restorable = false;
    return {elastic, plastic, panels};
}

INSTANTIATE_TEST_SUITE_P(Wall, ElementContract, testing::ValuesIn(rows()), nameOfRow);

TEST(MVLEM, ItsStiffnessIsTheClosedForm) {
    ElementRig rig(2, 3,
                   wall + "element MVLEM 1 0 1 2 3 0.4 -thick 0.2 0.3 0.2 -width 1 2 1 -rho 0 "
                          "0.02 0.01 -matConcrete 4 4 4 -matSteel 5 5 5 -matShear 4");
    // Centroids -1.5, 0, 1.5; areas 0.2, 0.6, 0.2 with 0, 0.012 and 0.002 of steel.
    const double h = 1.5, c = 0.4, kh = 25000;
    const std::array<double, 3> x = {-1.5, 0, 1.5};
    const std::array<double, 3> steel = {0, 0.012, 0.002};
    const std::array<double, 3> area = {0.2, 0.6, 0.2};
    // These come to S0 = 18300, S1 = 350 and S2 = 15525. With the same steel in both outer fibers
    // S1 would be 0, and the coupling of v and θ would go untested.
    double S0 = 0, S1 = 0, S2 = 0;
    for (int k = 0; k < 3; ++k) {
        // Steel takes the place of concrete in the area. The middle fiber gives (200000 * 0.012 +
        // 25000 * 0.588) / 1.5 = 11400.
        const double ky = (200000 * steel[k] + 25000 * (area[k] - steel[k])) / h;
        S0 += ky;
        S1 += ky * x[k];
        S2 += ky * x[k] * x[k];
    }
    // Rows u_i, v_i, θ_i, u_j, v_j, θ_j
    const Matrix expected{
        {kh, 0, -kh * c * h, -kh, 0, -kh * (1 - c) * h},
        {0, S0, S1, 0, -S0, -S1},
        {-kh * c * h, S1, h * h * c * c * kh + S2, c * h * kh, -S1, (1 - c) * c * h * h * kh - S2},
        {-kh, 0, c * h * kh, kh, 0, (1 - c) * kh * h},
        {0, -S0, -S1, 0, S0, S1},
        {-kh * (1 - c) * h, -S1, (1 - c) * c * h * h * kh - S2, (1 - c) * kh * h, S1,
         (1 - c) * (1 - c) * h * h * kh + S2}};
    // The tolerance is relative to the largest entry, 35775 at the bottom right.
    EXPECT_TRUE(near(rig.element().getTangentStiff(), expected, 1e-9 * largestMagnitude(expected)));
}

// Drawn at a scale of 2, the mode (0.1, 0, 0.3) of the top node is a shift of 0.2 and a turn of
// 0.6. The turn counts to first order only: the corner at x = -1 drops by 0.6 * 1, from 2 to 1.4,
// with no extra shift along x.
TEST(MVLEM, ItsFibersTurnWithTheModeShown) {
    ElementRig rig(2, 3,
                   "node 1 0 0; node 2 0 2; uniaxialMaterial Elastic 4 25000\n"
                   "element MVLEM 1 0 1 2 2 0.4 -thick 0.2 0.2 -width 1 1 -rho 0 0 -matConcrete "
                   "4 4 -matSteel 4 4 -matShear 4");
    for (const int tag : {1, 2}) {
        Node& node = *rig.domain().getNode(tag);
        node.setNumEigenvectors(1);
        node.setEigenvectors(1, tag == 1 ? Vector{0, 0, 0} : Vector{0.1, 0, 0.3});
    }
    RecordingRenderer renderer;
    rig.element().displaySelf(renderer, -1, 2, {});
    ASSERT_EQ(renderer.shapes.size(), 2u);
    // The first fiber, from x = -1 to 0: its top corners move by 0.2 along x, and turn by 0.6.
    const Matrix corners{{-1, 0, 0}, {0, 0, 0}, {0.2, 2, 0}, {-0.8, 1.4, 0}};
    EXPECT_TRUE(near(renderer.shapes[0].points, corners, 1e-12));
}

} // namespace

} // namespace velmora
