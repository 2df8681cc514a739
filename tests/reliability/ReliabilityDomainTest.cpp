/*
 * Checks the store that holds random variables, limit state functions and cutsets, and the
 * parameters that tie its variables to a structural model. Components are found by tag or by
 * position, and the positions close up when one is removed. Failed lookups give null or -1, in
 * several cases with a message whose exact text is compared. Captures are emptied by take(), so a
 * later comparison covers just the text written since.
 */
#include "reliability/ReliabilityDomain.h"
#include "domain/Domain.h"
#include "reliability/NormalRV.h"
#include "reliability/RVParameter.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct ReliabilityDomainTest : ::testing::Test {
    void addVariables(std::initializer_list<int> tags) {
        // The tag serves as the mean too, so that a variable can later be recognized by its mean.
        for (int tag : tags)
            ASSERT_TRUE(reliability.addRandomVariable(std::make_unique<NormalRV>(tag, tag, 1.0)));
    }

    Domain structure;
    ReliabilityDomain reliability{structure};
};

TEST_F(ReliabilityDomainTest, StartsEmpty) {
    EXPECT_EQ(reliability.getTagOfActiveLimitStateFunction(), 1);
    EXPECT_EQ(reliability.getNumberOfRandomVariables(), 0);
    EXPECT_EQ(reliability.getNumberOfSpectra(), 0);
    ErrorCapture capture;
    EXPECT_EQ(reliability.getRandomVariablePtrFromIndex(0), nullptr);
    EXPECT_EQ(capture.take(), "ReliabilityDomain::getRandomVariablePtrFromIndex -- index 0 out of "
                              "bounds 0 ... -1\n");
    reliability.Print(theErrorStream, 0);
    EXPECT_EQ(capture.take(), "Current Reliability Domain Information\n0 random variables\n"
                              "0 correlation coefficients\n0 limit state functions\n");
}

TEST_F(ReliabilityDomainTest, PositionsFollowTheOrderOfAddingAndRemoving) {
    addVariables({5, 2, 9});
    EXPECT_EQ(reliability.getRandomVariableIndex(5), 0);
    EXPECT_EQ(reliability.getRandomVariableIndex(2), 1);
    EXPECT_EQ(reliability.getRandomVariablePtrFromIndex(2)->getTag(), 9);
    {
        ErrorCapture capture;
        // The offered variable has mean 0.0 and the one in the store 2.0, so the check of the mean
        // below shows that a duplicate tag leaves the first one in place.
        EXPECT_FALSE(reliability.addRandomVariable(std::make_unique<NormalRV>(2, 0.0, 1.0)));
        EXPECT_TRUE(capture.contains("not adding component with tag: 2"));
    }
    EXPECT_EQ(reliability.getRandomVariablePtr(2)->getMean(), 2.0);

    // A weak pointer does not keep the variable alive, so the check below proves that something
    // else still owns it after its removal from the domain.
    std::weak_ptr<RandomVariable> removed = reliability.shareRandomVariable(2);
    EXPECT_EQ(reliability.removeRandomVariable(2), 0);
    EXPECT_EQ(reliability.getNumberOfRandomVariables(), 2);
    EXPECT_EQ(reliability.getRandomVariableIndex(9), 1);
    EXPECT_EQ(reliability.getRandomVariablePtr(2), nullptr);
    EXPECT_FALSE(removed.expired());

    ErrorCapture capture;
    // Removing an absent tag succeeds silently, while asking for its position gives -1 and a
    // message.
    EXPECT_EQ(reliability.removeRandomVariable(2), 0);
    EXPECT_EQ(capture.take(), "");
    EXPECT_EQ(reliability.getRandomVariableIndex(2), -1);
    EXPECT_EQ(capture.take(), "ReliabilityDomain::getRandomVariableIndex -- rv with tag 2 not "
                              "found\n");

    // The storage walks tags below its size in the order of the tags.
    std::vector<int> walked;
    for (RandomVariable& variable : reliability.getRandomVariables())
        walked.push_back(variable.getTag());
    EXPECT_EQ(walked, (std::vector<int>{5, 9}));
}

TEST_F(ReliabilityDomainTest, ManyVariablesKeepTheirPositions) {
    // The tags fall from 999 to 899, so an order by tag would be the reverse of the positions
    // expected.
    for (int tag = 1; tag <= 101; ++tag)
        ASSERT_TRUE(
            reliability.addRandomVariable(std::make_unique<NormalRV>(1000 - tag, 0.0, 1.0)));
    for (int index = 0; index < 101; ++index)
        EXPECT_EQ(reliability.getRandomVariablePtrFromIndex(index)->getTag(), 999 - index);
}

TEST_F(ReliabilityDomainTest, LimitStateFunctionsAndCutsets) {
    ASSERT_TRUE(reliability.addLimitStateFunction(std::make_unique<LimitStateFunction>(3, "a")));
    ASSERT_TRUE(reliability.addLimitStateFunction(std::make_unique<LimitStateFunction>(1, "b")));
    ASSERT_TRUE(reliability.addCutset(std::make_unique<Cutset>(1, Vector{3, -1})));
    EXPECT_EQ(reliability.getLimitStateFunctionIndex(1), 1);
    EXPECT_EQ(reliability.getCutsetPtrFromIndex(0)->getComponents()(1), -1);
    reliability.removeLimitStateFunction(3);
    EXPECT_EQ(reliability.getLimitStateFunctionPtrFromIndex(0)->getTag(), 1);
    reliability.removeCutset(1);
    EXPECT_EQ(reliability.getNumberOfCutsets(), 0);

    LimitStateFunction function(4, "");
    EXPECT_EQ(function.addGradientExpression("x", 2), 0);
    // The second expression for the same key replaces the first; removing a key that has none also
    // counts as success.
    EXPECT_EQ(function.addGradientExpression("y", 2), 0);
    EXPECT_EQ(*function.getGradientExpression(2), "y");
    EXPECT_EQ(function.getGradientExpression(3), nullptr);
    EXPECT_EQ(function.removeGradientExpression(3), 0);

    Cutset empty(2, Vector());
    EXPECT_EQ(empty.getNumberOfComponents(), 0);
    EXPECT_EQ(empty.getComponentCorrelations().noRows(), 0);
}

TEST_F(ReliabilityDomainTest, ParametersForgetARemovedVariable) {
    addVariables({4, 7});
    reliability.getRandomVariablePtr(7)->setCurrentValue(3.5);
    ASSERT_TRUE(structure.addParameter(
        std::make_unique<RVParameter>(1, reliability.shareRandomVariable(7), nullptr)));
    // A parameter without a random variable must be passed over in the search for the one tied to
    // a given variable.
    ASSERT_TRUE(structure.addParameter(std::make_unique<Parameter>(2)));
    EXPECT_EQ(reliability.getParameterIndexFromRandomVariableIndex(1), 0);
    EXPECT_EQ(reliability.getParameterIndexFromRandomVariableIndex(0), -1);
    ErrorCapture capture;
    EXPECT_EQ(reliability.getParameterIndexFromRandomVariableIndex(-1), -1);
    EXPECT_EQ(capture.take(), "ReliabilityDomain::getParameterIndexFromRandomVariableIndex -- "
                              "index -1 out of bounds 0 ... 1\n");

    auto& parameter = static_cast<RVParameter&>(*structure.getParameter(1));
    // Updating the parameter writes through to the variable, whose 3.5 becomes 4.25.
    structure.updateParameter(1, 4.25);
    EXPECT_EQ(reliability.getRandomVariablePtr(7)->getCurrentValue(), 4.25);
    EXPECT_EQ(parameter.getPerturbation(), 0.001);
    // Removal clears the parameter's link but leaves it the last value and the tag 7, so it can
    // still be updated and printed without the variable.
    reliability.removeRandomVariable(7);
    EXPECT_EQ(parameter.getRandomVariable(), nullptr);
    EXPECT_EQ(parameter.getValue(), 4.25);
    EXPECT_EQ(parameter.getPointerTag(), 7);
    structure.updateParameter(1, 5.0);
    parameter.Print(theErrorStream, 0);
    EXPECT_EQ(capture.take(), "RVParameter, tag = 1\n");
}

} // namespace
} // namespace velmora
