/*
 * Checks the coordinate transformations that turn nodal displacements into basic deformations of a
 * frame member, and basic forces and stiffness back into global ones. Member holds two nodes and a
 * copy of a prototype; tests move the nodes, update the transformation and compare its results
 * with finite differences, equilibrium or hand-worked numbers. The suite AnyTransformation runs
 * shared rules over eight prototypes, and the tests after it cover what is particular to one
 * class, including sensitivities, printed text and the layout of records. State lives in the nodes
 * and the transformation together, so the order of moving, updating and committing matters
 * throughout.
 */
#include "domain/AlgorithmTangentFlag.h"
#include "domain/Node.h"
#include "element/transformation/CorotCrdTransf2d.h"
#include "element/transformation/CorotCrdTransf3d.h"
#include "element/transformation/CorotCrdTransfWarping2d.h"
#include "element/transformation/LinearCrdTransf.h"
#include "element/transformation/PDeltaCrdTransf.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

#include <cmath>

namespace velmora {
namespace {

// These constants must stay above the prototypes built from them, since objects in a file are
// initialised from top to bottom.
const Vector noOffset2{0, 0}, offsetI2{0.3, -0.2}, offsetJ2{-0.1, 0.4};
const Vector noOffset3{0, 0, 0}, offsetI3{0.3, -0.2, 0.1}, offsetJ3{-0.1, 0.4, 0.2};
const Vector vecxz{0.2, -1, 0.4};

/// A transformation between two nodes, around an elastic basic system.
struct Member {
    // A null getCopy2d() marks a spatial prototype, a test used again further down. The default
    // chords are (3, 4) and (2, 3, 6), of lengths 5 and 7 and skew to the axes, so mixed-up
    // components show in the results.
    explicit Member(const CrdTransf& prototype)
        : Member(prototype, prototype.getCopy2d() ? Vector{1, 2} : Vector{1, 2, -1},
                 prototype.getCopy2d() ? Vector{4, 6} : Vector{3, 5, 5}) {}

    // The DOFs of a node are half of those of the transformation: 3 for a plane frame, 4 with
    // warping, 6 in space. The result of initialize is kept rather than checked here, because some
    // tests expect it to fail. A member load has 2 * ndm - 1 entries, which is 3 in the plane and
    // 5 in space.
    Member(const CrdTransf& prototype, const Vector& pointI, const Vector& pointJ)
        : ndm(pointI.Size()), ndf(prototype.getNumDOF() / 2), numBasic(prototype.getNumBasic()),
          nodeI(1, ndf, pointI), nodeJ(2, ndf, pointJ),
          transf(ndm == 2 ? prototype.getCopy2d() : prototype.getCopy3d()),
          status(transf->initialize(&nodeI, &nodeJ)), kb(numBasic, numBasic), noLoad(2 * ndm - 1) {
        // The stiffness is symmetric with unequal diagonal terms 3, 4, 5 and so on, and 0.5
        // elsewhere. Coupling the basic components this way lets a swapped or dropped one change
        // the forces.
        for (int i = 0; i < numBasic; ++i)
            for (int j = 0; j < numBasic; ++j)
                kb(i, j) = i == j ? 3 + i : 0.5;
    }

    void set(int (Node::*setter)(const Vector&), const Vector& values) {
        (nodeI.*setter)(Vector(std::span(values.begin(), ndf)));
        (nodeJ.*setter)(Vector(std::span(values.begin() + ndf, ndf)));
    }
    // Returns a copy, so a result stays valid after the member has moved on. A failed update is
    // reported but does not stop the test, which is why tests of failure call set and update
    // themselves.
    Vector moveTo(const Vector& ug) {
        set(&Node::setTrialDisp, ug);
        EXPECT_EQ(transf->update(), 0);
        return transf->getBasicTrialDisp();
    }
    // The basic forces follow the deformations here, so the derivative of this function holds both
    // the material stiffness and the effect of the changing geometry. Tests that want the
    // geometric part alone hold the basic forces fixed instead.
    Vector forceAt(const Vector& ug) {
        return transf->getGlobalResistingForce(kb * moveTo(ug), noLoad);
    }
    void commit() {
        nodeI.commitState();
        nodeJ.commitState();
        transf->commitState();
    }
    // Gives repeatable displacements for the DOFs of both nodes; a size of 0 stands for the
    // undeformed position, and another seed for another pattern.
    Vector somewhere(double size, double seed = 1) const { return size * scatter(2 * ndf, seed); }

    /// The derivative of `function` by the global DOFs.
    template <class Function>
    Matrix differences(const Vector& ug, Function function) {
        // Uses central differences with a step of 1e-6 to either side, one column for each DOF.
        Matrix result(function(ug).Size(), ug.Size());
        for (int dof = 0; dof < ug.Size(); ++dof) {
            Vector step(ug.Size());
            step(dof) = 1e-6;
            const Vector ahead = function(ug + step);
            const Vector column = (ahead - function(ug - step)) / 2e-6;
            std::copy(column.begin(), column.end(), result.column(dof));
            // Going back to ug after each column matters for the spatial corotational member,
            // whose triads depend on the sequence of increments. It also leaves the member at ug
            // on return, which the test of the corotational forces relies on when it asks for them
            // without another move.
            function(ug);
        }
        return result;
    }

    /// The resultant force and the moment about the origin of nodal forces.
    Vector resultant(const Vector& forces) const {
        // Moments are taken with the original coordinates, so the balance fits an undeformed
        // member. In the plane the third entry of a node is its moment about Z; a warping entry,
        // if there is one, takes no part.
        Vec3 force, moment;
        for (const Node* node : {&nodeI, &nodeJ}) {
            const double* f = forces.data() + (node == &nodeI ? 0 : ndf);
            const Vec3 nodal(f[0], f[1], ndm == 3 ? f[2] : 0);
            force = force + nodal;
            moment = moment + crossProduct(Vec3::leading(node->getCrds()), nodal) +
                     (ndm == 3 ? Vec3(f[3], f[4], f[5]) : Vec3(0, 0, f[2]));
        }
        return {force[0], force[1], force[2], moment[0], moment[1], moment[2]};
    }

    // Members are initialised in the order declared here: the sizes must precede the nodes, the
    // nodes the transformation, and the transformation the status that comes from initialising it.
    // The transformation works on the nodes by address, so a Member has to stay where it was
    // built.
    int ndm, ndf, numBasic;
    Node nodeI, nodeJ;
    std::unique_ptr<CrdTransf> transf;
    int status;
    Matrix kb;
    Vector noLoad;
};

// The prototypes serve as patterns and are not moved themselves, as each Member works on its own
// copy. The tag 7 is looked for again in the printed text and in the records.
const LinearCrdTransf2d linear2d(7, offsetI2, offsetJ2);
const PDeltaCrdTransf2d pDelta2d(7, offsetI2, offsetJ2);
const LinearCrdTransf2dInt linearInt2d(7, offsetI2, offsetJ2);
const CorotCrdTransf2d corot2d(7, offsetI2, offsetJ2), plainCorot2d(7, noOffset2, noOffset2);
const LinearCrdTransf3d linear3d(7, vecxz, offsetI3, offsetJ3);
const PDeltaCrdTransf3d pDelta3d(7, vecxz, offsetI3, offsetJ3);
const CorotCrdTransf3d corot3d(7, vecxz, noOffset3, noOffset3);
const CorotCrdTransfWarping2d warping2d(7, offsetI2, offsetJ2),
    plainWarping2d(7, noOffset2, noOffset2);

/// The displacements of a rigid turn about the origin.
Vector rigidTurn(const Member& member, double angle, bool finite) {
    // The spatial axis has unit length, since 36 + 4 + 9 = 49, and is square to the default chord
    // (2, 3, 6), so the whole chord swings.
    const Vec3 axis = member.ndm == 3 ? Vec3(6, 2, -3) / 7 : Vec3(0, 0, 1);
    Vector ug(2 * member.ndf);
    double* u = ug.data();
    for (const Node* node : {&member.nodeI, &member.nodeJ}) {
        // With k the axis, the finite shift of a point x is sin(a) k × x + (1 - cos(a)) k × (k ×
        // x), which is Rodrigues' formula less x itself. The small turn keeps just the first-order
        // term a k × x.
        const Vec3 swing = crossProduct(axis, Vec3::leading(node->getCrds()));
        const Vec3 shift =
            finite ? std::sin(angle) * swing + (1 - std::cos(angle)) * crossProduct(axis, swing)
                   : angle * swing;
        const Vec3 turn = angle * axis;
        u = std::copy_n(shift.begin(), member.ndm, u);
        // In the plane only the Z component of the turn is a DOF, so the copy starts one entry
        // before the end.
        const int numRotations = member.ndm == 3 ? 3 : 1;
        u = std::copy(turn.end() - numRotations, turn.end(), u);
        // A warping DOF stays where it is.
        u += member.ndf - member.ndm - numRotations;
    }
    return ug;
}

class AnyTransformation : public testing::TestWithParam<const CrdTransf*> {};

// The test names must differ within the suite; warping2d gets its name by hand here instead of
// from getClassType().
INSTANTIATE_TEST_SUITE_P(All, AnyTransformation,
                         testing::Values(&linear2d, &pDelta2d, &linearInt2d, &corot2d, &linear3d,
                                         &pDelta3d, &corot3d, &warping2d),
                         [](const auto& info) {
                             return info.param == &warping2d ? "CorotCrdTransfWarping2d"
                                                             : info.param->getClassType();
                         });

TEST_P(AnyTransformation, SmallRigidMotionDeformsNothing) {
    // A first-order turn still lengthens the chord by L * a^2 / 2. For L = 5 and a = 1e-7 that is
    // 2.5e-14, below the tolerance of 1e-13; a larger angle would fail for a correct
    // transformation too.
    Member member(*GetParam());
    EXPECT_TRUE(
        near(member.moveTo(rigidTurn(member, 1e-7, false)), Vector(member.numBasic), 1e-13));
}

TEST_P(AnyTransformation, InitialStiffnessIsThatOfTheUndeformedMember) {
    Member member(*GetParam());
    // At zero displacement the basic forces vanish, so the difference holds the material part
    // alone. The member is moved away afterwards to show that the initial stiffness does not
    // depend on where it stands.
    const Matrix expected =
        member.differences(member.somewhere(0), [&](const Vector& u) { return member.forceAt(u); });
    member.moveTo(member.somewhere(0.3));
    // Another member of the class, updated last, must not lend its geometry.
    const bool plane = member.ndm == 2;
    Member other(*GetParam(), plane ? Vector{0, 0} : Vector{0, 0, 0},
                 plane ? Vector{-2, 7} : Vector{-2, 7, 1});
    other.moveTo(other.somewhere(0.3, 3));
    EXPECT_TRUE(near(member.transf->getInitialGlobalStiffMatrix(member.kb), expected, 1e-7));
}

TEST_P(AnyTransformation, BasicForcesBalanceAndFixedEndForcesAddTheirLoad) {
    const bool plane = GetParam()->getCopy2d() != nullptr;
    Member skew(*GetParam());
    const Vector q = scatter(skew.numBasic, 2);
    EXPECT_TRUE(near(skew.resultant(skew.transf->getGlobalResistingForce(q, skew.noLoad)),
                     Vector(6), 1e-13));

    // The entries are an axial load of 1, end loads along local y of 2 and 3 and, in space, along
    // local z of 4 and 5. Their sum is x + 5 y + 9 z, which the nodal forces have to carry.
    const Vector p0 = plane ? Vector{1, 2, 3} : Vector{1, 2, 3, 4, 5};
    const Vector total = skew.resultant(skew.transf->getGlobalResistingForce(q, p0));
    // The chord between the offset ends is (3 - 0.1 - 0.3, 4 + 0.4 + 0.2) = (2.6, 4.6). These axes
    // fit the plane members; for the spatial ones getLocalAxes has to replace them.
    Vector x{3 - 0.4, 4 + 0.6, 0}, y{-x(1), x(0), 0}, z(3);
    x.Normalize();
    y.Normalize();
    skew.transf->getLocalAxes(x, y, z);
    EXPECT_TRUE(near(Vector(std::span(total.begin(), 3)), x + 5 * y + 9 * z, 1e-13));
}

TEST_P(AnyTransformation, StartsFromDisplacedNodesAndGoesOnFromItsRecords) {
    Member member(*GetParam());
    const Vector start = member.somewhere(0.2, 5);
    member.moveTo(start);
    member.commit();
    // The new transformation is initialised while the nodes are displaced, and it takes that
    // position as free of deformation. Without this, an element added to a loaded model would
    // start out strained.
    member.transf = member.ndm == 2 ? member.transf->getCopy2d() : member.transf->getCopy3d();
    ASSERT_EQ(member.transf->initialize(&member.nodeI, &member.nodeJ), 0);
    EXPECT_TRUE(near(member.moveTo(start), Vector(member.numBasic), 1e-14));

    const Vector committed = member.moveTo(member.somewhere(0.2));
    member.commit();
    const Vector next = member.somewhere(0.2, 1.5);
    const Vector expected = member.moveTo(next);
    // Just one update follows the commit, so the increment since the commit and the one since the
    // previous update are the same.
    EXPECT_TRUE(near(member.transf->getBasicIncrDisp(), expected - committed, 1e-14));
    EXPECT_TRUE(near(member.transf->getBasicIncrDeltaDisp(), expected - committed, 1e-14));

    // The restored transformation has to bring its starting displacements from the record. If
    // initialize took the present position of the nodes as a new start, the deformations at next
    // would come out differently.
    member.transf = roundTrip(*member.transf);
    ASSERT_TRUE(member.transf);
    EXPECT_EQ(member.transf->getTag(), 7);
    ASSERT_EQ(member.transf->initialize(&member.nodeI, &member.nodeJ), 0);
    EXPECT_TRUE(near(member.moveTo(next), expected, 1e-14));
}

TEST_P(AnyTransformation, RevertToStartForgetsTheCommittedState) {
    Member member(*GetParam());
    const Vector expected = member.moveTo(member.somewhere(0.2));
    member.moveTo(member.somewhere(0.3, 2));
    member.commit();
    member.nodeI.revertToStart();
    member.nodeJ.revertToStart();
    member.transf->revertToStart();
    // Going back to the last commit after the start has been restored must still give the start,
    // so the old commit may not linger. The increment checked at the end is then the whole
    // deformation.
    member.transf->revertToLastCommit();
    EXPECT_TRUE(near(member.moveTo(member.somewhere(0.2)), expected, 1e-14));
    EXPECT_TRUE(near(member.transf->getBasicIncrDisp(), expected, 1e-14));
}

TEST_P(AnyTransformation, AnIterationAllocatesNothing) {
    Member member(*GetParam());
    // The basic forces are computed outside the lambda, since forming them may allocate and would
    // be counted.
    const Vector q = member.kb * member.moveTo(member.somewhere(0.1));
    const auto iterate = [&] {
        member.transf->update();
        member.transf->getBasicTrialDisp();
        member.transf->getBasicIncrDeltaDisp();
        member.transf->getGlobalResistingForce(q, member.noLoad);
        member.transf->getGlobalStiffMatrix(member.kb, q);
    };
    // The first run is not counted, which leaves room for storage that is set up once on first
    // use.
    iterate();
    EXPECT_EQ(countAllocations(iterate), 0);
}

TEST(CrdTransf, AxesAndSignsOfAVerticalMember) {
    // For x = (0, 0, 1), the local y axis is vecxz × x = (0, -1, 0) and z is x × y = (1, 0, 0).
    const LinearCrdTransf3d prototype(1, {1, 0, 0}, noOffset3, noOffset3);
    Member member(prototype, {0, 0, 0}, {0, 0, 4});
    Vector x, y, z;
    EXPECT_EQ(member.transf->getLocalAxes(x, y, z), 0);
    EXPECT_EQ(y, (Vector{0, -1, 0}));
    EXPECT_EQ(z, (Vector{1, 0, 0}));

    // End J moves by (3, -2, 1) in local axes and twists by 0.5.
    EXPECT_TRUE(near(member.moveTo({0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 0.5}),
                     {3, 0.5, 0.5, 0.25, 0.25, 0.5}, 1e-15));
    EXPECT_TRUE(near(member.transf->getPointGlobalCoordFromLocal({1, 2, 3}), {3, -2, 1}, 1e-15));
    // Halfway along, the transverse displacement of end J contributes (0.5, 1, 0) and the given
    // local values add (0.3, -0.2, 0.1). The axial movement of 3 at end J is not interpolated, so
    // the Z component stays at 0.1.
    EXPECT_TRUE(near(member.transf->getPointGlobalDisplFromBasic(0.5, {0.1, 0.2, 0.3}),
                     {0.8, 0.8, 0.1}, 1e-15));

    Matrix local(12, 12), global(12, 12);
    // At end J local x is global Z, DOF 8, and local y is global -Y, DOF 7. The single entry
    // therefore moves to (8, 7) and changes its sign.
    local(6, 7) = 1;
    global(8, 7) = -1;
    EXPECT_TRUE(near(member.transf->getGlobalMatrixFromLocal(local), global, 1e-15));

    member.commit();
    member.transf = prototype.getCopy3d();
    // With the nodes swapped, the local origin lies at the node that starts from (0, 0, 4) and
    // stands displaced by (1, 2, 3), hence (1, 2, 7).
    member.transf->initialize(&member.nodeJ, &member.nodeI);
    EXPECT_TRUE(near(member.transf->getPointGlobalCoordFromLocal({0, 0, 0}), {1, 2, 7}, 1e-15));
}

TEST(CrdTransf, RefusesDegenerateGeometry) {
    ErrorCapture messages;
    // The vector serves both as the chord and as vecxz. Their cross product is zero, so no local y
    // axis exists.
    const Vector along{1, 3, 7};
    EXPECT_EQ(Member(LinearCrdTransf3d(1, along, noOffset3, noOffset3), noOffset3, along).status,
              -3);
    EXPECT_EQ(Member(CorotCrdTransf3d(1, along, noOffset3, noOffset3), noOffset3, along).status,
              -3);
    EXPECT_TRUE(messages.contains("vector v that defines plane xz is parallel to x axis"));
    EXPECT_EQ(Member(LinearCrdTransf2d(1, {2, 0}, noOffset2), {0, 0}, {2, 0}).status, -2);

    Node trussNode(1, 2, 0.0, 0.0), frameNode(2, 3, 1.0, 0.0);
    EXPECT_EQ(linear2d.getCopy2d()->initialize(&trussNode, &frameNode), -1);
    EXPECT_EQ(linear2d.getCopy2d()->initialize(nullptr, &frameNode), -1);
}

TEST(PDeltaCrdTransf, AxialForceActsThroughTheDrift) {
    // The drift of 0.2 over a height of 4 is a slope of 0.05, so an axial force of -100 brings a
    // shear of 5. The couple 5 * 4 = 20 balances 100 * 0.2 = 20, which is why no end moments
    // appear.
    Member column(PDeltaCrdTransf2d(1, noOffset2, noOffset2), {0, 0}, {0, 4});
    column.moveTo({0, 0, 0, 0.2, 0, 0});
    EXPECT_TRUE(near(column.transf->getGlobalResistingForce({-100, 0, 0}, column.noLoad),
                     {5, 100, 0, -5, -100, 0}, 1e-13));

    for (const CrdTransf* prototype :
         std::initializer_list<const CrdTransf*>{&pDelta2d, &pDelta3d}) {
        Member member(*prototype);
        // The basic forces stay fixed while the nodes move, so the difference is the geometric
        // stiffness alone; the tangent is asked for with a zero basic stiffness to match.
        const Vector q = scatter(member.ndf, 2);
        const Matrix geometric = member.differences(member.somewhere(0.1), [&](const Vector& u) {
            member.moveTo(u);
            return Vector(member.transf->getGlobalResistingForce(q, member.noLoad));
        });
        // Guards against a comparison that would pass because both matrices are zero.
        EXPECT_GT(largestMagnitude(geometric), 0.01);
        EXPECT_TRUE(near(member.transf->getGlobalStiffMatrix(0 * member.kb, q), geometric, 1e-8));
    }

    // The tangent of the gradients is the whole derivative, with that of the axial force.
    const GradientTangent whole;
    for (const CrdTransf* prototype :
         std::initializer_list<const CrdTransf*>{&pDelta2d, &pDelta3d}) {
        Member member(*prototype);
        const Vector ug = member.somewhere(0.1);
        const Matrix expected =
            member.differences(ug, [&](const Vector& u) { return member.forceAt(u); });
        const Vector here = member.moveTo(ug);
        EXPECT_TRUE(
            near(member.transf->getGlobalStiffMatrix(member.kb, member.kb * here), expected, 1e-7));
    }
}

TEST(CorotCrdTransf, RigidTurnsOfAnySizeDeformNothing) {
    for (const CrdTransf* prototype :
         std::initializer_list<const CrdTransf*>{&plainCorot2d, &corot3d, &plainWarping2d}) {
        Member member(*prototype);
        // The angles run to 9.8, more than one and a half turns, with a commit after each. A chord
        // angle taken straight from an arctangent would jump by a full turn on the way and show up
        // as a deformation.
        for (double angle = 0.7; angle < 10; angle += 0.7) {
            EXPECT_TRUE(
                near(member.moveTo(rigidTurn(member, angle, true)), Vector(member.numBasic), 1e-13))
                << prototype->getClassType() << " at " << angle;
            member.commit();
        }
    }
}

TEST(CorotCrdTransf2d, TangentAndRatesAreTheDerivatives) {
    for (const CrdTransf* prototype :
         std::initializer_list<const CrdTransf*>{&corot2d, &warping2d}) {
        SCOPED_TRACE(prototype == &corot2d ? "plain" : "warping");
        Member member(*prototype);
        const Vector ug = member.somewhere(1.2);
        const Matrix expected =
            member.differences(ug, [&](const Vector& u) { return member.forceAt(u); });
        const Vector here = member.moveTo(ug);
        EXPECT_TRUE(
            near(member.transf->getGlobalStiffMatrix(member.kb, member.kb * here), expected, 1e-7));

        const Vector v = member.somewhere(1, 2), a = member.somewhere(1, 3);
        member.set(&Node::setTrialVel, v);
        member.set(&Node::setTrialAccel, a);
        const Vector velocity = member.transf->getBasicTrialVel();
        const Vector acceleration = member.transf->getBasicTrialAccel();
        // The step is larger than in the other differences because the second derivative divides
        // by t^2: rounding of about 1e-16 becomes 1e-8 here, but would be 1e-4 with a step of
        // 1e-6. Both rates are read before the moves below change the state.
        const double t = 1e-4;
        const Vector later = member.moveTo(ug + t * v + t * t / 2 * a);
        const Vector earlier = member.moveTo(ug - t * v + t * t / 2 * a);
        EXPECT_TRUE(near(velocity, (later - earlier) / (2 * t), 1e-7));
        EXPECT_TRUE(near(acceleration, (later - 2 * here + earlier) / (t * t), 1e-6));
    }
}

TEST(CorotCrdTransfWarping2d, WarpingPassesThroughAndTheChordIsReadyBeforeAnUpdate) {
    Member member(warping2d);
    EXPECT_EQ(member.ndf, 4);
    EXPECT_EQ(member.numBasic, 5);
    // Asked before any update, the tangent is that of the undeformed member.
    EXPECT_TRUE(near(member.transf->getGlobalStiffMatrix(member.kb, Vector(5)),
                     member.transf->getInitialGlobalStiffMatrix(member.kb), 1e-14));

    // The fourth DOF of a node is its warping. The values 0.25 and -0.5 arrive unchanged as basic
    // components 2 and 4, and the forces 3 and -7 go back to the same DOFs.
    EXPECT_TRUE(near(member.moveTo({0, 0, 0, 0.25, 0, 0, 0, -0.5}), {0, 0, 0.25, 0, -0.5}, 1e-15));
    const Vector forces = member.transf->getGlobalResistingForce({0, 0, 3, 0, -7}, member.noLoad);
    EXPECT_TRUE(near(forces, {0, 0, 0, 3, 0, 0, 0, -7}, 1e-15));

    // A node that lacks the warping DOF cannot carry the member.
    Node frameNode(3, 3, 0.0, 0.0);
    EXPECT_EQ(warping2d.getCopy2d()->initialize(&frameNode, &member.nodeJ), -1);
}

TEST(CorotCrdTransfWarping2d, AChordOfNoLengthFailsTheUpdate) {
    ErrorCapture messages;
    Member member(plainWarping2d, {0, 0}, {4, 0});
    // End J is carried onto end I, which leaves the chord without length. The displacements are
    // set directly because moveTo would report the failed update as an error of the test.
    member.set(&Node::setTrialDisp, {0, 0, 0, 0, -4, 0, 0, 0});
    EXPECT_EQ(member.transf->update(), -1);
    EXPECT_TRUE(messages.contains(
        "CorotCrdTransfWarping2d::compElemtLengthAndOrientWRTLocalSystem: 0 length"));
}

TEST(CorotCrdTransf3d, ForcesAreThoseOfTheDeformationsWhileTheTriadsAgree) {
    // The mean triad is taken to turn by half of each node's spin, which is exact only while the
    // two triads agree. So both ends are turned alike, and the chord is left to swing.
    Member member(corot3d);
    Vector ug = member.somewhere(0.5);
    std::copy_n(ug.begin() + 3, 3, ug.begin() + 9);
    const Vector q = scatter(6, 2);
    // This matrix is the derivative of the deformations by the displacements. By virtual work its
    // transpose turns basic forces into nodal forces.
    const Matrix compatibility =
        member.differences(ug, [&](const Vector& u) { return member.moveTo(u); });
    EXPECT_TRUE(near(member.transf->getGlobalResistingForce(q, member.noLoad),
                     compatibility.transposeTimes(q), 1e-8));
}

// Newton's iterations and the gradients rest on the tangent being the derivative of the forces,
// however far apart the triads of the two ends have turned.
TEST(CorotCrdTransf3d, TangentAndSensitivitiesAreTheDerivativesWhereverTheTriadsPoint) {
    Member member(corot3d);
    for (const double size : {0.5, 0.05}) {
        SCOPED_TRACE(size);
        const Vector ug = member.somewhere(size), dug = member.somewhere(1, 3);
        const Matrix expected =
            member.differences(ug, [&](const Vector& u) { return member.forceAt(u); });
        // The derivative of the deformations times the nodal sensitivities dug gives the exact
        // rate to compare with, so the sensitivities need no differencing of their own.
        const Matrix rates =
            member.differences(ug, [&](const Vector& u) { return member.moveTo(u); });
        const Vector here = member.moveTo(ug);
        EXPECT_TRUE(
            near(member.transf->getGlobalStiffMatrix(member.kb, member.kb * here), expected, 1e-7));

        member.nodeI.saveDispSensitivity(Vector(std::span(dug.begin(), 6)), 0, 1);
        member.nodeJ.saveDispSensitivity(Vector(std::span(dug.begin() + 6, 6)), 0, 1);
        ErrorCapture messages;
        EXPECT_TRUE(near(member.transf->getBasicDisplSensitivity(0), rates * dug, 1e-8));
        EXPECT_TRUE(near(member.transf->getBasicDisplTotalSensitivity(0), rates * dug, 1e-8));
        EXPECT_EQ(messages.take(), "");
    }
}

TEST(CorotCrdTransf3d, TriadsTurnAboutTheFixedAxesInTheOrderOfTheIncrements) {
    // Quarter turns about Z and then about X carry a chord along X to Z, as a rigid body.
    const double quarter = std::acos(0.0);
    Member member(corot3d, {0, 0, 0}, {2, 0, 0});
    // The rotation DOFs hold sums of increments, so the second move adds a quarter turn about X to
    // the one about Z. Read as a single rotation vector, (quarter, 0, quarter) would turn about a
    // diagonal axis and miss the rigid motion.
    member.moveTo({0, 0, 0, 0, 0, quarter, -2, 2, 0, 0, 0, quarter});
    EXPECT_TRUE(near(member.moveTo({0, 0, 0, quarter, 0, quarter, -2, 0, 2, quarter, 0, quarter}),
                     Vector(6), 1e-14));
}

TEST(CorotCrdTransf3d, MovingANodeLeavesAnUnloadedMemberUndeformed) {
    Member member(corot3d);
    // The new chord is (3, 1, 5), about 5.92 long. If initialize kept the old length of 7, the
    // unloaded member would appear shortened by more than 1.
    member.nodeJ.setCrds(Vector{4, 3, 4});
    ASSERT_EQ(member.transf->initialize(&member.nodeI, &member.nodeJ), 0);
    EXPECT_TRUE(near(member.moveTo(member.somewhere(0)), Vector(6), 1e-14));
}

TEST(PlaneCrdTransf, ShapeSensitivitiesMatchFiniteDifferences) {
    ErrorCapture messages;
    const Vector q{2, -1, 3}, p0{0.5, 1, -2}, ug = scatter(6, 1), dug = scatter(6, 2);
    struct Coordinates {
        int ofI, ofJ;
    };
    for (const CrdTransf* prototype :
         std::initializer_list<const CrdTransf*>{&linear2d, &pDelta2d, &corot2d}) {
        // A value of 0 leaves a node alone, 1 picks its X coordinate and 2 its Y. In the last pair
        // both ends shift along X together, so the length stays the same and its derivative must
        // be zero.
        for (const auto [ofI, ofJ] : {Coordinates{1, 0}, {0, 2}, {2, 1}, {1, 1}}) {
            SCOPED_TRACE(testing::Message() << prototype->getClassType() << " " << ofI << ofJ);
            const auto results = [&, ofI = ofI, ofJ = ofJ](double h) {
                Member moved(*prototype, {1 + h * (ofI == 1), 2 + h * (ofI == 2)},
                             {4 + h * (ofJ == 1), 6 + h * (ofJ == 2)});
                // Builds the member anew with the coordinates shifted by h. The total lets the
                // displacements change with h as well, while the shape part holds them at ug. That
                // move comes last because the resisting force is read in the same position.
                const Vector total = moved.moveTo(ug + h * dug);
                const Vector shape = moved.moveTo(ug);
                const double L = moved.transf->getInitialLength();
                return std::array<Vector, 4>{
                    total, shape, moved.transf->getGlobalResistingForce(q, p0), {L, 1 / L}};
            };

            Member member(*prototype);
            member.moveTo(ug);
            // Coordinates are activated by the numbers 4 for X and 5 for Y, and 0 leaves the node
            // without an active one.
            constexpr int coordinateIds = 3;
            member.nodeI.activateParameter(ofI ? coordinateIds + ofI : 0);
            member.nodeJ.activateParameter(ofJ ? coordinateIds + ofJ : 0);
            member.nodeI.saveDispSensitivity(Vector(std::span(dug.begin(), 3)), 0, 1);
            member.nodeJ.saveDispSensitivity(Vector(std::span(dug.begin() + 3, 3)), 0, 1);
            const CrdTransf& transf = *member.transf;
            EXPECT_TRUE(transf.isShapeSensitivity());
            const Vector exact[] = {transf.getBasicDisplTotalSensitivity(0),
                                    transf.getBasicTrialDispShapeSensitivity(),
                                    transf.getGlobalResistingForceShapeSensitivity(q, p0, 0),
                                    {transf.getdLdh(), transf.getd1overLdh()}};
            const auto ahead = results(1e-6), behind = results(-1e-6);
            for (int i = 0; i < 4; ++i)
                EXPECT_TRUE(near(exact[i], (ahead[i] - behind[i]) / 2e-6, 1e-8)) << i;
        }
    }
    EXPECT_TRUE(messages.contains("Currently a node offset cannot be used in"));
}

// Through the nodal displacements alone, and with no coordinate active, the total is the same.
TEST(SmallDispCrdTransf, BasicDeformationsFollowTheNodalSensitivities) {
    for (const CrdTransf* prototype :
         std::initializer_list<const CrdTransf*>{&linear2d, &pDelta2d, &linear3d, &pDelta3d}) {
        SCOPED_TRACE(prototype->getClassType());
        Member member(*prototype);
        const Vector ug = member.somewhere(0.1), dug = member.somewhere(1, 3);
        // A one-sided step as large as 1e-3 is enough because these deformations are linear in the
        // displacements. The order in which the two moves run is unspecified, so the nodes are set
        // to ug again afterwards.
        const Vector expected = (member.moveTo(ug + 1e-3 * dug) - member.moveTo(ug)) / 1e-3;
        member.set(&Node::setTrialDisp, ug);
        member.nodeI.saveDispSensitivity(Vector(std::span(dug.begin(), member.ndf)), 0, 1);
        member.nodeJ.saveDispSensitivity(Vector(std::span(dug.begin() + member.ndf, member.ndf)), 0,
                                         1);
        ErrorCapture messages;
        EXPECT_TRUE(near(member.transf->getBasicDisplSensitivity(0), expected, 1e-10));
        EXPECT_TRUE(near(member.transf->getBasicDisplTotalSensitivity(0), expected, 1e-10));
        EXPECT_EQ(messages.take(), "");
    }
}

TEST(CrdTransf, PrintsItsTypeAndOffsets) {
    const std::pair<const CrdTransf*, const char*> cases[] = {
        {&linear2d, "LinearCrdTransf2d\tnodeI Offset: 0.3 -0.2\n\tnodeJ Offset: -0.1 0.4\n"},
        {&plainCorot2d, "CorotCrdTransf2d\tnodeI Offset: 0 0 \n\tnodeJ Offset: 0 0 \n"},
        {&warping2d,
         "CorotCrdTransfWarping2d\tnodeI Offset: 0.3 -0.2 \n\tnodeJ Offset: -0.1 0.4 \n"},
        {&pDelta3d,
         "PDeltaCrdTransf3d\n\tNode I offset: 0.3 -0.2 0.1\n\tNode J offset: -0.1 0.4 0.2\n"},
        {&corot3d, "CorotCrdTransf3d\tvAxis: 0.2 -1 0.4 \n\tnodeI Offset: 0 0 0 \n"
                   "\tnodeJ Offset: 0 0 0 \n"},
    };
    ErrorCapture messages;
    // The text is compared to the last blank: the corotational classes leave a space before the
    // line break, the others do not. Taking the messages also empties the capture for the next
    // case.
    for (const auto& [prototype, text] : cases) {
        Member(*prototype).transf->Print(theErrorStream, 0);
        EXPECT_EQ(messages.take(), std::string("\nCrdTransf: 7 Type: ") + text);
    }
}

TEST(CrdTransf, RecordsKeepTheirLayout) {
    const auto recordOf = [](const CrdTransf& prototype, const Vector& pointJ, int size) {
        Member member(prototype, Vector(pointJ.Size()), pointJ);
        MemoryChannel channel;
        Vector record(size);
        // The checks in this lambda are EXPECT and not ASSERT, because ASSERT returns without a
        // value and the lambda has to return a record.
        EXPECT_EQ(member.transf->sendSelf(0, channel), 0);
        EXPECT_EQ(channel.recvVector(member.transf->getDbTag(), 0, record), 0);
        return record;
    };
    // With the offsets the chord is (3, 4), so the length stored after the tag is 5. The
    // corotational record below places the tag last instead.
    EXPECT_TRUE(near(recordOf(linear2d, {3.4, 3.4}, 12),
                     {7, 5, 0.3, -0.2, -0.1, 0.4, 0, 0, 0, 0, 0, 0}, 1e-14));
    EXPECT_TRUE(near(recordOf(corot2d, {3.4, 3.4}, 14),
                     {0, 0, 0, 0.3, -0.2, -0.1, 0.4, 0, 0, 0, 0, 0, 0, 7}, 1e-14));
    // The warping of the nodes where they were found follows the documented entries.
    Member warped(plainWarping2d, {0, 0}, {2, 0});
    warped.nodeI.setTrialDisp(Vector{0.1, 0.2, 0.3, 0.4});
    warped.nodeJ.setTrialDisp(Vector{0.5, 0.6, 0.7, 0.8});
    warped.commit();
    // A fresh copy is initialised after the commit, so the nodal displacements enter the record as
    // its starting values.
    warped.transf = plainWarping2d.getCopy2d();
    ASSERT_EQ(warped.transf->initialize(&warped.nodeI, &warped.nodeJ), 0);
    MemoryChannel channel;
    Vector record(18);
    ASSERT_EQ(warped.transf->sendSelf(0, channel), 0);
    ASSERT_EQ(channel.recvVector(warped.transf->getDbTag(), 0, record), 0);
    EXPECT_TRUE(near(record, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1, 0.2, 0.3, 0.5, 0.6, 0.7, 0.4, 0.8, 7},
                     1e-15));

    // The offsets of 1 and 2 turn the node distance of 4 into a length of 5. The last three
    // entries hold (0, 0, 1), the unit vector square to the chord in the plane of (1, 0, 2), not
    // the vector as given.
    const Vector small =
        recordOf(PDeltaCrdTransf3d(7, {1, 0, 2}, {1, 0, 0}, {2, 0, 0}), {4, 0, 0}, 23);
    EXPECT_EQ(Vector(std::span(small.begin(), 8)), (Vector{7, 5, 1, 0, 0, 2, 0, 0}));
    EXPECT_EQ(Vector(std::span(small.begin() + 20, 3)), (Vector{0, 0, 1}));

    // Unlike the record above, this one keeps the vector (1, 0, 2) as it was given. It ends with
    // the length of 4 twice and the tag.
    const Vector large =
        recordOf(CorotCrdTransf3d(7, {1, 0, 2}, noOffset3, noOffset3), {4, 0, 0}, 49);
    EXPECT_EQ(Vector(std::span(large.begin() + 7, 14)),
              (Vector{0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 2}));
    EXPECT_EQ(Vector(std::span(large.begin() + 46, 3)), (Vector{4, 4, 7}));
}

} // namespace
} // namespace velmora
