/*
 * Runs the isotropic elastic law through the shared contract for each form in the stiffness table,
 * then checks strain increments in an incompressible sheet.
 */
#include "material/nd/Isotropic.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

namespace velmora {

namespace {

std::vector<NDRow> elasticRows() {
    std::vector<NDRow> rows;
    for (const auto& [type, stiffness] : isotropicStiffnessOf) {
        NDRow row{type, "ElasticIsotropic 1 300 0.25 2.5", type, 0.01, stiffness};
        row.copyKeepsState = !type.starts_with("Beam");
        // "nu" and "v" both name Poisson's ratio.
        row.sensitiveTo = {{"E", 300}, {"nu", 0.25}, {"v", 0.25}, {"rho", 2.5}};
        rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Elastic, NDContract, testing::ValuesIn(elasticRows()), nameOfRow);

TEST_F(NDFixture, AnIncompressibleSheetTakesIncrements) {
    const auto material = make("ElasticIsotropic 1 300 0.5", "PlaneStress2D");
    material->setTrialStrain({0.004, -0.002, 0});
    material->setTrialStrainIncr({0.006, -0.003, 0.01});
    // The strains add up to (0.01, -0.005, 0.01). With E / (1 - nu^2) = 400 and G = 100 the
    // stresses are 400 * 0.0075 = 3, then 0 and 1.
    EXPECT_TRUE(near(material->getStress(), {3, 0, 1}, 1e-12));
}

} // namespace

} // namespace velmora
