/*
 * Measures how far an infill wall has drifted in its plane and looks up the drift it can bear at
 * its present out-of-plane deformation. The wall's directions come from the node coordinates and
 * the gravity axis, the movements from the trial displacements, and the capacity from a text file.
 * A malformed request returns before a node is looked up.
 */
#include "element/frame/sectioned/InfillWall.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/numeric/Vec3.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <cmath>
#include <fstream>

namespace velmora {

namespace {

enum RequestEntry { Criterion = 1, BottomNode, MiddleNode, TopNode, GravityAxis };
constexpr int infillWallCriterion = 7;

// Takes the first interval in file order that holds the deformation. With pairs (0, 0.02) and (10,
// 0.01), a deformation of 5 gives 0.02 + 0.5 * (-0.01) = 0.015. A lone pair forms no interval and
// gives 0.
double interpolateCapacity(std::istream& pairs, double deformation) {
    double x0 = 0, y0 = 0;
    pairs >> x0 >> y0;
    // Equal abscissas would divide by zero, so such a step answers with its earlier value.
    for (double x1 = 0, y1 = 0; pairs >> x1 >> y1; x0 = x1, y0 = y1)
        if (x0 <= deformation && deformation <= x1)
            return x0 == x1 ? y0 : y0 + (deformation - x0) / (x1 - x0) * (y1 - y0);
    return 0;
}

} // namespace

int checkInfillWall(const Domain& domain, Information& info) {
    const ID& request = info.idValue;
    if (request.Size() < infillWallRequestSize || request(Criterion) != infillWallCriterion)
        return -1;
    const Node* bottom = domain.getNode(request(BottomNode));
    const Node* middle = domain.getNode(request(MiddleNode));
    const Node* top = domain.getNode(request(TopNode));
    const int gravityAxis = request(GravityAxis) - 1;
    if (!bottom || !middle || !top || gravityAxis < 0 || gravityAxis > 2)
        return fail(-1, "ForceBeamColumn3d::getResponse() - an infill wall needs three nodes and ",
                    "a gravity direction of 1, 2 or 3\n");

    Vec3 up;
    up[gravityAxis] = 1;
    Vec3 along = Vec3::leading(top->getCrds()) - Vec3::leading(bottom->getCrds());
    // Without its vertical part the line from bottom to top gives the wall's horizontal direction,
    // so the two nodes must not stand above each other.
    along[gravityAxis] = 0;
    if (along.isZero())
        return fail(-1, "ForceBeamColumn3d::getResponse() - the infill wall has no width\n");
    along = along / along.norm();

    const auto moved = [](const Node* node) { return Vec3::leading(node->getTrialDisp()); };
    const double drift = std::abs(along.dot(moved(top) - moved(bottom)));
    // The middle node is measured against the mean of the other two, so a common translation
    // cancels: movements of 4, 2 and 5 at top, bottom and middle give 5 - 3 = 2.
    const double outOfPlane =
        std::abs(crossProduct(up, along).dot(moved(middle) - 0.5 * (moved(top) + moved(bottom))));
    if (info.text.empty())
        return info.setVector({drift, 0});

    std::ifstream file(info.text);
    if (!file)
        return fail(-1, "ForceBeamColumn3d::getResponse() file for infill wall (", info.text,
                    " could not be opened\n");
    return info.setVector({drift, interpolateCapacity(file, outOfPlane)});
}

} // namespace velmora
