/*
 * Tests the first pressure-dependent sand stage by stage: reference moduli in stage 0, moduli that
 * follow the confinement in the plastic stage, and frozen ones in stage 2. `confined` supplies a
 * committed mean stress from stage 0, and `factorAt` predicts the scaling that the later stages
 * derive from it. Compression is negative, so the order of compressing, switching stage and
 * reading the stress matters in these tests. The rows at the top put the same stages through the
 * NDContract suite.
 */
#include "material/nd/soil/PressureDependMultiYield.h"
#include "material/nd/soil/Staging.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// A medium sand: G = 90000 and K = 220000 at 80, n = 0.5, 32 degrees of friction, phase
// transformation at 26, no zone of liquefaction, no cohesion.
const std::string sand = "PressureDependMultiYield 1 2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 "
                         "0.06 0 0.01 3 20 0.77 0.9 0.02 0.7 101 0";
const std::string sand3D = "PressureDependMultiYield 1 3 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 "
                           "0.23 0.06 0 0.01 3 20 0.77 0.9 0.02 0.7 101 0";
// The two values are appended to the end of the list, so `sand` has to spell out the optional
// values before them.
const std::string hardening = sand + " 200 0.5";

std::vector<NDRow> sandRows() {
    NDRow elastic{"Stage0", sand3D, "ThreeDimensional", 0.001};
    elastic.initialTangent = Matrix(6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            (*elastic.initialTangent)(i, j) =
                i < 3 ? (j < 3 ? 2.2e5 - 6e4 + (i == j ? 1.8e5 : 0) : 0) : (i == j ? 9e4 : 0);

    NDRow frozen{"Stage2", sand, "PlaneStrain", 0.001};
    // Stage 2 is entered straight from stage 0, with no plastic stage between.
    frozen.prepare = [](NDMaterial& material) { setStage(material, 2); };

    NDRow plastic{"PlasticWithVolumetricHardening", hardening, "PlaneStrain", 1e-4};
    plastic.exactTangent = false;
    plastic.prepare = toPlasticStage;
    // A zone of liquefaction that opens below a confinement of 10.
    NDRow liquefiable{"PlasticLiquefiable",
                      "PressureDependMultiYield 1 2 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0.067 0.23 "
                      "0.06 10 0.02 1",
                      "PlaneStrain", 1e-4};
    liquefiable.exactTangent = false;
    liquefiable.prepare = toPlasticStage;
    return {elastic, frozen, plastic, liquefiable};
}

INSTANTIATE_TEST_SUITE_P(PressureDependMultiYield, NDContract, testing::ValuesIn(sandRows()),
                         nameOfRow);

class PressureDependMultiYieldTest : public NDFixture {
protected:
    static constexpr double apex = 1e-4 * 101; ///< no cohesion leaves the least residual
    // The reference pressure 80 of the definitions, with the sign of compression; it has to follow
    // them.
    static constexpr double refPressNeg = -80;

    static double factorAt(double volume) {
        // The exponent n = 0.5 as a root: 1 at -80 and about 0.908 at -66. The mean stress has to
        // stay at or below `apex`, or the argument turns negative.
        return std::sqrt((volume - apex) / (refPressNeg - apex));
    }

    /// Compressed in stage 0 to a mean stress of -3 K a.
    std::unique_ptr<NDMaterial> confined(const std::string& definition, double a) {
        auto material = make(definition, "ThreeDimensional");
        material->setTrialStrain({-a, -a, -a, 0, 0, 0});
        material->commitState();
        return material;
    }
};

TEST_F(PressureDependMultiYieldTest, StageZeroUsesTheReferenceModuli) {
    const auto material = make(sand, "PlaneStrain");
    material->setTrialStrain({0, 0, 0.002});
    // 90000 * 0.002 = 180. Moduli scaled to the zero confinement here would give only about 2.
    EXPECT_TRUE(near(material->getStress(), {0, 0, 180}, 1e-9));
}

TEST_F(PressureDependMultiYieldTest, StageTwoFreezesTheModuliOfItsFirstConfinement) {
    const auto material = confined(sand3D, 1e-4);
    const double p = material->getStress()(0);
    EXPECT_NEAR(p, -66, 1e-9);
    setStage(*material, 2);
    const double f = factorAt(p);
    const Vector squeeze{-2e-4, -2e-4, -2e-4, 0, 0, 0};
    material->setTrialStrain(squeeze);
    // The strain is a total, so the step is 1e-4 in three directions, a trace of 3e-4. The stress
    // goes from -66 by about -59.9 to -125.9.
    EXPECT_NEAR(material->getStress()(0), p - 2.2e5 * f * 3e-4, 1e-9);
    material->commitState();
    material->setTrialStrain({-3e-4, -3e-4, -3e-4, 0, 0, 1e-4});
    // The committed stress is now near -126, but the factor is still that of -66: G is about
    // 81748.
    EXPECT_NEAR(material->getTangent()(5, 5), 9e4 * f, 1e-9);
    EXPECT_NEAR(material->getTangent()(0, 1), (2.2e5 - 6e4) * f, 1e-9);
}

TEST_F(PressureDependMultiYieldTest, ChangesItsMeanStressByKTimesTheTraceInsideTheInnerCone) {
    const auto material = confined(sand3D, 1e-4);
    toPlasticStage(*material);
    const double f = factorAt(-66);
    material->setTrialStrain({-1.5e-4, -1.5e-4, -1.5e-4, 0, 0, 0});
    // The moduli are those at the start of the step: a trace of -1.5e-4 adds about -30 to the -66.
    // Evaluating them at the end of the step would give a larger change.
    EXPECT_TRUE(near(material->getStress(),
                     Vector(6) + Vector{1, 1, 1, 0, 0, 0} * (-66 - 2.2e5 * f * 1.5e-4), 1e-9));
    // A zero increment keeps the committed stress.
    material->commitState();
    // A copy of the value, since the next trial may change what `getStress` refers to.
    const Vector committed = material->getStress();
    material->setTrialStrain({-1.5e-4, -1.5e-4, -1.5e-4, 0, 0, 0});
    EXPECT_TRUE(near(material->getStress(), committed, 1e-12));
}

TEST_F(PressureDependMultiYieldTest, LoadingBeyondTheOuterConeStaysOnIt) {
    // Without contraction or dilation the confinement stays, and the shear stress rises to the
    // cone of the friction angle; with dilation the confinement grows and the stress climbs the
    // cone from below.
    const std::string neutral = "PressureDependMultiYield 1 3 2.0 9e4 2.2e5 32 0.1 80 0.5 26 0 0 "
                                "0 0 0.01 3 20 0.77 0.9 0.02 0.7 101 0";
    const double M = 6 * std::sin(32 * M_PI / 180) / (3 - std::sin(32 * M_PI / 180));
    // `low` is the fraction by which the stress may stay below the cone: practically nothing for
    // the neutral sand, 3 percent for the dilating one.
    for (const auto& [definition, low] : {std::pair{neutral, 1e-9}, std::pair{sand3D, 0.03}}) {
        const auto material = confined(definition, 1.5e-4);
        toPlasticStage(*material);
        Vector strain{-1.5e-4, -1.5e-4, -1.5e-4, 0, 0, 0};
        for (int k = 1; k <= 1000; ++k) {
            strain(3) = 5e-4 * k;
            // Stops at the first failed step, as the steps after it would start from a wrong
            // state.
            ASSERT_EQ(material->setTrialStrain(strain), 0);
            material->commitState();
        }
        // Simple shear keeps the three normal stresses equal to the mean stress.
        const Vector s = material->getStress();
        // sqrt(3) tau is the deviatoric stress in simple shear. Using s(0) as the mean stress
        // depends on the normal stresses being equal, hence the check below.
        const double ratio = std::sqrt(3.0) * s(3) / (apex - s(0));
        EXPECT_NEAR(s(0), s(2), 1e-9 * std::abs(s(0)));
        // The upper bound is tight for both sands: the stress may not leave the cone, about 1.287
        // in slope, beyond rounding.
        EXPECT_LE(ratio, M * (1 + 1e-12));
        EXPECT_GE(ratio, M * (1 - low));
    }
}

TEST_F(PressureDependMultiYieldTest, ContractsAtAThirdOfItsRateBelowThePhaseTransformation) {
    // At a stress ratio of 0 the rate is 0.1 / 3 with the sign of contraction; at a ratio of 1 it
    // has faded to zero.
    EXPECT_DOUBLE_EQ(PressureDependMultiYield::contractionRate(0, 0.1), -1.0 / 30);
    EXPECT_DOUBLE_EQ(PressureDependMultiYield::contractionRate(1, 0.1), 0);
}

TEST_F(PressureDependMultiYieldTest, CopiesOnlyIntoItsFormsAndSharesItsModuli) {
    const auto material = make(sand, "PlaneStrain");
    // The name of the class is not one of its forms, so the copy is null.
    EXPECT_EQ(material->getCopy("PressureDependMultiYield"), nullptr);
    const auto copy = material->getCopy("ThreeDimensional");
    ASSERT_TRUE(copy);
    // The form asked for does not change the dimension: the copy of a two-dimensional definition
    // still takes three strain components.
    EXPECT_EQ(copy->getOrder(), 3);
    Information modulus(1e5);
    material->updateParameter(10, modulus);
    copy->setTrialStrain({0, 0, 1e-3});
    // The modulus was changed through the original after the copy was made. The copy gives 1e5 *
    // 1e-3 = 100; with a modulus of its own it would give 90.
    EXPECT_NEAR(copy->getStress()(2), 100, 1e-9);
}

} // namespace

} // namespace velmora
