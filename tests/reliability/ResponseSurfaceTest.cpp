/*
 * Checks the numerical pieces of the response surface code: the evenly spaced grid of points along
 * an axis, the Lagrange polynomials built on that grid, and the naming of output files by plane.
 * The axis takes the grid by pointer, so the rule is set up first and outlives the axis.
 */
#include "reliability/responsesurface/DP_RSM_Sim.h"
#include "reliability/responsesurface/ExperimentalPointRule.h"
#include "reliability/responsesurface/PrincipalGeometry.h"
#include "support/Compare.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(UniformExperimentalPointRule1D, SpacesItsPointsAndFindsTheOneNearestTheDesignPoint) {
    struct Case {
        int points;
        double begin, end;
        double second; ///< the coordinate of point 1
        int zero;
    };
    // Points at -3, -1, 1, 3 tie at magnitude 1 (the first wins) though none lies inside (-1, 1).
    const Case cases[] = {{11, -1, 1, -0.8, 5}, {5, -2, 2, -1, 2}, {4, -1, 2, 0, 1},
                          {3, 1, 3, 2, 0},      {4, -3, 3, -1, 1}, {2, -0.5, 0.5, 0.5, 0}};
    // The spacing is (end - begin) / (points - 1), so 11 points from -1 to 1 lie 0.2 apart and
    // point 1 is at -0.8. A range without 0, such as 1 to 3, gives the point of smallest
    // magnitude, here position 0.
    for (const Case& c : cases) {
        UniformExperimentalPointRule1D rule;
        rule.setGrid(c.points, c.begin, c.end);
        SCOPED_TRACE(c.points);
        const Vector& x = rule.getPointCoordinates();
        ASSERT_EQ(x.Size(), c.points);
        EXPECT_DOUBLE_EQ(x(0), c.begin);
        EXPECT_NEAR(x(1), c.second, 1e-15);
        EXPECT_DOUBLE_EQ(x(c.points - 1), c.end);
        EXPECT_EQ(rule.getPositionOfZero(), c.zero);
    }
    const UniformExperimentalPointRule1D defaults;
    EXPECT_EQ(defaults.getNumberOfPoints(), 11);
    EXPECT_EQ(defaults.getPositionOfZero(), 5);
    EXPECT_EQ(defaults.getPointCoord(5), 0.0);
}

// The Lagrange basis of each point is 1 there and 0 at the others.
TEST(PrincipalAxis, ShapeFunctionsInterpolateTheirPoints) {
    UniformExperimentalPointRule1D rule;
    rule.setGrid(5, -2, 2);
    PrincipalAxis axis(1, &rule);
    // Coefficients run from the highest power down: (x - 1)(x - 2) = x^2 - 3x + 2.
    EXPECT_TRUE(near(axis.polynomialFromRoots({1, 2}), {1, -3, 2}, 0.0));
    // Has to come before the coefficients are read; there are five per point, since a polynomial
    // through five points has degree 4.
    axis.computeShapeFuncCoeff();
    for (int i = 0; i < 5; ++i) {
        const Vector& c = axis.getShapeFuncCoeff(i);
        ASSERT_EQ(c.Size(), 5);
        for (int k = 0; k < 5; ++k) {
            const double t = rule.getPointCoord(k);
            double value = 0.0;
            for (int p = 0; p < 5; ++p)
                value = value * t + c(p);
            EXPECT_NEAR(value, i == k ? 1.0 : 0.0, 1e-12) << i << " at " << k;
        }
    }
    // The basis of the point at 0 has the constant term 1.
    EXPECT_NEAR(axis.getShapeFuncCoeff(2)(4), 1.0, 1e-15);
}

TEST(PlaneFileName, CutsTheOutputNameAtItsFirstDot) {
    EXPECT_EQ(planeFileName("results.out", "-vis", 1), "results-vis1.out");
    // The extension is what lies between the first and the second dot, so .c is dropped; a name
    // without a dot gets .out.
    EXPECT_EQ(planeFileName("a.b.c", "-vis", 1), "a-vis1.b");
    EXPECT_EQ(planeFileName("res", "", 2), "res2.out");
    EXPECT_EQ(planeFileName("res.txt", "_dt", 3), "res_dt3.txt");
}

} // namespace
} // namespace velmora
