/*
 * Runs a random ground excitation defined by a script and checks what is built on it: the load
 * series that turns random pulse amplitudes into a factor, the process object that reads the
 * pulses back from the domains, and the first-passage analyzer that shifts them in time. The
 * fixture's build() has to run first, because series() and reliability() look up what its script
 * created. A value travels from a random variable through its parameter to a pulse of the series.
 * A separate test splits limit-state expressions into a constant and displacement coefficients.
 */
#include "domain/Domain.h"
#include "domain/loads/motion/GroundMotion.h"
#include "domain/loads/pattern/UniformExcitation.h"
#include "domain/loads/series/NewDiscretizedRandomProcessSeries.h"
#include "interpreter/Interpreter.h"
#include "interpreter/reliability/ReliabilityState.h"
#include "interpreter/reliability/TclEvaluator.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"
#include "reliability/randomvibration/FirstPassageAnalyzer.h"
#include "reliability/randomvibration/LinearLimitState.h"
#include "reliability/randomvibration/RandomProcess.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Three pulses of a white noise of step 0.1, given out of order, each amplitude a random
/// variable through its parameter; the variables are listed in another order again.
struct RandomProcessTest : ::testing::Test {
    void build(const char* extra = "") {
        ASSERT_EQ(interpreter.evaluate(std::string(R"(
            reliability
            lappend auto_path {)" VELMORA_TEST_SUPPORT R"(}
            package require oscillator
            springMass 100
            filter 1 whitenoise 0.1
            modulatingFunction 1 constant 1 2.0
            pattern UniformExcitation 1 1 -accel {NewDiscretizedRandomProcess 0.5 3.0 1}
            randomVariable 1 normal -mean 0 -stdv 1 -startPoint 0.7
            randomVariable 2 normal -mean 0 -stdv 1 -startPoint 0.7
            randomVariable 3 normal -mean 0 -stdv 1 -startPoint 0.7
            parameter 1 randomVariable 2 loadPattern 1 -randomProcessDiscretizer 0.3
            parameter 2 randomVariable 3 loadPattern 1 -randomProcessDiscretizer 0.1
            parameter 3 randomVariable 1 loadPattern 1 -randomProcessDiscretizer 0.2
        )") + extra),
                  0)
            << interpreter.result();
    }
    // Valid after build(), which creates load pattern 1. Casting to references makes a pattern or
    // series of another kind throw std::bad_cast rather than yield a null pointer.
    NewDiscretizedRandomProcessSeries& series() {
        auto& pattern = dynamic_cast<UniformExcitation&>(*interpreter.domain().getLoadPattern(1));
        return dynamic_cast<NewDiscretizedRandomProcessSeries&>(
            *pattern.getGroundMotion()->getAccelSeries());
    }
    ReliabilityDomain& reliability() { return *interpreter.state<ReliabilityState>().domain(); }

    Interpreter interpreter;
};

TEST_F(RandomProcessTest, PulsesInTimeOrderWithTheVariablesOfTheirParameters) {
    build();
    const RandomProcess process(interpreter.domain(), reliability(), true);
    ASSERT_EQ(process.getNumTotalPulse(), 3);
    EXPECT_EQ(process.getDirection(), 1);
    // Parameter order gives times 0.3, 0.1, 0.2 with variables 2, 3, 1; sorted by time this
    // becomes 0.1, 0.2, 0.3 with variables 3, 1, 2, so a variable has to move along with its time.
    const double times[] = {0.1, 0.2, 0.3};
    const int variables[] = {3, 1, 2};
    for (int k = 0; k < 3; ++k) {
        // Pulse times are asked for by a number from 1, pulse variables by one from 0. The stored
        // time lies 1e-8 after the one given in the script.
        EXPECT_NEAR(process.getPulseTime(k + 1), times[k] + 1e-8, 1e-15);
        EXPECT_EQ(process.getPulseRV(k), variables[k]);
    }
    // The spacing of the sorted pulses.
    EXPECT_NEAR(process.getDeltaPulse(), 0.1, 1e-12);
    // The pulse stored at 0.2 + 1e-8 already counts at 0.2, so the count allows for that small
    // offset.
    EXPECT_EQ(process.getNumberOfActivePulses(0.05), 0);
    EXPECT_EQ(process.getNumberOfActivePulses(0.2), 2);
    EXPECT_EQ(process.getNumberOfActivePulses(1.0), 3);
    // The pulse variables start at 0.
    EXPECT_EQ(reliability().getRandomVariablePtrFromIndex(0)->getStartValue(), 0.0);
}

TEST_F(RandomProcessTest, FactorIsTheModulatedPulseTrainWithoutTheMeanInItsSensitivity) {
    build("\nupdateParameter 1 1.5\nupdateParameter 2 -1.0\n");
    // Parameter 1 gives the pulse at 0.3 the amplitude 1.5. The factor there is 0.5 + 3.0 * 2.0 *
    // 10 * 1.5 = 90.5, with 2.0 from the modulating function and 10 from the filter.
    NewDiscretizedRandomProcessSeries& process = series();
    // At 0.3 only the pulse given at 0.3 is within the filter's window: 1/0.1 high.
    EXPECT_NEAR(process.getFactor(0.3), 0.5 + 3.0 * 2.0 * 10.0 * 1.5, 1e-9);
    // The sum stops at the first pulse that has not started: the one added first, at 0.3.
    EXPECT_NEAR(process.getFactor(0.1), 0.5, 1e-9);
    // At time 0 the mean of 0.5 is left out as well.
    EXPECT_EQ(process.getFactor(0.0), 0.0);
    // The response to a unit pulse has neither mean nor amplitude in it: 3.0 * 2.0 * 10 = 60.
    // Before the pulse starts it is 0.
    EXPECT_NEAR(process.getPulseResponse(0.3, 0.3 + 1e-8), 3.0 * 2.0 * 10.0, 1e-9);
    EXPECT_EQ(process.getPulseResponse(0.3, 0.1), 0.0);
    ErrorCapture errors;
    EXPECT_EQ(process.activateParameter(1), -1);
    EXPECT_EQ(process.getFactorSensitivity(0.3), 0.0);
    // With three pulses the positions run from 0 to 2, so 3 is the first one refused.
    EXPECT_EQ(process.setRandomVariable(3, 1.0), -1);
    EXPECT_TRUE(errors.contains("DiscretizedRandomProcessSeries::updateParameter - out of range"));
}

TEST_F(RandomProcessTest, OnlyOneRandomExcitationAndEveryPulseDriven) {
    build("\nparameter 4 loadPattern 1 -randomProcessDiscretizer 0.4\n");
    ErrorCapture errors;
    EXPECT_THROW(RandomProcess(interpreter.domain(), reliability(), false), CommandAbandoned);
    EXPECT_TRUE(errors.contains("is driven by no random variable"));
    // This leaves the undriven pulse in place, yet the constructor now complains about the second
    // excitation.
    ASSERT_EQ(interpreter.evaluate("pattern UniformExcitation 2 1 -accel "
                                   "{NewDiscretizedRandomProcess 0.0 1.0 1}"),
              0);
    EXPECT_THROW(RandomProcess(interpreter.domain(), reliability(), false), CommandAbandoned);
    EXPECT_TRUE(errors.contains(" the problem must include only one uniform excitataion \n"));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

TEST(LinearLimitStateTest, OneCoefficientPerDisplacementVariable) {
    Interpreter interpreter;
    TclExpressionScope scope(*interpreter.tcl(), nullptr);
    // A name of the form u_node_direction stands for a displacement, so u_3_1 gives node 3 and
    // direction 1. The constant is the value of the expression with the displacement at 0.
    const LinearLimitState single = linearize("2.0 - ${u_3_1}", scope);
    EXPECT_NEAR(single.constant, 2.0, 1e-15);
    ASSERT_EQ(single.coefficients.size(), 1U);
    EXPECT_EQ(single.coefficients[0].getTag(), 1);
    EXPECT_EQ(single.coefficients[0].getNodeID(), 3);
    EXPECT_EQ(single.coefficients[0].getDirection(), 1);
    EXPECT_NEAR(single.coefficients[0].getCoefficient(), -1.0, 1e-15);

    // A variable written twice counts once, with its whole coefficient.
    const LinearLimitState repeated =
        linearize("1.0 - 0.5 * ${u_2_1} - ${u_2_1} + 3 * ${u_4_2}", scope);
    // The two uses of u_2_1 add up to -0.5 - 1 = -1.5, and u_4_2 gets the second entry.
    ASSERT_EQ(repeated.coefficients.size(), 2U);
    EXPECT_NEAR(repeated.coefficients[0].getCoefficient(), -1.5, 1e-15);
    EXPECT_EQ(repeated.coefficients[1].getNodeID(), 4);
    EXPECT_EQ(repeated.coefficients[1].getDirection(), 2);
    EXPECT_NEAR(repeated.coefficients[1].getCoefficient(), 3.0, 1e-15);
    EXPECT_EQ(interpreter.evaluate("set u_2_1"), 0);
    EXPECT_EQ(interpreter.result(), "0.0");

    const LinearLimitState none = linearize("4.5", scope);
    EXPECT_EQ(none.constant, 4.5);
    EXPECT_TRUE(none.coefficients.empty());

    ErrorCapture errors;
    EXPECT_THROW(linearize("1.0 - ${ud_2_1}", scope), CommandAbandoned);
    EXPECT_TRUE(errors.contains("a linear function of disp to apply \n"));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

/// Gives the time step only.
struct TimeStepEvaluator final : FunctionEvaluator {
    int setVariables() override { return 0; }
    int setExpression(std::string_view) override { return 0; }
    int addToExpression(std::string_view) override { return 0; }
    double evaluateExpression() override { return 0.0; }
    int runAnalysis() override { return 0; }
    double getDt() override { return 0.1; }
};

TEST_F(RandomProcessTest, ShiftedPulsesMoveAlongThePulseGrid) {
    build();
    const RandomProcess process(interpreter.domain(), reliability(), false);
    ErrorCapture errors;
    StatFirstPassageAnalyzer analyzer(reliability(), nullptr, std::make_shared<TimeStepEvaluator>(),
                                      nullptr, 2, true, false);
    // Without a simulation of its own it makes the default one.
    EXPECT_NE(analyzer.getFOSeriesSimulation(), nullptr);
    EXPECT_TRUE(errors.contains("default object is constructed\n"));
    analyzer.setRandomProcess(&process);
    const Vector pulses{1.0, 2.0, 3.0};
    const Vector times{0.1 + 1e-8, 0.2 + 1e-8, 0.3 + 1e-8};
    // The second argument is the time the train is moved from, the last the time it is moved to.
    // From 0.3 to 0.3 the pulses stay put and the two spare slots are filled with 0; from 0.3 to
    // 0.5 they move by two spacings of 0.1 and leave two leading zeros.
    const Vector same = analyzer.shiftPulse(3, 0.3, pulses, times, 5, 0.3);
    const Vector expectedSame{1.0, 2.0, 3.0, 0.0, 0.0};
    const Vector two = analyzer.shiftPulse(3, 0.3, pulses, times, 5, 0.5);
    const Vector expectedTwo{0.0, 0.0, 1.0, 2.0, 3.0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(same(k), expectedSame(k));
        EXPECT_NEAR(two(k), expectedTwo(k), 1e-6) << k;
    }
    // Half a spacing later each slot lies halfway between a pulse and the one before it.
    const Vector half = analyzer.shiftPulse(3, 0.3, pulses, times, 5, 0.35);
    // Slot 0 is (0 + 1) / 2 = 0.5 and slot 3 is (3 + 0) / 2 = 1.5, since values beyond either end
    // of the train count as 0.
    const Vector expectedHalf{0.5, 1.5, 2.5, 1.5, 0.0};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(half(k), expectedHalf(k), 1e-6) << k;
    EXPECT_THROW(analyzer.shiftPulse(3, 0.3, pulses, times, 5, 0.2), CommandAbandoned);
}

} // namespace
} // namespace velmora
