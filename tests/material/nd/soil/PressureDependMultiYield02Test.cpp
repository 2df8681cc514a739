/*
 * Tests the second pressure-dependent sand: its contraction rate as a plain function, and its
 * moduli and strength along strain paths. `confined` brings a solid to a known mean stress in the
 * elastic stage, and the tests then switch stages and go on from that committed state. Compression
 * is negative throughout, and `factorAt` gives the expected scaling of the moduli with
 * confinement.
 */
#include "material/nd/soil/PressureDependMultiYield02.h"
#include "material/nd/soil/Staging.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// A medium sand: G = 90000 and K = 220000 at 101, n = 0.5, 36 degrees of friction, phase
// transformation at 26, no cohesion.
const std::string sand =
    "PressureDependMultiYield02 1 2 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0 20 5 3 1 0 "
    "0.77 0.9 0.02 0.7 101 0";
const std::string sand3D =
    "PressureDependMultiYield02 1 3 2.0 9e4 2.2e5 36 0.1 101 0.5 26 0.013 0.0 0.3 0.0 20 5 3 1 0 "
    "0.77 0.9 0.02 0.7 101 0";

std::vector<NDRow> sandRows() {
    NDRow elastic{"Stage0", sand3D, "ThreeDimensional", 0.001};
    elastic.initialTangent = Matrix(6, 6);
    // The isotropic elastic matrix at the reference pressure: K - 2G/3 = 160000 off the diagonal,
    // 2G more or 340000 on it, and G = 90000 for shear.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            (*elastic.initialTangent)(i, j) =
                i < 3 ? (j < 3 ? 2.2e5 - 6e4 + (i == j ? 1.8e5 : 0) : 0) : (i == j ? 9e4 : 0);

    NDRow plastic{"PlasticWithVolumetricHardening", sand + " 200 0.5", "PlaneStrain", 1e-4};
    plastic.exactTangent = false;
    plastic.prepare = toPlasticStage;
    return {elastic, plastic};
}

INSTANTIATE_TEST_SUITE_P(PressureDependMultiYield02, NDContract, testing::ValuesIn(sandRows()),
                         nameOfRow);

class PressureDependMultiYield02Test : public NDFixture {
protected:
    static constexpr double apex = 1e-4 * 101;

    // The square root is the exponent n = 0.5. The factor is 1 at -101 and about 0.808 at -66; a
    // mean stress above `apex` would make the root's argument negative.
    static double factorAt(double volume) { return std::sqrt((volume - apex) / (-101 - apex)); }

    std::unique_ptr<NDMaterial> confined(double a) {
        auto material = make(sand3D, "ThreeDimensional");
        // In stage 0 the mean stress becomes -3 K a, so a = 1e-4 gives -66.
        material->setTrialStrain({-a, -a, -a, 0, 0, 0});
        material->commitState();
        return material;
    }
};

// The second case is a tenth of the first, since a confinement of 0.01 counts as 0.1. In the third
// the earlier dilation raises 0.013 to 0.113. The rates are negative for contraction.
TEST_F(PressureDependMultiYield02Test, ContractsWithTheTurnAndTheConfinement) {
    // Below the phase transformation, at one atmosphere of confinement and on a straight path.
    EXPECT_DOUBLE_EQ(PressureDependMultiYield02::contractionRate(0.5, 1, 1, 0, 0.013, 5, 1),
                     -0.25 * 0.013);
    // The confinement counts no less than a tenth of an atmosphere.
    EXPECT_DOUBLE_EQ(PressureDependMultiYield02::contractionRate(0.5, 1, 0.01, 0, 0.013, 5, 1),
                     -0.25 * 0.013 * 0.1);
    // Earlier dilation makes it contract faster.
    EXPECT_DOUBLE_EQ(PressureDependMultiYield02::contractionRate(0.5, 1, 1, 0.02, 0.013, 5, 0),
                     -0.25 * (0.013 + 5 * 0.02));
}

TEST_F(PressureDependMultiYield02Test, KeepsTheModuliOfItsEntryToThePlasticStageInStageTwo) {
    const auto material = confined(1e-4);
    // Read before the plastic stage begins, because the moduli expected at the end belong to this
    // stress.
    const double p = material->getStress()(0);
    toPlasticStage(*material);
    material->setTrialStrain({-1e-4, -1e-4, -1e-4, 0, 0, 0});
    material->commitState();
    // More confinement in the plastic stage, then the elastic stage of a fixed confinement.
    material->setTrialStrain({-3e-4, -3e-4, -3e-4, 0, 0, 0});
    material->commitState();
    setStage(*material, 2);
    material->setTrialStrain({-3e-4, -3e-4, -3e-4, 0, 0, 1e-5});
    // The factor is that of -66, about 0.808, giving G = 72755, although the material has since
    // been compressed further.
    EXPECT_NEAR(material->getTangent()(5, 5), 9e4 * factorAt(p), 1e-9);
}

TEST_F(PressureDependMultiYield02Test, LoadingBeyondTheOuterConeStaysOnIt) {
    // Without contraction and with a dilation that needs strain to grow, the confinement stays.
    const std::string neutral = "PressureDependMultiYield02 1 3 2.0 9e4 2.2e5 36 0.1 101 0.5 26 "
                                "0 0 0 0 20 0 50 1 0 0.77 0.9 0.02 0.7 101 0";
    // The mean stress before shearing is -3 * 2.2e5 * 1.5e-4 = -99.
    auto material = make(neutral, "ThreeDimensional");
    material->setTrialStrain({-1.5e-4, -1.5e-4, -1.5e-4, 0, 0, 0});
    material->commitState();
    toPlasticStage(*material);
    // The slope of the cone in triaxial compression, about 1.462 for 36 degrees.
    const double M = 6 * std::sin(36 * M_PI / 180) / (3 - std::sin(36 * M_PI / 180));
    Vector strain{-1.5e-4, -1.5e-4, -1.5e-4, 0, 0, 0};
    for (int k = 1; k <= 400; ++k) {
        strain(3) = 1e-3 * k;
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        material->commitState();
    }
    const Vector s = material->getStress();
    // In simple shear the deviatoric stress q is sqrt(3) tau. At a confinement of 99 the cone is
    // met at tau of about 83.6.
    EXPECT_NEAR(std::sqrt(3.0) * s(3) / (apex - s(0)), M, 1e-6 * M);
}

TEST_F(PressureDependMultiYield02Test, NamesNoClassOfItsOwnAndCopiesByItsName) {
    const auto material = make(sand, "PressureDependMultiYield02");
    ASSERT_TRUE(material);
    EXPECT_STREQ(material->getClassType(), "UnknownMovableObject");
    // A form that it does not offer gives a null pointer, so a caller has to check the result of a
    // copy by name.
    EXPECT_EQ(material->getCopy("PlaneStress"), nullptr);
}

} // namespace

} // namespace velmora
