#include "material/nd/soil/camclay/BoundingCamClay.h"
#include "interpreter/model/TclModelBuilder.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// C 1, bulk 1000, OCR 1.5, mu_o 500, lambda 0.2, h 1, m 1.
const std::string clay = "BoundingCamClay 1 1.8 1 1000 1.5 500 0 0.2 1 1";
const std::string coupledClay = "BoundingCamClay 1 1.8 1.2 1000 1.5 500 20 0.2 1 1";

void setClayStage(NDMaterial& material, double stage) {
    Information info(stage);
    material.updateParameter(5, info);
}

Vector volumetricStrain(int order, double ev) {
    Vector strain(order);
    const int normals = order == 6 ? 3 : 2;
    for (int i = 0; i < normals; ++i)
        strain(i) = ev / normals;
    return strain;
}

/// An isotropic compression of volumetric strain -0.05 in the elastic stage, then stage 1.
void consolidate(NDMaterial& material) {
    setClayStage(material, 0);
    material.setTrialStrain(volumetricStrain(material.getOrder(), -0.05));
    material.commitState();
    setClayStage(material, 1);
}

Vector state(NDMaterial& material) {
    Information info(Vector(7));
    EXPECT_EQ(material.getResponse(3, info), 0);
    return info.vectorValue;
}

std::vector<NDRow> clayRows() {
    std::vector<NDRow> rows;
    for (const auto& [name, definition] :
         {std::pair{"Uncoupled", clay}, std::pair{"Coupled", coupledClay}}) {
        for (const char* type : {"ThreeDimensional", "PlaneStrain"}) {
            NDRow row{std::string(name) + type, definition, type, 0.01};
            row.exactTangent = false;
            row.startsOver = false;
            row.reportsGivenStrain = false;
            row.prepare = consolidate;
            rows.push_back(row);
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(BoundingCamClay, NDContract, testing::ValuesIn(clayRows()), nameOfRow);

class BoundingCamClayTest : public NDFixture {
protected:
    void TearDown() override {
        if (auto material = make(clay, "3D"))
            setClayStage(*material, 1);
    }
};

TEST_F(BoundingCamClayTest, TheElasticStageCalibratesTheSurfacesAndTheLawUnloadsAlongIt) {
    const auto material = make(clay, "ThreeDimensional");
    setClayStage(*material, 0);
    ASSERT_EQ(material->setTrialStrain(volumetricStrain(6, -0.05)), 0);
    const double p = -50; // bulk x volumetric strain
    EXPECT_NEAR(material->getStress()(0), p, 1e-12);
    Vector calibrated = state(*material);
    EXPECT_NEAR(calibrated(5), -p / 2, 1e-12);
    EXPECT_NEAR(calibrated(6), 1.5 * -p / 2, 1e-12);
    material->commitState();

    setClayStage(*material, 1);
    ASSERT_EQ(material->setTrialStrain(volumetricStrain(6, -0.05)), 0);
    EXPECT_NEAR(material->getStress()(0), p, 1e-9);
    material->commitState();
    // p0 = -2 rho / C = -50, kappa = -p / bulk = 0.05 and ev0 = -0.05. The first unloading step
    // is elastic: p = p0 exp((ev0 - ev) / kappa), and without the coupling the shear modulus is
    // mu_o.
    Vector strain = volumetricStrain(6, -0.048);
    strain(3) = 1e-4;
    ASSERT_EQ(material->setTrialStrain(strain), 0);
    EXPECT_NEAR(material->getStress()(0), p * std::exp(-0.04), 1e-9);
    EXPECT_NEAR(material->getStress()(3), 500 * 1e-4, 1e-12);
    EXPECT_NEAR(material->getTangent()(3, 3), 500, 1e-9);
    // The bulk stiffness is -p / kappa.
    EXPECT_NEAR(material->getTangent()(0, 1), -p * std::exp(-0.04) / 0.05 - 2.0 / 3 * 500, 1e-6);
    material->commitState();
    // Moving on from the projection centre is plastic; the elastic strain keeps to the law.
    for (const double ev : {-0.046, -0.044, -0.04}) {
        strain = volumetricStrain(6, ev);
        strain(3) = 1e-4;
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        material->commitState();
        const double elastic = ev - state(*material)(2);
        const Vector stress = material->getStress();
        const double mean = (stress(0) + stress(1) + stress(2)) / 3;
        EXPECT_NEAR(mean, p * std::exp((-0.05 - elastic) / 0.05), 1e-9);
    }
}

TEST_F(BoundingCamClayTest, ARevertRestoresTheCalibrationAndLoadingHardensTheBoundingSurface) {
    const auto material = make(clay, "PlaneStrain");
    consolidate(*material);
    const Vector calibrated = state(*material);
    setClayStage(*material, 0);
    material->setTrialStrain(volumetricStrain(3, -0.2));
    EXPECT_GT(state(*material)(6), 2 * calibrated(6));
    material->revertToLastCommit();
    EXPECT_EQ(state(*material), calibrated);
    setClayStage(*material, 1);
    double R = calibrated(6);
    for (int step = 1; step <= 10; ++step) {
        ASSERT_EQ(material->setTrialStrain(volumetricStrain(3, -0.05 - 0.004 * step)), 0);
        material->commitState();
        const Vector s = state(*material);
        EXPECT_GT(s(6), R);
        EXPECT_LT(s(2), 0);
        R = s(6);
    }
}

/// The strain of an engineering shear `gamma` (xy) added to the compression of -0.05, which the
/// consolidated material takes in stage 1 and commits first.
Vector shearOnConsolidation(NDMaterial& material, double gamma) {
    consolidate(material);
    EXPECT_EQ(material.setTrialStrain(volumetricStrain(6, -0.05)), 0);
    material.commitState();
    Vector strain = volumetricStrain(6, -0.05);
    strain(3) = gamma;
    return strain;
}

/// The yield function of the loading surface at the trial state, over rho squared: the stress less
/// the surface's centre R (g beta - 1/C) / (1 + g), measured by the shape tensor.
double relativeYield(NDMaterial& material, double C) {
    const Vector s = state(material);
    const double rho = s(5), R = s(6), g = R / rho - 1;
    Information centre(Vector(6));
    EXPECT_EQ(material.getResponse(4, centre), 0);
    Vector xi(6);
    for (int i = 0; i < 6; ++i)
        xi(i) = material.getStress()(i) - R * (g * centre.vectorValue(i) - (i < 3) / C) / (1 + g);
    const double mean = (xi(0) + xi(1) + xi(2)) / 3;
    double measure = C * C * mean * mean;
    for (int i = 0; i < 6; ++i)
        measure += (i < 3 ? 1 : 2) * std::pow(xi(i) - (i < 3) * mean, 2);
    return (measure - rho * rho) / (rho * rho);
}

TEST_F(BoundingCamClayTest, APlasticStepEndsOnTheLoadingSurfaceInAnyUnitOfStress) {
    // The coupled clay, and the clay with its moduli and hardening in a unit a thousand times
    // smaller, where the residual of the yield function cannot reach 1e-10 absolutely.
    for (const auto& [definition, C] :
         {std::pair{coupledClay, 1.2},
          std::pair{std::string("BoundingCamClay 1 1.8 1 1e6 1.5 5e5 0 0.2 1e3 1"), 1.0}}) {
        SCOPED_TRACE(definition);
        const auto material = make(definition, "3D");
        Vector strain = shearOnConsolidation(*material, 0.2);
        ErrorCapture errors;
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        EXPECT_EQ(errors.take(), "");
        EXPECT_LT(state(*material)(2), -1e-4); // plastic compaction
        EXPECT_LT(std::abs(relativeYield(*material, C)), 1e-10);
    }
}

TEST_F(BoundingCamClayTest, AReturnThatDoesNotConvergeFailsTheTrial) {
    const auto material = make(coupledClay, "3D");
    Vector strain = shearOnConsolidation(*material, 1.0);
    ErrorCapture errors;
    EXPECT_EQ(material->setTrialStrain(strain), -1);
    EXPECT_EQ(errors.take(),
              "BoundingCamClay::plasticIntegrator - the return map did not converge in 25 "
              "iterations\n");
    // The same strain reached in steps is a state.
    for (int step = 1; step <= 100; ++step) {
        strain(3) = 0.01 * step;
        ASSERT_EQ(material->setTrialStrain(strain), 0) << "step " << step;
        material->commitState();
    }
}

TEST_F(BoundingCamClayTest, AnUnstagedModelFailsItsTrialRatherThanAnswerNaN) {
    // Without the elastic stage p0 = 0: the hyperelastic law has no stiffness to solve with.
    const auto material = make(clay, "ThreeDimensional");
    EXPECT_EQ(material->setTrialStrain(Vector(6)), -1);
}

TEST_F(BoundingCamClayTest, TheGenericModelHasNoDimensionAndFormsAreNamed) {
    run("model basic -ndm 3");
    run("nDMaterial " + clay);
    const NDMaterial& generic = *interpreter.builder()->getNDMaterial(1);
    ErrorCapture errors;
    EXPECT_EQ(generic.getCopy("PlaneStress"), nullptr);
    EXPECT_EQ(errors.take(), "BoundingCamClay::getCopy failed to get copy: PlaneStress\n");
    EXPECT_EQ(generic.getCopy("PlaneStrain2D")->getOrder(), 3);
    EXPECT_EQ(generic.getCopy("3D")->getType(), "ThreeDimensional");
    EXPECT_ANY_THROW(generic.getType());
    EXPECT_TRUE(errors.contains("BoundingCamClay::getType -- subclass responsibility"));
}

} // namespace

} // namespace velmora
