/*
 * Tabulates brick shape functions at Gauss points and finds the Gauss point that belongs to a
 * corner.
 */
#include "element/continuum/BrickShapes.h"

#include <algorithm>
#include <cmath>

namespace velmora {

constexpr int numCorners = 8;

int brick20ShapeAtGaussPoints(BrickShapeTable& table, int nint, int nen) {
    if ((nint != numCorners && nint != maxBrickNodes) || nen < numCorners || nen > maxBrickNodes)
        return -1;
    std::array<bool, maxBrickNodes> present{};
    std::fill_n(present.begin(), nen, true);

    const bool twoPoints = nint == numCorners;
    for (int j = 0; j < nint; ++j) {
        // Node positions double as the pattern of the rule: scaled towards the centre, node j
        // becomes point j.
        NaturalPoint point = brickNodes[j];
        table.weights[j] = 1;
        for (double& s : point) {
            // The weight is a product over directions: 5/9 cubed at a corner point, 8/9 cubed at
            // the centre.
            if (!twoPoints)
                table.weights[j] *= s == 0 ? 8.0 / 9.0 : 5.0 / 9.0;
            s *= twoPoints ? quadrature::g : std::sqrt(0.6);
        }
        table.shape[j] = brickShapeAtPoint(point, present);
    }
    return 0;
}

int pointInCorner(int node) {
    // Signs identify the octant, so node must be a corner, 0 to 7; a zero coordinate would count
    // as positive.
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
