/*
 * Checks two elastic laws, an orthotropic solid and an acoustic medium. The orthotropic one goes
 * through the shared contract, then has its stiffness inverted and its parameter gradients
 * compared with finite differences. The acoustic one turns a gradient into a stress by dividing by
 * its density; its tests cover independence between instances, gradients, refusal of a zero
 * density, and restoring from records.
 */
#include "core/Information.h"
#include "domain/parameter/Parameter.h"
#include "material/nd/Isotropic.h"
#include "material/nd/elastic/AcousticMedium.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

namespace velmora {

namespace {

// Ex 300, Ey 200, Ez 100, vxy 0.2, vyz 0.3, vzx 0.1, Gxy 80, Gyz 60, Gzx 40.
constexpr const char* wood = "ElasticOrthotropic 1 300 200 100 0.2 0.3 0.1 80 60 40 2.5";

// Each entry pairs a parameter word with its value in the definition above, and the two must
// agree: the difference test scales these values and sets them back.
const std::vector<NDRow::Quantity> woodConstants = {
    {"Ex", 300},  {"Ey", 200}, {"Ez", 100}, {"vxy", 0.2}, {"vyz", 0.3},
    {"vzx", 0.1}, {"Gxy", 80}, {"Gyz", 60}, {"Gzx", 40},  {"rho", 2.5},
};

std::vector<NDRow> orthotropicRows() {
    std::vector<NDRow> rows;
    for (const char* type : {"ThreeDimensional", "PlaneStress", "BeamFiber"}) {
        rows.push_back({type, wood, type, 0.01});
        // The condensed forms are checked for the same ten constants, so their gradients must also
        // account for the stresses that they relieve.
        rows.back().sensitiveTo = woodConstants;
        // An adapter's copy starts from a new solid copy.
        rows.back().copyKeepsState = std::string_view(type) == "ThreeDimensional";
    }
    // Equal constants are the isotropic material.
    rows.push_back({"Isotropic", "ElasticOrthotropic 1 300 300 300 0.25 0.25 0.25 120 120 120",
                    "ThreeDimensional", 0.01, isotropicStiffnessOf.at("ThreeDimensional")});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ElasticOrthotropic, NDContract, testing::ValuesIn(orthotropicRows()),
                         nameOfRow);

TEST_F(NDFixture, OrthotropicStiffnessInvertsTheEngineeringCompliance) {
    const auto material = make(wood, "3D");
    Matrix compliance;
    ASSERT_EQ(material->getTangent().Invert(compliance), 0);
    // Each Poisson ratio is divided by the modulus of its first direction: vxy / Ex, vyz / Ey and
    // vzx / Ez. The shear terms are plain reciprocals in the order xy, yz, zx.
    const Matrix expected{{1.0 / 300, -0.2 / 300, -0.1 / 100, 0, 0, 0},
                          {-0.2 / 300, 1.0 / 200, -0.3 / 200, 0, 0, 0},
                          {-0.1 / 100, -0.3 / 200, 1.0 / 100, 0, 0, 0},
                          {0, 0, 0, 1.0 / 80, 0, 0},
                          {0, 0, 0, 0, 1.0 / 60, 0},
                          {0, 0, 0, 0, 0, 1.0 / 40}};
    EXPECT_TRUE(near(compliance, expected, 1e-14));
    EXPECT_EQ(material->getRho(), 2.5);
    // Plane strain is not among the forms of this law, so the request gives null.
    EXPECT_EQ(make(wood, "ThreeDimensional")->getCopy("PlaneStrain"), nullptr);
}

TEST_F(NDFixture, OrthotropicTangentSensitivityMatchesDifferences) {
    for (const auto& [word, value] : woodConstants) {
        SCOPED_TRACE(word);
        const auto material = make(wood, "ThreeDimensional");
        Parameter parameter(1);
        ASSERT_GE(material->setParameter(Words(&word, 1), parameter), 0);
        // Sets the constant to a multiple of its value and returns a copy of the tangent, since
        // the material may overwrite the matrix behind the reference at the next update.
        const auto tangentFor = [&](double factor) {
            parameter.update(factor * value);
            return Matrix(material->getTangent());
        };
        // A central difference: for Ex = 300 the two values lie 6e-4 apart, which is 2e-6 * value.
        // For rho it is zero, so the gradient must be zero too.
        const Matrix difference = (tangentFor(1 + 1e-6) - tangentFor(1 - 1e-6)) / (2e-6 * value);
        // Puts the nominal value back; otherwise the gradient would be taken at a constant shifted
        // by the last difference.
        tangentFor(1);
        parameter.activate(true);
        EXPECT_TRUE(material->givesInitialTangentSensitivity());
        EXPECT_TRUE(near(material->getTangentSensitivity(0), difference, 1e-5));
        EXPECT_TRUE(near(material->getInitialTangentSensitivity(0), difference, 1e-5));
    }
    // "E" and "nu" name no constant of an orthotropic law.
    Parameter parameter(1);
    for (const std::string_view word : {"E", "nu"})
        EXPECT_EQ(make(wood, "ThreeDimensional")->setParameter(Words(&word, 1), parameter), -1);
}

TEST(AcousticMedium, DividesItsGradientByTheDensityAndAnswersForItself) {
    AcousticMedium first(1, 2.2e9, 2, 0), second(2, 2.2e9, 4, 0);
    first.setTrialStrain(Vector{1, 2, 3});
    second.setTrialStrain(Vector{4, 4, 4});
    EXPECT_EQ(Vector(first.getStress()), (Vector{0.5, 1, 1.5}));
    EXPECT_EQ(first.getTangent()(0, 0), 2.2e9);
    // Evaluating the second medium in between shows that the first one's response is its own: were
    // a result vector shared, the answer would be (1, 1, 1).
    second.getStress();
    Information info(Vector(3));
    EXPECT_EQ(first.getResponse(1, info), 0);
    EXPECT_EQ(info.vectorValue, (Vector{0.5, 1, 1.5}));

    first.activateParameter(2);
    // Parameter 2 is the density, and the derivative of g / rho is -g / rho^2: for (1, 2, 3) and
    // density 2 that is (-0.25, -0.5, -0.75).
    EXPECT_EQ(Vector(first.getStressSensitivity(0, false)), (Vector{-0.25, -0.5, -0.75}));
    EXPECT_EQ(first.getRhoSensitivity(0), 1.0);
    Information zero(0.0);
    // The stress divides by the density, so zero is refused and the old value stays in force.
    EXPECT_EQ(first.updateParameter(2, zero), -1);
    EXPECT_EQ(first.getRho(), 2);
}

TEST(AcousticMedium, GoesOnFromItsRecordsWithItsConstants) {
    AcousticMedium material(7, 2.2e9, 2, 0.3);
    material.setTrialStrain(Vector{1, 2, 3});
    material.commitState();
    const auto restored = roundTrip<NDMaterial>(material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getTag(), 7);
    EXPECT_EQ(restored->getRho(), 2);
    EXPECT_EQ(restored->getTangent()(0, 0), 2.2e9);
    // Captures what a medium prints, so that comparing two texts also covers constants that the
    // getters above do not show.
    const auto printed = [](NDMaterial& medium) {
        ErrorCapture text;
        medium.Print(theErrorStream, 0);
        return text.text();
    };
    EXPECT_EQ(printed(*restored), printed(material));
    // Its stress is the gradient of the step, which each step sets anew.
    for (const Vector& gradient : {Vector{-4, 0.5, 8}, Vector{3, 3, -1}}) {
        restored->setTrialStrain(gradient);
        material.setTrialStrain(gradient);
        EXPECT_EQ(Vector(restored->getStress()), Vector(material.getStress()));
    }
}

} // namespace

} // namespace velmora
