/*
 * Checks spring elements between two nodes in two ways. A table of scripts, each with the
 * properties expected of its element, feeds the shared ElementContract suite, and separate tests
 * pin down numbers for single elements, such as the force of a spring with an offset, the onset of
 * rocking or a plane stress modulus. The separate tests run a script in an ElementRig, move the
 * nodes, commit where history matters and compare forces, tangents or drawn shapes. The scripts
 * are joined from shared strings of materials and nodes, so a change to one of those shifts
 * expected values further down.
 */
#include "element/spring/ZeroLengthRocking.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"

namespace velmora {
namespace {

using Rigid = ElementRow::Rigid;
using Tangent = ElementRow::Tangent;

// Expected values below rest on these numbers: material 3 has a modulus of 700, so a stretch of
// 0.2 gives 140 and one of 0.5 gives 350. Steel01 yields at 2 / 1000 = 0.002, a tenth of the
// amplitude of 0.02 in the rows. The next strings are built from this one at program start, which
// works because such objects within a file are initialised in the order they are written.
const std::string laws = "uniaxialMaterial Steel01 1 2 1000 0.1; "
                         "uniaxialMaterial Elastic 2 400 30; uniaxialMaterial Elastic 3 700; ";
const std::string pointInPlane = laws + "node 1 1 2; node 2 1 2; ";
const std::string pointInSpace = laws + "node 1 1 2 3; node 2 1 2 3; ";
// The nodes lie (3, 4) apart here and (2, 3, 6) apart in the next string, which gives whole
// lengths of 5 and 7 while the element stays skew to the global axes.
const std::string inPlane = laws + "node 1 1 2; node 2 4 6; ";
const std::string inSpace = laws + "node 1 1 2 -1; node 2 3 5 5; ";

// A path in sensitiveTo counts materials by their place in the -mat list, not by tag: "material 3
// E" goes with 1000 because the third entry of 1 2 1 is Steel01, whereas the material tagged 3 has
// 700. LinkOnLine runs from 3 back to 1, so its axis points against the global one. In the P-Delta
// row the axial spring is elastic and its force varies with the displacement, unlike the yielded
// spring in the test of the exact P-Delta tangent.
const ElementRow rows[] = {
    {.name = "ZeroLengthOnLine",
     .ndm = 1,
     .ndf = 1,
     .script = laws + "node 1 3; node 2 3; element zeroLength 1 1 2 -mat 1 2 -dir 1 1",
     .amplitude = 0.02,
     .multipliesStiffnessExactly = true,
     .takesRayleighDamping = false},
    {.name = "ZeroLengthInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = pointInPlane +
               "element zeroLength 1 1 2 -mat 1 2 1 -dir 1 2 3 -doRayleigh -orient 3 4 0 0 1 0",
     .amplitude = 0.02,
     .multipliesStiffnessExactly = true,
     .sensitiveTo = {{"element 1 fy", 2}, {"element 1 material 3 E", 1000}}},
    {.name = "ZeroLengthInSpaceFrame",
     .ndm = 3,
     .ndf = 6,
     .script = pointInSpace + "element zeroLength 1 1 2 -mat 1 2 3 3 1 2 -dir 1 2 3 4 5 6 "
                              "-orient 2 3 6 1 0 1 -doRayleigh 0",
     .amplitude = 0.02,
     .multipliesStiffnessExactly = true,
     .takesRayleighDamping = false,
     .sensitiveTo = {{"element 1 material 5 fy", 2}}},
    {.name = "SectionInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = pointInPlane + "section Fiber 1 {fiber 1 0 0.5 1; fiber -0.4 0 1 1; fiber 0 0 1 3}; "
                              "element zeroLengthSection 1 1 2 1 -orient 3 4 0 0 1 0",
     .amplitude = 0.02,
     .sensitiveTo = {{"element 1 fy", 2}}},
    {.name = "SectionInSpaceFrame",
     .ndm = 3,
     .ndf = 6,
     .script = pointInSpace + "section Aggregator 1 1 Mz 3 P 1 Vy 3 My 1 Vz 3 T; "
                              "element zeroLengthSection 1 1 2 1 -doRayleigh 0 -orient 2 3 6 1 0 1",
     .amplitude = 0.02,
     .takesRayleighDamping = false},
    {.name = "LinkOnLine",
     .ndm = 1,
     .ndf = 1,
     .script = laws + "node 1 3; node 2 1; element twoNodeLink 1 1 2 -mat 1 -dir 1 -mass 3",
     .amplitude = 0.02,
     .totalMass = 3,
     .takesRayleighDamping = false},
    {.name = "LinkInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = inPlane + "element twoNodeLink 1 1 2 -mat 2 1 1 -dir 1 2 3 -shearDist 0.3 "
                         "-doRayleigh -mass 4",
     .amplitude = 0.02,
     .totalMass = 4},
    {.name = "LinkInSpace",
     .ndm = 3,
     .ndf = 3,
     .script = inSpace + "element twoNodeLink 1 1 2 -mat 1 2 1 -dir 1 2 3 -orient 0 0 1",
     .amplitude = 0.02,
     .rigid = Rigid::Translation,
     .takesRayleighDamping = false},
    {.name = "LinkInSpaceFrameWithPDelta",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element twoNodeLink 1 1 2 -mat 3 1 2 3 1 2 -dir 1 2 3 4 5 6 -mass 2 "
                         "-orient 2 3 6 1 0 0 -pDelta 0.1 0.2 0.3 0.4 -shearDist 0.2 0.9",
     .amplitude = 0.02,
     .totalMass = 2,
     .tangent = Tangent::Initial,
     .takesRayleighDamping = false},
    {.name = "NDInterfaceInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = pointInPlane +
               "nDMaterial ElasticIsotropic 4 1000 0.25; nDMaterial PlaneStress 5 4; "
               "element zeroLengthND 1 1 2 5 -orient 3 4 0 0 1 0",
     .amplitude = 0.02,
     .takesRayleighDamping = false},
    {.name = "NDInterfaceWithNormalSpringInSpace",
     .ndm = 3,
     .ndf = 6,
     .script = pointInSpace + "nDMaterial J2BeamFiber 4 1000 0.3 1e9 10 5; "
                              "element zeroLengthND 1 1 2 4 1 -orient 2 3 6 1 0 1",
     .amplitude = 0.02,
     .takesRayleighDamping = false},
    {.name = "CoupledOnPlane",
     .ndm = 2,
     .ndf = 2,
     .script = laws + "node 1 1 2; node 2 1 2; element CoupledZeroLength 1 1 2 1 2 1 1",
     .amplitude = 0.02,
     .rigid = Rigid::Translation,
     .tangent = Tangent::Unchecked},
    {.name = "CoupledInSpaceFrame",
     .ndm = 3,
     .ndf = 6,
     .script = pointInSpace + "element ZeroLengthCoupled 1 1 2 3 5 2",
     .amplitude = 0.02,
     .tangent = Tangent::Unchecked,
     .takesRayleighDamping = false,
     .linearDamping = false},
    {.name = "RockingInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = pointInPlane + "element zeroLengthRocking 1 1 2 50 0.4 0.05 1e4",
     .amplitude = 0.02,
     .rigid = Rigid::Translation,
     .tangent = Tangent::Unchecked,
     .startsAtInitialStiffness = false,
     .takesRayleighDamping = false},
};

INSTANTIATE_TEST_SUITE_P(Springs, ElementContract, testing::ValuesIn(rows), nameOfRow);

TEST(ZeroLength, KeepsItsOffsetThroughRecordsAndMovedNodes) {
    const std::string spring = "element zeroLength 1 1 2 -mat 3 -dir 1";
    ElementRig rig(2, 2, pointInPlane + spring);
    rig.moveTo({0, 0, 0.1, 0});
    rig.commit();
    rig.run("remove element 1; " + spring);
    // The spring was made again while node 2 stood at 0.1, and that displacement counts as its
    // zero. Moving to 0.3 stretches it by 0.2, hence 700 * 0.2 = 140; without the offset the force
    // would be 210.
    const Vector stretched{0, 0, 0.3, 0}, expected{-140, 0, 140, 0};
    EXPECT_TRUE(near(rig.moveTo(stretched), expected, 1e-12));
    rig.commit();

    // Node 2 is now committed at 0.3, so a spring that took its offset afresh at this point would
    // give no force at all.
    rig.domain().getNode(2)->setCrds(1, 2);
    EXPECT_TRUE(near(rig.moveTo(stretched), expected, 1e-12));

    // The copy has to be made while the original still exists, and the original has to go before
    // the copy can take its tag in the domain.
    auto restored = roundTrip(rig.element());
    rig.domain().removeElement(1);
    ASSERT_TRUE(restored && rig.domain().addElement(std::move(restored)));
    EXPECT_TRUE(near(rig.moveTo(stretched), expected, 1e-12));
}

TEST(TwoNodeLink, PDeltaTangentIsExactUnderAConstantAxialForce) {
    ElementRig rig(3, 6,
                   inSpace +
                       "uniaxialMaterial ElasticPP 4 1e6 1e-4; element twoNodeLink 1 1 2 "
                       "-mat 4 3 3 3 3 -dir 1 2 3 5 6 -orient 1 0 0 -pDelta 0.1 0.2 0.3 0.15");
    // Along the axis (2, 3, 6) / 7 these displacements shorten the link by 4.7 / 7, about 0.67,
    // far past the yield strain of 1e-4. The axial force therefore stays at 1e6 * 1e-4 = 100
    // during the small steps of the difference, and the P-Delta terms are linear in the
    // displacements.
    const Vector displaced{0.1, 0, 0.2, 0.01, 0.03, -0.02, 0, -0.3, -0.4, 0.05, 0, 0.02};
    rig.moveTo(displaced);
    const Matrix tangent = rig.element().getTangentStiff();
    EXPECT_TRUE(near(tangent, rig.differenceTangent(displaced, 1e-4), 1e-6));
}

TEST(ZeroLength, IsDrawnAsAPointUntilItsNodesPart) {
    ElementRig rig(2, 2, pointInPlane + "element zeroLength 1 1 2 -mat 3 -dir 1");
    rig.moveTo({0, 0, 0.5, 0});
    rig.commit();
    RecordingRenderer renderer;
    // The argument 0 yields the single point that both nodes share. With 1 and a factor of 2, the
    // stretch of 0.5 is drawn as 1, so the line ends at x = 2, and its value is the spring force
    // 700 * 0.5 = 350.
    rig.element().displaySelf(renderer, 0, 2, {});
    rig.element().displaySelf(renderer, 1, 2, {});
    ASSERT_EQ(renderer.shapes.size(), 2u);
    EXPECT_TRUE(near(renderer.shapes[0].points, Matrix{{1, 2, 0}}, 0));
    EXPECT_TRUE(near(renderer.shapes[1].points, Matrix{{1, 2, 0}, {2, 2, 0}}, 0));
    EXPECT_TRUE(near(renderer.shapes[1].values, {350, 350}, 0));
}

TEST(ZeroLengthRocking, RocksOnlyAfterMoreThanTenCommitsWithAnOverturningMoment) {
    // kr = 50, R = 0.4, kappa = 1e4: before rocking the rotation meets kr + kappa.
    ElementRig rig(2, 3, pointInPlane + "element zeroLengthRocking 1 1 2 50 0.4 0 1e4");
    const auto& rocking = dynamic_cast<const ZeroLengthRocking&>(rig.element());
    const Vector tilted{0, 0, 0, 0, 0, 0.01};
    const Vector force = rig.moveTo(tilted);
    // The penalty adds kappa R^2 sin(dtheta) at each end, from the lift and the slide of the pivot.
    EXPECT_NEAR(force(5) - force(2), 2 * (50 + 1e4) * 0.01 + 2 * 1e4 * 0.16 * std::sin(0.01), 1e-9);
    // Reaching commitsToActivate is not enough: the state turns with the commit after it, so the
    // loop includes the limit itself and one more commit follows.
    for (int commit = 1; commit <= ZeroLengthRocking::commitsToActivate; ++commit) {
        rig.commit();
        EXPECT_FALSE(rocking.isRocking()) << "after commit " << commit;
    }
    rig.commit();
    EXPECT_TRUE(rocking.isRocking());
    // Rocking, the rotation meets kr alone; the penalty acts on the translations only.
    rig.moveTo(tilted);
    const Matrix& tangent = rig.element().getTangentStiff();
    const double dtheta = 0.01, R = 0.4;
    // The squares of the sine and cosine parts add up to R^2 = 0.16 whatever the angle, so the
    // expected stiffness is 50 + 1e4 * 0.16 = 1650.
    const double slope = std::sin(dtheta) * R;
    EXPECT_NEAR(tangent(5, 5), 50 + 1e4 * (slope * slope + std::pow(std::cos(dtheta) * R, 2)),
                1e-8);
    rig.element().revertToStart();
    EXPECT_FALSE(rocking.isRocking());
}

TEST(ZeroLengthRocking, SmoothedSineJoinsTheSineAtTheEdgeOfItsZone) {
    ElementRig rig(2, 3, pointInPlane + "element zeroLengthRocking 1 1 2 50 0.4 0.1 1e4 -xi 0.05");
    const double xi = 0.05;
    // The two rotations differ by 1e-13, which even times kappa is about 1e-9, so a difference
    // above the tolerance of 1e-6 would mean a jump between the two branches.
    const Vector inside = rig.moveTo({0, 0, 0, 0.01, 0.02, xi * (1 - 1e-12)});
    const Vector outside = rig.moveTo({0, 0, 0, 0.01, 0.02, xi * (1 + 1e-12)});
    EXPECT_TRUE(near(inside, outside, 1e-6));
    const Vector atRest = rig.moveTo({0, 0, 0, 0, 0, 0});
    // At no rotation vb = (0, -a0 R), a0 = sin xi - a4 xi^4 - a2 xi^2.
    const double a4 = -std::sin(xi) / (8 * xi * xi) - std::cos(xi) / (8 * xi * xi * xi);
    // These coefficients make a4 t^4 + a2 t^2 + a0 match the sine at xi in value, slope and
    // curvature. For xi = 0.05, a0 is about 0.01875, so the pivot term does not vanish at rest and
    // a force of about -74.6 remains in DOF 4.
    const double a2 = -0.5 * std::sin(xi) - 6 * a4 * xi * xi;
    const double a0 = std::sin(xi) - a4 * std::pow(xi, 4) - a2 * xi * xi;
    // Row 2 of A at node 2 is (-sin 0.1, cos 0.1): P = kappa A^T vb.
    EXPECT_NEAR(atRest(4), 1e4 * std::cos(0.1) * (-a0 * 0.4), 1e-9);
    EXPECT_NEAR(atRest(3), 1e4 * -std::sin(0.1) * (-a0 * 0.4), 1e-9);
}

TEST(ZeroLengthND, PlaneStressInterfaceHasThePlaneStressModulusAndNoRotationalStiffness) {
    ElementRig rig(2, 3,
                   pointInPlane + "nDMaterial ElasticIsotropic 4 1000 0.25; "
                                  "nDMaterial PlaneStress 5 4; element zeroLengthND 1 1 2 5");
    rig.moveTo({0, 0, 0, 0.001, 0.002, 0.3});
    const Matrix& k = rig.element().getTangentStiff();
    // With a Poisson ratio of 0.25 the plane stress modulus is 1000 / (1 - 0.25^2), about 1066.7,
    // and the coupling term is a quarter of it, about 266.7.
    const double c = 1000 / (1 - 0.0625);
    const Matrix expected{{c, 0.25 * c}, {0.25 * c, c}};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            EXPECT_NEAR(k(3 + i, 3 + j), expected(i, j), 1e-9);
            EXPECT_NEAR(k(i, 3 + j), -expected(i, j), 1e-9);
        }
    }
    // The zeros are compared exactly, and the rotation of 0.3 applied above must not bring any
    // stiffness into these rows.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(k(2, i), 0);
        EXPECT_EQ(k(5, i), 0);
    }
}

} // namespace
} // namespace velmora
