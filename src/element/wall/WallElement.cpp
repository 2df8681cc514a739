/*
 * Carries out the work on a wall that does not depend on its fibers' material laws. A failed check
 * of the end nodes returns a negative code through `fail`, and a passed one leaves the height in
 * `layout`, which its shear, stiffness and force formulas read, so the check has to come before
 * them. Drawing pairs the caller's widths with the fiber positions in `layout` by index.
 */
#include "element/wall/WallElement.h"

#include "core/Error.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"

namespace velmora {

const Matrix& WallElement::getMass() const {
    // Only four diagonal entries are written below, so the rest of the matrix has to be zero
    // already.
    Matrix& M = workMatrix();
    WallLayout::setEndMass(nodeMass, M);
    return M;
}

int WallElement::addLoad(ElementalLoad&, double) {
    return fail(-1, getClassType(), "::addLoad - load type unknown for ele with tag: ", getTag(),
                "\n");
}

int WallElement::addLoad(ElementalLoad& load, const Vector&) {
    return addLoad(load, 1.0);
}

int WallElement::connectEnds() {
    const Node& bottom = node(0);
    const Node& top = node(1);
    if (bottom.getCrds().Size() != 2 || top.getCrds().Size() != 2)
        return fail(-1, getClassType(),
                    "::setDomain(): 2 coords required at nodes, not enough provided for  element ",
                    getTag(), "\n");
    const double h = top.getCrds()(1) - bottom.getCrds()(1);
    if (h < 0)
        return fail(-1, "WARNING: Element height is negative. Define Nodes from bottom to top!\n");
    if (h == 0)
        return fail(-1, "WARNING: Element height is ZERO!\n");
    // The comparison has no tolerance: a top node 1e-9 to one side is refused.
    if (top.getCrds()(0) != bottom.getCrds()(0))
        return fail(-1, "WARNING: Element is NOT vertical!\n");
    if (bottom.getNumberDOF() != 3 || top.getNumberDOF() != bottom.getNumberDOF())
        return fail(-1, getClassType(), "::setDomain(): 3 dof required at nodes, ",
                    bottom.getNumberDOF(), " and ", top.getNumberDOF(), " provided\n");
    // Stored only after the last check, so a refused pair of nodes leaves the former height.
    layout.height = h;
    return 0;
}

int WallElement::drawWall(Renderer& renderer, int displayMode, float fact,
                          const std::vector<double>& widths,
                          const std::function<double(int)>& value) {
    // The fibers turn with the ends: by the committed rotations, or by those of the mode shown.
    std::array<Vector, 2> ends;
    std::array<double, 2> rotations{};
    // Negative display modes count eigenvectors from -1: -1 gives column 0 and -3 gives column 2.
    // A mode without a column leaves the rotations at zero.
    const int mode = -displayMode - 1;
    for (int end = 0; end < 2; ++end) {
        const Node& shown = node(end);
        ends[end] = displayedPosition(end, displayMode, fact);
        if (displayMode >= 0)
            rotations[end] = shown.getDisp()(2);
        else if (shown.hasEigenvectors() && mode < shown.getEigenvectors().noCols())
            rotations[end] = shown.getEigenvectors()(2, mode);
    }
    const Vector green{0, 1, 0};
    int result = renderer.drawLine(ends[0], ends[1], green, green, 1, 1, 1);
    for (std::size_t k = 0; k < widths.size(); ++k) {
        const double x = layout.fiberX[k];
        // The corners go round the fiber, bottom left, bottom right, top right, top left, so that
        // the outline does not cross itself.
        const std::array<double, 4> across = {x - widths[k] / 2, x + widths[k] / 2,
                                              x + widths[k] / 2, x - widths[k] / 2};
        Matrix corners(4, 3);
        for (int corner = 0; corner < 4; ++corner) {
            const int end = corner < 2 ? 0 : 1;
            corners(corner, 0) = across[corner] + ends[end](0);
            // A small rotation lifts a point by its distance from the centre line times the angle:
            // 2 across, 0.01 rad and a factor of 10 give 0.2.
            corners(corner, 1) = ends[end](1) + across[corner] * rotations[end] * fact;
            corners(corner, 2) = ends[end](2);
        }
        const double shown = value(static_cast<int>(k));
        result += renderer.drawPolygon(corners, Vector{shown, shown, shown, shown}, 0, 0);
    }
    return result;
}

} // namespace velmora
