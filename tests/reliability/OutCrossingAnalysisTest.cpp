#include "reliability/outcrossing/OutCrossingAnalysis.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/FindDesignPointAlgorithm.h"
#include "support/ErrorCapture.h"

#include "domain/Domain.h"
#include "reliability/Components.h"
#include "reliability/NormalRV.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace velmora {
namespace {

/// Gives the time step and remembers the step it is asked for, as an evaluator that runs the
/// model through time.
struct StepEvaluator final : FunctionEvaluator {
    bool runsThroughTime() const override { return true; }
    double dt = 1.0;
    int step = -1;
    int setVariables() override { return 0; }
    int setExpression(std::string_view) override { return 0; }
    int addToExpression(std::string_view) override { return 0; }
    double evaluateExpression() override { return 0.0; }
    int runAnalysis() override { return 0; }
    void set_nsteps(int n) override { step = n; }
    double getDt() override { return dt; }
};

/// Odd calls find the point beta (1, 0); even calls the point beta (cos a, sin a). A search at
/// the failing step fails.
struct AlternatingSearch final : FindDesignPointAlgorithm {
    StepEvaluator& evaluator;
    double beta = 0.0, angle = 0.0;
    // Both step and failingStep start at -1, so a search made before set_nsteps has been called
    // fails as well. Once steps are zero or more, the default matches none of them.
    int failingStep = -1, calls = 0;
    Vector x{0.0, 0.0}, u{0.0, 0.0}, alpha{0.0, 0.0}, none;

    explicit AlternatingSearch(StepEvaluator& evaluator) : evaluator(evaluator) {}
    int findDesignPoint() override {
        // This test comes before the counter moves, so a failed search neither adds to calls nor
        // swaps which direction comes next.
        if (evaluator.step == failingStep)
            return -1;
        const bool first = calls++ % 2 == 0;
        alpha = first ? Vector{1.0, 0.0} : Vector{std::cos(angle), std::sin(angle)};
        u = beta * alpha;
        return 1;
    }
    int gradientStandardNormal(double) override { return 0; }
    const Vector& get_x() const override { return x; }
    const Vector& get_u() const override { return u; }
    const Vector& get_alpha() const override { return alpha; }
    const Vector& get_gamma() const override { return alpha; }
    int getNumberOfSteps() const override { return 1; }
    double getCurvature() const override { return 0.0; }
    const Vector& getLastSearchDirection() const override { return none; }
    double getFirstGFunValue() const override { return 0.0; }
    double getLastGFunValue() const override { return 0.0; }
    const Vector& getGradientInStandardNormalSpace() const override { return none; }
    const Vector& getGradientInXSpace() const override { return none; }
    int getNumberOfEvaluations() const override { return 1; }
};

// Two independent standard normal variables span the plane in which the search places its points.
struct OutCrossingAnalysisTest : ::testing::Test {
    OutCrossingAnalysisTest() : reliability(domain) {
        reliability.addRandomVariable(std::make_unique<NormalRV>(1, 0.0, 1.0));
        reliability.addRandomVariable(std::make_unique<NormalRV>(2, 0.0, 1.0));
        reliability.addLimitStateFunction(std::make_unique<LimitStateFunction>(1, "1.0"));
    }

    int run(OutCrossingAnalysis::Parameters parameters) {
        // The analysis is destroyed on return, before value() or text() opens the file it was
        // given.
        OutCrossingAnalysis analysis(reliability, evaluator, nullptr, search, parameters, file);
        return analysis.analyze();
    }
    /// The value after a label of the accumulated block.
    double value(const std::string& label) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (line.find(label) != std::string::npos) {
                // Parsing starts after the first ". " of the line, so that pair must not occur
                // earlier than the one before the number.
                std::istringstream rest(line.substr(line.find(". ") + 2));
                double v = 0.0;
                rest >> v;
                return v;
            }
        // Records the failure without stopping the test; the caller goes on with 0.
        ADD_FAILURE() << "no line " << label;
        return 0.0;
    }
    std::string text() {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Members are built in this order: reliability takes domain, and search dereferences
    // evaluator, so each must follow the one it uses.
    Domain domain;
    ReliabilityDomain reliability;
    std::shared_ptr<StepEvaluator> evaluator = std::make_shared<StepEvaluator>();
    std::shared_ptr<AlternatingSearch> search = std::make_shared<AlternatingSearch>(*evaluator);
    std::string file = "outcrossing.out";
    ErrorCapture errors;
};

TEST_F(OutCrossingAnalysisTest, AccumulatesOverTheSpacingOfTheTimePoints) {
    // Independent linearisations at beta 0: P = 1/4 per point, a rate of 1 over littleDt 1/4.
    search->angle = std::numbers::pi / 2;
    evaluator->dt = 0.5;
    OutCrossingAnalysis::Parameters parameters;
    parameters.stepsToStart = 0;
    parameters.stepsToEnd = 4;
    parameters.sampleFreq = 2;
    // No expected figure below depends on this 7; the spacing comes from sampleFreq alone, 2 steps
    // of 0.5 = 1.0.
    parameters.impulseFreq = 7;
    parameters.littleDt = 0.25;
    ASSERT_EQ(run(parameters), 0);
    // Steps 0, 2 and 4 give three points, each standing for a spacing of 1.0, hence 3.0 and not
    // the 2.0 between first and last.
    EXPECT_NEAR(value("Total time T"), 3.0, 1e-9);
    // Rate 1 over time 3 gives 3 expected crossings, but the bound is a probability and is
    // reported as 1.
    EXPECT_NEAR(value("Upper bound"), 1.0, 1e-9);
    EXPECT_NEAR(value("Approximation to true failure"), 1.0 - std::exp(-3.0), 1e-5);
    // At beta 0 each point fails with probability 1/2, so the mean is 3 x 1.0 x 1/2.
    EXPECT_NEAR(value("Mean occupancy"), 1.5, 1e-5);
    // The stored directions agree, so every pair fails together with probability 1/2.
    EXPECT_NEAR(value("Variance of occupancy"), 9 * 0.5 - 1.5 * 1.5, 1e-4);
    EXPECT_NE(text().find("########################################################R######"),
              std::string::npos);
    EXPECT_TRUE(errors.contains("Out-Crossing Analysis completed."));
}

TEST_F(OutCrossingAnalysisTest, KooShiftsTheDirectionAlongThePulses) {
    search->beta = 2.0;
    search->angle = 0.0;
    evaluator->dt = 0.1;
    OutCrossingAnalysis::Parameters parameters;
    parameters.mode = OutCrossingAnalysis::koo;
    parameters.stepsToEnd = 0;
    // The pulse spacing is 2 x 0.1 = 0.2, of which littleDt 0.05 is the quarter used below.
    parameters.impulseFreq = 2;
    parameters.littleDt = 0.05;
    ASSERT_EQ(run(parameters), 0);
    // alpha (1, 0) moved by a quarter of the pulse spacing: (3/4, -1/4).
    const double rho = -0.75 / std::sqrt(0.75 * 0.75 + 0.25 * 0.25);
    // Both linearisations lie at beta 2, hence exp(-beta^2 / 2) = exp(-2). With rho about -0.949,
    // P is about 0.00693.
    const double P =
        std::exp(-2.0) / (2 * std::numbers::pi) * (std::numbers::pi / 2 + std::asin(rho));
    // Only the first six characters are compared, here "0.1386", so the message may print further
    // digits in its own way.
    EXPECT_TRUE(errors.contains("nu(i-1) is:" + std::to_string(P / 0.05).substr(0, 6)))
        << errors.text();
    // Only step 0 is visited, so the bound is one interval of 0.1 times the rate: about 0.0139.
    EXPECT_NEAR(value("Upper bound"), 0.1 * P / 0.05, 1e-5);
}

TEST_F(OutCrossingAnalysisTest, AFailedSearchKeepsItsRowsAndDropsTheBlock) {
    search->failingStep = 1;
    OutCrossingAnalysis::Parameters parameters;
    parameters.stepsToEnd = 2;
    // A search that does not converge is reported in the file and the messages, while the analysis
    // itself still returns 0.
    ASSERT_EQ(run(parameters), 0);
    const std::string report = text();
    EXPECT_NE(report.find("First limit-state function did not converge."), std::string::npos);
    EXPECT_EQ(report.find("ACCUMULATED"), std::string::npos);
    EXPECT_TRUE(errors.contains(" design point for limit-state function number 1.\n"));
}

TEST_F(OutCrossingAnalysisTest, RefusesAGridThatCannotBeMade) {
    struct Case {
        int start, end, sampleFreq, impulseFreq, mode;
        double dt;
    };
    // In turn: a zero sampling interval, an end before the start, a zero time step, and a zero
    // impulse interval under mode 2.
    for (const Case& c : {Case{0, 2, 0, 1, 1, 1.0}, Case{3, 2, 1, 1, 1, 1.0},
                          Case{0, 2, 1, 1, 1, 0.0}, Case{0, 2, 1, 0, 2, 1.0}}) {
        evaluator->dt = c.dt;
        OutCrossingAnalysis::Parameters parameters;
        parameters.stepsToStart = c.start;
        parameters.stepsToEnd = c.end;
        parameters.sampleFreq = c.sampleFreq;
        parameters.impulseFreq = c.impulseFreq;
        parameters.mode = c.mode;
        EXPECT_EQ(run(parameters), -1);
    }
    // The refusal has to come before the first search, not after part of the work.
    EXPECT_EQ(search->calls, 0);
}

} // namespace
} // namespace velmora
