#include "support/Compare.h"
#include "support/QueueChannel.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"
#include "support/contract/ElementRig.h"

#include "core/stream/DummyStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Joint2D.h"
#include "domain/response/Response.h"
#include "element/joint/Joint2D.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"

namespace velmora {

namespace {

// A panel 2 high and 1 wide; the bar-slip and interface springs elastic, the panel's yielding.
const std::string springs = "uniaxialMaterial Elastic 1 5000\n"
                            "uniaxialMaterial Elastic 2 20000\n"
                            "uniaxialMaterial Steel01 3 2 800 0.05\n";
const std::string bars = " 1 1 2 1 1 2 1 1 2 1 1 2 3";

std::vector<ElementRow> rows() {
    const ElementRow tubular{.name = "ElasticTubularJoint",
                             .ndm = 2,
                             .ndf = 3,
                             .script =
                                 "node 1 0 0; node 2 30 100\n"
                                 "element elasticTubularJoint 1 1 2 250 60 200000 500 12.5 20",
                             .amplitude = 1e-4,
                             .tangentTolerance = 1e-5,
                             .feelsGroundMotion = false};
    ElementRow planar{.name = "BeamColumnJoint2d",
                      .ndm = 2,
                      .ndf = 3,
                      .script = springs + "node 1 0 0; node 2 0.5 1; node 3 0 2; node 4 -0.5 1\n" +
                                "element beamColumnJoint 1 1 2 3 4" + bars,
                      .amplitude = 2e-2,
                      .tangentTolerance = 1e-5,
                      .startsAtInitialStiffness = true,
                      .takesRayleighDamping = false,
                      .feelsGroundMotion = false,
                      .restorable = false,
                      .replayTolerance = 1e-8};
    ElementRow spatial = planar;
    spatial.name = "BeamColumnJoint3d";
    spatial.ndm = 3;
    spatial.ndf = 6;
    spatial.script = springs +
                     "node 1 0 0 0; node 2 0.3 0.4 1; node 3 0 0 2; node 4 -0.3 -0.4 1\n" +
                     "element beamColumnJoint 1 1 2 3 4" + bars;
    // End springs at I and J, the others rigid; the panel's spring yields. The springs alone see
    // the nodes' rotations: a rigid motion of the whole joint turns the centre node too, through
    // constraints that the contract leaves out. Its initial stiffness is its tangent, it has no
    // damping, and a restore needs the centre node that the domain's own records bring back.
    const ElementRow joint2D{.name = "Joint2D",
                             .ndm = 2,
                             .ndf = 3,
                             .script = "uniaxialMaterial Elastic 1 400\n"
                                       "uniaxialMaterial Steel01 2 2 100 0.05\n"
                                       "node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0\n"
                                       "element Joint2D 1 1 2 3 4 5 1 1 0 0 2 0",
                             .amplitude = 5e-2,
                             .rigid = ElementRow::Rigid::None,
                             .startsAtInitialStiffness = false,
                             .takesRayleighDamping = false,
                             .feelsGroundMotion = false,
                             .restorable = false};
    return {tubular, planar, spatial, joint2D};
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Joint, ElementContract, testing::ValuesIn(rows()), nameOfRow);

} // namespace velmora

namespace velmora {

namespace {

// The spring deformations of the planar joint from (u1x u1y r1 ... r4, i1 .. i4), by the table of
// its kinematics, for a panel H high and W wide with factors f (width) and g (height).
Matrix springKinematics(double H, double W, double f, double g) {
    const double wa = f * W / 2, ha = g * H / 2;
    const double fp = (1 + f) / 2, fm = (1 - f) / 2, gp = (1 + g) / 2, gm = (1 - g) / 2;
    Matrix B(13, 16);
    const auto row = [&](int spring, std::initializer_list<std::pair<int, double>> terms) {
        for (const auto& [column, value] : terms)
            B(spring - 1, column) = value;
    };
    row(1, {{1, -1}, {2, wa}, {13, fm}, {15, fp}});
    row(2, {{1, -1}, {2, -wa}, {13, fp}, {15, fm}});
    row(3, {{0, 1}, {12, -1}});
    row(4, {{3, 1}, {5, ha}, {12, -gp}, {14, -gm}});
    row(5, {{3, 1}, {5, -ha}, {12, -gm}, {14, -gp}});
    row(6, {{4, 1}, {13, -1}});
    row(7, {{7, 1}, {8, -wa}, {13, -fm}, {15, -fp}});
    row(8, {{7, 1}, {8, wa}, {13, -fp}, {15, -fm}});
    row(9, {{6, 1}, {14, -1}});
    row(10, {{9, -1}, {11, -ha}, {12, gp}, {14, gm}});
    row(11, {{9, -1}, {11, ha}, {12, gm}, {14, gp}});
    row(12, {{10, 1}, {15, -1}});
    row(13, {{12, -1 / H}, {13, 1 / W}, {14, 1 / H}, {15, -1 / W}});
    return B;
}

} // namespace

TEST(BeamColumnJoint2d, ItsStiffnessIsTheCondensationOfItsSprings) {
    ElementRig rig(2, 3,
                   "uniaxialMaterial Elastic 1 5000; uniaxialMaterial Elastic 2 20000\n"
                   "uniaxialMaterial Elastic 3 700\n"
                   "node 1 0 0; node 2 0.5 1; node 3 0 2; node 4 -0.5 1\n"
                   "element beamColumnJoint 1 1 2 3 4 1 1 2 1 1 2 1 1 2 1 1 2 3 0.9 0.8");
    const double k[13] = {5000, 5000,  20000, 5000, 5000,  20000, 5000,
                          5000, 20000, 5000,  5000, 20000, 700};
    const Matrix B = springKinematics(2, 1, 0.8, 0.9);
    Matrix Kt(16, 16);
    for (int j = 0; j < 13; ++j)
        for (int a = 0; a < 16; ++a)
            for (int b = 0; b < 16; ++b)
                Kt(a, b) += B(j, a) * k[j] * B(j, b);
    Matrix Kee(12, 12), Kie(4, 12), Kii(4, 4), inverse(4, 4);
    Kee.Extract(Kt, 0, 0);
    Kie.Extract(Kt, 12, 0);
    Kii.Extract(Kt, 12, 12);
    ASSERT_EQ(Kii.Invert(inverse), 0);
    Matrix condensed = Kee;
    // Kee − Kei Kii⁻¹ Kie, with Kei = Kieᵀ.
    condensed.addMatrixTripleProduct(1.0, Kie, inverse, Kie, -1.0);
    const double tolerance = 1e-9 * largestMagnitude(condensed);
    EXPECT_TRUE(near(rig.element().getTangentStiff(), condensed, tolerance));
    EXPECT_TRUE(near(rig.element().getInitialStiff(), condensed, tolerance));
}

} // namespace velmora

namespace velmora {

// A stream channel hands the records back in order, as a peer reads them.
TEST(Joint2D, ItAndItsConstraintsSendTheirRecordsFieldByField) {
    ElementRig rig(2, 3,
                   "uniaxialMaterial Elastic 1 100; uniaxialMaterial Elastic 2 400\n"
                   "node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0\n"
                   "element Joint2D 1 1 2 3 4 5 2 0 2 2 1 1");
    auto& joint = dynamic_cast<Joint2D&>(rig.element());
    QueueChannel out, in;
    out.connect(in);
    ASSERT_EQ(joint.sendSelf(0, out), 0);
    // Tag, DOFs, the two lists' database tags, fixed ends, the springs' class and database
    // tags (0 for the absent one at J), the large-displacement flag, then the class and database
    // tags of the damage models (-1 and 0 for none).
    ID record(30);
    ASSERT_EQ(in.recvID(0, 0, record), 0);
    EXPECT_EQ(record(0), 1);
    EXPECT_EQ(record(1), 16);
    const int fixedEnds[5] = {0, 1, 0, 0, 0};
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(record(4 + s), fixedEnds[s]) << s;
        EXPECT_EQ(record(9 + s) != 0, fixedEnds[s] == 0) << s;
    }
    EXPECT_EQ(record(10), 0);
    EXPECT_EQ(record(15), 0);
    EXPECT_EQ(record(19), 1);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(record(20 + 2 * s), -1) << s;
        EXPECT_EQ(record(21 + 2 * s), 0) << s;
    }
    ID nodes(5), constraints(4);
    ASSERT_EQ(in.recvID(0, 0, nodes), 0);
    EXPECT_EQ(nodes, ID({1, 2, 3, 4, 5}));
    ASSERT_EQ(in.recvID(0, 0, constraints), 0);
    EXPECT_EQ(constraints, joint.getInternalConstraints());

    MP_Constraint* atK = rig.domain().getMP_Constraint(constraints(2));
    ASSERT_NE(atK, nullptr);
    QueueChannel out2, in2;
    out2.connect(in2);
    ASSERT_EQ(atK->sendSelf(0, out2), 0);
    // Tag, retained and constrained node, main and auxiliary DOF, fixed end, the sizes of the
    // DOF lists and of the matrix, their database tags, the flag and the arm; then the next
    // constraint tag, the size of the initial gap and the number of Lagrange multipliers. The end
    // at K has a spring: two DOFs follow three of the centre.
    Vector fields(18);
    ASSERT_EQ(in2.recvVector(0, 0, fields), 0);
    const double expected[] = {double(constraints(2)), 5, 3, 2, 3, 0, 2, 3, 2, 3};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(fields(i), expected[i]) << i;
    EXPECT_EQ(fields(13), 1);
    EXPECT_DOUBLE_EQ(fields(14), 1.0);
    EXPECT_EQ(fields(16), 0);
    EXPECT_EQ(fields(17), 0);
    ID constrained(2), retained(3);
    Matrix matrix(2, 3);
    ASSERT_EQ(in2.recvID(0, 0, constrained), 0);
    EXPECT_EQ(constrained, atK->getConstrainedDOF());
    ASSERT_EQ(in2.recvID(0, 0, retained), 0);
    EXPECT_EQ(retained, atK->getRetainedDOFs());
    ASSERT_EQ(in2.recvMatrix(0, 0, matrix), 0);
    EXPECT_TRUE(near(matrix, atK->getConstraint(), 0.0));
    EXPECT_EQ(in2.numWaiting(), 0U);
}

} // namespace velmora

namespace velmora {

// The centre moved to (0.5, 0) and the end at (0, -1) to (1.5, 0), both committed, so the arm now
// points along x; the end then tries (2.5, 0), twice the arm's length away. Flag 0 keeps the first
// arm, flag 1 takes the committed one, and flag 2 also pulls the end back onto the arm's circle.
TEST(MP_Joint2D, LargeDisplacementFormsFollowTheCommittedArm) {
    struct Case {
        int flag;
        double dx, dy;
        Vector endDisplacement;
    };
    const Case cases[] = {
        {0, 0, -1, {2.5, 1, 0.2}}, {1, 1, 0, {2.5, 1, 0.2}}, {2, 1, 0, {1.5, 1, 0.2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        Domain domain;
        domain.addNode(std::make_unique<Node>(5, 4, 0.0, 0.0));
        domain.addNode(std::make_unique<Node>(1, 3, 0.0, -1.0));
        auto made = std::make_unique<MP_Joint2D>(domain, 5, 1, 2, false, c.flag);
        MP_Joint2D& joint = *made;
        ASSERT_TRUE(domain.addMP_Constraint(std::move(made)));
        EXPECT_EQ(joint.isTimeVarying(), c.flag != 0);
        Node& centre = *domain.getNode(5);
        Node& end = *domain.getNode(1);
        centre.setTrialDisp(Vector{0.5, 0, 0.3, 0});
        end.setTrialDisp(Vector{1.5, 1, 0.2});
        centre.commitState();
        end.commitState();
        end.setTrialDisp(Vector{2.5, 1, 0.2});
        ASSERT_EQ(joint.applyConstraint(1.0), 0);
        // ux = Ux - dy θ, uy = Uy + dx θ.
        EXPECT_TRUE(near(joint.getConstraint(), Matrix{{1, 0, -c.dy}, {0, 1, c.dx}}, 1e-15));
        EXPECT_TRUE(near(end.getTrialDisp(), c.endDisplacement, 1e-15));
    }
}

} // namespace velmora

namespace velmora {

// The two centre lines, then the panel whose sides have the four nodes at their midpoints, all at
// the committed displacements times the factor.
TEST(Joint2D, IsDrawnAsItsCentreLinesAndPanel) {
    ElementRig rig(2, 3,
                   "uniaxialMaterial Elastic 1 100\n"
                   "node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0\n"
                   "element Joint2D 1 1 2 3 4 5 1 0");
    Node& beamNode = *rig.domain().getNode(2);
    beamNode.setTrialDisp(Vector{0.1, 0, 0});
    beamNode.commitState();
    RecordingRenderer renderer;
    EXPECT_EQ(rig.element().displaySelf(renderer, 0, 2, {}), 0);
    const Matrix expected[] = {
        {{0, -1, 0}, {0, 1, 0}},       {{1.2, 0, 0}, {-1, 0, 0}},   {{-1.1, 1, 0}, {-1.1, -1, 0}},
        {{-1.1, -1, 0}, {1.1, -1, 0}}, {{1.1, -1, 0}, {1.1, 1, 0}}, {{1.1, 1, 0}, {-1.1, 1, 0}},
    };
    ASSERT_EQ(renderer.shapes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_TRUE(near(renderer.shapes[i].points, expected[i], 1e-15)) << i;
}

} // namespace velmora

namespace velmora {

// A peer that reads the records in the order they come receives the joint whole, damage models
// included.
TEST(Joint2D, IsReceivedInTheOrderItIsSent) {
    ElementRig rig(2, 3,
                   "uniaxialMaterial Elastic 1 100; uniaxialMaterial Elastic 2 400\n"
                   "damageModel Kratzig 7 1 -1\n"
                   "node 1 0 -1; node 2 1 0; node 3 0 1; node 4 -1 0\n"
                   "element Joint2D 1 1 2 3 4 5 2 0 2 2 1 1 -damage 7 0 7 7 7");
    auto& joint = dynamic_cast<Joint2D&>(rig.element());
    rig.domain().getNode(1)->setTrialDisp(Vector{0, 0, 0.01});
    ASSERT_EQ(joint.update(), 0);
    ASSERT_EQ(joint.commitState(), 0);
    const std::string_view words[] = {"damage"};
    DummyStream nowhere;
    const auto damageOf = [&](Element& element) {
        const auto response = element.setResponse(words, nowhere);
        EXPECT_EQ(response->getResponse(), 0);
        return Vector(response->getInformation().getData());
    };
    const Vector damage = damageOf(joint);
    EXPECT_GT(damage(0), 0);
    QueueChannel out, in;
    out.connect(in);
    ASSERT_EQ(joint.sendSelf(0, out), 0);
    Joint2D received;
    ASSERT_EQ(received.recvSelf(0, in, theBroker()), 0);
    EXPECT_EQ(in.numWaiting(), 0U);
    EXPECT_EQ(received.getTag(), 1);
    EXPECT_EQ(received.getInternalConstraints(), joint.getInternalConstraints());
    EXPECT_TRUE(near(damageOf(received), damage, 0.0));
}

} // namespace velmora
