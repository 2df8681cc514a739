/*
 * Runs small one-dimensional models through scripts and checks the schemes that step them through
 * time or load: what they print, how their copies carry on, when they assemble or allocate, which
 * codes they return on misuse, and whether their sensitivities agree with finite differences. The
 * tests share a fixture that sends commands to one interpreter and then reads the analysis and the
 * moving node from it. State builds up in that interpreter, so each trial begins by wiping the
 * model, and the model and integrator come before the analysis and its steps. One table of
 * transient schemes feeds both the printing and the allocation test.
 */
#include "analysis/driver/IncrementalAnalysis.h"
#include "analysis/driver/SensitivityAlgorithm.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/explicit/CentralDifference.h"
#include "analysis/integrator/explicit/KRAlphaExplicit.h"
#include "analysis/integrator/hybrid/FixedNumIter.h"
#include "analysis/integrator/implicit/HHT.h"
#include "analysis/integrator/implicit/Newmark.h"
#include "analysis/test/ConvergenceTest.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/parameter/Parameter.h"
#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"
#include "support/AllocationCounter.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A damped mass on a bar under a growing load.
class IntegratorTest : public testing::Test {
protected:
    // ASSERT_EQ needs a function that returns void, and a failure leaves only this function: the
    // calling test goes on with its next line. Reporting the captured messages also empties
    // nothing on success, so a test that compares messages has to clear them first.
    void run(const std::string& script) {
        ASSERT_EQ(interpreter.evaluate(script), 0) << interpreter.result() << messages.text();
    }

    // Starts from a wipe, so it can be called repeatedly within a test. The scheme is pasted into
    // the command as it stands and may therefore carry arguments and options. Only node 2 can
    // move, which leaves one equation, and its load is 3 times the pattern's time: 3 at time 1.
    void build(const std::string& scheme, const std::string& analysisType) {
        run(R"(wipe; model basic -ndm 1
            node 1 0; node 2 1 -mass 2.0; fix 1 1
            uniaxialMaterial Elastic 1 50.0
            element truss 1 1 2 1.0 1 -rho 1.0 -doRayleigh 1
            rayleigh 0.3 0 0 0
            pattern Plain 1 Linear {load 2 3.0}
            constraints Plain; numberer Plain; system FullGeneral
            test FixedNumIter 3; algorithm Linear)");
        run("integrator " + scheme + "; analysis " + analysisType);
    }

    // Looked up on each call because build replaces the analysis and the nodes; a reference kept
    // from before a build must not be used after it.
    IncrementalAnalysis& analysis() { return *interpreter.state<AnalysisState>().getAnalysis(); }
    Node& mass() { return *interpreter.domain().getNode(2); }

    // The first take discards what earlier commands left behind, so that the text returned is the
    // scheme's own.
    std::string printed(const Integrator& integrator) {
        messages.take();
        integrator.Print(theErrorStream, 0);
        return messages.take();
    }

    // Declared before the interpreter, so it is constructed first and destroyed last and outlives
    // everything the interpreter may report.
    ErrorCapture messages;
    Interpreter interpreter;
};

// The words serve as the integrator command and as the label of a failure. The printed text is
// searched for as a fragment, so it may leave out the start or the end of the output.
struct Scheme {
    const char* words;
    const char* printed; ///< at time 1, after two steps of 0.5
};

// The coefficients follow from the step of 0.5. For Newmark in its acceleration form, c1 = beta
// dt^2 = 0.5 * 0.25 = 0.125 and c2 = gamma dt = 0.6 * 0.5 = 0.3. Newmark1 has displacement as its
// unknown: c2 = gamma / (beta dt) = 0.6 / 0.25 = 2.4 and c3 = 1 / (beta dt^2) = 1 / 0.125 = 8.
// Rows that expect just a name are there mainly for the comparison with the copy.
const Scheme transientSchemes[] = {
    {"Newmark 0.6 0.5 -form a",
     "\t Newmark - currentTime: 1  gamma: 0.6  beta: 0.5\n  c1: 0.125  c2: 0.3  c3: 1\n"},
    {"Newmark1 0.6 0.5 0.1 0.2 0.3 0.4",
     "\n c1: 1 c2: 2.4 c3: 8\n  Rayleigh Damping - alphaM: 0.1"},
    {"HHT_TP 0.9 0.3 0.6", "HHT_TP - currentTime: 1\n  alpha: 0.9  beta: 0.3  gamma: 0.6\n"},
    {"HHTGeneralized 0", "  alphaI: 2  alphaF: 1  beta: 1  gamma: 1.5\n  c1: 1  c2: 3  c3: 4\n"},
    {"GeneralizedAlpha 1 0.9", "  alphaF: 0.9  alphaM: 1  beta: 0.3025  gamma: 0.6\n"},
    {"WilsonTheta 2", "\t WilsonTheta - currentTime: 1\n  theta: 2\n  c1: 1  c2: 3  c3: 6\n"},
    {"Collocation 1", "  theta: 1\n  c1: 1  c2: 4  c3: 16\n"},
    {"BackwardEuler 1", "\t BackwardEuler - currentTime: 1  option: 1\n"},
    {"Bathe", "\t TRBDF2 - currentTime: 1"},
    {"CentralDifference", "  betaKi: 0  betaKc: 0\n"},
    {"CentralDifferenceNoDamping", "\t CentralDifferenceNoDamping - currentTime: 1"},
    {"NewmarkExplicit 0.6", "  gamma: 0.6\n  c2: 0.3  c3: 1\n"},
    {"HHTExplicit 0.9 -updateElemDisp 0.7",
     " gamma: 0.5\n  c2: 0.25 c3: 1\n  updateElemDisp: no\n"},
    {"HHTGeneralizedExplicit 0.5 0.5 -updateElemDisp", "alphaI: 1  alphaF: 0.5  beta: 0.574074"},
    {"AlphaOS_TP 0.9 -updateElemDisp", "  updateElemDisp: yes\n"},
    {"AlphaOSGeneralized 0.7 0.6 0.3 0.6 other", "  updateElemDisp: no\n"},
    {"KRAlphaExplicit 0", "  alphaM: 2  alphaF: 1  beta: 1  gamma: 1.5\n  c1: 0  c2: 0  c3: 1\n"},
    {"KRAlphaExplicit_TP 0", "  alphaI: 2  alphaF: 1"},
    {"NewmarkHSFixedNumIter 0.6 0.3 -polyOrder 3", "  polyOrder: 3\n  update Domain: yes\n"},
    {"NewmarkHSIncrLimit 0.6 0.3 0.02 -normType 1", "  limit: 0.02  normType: 1\n"},
    {"NewmarkHSIncrReduct 0.6 0.3 0.7", "  reductionFactor: 0.7\n"},
    {"HHTHSFixedNumIter_TP 0.5 -polyOrder 3", "  polyOrder: 3\n"},
    {"HHTHSIncrLimit 0.5 0.02 -other 1", "  limit: 0.02  normType: 2\n"},
    {"HHTHSIncrReduct_TP 0.5 0.7", "  reduct: 0.7\n"},
    {"CollocationHSFixedNumIter 1.2 -polyOrder 1", "  theta: 1.2\n  polyOrder: 1\n  c1: 1"},
    {"CollocationHSIncrLimit 1.2 0.2 0.5 0.02 -normType 0", "  limit: 0.02  normType: 0\n  c1"},
    {"CollocationHSIncrReduct 1.2 0.7", "  reduct: 0.7\n  c1"},
    {"HHT 0.9", "HHT"},
    {"HHTGeneralized_TP 0", "HHTGeneralized_TP"},
    {"HHTExplicit_TP 0.9", "HHTExplicit_TP"},
    {"HHTGeneralizedExplicit_TP 0.5 0.5", "HHTGeneralizedExplicit_TP"},
    {"HHTHSFixedNumIter 0.5", "HHTHSFixedNumIter"},
    {"HHTHSIncrLimit_TP 0.5 0.02", "HHTHSIncrLimit_TP"},
    {"HHTHSIncrReduct 0.5 0.7", "HHTHSIncrReduct"},
    {"AlphaOS 0.9", "AlphaOS"},
    {"AlphaOSGeneralized_TP 0.7", "AlphaOSGeneralized_TP"},
    {"TRBDF3", "TRBDF3"},
    {"Houbolt", "Houbolt"},
    {"CentralDifferenceAlternative", "CentralDifferenceAlternative"},
};

TEST_F(IntegratorTest, ATransientSchemePrintsItsParametersAndItsCopyStepsAlike) {
    for (const Scheme& scheme : transientSchemes) {
        SCOPED_TRACE(scheme.words);
        build(scheme.words, "Transient");
        run("analyze 2 0.5");
        // The displacement and the text are kept by value, since the next build discards the model
        // they come from.
        const double reached = mass().getDisp()(0);
        const std::string text = printed(analysis().getIntegrator());
        EXPECT_NE(text.find(scheme.printed), std::string::npos) << text;

        // The copy has to be taken before the next build replaces the integrator it is made from.
        auto copy = roundTrip(static_cast<TransientIntegrator&>(analysis().getIntegrator()));
        ASSERT_TRUE(copy);
        // The plain Newmark scheme is a placeholder that gets a fresh model and analysis going;
        // the copy takes its place before the first step.
        build("Newmark 0.5 0.25", "Transient");
        interpreter.state<AnalysisState>().setIntegrator(std::move(copy));
        run("analyze 2 0.5");
        // Exact equality is intended: a copy with the same parameters does the same arithmetic, so
        // even a rounding difference means that something was not carried over.
        EXPECT_EQ(mass().getDisp()(0), reached);
        EXPECT_EQ(printed(analysis().getIntegrator()), text);
    }
}

// Four steps in one go give the reference. The second run swaps in the copy after two steps, so
// what a scheme carries from step to step, such as an adapted step size, has to survive the round
// trip as well as its parameters.
TEST_F(IntegratorTest, AStaticSchemeGoesOnAlikeWhenItIsReplacedByItsCopy) {
    for (const char* scheme : {"LoadControl 0.1 2 0.01 0.7", "ArcLength 0.1 2", "ArcLength1 0.1 2",
                               "HSConstraint 0.1 2 3 4", "MinUnbalDispNorm 0.1 2 0.01 0.7 -det",
                               "DisplacementControl 2 1 0.01 2 0.005 0.05"}) {
        SCOPED_TRACE(scheme);
        build(scheme, "Static");
        run("analyze 4");
        const double reached = mass().getDisp()(0);

        build(scheme, "Static");
        run("analyze 2");
        auto copy = roundTrip(static_cast<StaticIntegrator&>(analysis().getIntegrator()));
        ASSERT_TRUE(copy);
        interpreter.state<AnalysisState>().setIntegrator(std::move(copy));
        run("analyze 2");
        EXPECT_NEAR(mass().getDisp()(0), reached, 1e-14);
    }
}

// The scheme starts with 0.6 and 0.3, so finding 0.5 and 0.25 afterwards shows that the failed
// call replaced both values and did not just leave them alone.
TEST_F(IntegratorTest, AFailedReceiveIsReportedAndLeavesTheAverageAccelerationMethod) {
    build("Newmark 0.6 0.3", "Transient");
    Integrator& scheme = analysis().getIntegrator();
    MemoryChannel empty;
    // Clears what the build may have reported, because the next check compares the whole text.
    messages.take();
    EXPECT_EQ(scheme.recvSelf(0, empty, theBroker()), -1);
    EXPECT_EQ(messages.take(), "WARNING Newmark::recvSelf() - could not receive data\n");
    EXPECT_NE(printed(scheme).find("gamma: 0.5  beta: 0.25"), std::string::npos);
}

// Compares 30 steps with 10 instead of expecting a count of zero, since interpreting the command
// may allocate too. That share is the same for both; a single allocation per step would make the
// counts differ by 20.
TEST_F(IntegratorTest, AStepAllocatesNothing) {
    const auto expectNoGrowth = [&](const std::string& stepSize) {
        const std::string few = "analyze 10" + stepSize;
        const std::string many = "analyze 30" + stepSize;
        // An uncounted run first lets storage that is set up once and then reused reach its size.
        run(few);
        EXPECT_EQ(countAllocations([&] { run(many); }), countAllocations([&] { run(few); }));
    };
    for (const Scheme& scheme : transientSchemes) {
        SCOPED_TRACE(scheme.words);
        build(scheme.words, "Transient");
        // Adds modal damping to the Rayleigh damping of the model, so that its part of a step is
        // counted too.
        run("eigen -fullGenLapack 1; modalDamping 0.02");
        expectNoGrowth(" 0.01");

        // A support moved by its displacement alone, and a node tied to it.
        run(R"(wipe; model basic -ndm 1
            node 1 0; node 2 1 -mass 2.0; node 3 0 -mass 1.0; fix 1 1
            uniaxialMaterial Elastic 1 50.0
            element truss 1 3 2 1.0 1 -rho 1.0 -cMass 1
            equalDOF 1 3 1
            pattern Plain 1 Linear {sp 1 1 0.01}
            constraints Transformation; numberer Plain; system FullGeneral
            test FixedNumIter 3; algorithm Linear)");
        run(std::string("integrator ") + scheme.words + "; analysis Transient");
        expectNoGrowth(" 0.01");
    }
    for (const char* scheme :
         {"LoadControl 0.1", "DisplacementControl 2 1 0.1", "ArcLength 0.1 1"}) {
        SCOPED_TRACE(scheme);
        build(scheme, "Static");
        // A static analysis is given just the number of steps, hence the empty step size.
        expectNoGrowth("");
    }
}

// The stamp is read after the first step, which has assembled the matrix for 0.01. Five more steps
// of that size must leave it unchanged, and a step of 0.02 must change it.
TEST_F(IntegratorTest, KRAlphaAssemblesItsMatrixOncePerStepSize) {
    build("KRAlphaExplicit 0.5", "Transient");
    run("analyze 1 0.01");
    const long stamp = analysis().getLinearSOE().getMatrixStamp();
    run("analyze 5 0.01");
    EXPECT_EQ(analysis().getLinearSOE().getMatrixStamp(), stamp);
    run("analyze 1 0.02");
    EXPECT_NE(analysis().getLinearSOE().getMatrixStamp(), stamp);
}

// The curve passes through the latest converged values and the target. With s = 0 at 27 and s = 1
// at 64, order 1 gives 27 + 37 / 2 = 45.5. Order 2 also passes through 8 at s = -1, so it is 27 +
// 28 s + 9 s^2, or 43.25 at s = 0.5. Order 3 adds the value 1 and reproduces the cubic: 3.5^3 =
// 42.875.
TEST_F(IntegratorTest, IterationsMoveAlongThePolynomialThroughTheLastSteps) {
    // A bar of unit stiffness without mass under the load t^3: each target is the load. Three steps
    // end at 1, 8 and 27; the first of two iterations of the fourth goes half way to 64.
    for (const auto& [order, halfWay] : {std::pair{1, 45.5}, {2, 43.25}, {3, 42.875}}) {
        run(R"(wipe; model basic -ndm 1; node 1 0; node 2 1; fix 1 1
            uniaxialMaterial Elastic 1 1.0; element truss 1 1 2 1.0 1
            pattern Plain 1 {Series -dt 1 -values {0 1 8 27 64 125}} {load 2 1.0}
            test FixedNumIter 2; algorithm Newton)");
        run("integrator NewmarkHSFixedNumIter 0.5 0.25 -polyOrder " + std::to_string(order));
        run("analysis Transient; analyze 3 1.0");

        auto& scheme = static_cast<TransientIntegrator&>(analysis().getIntegrator());
        ASSERT_EQ(scheme.newStep(1.0), 0);
        // The step is driven by hand, so the count of iterations has to be restarted by hand as
        // well; the share of the way to go depends on it.
        analysis().getConvergenceTest()->start();
        // The increment handed over is the full distance to the target; the scheme itself cuts it
        // down to the first iteration's share.
        ASSERT_EQ(scheme.update(Vector{64.0 - 27.0}), 0);
        EXPECT_NEAR(mass().getTrialDisp()(0), halfWay, 1e-12);
    }
}

// The order of calls is the point of this test. Without links every operation tried fails with -1.
// With links but before domainChanged, a zero step and a valid step give different codes, which
// shows that the step size is checked first. After domainChanged just the length of the vector is
// wrong.
TEST_F(IntegratorTest, ASchemeRefusesToWorkBeforeItIsSetUp) {
    struct Case {
        std::unique_ptr<TransientIntegrator> scheme;
        // The codes differ between schemes, so each case lists its own.
        int zeroStep, noSetUp, wrongSize;
    };
    Case cases[] = {{std::make_unique<Newmark>(0.5, 0.25), -2, -3, -3},
                    {std::make_unique<HHT_TP>(), -2, -4, -3},
                    {std::make_unique<HHTHSFixedNumIter>(), -2, -3, -4},
                    {std::make_unique<CentralDifference>(), -1, -2, -4},
                    {std::make_unique<KRAlphaExplicit>(), -3, -6, -4}};
    build("Newmark 0.5 0.25", "Transient");
    run("analyze 1 0.1");
    for (const auto& [scheme, zeroStep, noSetUp, wrongSize] : cases) {
        SCOPED_TRACE(scheme->getClassType());
        EXPECT_EQ(scheme->formTangent(), -1);
        EXPECT_EQ(scheme->formUnbalance(), -1);
        EXPECT_EQ(scheme->commit(), -1);

        scheme->setLinks(analysis().getModel(), analysis().getLinearSOE(), nullptr);
        EXPECT_EQ(scheme->newStep(0.0), zeroStep);
        EXPECT_EQ(scheme->newStep(0.1), noSetUp);
        EXPECT_EQ(scheme->domainChanged(), 0);
        // The model has a single equation, so a vector of two entries cannot fit.
        EXPECT_EQ(scheme->update(Vector(2)), wrongSize);
    }
}

/// Direct differentiation with respect to one parameter.
class DirectDifferentiation final : public SensitivityAlgorithm {
public:
    // Keeps references to the analysis's present integrator and system and owns none of them. It
    // must be made after the model is built and not be used once either is replaced.
    DirectDifferentiation(IncrementalAnalysis& analysis, Parameter& parameter)
        : integrator(analysis.getIntegrator()), system(analysis.getLinearSOE()),
          parameter(parameter) {}

    // Solves the tangent system once more with the derivative of the residual on the right-hand
    // side; the solution is the derivative of the response. The chain stops at the first failure,
    // yet the parameter is deactivated in either case. The arguments 0 and 1 are the gradient's
    // index and the number of gradients.
    int computeGradients() override {
        integrator.formTangent();
        parameter.activate(true);
        system.zeroB();
        const bool done = integrator.formGradientRHS(0) == 0 && system.solve() == 0 &&
                          integrator.saveGradient(system.getX(), 0, 1) == 0 &&
                          integrator.commitGradient(0, 1) == 0;
        parameter.activate(false);
        return done ? 0 : -1;
    }

private:
    IncrementalIntegrator& integrator;
    LinearSOE& system;
    Parameter& parameter;
};

// Each case computes the derivative of the final displacement twice: from two complete runs with
// the parameter shifted up and down, and by direct differentiation during a third run at the
// unshifted value.
TEST_F(IntegratorTest, SensitivitiesMatchFiniteDifferences) {
    struct Case {
        const char *scheme, *type, *steps, *quantity;
        double value;
        const char* addition = ""; ///< to the model, which may use the yielding material 2
    };
    constexpr const char* undampedBar =
        "element truss 2 1 2 1.0 2 -rho 2 -cMass 1; rayleigh 0.3 0 0 0";
    // Newton iterations with a tight tolerance replace the single solve per step that build sets
    // up, which would not find equilibrium once the material yields.
    constexpr const char* shake =
        "test NormDispIncr 1e-12 20; algorithm Newton; "
        "pattern UniformExcitation 2 1 -accel {Trig 0 9 1 -factor 3}; analyze 20 0.1";
    const Case cases[] = {
        {"LoadControl 0.5", "Static", "analyze 3", "element 1 A", 1.0},
        {"LoadControl 0.5", "Static", "analyze 3", "loadPattern 1 loadAtNode 2 1", 3.0},
        {"Newmark 0.6 0.35", "Transient", "analyze 20 0.1", "element 1 A", 1.0},
        {"Newmark 0.6 0.35", "Transient", "rayleigh 0 0 0 0; analyze 20 0.1", "node 2 mass 1", 2.0},
        {"Newmark 0.6 0.35", "Transient",
         "element twoNodeLink 2 1 2 -mat 1 -dir 1 -mass 1; "
         "pattern UniformExcitation 2 1 -accel {Linear -factor 3}; analyze 20 0.1",
         "element 1 A", 1.0},
        {"Newmark 0.6 0.35", "Transient", "analyze 20 0.1", "loadPattern 1 loadAtNode 2 1", 3.0},
        {"Newmark 0.6 0.35", "Transient", "analyze 9 0.1; loadConst; analyze 9 0.1",
         "loadPattern 1 loadAtNode 2 1", 3.0},
        {"Newmark 0.6 0.35", "Transient", shake, "element 2 rho", 2.0, undampedBar},
        {"Newmark 0.6 0.35", "Transient", shake, "node 2 coord 1", 1.0, undampedBar},
        {"Newmark 0.6 0.35", "Transient", shake, "element 2 fy", 1.0,
         "element zeroLength 2 1 2 -mat 2 -dir 1"},
    };
    // Must stay well above 1e-6, because the value reaches the script through std::to_string,
    // which writes six decimals: 3.0001 survives, a shift of 1e-7 would vanish.
    constexpr double change = 1e-4;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scheme) + ": " + c.quantity);
        const auto buildWith = [&](double value) {
            build(c.scheme, c.type);
            // The material has strength 1 and stiffness 40, so it yields at a strain of 1 / 40 =
            // 0.025. It is defined before the addition that may refer to it.
            run(std::string("uniaxialMaterial Steel01 2 1 40 0.1; ") + c.addition);
            run(std::string("parameter 1 ") + c.quantity);
            run("updateParameter 1 " + std::to_string(value));
        };
        const auto displacementWith = [&](double value) {
            buildWith(value);
            run(c.steps);
            return mass().getDisp()(0);
        };
        // The two runs may be evaluated in either order, since each rebuilds the model. For a
        // value of 3 they use 3.0001 and 2.9999, and the difference is divided by 0.0002.
        const double difference =
            (displacementWith(c.value + change) - displacementWith(c.value - change)) /
            (2 * change);

        // Builds anew before the algorithm is made, as it takes references to the analysis and the
        // parameter of this very model.
        buildWith(c.value);
        DirectDifferentiation algorithm(analysis(), *interpreter.domain().getParameter(1));
        analysis().setSensitivityAlgorithm(&algorithm);
        run(c.steps);
        // The analysis holds a pointer to a local object, so it is detached before that object
        // goes out of scope.
        analysis().setSensitivityAlgorithm(nullptr);
        // Guards the next check: with a derivative near zero, a sensitivity that was never
        // computed could pass as a match.
        EXPECT_GT(std::abs(difference), 1e-4);
        EXPECT_NEAR(mass().getDispSensitivity(1, 0), difference, 1e-5 * std::abs(difference));
    }
}

} // namespace
} // namespace velmora
