#include "element/continuum/BrickShapes.h"
#include "element/continuum/SmallMatrices.h"
#include "support/Compare.h"

namespace velmora {

namespace {

TEST(BrickShapes, InterpolateTheirNodesAndLinearFields) {
    for (int count = 8; count <= maxBrickNodes; ++count) {
        std::array<bool, maxBrickNodes> present{};
        std::fill_n(present.begin(), count, true);
        for (int at = 0; at < count; ++at) {
            const BrickShape shape = brickShapeAtPoint(brickNodes[at], present);
            for (int a = 0; a < maxBrickNodes; ++a)
                EXPECT_EQ(shape[a][3], a == at) << count << " nodes";
        }
        // The field 1 + ξ + 2η + 3ζ, with its gradient.
        const BrickShape shape = brickShapeAtPoint({0.3, -0.6, 0.2}, present);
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
            EXPECT_NEAR(volume, a < 8 ? -1 : 4.0 / 3.0, 1e-13);
        }
    }
    EXPECT_EQ(brick20ShapeAtGaussPoints(table, 9, 20), -1);
    EXPECT_EQ(brick20ShapeAtGaussPoints(table, 8, 7), -1);
}

TEST(SmallMatrices, Eigenvalues) {
    const Vec3 oneRotation = symmetricEigenvalues3x3({{2, 1, 0}, {1, 2, 0}, {0, 0, 5}});
    EXPECT_TRUE(near(Vector(oneRotation), {3, 1, 5}, 1e-14));
    Vec3 full = symmetricEigenvalues3x3({{7, -2, 0}, {-2, 6, -2}, {0, -2, 5}});
    std::sort(full.begin(), full.end());
    EXPECT_TRUE(near(Vector(full), {3, 6, 9}, 1e-12));
}

} // namespace

} // namespace velmora
