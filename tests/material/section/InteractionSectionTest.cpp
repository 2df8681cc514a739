#include "material/section/fiber/FiberSection2dInt.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/Contract.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr double E = 1000;

/// A section made by a script, held as the element holds it.
class InteractionSection : public Workbench, public testing::Test {
protected:
    std::unique_ptr<FiberSection2dInt> make(const std::string& definition) {
        run("wipe; model basic -ndm 2 -ndf 3\n" + definition);
        auto copy = getSectionForceDeformation(1)->getCopy();
        return std::unique_ptr<FiberSection2dInt>(static_cast<FiberSection2dInt*>(copy.release()));
    }

    /// The transpose of the Jacobian of the converged resultant, by central differences.
    static Matrix differenceTangent(FiberSection2dInt& section, const Vector& e, double L,
                                    double step) {
        Matrix tangent(3, 3);
        for (int k = 0; k < 3; ++k) {
            Vector ahead = e, behind = e;
            ahead(k) += step;
            behind(k) -= step;
            section.setTrialSectionDeformationInt(ahead, L);
            const Vector forward = section.getStressResultant();
            section.setTrialSectionDeformationInt(behind, L);
            const Vector backward = section.getStressResultant();
            for (int i = 0; i < 3; ++i)
                tangent(k, i) = (forward(i) - backward(i)) / (2 * step);
        }
        section.setTrialSectionDeformationInt(e, L);
        return tangent;
    }
};

// Four elastic strips of area 0.25 over a depth of 1, one at the centroid of five.
const std::string elastic = R"(
    uniaxialMaterial Elastic 1 1000
    section FiberInt 1 -NStrip 5 0.2 0 0 0 0 {
        fiber -0.5 0 0.25 1; fiber -0.25 0 0.25 1; fiber 0 0 0.25 1; fiber 0.25 0 0.25 1
        fiber 0.5 0 0.25 1 }
)";

// Concrete and steel along the member, transverse steel smeared over three groups of strips.
const std::string reinforced = R"(
    uniaxialMaterial Concrete01 1 -30 -0.002 -20 -0.006
    uniaxialMaterial Steel01 1001 400 200000 0.02
    uniaxialMaterial Steel01 1002 400 200000 0.02
    section FiberInt 1 -NStrip 1 0.3 2 0.25 1 0.3 {
        fiber 0.3 0 0.02 1; fiber 0.3 0 0.001 1001
        fiber 0.1 0 0.03 1; fiber -0.1 0 0.03 1
        fiber -0.3 0 0.02 1; fiber -0.3 0 0.001 1001
        Hfiber 0 0 0.0005 1002 }
)";

TEST_F(InteractionSection, AnElasticSectionHasTheStiffnessOfAStripModelWithoutPoisson) {
    const auto section = make(elastic);
    ASSERT_EQ(section->numStrips(), 5);
    // A = 1.25, I = 2·0.25·(0.25² + 0.5²) = 0.15625; G = E/2.
    const Matrix expected{{E * 1.25, 0, 0}, {0, E * 0.15625, 0}, {0, 0, E * 1.25 / 2}};
    EXPECT_TRUE(near(section->getInitialTangent(), expected, 1e-12));
    const Vector e{1e-4, 2e-3, 3e-4};
    ASSERT_EQ(section->setTrialSectionDeformationInt(e, 2.0), 0);
    EXPECT_TRUE(near(section->getStressResultant(), expected * e, 1e-9));
    EXPECT_TRUE(near(section->getSectionTangent(), expected, 1e-9));
    // Pure bending strains nothing at the centroid; that strip carries nothing and goes on.
    ASSERT_EQ(section->setTrialSectionDeformationInt({0, 2e-3, 0}, 2.0), 0);
    EXPECT_TRUE(near(section->getStressResultant(), {0, E * 0.15625 * 2e-3, 0}, 1e-12));
    // A strip pulled before any shear resists shear as E·A/2, whichever way it is pulled.
    for (const double pull : {1e-3, -1e-3}) {
        section->setTrialSectionDeformationInt({pull, 0, 0}, 2.0);
        EXPECT_NEAR(section->getSectionTangent()(2, 2), E * 1.25 / 2, 1e-9) << pull;
    }
}

TEST_F(InteractionSection, TheTangentIsTheTransposedJacobianOfTheConvergedStrips) {
    const auto section = make(reinforced);
    ASSERT_EQ(section->numStrips(), 4);
    const double L = 2.0;
    // Cracked and sheared, then compressed and sheared the other way.
    for (const Vector& e : {Vector{4e-4, 2e-3, 1.5e-3}, Vector{-8e-4, -1e-3, -1e-3}}) {
        ASSERT_EQ(section->setTrialSectionDeformationInt(e, L), 0);
        const Matrix tangent = section->getSectionTangent();
        const Matrix expected = differenceTangent(*section, e, L, 1e-8);
        EXPECT_TRUE(near(tangent, expected, 1e-4 * std::abs(expected(0, 0)))) << e(0);
        section->commitStateInt();
    }
}

TEST_F(InteractionSection, ARevertRestoresTheCommittedStateAndAResetForgetsIt) {
    const auto section = make(reinforced);
    const double L = 2.0;
    section->setTrialSectionDeformationInt({4e-4, 2e-3, 1.5e-3}, L);
    section->commitStateInt();
    const Vector committedForce = section->getStressResultant();
    const Matrix committedTangent = section->getSectionTangent();
    const auto copy = section->getCopy();

    section->setTrialSectionDeformationInt({-1e-3, 0, -2e-3}, L);
    ASSERT_EQ(section->revertToLastCommitInt(L), 0);
    EXPECT_TRUE(near(section->getStressResultant(), committedForce, 1e-9));
    EXPECT_TRUE(near(section->getSectionTangent(), committedTangent, 1e-6));
    EXPECT_TRUE(near(copy->getStressResultant(), committedForce, 0));

    // The initial tangent has storage of its own.
    const Matrix initial = section->getInitialTangent();
    EXPECT_TRUE(near(section->getSectionTangent(), committedTangent, 1e-6));

    ASSERT_EQ(section->revertToStartInt(), 0);
    EXPECT_TRUE(near(section->getSectionTangent(), initial, 0));
    const auto fresh = make(reinforced);
    const Vector e{1e-4, -5e-4, 4e-4};
    section->setTrialSectionDeformationInt(e, L);
    fresh->setTrialSectionDeformationInt(e, L);
    EXPECT_TRUE(near(section->getStressResultant(), fresh->getStressResultant(), 1e-12));
}

TEST_F(InteractionSection, ARestoredSectionGoesOnAsTheOriginal) {
    const auto section = make(reinforced);
    const double L = 2.0;
    section->setTrialSectionDeformationInt({4e-4, 2e-3, 1.5e-3}, L);
    section->commitStateInt();
    auto restored = std::make_unique<FiberSection2dInt>();
    ASSERT_TRUE(sendAndReceive(*section, *restored));
    const Vector next{2e-4, 3e-3, 2.5e-3};
    section->setTrialSectionDeformationInt(next, L);
    restored->setTrialSectionDeformationInt(next, L);
    EXPECT_TRUE(near(restored->getStressResultant(), section->getStressResultant(), 1e-12));
    EXPECT_TRUE(near(restored->getSectionTangent(), section->getSectionTangent(), 1e-9));
}

// Sheared under compression, a concrete strip that carries no tension pushes out across the member,
// and its stirrup holds it. A stirrup that breaks first leaves no transverse strain that balances
// the strip: the bisection closes in on the break, and the section fails.
TEST_F(InteractionSection, AStripWithoutATransverseBalanceFailsTheSection) {
    const auto strip = [&](const char* breakingStrain) {
        return make(std::string(R"(
            uniaxialMaterial ENT 1 30000
            uniaxialMaterial Elastic 1002 200000
            uniaxialMaterial MinMax 1003 1002 -min -1 -max )") +
                    breakingStrain + R"(
            section FiberInt 1 -NStrip 1 0.3 0 0 0 0 {
                fiber 0 0 0.1 1
                Hfiber 0 0 0.0005 1003 }
        )");
    };
    const auto holding = strip("1");
    const auto breaking = strip("1e-6");
    for (const Vector& e : {Vector{-1e-3, 0, 2e-3}, Vector{-2e-3, 0, 5e-3}}) {
        SCOPED_TRACE(e(2));
        EXPECT_EQ(holding->setTrialSectionDeformationInt(e, 1.0), 0);
        ErrorCapture errors;
        EXPECT_EQ(breaking->setTrialSectionDeformationInt(e, 1.0), -1);
        EXPECT_EQ(errors.text(), "FiberSection2dInt::setTrialSectionDeformationInt() - the "
                                 "transverse strain of strip 0 did not converge, tag: 1\n");
    }
}

TEST_F(InteractionSection, TheCommandRefusesStripsThatTheFibersDoNotMake) {
    const std::pair<const char*, const char*> cases[] = {
        {"section FiberInt 2 {fiber 0 0 1 1}", "Not consistent number of fibers"},
        {"section FiberInt 2 -NStrip 2 0.1 0 0 0 0 {fiber 0 0 1 1}",
         "Not consistent number of fibers"},
        {"section FiberInt 2 -NStrip -1 0.1 2 0.1 0 0 {fiber 0 0 1 1}", "invalid NStrip1"},
        {"section FiberInt 2 -NStrip 1 0 0 0 0 0 {fiber 0 0 1 1}", "invalid t1"},
    };
    make(elastic);
    for (const auto& [command, message] : cases) {
        ErrorCapture messages;
        EXPECT_NE(interpreter.evaluate(command), 0) << command;
        EXPECT_NE(messages.take().find(message), std::string::npos) << command;
        EXPECT_EQ(getSectionForceDeformation(2), nullptr) << command;
    }
}

} // namespace
} // namespace velmora
