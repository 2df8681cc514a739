/*
 * These tests drive a Node directly, with no domain around it, and read back its trial and
 * committed state, its load balance and reactions, its mass parameter and its contents after a
 * transfer. Each test builds its own small nodes, mostly of one DOF, so that the expected numbers
 * can be worked out by hand. The order of calls matters within a test, since increments and loads
 * depend on what was set before.
 */
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

namespace velmora {
namespace {

TEST(Node, MeasuresIncrementsFromTheCommitAndFromTheLastTrial) {
    Node node(1, 1, 0.0);
    node.incrTrialDisp(Vector{1});
    node.commitState();
    node.setTrialDisp(Vector{3});
    node.setTrialDisp(Vector{7});
    // From the commit at 1 the increment is 7 - 1 = 6; from the trial before, 3, it is 7 - 3 = 4.
    EXPECT_EQ(node.getIncrDisp()(0), 6);
    EXPECT_EQ(node.getIncrDeltaDisp()(0), 4);
    node.revertToLastCommit();
    EXPECT_EQ(node.getTrialDisp()(0), 1);
    EXPECT_EQ(node.getIncrDisp()(0), 0);

    ErrorCapture errors;
    // The vector has two entries for one DOF, so the call is refused with a code and a message.
    EXPECT_EQ(node.setTrialDisp(Vector{1, 2}), -2);
    EXPECT_EQ(errors.text(), "WARNING Node::setTrialDisp() - incompatable sizes\nnode: 1\n");
    EXPECT_THROW(node.getEigenvectors(), CommandAbandoned);
}

TEST(Node, BalancesLoadInertiaAndDamping) {
    Node node(1, 1, 0.0);
    node.setMass(Matrix{{2}});
    node.setRayleighDampingFactor(0.5);
    node.setNumColR(1);
    node.setR(0, 0, 1.0);
    node.addunbalLoad(Vector{10}, 3.0);
    node.addInertiaLoadToUnbalance(Vector{5});
    node.setTrialVel(Vector{3});
    node.setTrialAccel(Vector{4});
    // The terms are the load 10 * 3, the base inertia 2 * 1 * 5, the inertia 2 * 4 of the trial
    // acceleration and the damping force 0.5 * 2 * 3.
    EXPECT_EQ(node.getunbalLoadWithInertia()(0), 30 - 10 - 8 - 3);
    EXPECT_EQ((*node.getResponse(NodeResponseType::RayleighForces))(0), -3);
    // The applied load is 30 - 10 = 20 and the damping force is 3. Static gives -20 + 3, Dynamic
    // the negative of the 9 above, and Rayleigh the damping force alone.
    for (const auto& [type, force] : {std::pair(ReactionType::Static, -17),
                                      {ReactionType::Dynamic, -9},
                                      {ReactionType::Rayleigh, 3}}) {
        node.resetReactionForce(type);
        EXPECT_EQ(node.getReaction()(0), force);
    }
}

TEST(Node, AMassParameterGivesAMasslessNodeItsMass) {
    Node node(1, 2, 0.0, 0.0);
    const std::string_view words[] = {"mass", "xyz"};
    Parameter mass(1, &node, words);
    EXPECT_EQ(mass.update(4.0), 0);
    mass.activate(true);
    EXPECT_EQ(node.getMass(), (Matrix{{4, 0}, {0, 4}}));
    EXPECT_EQ(node.getMassSensitivity(), (Matrix{{1, 0}, {0, 1}}));
}

TEST(Node, ReceivesAllThatWasSentAndLosesTheRest) {
    Node sent(7, 1, 2.0), received(7, 1, 0.0);
    sent.setMass(Matrix{{3}});
    sent.setRayleighDampingFactor(0.5);
    sent.setNumColR(1);
    sent.setNumEigenvectors(1);
    sent.setEigenvectors(1, Vector{0.25});
    sent.setTrialDisp(Vector{4});
    sent.commitState();
    // A velocity and a load that the sender lacks are set here, so that the zeros below show that
    // receiving clears them.
    received.setInitialVel(9.0, 0);
    received.addunbalLoad(Vector{9});

    ASSERT_TRUE(sendAndReceive(sent, received));
    EXPECT_EQ(received.getCrds(), Vector{2});
    EXPECT_EQ(received.getTrialDisp(), Vector{4});
    EXPECT_EQ(received.getDamp()(0, 0), 1.5);
    EXPECT_EQ(received.getEigenvectors()(0, 0), 0.25);
    EXPECT_EQ(received.getTrialVel(), Vector{0});
    EXPECT_EQ(received.getunbalLoad(), Vector{0});
}

} // namespace
} // namespace velmora
