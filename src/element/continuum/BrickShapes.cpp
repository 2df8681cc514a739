#include "element/continuum/BrickShapes.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int numCorners = 8;

/// The function of one direction that belongs to a node: linear at an end, a bubble in the middle.
struct Factor {
    Factor(double node, double s)
        : value(node == 0 ? 1 - s * s : (1 + node * s) / 2), slope(node == 0 ? -2 * s : node / 2) {}

    double value, slope;
};

std::array<double, 4> hierarchicalFunction(const NaturalPoint& node, const NaturalPoint& point) {
    const Factor a(node[0], point[0]);
    const Factor b(node[1], point[1]);
    const Factor c(node[2], point[2]);
    return {a.slope * b.value * c.value, a.value * b.slope * c.value, a.value * b.value * c.slope,
            a.value * b.value * c.value};
}

} // namespace

BrickShape brickShapeAtPoint(const NaturalPoint& point,
                             const std::array<bool, maxBrickNodes>& present) {
    // From the centre outwards, each function is made to vanish at the later nodes.
    BrickShape shape{};
    for (int a = maxBrickNodes - 1; a >= 0; --a) {
        if (a >= numCorners && !present[a])
            continue;
        shape[a] = hierarchicalFunction(brickNodes[a], point);
        for (int later = std::max(a + 1, numCorners); later < maxBrickNodes; ++later) {
            const double valueThere = hierarchicalFunction(brickNodes[a], brickNodes[later])[3];
            for (int k = 0; k < 4; ++k)
                shape[a][k] -= valueThere * shape[later][k];
        }
    }
    return shape;
}

int brick20ShapeAtGaussPoints(BrickShapeTable& table, int nint, int nen) {
    if ((nint != numCorners && nint != maxBrickNodes) || nen < numCorners || nen > maxBrickNodes)
        return -1;
    std::array<bool, maxBrickNodes> present{};
    std::fill_n(present.begin(), nen, true);

    const bool twoPoints = nint == numCorners;
    for (int j = 0; j < nint; ++j) {
        NaturalPoint point = brickNodes[j];
        table.weights[j] = 1;
        for (double& s : point) {
            if (!twoPoints)
                table.weights[j] *= s == 0 ? 8.0 / 9.0 : 5.0 / 9.0;
            s *= twoPoints ? quadrature::g : std::sqrt(0.6);
        }
        table.shape[j] = brickShapeAtPoint(point, present);
    }
    return 0;
}

int pointInCorner(int node) {
    const auto sameSide = [&](const QuadraturePoint& point) {
        for (int k = 0; k < 3; ++k)
            if ((point.position[k] < 0) != (brickNodes[node][k] < 0))
                return false;
        return true;
    };
    const QuadratureRule rule = quadrature::gauss2x2x2;
    return static_cast<int>(std::find_if(rule.begin(), rule.end(), sameSide) - rule.begin());
}

} // namespace velmora
