#include "analysis/algorithm/Linear.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/statics/LoadControl.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/test/AbsoluteTests.h"
#include "analysis/test/CTestPFEM.h"
#include "analysis/test/CombinedTests.h"
#include "analysis/test/RelativeTests.h"
#include "core/graph/Graph.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

/// A velocity and a pressure, whose X and B the test sets.
class TwoEquations final : public LinearSOE, public PFEMLinSOE {
public:
    // The graph exists just to give the system two equations; the storage functions stay empty
    // because no matrix is ever used.
    TwoEquations() : LinearSOE(0, {}) {
        Graph graph;
        graph.addVertex(Vertex(0, 0));
        graph.addVertex(Vertex(1, 1));
        setSize(graph);
    }

    const ID& getDofType() const override { return types; }

private:
    void layOut(const Graph&) override {}
    void zeroStorage() override {}
    void assemble(const Matrix&, const ID&, double) override {}

    // One type per equation, in the order of the entries of X and B: the velocity first, then the
    // pressure.
    ID types{0, 3};
};

struct Iteration {
    Vector x, b;
};

/// The results of `test`, in a step that starts with an unbalance of norm 10.
std::vector<int> resultsOf(ConvergenceTest&& test, const std::vector<Iteration>& iterations) {
    TwoEquations system;
    AnalysisModel model;
    LoadControl integrator;
    Linear algorithm;
    algorithm.setLinks(model, integrator, system, &test);
    // The starting unbalance is set before start so that relative tests can refer to it.
    system.setB({6, 8});
    test.setEquiSolnAlgo(algorithm);
    test.start();

    const ErrorCapture messages;
    std::vector<int> results;
    // Stops at the first verdict, so the last result is the verdict and the number of results is
    // its iteration. The list must not be empty, as callers read the last result.
    for (const auto& [x, b] : iterations) {
        system.setX(x);
        system.setB(b);
        results.push_back(test.test());
        if (results.back() != ConvergenceTest::keepIterating)
            break;
    }
    return results;
}

// A test that converges returns the iteration's number. The bound is inclusive: |B| = 2 meets a
// tolerance of 2.0 in iteration 2. The energy is half of X times B, at first (6 * 3 + 8 * 4) / 2 =
// 25.
TEST(ConvergenceTest, EachMeasuresItsOwnQuantity) {
    // |X| is 10, 5, 1, 0.1; |B| is 5, 2, 0.5, 0.01; the energies are 25, 3, 0.25, 0.0005.
    const std::vector<Iteration> step{
        {{6, 8}, {3, 4}}, {{3, 4}, {2, 0}}, {{1, 0}, {0.5, 0}}, {{0.1, 0}, {0.01, 0}}};
    const auto convergesAt = [&](ConvergenceTest&& test) {
        return resultsOf(std::move(test), step).back();
    };
    // The limit of 4 equals the number of iterations listed, so a test that has not converged by
    // the last one reports failure there.
    const auto within = [](double tol, double tolUnbalance = 0.0) {
        return ConvergenceSettings{.tol = tol, .tolUnbalance = tolUnbalance, .maxNumIter = 4};
    };
    EXPECT_EQ(convergesAt(CTestNormUnbalance(within(2.0))), 2);
    EXPECT_EQ(convergesAt(CTestNormDispIncr(within(2.0))), 3);
    // Takes the largest entry instead of the Euclidean norm: 4 in iteration 2, where the norm
    // would be 5 and miss the tolerance.
    EXPECT_EQ(convergesAt(CTestNormDispIncr({.tol = 4.0, .maxNumIter = 4, .nType = 0})), 2);
    EXPECT_EQ(convergesAt(CTestEnergyIncr(within(3.1))), 2);
    EXPECT_EQ(convergesAt(CTestRelativeNormUnbalance(within(0.21))), 2);
    EXPECT_EQ(convergesAt(CTestRelativeNormDispIncr(within(0.4))), 3);
    // Divides by the sum of the norms so far: 5 / (10 + 5) = 0.33 passes in iteration 2, while the
    // test above compares with the first increment and gets 5 / 10 = 0.5.
    EXPECT_EQ(convergesAt(CTestRelativeTotalNormDispIncr(within(0.4))), 2);
    EXPECT_EQ(convergesAt(CTestRelativeEnergyIncr(within(0.011))), 3);
    EXPECT_EQ(convergesAt(NormDispAndUnbalance(within(6.0, 0.1))), 4);
    EXPECT_EQ(convergesAt(NormDispOrUnbalance(within(6.0, 0.1))), 2);
    EXPECT_EQ(convergesAt(CTestFixedNumIter({.maxNumIter = 3})), 3);
    EXPECT_EQ(convergesAt(CTestNormUnbalance(within(1e-3))), ConvergenceTest::failed);

    ConvergenceSettings flow = within(1e-9);
    flow.maxIncr = 3;
    EXPECT_EQ(convergesAt(CTestPFEM(flow, {.tolResV = 2.0, .tolResP = 1.0})), 2);
    // The pressure still moves by 4 in iteration 2 and no longer in iteration 3.
    EXPECT_EQ(convergesAt(CTestPFEM(flow, {.tolRelDv = 0.6, .tolRelDp = 0.1})), 3);
}

TEST(ConvergenceTest, GivesUpOnGrowthAndOnValuesThatAreNotFinite) {
    const std::vector<Iteration> growing{
        {{1, 0}, {1, 0}}, {{2, 0}, {2, 0}}, {{1, 0}, {3, 0}}, {{4, 0}, {4, 0}}, {{5, 0}, {5, 0}}};
    // Gives the iteration at which the test failed, or 0 if it ended in any other way.
    const auto failsAt = [](ConvergenceTest&& test, const std::vector<Iteration>& step) {
        const std::vector<int> results = resultsOf(std::move(test), step);
        return results.back() == ConvergenceTest::failed ? results.size() : 0;
    };
    const ConvergenceSettings twice{.tol = 1e-9, .maxNumIter = 9, .maxIncr = 2};
    EXPECT_EQ(failsAt(CTestNormUnbalance(twice), growing), 3);
    EXPECT_EQ(failsAt(NormDispAndUnbalance(twice), growing), 4);
    EXPECT_EQ(failsAt(NormDispOrUnbalance(twice), growing), 5);
    // The second increment, 2, exceeds the largest value allowed, 1.5; the limit of 9 iterations
    // is far off.
    EXPECT_EQ(failsAt(CTestNormDispIncr({.maxNumIter = 9, .printFlag = 5, .maxTol = 1.5}), growing),
              2);

    // Comparisons with NaN are false, so a plain check against a bound would not notice these
    // values.
    const std::vector<Iteration> spoilt{{{NAN, 0}, {NAN, 0}}};
    EXPECT_EQ(failsAt(CTestNormUnbalance({.maxNumIter = 1, .printFlag = 5}), spoilt), 1);
    EXPECT_EQ(failsAt(CTestPFEM(twice), spoilt), 1);
}

} // namespace
} // namespace velmora
