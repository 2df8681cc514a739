/*
 * Tests plate-layer adapters, a user-routine material and the Zund laws. Rows go through the
 * parameterized NDContract suite, and separate tests compare stresses with hand calculations, with
 * a second J2 law or with an exponential. Two tests change state outside their material, the
 * installed plane-stress routine and currentTimeStep, and put it back at their end. The history
 * tests depend on the order of trial, commit and revert.
 */
#include "domain/CurrentState.h"
#include "material/nd/Isotropic.h"
#include "material/nd/adapter/PlateMaterials.h"
#include "material/nd/external/PlaneStressUserMaterial.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

std::vector<NDRow> layerRows() {
    std::vector<NDRow> rows = {
        {"FromPlaneStressJ2", "J2 2 200 120 1 1.5 40 10\nPlateFromPlaneStress 1 2 50", "PlateFiber",
         0.03},
        {"ElasticZund", "ElasticZund 1 300 0.25", "ThreeDimensional", 0.01,
         isotropicStiffnessOf.at("ThreeDimensional")},
        {"J2Zund", "J2Zund 1 200 120 1 30", "ThreeDimensional", 0.03},
        {"J2ZundPlaneStrain", "J2Zund 1 200 120 1 30", "PlaneStrain", 0.03},
        {"ViscousZund", "ViscousZund 1 200 120 0.3 0.5 0.1 0.2 0.5", "AxiSymmetric", 0.01},
    };
    // The expectation follows from the row's name, so renaming a row can change what is tested.
    // Here the four Zund rows get true and FromPlaneStressJ2 gets false.
    for (NDRow& row : rows)
        row.copyKeepsState = row.name.find("Zund") != std::string::npos;
    return rows;
}

INSTANTIATE_TEST_SUITE_P(LayerMaterials, NDContract, testing::ValuesIn(layerRows()), nameOfRow);

TEST(PlateRebar, CarriesItsBarsAlongTheirAngle) {
    const ElasticMaterial bars(7, 1000);
    // The rebar material built here is a temporary that dies on return; the caller owns just the
    // PlateFiber copy made from it.
    const auto rebar = [&bars](double angle) {
        return std::make_unique<PlateRebarMaterial>(1, bars, angle)->getCopy("PlateFiber");
    };
    const auto along = rebar(0);
    along->setTrialStrain(Vector{1e-3, 2e-3, 0, 0, 0});
    EXPECT_TRUE(near(along->getStress(), Vector{1, 0, 0, 0, 0}, 1e-12));
    EXPECT_EQ(along->getTangent()(0, 0), 1000);
    const auto across = rebar(90);
    across->setTrialStrain(Vector{1e-3, 2e-3, 0, 0, 0});
    EXPECT_NEAR(across->getStress()(1), 2, 1e-12);
    // The expected shear is not zero: the rounded degree factor puts 90 degrees about 1.8e-9 short
    // of a right angle, which leaves about 3.6e-9. The tolerance of 1e-15 therefore ties the
    // material to this same factor.
    EXPECT_NEAR(across->getStress()(2), 2 * std::cos(90 * 0.0174532925), 1e-15);
    const auto diagonal = rebar(45);
    // At 45 degrees the bar strain is half of 1e-3 and its stress 0.5. Projecting back halves it
    // again, to 0.25 in both normal components and the shear; likewise 1000 / 4 = 250 in the
    // tangent.
    diagonal->setTrialStrain(Vector{1e-3, 0, 0, 0, 0});
    EXPECT_TRUE(near(diagonal->getStress(), Vector{0.25, 0.25, 0.25, 0, 0}, 1e-9));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(diagonal->getTangent()(i, j), 250, 1e-6);
}

TEST_F(NDFixture, PlateFromPlaneStressAddsElasticTransverseShear) {
    const auto plate = make("J2 2 200 120 1 1.5 40 10\nPlateFromPlaneStress 1 2 50", "PlateFiber");
    // The in-plane strain is far past yield, yet the transverse shears must stay linear and
    // uncoupled: 50 * 0.003 = 0.15 and 50 * -0.004 = -0.2.
    plate->setTrialStrain(Vector{0.05, 0, 0.02, 0.003, -0.004});
    EXPECT_NEAR(plate->getStress()(3), 0.15, 1e-14);
    EXPECT_NEAR(plate->getStress()(4), -0.2, 1e-14);
    EXPECT_EQ(plate->getTangent()(3, 3), 50);
    EXPECT_EQ(plate->getTangent()(0, 3), 0);
}

/// Plane-stress elasticity with E in the first property; its one state variable counts calls.
void elasticRoutine(int*, int*, double* props, double* stress, double*, double* strain, double*,
                    double* state, double* tangent) {
    // Poisson's ratio is fixed at 0.3. With E = 91, c = 91 / 0.91 = 100, d = 30 and G = 35.
    const double E = props[0], c = E / (1 - 0.09), d = 0.3 * c, G = E / 2.6;
    stress[0] = c * strain[0] + d * strain[1];
    stress[1] = d * strain[0] + c * strain[1];
    stress[2] = G * strain[2];
    state[0] += 1;
    const double D[9] = {c, d, 0, d, c, 0, 0, 0, G};
    std::copy(D, D + 9, tangent);
}

TEST_F(NDFixture, PlaneStressUserMaterialKeepsTheRoutinesStateUntilACommit) {
    {
        // This block must come before the installation below, since it expects the trial to fail
        // with the message given when no routine is installed.
        ErrorCapture messages;
        const auto placeholder = make("PlaneStressUserMaterial 1 1 1 100", "PlaneStress");
        EXPECT_EQ(placeholder->setTrialStrain(Vector{1e-3, 0, 0}), -1);
        EXPECT_TRUE(messages.contains("PSUMAT - NOT DEFINED IN THIS VERSION"));
    }
    // The earlier routine is kept so that the last line can put it back. The checks between are
    // EXPECTs, which carry on after a failure; an ASSERT would return early and leave
    // elasticRoutine installed.
    const PlaneStressUserRoutine previous = installPlaneStressUserRoutine(elasticRoutine);
    const auto material = make("PlaneStressUserMaterial 1 1 1 91", "PlaneStress");
    EXPECT_NEAR(material->getInitialTangent()(0, 0), 100, 1e-12);
    EXPECT_EQ(material->setTrialStrain(Vector{1e-3, 0, 0}), 0);
    EXPECT_NEAR(material->getStress()(0), 0.1, 1e-12);
    material->commitState();
    // This trial is not committed, so the revert must bring back the stress 0.1 and strain 1e-3 of
    // the first one.
    EXPECT_EQ(material->setTrialStrain(Vector{2e-3, 0, 0}), 0);
    material->revertToLastCommit();
    EXPECT_NEAR(material->getStress()(0), 0.1, 1e-12);
    EXPECT_NEAR(material->getStrain()(0), 1e-3, 1e-15);
    material->revertToStart();
    EXPECT_EQ(material->getStress()(0), 0);
    EXPECT_NEAR(material->getTangent()(0, 0), 100, 1e-12);
    installPlaneStressUserRoutine(previous);
}

TEST_F(NDFixture, ZundJ2IsVonMisesWithLinearHardening) {
    const auto zund = make("J2Zund 1 200 120 1 30", "3D");
    // Equal initial and saturated yield stresses of 1 remove the exponential part of this law,
    // leaving the linear hardening of 30 that the other one has.
    const auto j2 = make("J2 1 200 120 1 1 0 30", "3D");
    for (int step = 1; step <= 12; ++step) {
        // Twelve steps of 0.7 radian cover more than one full cycle, so the path loads, unloads
        // and reverses. Committing both laws at every step keeps their histories comparable.
        const double e = 0.004 * std::sin(0.7 * step);
        const Vector strain{e, -0.3 * e, 0.1 * e, 0.5 * e, 0, -0.2 * e};
        zund->setTrialStrain(strain);
        j2->setTrialStrain(strain);
        EXPECT_TRUE(near(zund->getStress(), j2->getStress(), 1e-7)) << "step " << step;
        zund->commitState();
        j2->commitState();
    }
}

TEST_F(NDFixture, ZundViscousRelaxesByItsMidpointRecurrence) {
    // G 120, muG 0.5, lamG 0.2, theta 0.5 (no volumetric relaxation), held at shear g.
    const auto material = make("ViscousZund 1 200 120 0 0.5 1 0.2 0.5", "3D");
    const double g = 1e-3, dt = 0.001;
    currentTimeStep = dt;
    for (int step = 1; step <= 500; ++step) {
        material->setTrialStrain(Vector{0, 0, 0, g, 0, 0});
        material->commitState();
        const double t = step * dt;
        if (step % 100 == 0) {
            // The recurrence approximates this exponential, hence the relative tolerance of 1e-3.
            // At step 200, t equals the relaxation time 0.2, and the stress is 0.12 * (0.5 + 0.5 /
            // e) = 0.0821.
            const double exact = 120 * g * ((1 - 0.5) + 0.5 * std::exp(-t / 0.2));
            EXPECT_NEAR(material->getStress()(3), exact, 1e-3 * exact) << "t = " << t;
        }
    }
    currentTimeStep = 0;
}

} // namespace

} // namespace velmora
