/*
 * Runs the shared ElementContract suite over plane and solid continuum elements, with and without
 * pore pressure, and checks particular results against closed-form values. The rows come from a
 * few builders that join common materials and nodes with an element command; rows() then adjusts
 * single fields for elements that differ. Expected masses are volume times density and expected
 * patch stresses are volume times stress, so they depend on the node coordinates and material
 * constants at the top. The separate tests build an ElementRig, move it to chosen nodal values and
 * read forces, matrices or drawn shapes, committing first where the result depends on the
 * committed state.
 */
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"

#include "core/Information.h"
#include "domain/parameter/Parameter.h"
#include "material/nd/MaterialPoints.h"
#include "material/nd/NDMaterial.h"

#include <cmath>

namespace velmora {

namespace {

// Both have λ = G = 120.
const std::string materials = "nDMaterial ElasticIsotropic 1 300 0.25 2\n"
                              "nDMaterial J2 2 200 120 1 1.5 40 10\n";
// Of area 4.5.
const std::string quadNodes = "node 1 0 0; node 2 2 0; node 3 3 2; node 4 0.5 2\n";
// The frustum of a leaning pyramid, of volume 7.
const std::string brickNodes = "node 1 0 0 0; node 2 2 0 0; node 3 2 2 0; node 4 0 2 0\n"
                               "node 5 1 0.3 3; node 6 2 0.3 3; node 7 2 1.3 3; node 8 1 1.3 3\n";

// The strains are 1, 2 and a shear of 3 + 1 = 4, times 1e-4; the unequal off-diagonal terms add a
// rotation that must cause no stress. In plane strain, λ (1 + 2) + 2G * 1 = 360 + 240 = 600 along
// x, 360 + 480 = 840 along y, and the shear is 120 * 4 = 480. In plane stress, E / (1 - ν²) = 320
// gives 320 * 1.5 = 480 and 320 * 2.25 = 720. Both materials share these results, since 300 / (2 *
// 1.25) = 120 and 200 - 2 * 120 / 3 = 120.
const Matrix planeGradient = 1e-4 * Matrix{{1, 3}, {1, 2}};
const Matrix planeStrainStress = 1e-4 * Matrix{{600, 480}, {480, 840}};
const Matrix planeStressStress = 1e-4 * Matrix{{480, 480}, {480, 720}};
// The normal strains 1, 2 and -1 have the sum 2, so the normal stresses are 240 + 240 = 480, 240 +
// 480 = 720 and 240 - 240 = 0. The shears 4, 1 and 2 times 120 give 480, 120 and 240. The factor 7
// is the volume of the frustum.
const ElementRow::Patch solidPatch{1e-4 * Matrix{{1, 3, 0}, {1, 2, 1}, {2, 0, -1}},
                                   7e-4 * Matrix{{480, 480, 240}, {480, 720, 120}, {240, 120, 0}}};

ElementRow plane(const char* name, const char* element, double mass, const Matrix& stress) {
    // The patch stress is integrated over a volume of 4.5 * 0.5 = 2.25. Elements whose command
    // takes no thickness have twice that volume, so their callers pass the stress doubled.
    return {.name = name,
            .ndm = 2,
            .ndf = 2,
            .script = materials + quadNodes + element,
            .amplitude = 0.03,
            .totalMass = mass,
            .multipliesStiffnessExactly = true,
            .patch = {{planeGradient, 2.25 * stress}}};
}

/// An element on the first three of `quadNodes`, of area 2 and here of volume 1.
ElementRow triangle(const char* name, int ndf, const char* element, double mass,
                    const Matrix& stress) {
    // With ndf 3 the nodes have one DOF more than the plane element uses, while the row's own ndf
    // stays 2.
    const std::string nodes = ndf == 2
                                  ? "node 1 0 0; node 2 2 0; node 3 3 2\n"
                                  : "node 1 0 0 -ndf 3; node 2 2 0 -ndf 3; node 3 3 2 -ndf 3\n";
    // The volume of 1 is why the stress goes into the patch unscaled, and why the masses equal the
    // densities: 2 from material 1, or 4 where the element command gives it.
    return {.name = name,
            .ndm = 2,
            .ndf = 2,
            .script = materials + nodes + element,
            .amplitude = 0.03,
            .totalMass = mass,
            .hasRotations = false,
            .multipliesStiffnessExactly = true,
            .patch = {{planeGradient, stress}}};
}

ElementRow solid(const char* name, const char* element, double mass) {
    // The mass is passed in because it depends on the material: 7 * 2 = 14 with material 1, and 0
    // with material 2, which has no density.
    return {.name = name,
            .ndm = 3,
            .ndf = 3,
            .script = materials + brickNodes + element,
            .amplitude = 0.03,
            .totalMass = mass,
            .multipliesStiffnessExactly = true,
            .patch = solidPatch};
}

/// The row of a u-p element: each node has the pore pressure after its displacements, which
/// Rayleigh's mass term leaves undamped, and no rotations.
ElementRow withPorePressure(ElementRow row) {
    // The pressure comes after the ndm displacements, so its zero-based index at a node is ndm
    // itself. The row is taken by value and the other expectations pass through, so callers set
    // those first.
    row.ndf = row.ndm + 1;
    row.hasRotations = false;
    row.undampedMassDOF = row.ndm;
    return row;
}

std::vector<ElementRow> rows() {
    // Plastic rows on material 2 expect no mass unless the element command supplies a density.
    // PlasticQuad does: 4 * 2.25 = 9.
    std::vector<ElementRow> all{
        plane("ElasticQuad", "element quad 1 1 2 3 4 0.5 PlaneStress 1", 4.5, planeStressStress),
        plane("PlasticQuad", "element quad 1 1 2 3 4 0.5 PlaneStrain2D 2 0 4", 9,
              planeStrainStress),
        solid("ElasticBrick", "element stdBrick 1 1 2 3 4 5 6 7 8 1", 14),
        solid("PlasticBrick", "element stdBrick 1 1 2 3 4 5 6 7 8 2", 0),
        plane("ElasticSSPquad", "element SSPquad 1 1 2 3 4 1 PlaneStrain 0.5", 4.5,
              planeStrainStress),
        plane("PlasticSSPquad", "element SSPquad 1 1 2 3 4 2 PlaneStress 0.5", 0,
              planeStressStress),
    };
    // Its initial stiffness is the current one, which the first update after a restore changes.
    all.back().startsAtInitialStiffness = false;

    all.push_back(triangle("ElasticTri31", 2, "element tri31 1 1 2 3 0.5 PlaneStress 1", 2,
                           planeStressStress));
    all.push_back(triangle("PlasticTri31OnNodesOfThreeDOFs", 3,
                           "element Tri31 1 1 2 3 0.5 PlaneStrain 2 0 4", 4, planeStrainStress));
    // In the plane z = 5, where the shifts of z = 5 along x and y that the gradient adds are
    // rigid; there is no mass, which the plane would give in two directions of three.
    ElementRow inSpace{.name = "ElasticQuad3d",
                       .ndm = 3,
                       .ndf = 3,
                       .script = materials +
                                 "nDMaterial ElasticIsotropic 3 300 0.25\n"
                                 "node 1 0 0 5; node 2 2 0 5; node 3 3 2 5; node 4 0.5 2 5\n"
                                 "element quad3d 1 1 2 3 4 0.5 PlaneStress 3",
                       .amplitude = 0.03,
                       .multipliesStiffnessExactly = true,
                       .patch = {{1e-4 * Matrix{{1, 3, 2}, {1, 2, -1}, {0, 0, 0}},
                                  2.25e-4 * Matrix{{480, 480, 0}, {480, 720, 0}, {0, 0, 0}}}}};
    all.push_back(inSpace);

    // This command has no thickness, so the volume is 4.5: the mass is 4.5 * 2 = 9 and the stress
    // counts twice.
    all.push_back(plane("ElasticEnhancedQuad", "element enhancedQuad 1 1 2 3 4 PlaneStress 1", 9,
                        2 * planeStressStress));
    // Where the hardening is small against the shear modulus and the strains are many times the
    // yield strain, the iteration that solves the enhanced parameters may not converge, and the
    // element refuses the step; this path stays within a few yield strains.
    all.push_back(plane("PlasticEnhancedQuad",
                        "nDMaterial J2 3 200 120 1 1.5 40 60\n"
                        "element enhancedQuad 1 1 2 3 4 PlaneStrain 3",
                        0, 2 * planeStrainStress));
    // A third of the amplitude that plane() sets. Material 3 also hardens with 60 where material 2
    // has 10.
    all.back().amplitude = 0.01;
    all.back().replayTolerance = 1e-9;
    all.push_back(
        plane("ElasticMixedQuad", "element bbarQuad 1 1 2 3 4 1", 9, 2 * planeStrainStress));
    all.push_back(
        plane("PlasticMixedQuad", "element mixedQuad 1 1 2 3 4 2", 0, 2 * planeStrainStress));
    all.push_back(solid("ElasticBbarBrick", "element bbarBrick 1 1 2 3 4 5 6 7 8 1", 14));
    all.push_back(solid("PlasticBbarBrick", "element bbarBrick 1 1 2 3 4 5 6 7 8 2", 0));

    // The element text is left empty because the whole script is replaced next. Nodes 5 to 8 halve
    // the edges and node 9 is the mean of the corners, (1.375, 1), so the area and the expected
    // patch are those of the four-node quad.
    ElementRow nineNodes = plane("ElasticNineNodeQuad", "", 9, 2 * planeStrainStress);
    nineNodes.script = materials + quadNodes +
                       "node 5 1 0; node 6 2.5 1; node 7 1.75 2; node 8 0.25 1; node 9 1.375 1\n"
                       "element nineNodeMixedQuad 1 1 2 3 4 5 6 7 8 9 1";
    // The vector keeps a copy, so the same row can be turned into the plastic one below.
    all.push_back(nineNodes);
    nineNodes.name = "PlasticNineNodeQuad";
    // Swaps the material tag, which works as long as the script ends in that single digit.
    nineNodes.script.replace(nineNodes.script.size() - 1, 1, "2");
    nineNodes.totalMass = 0;
    all.push_back(nineNodes);

    for (const char* material : {"1", "2"}) {
        ElementRow up = plane("", "", 9, planeStrainStress);
        // The tags are C strings, so one side is made a std::string; comparing them directly would
        // compare pointers.
        up.name = material == std::string("1") ? "ElasticQuadUP" : "PlasticQuadUP";
        up.script = materials + quadNodes + "element quadUP 1 1 2 3 4 0.5 " + material +
                    " 2.2 1.5 0.01 0.02";
        // The solid's density alone makes this mass: 2 * 2.25 = 4.5.
        up.totalMass = material == std::string("1") ? 4.5 : 0;
        all.push_back(withPorePressure(up));
    }
    for (const char* material : {"1", "2"}) {
        const bool elastic = material == std::string("1");
        ElementRow up = plane("", "", elastic ? 4.5 : 0, planeStrainStress);
        up.name = elastic ? "ElasticSSPquadUP" : "PlasticSSPquadUP";
        up.script = materials + quadNodes + "element SSPquadUP 1 1 2 3 4 " + material +
                    " 0.5 2.2 1.5 0.01 0.02 0.7 0.3";
        // As SSPquad: its initial stiffness is the current one.
        up.startsAtInitialStiffness = elastic;
        all.push_back(withPorePressure(up));
    }
    for (const char* material : {"1", "2"}) {
        const bool elastic = material == std::string("1");
        ElementRow up = plane("", "", elastic ? 4.5 : 0, planeStrainStress);
        up.name = elastic ? "ElasticNineFourNodeQuadUP" : "PlasticNineFourNodeQuadUP";
        // The mid-edge and centre nodes have displacements alone, which their -ndf 2 states; the
        // corners take the default of three DOFs and so have the pressure.
        up.script = materials + quadNodes +
                    "node 5 1 0 -ndf 2; node 6 2.5 1 -ndf 2; node 7 1.75 2 -ndf 2\n"
                    "node 8 0.25 1 -ndf 2; node 9 1.375 1 -ndf 2\n"
                    "element 9_4_QuadUP 1 1 2 3 4 5 6 7 8 9 0.5 " +
                    material + " 2.2 1.5 0.01 0.02";
        all.push_back(withPorePressure(up));
    }
    // A multi-yield soil in its elastic stage, of G = 120 and K = 200 as material 1.
    ElementRow bbarUP = plane("ElasticBbarQuadUP", "", 9, planeStrainStress);
    // The soil has the density 2, so the mass is again 2 * 2.25 = 4.5. Its λ is 200 - 2 * 120 / 3
    // = 120, which is what makes planeStrainStress valid here.
    bbarUP.script = materials + quadNodes +
                    "nDMaterial PressureIndependMultiYield 3 2 2 120 200 30 0.1\n"
                    "element bbarQuadUP 1 1 2 3 4 0.5 3 2.2 1.5 0.01 0.02";
    bbarUP.totalMass = 4.5;
    all.push_back(withPorePressure(bbarUP));
    // Their stresses are differentiated through the materials, so E and ν of the elastic one,
    // served in plane stress through a three-dimensional copy, are exact; the plastic one has no
    // sensitivities, which adds nothing.
    const std::vector<ElementRow::Quantity> elasticConstants = {{"element 1 material E", 300},
                                                                {"element 1 material nu", 0.25}};
    all.push_back(plane("ElasticQuadWithSensitivity",
                        "nDMaterial PlaneStress 3 1\n"
                        "element quadWithSensitivity 1 1 2 3 4 0.5 PlaneStress 3",
                        4.5, planeStressStress));
    all.back().sensitiveTo = elasticConstants;
    all.push_back(plane("PlasticQuadWithSensitivity",
                        "element quadWithSensitivity 1 1 2 3 4 0.5 PlaneStrain2D 2 0 4", 9,
                        planeStrainStress));
    all.push_back(solid("ElasticBbarBrickWithSensitivity",
                        "element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 1", 14));
    all.back().sensitiveTo = elasticConstants;
    all.push_back(solid("PlasticBbarBrickWithSensitivity",
                        "element bbarBrickWithSensitivity 1 1 2 3 4 5 6 7 8 2", 0));

    // The frustum of `brickNodes` with its mid-edge nodes in the middle of its edges.
    ElementRow twenty = solid("ElasticTwentyNodeBrick", "", 14);
    twenty.script = materials + brickNodes +
                    "node 9 1 0 0; node 10 2 1 0; node 11 1 2 0; node 12 0 1 0\n"
                    "node 13 1.5 0.3 3; node 14 2 0.8 3; node 15 1.5 1.3 3; node 16 1 0.8 3\n"
                    "node 17 0.5 0.15 1.5; node 18 2 0.15 1.5; node 19 2 1.65 1.5\n"
                    "node 20 0.5 1.65 1.5\n"
                    "element 20NodeBrick 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 1";
    all.push_back(twenty);
    twenty.name = "PlasticTwentyNodeBrick";
    // The script ends in the material tag, so changing its last character selects material 2.
    twenty.script.back() = '2';
    twenty.totalMass = 0;
    all.push_back(twenty);
    // The same frustum, its corners with the pore pressure.
    for (const char* material : {"1", "2"}) {
        const bool elastic = material == std::string("1");
        ElementRow up = solid("", "", elastic ? 14 : 0);
        up.name = elastic ? "ElasticTwentyEightNodeBrickUP" : "PlasticTwentyEightNodeBrickUP";
        // Nodes 9 to 20 state -ndf 3 and have no pressure; the corners take the row's default of
        // four DOFs.
        up.script = materials + brickNodes +
                    "node 9 1 0 0 -ndf 3; node 10 2 1 0 -ndf 3; node 11 1 2 0 -ndf 3\n"
                    "node 12 0 1 0 -ndf 3; node 13 1.5 0.3 3 -ndf 3; node 14 2 0.8 3 -ndf 3\n"
                    "node 15 1.5 1.3 3 -ndf 3; node 16 1 0.8 3 -ndf 3\n"
                    "node 17 0.5 0.15 1.5 -ndf 3; node 18 2 0.15 1.5 -ndf 3\n"
                    "node 19 2 1.65 1.5 -ndf 3; node 20 0.5 1.65 1.5 -ndf 3\n"
                    "element 20_8_BrickUP 1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 " +
                    material + " 2.2 1.5 0.01 0.02 0.03";
        all.push_back(withPorePressure(up));
    }
    // On the frustum, whose Jacobian is far from constant: the nodal weights still sum to the
    // volume, and the mean gradient keeps the patch exact.
    for (const char* material : {"1", "2"}) {
        const bool elastic = material == std::string("1");
        ElementRow brick =
            solid(elastic ? "ElasticSSPbrick" : "PlasticSSPbrick", "", elastic ? 14 : 0);
        brick.script = materials + brickNodes + "element SSPbrick 1 1 2 3 4 5 6 7 8 " + material;
        // As SSPquad: its initial stiffness is the current one.
        brick.startsAtInitialStiffness = elastic;
        all.push_back(brick);
        // Copied after the stiffness flag is set, so the u-p brick inherits it along with the mass
        // and the patch.
        ElementRow up = brick;
        up.name = elastic ? "ElasticSSPbrickUP" : "PlasticSSPbrickUP";
        up.script = materials + brickNodes + "element SSPbrickUP 1 1 2 3 4 5 6 7 8 " + material +
                    " 2.2 1.5 0.01 0.02 0.03 0.7 0.3";
        all.push_back(withPorePressure(up));
    }
    for (const char* type : {"brickUP", "bbarBrickUP"}) {
        for (const char* material : {"1", "2"}) {
            const bool elastic = material == std::string("1");
            ElementRow up = solid("", "", elastic ? 14 : 0);
            // Without the std::string, the + would join two C strings, which does not compile.
            up.name = std::string(elastic ? "Elastic" : "Plastic") +
                      (type == std::string("brickUP") ? "BrickUP" : "BbarBrickUP");
            up.script = materials + brickNodes + "element " + type + " 1 1 2 3 4 5 6 7 8 " +
                        material + " 2.2 1.5 0.01 0.02 0.03";
            all.push_back(withPorePressure(up));
        }
    }
    return all;
}

// The table is made by a call, so rows can be built in loops and altered after they are added;
// their names must still be unique.
INSTANTIATE_TEST_SUITE_P(Continuum, ElementContract, testing::ValuesIn(rows()), nameOfRow);

// The cube has side 3 and density 2, so its mass is 54. The trilinear shape functions give 54 / 27
// = 2 for a node with itself, 54 / 54 = 1 along an edge, 54 / 108 = 0.5 across a face and 54 / 216
// = 0.25 through the body. Columns 0, 3, 6 and 18 are the x DOFs of nodes 1, 2, 3 and 7 in the
// element's order; column 1 is the y DOF of node 1 and must not couple.
TEST(Brick, HasTheConsistentMassOfACube) {
    ElementRig rig(3, 3,
                   materials + "block3D 1 1 1 1 1 stdBrick 1 {1 0 0 0 2 3 0 0 3 3 3 0 4 0 3 0 "
                               "5 0 0 3 6 3 0 3 7 3 3 3 8 0 3 3}");
    const Matrix& M = rig.element().getMass();
    const Vector firstRow{M(0, 0), M(0, 1), M(0, 3), M(0, 6), M(0, 18)};
    EXPECT_TRUE(near(firstRow, {2, 0, 1, 0.5, 0.25}, 1e-13));
}

TEST(Brick, IsDrawnInOneColourUnlessAStressOrAMissingModeIsChosen) {
    ElementRig rig(3, 3, materials + brickNodes + "element stdBrick 1 1 2 3 4 5 6 7 8 1");
    // A uniform strain of 1/8 along x, which gives a lateral stress of 120 / 8 = 15.
    rig.moveTo(rig.collect([](const Node& node, Vector& u) { u = {node.getCrds()(0) / 8, 0, 0}; }));
    rig.commit();
    // The drawing magnifies displacements by 4, so x = 2 reaches 2 + 4 * 0.25 = 3. Mode 2 shows
    // the lateral stress 15, and mode 3 the constant 1. Mode -1 asks for a vibration mode that was
    // never computed, so the brick appears at rest with the value 0. The reach can be compared
    // exactly because these are binary fractions.
    const std::tuple<int, double, double> cases[] = {{2, 3, 15}, {3, 3, 1}, {-1, 2, 0}};
    for (const auto& [mode, reach, value] : cases) {
        RecordingRenderer renderer;
        rig.element().displaySelf(renderer, mode, 4, {});
        ASSERT_FALSE(renderer.shapes.empty());
        double largestX = 0;
        for (const auto& shape : renderer.shapes) {
            EXPECT_NEAR(shape.values(0), value, 1e-12) << mode;
            for (int a = 0; a < shape.points.noRows(); ++a)
                largestX = std::max(largestX, shape.points(a, 0));
        }
        EXPECT_EQ(largestX, reach) << mode;
    }
}

// A stress that varies over the cube tells the Gauss points apart, so a wrong pairing of corners
// and points shows up. Uniform strain would hide it.
TEST(Brick, ShowsAtEachCornerTheStressOfTheGaussPointThere) {
    ElementRig rig(3, 3,
                   materials + "node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0\n"
                               "node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1\n"
                               "element stdBrick 1 1 2 3 4 5 6 7 8 1");
    // u = c x (1 + 2y + 4z) along x: the stress σxx = (λ + 2G) c (1 + 2y + 4z).
    constexpr double c = 1e-3;
    rig.moveTo(rig.collect([](const Node& node, Vector& u) {
        const Vector& x = node.getCrds();
        u = {c * x(0) * (1 + 2 * x(1) + 4 * x(2)), 0, 0};
    }));
    rig.commit();
    RecordingRenderer renderer;
    // With the magnification 0 the drawn points are the corners at rest, which the code below maps
    // back to Gauss points.
    rig.element().displaySelf(renderer, 1, 0, {});
    ASSERT_EQ(renderer.shapes.size(), 6u);
    const double g = 1 / std::sqrt(3.0);
    for (const auto& face : renderer.shapes) {
        for (int a = 0; a < face.points.noRows(); ++a) {
            // Moves a corner coordinate to that of its nearest Gauss point: 0 becomes 0.2113 and 1
            // becomes 0.7887. At the corner (1, 1, 1) the expected value is 0.36 * (1 + 6 *
            // 0.7887) = 2.06, while the stress at the corner itself would be 2.52.
            const double y = 0.5 + g * (face.points(a, 1) - 0.5);
            const double z = 0.5 + g * (face.points(a, 2) - 0.5);
            EXPECT_NEAR(face.values(a), 360 * c * (1 + 2 * y + 4 * z), 1e-12);
        }
    }
}

TEST(SSPquad, BendsARectangleExactlyAndStaysPositiveWhenSkewed) {
    {
        // u = x y over 4 by 2: the energy is half of dc ∫ y² dV / 4, with dc = 4G.
        ElementRig rig(2, 2,
                       materials + "node 1 -2 -1; node 2 2 -1; node 3 2 1; node 4 -2 1\n"
                                   "element SSPquad 1 1 2 3 4 1 PlaneStress 0.5");
        // The nodal values of x y at the corners, with no motion along y. The product u.P is twice
        // the energy: ∫ y² dV is 0.5 * 4 * 2/3 = 4/3, and 480 / 4 * 4/3 = 160.
        const Vector u{2, 0, -2, 0, 2, 0, -2, 0};
        EXPECT_NEAR(u.dot(rig.moveTo(u)), 120 * 4.0 / 3.0, 1e-10);
    }
    ElementRig rig(2, 2,
                   materials + "node 1 0 0; node 2 1 0.8; node 3 4 4; node 4 3 3.2\n"
                               "element SSPquad 1 1 2 3 4 1 PlaneStress 1");
    // Turns the alternating hourglass motion through half a circle. The other half adds nothing,
    // since reversing the motion of an elastic element reverses its forces and leaves the product
    // unchanged.
    for (double angle = 0; angle < 3.2; angle += 0.1) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const Vector hourglass{c, s, -c, -s, c, s, -c, -s};
        EXPECT_GT(hourglass.dot(rig.moveTo(hourglass)), 0) << angle;
    }
}

TEST(SSPupElements, DampWithTheCurrentStiffnessForEveryRayleighStiffnessTerm) {
    const std::pair<int, std::string> elements[] = {
        {2, quadNodes + "element SSPquadUP 1 1 2 3 4 2 0.5 2.2 1.5 0.01 0.02 0.7 0.3"},
        {3, brickNodes + "element SSPbrickUP 1 1 2 3 4 5 6 7 8 2 2.2 1.5 0.01 0.02 0.03 0.7 0.3"}};
    for (const auto& [ndm, element] : elements) {
        ElementRig rig(ndm, ndm + 1, materials + element);
        Element& up = rig.element();
        Vector u(rig.numDOF());
        // Repeats the values -0.04, 0, 0.04, -0.02 and 0.02, an uneven pattern that strains the
        // element in several ways at once.
        for (int i = 0; i < u.Size(); ++i)
            u(i) = 0.02 * ((i * 7) % 5 - 2);
        // Commits at u and then stays on trial at 2u, so a damping matrix built from the committed
        // stiffness would differ from one built from the current stiffness. The result is copied
        // because the element is moved again before the two matrices are compared.
        const auto dampingWith = [&](const RayleighFactors& factors) {
            up.setRayleighDampingFactors(factors);
            rig.moveTo(u);
            rig.commit();
            // Past yield, the trial tangent is not the committed one.
            rig.moveTo(2 * u);
            return Matrix(up.getDamp());
        };
        const Matrix current = dampingWith({.betaK = 0.1});
        // The second call starts from the state the first one committed at u, so returning to u
        // adds no strain and both matrices belong to the same trial step.
        EXPECT_TRUE(near(dampingWith({.betaKc = 0.1}), current, 1e-6)) << ndm;
        rig.moveTo(Vector(rig.numDOF()));
        rig.commit();
    }
}

TEST(SSPbrickUP, TakesItsPermeabilitiesAsParametersOnceItsDampingIsFormed) {
    const std::string element = "element SSPbrickUP 1 1 2 3 4 5 6 7 8 1 2.2 1.5 ";
    ElementRig given(3, 4, materials + brickNodes + element + "0.1 0.2 0.3 0.7 0.3");
    ElementRig updated(3, 4, materials + brickNodes + element + "0 0 0 0.7 0.3");
    // Asking for the damping before the update matters: if the element kept a matrix formed with
    // zero permeabilities, the comparison below would fail.
    const Matrix dry = updated.element().getDamp();
    // The three values are those in the script of the other rig, in the same order, so the two
    // elements should end up alike.
    for (const auto& [id, value] : {std::pair{3, 0.1}, std::pair{4, 0.2}, std::pair{6, 0.3}}) {
        Information info(value);
        EXPECT_EQ(updated.element().updateParameter(id, info), 0) << id;
    }
    EXPECT_TRUE(near(updated.element().getDamp(), given.element().getDamp(), 1e-14));
    // Shows that the permeabilities reach the damping at all; otherwise the match above would
    // prove nothing.
    EXPECT_FALSE(near(updated.element().getDamp(), dry, 1e-6));
    // Id 5 is no permeability: it goes to the material, which has none such.
    Information five(1.0);
    EXPECT_EQ(updated.element().updateParameter(5, five), -1);
}

TEST(BbarQuadUP, HandsAParameterOfAHundredTimesAPointToThatPointsMaterial) {
    ElementRig rig(2, 3,
                   materials + quadNodes +
                       "nDMaterial PressureIndependMultiYield 3 2 2 120 200 30 0.1\n"
                       "element bbarQuadUP 1 1 2 3 4 0.5 3 2.2 1.5 0.01 0.02");
    // The cast to a reference throws if the element does not offer its point materials, so the
    // test cannot run on with a null pointer.
    const auto points = dynamic_cast<MaterialPoints&>(rig.element()).getPointMaterials();
    // 10 is the shear modulus of the multi-yield soil.
    Information modulus(600.0);
    // The hundreds give the point, counted from 1, and the rest is the material's own id. 500
    // would be a fifth point where the quad has four, and 99 names no point; both are refused.
    EXPECT_EQ(rig.element().updateParameter(500, modulus), -1);
    EXPECT_EQ(rig.element().updateParameter(99, modulus), -1);
    // Moving to zero displacements updates the materials, so that their tangent can be read. The
    // same call is needed again after the parameter changes.
    rig.moveTo(Vector(rig.numDOF()));
    EXPECT_EQ(points[1]->getTangent()(3, 3), 120);
    // 210 is id 10 at the second point, which is points[1] when counted from zero.
    EXPECT_EQ(rig.element().updateParameter(210, modulus), 0);
    rig.moveTo(Vector(rig.numDOF()));
    EXPECT_EQ(points[1]->getTangent()(3, 3), 600);
}

TEST(EnhancedQuad, FailsAnUpdateWhoseParametersCannotBeSolved) {
    // Nodes 1 and 2 held, nodes 3 and 4 moved far beyond yield, on a J2 material without and with
    // a little linear hardening once the exponential one is spent.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "EnhancedQuad::update() - no stiffness against the enhanced strain parameters\n"},
        {"2", "Exceeded 10 iterations solving for enhanced strain parameters \n"}};
    for (const auto& [hardening, message] : cases) {
        ElementRig rig(2, 2,
                       "nDMaterial J2 2 200 120 1 1.5 40 " + std::string(hardening) + "\n" +
                           quadNodes + "element enhancedQuad 1 1 2 3 4 PlaneStrain 2");
        // Sets the trial displacements at the nodes directly, so that update() is first called by
        // the test, which can then check its return value and its message.
        rig.distribute({0, 0, 0, 0, 0.5, -0.3, 0.1, 0.4},
                       [](Node& node, const Vector& share) { node.setTrialDisp(share); });
        // Created after the rig is built and just before the update, so the captured text can be
        // compared as a whole.
        ErrorCapture messages;
        EXPECT_LT(rig.element().update(), 0) << hardening;
        EXPECT_EQ(messages.text(), message);
    }
}

TEST(FourNodeQuad, IsDrawnDisplacedWithTheChosenStress) {
    ElementRig rig(2, 2,
                   materials + "node 1 0 0; node 2 2 0; node 3 2 1; node 4 0 1\n"
                               "element quad 1 1 2 3 4 1 PlaneStrain 1");
    // Stretches the quad by 0.25 over its length of 2, a strain of 1/8, so the stress across it is
    // 120 / 8 = 15. Magnified by 4, the right edge is drawn at 2 + 1 = 3.
    rig.moveTo({0, 0, 0.25, 0, 0.25, 0, 0, 0});
    rig.commit();
    RecordingRenderer renderer;
    rig.element().displaySelf(renderer, 2, 4, {});
    ASSERT_EQ(renderer.shapes.size(), 1u);
    EXPECT_EQ(renderer.shapes[0].points, (Matrix{{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {0, 1, 0}}));
    EXPECT_TRUE(near(renderer.shapes[0].values, {15, 15, 15, 15}, 1e-12));
}

TEST(AV3D4, DampingFollowsTheBulkModulusAsOneOverItsSquareRoot) {
    // On the unit square with Kf = 4 and rho = 1, C = M / 2 with M the consistent surface
    // matrix, and dC/dKf = -C / (2 Kf) = -M / 16.
    ElementRig rig(3, 1,
                   "nDMaterial AcousticMedium 1 4 1\n"
                   "node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0\n"
                   "element AV3D4 1 1 2 3 4 1");
    rig.run("parameter 1 element 1 material Kf");
    // The parameter has to be active before the sensitivity is requested, since the derivative is
    // taken with respect to the active one.
    rig.domain().getParameter(1)->activate(true);
    // The weights 4, 2 and 1 belong to the node itself, its edge neighbours and the opposite
    // corner. The entries add up to 36 / 36 = 1, the area of the square.
    const Matrix M = (1.0 / 36) * Matrix{{4, 2, 1, 2}, {2, 4, 2, 1}, {1, 2, 4, 2}, {2, 1, 2, 4}};
    EXPECT_TRUE(near(rig.element().getDamp(), 0.5 * M, 1e-12));
    EXPECT_TRUE(near(rig.element().getDampSensitivity(0), (-1.0 / 16) * M, 1e-12));
}

TEST(AC3D8, ResistingForceFollowsTheDensityAsOneOverIt) {
    // The gradient of the pressure over rho: at fixed pressures dP/drho = -P / rho.
    ElementRig rig(3, 1,
                   "nDMaterial AcousticMedium 1 4 2\n"
                   "node 1 0 0 0; node 2 1 0 0; node 3 1 1 0; node 4 0 1 0\n"
                   "node 5 0 0 1; node 6 1 0 1; node 7 1 1 1; node 8 0 1 1\n"
                   "element AC3D8 1 1 2 3 4 5 6 7 8 1");
    rig.run("parameter 1 element 1 material rho");
    rig.domain().getParameter(1)->activate(true);
    // The pressures are uneven on purpose: a uniform pressure has no gradient and would give no
    // forces. With rho = 2 the expected derivative is -P / 2.
    const Vector P = rig.moveTo({0, 1, 3, 0.5, 0, 2, 1, -1});
    // Stops the test if the forces vanish, because zero would match any multiple of itself.
    ASSERT_GT(P.pNorm(0), 0.1);
    EXPECT_TRUE(near(rig.element().getResistingForceSensitivity(0), -0.5 * P, 1e-12));
}

} // namespace

} // namespace velmora
