#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"

namespace velmora {
namespace {

using Rigid = ElementRow::Rigid;
using Tangent = ElementRow::Tangent;

const std::string laws = "uniaxialMaterial Steel01 1 2 1000 0.1; "
                         "uniaxialMaterial Elastic 2 400 30; uniaxialMaterial Elastic 3 700; ";
const std::string pointInPlane = laws + "node 1 1 2; node 2 1 2; ";
const std::string pointInSpace = laws + "node 1 1 2 3; node 2 1 2 3; ";
const std::string inPlane = laws + "node 1 1 2; node 2 4 6; ";
const std::string inSpace = laws + "node 1 1 2 -1; node 2 3 5 5; ";

const ElementRow rows[] = {
    {.name = "ZeroLengthOnLine",
     .ndm = 1,
     .ndf = 1,
     .script = laws + "node 1 3; node 2 3; element zeroLength 1 1 2 -mat 1 2 -dir 1 1",
     .amplitude = 0.02,
     .takesRayleighDamping = false},
    {.name = "ZeroLengthInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = pointInPlane +
               "element zeroLength 1 1 2 -mat 1 2 1 -dir 1 2 3 -doRayleigh -orient 3 4 0 0 1 0",
     .amplitude = 0.02,
     .sensitiveTo = {{"element 1 fy", 2}, {"element 1 material 3 E", 1000}}},
    {.name = "ZeroLengthInSpaceFrame",
     .ndm = 3,
     .ndf = 6,
     .script = pointInSpace + "element zeroLength 1 1 2 -mat 1 2 3 3 1 2 -dir 1 2 3 4 5 6 "
                              "-orient 2 3 6 1 0 1 -doRayleigh 0",
     .amplitude = 0.02,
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
};

INSTANTIATE_TEST_SUITE_P(Springs, ElementContract, testing::ValuesIn(rows), nameOfRow);

TEST(ZeroLength, KeepsItsOffsetThroughRecordsAndMovedNodes) {
    const std::string spring = "element zeroLength 1 1 2 -mat 3 -dir 1";
    ElementRig rig(2, 2, pointInPlane + spring);
    rig.moveTo({0, 0, 0.1, 0});
    rig.commit();
    rig.run("remove element 1; " + spring);
    const Vector stretched{0, 0, 0.3, 0}, expected{-140, 0, 140, 0};
    EXPECT_TRUE(near(rig.moveTo(stretched), expected, 1e-12));
    rig.commit();

    rig.domain().getNode(2)->setCrds(1, 2);
    EXPECT_TRUE(near(rig.moveTo(stretched), expected, 1e-12));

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
    rig.element().displaySelf(renderer, 0, 2, {});
    rig.element().displaySelf(renderer, 1, 2, {});
    ASSERT_EQ(renderer.shapes.size(), 2u);
    EXPECT_TRUE(near(renderer.shapes[0].points, Matrix{{1, 2, 0}}, 0));
    EXPECT_TRUE(near(renderer.shapes[1].points, Matrix{{1, 2, 0}, {2, 2, 0}}, 0));
    EXPECT_TRUE(near(renderer.shapes[1].values, {350, 350}, 0));
}

} // namespace
} // namespace velmora
