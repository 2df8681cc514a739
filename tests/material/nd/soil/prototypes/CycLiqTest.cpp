#include "interpreter/model/TclModelBuilder.h"
#include "material/nd/soil/Staging.h"
#include "material/nd/soil/cycliq/CycLiqCP.h"
#include "material/nd/soil/cycliq/CycLiqCPSP.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// A Toyoura sand: G0 200, kappa 0.008, h 1.8, Mfc 1.25, dre1 0.6, Mdc 0.9, dre2 30, rdr 0.05,
// eta 20, dir 1.4, ein 0.8.
const std::string sand = "CycLiqCP 1 200 0.008 1.8 1.25 0.6 0.9 30 0.05 20 1.4 0.8 2.0";
// The same sand with a critical-state line: lamdac 0.019, ksi 0.7, e0 0.934, nb 1.1, nd 3.5,
// ein 0.87.
const std::string stateSand =
    "CycLiqCPSP 1 200 0.008 1.8 1.25 0.6 30 0.05 20 1.4 0.019 0.7 0.934 1.1 3.5 0.87 2.0";

/// Steps of volumetric compression in the elastic stage up to about 100, then the plastic stage.
Vector consolidate(NDMaterial& material) {
    setStage(material, 0);
    Vector strain(material.getOrder());
    for (int step = 1; step <= 20; ++step) {
        for (int i = 0; i < (strain.Size() == 6 ? 3 : 2); ++i)
            strain(i) = -2.5e-3 * step / 20;
        EXPECT_EQ(material.setTrialStrain(strain), 0);
        material.commitState();
    }
    setStage(material, 1);
    return strain;
}

std::vector<NDRow> cycLiqRows() {
    std::vector<NDRow> rows;
    for (const auto& [name, definition] :
         {std::pair{"", sand}, std::pair{"StateParameter", stateSand}})
        for (const char* type : {"ThreeDimensional", "PlaneStrain"}) {
            NDRow row{name + std::string(type), definition, type, 2e-3};
            row.exactTangent = false;
            row.startsOver = false;
            row.reportsGivenStrain = false;
            row.prepare = [](NDMaterial& material) { consolidate(material); };
            rows.push_back(row);
        }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(CycLiqCP, NDContract, testing::ValuesIn(cycLiqRows()), nameOfRow);

class CycLiqTest : public NDFixture {
protected:
    void TearDown() override {
        for (const std::string& definition : {sand, stateSand})
            if (auto material = make(definition, "3D"))
                setStage(*material, 0);
    }
};

double meanPressure(const NDMaterial& material) {
    const Vector stress = material.getStress();
    return -(stress(0) + stress(1) + stress(2)) / 3;
}

TEST_F(CycLiqTest, TheElasticStageFollowsTheVolumetricLawStepByStep) {
    const auto material = make(sand, "ThreeDimensional");
    setStage(*material, 0);
    EXPECT_NEAR(meanPressure(*material), 0.5, 1e-12);
    double p = 0.5, ev = 0;
    for (const double change : {2e-4, 3e-4, 5e-4, -1e-4}) {
        const double e = 1.8 * std::exp(-ev) - 1;
        const double root = std::sqrt(p / 101) + (1 + e) / (2 * 0.008) * change;
        p = 101 * root * root;
        ev += change;
        ASSERT_EQ(material->setTrialStrain({-ev / 3, -ev / 3, -ev / 3, 0, 0, 0}), 0);
        material->commitState();
        EXPECT_NEAR(meanPressure(*material), p, 1e-9 * p);
    }
    // The shear modulus of the pressure reached.
    const double e = 1.8 * std::exp(-ev) - 1;
    const double G = 200 * 101 * std::pow(2.97 - e, 2) / (1 + e) * std::sqrt(p / 101);
    material->setTrialStrain({-ev / 3, -ev / 3, -ev / 3, 0, 0, 0});
    EXPECT_NEAR(material->getTangent()(3, 3), G, 1e-9 * G);
}

/// The stress ratio of a three-dimensional stress.
double stressRatio(const Vector& s) {
    const double p = -(s(0) + s(1) + s(2)) / 3;
    double norm = 0;
    for (int i = 0; i < 6; ++i)
        norm += (i < 3 ? 1 : 2) * std::pow(s(i) + (i < 3 ? p : 0), 2);
    return std::sqrt(1.5 * norm) / p;
}

TEST_F(CycLiqTest, UndrainedCyclicShearBuildsPorePressureWithinTheFailureRatio) {
    const auto material = make(sand, "ThreeDimensional");
    const Vector start = consolidate(*material);
    const double p0 = meanPressure(*material);
    EXPECT_GT(p0, 50);
    double lowest = p0;
    for (int step = 0; step < 800; ++step) {
        Vector strain = start;
        strain(3) = 4e-3 * std::sin(2 * M_PI * step / 100);
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        material->commitState();
        const double p = meanPressure(*material);
        EXPECT_LE(stressRatio(material->getStress()), 1.25) << step;
        EXPECT_GE(p, 0.5 - 1e-12) << step;
        lowest = std::min(lowest, p);
    }
    // The cycles liquefy the sand.
    EXPECT_LT(lowest, 0.1 * p0);
}

TEST_F(CycLiqTest, TheStateParameterModelHasItsOwnElasticStages) {
    const auto material = make(stateSand, "ThreeDimensional");
    const auto other = make(sand, "ThreeDimensional");
    setStage(*other, 1);
    setStage(*material, 0);
    EXPECT_EQ(CycLiqCP::stage(), 1);
    const auto bulk = [](double p) { return 1.87 / 0.008 * 101 * std::sqrt(p / 101); };
    Vector strain(6);
    for (int step = 1; step <= 5; ++step) {
        strain(0) = strain(1) = strain(2) = -4e-4 * step;
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        material->commitState();
        const double p = meanPressure(*material);
        EXPECT_NEAR(material->getTangent()(3, 3), 0.375 * bulk(p), 1e-9 * bulk(p));
    }
    // The linear stage takes its moduli at 1000, whatever the pressure.
    setStage(*material, 2);
    const double p = meanPressure(*material);
    strain(0) = strain(1) = strain(2) -= 1e-4;
    strain(3) = 2e-4;
    ASSERT_EQ(material->setTrialStrain(strain), 0);
    EXPECT_NEAR(meanPressure(*material), p + bulk(1000) * 3e-4, 1e-9 * p);
    EXPECT_NEAR(material->getStress()(3), 0.375 * bulk(1000) * 2e-4, 1e-9 * p);
    EXPECT_NEAR(material->getTangent()(0, 0), bulk(1000) * (1 + 4.0 / 3 * 0.375), 1e-6);
}

TEST_F(CycLiqTest, TheStateParameterModelLiquefiesWithinItsPeakSurface) {
    const auto material = make(stateSand, "ThreeDimensional");
    const Vector start = consolidate(*material);
    const double p0 = meanPressure(*material);
    double lowest = p0;
    for (int step = 0; step < 800; ++step) {
        Vector strain = start;
        strain(3) = 4e-3 * std::sin(2 * M_PI * step / 100);
        ASSERT_EQ(material->setTrialStrain(strain), 0);
        material->commitState();
        const double p = meanPressure(*material);
        // The void ratio stays; the state parameter follows the pressure.
        const double psi = 0.87 - (0.934 - 0.019 * std::pow(p / 101, 0.7));
        EXPECT_LE(stressRatio(material->getStress()), 1.02 * 1.25 * std::exp(-1.1 * psi)) << step;
        EXPECT_GE(p, 0.5 - 1e-12) << step;
        lowest = std::min(lowest, p);
    }
    EXPECT_LT(lowest, 0.2 * p0);
}

TEST_F(CycLiqTest, TheGenericModelsHaveNoDimension) {
    run("model basic -ndm 3");
    run("nDMaterial " + stateSand);
    const NDMaterial& generic = *interpreter.builder()->getNDMaterial(1);
    ErrorCapture errors;
    EXPECT_ANY_THROW(generic.getType());
    EXPECT_EQ(errors.take(), "CycLiqCPSP::getCopy -- subclass responsibility\n");
    EXPECT_EQ(generic.getCopy("PlaneStrain2D")->getType(), "PlaneStrain");
}

} // namespace

} // namespace velmora
