/*
 * Checks two cap laws, CapPlasticity and TruncatedDP, in solid and plane strain form. After the
 * shared contract rows, separate tests compare them with closed formulas for hardening under equal
 * pressure, yield and dilation under triaxial compression, and the tension cutoff. Strains and
 * stresses are negative in compression, so the tests flip signs where a formula counts pressure as
 * positive.
 */
#include "material/nd/Triaxial.h"
#include "material/nd/cap/CapPlasticity.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// A soil in pascals: K 1e10, G 5e9, with the model's own envelope, cap and hardening.
constexpr const char* cap3D = "CapPlasticity 1 3 2000 5e9 1e10";
constexpr const char* linearCap3D = "TruncatedDP 1 3 2000 5e9 1e10";

std::vector<NDRow> capRows() {
    std::vector<NDRow> rows;
    for (const auto& [name, definition, planeDefinition] :
         {std::tuple{"Cap", cap3D, "CapPlasticity 1 2 2000 5e9 1e10"},
          {"LinearCap", linearCap3D, "TruncatedDP 1 2 2000 5e9 1e10"}}) {
        // The number after the tag selects the form, 3 for the solid and 2 for plane strain, so
        // each type needs its own definition.
        for (const auto& [type, words] :
             {std::pair{"ThreeDimensional", definition}, {"PlaneStrain", planeDefinition}}) {
            NDRow row{std::string(name) + type, words, type, 0.006};
            row.copyKeepsState = false;
            // The name is a plain character pointer; the string_view makes this compare text
            // instead of addresses.
            if (std::string_view(name) == "LinearCap")
                row.sensitiveTo = {
                    {"G", 5e9}, {"K", 1e10}, {"theta", 0.11}, {"alpha", 2.6614e7}, {"T", -2068400}};
            rows.push_back(row);
        }
    }
    // Small stresses stay elastic, with the engineering shear strains' stiffness.
    rows.push_back({"CapElastic",
                    "CapPlasticity 1 3 0 120 200 1.1032e8 4.6412e-10 0.42 4.43 7997900 0.11 "
                    "6.3816e-8 2.6614e7 -2068400 1e-10",
                    "ThreeDimensional", 1e-3,
                    Matrix{{360, 120, 120, 0, 0, 0},
                           {120, 360, 120, 0, 0, 0},
                           {120, 120, 360, 0, 0, 0},
                           {0, 0, 0, 120, 0, 0},
                           {0, 0, 0, 0, 120, 0},
                           {0, 0, 0, 0, 0, 120}}});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Cap, NDContract, testing::ValuesIn(capRows()), nameOfRow);

TEST_F(NDFixture, CapHardensUnderEqualPressureAlongItsVolumetricLaw) {
    const double K = 1e10, W = 0.42, D = 4.6412e-10, X0 = 1.1032e8;
    const auto material = make(cap3D, "ThreeDimensional");
    // Takes the volumetric strain, split evenly over the three directions, and returns I1 counted
    // positive in compression. Three times one normal stress suffices because the loading is equal
    // in all directions.
    const auto pressAll = [&](double ev) {
        EXPECT_EQ(material->setTrialStrain({ev / 3, ev / 3, ev / 3, 0, 0, 0}), 0);
        return -material->getStress()(0) * 3;
    };
    // Loading: the cap passes through I1, and I1 = 3K (ev - W (exp(-D X0) - exp(-D I1))).
    double I1 = 0;
    // An elastic first step would give I1 = 3e10 * 0.004 = 1.2e8, beyond X0 = 1.1032e8, so the cap
    // already moves there. Each step is committed so that the next starts from the moved cap.
    for (const double ev : {-0.004, -0.008, -0.012}) {
        I1 = pressAll(ev);
        EXPECT_GT(I1, X0);
        // The law is implicit in I1, so the computed value is put into the right side and must
        // reproduce itself.
        EXPECT_NEAR(I1, 3 * K * (-ev - W * (std::exp(-D * X0) - std::exp(-D * I1))), 1e-6 * I1);
        material->commitState();
    }
    // Unloading is elastic at 3K, and reloading comes back onto the curve.
    const double unloaded = pressAll(-0.011);
    EXPECT_NEAR(I1 - unloaded, 3 * K * 0.001, 1e-6 * I1);
    material->commitState();
    EXPECT_NEAR(pressAll(-0.012), I1, 1e-6 * I1);
    material->commitState();
    const double further = pressAll(-0.014);
    // Past the earlier maximum the same curve, measured from the start, must hold as if the
    // unloading had not happened.
    EXPECT_NEAR(further, 3 * K * (0.014 - W * (std::exp(-D * X0) - std::exp(-D * further))),
                1e-6 * further);
}

TEST_F(NDFixture, TruncatedDPYieldsAndDilatesOnItsLinearEnvelope) {
    const double theta = 0.11, alpha = 2.6614e7, p0 = 2e7;
    const auto material = make(linearCap3D, "ThreeDimensional");
    Triaxial test{*material, -p0};
    // Equal pressure p0 needs the axial strain p0 / (3K), with 3K = 3e10; the shearing starts from
    // there.
    double ez = -p0 / 3e10;
    test.push(ez);
    for (int step = 0; step < 10; ++step)
        test.push(ez -= 0.002);
    // The envelope is |s| = alpha + theta * I1 with |s| = sqrt(2/3) q and I1 = 3 p0 + q. Solving
    // for q gives about 4.70e7, which the ten steps of 0.002 pass well before their end.
    const double qy = (alpha + 3 * theta * p0) / (std::sqrt(2.0 / 3) - theta);
    EXPECT_NEAR(-test.push(ez) - p0, qy, 1e-8 * qy);
    const double ev = test.volumetric();
    test.push(ez - 0.001);
    // At constant stress the strain increments are purely plastic, so their ratio is that of the
    // flow direction: 0.33 / (0.11 - 0.8165), about -0.467. Shortening by 0.001 thus increases the
    // volume by 0.000467.
    EXPECT_NEAR((test.volumetric() - ev) / -0.001, 3 * theta / (theta - 2 / std::sqrt(6.0)), 1e-8);
}

TEST_F(NDFixture, CapLawsPullBackToTheirTensionCutoffKeepingTheDeviator) {
    for (const char* definition : {cap3D, linearCap3D}) {
        const auto material = make(definition, "ThreeDimensional");
        // Elastically I1 would be 3e10 * 0.003 = 9e7, far above the cutoff of 2068400. The shear
        // strain of 1e-5 adds 5e4, which must survive the return unchanged.
        EXPECT_EQ(material->setTrialStrain({1e-3, 1e-3, 1e-3, 1e-5, 0, 0}), 0);
        const Vector& stress = material->getStress();
        EXPECT_NEAR(stress(0) + stress(1) + stress(2), 2068400, 1e-6);
        EXPECT_NEAR(stress(3), 5e9 * 1e-5, 1e-6);
    }
}

TEST_F(NDFixture, CapLawsServeOnlyTheirOwnForm) {
    for (const auto& [definition, own] : {std::pair{"CapPlasticity 1 2 0 5e9 1e10", "PlaneStrain"},
                                          {"TruncatedDP 1 2 0 5e9 1e10", "PlaneStrain"},
                                          {cap3D, "ThreeDimensional"}}) {
        const auto material = make(definition, own);
        ASSERT_NE(material, nullptr);
        // Even the alias PlaneStrain2D is refused, so exactly one of the four words gives a copy.
        for (const char* type : {"PlaneStrain", "PlaneStrain2D", "ThreeDimensional", "PlaneStress"})
            EXPECT_EQ(material->getCopy(type) != nullptr, std::string_view(type) == own);
    }
}

} // namespace

} // namespace velmora
