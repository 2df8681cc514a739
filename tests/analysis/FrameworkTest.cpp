/*
 * Runs whole analyses of small models through the script interpreter and checks displacements
 * worked out by hand, allocations, messages and the state that failed steps leave. The fixture
 * pairs one interpreter with a capture of its messages; its helpers build a lever model, to which
 * a test appends commands or gives C++ components through the analysis state before stepping. The
 * lever's spring has a stiffness of 100 up to a force of 10 and 50 beyond, and each static step
 * adds a load of 8, so the first step is elastic and the second yields.
 */
#include "analysis/algorithm/accelerator/KrylovNewton.h"
#include "analysis/driver/DirectIntegrationAnalysis.h"
#include "analysis/driver/SensitivityAlgorithm.h"
#include "analysis/driver/StaticAnalysis.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/handler/PlainHandler.h"
#include "analysis/handler/weighted/WeightedHandlers.h"
#include "analysis/integrator/statics/LoadControl.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/numberer/PlainNumberer.h"
#include "analysis/test/ConvergenceTest.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"
#include "support/AllocationCounter.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace velmora {
namespace {

/// A lever from a pin at node 1 to a yielding spring at node 2, and a mass tied to that at node 4.
class Framework : public testing::Test {
protected:
    // A failed assertion leaves this helper alone, as GoogleTest's ASSERT macros return from the
    // function they stand in; the calling test goes on with the failure recorded.
    void run(const std::string& script) {
        ASSERT_EQ(interpreter.evaluate(script), 0) << interpreter.result() << messages.text();
    }

    // The components follow the defaults, so a constraints or test command among them takes the
    // place of the one above. The leading wipe lets a test build again in a loop.
    void build(const std::string& components) {
        run(R"(
            wipe
            model basic -ndm 2 -ndf 3
            node 1 0 0
            node 2 2 0 -mass 0 0.02 0
            node 3 2 -1
            node 4 2 0 -mass 0 0.03 0
            fix 1 1 1 0
            fix 3 1 1 1
            fix 4 1 0 1
            uniaxialMaterial Steel01 1 10 100 0.5
            element truss 1 3 2 1.0 1 -rho 0.02
            rigidLink beam 1 2
            equalDOF 2 4 2
            pattern Plain 1 Linear {load 4 0 8 0}
            system BandGeneral
            constraints Transformation
            test NormDispIncr 1e-9 60
        )" + components);
    }

    AnalysisState& state() { return interpreter.state<AnalysisState>(); }
    Node& node(int tag) { return *interpreter.domain().getNode(tag); }

    // Declared before the interpreter, so it is constructed first and destroyed last, and is there
    // for whatever the interpreter reports while it is set up or torn down.
    ErrorCapture messages;
    Interpreter interpreter;
};

TEST_F(Framework, StepsAfterTheFirstAllocateNothing) {
    for (const std::string components :
         {"algorithm Linear", "constraints Penalty 1e9 1e9", "constraints Lagrange",
          "algorithm ModifiedNewton", "algorithm KrylovNewton", "algorithm SecantNewton",
          "algorithm BFGS", "algorithm Broyden", "algorithm NewtonLineSearch -tol 0.01"}) {
        SCOPED_TRACE(components);
        // The first step stays outside the count, as it may still size storage. The three counted
        // ones raise the load from 8 to 32, past the yield at 10, so yielding steps are covered
        // too.
        build(components + "; analysis Static; analyze 1");
        EXPECT_EQ(countAllocations([&] { EXPECT_EQ(state().getStaticAnalysis()->analyze(3), 0); }),
                  0);
        // The change to a transient analysis gets an uncounted step of its own first, for the same
        // reason.
        run("analysis Transient; analyze 1 0.1");
        EXPECT_EQ(countAllocations([&] { state().getTransientAnalysis()->analyze(3, 0.1); }), 0);
    }
}

TEST_F(Framework, ReceivedComponentsAnalyseAsTheOriginals) {
    // Joins the messages of the three steps to the final displacement, so two runs agree only if
    // what they print matches too. The first take drops what building the model left behind. The
    // displacement is compared to the six decimals that to_string writes.
    const auto outcome = [&] {
        messages.take();
        run("analyze 3");
        return messages.take() + std::to_string(node(4).getDisp()(1));
    };
    for (const std::string components :
         {"algorithm Linear -initial", "algorithm Newton -initial; test EnergyIncr 1e-5 30 1 1",
          "test NormUnbalance 1e-3 7 2; algorithm ModifiedNewton",
          "test FixedNumIter 2 1; algorithm Broyden -initial -count 1",
          "test RelativeNormUnbalance 1e-4 9 1; algorithm KrylovNewton -maxDim 0 -iterate initial",
          "test NormDispAndUnbalance 1e-3 1e-5 40 1; algorithm PeriodicNewton -iterate initial",
          "test RelativeEnergyIncr 1e-6 9 1; algorithm NewtonLineSearch -type Secant"}) {
        SCOPED_TRACE(components);
        build(components + "; analysis Static");
        // The copies are made before the original pair takes a step, so they carry nothing of its
        // run. Being owned here, they outlive the wipe in the next build.
        auto test = roundTrip(*state().getConvergenceTest());
        auto algorithm = roundTrip(*state().getAlgorithm());
        ASSERT_TRUE(test && algorithm);
        const std::string expected = outcome();

        build("analysis Static");
        // The second build sets the default test and algorithm; unless both are replaced here, the
        // outcome would describe those.
        state().setConvergenceTest(std::move(test));
        state().setAlgorithm(std::move(algorithm));
        EXPECT_EQ(outcome(), expected);
    }
}

TEST_F(Framework, AReceivedPenaltyHandlerKeepsItsFactors) {
    // A tie as soft as 80 makes its factor visible: the load of 8 on node 4 has no way out but the
    // tie, which opens by 8 / 80 = 0.1. A stiff factor would leave almost no gap.
    PenaltyConstraintHandler soft(1e15, 80.0);
    build("");
    state().setHandler(roundTrip<ConstraintHandler>(soft));
    run("analysis Static; analyze 1");
    EXPECT_NEAR(node(4).getDisp()(1) - node(2).getDisp()(1), 8.0 / 80.0, 1e-9);
}

TEST_F(Framework, KrylovNewtonSolvesTheYieldingLever) {
    build("analysis Static");
    KrylovNewton original(TangentOption::Initial, 2);
    state().setAlgorithm(roundTrip<EquiSolnAlgo>(original));
    ASSERT_EQ(state().getStaticAnalysis()->analyze(3), 0);
    // With the initial stiffness of 100 kept against the yielded 50, plain iterations would halve
    // the error each time and need more than 20 to reach 1e-9. At most 4 tests show that the
    // acceleration works after the transfer.
    EXPECT_LE(state().getConvergenceTest()->getNumTests(), 4);
    // Three steps bring a load of 24: the first 10 move the spring by 10 / 100 = 0.1, the other 14
    // by 14 / 50 = 0.28, in total 0.38.
    EXPECT_NEAR(node(4).getDisp()(1), 0.1 + 14.0 / 50.0, 1e-9);
}

// A spring of 1 from the ground to node 2, a tie of 1e12 on to node 3, a load of 1 there: the tie
// carries what the spring does. Its corrections below the displacements' last digit are
// round-off, of which the least squares must make no step.
TEST_F(Framework, KrylovNewtonTakesNoStepOfRoundOffBesideAStiffTie) {
    run(R"(
        lappend auto_path {)" VELMORA_TEST_SUPPORT R"(}
        package require specimens
        springsInSeries 1e12
        numberer Plain
        system UmfPack
        test NormDispIncr 1e-10 20
        integrator ArcLength 0.5 1.0
        analysis Static
    )");
    state().setAlgorithm(std::make_unique<KrylovNewton>());
    ASSERT_EQ(state().getStaticAnalysis()->analyze(1), 0);
    const double spring = node(2).getDisp()(0);
    const double tie = 1e12 * (node(3).getDisp()(0) - spring);
    // The arc of 0.5 spans both displacements and the load factor. With a unit spring and load
    // these three are nearly equal, so 3u² = 0.25 and u = 0.5 / √3, about 0.2887.
    EXPECT_NEAR(spring, 0.5 / std::sqrt(3.0), 1e-9);
    // Near 0.29 neighbouring doubles lie 5.6e-17 apart, which the tie's 1e12 turns into a force of
    // 5.6e-5. The tolerance, about 2.9e-4, leaves room for a few such digits.
    EXPECT_NEAR(tie, spring, 1e-3 * spring);
}

/// A rigid arm from the origin to a node that starts at (2, 0), linearised where it was committed.
class TurningArm final : public MP_Constraint {
public:
    // Ties DOFs 0 and 1 of the tip to the rotation, DOF 2, of node 1. The tip is kept by
    // reference, so the node must outlive the constraint.
    explicit TurningArm(const Node& tip)
        : MP_Constraint(1, tip.getTag(), Matrix(2, 1), ID{0, 1}, ID{2}), tip(tip) {}

    bool isTimeVarying() const override { return true; }
    int applyConstraint(double /*time*/) override {
        // For a tip at (x, y) from the pin, a small turn dθ moves it by (-y·dθ, x·dθ). At the
        // start, at (2, 0), the column is therefore (0, 2); a quarter turn on, at (0, 2), it would
        // be (-2, 0).
        constraint(0, 0) = -tip.getDisp()(1);
        constraint(1, 0) = 2.0 + tip.getDisp()(0);
        return 0;
    }

private:
    const Node& tip;
};

// The prescribed rotation grows by 0.002 over 500 steps to 1 radian. Each step follows the tangent
// and so lengthens the arm by a factor of about 1 + 0.002² / 2; in the end the radius of 2 is some
// 0.002 too long, within the 3e-3 allowed. Were the matrix applied to the whole rotation instead
// of its increment, the tip would leave the circle.
TEST_F(Framework, ATimeVaryingConstraintRelatesIncrements) {
    for (const std::string handler : {"Transformation", "Penalty 1e10 1e10", "Lagrange"}) {
        SCOPED_TRACE(handler);
        run(R"(
            wipe
            model basic -ndm 2 -ndf 3
            node 1 0 0
            node 2 2 0
            fix 1 1 1 0
            fix 2 0 0 1
            pattern Plain 1 Linear {sp 1 3 1.0}
            system FullGeneral
            integrator LoadControl 0.002
            test NormDispIncr 1e-9 4
            constraints )" +
            handler);
        interpreter.domain().addMP_Constraint(std::make_unique<TurningArm>(node(2)));
        run("analysis Static; analyze 500");
        EXPECT_NEAR(2.0 + node(2).getDisp()(0), 2.0 * std::cos(1.0), 3e-3);
        EXPECT_NEAR(node(2).getDisp()(1), 2.0 * std::sin(1.0), 3e-3);
    }
}

TEST_F(Framework, GradientsComeBeforeTheCommitAndCanFailTheStep) {
    struct Gradients : SensitivityAlgorithm {
        int computeGradients() override { return compute(); }
        std::function<int()> compute;
    } gradients;
    build("analysis Static");
    StaticAnalysis& analysis = *state().getStaticAnalysis();
    // The analysis gets the address of a local object, which must therefore live until the last
    // step below.
    analysis.setSensitivityAlgorithm(&gradients);

    // Reads the committed displacement. It is still 0 while the first step's gradients are
    // computed, so that step passes and commits 0.08; in the second it is 0.08, so -1 comes back
    // and the step fails.
    gradients.compute = [&] { return node(4).getDisp()(1) == 0.0 ? 0 : -1; };
    EXPECT_EQ(analysis.analyze(2), StaticAnalysis::sensitivityFailed);
    // The trial state is back at 8 / 100 = 0.08, not at the 0.22 that the second step had solved
    // for.
    EXPECT_NEAR(node(4).getTrialDisp()(1), 0.08, 1e-12);

    // The return type has to be written out: without a return statement the lambda would yield
    // void, which a std::function returning int does not accept.
    gradients.compute = []() -> int { fatalError("abandoned"); };
    EXPECT_THROW(analysis.analyze(1), CommandAbandoned);
    // An exception thrown through the step has to undo it just as an error code does.
    EXPECT_NEAR(node(4).getTrialDisp()(1), 0.08, 1e-12);
}

/// Load control by a factor of one a step, in which one chosen call of one operation fails.
class Faltering final : public StaticIntegrator {
public:
    // The value of none is also the length of the array of call counters, so a new operation has
    // to go before it.
    enum Operation { tangent, unbalance, correction, none };

    Faltering() : StaticIntegrator(0) {}

    /// From the next step on, the `call`th call of `operation` in each step fails.
    void failAt(Operation operation, int call) { failing = {operation, call}; }

    int newStep() override {
        // Counting starts anew with each step, so a call number is relative to its step.
        calls = {};
        return theAnalysisModel->applyLoadDomain(theAnalysisModel->getCurrentDomainTime() + 1.0);
    }
    int formTangent(TangentOption option) override {
        return fails(tangent) ? -1 : StaticIntegrator::formTangent(option);
    }
    int formUnbalance() override {
        return fails(unbalance) ? -1 : StaticIntegrator::formUnbalance();
    }
    int update(const Vector& deltaU) override {
        // Failing before anything is touched leaves the displacements as the previous call set
        // them.
        if (fails(correction))
            return -1;
        theAnalysisModel->incrDisp(deltaU);
        theSOE->setX(deltaU);
        return theAnalysisModel->updateDomain();
    }

    int transfer(Transfer& /*io*/) override { return -1; }
    void Print(VLM_Stream& /*stream*/, int /*flag*/) const override {}

private:
    // The count goes up before the comparison, so calls are numbered from 1 and the default of 0
    // matches no call. It must not be asked about none, which has no counter.
    bool fails(Operation operation) {
        return ++calls[operation] == failing.second && operation == failing.first;
    }

    std::pair<Operation, int> failing{none, 0};
    std::array<int, none> calls{};
};

TEST_F(Framework, AFailureWithinAnIterationFailsTheStepAndKeepsTheLastCommit) {
    // The second step yields the spring. Its first update and its first two unbalances are those
    // of the first Newton correction, so the next ones are a line search's or a quasi-Newton
    // update's. Its second tangent is that of a new cycle or of an accelerator.
    const struct {
        std::string algorithm;
        Faltering::Operation operation;
        int call;
        const char* says;
    } cases[] = {
        {"NewtonLineSearch -tol 0.01 -type InitialInterpolated", Faltering::correction, 2,
         "WARNInG InitialInterpolatedLineSearch::search() -the Integrator failed in update()"},
        {"NewtonLineSearch -tol 0.01 -type Bisection", Faltering::correction, 2,
         "WARNING BisectionLineSearch::search() -the Integrator failed in update()"},
        {"NewtonLineSearch -tol 0.01 -type RegulaFalsi", Faltering::unbalance, 3,
         "WARNING BisectionLineSearch::search() -the Integrator failed in formUnbalance()"},
        {"NewtonLineSearch -tol 0.01 -type Secant", Faltering::unbalance, 3,
         "WARNING SecantLineSearch::search() -the Integrator failed in formUnbalance()"},
        {"BFGS -count 0", Faltering::tangent, 2,
         "WARNING BFGS::solveCurrentStep() -the Integrator failed in formTangent()"},
        {"Broyden -count 0", Faltering::tangent, 2,
         "WARNING Broyden::solveCurrentStep() -the Integrator failed in formTangent()"},
        {"BFGS", Faltering::unbalance, 3,
         "WARNING BFGS::solveCurrentStep() -the Integrator failed in formUnbalance()"},
        {"Broyden", Faltering::unbalance, 3,
         "WARNING Broyden::solveCurrentStep() -the Integrator failed in formUnbalance()"},
        {"KrylovNewton -maxDim 1", Faltering::tangent, 2,
         "WARNING AcceleratedNewton::solveCurrentStep() -the Accelerator failed in updateTangent()"},
        {"SecantNewton -maxDim 1", Faltering::tangent, 2,
         "WARNING AcceleratedNewton::solveCurrentStep() -the Accelerator failed in updateTangent()"},
        {"PeriodicNewton -maxDim 1", Faltering::tangent, 2,
         "WARNING AcceleratedNewton::solveCurrentStep() -the Accelerator failed in updateTangent()"},
        {"RaphsonNewton", Faltering::tangent, 2,
         "WARNING AcceleratedNewton::solveCurrentStep() -the Accelerator failed in updateTangent()"},
    };
    for (const auto& [algorithm, operation, call, says] : cases) {
        SCOPED_TRACE(algorithm);
        build("algorithm " + algorithm + "; analysis Static");
        auto owned = std::make_unique<Faltering>();
        // Keeps access to the integrator once its ownership has moved to the state.
        Faltering& integrator = *owned;
        state().setIntegrator(std::move(owned));
        StaticAnalysis& analysis = *state().getStaticAnalysis();
        ASSERT_EQ(analysis.analyze(1), 0);
        const double committed = node(4).getDisp()(1);

        integrator.failAt(operation, call);
        messages.take();
        EXPECT_EQ(analysis.analyze(1), StaticAnalysis::algorithmFailed);
        EXPECT_TRUE(messages.contains(says)) << messages.text();
        EXPECT_EQ(interpreter.domain().getCurrentTime(), 1.0);
        // Compared exactly, since a failed step has to put the committed value back rather than
        // come near it by a reversed correction.
        EXPECT_EQ(node(4).getTrialDisp()(1), committed);

        // The step is repeated without the failure, from a load of 8 to 16: 0.1 for the first 10
        // and 6 / 50 for the rest, 0.22 in all. Leftovers of the failed attempt would show in this
        // sum.
        integrator.failAt(Faltering::none, 0);
        EXPECT_EQ(analysis.analyze(1), 0);
        EXPECT_NEAR(node(4).getDisp()(1), 0.1 + 6.0 / 50.0, 1e-9);
    }
}

// A large model carries its loads at few nodes: the others keep no unbalance of their own.
TEST_F(Framework, NodesWithoutLoadsKeepNoUnbalance) {
    for (const std::string components :
         {"analysis Static; analyze 1", "analysis Transient; analyze 2 0.1",
          "constraints Penalty 1e9 1e9; analysis Transient; analyze 2 0.1"}) {
        SCOPED_TRACE(components);
        // Node 2 has mass and takes the spring's force, and the reactions are asked for as well,
        // yet node 4 alone may report an unbalance.
        build(components + "; reactions");
        EXPECT_TRUE(node(4).hasUnbalancedLoad());
        for (const int tag : {1, 2, 3})
            EXPECT_FALSE(node(tag).hasUnbalancedLoad()) << "node " << tag;
    }
}

TEST_F(Framework, TransformedWrappersScaleForcesAndGatherSensitivities) {
    build("analysis Static; analyze 1");
    AnalysisModel& model = state().getAnalysis()->getModel();
    // Both ties are condensed out, which leaves the rotation of node 1 as the one unknown.
    ASSERT_EQ(model.getNumEqn(), 1);
    const Vector rotation{0.5};
    const auto moment = [](const Vector& force, const ID& equations) {
        Vector sum(1);
        sum.Assemble(force, equations);
        return sum(0);
    };

    // With an arm of 2, a stiffness or mass at node 2 counts four times.
    FE_Element& spring = *model.getFEs().begin();
    // The arm enters twice, once turning the rotation into a displacement and once turning the
    // force into a moment: 3 · 4 · 100 · 0.5 = 600. The stiffness is still 100, as the one step
    // taken stays below yield.
    EXPECT_NEAR(moment(spring.getKForce(rotation, 3.0), spring.getID()), 3 * 4 * 100 * 0.5, 1e-9);
    // The truss is 1 long with a mass of 0.02 per length, half of it at each end; the half at node
    // 3 is fixed, which leaves 0.01.
    EXPECT_NEAR(moment(spring.getMForce(rotation, 3.0), spring.getID()), 3 * 4 * 0.01 * 0.5, 1e-12);
    DOF_Group& end = *node(2).getDOF_GroupPtr();
    EXPECT_NEAR(moment(end.getM_Force(rotation, 3.0), end.getID()), 3 * 4 * 0.02 * 0.5, 1e-12);

    for (DOF_Group& group : model.getDOFs())
        group.saveDispSensitivity(rotation, 0, 1);
    // Node 4 is reached through two ties: the rotation's gradient of 0.5 times the arm of 2 gives
    // exactly 1. DOFs count from 1 here, so 2 is the vertical one, while gradients count from 0.
    EXPECT_EQ(node(4).getDispSensitivity(2, 0), 1.0);
    // The group gives the gradient back in terms of the equation, hence 0.5 and not the 1 of the
    // node's own displacement.
    EXPECT_EQ(moment(end.getDispSensitivity(0), end.getID()), 0.5);
}

TEST_F(Framework, NodesNumberedLastFollowAllOthers) {
    run("model basic -ndm 2 -ndf 2; node 1 0 0; node 2 1 0; node 3 2 0; fix 2 1 0; equalDOF 1 3 2");
    AnalysisModel model;
    PlainHandler handler;
    PlainNumberer numberer;
    LoadControl integrator;
    model.setLinks(interpreter.domain(), handler);
    handler.setLinks(interpreter.domain(), model, integrator);
    numberer.setLinks(model);

    // Node 99 does not exist and adds nothing; the 2 returned below stands for the two DOFs of
    // node 1.
    const ID last{1, 99};
    EXPECT_EQ(handler.handle(&last), 2);
    // Handling comes first, as it makes the groups that are numbered here. Six DOFs less the fixed
    // one and the shared one leave 4 equations.
    EXPECT_EQ(numberer.numberDOF(), 4);
    // The parentheses around the ID keep the comma in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(node(1).getDOF_GroupPtr()->getID(), (ID{2, 3}));
    EXPECT_EQ(node(2).getDOF_GroupPtr()->getID(), (ID{-1, 0}));
    // Node 3 has the early number 1 for its own x, but its y is that of node 1 and so shares the
    // late number 3.
    EXPECT_EQ(node(3).getDOF_GroupPtr()->getID(), (ID{1, 3}));
}

} // namespace
} // namespace velmora
