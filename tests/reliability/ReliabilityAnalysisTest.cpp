/*
 * Solves a one-bar truss step by step and checks the displacement of its free node together with
 * the derivatives of that displacement by stiffness, area or mass, and load. The fixture runs the
 * reliability variants of the static and transient analyses against closed formulas. The last test
 * runs the ordinary transient analysis beside a small recurrence of its own, whose complex steps
 * deliver the derivatives. Gradients are read by component from 1 and by parameter from 0, in the
 * order the script creates the parameters.
 */
#include "analysis/driver/SensitivityAlgorithm.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"
#include "reliability/ReliabilityAnalyses.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <complex>

namespace velmora {
namespace {

/// A bar of length 2 pulled at node 2, with parameters on E, A and the load.
struct ReliabilityAnalysisTest : ::testing::Test {
    // The stiffness is 200000 * 0.01 / 2 = 1000, so the full load of 100 moves the tip by 0.1. The
    // analysis command comes last, when the integrator and the sensitivity algorithm are in place.
    void build(const char* integrator, const char* kind, bool withParameters = true) {
        ASSERT_EQ(interpreter.evaluate(R"(
            reliability
            model basic -ndm 1 -ndf 1
            node 1 0
            node 2 2 -mass 1.0
            fix 1 1
            uniaxialMaterial Elastic 1 200000
            element truss 1 1 2 0.01 1
            pattern Plain 1 Linear {load 2 100}
            system FullGeneral
            test NormDispIncr 1e-12 10
            algorithm Newton
        )"),
                  0)
            << interpreter.result();
        if (withParameters) {
            ASSERT_EQ(interpreter.evaluate("parameter 1 element 1 E; parameter 2 element 1 A; "
                                           "parameter 3 loadPattern 1 loadAtNode 2 1"),
                      0);
        }
        ASSERT_EQ(interpreter.evaluate(integrator), 0) << interpreter.result();
        ASSERT_EQ(interpreter.evaluate("sensitivityAlgorithm -computeAtEachStep"), 0);
        ASSERT_EQ(interpreter.evaluate(std::string("analysis ") + kind), 0) << interpreter.result();
    }

    AnalysisState& state() { return interpreter.state<AnalysisState>(); }
    const Node& tip() { return *interpreter.domain().getNode(2); }

    Interpreter interpreter;
};

TEST_F(ReliabilityAnalysisTest, StaticStepsGiveThePlainAnalysisGradients) {
    ErrorCapture capture;
    build("integrator LoadControl 0.25", "ReliabilityStatic");
    ReliabilityStaticAnalysis& analysis = *state().getReliabilityStaticAnalysis();
    EXPECT_EQ(analysis.analyze(0), 0);
    EXPECT_EQ(interpreter.domain().getCurrentTime(), 0.0);
    for (int step = 1; step <= 4; ++step) {
        ASSERT_EQ(analysis.analyze(1), 0);
        const double u = tip().getDisp()(0);
        EXPECT_NEAR(u, 0.25 * step * 100 * 2 / (200000 * 0.01), 1e-14);
        // From u = P L / (E A) follow du/dE = -u / E, du/dA = -u / A and du/dP = u / P. At the
        // fourth step, with u = 0.1, these are -5e-7, -10 and 0.001.
        EXPECT_NEAR(tip().getDispSensitivity(1, 0), -u / 200000, 1e-16);
        EXPECT_NEAR(tip().getDispSensitivity(1, 1), -u / 0.01, 1e-12);
        EXPECT_NEAR(tip().getDispSensitivity(1, 2), 0.25 * step * 2 / (200000 * 0.01), 1e-14);
    }
}

TEST_F(ReliabilityAnalysisTest, TransientStepsReportTheirProgress) {
    build("integrator Newmark 0.5 0.25", "ReliabilityTransient");
    ReliabilityDirectIntegrationAnalysis& analysis = *state().getReliabilityTransientAnalysis();
    ErrorCapture capture;
    EXPECT_EQ(analysis.analyze(0, 0.01), 0);
    EXPECT_EQ(capture.take(), "");
    // Progress is written once per hundred steps, counted from 0, so 250 steps give three lines.
    // The check before has emptied the capture.
    EXPECT_EQ(analysis.analyze(250, 0.001), 0);
    EXPECT_EQ(capture.take(), "step 0\nstep 100\nstep 200\n");
    // The response is linear in the load, so is its gradient.
    EXPECT_NEAR(tip().getDispSensitivity(1, 2), tip().getDisp()(0) / 100, 1e-12);
}

TEST_F(ReliabilityAnalysisTest, AReplacedComponentReachesTheReliabilityAnalysis) {
    build("integrator LoadControl 0.5", "ReliabilityStatic");
    // The old integrator would reach half the load and 0.05; a tip at 0.1 shows that the step used
    // the new one, although the analysis was not defined again.
    ASSERT_EQ(interpreter.evaluate("integrator LoadControl 1.0; algorithm ModifiedNewton"), 0);
    ASSERT_EQ(state().getReliabilityStaticAnalysis()->analyze(1), 0);
    EXPECT_NEAR(tip().getDisp()(0), 0.1, 1e-14);
    ASSERT_EQ(interpreter.evaluate("wipeAnalysis"), 0);
    EXPECT_EQ(state().getReliabilityStaticAnalysis(), nullptr);
    EXPECT_EQ(state().getSensitivityAlgorithm(), nullptr);
}

TEST_F(ReliabilityAnalysisTest, WithoutParametersTheGradientsStillSucceed) {
    build("integrator LoadControl 1.0", "ReliabilityStatic", false);
    EXPECT_EQ(state().getReliabilityStaticAnalysis()->analyze(1), 0);
    EXPECT_EQ(state().getSensitivityAlgorithm()->computeGradients(), 0);
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

/// Newmark's average acceleration on m ü + k u = P from rest, in complex arithmetic, so that a
/// complex step in one of k, m or P gives the exact derivative of the discrete response.
struct Recurrence {
    std::complex<double> k, m, P;
    double dt;
    std::complex<double> u = 0, v = 0, a = 0;

    void step() {
        constexpr double beta = 0.25, gamma = 0.5;
        // With dt = 0.05, c is 1600; for k = 50, m = 2 and P = 10 the first displacement is 10 /
        // (50 + 3200), about 0.00308.
        const double c = 1 / (beta * dt * dt);
        const std::complex<double> next =
            (P + m * (c * u + v / (beta * dt) + (1 / (2 * beta) - 1) * a)) / (k + c * m);
        // This needs the old u, v and a, and the velocity then needs both accelerations, so the
        // state is overwritten after that, in the order v, a, u.
        const std::complex<double> nextA =
            c * (next - u) - v / (beta * dt) - (1 / (2 * beta) - 1) * a;
        v += dt * ((1 - gamma) * a + gamma * nextA);
        a = nextA;
        u = next;
    }
};

TEST(NewmarkSensitivity, IsTheDerivativeOfTheDiscreteRecurrence) {
    // A complex step subtracts no nearly equal numbers, so h can be as small as 1e-20 without loss
    // of digits, and the imaginary part divided by h is the derivative.
    const double k = 50, m = 2, P = 10, dt = 0.05, h = 1e-20;
    Interpreter interpreter;
    ASSERT_EQ(interpreter.evaluate(R"(
        reliability
        model basic -ndm 1 -ndf 1
        node 1 0
        node 2 1 -mass 2.0
        fix 1 1
        uniaxialMaterial Elastic 1 50.0
        element truss 1 1 2 1.0 1
        timeSeries Constant 1
        pattern Plain 1 1 {load 2 10}
        parameter 1 element 1 E
        parameter 2 node 2 mass 1
        parameter 3 loadPattern 1 loadAtNode 2 1
        system FullGeneral
        test NormDispIncr 1e-14 10
        algorithm Newton
        integrator Newmark 0.5 0.25
        sensitivityAlgorithm -computeAtEachStep
        analysis Transient
    )"),
              0)
        << interpreter.result();
    Recurrence plain{k, m, P, dt};
    // Each copy carries h in one quantity, in the order of the script's parameters. With area 1
    // and length 1 the stiffness equals E, so the derivative by k is the one by E.
    Recurrence byK{{k, h}, m, P, dt}, byM{k, {m, h}, P, dt}, byP{k, m, {P, h}, dt};
    const Node& node = *interpreter.domain().getNode(2);
    for (int step = 1; step <= 30; ++step) {
        ASSERT_EQ(interpreter.evaluate("analyze 1 0.05"), 0);
        for (Recurrence* r : {&plain, &byK, &byM, &byP})
            r->step();
        EXPECT_NEAR(node.getDisp()(0), plain.u.real(), 1e-13);
        EXPECT_NEAR(node.getDispSensitivity(1, 0), byK.u.imag() / h, 1e-13);
        EXPECT_NEAR(node.getDispSensitivity(1, 1), byM.u.imag() / h, 1e-13);
        EXPECT_NEAR(node.getDispSensitivity(1, 2), byP.u.imag() / h, 1e-13);
    }
}

} // namespace
} // namespace velmora
