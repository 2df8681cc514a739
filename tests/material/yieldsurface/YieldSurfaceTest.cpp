/*
 * Checks the pieces of a two-dimensional yield surface model against numbers worked by hand:
 * hardening laws, surfaces, the evolution models that grow or shift them, and cyclic models that
 * scale stiffness. A surface gets its transformation once, before it reads points. Its evolution
 * model then changes trial factors when the surface is modified, and a fresh update without a
 * commit drops them. The last test reaches a hardening law through an interpreter command instead
 * of its constructor.
 */
#include "interpreter/material/LumpedPlasticity.h"
#include "material/yieldsurface/BkStressLimSurface2D.h"
#include "material/yieldsurface/CyclicModel.h"
#include "material/yieldsurface/PlasticHardening2D.h"
#include "material/yieldsurface/YieldSurfaces2D.h"
#include "support/ErrorCapture.h"
#include "support/contract/Contract.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(PlasticHardeningLaws, FollowTheirPointsFactorsAndFloors) {
    MultiLinearKp multi(1, Vector{0, 1}, Vector{10, 2});
    ExponReducing expon(2, 100, 0.5), floored(3, 100, 0.5, 0.2);
    struct Case {
        PlasticHardeningMaterial& law;
        double value, factor, residual, stiffness;
    };
    // The laws are shared between rows, so each row sets its own residual and factor. With a
    // factor of 0.5 the expected stiffness is that share of the full one, whatever the value: 0.5
    // * 10 = 5 for the multilinear law and 0.5 * 100 = 50 for the exponential one. With a factor
    // of 1 the value counts: halfway between 10 and 2 lies 6.
    const Case cases[] = {
        {multi, 0.5, 1, 1, 6},
        {multi, 1, 1, 0.5, 2}, // an exact break point is unscaled
        {multi, 3, 1, 0.5, 1},
        {multi, 0, 1, 1, 10},
        {multi, 3, 0.5, 1, 5},
        {expon, 0, 1, 1, 0},
        {floored, 0, 1, 1, 20},
        {expon, 2, 0.5, 1, 50},
        {expon, 2, 1, 1, 100 * (1 - std::exp(-1.0))},
    };
    for (const Case& c : cases) {
        c.law.setResidual(c.residual);
        c.law.setTrialValue(c.value, c.factor);
        EXPECT_NEAR(c.law.getTrialPlasticStiffness(), c.stiffness, 1e-12) << c.law.getTag();
    }
    // The increment counts from the committed value, still 0, and not from the trial value 3 that
    // the last multilinear row left. After the commit at 0.4, a step of -1 would reach -0.6 and is
    // held at 0.
    multi.setTrialIncrValue(0.4);
    multi.commitState();
    multi.setTrialIncrValue(-1);
    EXPECT_EQ(multi.getTrialValue(), 0);
    multi.revertToLastCommit();
    EXPECT_EQ(multi.getTrialValue(), 0.4);
}

/// A surface of caps 1 that reads a point (x, y) directly.
template <class Surface, class... Args>
std::unique_ptr<Surface> direct(const Args&... args) {
    auto surface = std::make_unique<Surface>(args...);
    surface->setTransformation(0, 1, 1, 1);
    return surface;
}

TEST(YieldSurfaces, DriftIsTheFunctionInsideAndTheRadialDistanceOutside) {
    auto orbison = direct<Orbison2D>(1, 1.0, 1.0, sharedNullEvolution());
    // The shared null model would shrink everything; this one leaves points where they are.
    const NullEvolution unit(0, 1, 1);
    auto plain = direct<Orbison2D>(1, 1.0, 1.0, unit);
    auto attalla = direct<Attalla2D>(2, 1.0, 1.0, unit);
    EXPECT_EQ(plain->getDrift(0, 0), -1);
    // Outside, the drift is a length along the ray from the origin: 3 - 1 = 2. The function's own
    // value appears only inside, such as -1 at the centre.
    EXPECT_NEAR(plain->getDrift(3, 0), 2, 1e-6);
    EXPECT_NEAR(plain->getDrift(0, 1), 0, 1e-6);
    EXPECT_NEAR(attalla->getDrift(1, 0), 0, 1e-6);
    EXPECT_NEAR(attalla->getDrift(0, 0.98), 0, 1e-6);
    // This surface crosses the y axis at 0.98, short of its cap, so a point at 1 is 0.02 outside.
    EXPECT_NEAR(attalla->getDrift(0, 1), 0.02, 1e-6);
    EXPECT_EQ(orbison->getTrialForceLocation(Vector{1e6, 1e6}), -1);

    // The band that counts as on the surface is wider outside than inside: 1e-5 still belongs to
    // it, while -1e-6 is already inside. A drift that is not a number has a code of its own, -2.
    const std::pair<double, int> locations[] = {
        {-1e-8, 0}, {-1e-6, -1}, {1e-5, 0}, {2e-5, 1}, {NAN, -2}};
    ErrorCapture messages;
    for (const auto& [drift, location] : locations)
        EXPECT_EQ(plain->forceLocation(drift), location) << drift;
}

TEST(YieldSurfaces, SetToSurfaceReturnsAlongTheChosenLine) {
    const NullEvolution unit(0, 1, 1);
    auto surface = direct<Orbison2D>(1, 1.0, 1.0, unit);
    Vector force{2, 0};
    // The force is changed in place, here from (2, 0) to (1, 0).
    EXPECT_NEAR(surface->setToSurface(force, YieldSurface_BC::ReturnRadial), 0.5, 1e-6);
    EXPECT_NEAR(force(0), 1, 1e-6);
    // Inside, a return at constant y is pushed out to the surface.
    Vector inside{0.2, 0.5};
    surface->setToSurface(inside, YieldSurface_BC::ReturnConstantY);
    EXPECT_NEAR(inside(1), 0.5, 1e-12);
    EXPECT_NEAR(surface->getTrialDrift(inside), 0, 1e-6);
    const Vector onSurface = inside;
    // The comparison is exact, so a point already on the surface must come back bit for bit and
    // not after another round of iteration.
    EXPECT_EQ(surface->setToSurface(inside, YieldSurface_BC::ReturnRadial), 0);
    EXPECT_EQ(inside, onSurface);
}

TEST(YieldSurfaces, RefuseASecondTransformationAndAnUnknownCap) {
    Orbison2D surface(1, 2, 3, sharedNullEvolution());
    ErrorCapture messages;
    surface.setTransformation(1, 1);
    surface.setTransformation(0, 1, 1, 1);
    EXPECT_TRUE(messages.contains("setTransformation(int xDof, int yDof)\n"
                                  "Transforation already set\n"));
    // An unknown direction is reported and answered with 1, which is neither of the caps 2 and 3.
    EXPECT_EQ(surface.getCap(3), 1.0);
    EXPECT_TRUE(messages.contains("dir not valid"));
}

// A direction of 1 at a point of zero moment aims at the point itself.
TEST(YieldSurfaces, TranslationAlongADirectionOfZeroLengthIsNone) {
    const NullEvolution unit(0, 1, 1);
    auto surface = direct<Orbison2D>(1, 1.0, 1.0, unit);
    // The point lies outside the cap of 1, yet no shift is expected. A division of zero by zero
    // would give a NaN, which fails both comparisons.
    const ForcePoint shift = surface->translationTo({0, 1.2}, {0, 1.2});
    EXPECT_EQ(shift.x, 0);
    EXPECT_EQ(shift.y, 0);
}

TEST(YieldSurfaces, ElTawilHasItsBalancePointAtTheOrigin) {
    auto surface = direct<ElTawil2D>(1, 150.0, 300.0, 1000.0, -500.0, NullEvolution(0, 1, 1));
    // Local (1, 0.3) is the balance point (150, 300) over the caps (150, 1000).
    EXPECT_NEAR(surface->getTrialDrift(Vector{150, 300}), 0, 1e-6);
    // At the same height as the balance point but with x = 0, the point is inside.
    EXPECT_LT(surface->getTrialDrift(Vector{0, 300}), 0);
}

TEST(EvolutionModels, AVariableDirectionIsReportedOnceAndCopied) {
    const NullPlasticMaterial none(1);
    const NullEvolution unit(0, 1, 1);
    const Orbison2D bound(1, 2, 2, unit);
    ErrorCapture messages;
    const Kinematic2D02 model(1, 0.1, bound, none, none, {1, 0, 0}, -2);
    EXPECT_TRUE(messages.contains("Set to variable \n"));
    // Emptying the capture here makes the next check see only what the copy reports.
    messages.take();
    const auto copy = model.getCopy();
    EXPECT_EQ(messages.text(), "");
    EXPECT_EQ(Isotropic2D01(1, 0.1, none, none).getClassTag(), 1);
}

TEST(EvolutionModels, IsotropicHardeningGrowsBothDirectionsByTheStep) {
    const MultiLinearKp law(1, Vector{0, 1}, Vector{2, 2});
    auto surface = direct<Orbison2D>(1, 1.0, 1.0, Isotropic2D01(1, 0.1, law, law));
    // From (1, 0) on the surface, a multiplier of 0.1 along the gradient (2, 0).
    surface->update(0);
    surface->modifySurface(0.1, Vector{1, 0}, Matrix{{2}, {0}}, 0);
    // Multiplier 0.1 times gradient 2 times the constant stiffness 2 gives 0.4, so both factors
    // become 1.4, although the gradient has no y component.
    const double growth = 0.1 * 2 * 2;
    EXPECT_NEAR(surface->evolution().getTrialIsotropicFactor(0), 1 + growth, 1e-12);
    EXPECT_NEAR(surface->evolution().getTrialIsotropicFactor(1), 1 + growth, 1e-12);
    surface->update(0);
    EXPECT_EQ(surface->evolution().getTrialIsotropicFactor(0), 1);
}

TEST(CyclicModels, DegradeOnlyAfterYieldAndUnloading) {
    LinearCyclic model(1);
    EXPECT_EQ(model.getTaskFactor(), 1.0);
    ErrorCapture messages;
    // Loading to the first yield, further loading, then unloading on the same side.
    const double path[][3] = {{10, 1, 0}, {12, 2, 1}, {14, 3, 1}, {8, 2.5, 0}, {4, 2, 0}};
    // Every step commits the same factor of 0.6, even those before yielding. The order is update,
    // then commit.
    for (const auto& [f, d, yielding] : path) {
        model.update(f, d, yielding != 0);
        model.commitState(0.6);
    }
    EXPECT_TRUE(messages.contains("Creating new full-cycle task\n"));
    EXPECT_NEAR(model.getTaskFactor(), 0.6, 1e-12);
}

// With weight 0 the bilinear model is the linear one; with weight 1 it is the secant to the task's
// end: reloading after an unloading that gave up its task heads for the peak along a secant of
// the initial stiffness.
TEST(CyclicModels, BilinearBlendsTheResistanceFactorWithTheSecant) {
    LinearCyclic linear(1);
    BilinearCyclic none(2, 0), full(3, 1);
    ErrorCapture messages;
    const double path[][3] = {{10, 1, 1}, {12, 2, 1}, {6, 1.5, 0}, {4, 1.2, 0}, {8, 1.6, 0}};
    for (CyclicModel* model : std::initializer_list<CyclicModel*>{&linear, &none, &full})
        for (const auto& [f, d, yielding] : path) {
            model->update(f, d, yielding != 0);
            model->commitState(0.7);
        }
    EXPECT_EQ(linear.getTaskFactor(), 0.7);
    EXPECT_EQ(none.getTaskFactor(), 0.7);
    // Reloading starts at (4, 1.2) and aims at the peak (12, 2), so the secant is 8 / 0.8 = 10.
    // The first point gives the initial stiffness 10 / 1 = 10, and their ratio is 1.
    EXPECT_NEAR(full.getTaskFactor(), 1.0, 1e-12);
    EXPECT_TRUE(messages.contains("Task aborted, creating new half-cycle task\n"));
}

class LumpedPlasticityStores : public testing::Test, public Workbench {};

TEST_F(LumpedPlasticityStores, AnExtraWordKeepsTheMinimumStiffness) {
    run("model basic -ndm 2\nplasticMaterial exponReducing 2 100 0.5 0.1 extra");
    auto* law = getPlasticMaterial(*interpreter.builder(), 2);
    ASSERT_TRUE(law);
    // At a trial value of 0 the exponential term vanishes, so the stiffness is the floor alone:
    // 0.1 * 100 = 10.
    EXPECT_NEAR(law->getTrialPlasticStiffness(), 10, 1e-12);
}

} // namespace
} // namespace velmora
