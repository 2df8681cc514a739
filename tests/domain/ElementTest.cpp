/*
 * Puts one spring between two nodes and checks its damping, inertia forces, stored tangents and
 * responses by hand-computed numbers. Tests set the spring's stiffness directly and move its end
 * node 2, so forces follow from that node's trial state alone.
 */
#include "core/stream/DummyStream.h"
#include "domain/TestSpring.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/CompositeResponse.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"

namespace velmora {
namespace {

class ElementTest : public testing::Test {
protected:
    Domain domain;
    TestSpring& spring = *addChain(domain, 1).front();
    Node& end = *domain.getNode(2);
};

TEST_F(ElementTest, RayleighDampingUsesEachStiffness) {
    spring.setRayleighDampingFactors({.alphaM = 0.5, .betaK = 0.1, .betaK0 = 0.01, .betaKc = 1});
    // The commit stores 7 as the committed stiffness. Raising k to 30 afterwards keeps the
    // current, initial and committed values distinct, so a mix-up would change the sum.
    spring.k = 7;
    spring.commitState();
    spring.k = 30;
    // 0.1 * 30 + 0.01 * 100 + 1 * 7 = 11 between the ends, and 0.5 * 2 at each.
    EXPECT_TRUE(near(spring.getDamp(), Matrix{{12, -11}, {-11, 12}}, 1e-12));
    EXPECT_TRUE(near(spring.getDampSensitivity(0), Matrix{{0.5, 0}, {0, 0.5}}, 1e-12));

    end.setTrialDisp(Vector{1});
    end.setTrialVel(Vector{2});
    end.setTrialAccel(Vector{4});
    // At the moved end, stiffness gives 30 * 1, damping 12 * 2 = 24 and mass 2 * 4 = 8. The fixed
    // end gets -30 and -11 * 2.
    EXPECT_TRUE(near(spring.getResistingForceIncInertia(), {-30 - 22, 30 + 24 + 8}, 1e-12));
    EXPECT_EQ(countAllocations([this] { spring.getResistingForceIncInertia(); }), 0);

    for (const auto& [type, force] : {std::pair(ReactionType::Static, 30.0),
                                      {ReactionType::Dynamic, 62.0},
                                      {ReactionType::Rayleigh, 24.0}}) {
        domain.calculateNodalReactions(type);
        EXPECT_NEAR(end.getReaction()(0), force, 1e-12);
    }
}

TEST_F(ElementTest, KeepsItsNewestTangents) {
    for (double k : {1, 2, 3, 4}) {
        spring.k = k;
        // Three tangents are kept, newest at index 0, so the fourth pushes out the first.
        spring.storePreviousK(3);
    }
    EXPECT_EQ((*spring.getPreviousK(0))(0, 0), 4);
    EXPECT_EQ((*spring.getPreviousK(2))(0, 0), 2);
    EXPECT_FALSE(spring.getPreviousK(3));
}

TEST_F(ElementTest, ACompositeResponseJoinsPartsOfOneKind) {
    struct Count : Response {
        Count() : Response(0) {}
        int getResponse() override { return 0; }
    };
    ErrorCapture errors;
    DummyStream output;
    CompositeResponse all;
    const auto add = [&](std::string_view word) {
        return all.addResponse(spring.setResponse({&word, 1}, output));
    };
    EXPECT_EQ(add("forces"), 1);
    EXPECT_EQ(add("stress"), 0);
    EXPECT_EQ(all.addResponse(std::make_unique<Count>()), -1);
    EXPECT_EQ(add("dampingForces"), 2);

    end.setTrialDisp(Vector{1});
    EXPECT_EQ(all.getResponse(), 0);
    // The damping forces still hold their two places, as zeros, behind the spring's forces.
    EXPECT_EQ(all.getInformation().getData(), (Vector{-100, 100, 0, 0}));
    domain.removeElement(1);
    // The composite outlives the element it reads from, and must then report failure.
    EXPECT_LT(all.getResponse(), 0);
}

} // namespace
} // namespace velmora
