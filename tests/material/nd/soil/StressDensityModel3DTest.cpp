#include "material/nd/soil/Staging.h"
#include "material/nd/soil/stressdensity/SDM3D.h"
#include "material/nd/soil/stressdensity/StressDensityModel.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/QueueChannel.h"
#include "support/contract/NDContract.h"

#include <cmath>
#include <sstream>

namespace velmora {

namespace {

using namespace sdm3d;

// A medium-dense sand in kPa, of Poisson's ratio 0.3; the reference pressures increase.
std::string sand(double unit = 1) {
    std::ostringstream words;
    words.precision(17);
    words << "StressDensityModel 1 1.8 0.7 250 0.6 0.3 0.58 0.023 230 65 79 16 1.0 0.86 0.0 "
             "0.3 1.4 "
          << 98.1 * unit << " 0.877 0.877 0.873 0.870 0.860 0.850 0.833 0.820 0.810 0.800 0.895";
    for (double p : {1, 10, 30, 50, 100, 200, 400, 800, 1600, 3200})
        words << " " << p * unit;
    words << " 0 0 0 0 0 0"; // the centre of the outer surface
    return words.str();
}

double shearModulusAt(double p) {
    const double pa = 98.1, e = 0.7;
    return std::pow(p / pa, 0.6) * 250 * pa * (2.17 - e) * (2.17 - e) / (1 + e);
}

Vector strain(double e11, double e22, double e33, double g12 = 0, double g23 = 0, double g13 = 0) {
    return {e11, e22, e33, g12, g23, g13};
}

class StressDensityModel3DTest : public NDFixture {
protected:
    /// Committed compression, elastic in stage 0, then stage 1.
    std::unique_ptr<NDMaterial> loaded(double unit = 1, double lateral = -5e-4) {
        auto material = make(sand(unit), "ThreeDimensional");
        material->setTrialStrain(strain(-5e-4, lateral, lateral));
        material->commitState();
        toPlasticStage(*material);
        return material;
    }
    Vector step(NDMaterial& material, const Vector& e) {
        EXPECT_EQ(material.setTrialStrain(e), 0);
        material.commitState();
        return material.getStress();
    }
};

double meanOf(const Vector& s) {
    return -(s(0) + s(1) + s(2)) / 3;
}

/// τ/p of a stress: sqrt(½ s : s) over the mean compression.
double ratioOf(const Vector& s) {
    const double p = -meanOf(s);
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += (s(i) - p) * (s(i) - p);
    for (int i = 3; i < 6; ++i)
        sum += 2 * s(i) * s(i);
    return std::sqrt(0.5 * sum) / meanOf(s);
}

TEST_F(StressDensityModel3DTest, StageZeroIsLinearWithTheReferenceModulusAndItsOwnPoissonRatio) {
    const auto material = make(sand(), "ThreeDimensional");
    const double g0 = 250 * 98.1 * (2.17 - 0.7) * (2.17 - 0.7) / 1.7, d = 2 * g0 / (1 - 0.6);
    Matrix expected(6, 6);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            expected(i, j) = 0.3 * d;
        expected(i, i) = 0.7 * d;
        expected(3 + i, 3 + i) = g0;
    }
    EXPECT_TRUE(near(material->getInitialTangent(), expected, 1e-9));
    const Vector e = strain(-1e-4, 2e-5, 3e-5, 1e-5, -2e-5, 4e-5);
    EXPECT_EQ(material->setTrialStrain(e), 0);
    EXPECT_TRUE(near(material->getStress(), expected * e, 1e-9));
    EXPECT_TRUE(near(material->getStrain(), Vector(6), 0));
    EXPECT_EQ(material->getType(), "ThreeDimensional");
    EXPECT_EQ(material->getOrder(), 6);
    EXPECT_EQ(material->getClassTag(), StressDensityModel3D::classTag);
    EXPECT_FALSE(material->getCopy());
    EXPECT_EQ(material->getCopy("2D")->getClassTag(), StressDensityModel2D::classTag);
}

TEST_F(StressDensityModel3DTest, IsotropicStepsAreElasticWithTheModulusOfTheirStart) {
    const auto material = loaded();
    Vector stress = material->getStress();
    for (int k = 1; k <= 4; ++k) {
        const double p = meanOf(stress);
        const double g = shearModulusAt(p), lambda = 2 * g * 0.3 / (1 - 0.6);
        const double e = -5e-4 - k * 1e-4;
        const Vector next = step(*material, strain(e, e, e));
        const double dp = meanOf(next) - p;
        EXPECT_NEAR(dp, (3 * lambda + 2 * g) * 1e-4, 1e-9 * dp) << "step " << k;
        for (int i = 1; i < 3; ++i)
            EXPECT_NEAR(next(i), next(0), 1e-9 * std::abs(next(0)));
        for (int i = 3; i < 6; ++i)
            EXPECT_NEAR(next(i), 0, 1e-9 * std::abs(next(0)));
        stress = next;
    }
}

/// The outer ratio α1 + β1 Is of the kernel at the stress of a material.
double outerRatioAt(const Vector& s) {
    Block b;
    b.stress = TENSOR{3, {-s(0), s(3), s(5), s(3), -s(1), s(4), s(5), s(4), -s(2)}};
    b.voidRatio = 0.7;
    b.alpha1 = 0.58;
    b.beta1 = 0.023;
    b.sslVoidRatio = {0.877, 0.877, 0.873, 0.870, 0.860, 0.850, 0.833, 0.820, 0.810, 0.800};
    b.hslVoidRatio.fill(0.895);
    b.sslPressure = {1, 10, 30, 50, 100, 200, 400, 800, 1600, 3200};
    b.hslPressure = b.sslPressure;
    COEF1_UPDATE(b);
    return b.coef1;
}

/// Shear out and back in 12 and 23, a reversal at step 25.
Vector shearPath(int k) {
    const double g = (k <= 25 ? k : 50 - k) * 2e-4;
    return strain(-5e-4, -3e-4, -3e-4, g, g / 2);
}

TEST_F(StressDensityModel3DTest, ShearStaysWithinTheOuterSurfaceAndIsTheSameInPascals) {
    // An anisotropic start: the first loading finds a shear strain for its stress ratio.
    const auto kPa = loaded(1, -3e-4), pascals = loaded(1000, -3e-4);
    const auto second = loaded();
    double previous = 0;
    for (int k = 1; k <= 40; ++k) {
        const Vector stress = step(*kPa, shearPath(k));
        step(*second, strain(-5e-4, -5e-4, -5e-4, (k % 7) * 3e-4)); // a second material between
        const Vector scaled = step(*pascals, shearPath(k));
        EXPECT_TRUE(near(scaled, 1000 * stress, 1e-7)) << "step " << k;
        const double ratio = ratioOf(stress);
        EXPECT_LE(ratio, std::max(previous, outerRatioAt(stress)) + 1e-9) << "step " << k;
        previous = ratio;
        EXPECT_GT(meanOf(stress), 0);
    }
    EXPECT_GT(previous, 0.1);
    // The steps of the second material change nothing of the first: replay alone.
    const auto alone = loaded(1, -3e-4);
    Vector last;
    for (int k = 1; k <= 40; ++k)
        last = step(*alone, shearPath(k));
    EXPECT_EQ(last, Vector(kPa->getStress()));
}

TEST_F(StressDensityModel3DTest, TrialsAndRevertsLeaveNoTrace) {
    const auto material = loaded();
    step(*material, strain(-5e-4, -5e-4, -5e-4, 1e-3));
    const Matrix tangent = material->getTangent();
    const Vector stress = material->getStress();
    material->setTrialStrain(strain(-5e-4, -5e-4, -5e-4, 5e-3, 1e-3));
    const Vector once = material->getStress();
    material->setTrialStrain(strain(-5e-4, -5e-4, -5e-4, 5e-3, 1e-3));
    EXPECT_EQ(Vector(material->getStress()), once);
    EXPECT_TRUE(near(material->getStrain(), strain(-5e-4, -5e-4, -5e-4, 1e-3), 0));
    material->revertToLastCommit();
    EXPECT_EQ(Vector(material->getStress()), stress);
    EXPECT_EQ(Matrix(material->getTangent()), tangent);
    setStage(*material, 0);
    const Vector more = strain(0, 0, 0, 1e-4);
    material->setTrialStrain(strain(-5e-4, -5e-4, -5e-4, 1.1e-3));
    EXPECT_TRUE(near(material->getStress(), stress + tangent * more, 1e-12));
}

TEST_F(StressDensityModel3DTest, TheTangentHasTheSignsOfTheResponseInTheElementAxes) {
    const auto material = loaded();
    step(*material, strain(-5e-4, -5e-4, -5e-4, 1e-3));
    const Vector base = strain(-5.2e-4, -4.9e-4, -5e-4, 1.05e-3);
    material->setTrialStrain(base);
    const Matrix tangent = material->getTangent();
    const Vector s0 = material->getStress();
    // The law's tangent is not that of the discrete step, but its terms between the normal
    // stresses and the shear 12 must point the way the response does, in tension-positive axes.
    for (const int j : {0, 1, 2, 3}) {
        Vector e = base;
        e(j) += 1e-9;
        material->setTrialStrain(e);
        const Vector ds = (Vector(material->getStress()) - s0) / 1e-9;
        for (const int i : {0, 1, 2, 3})
            if (i == 3 || j == 3 || i == j) {
                EXPECT_GT(ds(i) * tangent(i, j), 0) << i << "," << j;
            }
    }
}

TEST_F(StressDensityModel3DTest, ANonPositivePressureGivesZeroStressAndTangent) {
    const auto material = make(sand(), "ThreeDimensional");
    toPlasticStage(*material);
    testing::internal::CaptureStdout();
    EXPECT_EQ(material->setTrialStrain(strain(1e-4, 0, 0)), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " STRESS DILATANCY MODEL::ALL INTERFACES, NEGATIVE HYDROSTATIC PRESSURE\n");
    EXPECT_TRUE(near(material->getStress(), Vector(6), 0));
    EXPECT_TRUE(near(material->getTangent(), Matrix(6, 6), 0));
}

TEST_F(StressDensityModel3DTest, GoesOnFromItsRecordsMidHistory) {
    const auto material = loaded(1, -3e-4);
    for (int k = 1; k <= 30; ++k)
        step(*material, shearPath(k));
    QueueChannel channel;
    ASSERT_EQ(material->sendSelf(0, channel), 0);
    Vector record(563);
    ASSERT_EQ(channel.recvVector(0, 0, record), 0);
    // Tangent term (r, c) at 69 + 12 (c mod 3) + 2 r + c div 3: (0, 3) at 70, (5, 2) at 103.
    EXPECT_EQ(record(70), material->getTangent()(0, 3));
    EXPECT_EQ(record(103), material->getTangent()(5, 2));
    EXPECT_EQ(record(57), material->getStress()(0));
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getClassTag(), StressDensityModel3D::classTag);
    EXPECT_EQ(Vector(restored->getStress()), Vector(material->getStress()));
    EXPECT_EQ(Matrix(restored->getTangent()), Matrix(material->getTangent()));
    for (int k = 31; k <= 40; ++k) {
        EXPECT_EQ(step(*restored, shearPath(k)), step(*material, shearPath(k))) << k;
        EXPECT_EQ(Matrix(restored->getTangent()), Matrix(material->getTangent()));
    }
}

// The kernel's own routines.

TEST(StressDensity3DTensors, RoutinesAtTheirEdges) {
    const TENSOR a{3, {1, 2, 3, 4, 5, 6, 7, 8, 10}}, b{3, {2, 0, 1, 0, 3, 0, 1, 0, 4}};
    // Column by column: every one of the nine terms counts, symmetric or not.
    EXPECT_EQ(SUM(a, b).component, (std::array<double, 9>{3, 2, 4, 4, 8, 6, 8, 8, 14}));
    EXPECT_DOUBLE_EQ(CONTRACT(a, b), 2 + 3 + 15 + 7 + 40);
    // a b as matrices: [1 4 7; 2 5 8; 3 6 10] [2 0 1; 0 3 0; 1 0 4].
    EXPECT_EQ(TENSORMULTIPLY222(a, b, 2, 1).component,
              (std::array<double, 9>{9, 12, 16, 12, 15, 18, 29, 34, 43}));
    EXPECT_EQ(TENSORMULTIPLY222(a, b, 3, 1).component, (std::array<double, 9>{}));
    const TENSOR4 C = ELASTIC_TENSOR4(2, 0.25, 3);
    // λ = 2: C : I = (3λ + 2G) I.
    const TENSOR I{3, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    EXPECT_EQ(TENSORMULTIPLY422(C, I).component, SCALE_TENSOR(10, I).component);
    EXPECT_EQ(DEVIATOR(I).component, (std::array<double, 9>{}));
    EXPECT_EQ(ISOTROPIC_PART(a).component, SCALE_TENSOR(16.0 / 3, I).component);
    EXPECT_DOUBLE_EQ(NORM(b), std::sqrt(4 + 1 + 9 + 1 + 16));
    EXPECT_EQ(NORMALIZE(TENSOR{3, {eps}}).component, (std::array<double, 9>{}));
    EXPECT_DOUBLE_EQ(NORMALIZE(TENSOR{3, {2 * eps}}).component[0], 1);
    double values[9];
    TENSOR_TO_ARRAY(a, values, 3);
    EXPECT_EQ(CREATETENSOR(values, 3).component, a.component);
    const double big[16] = {};
    try {
        CREATETENSOR(big, 4);
        ADD_FAILURE();
    } catch (const KernelStop& stopped) {
        EXPECT_STREQ(stopped.what(), "STRESS DILATANCY MODEL::TENSOR_HANDLE::CREATETENSOR, EXCEEDS "
                                     "MAXIMUM DIMENSIONS OF 3");
    }
    const TENSOR small{2, {}};
    EXPECT_THROW(SUBTRACT(a, small), KernelStop);
    EXPECT_THROW(CONTRACT(a, small), KernelStop);
    // Packing a tensor whose 12 and 21 terms differ keeps the 12, 23 and 31 terms.
    Block k;
    k.stressNew = a;
    double voigt[6];
    PACK_ARRAY(k, voigt, 6, 1);
    EXPECT_EQ(std::vector<double>(voigt, voigt + 6), (std::vector<double>{1, 5, 10, 4, 8, 3}));
}

/// A block of the sand at the mean stress p, its lines those of `sand`.
Block sandAt(double p) {
    Block b;
    b.pAtm = 100;
    REFERENCE_PRESSURES(b);
    b.voidRatio = 0.85;
    b.alpha1 = 0.6;
    b.sslVoidRatio = {0.877, 0.877, 0.873, 0.870, 0.860, 0.850, 0.833, 0.820, 0.810, 0.800};
    b.hslVoidRatio.fill(0.895);
    b.sslPressure = {10, 20, 30, 50, 100, 200, 400, 800, 1600, 3200};
    b.hslPressure = b.sslPressure;
    b.stress = TENSOR{3, {p, 0, 0, 0, p, 0, 0, 0, p}};
    return b;
}

TEST(StressDensity3DKernel, LinesStateIndexModulusAndFirstLoadingCurve) {
    Block b = sandAt(5);
    // Below the first pressure the steady line runs to the upper value less 0.001 at p = 0.
    STATE_INDEX(b);
    EXPECT_DOUBLE_EQ(b.eSsl, 0.877 + (0.894 - 0.877) * 0.5);
    EXPECT_DOUBLE_EQ(b.eHsl, 0.895);
    b = sandAt(150);
    STATE_INDEX(b);
    EXPECT_DOUBLE_EQ(b.stateIndex, (0.895 - 0.85) / (0.895 - 0.855));
    // A pressure that ends one interval interpolates in it.
    b = sandAt(200);
    SSL_VOID_RATIO(b);
    EXPECT_DOUBLE_EQ(b.eSsl, 0.850);
    b = sandAt(5000);
    STATE_INDEX(b);
    EXPECT_DOUBLE_EQ(b.eSsl, 0.800);

    b = sandAt(200);
    b.constA = 1;
    b.exponentM = 0.5;
    b.voidRatio = 0.7;
    const double factor = std::pow(2.17 - 0.7, 2) / 1.7 * 100;
    for (const auto& [strain, exponent] : {std::pair{0.019, 0.5}, std::pair{0.02, 0.5 + 0.4 * 0.35},
                                           std::pair{0.05, 0.85}, std::pair{0.2, 0.85}}) {
        b.maxLevelStrain = strain;
        SHEAR_MODULUS(b);
        EXPECT_DOUBLE_EQ(b.shearModulus, std::pow(2.0, exponent) * factor) << strain;
    }

    b.coef2 = 230;
    b.coef3 = 79;
    b.coef1 = 0.6;
    b.degradation = 1;
    EXPECT_EQ(INITIAL_STRAIN(b, 0), 0);
    const double g = INITIAL_STRAIN(b, 0.3), c = 0.3 / (1 - 0.5);
    EXPECT_NEAR(g * (79 + 151 * std::exp(-g / 0.01)), c, 2e-6 * (79 + 151));
}

TEST(StressDensity3DKernel, ImagePointsLieOnTheOuterSurface) {
    Block b = sandAt(150);
    b.surfaceCenter = TENSOR{3, {0.05, 0, 0, 0, -0.05, 0, 0, 0, 0}};
    const TENSOR x{3, {0.1, 0.2, 0, 0.2, -0.3, 0, 0, 0, 0.2}};
    const TENSOR u = NORMALIZE(TENSOR{3, {1, 0, 0.5, 0, -1, 0, 0.5, 0, 0}});
    const TENSOR t = IMAGE_POINT(b, x, u);
    EXPECT_NEAR(NORM(SUBTRACT(t, b.surfaceCenter)), b.outerRadius, 1e-12);
    EXPECT_GT(CONTRACT(SUBTRACT(t, x), u), 0);
    // A point far outside a surface behind it stops the step.
    EXPECT_THROW(IMAGE_POINT(b, SCALE_TENSOR(100, x), u), KernelStop);
}

TEST(StressDensity3DKernel, StateRoutinesReadAndWriteTheirFields) {
    Block b = sandAt(150);
    const TENSOR u = NORMALIZE(TENSOR{3, {1, 0.5, 0, 0.5, -1, 0, 0, 0, 0}});
    b.surfaceCenter = SCALE_TENSOR(0.01, u);
    // From the origin along u the ray meets the outer surface at its radius from the centre.
    const TENSOR t = ORIGIN_IMAGE_POINT(b, u);
    EXPECT_NEAR(NORM(SUBTRACT(t, b.surfaceCenter)), b.outerRadius, 1e-12);
    EXPECT_EQ(IMAGE_POINT(b, TENSOR{}, u).component, t.component);
    double lines[3];
    GET_LINE_STATE(b, lines);
    EXPECT_EQ(lines[2], b.stateIndex);
    b.strainTrial = TENSOR{3, {1e-3, 0, 0, 0, 2e-3, 0, 0, 0, -5e-4}};
    b.voidRatio = 0.8;
    VOID_RATIO_UPDATE(b);
    EXPECT_DOUBLE_EQ(b.volStrainIncrement, 2.5e-3);
    EXPECT_DOUBLE_EQ(b.voidRatio, 0.8 * (1 - 2.5e-3));
    // Tangents of a leading dimension: in by columns of 8, out by the leading 2 x 2 block.
    double in[48];
    for (int k = 0; k < 48; ++k)
        in[k] = k;
    SET_TANGENT_IN(b, in, 8);
    EXPECT_EQ(b.tangentIn[6 + 2], 10);
    b.tangentOut = b.tangentIn;
    double out[4];
    GET_TANGENT_OUT(b, out, 2);
    EXPECT_EQ(std::vector<double>(out, out + 4), (std::vector<double>{0, 1, 8, 9}));
}

TEST(StressDensity3DKernel, SurfacesTouchTheirParentAtTheReversalAndPassThroughTheRatio) {
    const TENSOR A{3, {0.4, 0.1, 0, 0.1, -0.4, 0.2, 0, 0.2, 0}},
        B{3, {0.1, 0, 0, 0, -0.1, 0, 0, 0, 0}}, C{3, {0.2, 0.3, 0.1, 0.3, -0.2, 0, 0.1, 0, 0}};
    const TENSOR X = SURFACE_CENTER(A, B, C);
    EXPECT_NEAR(NORM(SUBTRACT(X, A)), NORM(SUBTRACT(X, C)), 1e-12);
    const TENSOR BA = SUBTRACT(A, B), BX = SUBTRACT(X, B);
    EXPECT_NEAR(std::abs(CONTRACT(BA, BX)), NORM(BA) * NORM(BX), 1e-12);
    EXPECT_EQ(SURFACE_CENTER(A, B, A).component, B.component);
}

TEST(StressDensity3DKernel, LevelsOpenAtReversalsCloseWhenPassedAndStopAtThirtyFive) {
    Block b = sandAt(100);
    b.started = 1;
    b.level = 1;
    b.initialStrain = 0.001;
    b.levelStrain.fill(0.001);
    b.strainTrial = TENSOR{3, {0, 1e-4, 0, 1e-4, 0, 0, 0, 0, 0}};
    const auto ratio = [](double x) { return TENSOR{3, {x, 0, 0, 0, -x, 0, 0, 0, 0}}; };
    const auto move = [&](const TENSOR& from, const TENSOR& to) {
        Step step;
        step.strainIncrement = SUBTRACT(b.strainTrial, b.strainCommitted);
        step.ratio = from;
        step.ratioNew = to;
        step.loadingDirection = NORMALIZE(SUBTRACT(from, b.center[b.level]));
        UPDATE_MEMORY(b, step);
        return b.level;
    };
    EXPECT_EQ(move(TENSOR{}, ratio(0.3)), 1);
    EXPECT_EQ(move(ratio(0.3), ratio(0.5)), 1);
    EXPECT_EQ(b.reversal[1].component, ratio(0.5).component);
    // No change of ratio: only the strain of the step, 2 sqrt(½ dε : dε) = 2e-4.
    EXPECT_EQ(move(ratio(0.5), ratio(0.5)), 1);
    EXPECT_NEAR(b.levelStrain[1], 0.001 + 3 * 2e-4, 1e-15);
    // Back: a reversal opens level 2 at 0.5, which passes through the new ratio.
    EXPECT_EQ(move(ratio(0.5), ratio(0.35)), 2);
    EXPECT_EQ(b.reversal[2].component, ratio(0.5).component);
    EXPECT_NEAR(NORM(SUBTRACT(b.center[2], ratio(0.5))), NORM(SUBTRACT(b.center[2], ratio(0.35))),
                1e-12);
    EXPECT_NEAR(b.maxLevelStrain, 0.0016, 1e-15);
    // Forward past 0.5: level 2 is wiped out, with no strain added to level 1.
    const double before = b.levelStrain[1];
    EXPECT_EQ(move(ratio(0.35), ratio(0.55)), 1);
    EXPECT_EQ(b.reversal[2].component, (std::array<double, 9>{}));
    EXPECT_EQ(b.levelStrain[2], 0.001);
    EXPECT_EQ(b.levelStrain[1], before);
    EXPECT_EQ(b.reversal[1].component, ratio(0.55).component);

    // Ever smaller cycles: 35 levels hold, and a further reversal replaces the last.
    TENSOR here = ratio(0.55);
    for (int level = 2; level <= 38; ++level) {
        const double sign = level % 2 == 0 ? -1 : 1;
        const TENSOR next = ratio(here.component[0] + sign * 1e-3 * (40 - level));
        move(here, next);
        here = next;
        EXPECT_EQ(b.level, std::min(level, 35)) << level;
    }
}

/// The arguments of one call of the kernel's entry for the sand, from the stress and strains given.
struct KernelCall {
    std::array<double, 6> stress, committed{}, trial;
    std::array<double, 16> constants = {0.7, 250, 0.6, 0.3,  0.58, 0.023, 230, 65,
                                        79,  16,  1.0, 0.86, 0.0,  0.3,   1.4, 98.1};
    std::array<double, 10> ssl = {0.877, 0.877, 0.873, 0.870, 0.860,
                                  0.850, 0.833, 0.820, 0.810, 0.800};
    std::array<double, 10> hsl = {0.895, 0.895, 0.895, 0.895, 0.895,
                                  0.895, 0.895, 0.895, 0.895, 0.895};
    std::array<double, 10> pressures = {1, 10, 30, 50, 100, 200, 400, 800, 1600, 3200};
    std::vector<double> state = std::vector<double>(stateSize, 0);
    std::array<int, 2> flags{};
    std::array<double, 6> centre{};
    std::array<double, 36> tangent{};

    int run() {
        return SDM3D(stress.data(), committed.data(), trial.data(), constants.data(), ssl.data(),
                     pressures.data(), hsl.data(), pressures.data(), state.data(), flags.data(),
                     centre.data(), tangent.data());
    }
};

TEST(StressDensity3DKernel, AnIsotropicFirstStepStartsAtTheOrigin) {
    KernelCall call{.stress = {100, 100, 100, 0, 0, 0}, .trial = {1e-5, 1e-5, 1e-5, 0, 0, 0}};
    // A history that the first step must replace, but no large cyclic strain yet.
    call.state.assign(stateSize, 0.5);
    call.state[455] = 0;
    ASSERT_EQ(call.run(), 0);
    EXPECT_EQ(call.flags, (std::array<int, 2>{1, 1}));
    // Level 1 has its centre and reversal point at the origin, the others keep theirs; every
    // level starts from the strain of the zero ratio.
    for (int i = 0; i < 420; ++i)
        EXPECT_EQ(call.state[i], i < 6 || (i >= 210 && i < 216) ? 0 : 0.5) << i;
    for (int i = 420; i < 455; ++i)
        EXPECT_EQ(call.state[i], 0) << i;
    EXPECT_EQ(call.state[457], 0);
    EXPECT_EQ(call.committed, call.trial);
    EXPECT_DOUBLE_EQ(call.constants[0], 0.7 * (1 - 3e-5));
    // Elastic and isotropic, with the modulus at p = 100.
    const double g = shearModulusAt(100), lambda = 2 * g * 0.3 / (1 - 0.6);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(call.stress[i], 100 + (3 * lambda + 2 * g) * 1e-5, 1e-9);
}

TEST(StressDensity3DKernel, AStepWhoseImageMissesTheOuterSurfaceStopsAndChangesNothing) {
    // A stress ratio far outside the outer surface, and a strain across it.
    KernelCall call{.stress = {100, 100, 100, 90, 0, 0}, .trial = {0, 0, 0, 0, 1e-4, 0}};
    call.flags = {1, 1};
    call.tangent[0] = 7;
    testing::internal::CaptureStdout();
    EXPECT_EQ(call.run(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " STRESS DILATANCY MODEL::IMAGE_POINT, THE RAY MISSES THE OUTER SURFACE\n");
    EXPECT_EQ(call.stress, (std::array<double, 6>{100, 100, 100, 90, 0, 0}));
    EXPECT_EQ(call.committed, (std::array<double, 6>{}));
    EXPECT_EQ(call.constants[0], 0.7);
    EXPECT_EQ(call.tangent[0], 7);
    EXPECT_EQ(call.flags, (std::array<int, 2>{1, 1}));
}

} // namespace

} // namespace velmora
