/*
 * Checks the multi-point constraints that the rigid link functions put into a domain, and the
 * extra node that a pressure constraint brings with it. The fixture holds the domain and captures
 * error output, so that refused links can be tested without noise. Rigid links are judged by what
 * they do to a rotation about the origin, where the tests place node 1, and the constraint is
 * first sent through a channel so that its transfer is covered too.
 */
#include "domain/TestSpring.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/constraint/RigidLinks.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

namespace velmora {
namespace {

class Constraints : public testing::Test {
protected:
    void addNode(int tag, int ndf, const Vector& position) {
        domain.addNode(std::make_unique<Node>(tag, ndf, position));
    }

    /// The constraint on the node holds when it and the origin rotate as one body.
    void expectRigidRotation(int nodeTag, const Vector& theta) {
        const Vector& r = domain.getNode(nodeTag)->getCrds();
        const Vector origin{0, 0, 0, theta(0), theta(1), theta(2)};
        Vector moved = origin;
        // This is the cross product of theta and r, with the indices taken in a cycle. For theta =
        // (7, 11, 13) and r = (2, 3, 5) the first entry is 11 * 5 - 13 * 3 = 16.
        for (int i = 0; i < 3; ++i)
            moved(i) = theta((i + 1) % 3) * r((i + 2) % 3) - theta((i + 2) % 3) * r((i + 1) % 3);
        const auto mp = roundTrip(*domain.getMPsAtNode(nodeTag).at(0));
        ASSERT_TRUE(mp);
        // Indexing by the DOF lists picks the entries that the constraint ties, so the same check
        // serves a beam and a diaphragm, whatever DOFs they retain.
        EXPECT_EQ(mp->getConstraint() * origin(mp->getRetainedDOFs()),
                  moved(mp->getConstrainedDOF()));
    }

    ErrorCapture errors;
    Domain domain;
};

TEST_F(Constraints, BeamsAndDiaphragmsFollowARigidRotation) {
    addNode(1, 6, {0, 0, 0});
    addNode(2, 6, {2, 3, 5});
    ASSERT_EQ(RigidBeam(domain, 1, 2), 0);
    expectRigidRotation(2, {7, 11, 13});

    for (int axis = 0; axis < 3; ++axis) {
        Vector position{2, 3, 5}, theta(3);
        // A diaphragm needs its nodes in one plane through node 1, normal to the axis, so that
        // coordinate becomes 0 and the rotation is about the axis alone.
        position(axis) = 0;
        theta(axis) = 7;
        addNode(10 + axis, 6, position);
        // Node 99 does not exist and node 2 lies outside all three planes. Both are passed over
        // while the remaining node is still tied.
        ASSERT_EQ(RigidDiaphragm(domain, 1, ID{2, 99, 10 + axis}, axis), 0);
        expectRigidRotation(10 + axis, theta);
    }
    // One constraint comes from the beam and one from each of the three diaphragms.
    EXPECT_EQ(domain.getNumMPs(), 4);
    EXPECT_TRUE(errors.contains("ignoring constrained Node 2, not in xy plane\n"));
}

TEST_F(Constraints, LinksInAPlaneAndLinksThatCannotBeMade) {
    addNode(1, 3, {0, 0});
    addNode(2, 3, {2, 1});
    addNode(3, 2, {1, 1});
    // The refusals are a missing node at either end, nodes with 3 and 2 DOFs, and a diaphragm in a
    // plane model. None may leave a constraint behind.
    EXPECT_LT(RigidBeam(domain, 1, 99), 0);
    EXPECT_LT(RigidRod(domain, 99, 1), 0);
    EXPECT_LT(RigidRod(domain, 1, 3), 0);
    EXPECT_LT(RigidDiaphragm(domain, 1, ID{2}, 2), 0);
    EXPECT_EQ(domain.getNumMPs(), 0);

    ASSERT_EQ(RigidBeam(domain, 1, 2), 0);
    ASSERT_EQ(RigidRod(domain, 2, 1), 0);
    // Node 2 lies at (2, 1) from node 1, so a rotation t moves it by (-1 t, 2 t), which is the
    // last column.
    EXPECT_EQ(domain.getMPsAtNode(2)[0]->getConstraint(),
              (Matrix{{1, 0, -1}, {0, 1, 2}, {0, 0, 1}}));
    // A rod ties the translations and leaves the rotation, DOF 2, free.
    EXPECT_EQ(domain.getMPsAtNode(1)[0]->getConstrainedDOF(), (ID{0, 1}));
}

TEST_F(Constraints, APressureConstraintOwnsItsPressureNodeOnly) {
    addChain(domain, 2);
    addNode(7, 2, {4, 5});
    addNode(8, 2, {6, 5});
    EXPECT_FALSE(domain.addPressure_Constraint(std::make_unique<Pressure_Constraint>(99, 1)));
    domain.addPressure_Constraint(std::make_unique<Pressure_Constraint>(7, 1));
    domain.addPressure_Constraint(std::make_unique<Pressure_Constraint>(8, 0));

    Pressure_Constraint& pc = *domain.getPressure_Constraint(7);
    // The constraint on node 7 has put a node with tag 0 into the domain, at the same position as
    // node 7.
    ASSERT_EQ(pc.getPressureNode(), domain.getNode(0));
    EXPECT_EQ(pc.getPressureNode()->getCrds(), (Vector{4, 5}));
    // The pressure is read from the velocity of the pressure node.
    pc.getPressureNode()->setInitialVel(2.5, 0);
    EXPECT_EQ(pc.getPressure(1), 2.5);
    pc.connect(1, true);
    // Element 1 is already connected as fluid, so naming it again as not fluid changes nothing.
    // Element 2 then adds the other side and makes this an interface node.
    pc.connect(1, false);
    EXPECT_TRUE(pc.isFluidNode());
    pc.connect(2, false);
    EXPECT_TRUE(pc.isInterfaceNode());

    // The reference pc must not be used from here on. The pressure node goes with its constraint,
    // while the nodes 7 and 8 stay.
    domain.removePressure_Constraint(7);
    domain.removePressure_Constraint(8);
    EXPECT_FALSE(domain.getNode(0));
    EXPECT_TRUE(domain.getNode(7) && domain.getNode(8));
}

} // namespace
} // namespace velmora
