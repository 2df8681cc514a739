/*
 * Tests plate and shell sections made from elastic constants, from one material through the
 * thickness, or from layers. One function builds the expected tangents for a table that runs
 * through SectionContract. The tests after it check mass, the pairing of shear components with
 * material moduli, and the side on which the first layer lies.
 */
#include "material/section/CoupledMaterial.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"
#include "support/Compare.h"
#include "support/contract/SectionContract.h"

namespace velmora {
namespace {

// With E = 1500, ν = 0.25 and h = 2: E h / (1 − ν²) = 3200, D = 3200 / 3, G h = 1200, K = 1000.
constexpr double D = 3200.0 / 3;

// Membrane terms fill the first three rows, bending the next three and transverse shear the last
// two; without membrane terms the rest moves up and the matrix is 5 by 5. Bending enters with a
// minus sign, the sign convention of these sections for curvature.
Matrix plateTangent(double bending, double shear, bool hasMembrane = true) {
    const Matrix planeStress{{1, 0.25, 0}, {0.25, 1, 0}, {0, 0, 0.375}};
    const int first = hasMembrane ? 3 : 0;
    Matrix tangent(first + 5, first + 5);
    if (hasMembrane)
        tangent.Assemble(planeStress, 0, 0, 3200);
    tangent.Assemble(planeStress, first, first, -bending);
    tangent(first + 3, first + 3) = tangent(first + 4, first + 4) = shear;
    return tangent;
}

// Both materials have the same elastic constants: a bulk modulus of 1000 and a shear modulus of
// 600 give E = 5.4e6 / 3600 = 1500 and ν = 1800 / 7200 = 0.25. That is why one set of initial
// tangents serves them all.
const std::string materials = "nDMaterial ElasticIsotropic 1 1500 0.25 3\n"
                              "nDMaterial J2Plasticity 2 1000 600 3 4 10 100\n";
const Vector amplitudes = Vector(8) + 0.005;

const SectionRow rows[] = {
    {.name = "ElasticPlate",
     .script = "section ElasticPlateSection 1 1500 0.25 2",
     .amplitudes = {1, 1, 1, 1, 1},
     .initialTangent = plateTangent(D, 1000, false),
     .revertRestoresForce = false},
    {.name = "ElasticMembranePlate",
     .script = "section ElasticMembranePlateSection 1 1500 0.25 2 3",
     .amplitudes = amplitudes,
     .initialTangent = plateTangent(D, 1000),
     .revertRestoresForce = false},
    {.name = "PlateFiber",
     .script = materials + "section PlateFiber 1 2 2",
     .amplitudes = amplitudes,
     .initialTangent = plateTangent(D, 1000),
     .tolerance = 1e-8},
    // The midpoint rule over n equal layers gives D (1 − 1/n²).
    {.name = "LayeredShell",
     .script = materials + "section LayeredShell 1 4 2 0.5 1 0.5 2 0.5 2 0.5",
     .amplitudes = amplitudes,
     .initialTangent = plateTangent(D * 15 / 16, 1200),
     .tolerance = 1e-8,
     .revertRestoresForce = false},
};

INSTANTIATE_TEST_SUITE_P(Shell, SectionContract, testing::ValuesIn(rows), nameOfRow);

using ShellSections = SectionFixture;

TEST_F(ShellSections, HaveTheMassOfTheirThickness) {
    // Density times thickness is 3 · 2 = 6 each time. The layers add up to 0.5 + 0 + 1.5, so one
    // without thickness must add nothing.
    for (const char* words : {"ElasticMembranePlateSection 1 1500 0.25 2 3", "PlateFiber 1 1 2",
                              "LayeredShell 1 3 1 0.5 1 0 1 1.5"})
        EXPECT_NEAR(make(3, materials + "section " + words)->getRho(), 6, 1e-8) << words;
}

TEST_F(ShellSections, GiveEachTransverseShearItsOwnModulus) {
    Matrix moduli(5, 5);
    moduli(3, 3) = 23;
    moduli(4, 4) = 31;
    const CoupledMaterial material(moduli);
    const LayeredShellFiberSection::Layer layers[] = {{&material, 1}};
    LayeredShellFiberSection layered(1, layers);
    // A thickness of 1.2 times the shear factor 5/6 is 1, so this section must match the single
    // layer of thickness 1.
    MembranePlateFiberSection homogeneous(1, 1.2, material);
    for (ShellSection* section : std::initializer_list<ShellSection*>{&layered, &homogeneous}) {
        const Vector deformation{0, 0, 0, 0, 0, 0, 1, 2};
        // The first shear strain meets the last modulus, 1 · 31, and the second the one before it,
        // 2 · 23 = 46. Unequal moduli make a swap visible.
        const Vector expected{0, 0, 0, 0, 0, 0, 31, 46};
        section->setTrialSectionDeformation(deformation);
        EXPECT_TRUE(near(section->getStressResultant(), expected, 1e-7));
        EXPECT_TRUE(near(section->getSectionTangent() * deformation, expected, 1e-7));
    }
}

TEST_F(ShellSections, FirstLayerLiesAtNegativeZ) {
    const auto section =
        make(3, "nDMaterial ElasticIsotropic 1 300 0; nDMaterial ElasticIsotropic 2 100 0\n"
                "section LayeredShell 1 3 1 1 2 1 2 1");
    section->setTrialSectionDeformation({1, 0, 0, 0, 0, 0, 0, 0});
    // The layers lie at z = −1, 0 and 1, so the force is 300 + 100 + 100 and the moment −300 + 100
    // = −200. Stacked the other way, the moment would be +200.
    EXPECT_TRUE(near(section->getStressResultant(), {500, 0, 0, -200, 0, 0, 0, 0}, 1e-10));
}

} // namespace
} // namespace velmora
