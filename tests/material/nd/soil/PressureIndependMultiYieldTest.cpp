/*
 * Checks a multi-surface clay and sand against answers worked out by hand. Rows for the shared
 * contract suite cover the elastic stage and two plastic cases, and the fixture tests then follow
 * single materials through strain histories. A typical history builds the material from its
 * command words, switches it to stage 1 and shears it in committed steps, because the stress
 * depends on the path and not just on the final strain. The expected shear curve is computed
 * separately by backbone, so the material is not compared with itself.
 */
#include "material/nd/soil/Staging.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// A clay of G = 60000, K = 120000, cohesion 30 and peak shear strain 0.1 on 20 surfaces.
const std::string clay = "PressureIndependMultiYield 1 2 2.0 60000 120000 30 0.1";
const std::string clay3D = "PressureIndependMultiYield 1 3 2.0 60000 120000 30 0.1";
const std::string sand3D = "PressureIndependMultiYield 1 3 2.0 60000 120000 5 0.1 30 80 0.5";

std::vector<NDRow> multiYieldRows() {
    NDRow elastic{"Elastic3D", clay3D, "ThreeDimensional", 0.001};
    // The isotropic stiffness from K and G: the coupling term is K - 2G/3 = 120000 - 40000 =
    // 80000, the normal diagonal adds 2G to give 200000, and the shear diagonal is G = 60000.
    elastic.initialTangent = Matrix(6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            (*elastic.initialTangent)(i, j) =
                i < 3 ? (j < 3 ? 120000 - 40000 + (i == j ? 120000 : 0) : 0) : (i == j ? 60000 : 0);

    NDRow plastic{"PlasticPlaneStrain", clay, "PlaneStrain", 0.004};
    plastic.exactTangent = false;
    plastic.prepare = toPlasticStage;

    NDRow frictional{"Frictional3D", sand3D, "ThreeDimensional", 0.004};
    frictional.exactTangent = false;
    frictional.prepare = toPlasticStage;
    return {elastic, plastic, frictional};
}

INSTANTIATE_TEST_SUITE_P(PressureIndependMultiYield, NDContract,
                         testing::ValuesIn(multiYieldRows()), nameOfRow);

/// The shear stress of the clay's surface set in simple shear: the hyperbola through the points
/// tau_i = sqrt(3/2) t_i, t_i = i tauMax / 20, joined by the secants of the hyperbola between its
/// own points, from an elastic start.
double backbone(double gamma) {
    const double G = 60000, c = 30, gp = 0.1;
    const int n = 20;
    // About 28.28 here. The choice of gr below makes the hyperbola reach tauMax exactly at the
    // peak strain, so e(tauMax) = gp = 0.1.
    const double tauMax = 2 * std::sqrt(2.0) * c / 3;
    const double gr = tauMax * gp / (gp * G - tauMax);
    // The inverse of t = G g / (1 + g / gr), giving the strain at which the hyperbola carries the
    // stress t.
    const auto e = [&](double t) { return t * gr / (G * gr - t); };
    const double scale = std::sqrt(1.5);
    // The first corner is at 34.64 / 20 = 1.732, reached at a strain of about 2.89e-5; below it
    // the response is linear.
    double tau = scale * tauMax / n;
    double at = tau / G;
    if (gamma <= at)
        return G * gamma;
    for (int i = 1; i < n; ++i) {
        const double t1 = i * tauMax / n, t2 = t1 + tauMax / n;
        const double slope = (t2 - t1) / (e(t2) - e(t1));
        // Strain and stress are both stretched by sqrt(3/2), which leaves the slope of each secant
        // unchanged. The last corner therefore lies near 0.1225 and not at 0.1.
        const double next = at + scale * (t2 - t1) / slope;
        if (gamma <= next)
            return tau + slope * (gamma - at);
        tau += scale * (t2 - t1);
        at = next;
    }
    // Past the last corner the curve is flat at 20 * 1.732 = 34.64, which is 2c / sqrt(3).
    return tau;
}

class PressureIndependMultiYieldTest : public NDFixture {
protected:
    std::unique_ptr<NDMaterial> plasticClay() {
        auto material = make(clay, "PlaneStrain");
        // The stage changes before any strain is applied, so the whole history runs on the plastic
        // curve.
        toPlasticStage(*material);
        return material;
    }

    /// Takes the shear strain to `gamma` in steps of `step`, committing each.
    static double shearTo(NDMaterial& material, double from, double gamma, double step = 1e-5) {
        // The distance is rounded to a whole number of steps, and each strain is computed from the
        // start and not summed, so rounding errors do not build up. From 0 to 2e-4 takes 20 steps.
        // A distance under half a step takes none and returns the present stress.
        const int steps = static_cast<int>(std::round(std::abs(gamma - from) / step));
        for (int k = 1; k <= steps; ++k) {
            material.setTrialStrain({0, 0, from + (gamma - from) * k / steps});
            material.commitState();
        }
        return material.getStress()(2);
    }
};

TEST_F(PressureIndependMultiYieldTest, FollowsItsBackboneInSimpleShearAndMasingsRuleBack) {
    const auto material = plasticClay();
    double gamma = 0;
    // One continuous history: each target starts from the last. The target 0.1 is still on the
    // last secant, while 0.2 is beyond the last corner and tests the flat part.
    for (const double target : {2e-4, 6e-4, 1.5e-3, 4e-3, 0.02, 0.1, 0.2}) {
        EXPECT_NEAR(shearTo(*material, gamma, target), backbone(target), 1e-9 * 30) << target;
        gamma = target;
    }
    // At failure the shear stress is 2c / sqrt(3).
    EXPECT_NEAR(material->getStress()(2), 2 * 30 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(material->getStress()(0), 0, 1e-9);

    // From a reversal the curve is the backbone doubled in both directions.
    const auto reloaded = plasticClay();
    const double peak = shearTo(*reloaded, 0, 4e-3);
    double at = 4e-3;
    // A strain of 4e-4 back from the peak must drop the stress by twice the backbone at 2e-4. The
    // largest value, 6e-3, stays short of the 8e-3 at which the doubled curve would reach the
    // opposite peak.
    for (const double back : {4e-4, 2e-3, 6e-3}) {
        EXPECT_NEAR(peak - shearTo(*reloaded, at, 4e-3 - back), 2 * backbone(back / 2), 1e-9 * 30)
            << back;
        at = 4e-3 - back;
    }
}

TEST_F(PressureIndependMultiYieldTest, ChangesOnlyItsMeanStressInsideTheInnerSurface) {
    const auto material = make(clay3D, "ThreeDimensional");
    toPlasticStage(*material);
    // A stress of 60000 * 1e-5 = 0.6, well below the first corner at 1.732, so the point is inside
    // the inner surface.
    const Vector shear{0, 0, 0, 1e-5, 0, 0};
    material->setTrialStrain(shear);
    material->commitState();
    // K times the trace of the increment.
    const Vector squeezed{-1e-4, -1e-4, -1e-4, 1e-5, 0, 0};
    // The trace changes by -3e-4, and 120000 * -3e-4 = -36 on each normal stress; the shear of 0.6
    // must not move.
    material->setTrialStrain(squeezed);
    EXPECT_TRUE(near(material->getStress(), {-36, -36, -36, 0.6, 0, 0}, 1e-9));
    // A zero increment keeps the committed stress.
    material->commitState();
    material->setTrialStrain(squeezed);
    EXPECT_TRUE(near(material->getStress(), {-36, -36, -36, 0.6, 0, 0}, 1e-9));
}

TEST_F(PressureIndependMultiYieldTest, AOnePairCurveSetsTheStrength) {
    const auto material =
        make("PressureIndependMultiYield 1 2 2.0 60000 120000 30 0.1 0 100 0 -1 0.001 0.5",
             "PlaneStrain");
    toPlasticStage(*material);
    // The single pair gives 60000 * 0.5 * 0.001 = 30. The cohesion of 30 would have given 34.64,
    // so the result tells which of the two set the strength.
    EXPECT_NEAR(shearTo(*material, 0, 0.01, 1e-4), 60000 * 0.5 * 0.001, 1e-9);
}

TEST_F(PressureIndependMultiYieldTest, RefusesAStrainThatIsNotFinite) {
    const auto material = plasticClay();
    EXPECT_EQ(material->setTrialStrain({0, std::nan(""), 0}), -1);
    // A refused strain must not block the material: the next finite one is accepted.
    EXPECT_EQ(material->setTrialStrain({0, 0, 1e-4}), 0);
}

TEST_F(PressureIndependMultiYieldTest, SharesItsStageButNotItsFullSizeResults) {
    const auto first = make(clay, "PlaneStrain");
    const auto second = first->getCopy();
    // The copy was made before the switch and is never told itself. If it had stayed elastic, a
    // strain of 0.2 would give a stress of 12000 and not 34.64.
    toPlasticStage(*first);
    // The shear stress of a copy that was not told is now on the plastic curve as well.
    EXPECT_NEAR(shearTo(*second, 0, 0.2, 1e-4), 2 * 30 / std::sqrt(3.0), 1e-9);

    Information info;
    // The request reaches the material it is sent to and copies taken from it later. The copy made
    // earlier keeps its three components.
    first->updateParameter(20, info);
    const auto third = first->getCopy();
    for (NDMaterial* material : {first.get(), third.get()}) {
        material->setTrialStrain({1e-5, 0, 0});
        EXPECT_EQ(material->getStress().Size(), 6);
        EXPECT_EQ(material->getTangent().noRows(), 6);
    }
    second->setTrialStrain({1e-5, 0, 0});
    EXPECT_EQ(second->getStress().Size(), 3);
    EXPECT_EQ(second->getTangent().noRows(), 3);
}

TEST_F(PressureIndependMultiYieldTest, RebuildsItsSurfacesOnceForANewStrength) {
    const auto sand = make(sand3D, "ThreeDimensional");
    const Vector compression{-1e-3, -1e-3, -1e-3, 0, 0, 0};
    sand->setTrialStrain(compression);
    sand->commitState();
    toPlasticStage(*sand);
    sand->setTrialStrain(compression);
    const Matrix initial = sand->getInitialTangent();
    const auto failure = [&](NDMaterial& material) {
        Vector strain = compression;
        strain(3) = 0.2;
        material.setTrialStrain(strain);
        return material.getStress()(3);
    };
    // Taken before the parameter update, this copy supplies the reference strength.
    const auto same = sand->getCopy();
    const double strength = failure(*same);

    // The new cohesion equals the one in the command words, so strength and initial stiffness must
    // come out as before. Any difference would come from the rebuild itself, such as a correction
    // for confinement applied twice.
    Information cohesion(5.0);
    sand->updateParameter(13, cohesion);
    sand->setTrialStrain(compression);
    EXPECT_EQ(sand->getInitialTangent(), initial);
    EXPECT_NEAR(failure(*sand), strength, 1e-9 * strength);
}

TEST_F(PressureIndependMultiYieldTest, AnswersATangentFirstAfterItsRecords) {
    const auto material = plasticClay();
    shearTo(*material, 0, 2e-3, 1e-4);
    // The restored material is asked for its tangent before it gets any trial strain, so the
    // answer has to follow from the records alone.
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getTangent(), material->getTangent());
}

} // namespace

} // namespace velmora
