/*
 * Checks friction laws at single trial points against values worked by hand. A small stub first
 * shows that named responses read a model's present trial state. Five laws are then tested for
 * coefficient, force and derivatives, for refused parameters, and for going on unchanged after a
 * copy or a restore through a channel. A model is driven by setTrial with a normal force and a
 * velocity, and its getters answer for that point, so setTrial has to come before them.
 */
#include "element/friction/FrictionModel.h"
#include "core/Vector.h"
#include "core/stream/DummyStream.h"
#include "domain/response/Response.h"
#include "element/friction/FrictionLaws.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace velmora {
namespace {

// A stand-alone law with a constant coefficient of 1/4, so that the response test depends on the
// base class and not on a real law. It cannot be copied or sent: getCopy gives null and transfer
// gives -1.
struct QuarterFriction final : FrictionModel {
    QuarterFriction() : FrictionModel(1, 0) {}

    // Only stores the point, in members inherited from the base class; the force is worked out
    // from trialN when it is asked for.
    int setTrial(double normalForce, double velocity) override {
        trialN = normalForce;
        trialVel = velocity;
        return 0;
    }
    double getFrictionForce() const override { return trialN / 4; }
    double getFrictionCoeff() const override { return 0.25; }
    double getDFFrcDNFrc() const override { return 0.25; }
    double getDFFrcDVel() const override { return 0; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<FrictionModel> getCopy() const override { return nullptr; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }
};

TEST(FrictionModel, ResponsesFollowTheTrialState) {
    // The four expected values differ from one another, so a word bound to the wrong quantity
    // fails. For N = 8 and v = 3 the force is 8 / 4 = 2.
    const std::pair<std::string_view, double> cases[] = {
        {"normalFrc", 8}, {"vel", 3}, {"Ff", 2}, {"COF", 0.25}};
    DummyStream nowhere;
    for (const auto& [word, value] : cases) {
        QuarterFriction law;
        // The response is made before the trial point is set. It passes only if getResponse reads
        // the law at the time of the call and not a value kept from its creation.
        const auto response = law.setResponse({&word, 1}, nowhere);
        ASSERT_TRUE(response) << word;
        law.setTrial(8, 3);
        EXPECT_EQ(response->getResponse(), 0);
        EXPECT_EQ(response->getInformation().doubleValue, value) << word;
    }
    // An empty word list names no quantity and gives a null response.
    EXPECT_FALSE(QuarterFriction().setResponse({}, nowhere));
}

/// A law's coefficient, force and derivatives at one trial point, worked by hand.
struct Point {
    const char* name;
    // Builds a fresh law for each point, so no trial state carries over from the row before.
    std::function<std::unique_ptr<FrictionModel>()> make;
    double N, v;
    // The derivatives are those of the force, not of the coefficient: dN is mu + N dmu/dN and dv
    // is N dmu/dv.
    double mu, force, dN, dv;
};

TEST(FrictionLaws, GiveTheCoefficientsOfTheirLaws) {
    const auto coulomb = [] { return std::make_unique<Coulomb>(1, 0.3); };
    const auto velocity = [] {
        return std::make_unique<VelDependent>(2, VelDependent::Parameters{0.05, 0.1, 20});
    };
    const auto pressure = [] {
        return std::make_unique<VelPressureDep>(
            3, VelPressureDep::Parameters{0.05, 0.1, 2, 0.02, 3, 20});
    };
    const auto multiLinear = [] {
        return std::make_unique<VelDepMultiLinear>(4, Vector{0, 0.1, 0.2}, Vector{0.05, 0.1, 0.12});
    };
    const auto normal = [] {
        return std::make_unique<VelNormalFrcDep>(
            5, VelNormalFrcDep::Parameters{0.2, 0.8, 0.4, 0.9, 10, 0.5, 0.01, 1.5});
    };
    // The decay exp(-rate |v|) at the transition rate 20 and speed 0.05 that the VelDependent and
    // VelPressureDep rows share.
    const double e1 = std::exp(-1.0);
    // Under N = 4 the pressure law's fast coefficient is 0.1 - 0.02 tanh 6.
    const double muFast = 0.1 - 0.02 * std::tanh(6.0);
    // The slope of tanh x is 1 / cosh² x, and x = 3 N / 2 is 6 at N = 4. The fast coefficient thus
    // changes by -0.02 * 3 / 2 / cosh² 6 per unit of N, and the blend passes on the share 1 - e1
    // of it.
    const double cosh6 = std::cosh(6.0);
    const double pressureDn = 3 * 0.02 / 2 / (cosh6 * cosh6) * (e1 - 1);
    // The normal-force law at N = 2, v = 0.1: rate 10 + 1 + 0.04 = 11.04.
    const double fast = 0.4 * std::pow(2.0, -0.1), slow = 0.2 * std::pow(2.0, -0.2);
    // Rate times speed is 11.04 * 0.1 = 1.104. The rate depends on N too, with slope 0.5 + 2 *
    // 0.01 * 2 = 0.54, which gives the last term of normalDn.
    const double E = std::exp(-1.104);
    const double blended = fast - (fast - slow) * E;
    const double fastSlope = -0.1 * 0.4 * std::pow(2.0, -1.1);
    const double slowSlope = -0.2 * 0.2 * std::pow(2.0, -1.2);
    const double normalDn =
        fastSlope - (fastSlope - slowSlope) * E + (0.04 + 0.5) * 0.1 * (fast - slow) * E;
    // In tension the force and its derivatives are zero while the coefficient is still reported; N
    // = 0 still counts as contact, so dN stays 0.3 there. VelDependent depends on the speed |v|,
    // so its dv changes sign with the velocity. Past its last point the multi-linear law goes on
    // with its last slope: 0.12 + 0.2 * (0.3 - 0.2) = 0.14.
    const Point points[] = {
        {"Coulomb", coulomb, 1000, 0.2, 0.3, 300, 0.3, 0},
        {"Coulomb in tension", coulomb, -5, 0, 0.3, 0, 0, 0},
        {"Coulomb without load", coulomb, 0, 0, 0.3, 0, 0.3, 0},
        {"VelDependent at rest", velocity, 10, 0, 0.05, 0.5, 0.05, 0},
        {"VelDependent", velocity, 10, 0.05, 0.1 - 0.05 * e1, 10 * (0.1 - 0.05 * e1),
         0.1 - 0.05 * e1, 10 * 20 * 0.05 * e1},
        {"VelDependent backwards", velocity, 10, -0.05, 0.1 - 0.05 * e1, 10 * (0.1 - 0.05 * e1),
         0.1 - 0.05 * e1, -10 * 20 * 0.05 * e1},
        {"VelPressureDep", pressure, 4, 0.05, muFast - (muFast - 0.05) * e1,
         4 * (muFast - (muFast - 0.05) * e1), muFast - (muFast - 0.05) * e1 + 4 * pressureDn,
         4 * 20 * (muFast - 0.05) * e1},
        {"VelPressureDep in tension", pressure, -4, 0.05, 0.1 - 0.05 * e1, 0, 0, 0},
        {"VelDepMultiLinear", multiLinear, 2, 0.05, 0.075, 0.15, 0.075, 2 * 0.5},
        {"VelDepMultiLinear beyond", multiLinear, 2, 0.3, 0.14, 0.28, 0.14, 2 * 0.2},
        {"VelDepMultiLinear backwards", multiLinear, 2, -0.15, 0.11, 0.22, 0.11, 2 * 0.2},
        {"VelNormalFrcDep", normal, 2, 0.1, blended, 2 * blended, blended + 2 * normalDn,
         2 * 11.04 * (fast - slow) * E},
    };
    for (const Point& p : points) {
        const auto law = p.make();
        ASSERT_EQ(law->setTrial(p.N, p.v), 0);
        EXPECT_NEAR(law->getFrictionCoeff(), p.mu, 1e-14) << p.name;
        EXPECT_NEAR(law->getFrictionForce(), p.force, 1e-13) << p.name;
        EXPECT_NEAR(law->getDFFrcDNFrc(), p.dN, 1e-13) << p.name;
        EXPECT_NEAR(law->getDFFrcDVel(), p.dv, 1e-12) << p.name;
    }
}

TEST(FrictionLaws, VelNormalFrcDepCapsTheBlendedCoefficient) {
    // At N = 0.01 and rest the slow coefficient 2 N^-0.2 is above 1.5 times the fast one.
    VelNormalFrcDep law(5, {2, 0.8, 0.4, 0.9, 10, 0.5, 0.01, 1.5});
    // At rest the blend is the slow coefficient, 2 * 0.01^-0.2 or about 5.02. The fast one is
    // about 0.634, so the cap is about 0.951.
    law.setTrial(0.01, 0);
    // The comparison is exact, so the exponent is written as 0.9 - 1: in floating point that is
    // not the same number as -0.1.
    EXPECT_EQ(law.getFrictionCoeff(), 1.5 * (0.4 * std::pow(0.01, 0.9 - 1)));
    // With a transition rate of 0 the decay stays at 1 for any speed, so the slow coefficient
    // holds even at v = 3.
    VelDependent still(2, {0.05, 0.1, 0});
    still.setTrial(5, 3);
    EXPECT_EQ(still.getFrictionCoeff(), 0.05);
}

TEST(FrictionLaws, MultiLinearSearchesFromItsLastSegment) {
    // One law serves all the speeds, because the segment found for one speed is where the search
    // for the next begins. A new law per speed would not test the way back down.
    VelDepMultiLinear law(4, Vector{0, 0.1, 0.2, 0.4}, Vector{0.05, 0.1, 0.12, 0.1});
    // Up to the last segment and down again: the same speeds give the same coefficients.
    for (double v : {0.05, 0.3, 0.5, 0.15, 0.01}) {
        law.setTrial(1, v);
        // The last branch also covers speeds beyond 0.4, where the final slope goes on: 0.5 gives
        // 0.12 - 0.1 * 0.3 = 0.09.
        const double expected = v < 0.1   ? 0.05 + 0.5 * v
                                : v < 0.2 ? 0.1 + 0.2 * (v - 0.1)
                                          : 0.12 - 0.1 * (v - 0.2);
        EXPECT_NEAR(law.getFrictionCoeff(), expected, 1e-15) << v;
    }
}

TEST(FrictionLaws, RefuseParametersThatGiveNoLaw) {
    // Each case breaks one rule, and its text is the part of the error message that has to appear,
    // which tells a refusal for the right reason from one for another.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Coulomb(1, 0); }, "Coulomb::Coulomb - the friction coefficient has to be positive."},
        {[] {
             VelDependent(1, {0.05, 0, 1});
         },
         "the friction coefficients have to be positive."},
        {[] {
             VelDependent(1, {0.05, 0.1, -1});
         },
         "the transition rate has to be positive."},
        {[] {
             VelPressureDep(1, {0.05, 0.1, 0, 0, 0, 1});
         },
         "the nominal contact area has to be positive."},
        {[] {
             VelDepMultiLinear(1, Vector{0, 1}, Vector{0.1});
         },
         "VelDepMultiLinear::VelDepMultiLinear() - velocity and friction arrays do not have same "
         "length."},
        {[] {
             // Equal neighbours count as not increasing, since a segment of no length has no
             // slope.
             VelDepMultiLinear(1, Vector{0, 0}, Vector{0.1, 0.2});
         },
         "the velocity points have to increase monotonically."},
        {[] {
             VelDepMultiLinear(1, Vector{-1, 0}, Vector{0.1, 0.2});
         },
         "the velocity and friction points have to be positive."},
        {[] { VelDepMultiLinear(1, Vector{0}, Vector{0.1}); }, "at least two"},
        {[] {
             VelNormalFrcDep(1, {0.1, 1.1, 0.1, 1, 0, 0, 0, 2});
         },
         "the exponents n have to be <= 1.0."},
    };
    for (const auto& [make, message] : cases) {
        // A new capture for each case, so that a message left by an earlier one cannot satisfy
        // this check.
        ErrorCapture errors;
        EXPECT_THROW(make(), CommandAbandoned) << message;
        EXPECT_TRUE(errors.contains(message)) << errors.text();
    }
}

/// Copies and restored models go on as the original; nothing is committed.
TEST(FrictionLaws, CopiesAndRestoredModelsGoOnAsTheOriginal) {
    const std::vector<std::function<std::unique_ptr<FrictionModel>()>> makers = {
        [] { return std::make_unique<Coulomb>(1, 0.3); },
        [] {
            return std::make_unique<VelDependent>(2, VelDependent::Parameters{0.05, 0.1, 20});
        },
        [] {
            return std::make_unique<VelPressureDep>(
                3, VelPressureDep::Parameters{0.05, 0.1, 2, 0.02, 3, 20});
        },
        [] {
            return std::make_unique<VelDepMultiLinear>(4, Vector{0, 0.1, 0.2},
                                                       Vector{0.05, 0.1, 0.12});
        },
        [] {
            return std::make_unique<VelNormalFrcDep>(
                5, VelNormalFrcDep::Parameters{0.2, 0.8, 0.4, 0.9, 10, 0.5, 0.01, 1.5});
        },
    };
    FEM_ObjectBrokerAllClasses broker;
    for (const auto& make : makers) {
        const auto original = make();
        original->setTrial(3, 0.15);
        // The copy is taken before any commit, so it has to carry the trial point itself.
        const auto copy = original->getCopy();
        EXPECT_EQ(copy->getNormalForce(), 3);
        EXPECT_EQ(copy->getVelocity(), 0.15);
        EXPECT_EQ(copy->getFrictionCoeff(), original->getFrictionCoeff());

        original->commitState();
        original->setTrial(2, 0.05);
        // Reverting leaves the trial point alone: the normal force stays at 2, the last trial,
        // although 3 was the trial value at the commit.
        original->revertToLastCommit();
        EXPECT_EQ(original->getNormalForce(), 2) << original->getClassType();

        MemoryChannel channel;
        // The tag has to be set before sending, and the restored model is given the same one,
        // because the records are found again under it.
        original->setDbTag(channel.getDbTag());
        ASSERT_EQ(original->sendSelf(0, channel), 0);
        const auto restored = broker.getNew<FrictionModel>(original->getClassTag());
        ASSERT_TRUE(restored) << original->getClassType();
        restored->setDbTag(original->getDbTag());
        ASSERT_EQ(restored->recvSelf(0, channel, broker), 0);
        EXPECT_EQ(restored->getTag(), original->getTag());
        // Nothing was sent twice to the same place, which would have lost the earlier record.
        EXPECT_EQ(channel.numOverwritten(), 0);
        // Both models get the same new points, at rest, past the last table speed of 0.2,
        // backwards and within the table. Equality is exact, so a parameter changed on the way
        // through the channel shows up.
        for (double v : {0.0, 0.3, -0.12, 0.05}) {
            original->setTrial(1.5, v);
            restored->setTrial(1.5, v);
            EXPECT_EQ(restored->getFrictionForce(), original->getFrictionForce())
                << original->getClassType() << " " << v;
            EXPECT_EQ(restored->getDFFrcDVel(), original->getDFFrcDVel());
        }
    }
}

} // namespace
} // namespace velmora
