/*
 * Tests the plane-strain stress-density sand at two levels: as a material driven through strain
 * steps, and as the kernel routines and state block beneath it. The material tests first commit a
 * compression in stage 0 and then switch to stage 1, because the stage 1 law needs a positive
 * pressure to start from. Stresses seen through the material are tension-positive, while the
 * kernel takes compression as positive, so the helpers flip signs between them. Several tests
 * compare whole histories for exact equality, which shows up state leaking between materials,
 * trials or records. The kernel tests fill a state block by hand and check single routines at
 * their edges.
 */
#include "material/nd/soil/stressdensity/StressDensityModel.h"
#include "core/Information.h"
#include "domain/parameter/Parameter.h"
#include "interpreter/model/TclModelBuilder.h"
#include "material/nd/soil/Staging.h"
#include "material/nd/soil/stressdensity/SDM2D.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

#include <cmath>
#include <sstream>

namespace velmora {

namespace {

using namespace sdm2d;

// A medium-dense sand in kPa; the reference pressures increase.
std::string sand(double unit = 1) {
    std::ostringstream words;
    // Seventeen significant digits let a double survive the trip through text unchanged.
    words.precision(17);
    words << "StressDensityModel 1 1.8 0.7 250 0.6 0.25 0.58 0.023 230 65 79 16 1.0 0.86 0.0 "
             "0.3 1.4 "
          << 98.1 * unit << " 0.877 0.877 0.873 0.870 0.860 0.850 0.833 0.820 0.810 0.800 0.895";
    // Only the atmospheric and the reference pressures carry the unit; the other constants stay as
    // they are. A unit of 1000 thus describes the same sand in pascals.
    for (double p : {1, 10, 30, 50, 100, 200, 400, 800, 1600, 3200})
        words << " " << p * unit;
    words << " 0 0"; // the centre of the outer surface
    return words.str();
}

double shearModulusAt(double p, double unit = 1) {
    // The value c is 2.17 rounded to single precision. Writing 2.17 would shift the modulus by
    // about 1e-7 of its value, more than the 1e-9 allowed in the isotropic test.
    const double pa = 98.1 * unit, c = 2.1700000762939453, e = 0.7;
    return std::pow(p / pa, 0.6) * 250 * pa * (c - e) * (c - e) / (1 + e);
}

class StressDensityModelTest : public NDFixture {
protected:
    /// Committed isotropic compression to about p0, elastic in stage 0, then stage 1.
    std::unique_ptr<NDMaterial> loaded(double unit = 1, double lateral = -5e-4) {
        // In stage 0 the default strains give a pressure of about 62.3 in kPa. With a lateral
        // strain of -3e-4 the compressions are about 56.1 and 43.6, so the material enters stage 1
        // with a stress ratio of 0.125 already in place.
        auto material = make(sand(unit), "PlaneStrain");
        material->setTrialStrain({-5e-4, lateral, 0});
        material->commitState();
        toPlasticStage(*material);
        return material;
    }
    // Applies a total strain, not an increment, commits it and returns the stress by value, so the
    // result outlives later steps.
    Vector step(NDMaterial& material, const Vector& strain) {
        EXPECT_EQ(material.setTrialStrain(strain), 0);
        material.commitState();
        return material.getStress();
    }
};

double ratioOf(const Vector& s) {
    // The radius of the Mohr circle over the mean compression. Compressions of 56.1 and 43.6
    // without shear give 6.2 / 49.9, about 0.125. The mean must not be zero.
    const double p = -(s(0) + s(1)) / 2, d = (s(0) - s(1)) / 2;
    return std::sqrt(d * d + s(2) * s(2)) / p;
}

TEST_F(StressDensityModelTest, StageZeroIsLinearWithTheReferenceModulus) {
    const auto material = make(sand(), "PlaneStrain");
    // With Poisson's ratio 0.25, d = 2 g0 / (1 - 0.5) = 4 g0, so the normal terms are 3 g0 and g0.
    // The modulus g0 is about 31174.
    const double g0 = 250 * 98.1 * (2.17 - 0.7) * (2.17 - 0.7) / 1.7, d = 2 * g0 / (1 - 0.5);
    const Matrix expected{{0.75 * d, 0.25 * d, 0}, {0.25 * d, 0.75 * d, 0}, {0, 0, g0}};
    EXPECT_TRUE(near(material->getInitialTangent(), expected, 1e-9));
    EXPECT_EQ(material->setTrialStrain({-1e-4, 2e-5, 3e-5}), 0);
    EXPECT_TRUE(near(material->getStress(), expected * Vector{-1e-4, 2e-5, 3e-5}, 1e-9));
    // Not committed: the strain answered is the committed one.
    EXPECT_TRUE(near(material->getStrain(), {0, 0, 0}, 0));
    EXPECT_EQ(material->getType(), "PlaneStrain");
    EXPECT_EQ(material->getOrder(), 3);
}

TEST_F(StressDensityModelTest, IsotropicStepsAreElasticWithTheModulusOfTheirStart) {
    const auto material = loaded();
    Vector stress = material->getStress();
    for (int k = 1; k <= 4; ++k) {
        // The pressure is read before the step, since the modulus must be that of the step's
        // start. In the first step p is about 62.3, g about 23750 and the rise in pressure 4 g *
        // 1e-4, about 9.5.
        const double p = -(stress(0) + stress(1)) / 2;
        const double g = shearModulusAt(p), lambda = 2 * g * 0.25 / (1 - 0.5);
        const Vector next = step(*material, {-5e-4 - k * 1e-4, -5e-4 - k * 1e-4, 0});
        const double dp = -(next(0) + next(1)) / 2 - p;
        EXPECT_NEAR(dp, 2 * (lambda + g) * 1e-4, 1e-9 * dp) << "step " << k;
        EXPECT_NEAR(next(0), next(1), 1e-9 * std::abs(next(0)));
        EXPECT_NEAR(next(2), 0, 1e-9 * std::abs(next(0)));
        stress = next;
    }
}

/// The peak ratio of the kernel at the stress of a material.
double peakRatioAt(const Vector& s, double unit = 1) {
    Block b;
    // Normal stresses change sign for the kernel and the shear keeps its own. The four terms run
    // column by column.
    b.stress = CREATETENSOR(std::array<double, 4>{-s(0), s(2), s(2), -s(1)}.data(), 2);
    // These constants repeat those in sand and must be changed together with them.
    b.voidRatio = 0.7;
    b.alpha1 = 0.58;
    b.beta1 = 0.023;
    b.eSSLTable = {0.877, 0.877, 0.873, 0.870, 0.860, 0.850, 0.833, 0.820, 0.810, 0.800};
    b.eHSLTable.fill(0.895);
    b.pSSLTable = {1, 10, 30, 50, 100, 200, 400, 800, 1600, 3200};
    for (double& p : b.pSSLTable)
        p *= unit;
    b.pHSLTable = b.pSSLTable;
    return PEAKRATIO(b);
}

TEST_F(StressDensityModelTest, ShearStaysWithinThePeakAndIsTheSameInPascals) {
    // An anisotropic start: the first loading finds a shear strain for its stress ratio.
    const auto kPa = loaded(1, -3e-4), pascals = loaded(1000, -3e-4);
    // Stepped in turn with the first, on a different path, so that any state the two shared would
    // disturb the first one's stresses.
    const auto second = loaded();
    double previous = 0;
    for (int k = 1; k <= 40; ++k) {
        // Shear out and back: a reversal at step 25.
        const double g = (k <= 25 ? k : 50 - k) * 2e-4;
        // The normal strains stay fixed while the shear rises to 5e-3 at step 25 and returns to
        // 2e-3 at step 40.
        const Vector strain{-5e-4, -3e-4, g};
        const Vector stress = step(*kPa, strain);
        step(*second, {-5e-4, -5e-4, g / 2}); // a second material in between
        const Vector scaled = step(*pascals, strain);
        EXPECT_TRUE(near(scaled, 1000 * stress, 1e-7)) << "step " << k;
        const double ratio = ratioOf(stress);
        // The peak ratio moves with the pressure and can drop below the ratio already reached. The
        // larger of the two is therefore the bound: a ratio above the peak may stay or fall, but
        // not grow.
        EXPECT_LE(ratio, std::max(previous, peakRatioAt(stress)) + 1e-9) << "step " << k;
        previous = ratio;
        EXPECT_GT(-(stress(0) + stress(1)), 0);
    }
    // The alternate steps of the second material change nothing of the first: replay alone.
    const auto alone = loaded(1, -3e-4);
    Vector last;
    for (int k = 1; k <= 40; ++k)
        last = step(*alone, {-5e-4, -3e-4, (k <= 25 ? k : 50 - k) * 2e-4});
    // Compared without a tolerance: the same strains must give the same bits whether or not
    // another material ran in between.
    EXPECT_EQ(last, Vector(kPa->getStress()));
}

TEST_F(StressDensityModelTest, TrialsAndRevertsLeaveNoTrace) {
    const auto material = loaded();
    // A committed shear step takes the material off its isotropic start, so there is a history for
    // the trials to disturb.
    step(*material, {-5e-4, -5e-4, 1e-3});
    const Matrix tangent = material->getTangent();
    const Vector stress = material->getStress();
    material->setTrialStrain({-5e-4, -5e-4, 5e-3});
    const Vector once = material->getStress();
    // The same trial again must start from the committed state. If the first trial had altered the
    // history, the two results would differ.
    material->setTrialStrain({-5e-4, -5e-4, 5e-3});
    EXPECT_EQ(Vector(material->getStress()), once);
    material->revertToLastCommit();
    EXPECT_EQ(Vector(material->getStress()), stress);
    EXPECT_EQ(Matrix(material->getTangent()), tangent);
    // Back in stage 0 the material goes on with the committed tangent.
    setStage(*material, 0);
    material->setTrialStrain({-5e-4, -5e-4, 1.1e-3});
    EXPECT_TRUE(near(material->getStress(), stress + tangent * Vector{0, 0, 1e-4}, 1e-12));
}

// Both forms, in stage 0 and then stage 1 as a gravity stage would take them, go back to their
// start and replay the path.
TEST_F(StressDensityModelTest, RevertToStartReplaysThePath) {
    for (const char* type : {"PlaneStrain", "ThreeDimensional"}) {
        SCOPED_TRACE(type);
        const auto material = make(sand(), type);
        const int order = material->getOrder();
        const Matrix start = material->getTangent();
        const auto path = [&] {
            std::vector<Vector> stresses;
            // The path sets its own stage because it ends in stage 1; without this the replay
            // would begin in stage 1 at zero pressure.
            setStage(*material, 0);
            for (int k = 0; k < 8; ++k) {
                Vector strain(order);
                // Two normal strains in the plane form and three in the full one are compressed
                // over four steps to -4e-4 and then held.
                for (int i = 0; i < (order == 3 ? 2 : 3); ++i)
                    strain(i) = -1e-4 * (k < 4 ? k + 1 : 4);
                // Shear starts at the fifth step with 4e-4 and ends at 1.6e-3. It is component 2
                // in the plane form and 3 in the full one.
                strain(order == 3 ? 2 : 3) = k < 4 ? 0 : 4e-4 * (k - 3);
                // The switch comes after four committed compression steps, when there is pressure
                // for the stage 1 law.
                if (k == 4)
                    setStage(*material, 1);
                stresses.push_back(step(*material, strain));
            }
            return stresses;
        };
        const auto first = path();
        EXPECT_EQ(material->revertToStart(), 0);
        EXPECT_EQ(material->getStrain(), 0.0);
        EXPECT_EQ(material->getStress(), 0.0);
        EXPECT_EQ(Matrix(material->getTangent()), start);
        EXPECT_EQ(path(), first);
    }
}

TEST_F(StressDensityModelTest, TheTangentHasTheSignsOfTheResponseInTheElementAxes) {
    const auto material = loaded();
    step(*material, {-5e-4, -5e-4, 1e-3});
    const Vector base{-5.2e-4, -4.9e-4, 1.05e-3};
    // A trial that is not committed: the base and each perturbed strain below are single steps
    // from the same committed state, so their difference belongs to one strain component.
    material->setTrialStrain(base);
    // Kept as a copy, because the trials below give the material new tangents.
    const Matrix tangent = material->getTangent();
    const Vector s0 = material->getStress();
    // The law's tangent is not that of the discrete step, but its normal-shear terms must point
    // the way the response does, in tension-positive axes.
    for (int j = 0; j < 3; ++j) {
        Vector e = base;
        e(j) += 1e-9;
        material->setTrialStrain(e);
        const Vector ds = (Vector(material->getStress()) - s0) / 1e-9;
        // A positive product means that the two terms share a sign and neither is zero. All nine
        // are checked, including those coupling normal and shear.
        for (int i = 0; i < 3; ++i)
            EXPECT_GT(ds(i) * tangent(i, j), 0) << i << "," << j;
    }
}

TEST_F(StressDensityModelTest, ANonPositivePressureGivesZeroStressAndTangent) {
    const auto material = make(sand(), "PlaneStrain");
    toPlasticStage(*material);
    testing::internal::CaptureStdout();
    // Extension from an unstressed state. The call still returns 0, so the caller learns of it
    // through the printed message and the zero results.
    EXPECT_EQ(material->setTrialStrain({1e-4, 0, 0}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              " STRESS DILATANCY MODEL::ALL INTERFACES::NEGATIVE HYDROSTATIC PRESSURE\n");
    EXPECT_TRUE(near(material->getStress(), {0, 0, 0}, 0));
    EXPECT_TRUE(near(material->getTangent(), Matrix(3, 3), 0));
}

TEST_F(StressDensityModelTest, GoesOnFromItsRecordsMidHistory) {
    const auto material = loaded();
    // Shear climbs to 2.4e-3 at step 8 and is back at 1.2e-3 at step 12, so the records are taken
    // partway through unloading.
    for (int k = 1; k <= 12; ++k)
        step(*material, {-5e-4, -5e-4, (k <= 8 ? k : 16 - k) * 3e-4});
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getClassTag(), StressDensityModel2D::classTag);
    EXPECT_EQ(Vector(restored->getStress()), Vector(material->getStress()));
    EXPECT_EQ(Matrix(restored->getTangent()), Matrix(material->getTangent()));
    for (int k = 1; k <= 6; ++k) {
        // Shear turns again and rises from 1.6e-3 to 3.6e-3, going past the earlier peak of
        // 2.4e-3. The restored material must therefore have the reversal history and not just the
        // last stress.
        const Vector strain{-5e-4 - k * 1e-5, -5e-4, 1.2e-3 + k * 4e-4};
        EXPECT_EQ(step(*restored, strain), step(*material, strain)) << k;
        EXPECT_EQ(Matrix(restored->getTangent()), Matrix(material->getTangent()));
    }
}

TEST_F(StressDensityModelTest, StageCommandsReachOnlyTheirMaterialAndCopiesKnowTheirWords) {
    const auto material = make(sand(), "PlaneStrain");
    const auto& prototype = *interpreter.builder()->getNDMaterial(1);
    // The type words are matched exactly: a change of case or an added suffix yields no copy.
    EXPECT_FALSE(prototype.getCopy("planestrain"));
    EXPECT_FALSE(prototype.getCopy("PlaneStrain2D"));
    EXPECT_TRUE(prototype.getCopy("2D"));
    EXPECT_EQ(prototype.getCopy("3D")->getClassTag(), StressDensityModel3D::classTag);
    EXPECT_FALSE(prototype.getCopy("threeDimensional"));
    EXPECT_EQ(material->getCopy("2D")->getClassTag(), StressDensityModel2D::classTag);
    Parameter parameter;
    std::string_view other[] = {"updateMaterialStage", "7"};
    // The stage command names material 7 and this one has tag 1, so it declines.
    EXPECT_EQ(material->setParameter(Words(other, 2), parameter), -1);
    // The value is cut to a whole number: 1.9 gives stage 1 and not 2.
    Information info(1.9);
    material->updateParameter(5, info);
    EXPECT_EQ(static_cast<StressDensityModel&>(*material).materialStage(), 1);
}

TEST(StressDensityTensors, RoutinesAtTheirEdges) {
    // A norm equal to the tolerance still counts as zero; twice the tolerance is normalised.
    TENSOR2 t{2, {tol, 0, 0, 0}};
    EXPECT_EQ(UNITTENSOR(t).comp, (std::array<double, 4>{}));
    t.comp[0] = 2 * tol;
    EXPECT_DOUBLE_EQ(UNITTENSOR(t).comp[0], 1);
    const TENSOR2 identity{2, {1, 0, 0, 1}};
    EXPECT_EQ(DEVIATOR(identity).comp, (std::array<double, 4>{}));
    const TENSOR2 a{2, {1, 2, 3, 4}}, b{2, {5, 6, 7, 8}};
    // Column by column: a = [1 3; 2 4], b = [5 7; 6 8].
    EXPECT_EQ(TENSORMULTIPLY222(a, b, 2, 1).comp, (std::array<double, 4>{23, 34, 31, 46}));
    // The last two arguments choose the index summed in each factor: 2, 1 is the plain product, 1,
    // 1 transposes the first factor and 2, 2 the second. The first term here is 1 * 5 + 2 * 6 =
    // 17.
    EXPECT_EQ(TENSORMULTIPLY222(a, b, 1, 1).comp, (std::array<double, 4>{17, 39, 23, 53}));
    EXPECT_EQ(TENSORMULTIPLY222(a, b, 2, 2).comp, (std::array<double, 4>{26, 38, 30, 44}));
    // A second index other than 1 acts as 2, while a first index of 3 gives a zero tensor.
    EXPECT_EQ(TENSORMULTIPLY222(a, b, 1, 3).comp, TENSORMULTIPLY222(a, b, 1, 2).comp);
    EXPECT_EQ(TENSORMULTIPLY222(a, b, 3, 1).comp, (std::array<double, 4>{}));
    TENSOR4 same;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            same(i, j, i, j) = 1;
    EXPECT_EQ(TENSORMULTIPLY422(same, a).comp, a.comp);
    EXPECT_DOUBLE_EQ(CONTRACT(a, b), 70);
    // The mean 2.5 leaves -1.5 and 1.5 on the diagonal, and the two off-diagonal terms count
    // separately as 2 and 3: sqrt(8.75), about 2.96.
    EXPECT_DOUBLE_EQ(SQRTJ2(a), std::sqrt(0.5 * (2.25 + 4 + 9 + 2.25)));
    EXPECT_EQ(SPHERICAL(a).comp, (std::array<double, 4>{2.5, 0, 0, 2.5}));
    const TENSOR2 small{1, {1, 0, 0, 0}};
    // Caught by hand because the text of the message is checked as well as the type.
    try {
        CONTRACT(a, small);
        ADD_FAILURE();
    } catch (const KernelStop& stopped) {
        EXPECT_STREQ(stopped.what(),
                     "STRESS DILATANCY MODEL::TENSOR_HANDLE::CONTRACT, TENSORS ARE OF DIFFERENT "
                     "SIZE");
    }
    const double big[9] = {};
    EXPECT_THROW(CREATETENSOR(big, 3), KernelStop);
    EXPECT_THROW(SUM(a, small), KernelStop);
}

TEST(StressDensityKernel, LinesStateIndexAndFirstLoadingCurve) {
    Block b;
    b.eSSLTable = {0.877, 0.877, 0.873, 0.870, 0.860, 0.850, 0.833, 0.820, 0.810, 0.800};
    b.eHSLTable.fill(0.895);
    b.pSSLTable = {10, 20, 30, 50, 100, 200, 400, 800, 1600, 3200};
    b.pHSLTable = b.pSSLTable;
    b.voidRatio = 0.85;
    b.stress = TENSOR2{2, {5, 0, 0, 5}};
    // Below the first pressure the steady line runs to the upper value less 0.001 at p = 0.
    STATEINDEX(b);
    // A pressure of 5 is halfway to the first table pressure of 10, so the void ratio is midway
    // between 0.894 and 0.877, which is 0.8855.
    EXPECT_DOUBLE_EQ(b.eSSLAtP, 0.877 + (0.894 - 0.877) * 0.5);
    EXPECT_DOUBLE_EQ(b.eHSLAtP, 0.895);
    b.stress = TENSOR2{2, {150, 0, 0, 150}};
    // The pressure 150 lies midway between 100 and 200, where the steady line gives 0.855. The
    // routine returns the gap between the lines, 0.04, and stores the state index, 0.045 / 0.04 =
    // 1.125.
    EXPECT_DOUBLE_EQ(STATEINDEX(b), 0.895 - 0.855);
    EXPECT_DOUBLE_EQ(b.stateIndex, (0.895 - 0.85) / (0.895 - 0.855));
    b.stress = TENSOR2{2, {5000, 0, 0, 5000}};
    STATEINDEX(b);
    // Above the last table pressure the line stays at its last value.
    EXPECT_DOUBLE_EQ(b.eSSLAtP, 0.800);

    b.stiffnessStart = 230;
    b.stiffnessEnd = 79;
    b.peakRatio = 0.6;
    b.degradation = 1;
    EXPECT_EQ(SHEARSTRAINFROMRATIO(b, 0), 0);
    const double g = SHEARSTRAINFROMRATIO(b, 0.3), c = 0.3 / (1 - 0.5);
    // The strain is found by iteration, so it is put back into the curve and compared with c =
    // 0.6. The tolerance allows an error of 2e-6 in strain times the steepest slope, 79 + 151 =
    // 230.
    EXPECT_NEAR(g * (79 + 151 * std::exp(-g / 0.01)), c, 2e-6 * (79 + 151));
    // A curve that does not settle stops after 101 evaluations.
    b.degradation = -1000;
    EXPECT_TRUE(std::isfinite(SHEARSTRAINFROMRATIO(b, 0.3)));
    // The threshold itself counts: at 0.02 the exponent rises from 0.5 to 0.64, and at 0.0199 it
    // stays at 0.5.
    b.largestClosedShearStrain = 0.02;
    b.exponentM = 0.5;
    b.pa = 100;
    b.constA = 1;
    b.voidRatio = 0.7;
    b.stress = TENSOR2{2, {200, 0, 0, 200}};
    const double factor = std::pow(2.1700000762939453 - 0.7, 2) / 1.7 * 100;
    EXPECT_DOUBLE_EQ(SHEARMODULUS(b), std::pow(2.0, 0.5 + 0.4 * 0.35) * factor);
    b.largestClosedShearStrain = 0.0199;
    EXPECT_DOUBLE_EQ(SHEARMODULUS(b), std::pow(2.0, 0.5) * factor);
}

TEST(StressDensityKernel, InterfacesOpenAtReversalsAndCloseWhenPassed) {
    const TENSOR2 a{2, {0.1, 0, 0, -0.1}}, b0{2, {0.4, 0.1, 0.1, -0.4}},
        t{2, {0.2, 0.3, 0.3, -0.2}};
    const TENSOR2 c = INTERFACECENTRE(b0, a, t);
    // The centre is equally far from the reversal point b0 and the current ratio t, and it lies on
    // the line through a and b0. The absolute value below allows it to fall on either side of a.
    EXPECT_NEAR(NORM(SUBTRACT(c, b0)), NORM(SUBTRACT(c, t)), 1e-12);
    const TENSOR2 ab = SUBTRACT(b0, a), ac = SUBTRACT(c, a);
    EXPECT_NEAR(std::abs(CONTRACT(ab, ac)), NORM(ab) * NORM(ac), 1e-12);

    Block k;
    k.pa = 100;
    k.minimumPressure = 1;
    k.alpha1 = 0.6;
    k.voidRatio = 0.8;
    k.eSSLTable.fill(0.85);
    k.eHSLTable.fill(0.9);
    k.pSSLTable = {10, 20, 30, 50, 100, 200, 400, 800, 1600, 3200};
    k.pHSLTable = k.pSSLTable;
    k.stress = TENSOR2{2, {100, 0, 0, 100}};
    k.loadingStarted = 1;
    k.activeInterface = 1;
    k.initialShearStrain = 0.001;
    // Every level starts at the initial strain, so a level that is wiped out later can be
    // recognised by its return to 0.001.
    k.interfaceShearStrain.fill(0.001);
    int flags[2];
    const auto move = [&](const TENSOR2& from, const TENSOR2& to) {
        // Loading points from the active centre to the starting ratio. It has to be worked out
        // before the update, which can change the active interface. From the origin the difference
        // is zero and so is the direction.
        const TENSOR2 direction = UNITTENSOR(SUBTRACT(from, k.interfaceCentre[k.activeInterface]));
        UPDATEINTERFACES(k, direction, from, to);
        GETFLAGS(k, flags, 2);
        return flags[0];
    };
    const TENSOR2 r1{2, {0.3, 0, 0, -0.3}}, r2{2, {0.5, 0, 0, -0.5}};
    EXPECT_EQ(move(TENSOR2{}, r1), 1);
    EXPECT_EQ(move(r1, r2), 1);
    // Back: a reversal opens interface 2 at r2, which becomes active.
    const TENSOR2 r3{2, {0.35, 0, 0, -0.35}};
    // The step from 0.5 to 0.35 runs against the loading direction. The new centre is equally far
    // from both ratios, which on this axis means 0.425.
    EXPECT_EQ(move(r2, r3), 2);
    EXPECT_EQ(k.interfaceOrigin[2].comp, r2.comp);
    EXPECT_NEAR(NORM(SUBTRACT(k.interfaceCentre[2], r2)), NORM(SUBTRACT(k.interfaceCentre[2], r3)),
                1e-12);
    // Forward past r2: interface 2 is wiped out and interface 1 follows the point.
    const TENSOR2 r4{2, {0.55, 0, 0, -0.55}};
    EXPECT_EQ(move(r3, r4), 1);
    EXPECT_EQ(k.interfaceOrigin[2].comp, (std::array<double, 4>{}));
    EXPECT_EQ(k.interfaceShearStrain[2], 0.001);
    EXPECT_EQ(k.interfaceOrigin[1].comp, r4.comp);

    // 35 levels hold: a further reversal replaces the last.
    TENSOR2 here = r4;
    // The first pass still loads outward, from 0.55 to 0.588. After it each step turns back and is
    // 0.001 shorter than the last, so it stays inside the one before and opens a level. The
    // counter runs one ahead of the active interface: pass 36 opens level 35 and pass 37 finds
    // none left.
    for (int level = 2; level <= 37; ++level) {
        const double size = 0.55 - 0.014 * (level - 1);
        const double sign = level % 2 == 0 ? -1 : 1;
        TENSOR2 next{2, {0.55 + sign * size, 0, 0, -(0.55 + sign * size)}};
        next = TENSOR2{2,
                       {here.comp[0] - sign * 1e-3 * (40 - level), 0, 0,
                        -(here.comp[0] - sign * 1e-3 * (40 - level))}};
        move(here, next);
        here = next;
        EXPECT_LE(k.activeInterface, 35);
    }
    EXPECT_EQ(k.activeInterface, 35);
}

} // namespace

} // namespace velmora
