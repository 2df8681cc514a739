/*
 * Checks brick shape functions, a 3x3 eigenvalue routine and the stiffness of an isoparametric
 * hexahedron against results worked out independently. The shape function tests use properties
 * that have known answers: one at the own node, zero at the others, exact linear fields and exact
 * nodal volumes. The stiffness test gives each integration point a material of known tangent and
 * sums BtDB by hand beside the code under test.
 */
#include "element/continuum/BrickShapes.h"
#include "element/continuum/Isoparametric.h"
#include "element/continuum/SmallMatrices.h"
#include "support/Compare.h"

namespace velmora {

namespace {

TEST(BrickShapes, InterpolateTheirNodesAndLinearFields) {
    for (int count = 8; count <= maxBrickNodes; ++count) {
        std::array<bool, maxBrickNodes> present{};
        // Nodes are switched on in order, so each pass adds one node to the eight corners.
        // Functions of absent nodes must come out as zero, which is why the inner loop below runs
        // over the full table and not just to count.
        std::fill_n(present.begin(), count, true);
        for (int at = 0; at < count; ++at) {
            const BrickShape shape = brickShapeAtPoint(brickNodes[at], present);
            for (int a = 0; a < maxBrickNodes; ++a)
                EXPECT_EQ(shape[a][3], a == at) << count << " nodes";
        }
        // The field 1 + ξ + 2η + 3ζ, with its gradient.
        const BrickShape shape = brickShapeAtPoint({0.3, -0.6, 0.2}, present);
        // The row of a node holds three derivatives and then the value, so the weighted sum of
        // rows is the gradient followed by the field: (1, 2, 3) and 1 + 0.3 - 1.2 + 0.6 = 0.7.
        Vector field(4);
        for (int a = 0; a < count; ++a)
            field +=
                Vector(shape[a]) *
                (1 + Vec3(1, 2, 3).dot({brickNodes[a][0], brickNodes[a][1], brickNodes[a][2]}));
        EXPECT_TRUE(near(field, {1, 2, 3, 0.7}, 1e-13)) << count << " nodes";
    }
}

TEST(BrickShapes, GaussRulesGiveTheSerendipityBrickItsNodalVolumes) {
    BrickShapeTable table;
    for (const int numPoints : {8, 27}) {
        ASSERT_EQ(brick20ShapeAtGaussPoints(table, numPoints, 20), 0);
        for (int a = 0; a < 20; ++a) {
            double volume = 0;
            for (int j = 0; j < numPoints; ++j)
                volume += table.shape[j][a][3] * table.weights[j];
            // The negative corner volumes are right for this element: 8 · (-1) + 12 · 4/3 = 8, the
            // volume of the cube of side 2.
            EXPECT_NEAR(volume, a < 8 ? -1 : 4.0 / 3.0, 1e-13);
        }
    }
    // A rule of 9 points and a count of 7 nodes are both refused with -1.
    EXPECT_EQ(brick20ShapeAtGaussPoints(table, 9, 20), -1);
    EXPECT_EQ(brick20ShapeAtGaussPoints(table, 8, 7), -1);
}

TEST(SmallMatrices, Eigenvalues) {
    // The upper block gives 2 ± 1 and the 5 stands alone. The expected order 3, 1, 5 shows that
    // the values come back unsorted.
    const Vec3 oneRotation = symmetricEigenvalues3x3({{2, 1, 0}, {1, 2, 0}, {0, 0, 5}});
    EXPECT_TRUE(near(Vector(oneRotation), {3, 1, 5}, 1e-14));
    // The eigenvalues 3, 6, 9 agree with the trace 18 and the determinant 162. They are sorted
    // here because the routine promises no order.
    Vec3 full = symmetricEigenvalues3x3({{7, -2, 0}, {-2, 6, -2}, {0, -2, 5}});
    std::sort(full.begin(), full.end());
    EXPECT_TRUE(near(Vector(full), {3, 6, 9}, 1e-12));
}

/// A material of a fixed tangent, symmetric or not.
struct FixedTangent final : NDMaterial {
    // The matrix is copied into the member, so a temporary such as a scaled tangent may be passed.
    explicit FixedTangent(const Matrix& D) : NDMaterial(0, 0), D(D) {}
    const Matrix& getTangent() const override { return D; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<NDMaterial> getCopy() const override {
        return std::make_unique<FixedTangent>(D);
    }
    std::string_view getType() const override { return "ThreeDimensional"; }
    int getOrder() const override { return 6; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return 0; }
    Matrix D;
};

TEST(Isoparametric, FormsTheStiffnessOfAnyTangentAsTheSumOfBtDBAtItsPoints) {
    std::vector<std::unique_ptr<Node>> owned;
    std::vector<Node*> nodes;
    const double corners[8][3] = {{0, 0, 0},   {2, 0, 0.1}, {2.2, 2, 0},   {0, 1.8, 0},
                                  {0.1, 0, 3}, {2, 0.3, 3}, {2, 2.3, 3.2}, {0, 2, 2.9}};
    for (int a = 0; a < 8; ++a) {
        // The nodes live on the heap, so the raw pointers stay valid while this vector grows.
        owned.push_back(
            std::make_unique<Node>(a + 1, 3, corners[a][0], corners[a][1], corners[a][2]));
        nodes.push_back(owned.back().get());
    }
    Isoparametric<Hex8, quadrature::gauss2x2x2> kinematics;
    ASSERT_TRUE(kinematics.measure(nodes, 1));

    for (const bool symmetric : {true, false}) {
        Matrix D(6, 6);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j)
                D(i, j) = (i == j ? 10 : 0) +
                          std::sin(symmetric ? 1.0 + i * i + j * j + i * j : 1.0 + i + 7 * j);
        // Guards the test data: each pair across the diagonal must be equal in the symmetric pass
        // and different in the other, or one of the two cases would go untested.
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < i; ++j)
                ASSERT_EQ(D(i, j) == D(j, i), symmetric);
        // The factor runs from 1.0 to 1.7 over the points, so a tangent used at the wrong point
        // changes the sum.
        std::vector<std::unique_ptr<NDMaterial>> materials;
        for (int p = 0; p < 8; ++p)
            materials.push_back(std::make_unique<FixedTangent>((1 + 0.1 * p) * D));

        Matrix K(24, 24);
        kinematics.addStiffness(materials, &NDMaterial::getTangent, K);

        FixedMatrix<24> expected = FixedMatrix<24>::Zero();
        for (int p = 0; p < 8; ++p) {
            MappedPoint<Hex8> point;
            const auto gradients = kinematics.shapeGradients(p);
            std::copy(gradients.begin(), gradients.end(), point.dN.data());
            const FixedMatrix<6, 24> B = SmallStrain<Hex8>::at(point);
            expected +=
                B.transpose() * view<6, 6>(materials[p]->getTangent()) * B * kinematics.volume(p);
        }
        double largest = 0, error = 0;
        for (int i = 0; i < 24; ++i)
            for (int j = 0; j < 24; ++j) {
                largest = std::max(largest, std::abs(expected(i, j)));
                error = std::max(error, std::abs(K(i, j) - expected(i, j)));
            }
        // The bound is relative to the largest entry, as the entries scale with D.
        EXPECT_LT(error, 1e-13 * largest) << symmetric;
    }
}

} // namespace

} // namespace velmora
