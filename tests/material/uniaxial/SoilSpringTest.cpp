/*
 * Checks soil spring materials, each treated as a near field, a gap and a far field in series that
 * carry one force. Expected points are built by choosing that force and summing the displacements
 * of the components, so no equation for the whole spring is solved here. The helpers build rows
 * for the shared contract suite. The later tests cover the series stiffness, independence of step
 * size, failed trials, the dashpot, and the liquefiable springs, whose strength follows a time
 * series read at the domain's current time.
 */
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// The points are found backwards: a force is chosen, and the displacements of the components at
// that force are added. They are worked in units of the capacity and of the displacement at half.

constexpr double capacity = 200;
// This and the capacity must match the "200 0.01" written in the definitions, or the scaled points
// no longer fit the springs.
constexpr double disp50 = 0.01;

// Turns scaled values into real ones: point(1, 0.5) is a strain of 0.01 and a stress of 100. No
// tangent is given.
UniaxialRow::Point point(double disp, double force) {
    return {disp * disp50, force * capacity};
}

struct Curve {
    double refDisp;
    double exponent;
    double farStiffness;

    /// How far the near field moves while its force hardens from `from` to `to`.
    double travel(double from, double to) const {
        // While the near field hardens, the distance of its force from the capacity shrinks as
        // (refDisp / (refDisp + travel))^exponent, and this is that law solved for the travel.
        // With a refDisp of 0.5 and an exponent of 1.5, going from 0 to 0.5 takes 0.5 * (2^(2/3) -
        // 1) = 0.294. The end force must stay below 1, where the travel becomes infinite.
        return refDisp * (std::pow((1 - from) / (1 - to), 1 / exponent) - 1);
    }
};

/// Out to 0.8, back to -0.5 and out to 0.6.
UniaxialRow skinFriction(const char* name, const char* definition, Curve c) {
    const double out = c.travel(0, 0.8);
    // Travel is written for a rising force, so a move from 0.8 down to -0.5 is passed with both
    // signs turned, as -0.8 to 0.5, and subtracted. Hardening starts right at the reversal, with
    // no elastic part.
    const double back = out - c.travel(-0.8, 0.5);
    const double again = back + c.travel(-0.5, 0.6);
    return {.name = name,
            .definitions = definition,
            .amplitude = 5 * disp50,
            .points = {point(out + 0.8 / c.farStiffness, 0.8),
                       point(back - 0.5 / c.farStiffness, -0.5),
                       point(again + 0.6 / c.farStiffness, 0.6)}};
}

/// Pushed to 0.8, then back to the middle of the gap, where only a drag of 0.2 acts.
UniaxialRow lateral(const char* name, const char* definition, Curve c, double yield) {
    // The near field is elastic at the stiffness 50 up to the yield force and hardens from there.
    const double near = yield / 50 + c.travel(yield, 0.8);
    double gap = 0;
    double leftEdge = 0;
    double drag = 0;
    // The gap's displacement, its left edge and the drag depend on one another, so they are found
    // by repeated substitution. The last line solves the closing force 0.036 * (1 / (0.03 - gap) -
    // 1 / (0.02 + gap - leftEdge)) = 0.8 - drag for the gap. The left edge leaves -0.01 only once
    // near field and gap together have moved more than 1.51.
    for (int i = 0; i < 30; ++i) {
        leftEdge = std::min(-0.01, 1.5 - near - gap);
        drag = 0.2 * gap / (0.5 + std::abs(gap));
        gap = 0.03 - 1 / ((0.8 - drag) / 0.036 + 1 / (0.02 + gap - leftEdge));
    }
    // Halfway between the left edge and the right one at 0.01 the closing forces of the two sides
    // cancel, which leaves the drag alone. For PyClay the left edge is near -1.15 and the middle
    // near -0.57, giving a force of about -0.107. The near field follows elastically, by (0.8 -
    // force) / 50.
    const double middle = (leftEdge + 0.01) / 2;
    // The drag turns back only if the push moved it forward.
    const double force =
        (0.2 + std::max(drag, 0.0)) * 0.5 / (0.5 + std::max(gap, 0.0) - middle) - 0.2;
    return {.name = name,
            .definitions = definition,
            .amplitude = 3 * disp50,
            .points = {point(near + gap + 0.8 / c.farStiffness, 0.8),
                       point(near - (0.8 - force) / 50 + middle + force / c.farStiffness, force)},
            // The tangent leaves out the widening of an open gap.
            .exactTangent = leftEdge == -0.01};
}

/// Without suction: pressed to 0.8, eased within the band, which has widened to 0.7, then lifted
/// until the gap is 2.
UniaxialRow bearing(const char* name, const char* definition, Curve c, double yield) {
    // Pressing is negative here: elastic at 1e4 up to the yield force, then hardening to 0.8.
    const double near = -yield / 1e4 - c.travel(yield, 0.8);
    // Displacement per unit of force in the far field and the closed gap together.
    const double closed = 1 / c.farStiffness + 1 / 1e3;
    // From -0.8 the near field crosses its elastic band of 0.7 to -0.1 and then hardens to 0.002.
    // That is the force of a gap opened by 2, which carries 0.001 for each unit of opening.
    const double lifted = near + 0.7 / 1e4 + c.travel(-0.1, 0.002) + 2 + 0.002 / c.farStiffness;
    return {.name = name,
            .definitions = definition,
            .amplitude = 4 * disp50,
            .points = {point(near - 0.8 * closed, -0.8),
                       point(near + 0.6 / 1e4 - 0.2 * closed, -0.2), point(lifted, 0.002)}};
}

constexpr Curve lateralClay{10, 5, 1 / 0.98};
constexpr Curve frictionClay{0.5, 1.5, 0.70791};

const UniaxialRow rows[] = {
    lateral("PyClay", "PySimple1 1 1 200 0.01 0.2", lateralClay, 0.35),
    lateral("PySand", "PySimple1 1 2 200 0.01 0.2", {0.5, 2, 0.542}, 0.2),
    lateral("Py2Sand", "PySimple2 1 2 200 0.01 0.2", {1.1, 2, 0.542}, 0.33),
    lateral("PyLiq", "PyLiq1 1 1 200 0.01 0.2 0 20 7 8", lateralClay, 0.35),
    skinFriction("TzClay", "TzSimple1 1 1 200 0.01", frictionClay),
    skinFriction("TzSand", "TzSimple1 1 2 200 0.01", {0.6, 0.85, 2.0504}),
    skinFriction("Tz2Sand", "TzSimple2 1 2 200 0.01", {0.26, 0.85, 2.0504}),
    skinFriction("TzLiq", "TzLiq1 1 1 200 0.01 0 7 8", frictionClay),
    bearing("QzClay", "QzSimple1 1 1 200 0.01", {0.35, 1.2, 0.525}, 0.2),
    bearing("QzSand", "QzSimple1 1 2 200 0.01", {12.3, 5.5, 1.39}, 0.3),
    bearing("Qz2Clay", "QzSimple2 1 1 200 0.01", {0.5, 1.2, 0.525}, 0.2),
    bearing("Qz2Sand", "QzSimple2 1 2 200 0.01", {9.29, 5.5, 1.39}, 0.3),
    // At a gap of 0.5, half the suction of 0.1 acts.
    {.name = "QzSuction",
     .definitions = "QzSimple1 1 1 200 0.01 0.1",
     .amplitude = 4 * disp50,
     .points = {point(0.5 + 0.0505 * (1 / 0.525 + 1e-4), 0.0505)}},
    // The pushed side gives its force less 1, the other pulls with 1, and the drag gives 800.
    {.name = "pyZOTH",
     .definitions = "pyZOTH 1 1 8000 1 0.1",
     .amplitude = 9,
     .points = {{0.5, 2800, 4000},
                {8, 8800, 1000.0 / 3},
                {7, 3200, 4000},
                {3, -800, 0},
                {-8, -8800, 1000.0 / 3}},
     .revertRestoresStress = false},
};
INSTANTIATE_TEST_SUITE_P(Soil, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using SoilSprings = UniaxialFixture;

TEST_F(SoilSprings, StartAtTheSeriesStiffnessAndStayBelowTheCapacity) {
    // The first stiffness adds the flexibilities of far field, near field and gap. The gap's 80.4
    // is 80 from its two sides, 2 * 0.036 / 0.03^2, plus 0.2 / 0.5 from the drag.
    const std::pair<const char*, double> springs[] = {
        {"PySimple1 1 1 200 0.01 0.2 5", 1 / (0.98 + 1 / 50.0 + 1 / 80.4)},
        {"TzSimple2 1 2 200 0.01 5", 1.260093},
        {"QzSimple1 1 2 200 0.01 0 5", 1.370756},
    };
    for (const auto& [definition, stiffness] : springs) {
        SCOPED_TRACE(definition);
        const auto spring = make(definition);
        EXPECT_NEAR(spring->getInitialTangent() * disp50 / capacity, stiffness, 1e-6);
        spring->setTrialStrain(-250 * disp50);
        EXPECT_EQ(spring->getStrain(), -250 * disp50);
        EXPECT_NEAR(spring->getStress(), -capacity, 0.01 * capacity);
        // At this rate the dashpot alone would exceed the capacity, so the total force is cut to
        // just inside it.
        spring->setTrialStrain(-disp50, -1e6);
        EXPECT_DOUBLE_EQ(spring->getStress(), -(1 - 1e-12) * capacity);
    }
}

TEST_F(SoilSprings, OneLongStepAcrossTheGapEndsWhereManyShortOnesDo) {
    struct Case {
        const char* definition;
        std::vector<double> path;
    };
    const Case cases[] = {
        {"QzSimple2 1 2 200 0.01 0.1", {1.9, 0.3, -2.8, -4.6, -2.75}},
        {"QzSimple1 1 1 200 0.01", {-4, -2.7, -2.3, -1.9, -1.5}},
        {"PySimple1 1 1 200 0.01 0.1", {1.9, 0.3}},
        // A reversal, and a push that the gap resists more than it can at its edge.
        {"PySimple1 1 1 200 0.01 0.2", {2, -1}},
        {"PySimple1 1 2 200 0.01 0.2", {1.83, 2.44, 2.74}},
    };
    constexpr int numShortSteps = 200;
    for (const auto& [definition, path] : cases) {
        const auto coarse = make(definition);
        const auto fine = coarse->getCopy();
        for (const double target : path) {
            for (int i = 1; i <= numShortSteps; ++i) {
                // The coarse spring still stands at the previous target here, so its strain is
                // where the short steps start; it must not move before this loop ends.
                fine->setTrialStrain(
                    std::lerp(coarse->getStrain(), target * disp50, 1.0 * i / numShortSteps));
                fine->commitState();
            }
            coarse->setTrialStrain(target * disp50);
            coarse->commitState();
            EXPECT_NEAR(coarse->getStress(), fine->getStress(), 1e-6 * capacity)
                << definition << " at " << target;
        }
    }
}

TEST_F(SoilSprings, FailATrialWhoseComponentsEndWithoutOneForce) {
    struct Case {
        const char* definition;
        const char* name;
        std::vector<double> path; ///< committed, over disp50
        double to;
    };
    // After a reversal, the near field hardens so slowly that the passes cannot settle.
    const Case cases[] = {
        {"TzSimple1 1 1 200 0.01", "TzSimple1", {1, 0.99, 1.5}, 500},
        {"TzLiq1 1 1 200 0.01 0 7 8", "TzLiq1", {1, 0.99, 1.5}, 500},
    };
    constexpr int numShortSteps = 50;
    for (const auto& [definition, name, path, to] : cases) {
        SCOPED_TRACE(definition);
        const auto spring = make(definition);
        for (const double disp : path) {
            ASSERT_EQ(spring->setTrialStrain(disp * disp50), 0);
            spring->commitState();
        }
        // The failed trial must leave this stress as it was. The same displacement is then reached
        // in 50 steps of about 10 times disp50, each of which has to succeed.
        const double committedStress = spring->getStress();
        {
            ErrorCapture errors;
            EXPECT_EQ(spring->setTrialStrain(to * disp50), -1);
            EXPECT_EQ(errors.text(), std::string(name) + "::setTrialStrain() - the components do "
                                                         "not carry one force, tag: 1\n");
        }
        // The step, cut short, is settled.
        spring->revertToLastCommit();
        EXPECT_EQ(spring->getStress(), committedStress);
        const double from = path.back();
        for (int i = 1; i <= numShortSteps; ++i) {
            ASSERT_EQ(spring->setTrialStrain(std::lerp(from, to, 1.0 * i / numShortSteps) * disp50),
                      0)
                << "short step " << i;
            spring->commitState();
        }
    }
}

TEST_F(SoilSprings, DashpotActsOnceOnTheFarFieldsShare) {
    const double far = 0.5 / frictionClay.farStiffness;
    // At half the capacity the far field moves 0.706 and the near field 0.294. The dashpot of 5
    // therefore counts with a share of 0.706, which gives a damping tangent of 3.53 and, at a rate
    // of 2, a stress of 107.06.
    const double total = far + frictionClay.travel(0, 0.5);
    for (const char* definition : {"TzSimple1 1 1 200 0.01 5", "TzLiq1 1 1 200 0.01 5 7 8"}) {
        const auto spring = make(definition);
        spring->setTrialStrain(total * disp50, 2.0);
        EXPECT_NEAR(spring->getDampTangent(), 5 * far / total, 1e-9);
        EXPECT_NEAR(spring->getStress(), 100 + 10 * far / total, 1e-8);
    }
    // Once the dashpot force is cut off at the capacity, a change of rate no longer changes the
    // stress.
    const auto saturated = make("PySimple1 1 1 200 0.01 0.2 5");
    saturated->setTrialStrain(disp50, 1e6);
    EXPECT_EQ(saturated->getDampTangent(), 0);
}

TEST_F(SoilSprings, LiquefiableSpringsAreTheirPlainOnesBeforeTheSwitch) {
    const std::pair<const char*, const char*> pairs[] = {
        {"PyLiq1 1 1 200 0.01 0.2 5 20 7 8", "PySimple1 1 1 200 0.01 0.2 5"},
        {"TzLiq1 1 1 200 0.01 5 7 8", "TzSimple1 1 1 200 0.01 5"},
    };
    for (const auto& [liquefiable, plain] : pairs) {
        SCOPED_TRACE(liquefiable);
        const auto spring = make(liquefiable);
        const auto reference = make(plain);
        // The comparison is exact, and both springs commit after each step so that the next one
        // starts from equal histories, including a reversal.
        for (const auto& [disp, rate] : {std::pair{0.5, 2.0}, {3.0, 40.0}, {-1.0, -30.0}}) {
            spring->setTrialStrain(disp * disp50, rate);
            reference->setTrialStrain(disp * disp50, rate);
            EXPECT_EQ(spring->getStress(), reference->getStress());
            EXPECT_EQ(spring->getTangent(), reference->getTangent());
            EXPECT_EQ(spring->getDampTangent(), reference->getDampTangent());
            spring->commitState();
            reference->commitState();
        }
    }
}

struct LiquefiableCase {
    const char* liquefiable;
    const char* plain;
    // Lowest expected ratio of the liquefiable spring's stress to the plain one's.
    double residual;
};

class LiquefiableSprings : public UniaxialFixture,
                           public testing::WithParamInterface<LiquefiableCase> {};

TEST_P(LiquefiableSprings, FollowThePorePressureAndRecoverGradually) {
    const auto plain = make(GetParam().plain);
    const std::string script = "timeSeries Path 4 -dt 1 -values {-80 -40 0 -40 -40 -40 -80 -80}\n"
                               "uniaxialMaterial ";
    ASSERT_EQ(interpreter.evaluate(script + GetParam().liquefiable + " -timeSeries 4"), 0);
    auto spring = getUniaxialMaterial(2)->getCopy();

    // Moves the domain to the given time before loading both springs alike, and returns the ratio
    // of their stresses. The spring is captured by reference, so after the round trip below the
    // steps act on the received one.
    const auto step = [&](double time, double disp) {
        interpreter.domain().setCurrentTime(time);
        interpreter.domain().update();
        for (UniaxialMaterial* each : {plain.get(), spring.get()}) {
            each->setTrialStrain(disp * disp50);
            each->commitState();
        }
        return spring->getStress() / plain->getStress();
    };
    // The series is 0 at time 2, yet the ratio is 1 because the stage has not been switched.
    EXPECT_EQ(step(2, 0.1), 1);

    Parameter stage(1);
    const std::string_view words[] = {"updateMaterialStage", "2"};
    ASSERT_EQ(spring->setParameter(words, stage), 0);
    stage.update(1);
    EXPECT_EQ(step(0, 0.5), 1);
    // The series has gone from -80 to -40, so half the stress and half the tangent remain.
    EXPECT_DOUBLE_EQ(step(1, 0.8), 0.5);
    EXPECT_DOUBLE_EQ(spring->getTangent(), 0.5 * plain->getTangent());

    // The record carries the stage, the series and the residual strength.
    spring = roundTrip(*spring);
    ASSERT_TRUE(spring);
    const double residual = GetParam().residual;
    // At time 2 the series reaches 0 and the strength stops at its residual.
    EXPECT_NEAR(step(2, 1.0), residual, 1e-15);

    // The pressure falls: unloading keeps the old ratio, and loading climbs on the reduced secant.
    EXPECT_NEAR(step(3, 0.99), residual, 1e-15);
    const double before = spring->getStress();
    step(4, 1.5);
    // The strain grows by 1.5 - 0.99 = 0.51 times disp50 on a secant of residual * capacity /
    // disp50. For PyLiq1 that is 2000 and adds 10.2 to the stress. Only the long push that follows
    // brings the ratio back up to 40 / 80.
    EXPECT_NEAR(spring->getStress(), before + 0.51 * residual * capacity, 1e-9);
    EXPECT_NEAR(spring->getTangent(), residual * capacity / disp50, 1e-8);
    EXPECT_DOUBLE_EQ(step(5, 500), 0.5);
}

// PyLiq1 is given a residual of 20, which is 0.1 of its capacity; TzLiq1 takes none and is
// expected to keep 0.001. The liquefiable springs have tag 2, which the test looks up and names
// when switching the stage.
INSTANTIATE_TEST_SUITE_P(Soil, LiquefiableSprings,
                         testing::Values(LiquefiableCase{"PyLiq1 2 1 200 0.01 0.2 0 20",
                                                         "PySimple1 1 1 200 0.01 0.2", 0.1},
                                         LiquefiableCase{"TzLiq1 2 1 200 0.01 0",
                                                         "TzSimple1 1 1 200 0.01", 0.001}));

} // namespace
} // namespace velmora
