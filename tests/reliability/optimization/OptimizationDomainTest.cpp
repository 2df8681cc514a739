/*
 * Checks what design variables, an objective and constraint functions hold when their settings
 * leave values open, and how the gradients they create are sized. The order of the steps matters,
 * because a gradient takes its size from the variables that the domain holds when the function is
 * built.
 */
#include "reliability/optimization/OptimizationDomain.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(OptimizationDomain, ComponentsTakeTheirDefaults) {
    OptimizationDomain domain;
    ObjectiveFunction::Settings objective;
    objective.gradientName = "G";
    // Built before the domain has a variable, so its gradient is empty.
    ObjectiveFunction early(1, domain, objective);
    EXPECT_EQ(early.getGradient()->Size(), 0);

    ASSERT_TRUE(
        domain.addDesignVariable(std::make_unique<DesignVariable>(1, "x", 0.0, 1.0, -1.0, domain)));
    ASSERT_TRUE(domain.addDesignVariable(
        std::make_unique<DesignVariable>(2, "y", -2.5, 1.0, -3.0, domain)));
    // Tag 2 is taken. The refused variable must leave no trace: the constraint gradient below has
    // 2 columns, not 3.
    EXPECT_FALSE(
        domain.addDesignVariable(std::make_unique<DesignVariable>(2, "z", 1.0, 1.0, 1.0, domain)));
    EXPECT_EQ(domain.getDesignVariable(1)->getScale(), 1.0);
    // The magnitude of the start value -2.5; a start of 0 gives 1 instead.
    EXPECT_EQ(domain.getDesignVariable(2)->getScale(), 2.5);
    EXPECT_EQ(domain.getDesignVariable(2)->getCurrentValue(), -2.5);

    ConstraintFunction::Settings constraint;
    constraint.lowerBounds = Vector{0, -1, -2};
    constraint.gradientName = "H";
    ConstraintFunction constraints(1, 3, domain, constraint);
    EXPECT_EQ(constraints.getNumberOfConstraints(), 3);
    EXPECT_EQ(constraints.getLowerBounds(), (Vector{0, -1, -2}));
    EXPECT_EQ(constraints.getUpperBounds(), (Vector{1e20, 1e20, 1e20}));
    EXPECT_EQ(constraints.getGradient()->noCols(), 2);
    ConstraintFunction open(2, 2, domain, {});
    EXPECT_EQ(open.getLowerBounds(), (Vector{-1e20, -1e20}));
    EXPECT_FALSE(open.getGradient().has_value());
}

} // namespace
} // namespace velmora
