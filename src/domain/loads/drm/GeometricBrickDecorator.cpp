/*
 * Works out which face of the DRM box a brick lines, from one table that gives for each face its
 * normal axis, its end of the box and the brick nodes on it. `inputFace` tries the faces in order
 * of precedence through `isOn`, and `getFace` hands out the node pairs of the same table.
 */
#include "domain/loads/drm/GeometricBrickDecorator.h"

#include "domain/Element.h"
#include "domain/Node.h"

namespace velmora {
namespace {

using enum DRMBox::Face;

struct FacePlane {
    int normalAxis;
    // Selects `min` or `max` of a range, so that one loop in `isOn` serves every face.
    double DRMBox::Range::*end;
    GeometricBrickDecorator::FaceNodes nodes;
};

const FacePlane& planeOf(DRMBox::Face face) {
    // Rows must follow the order of `DRMBox::Face`, whose value is the index. Entries at the same
    // place in `outer` and `inner` share a brick edge: on the first row node 1 pairs with 0, and 2
    // with 3.
    static constexpr FacePlane planes[DRMBox::numFaces] = {
        {DRMBox::X, &DRMBox::Range::max, {{1, 2, 5, 6}, {0, 3, 4, 7}}},
        {DRMBox::X, &DRMBox::Range::min, {{0, 3, 4, 7}, {1, 2, 5, 6}}},
        {DRMBox::Y, &DRMBox::Range::min, {{0, 1, 4, 5}, {3, 2, 7, 6}}},
        {DRMBox::Y, &DRMBox::Range::max, {{3, 2, 7, 6}, {0, 1, 4, 5}}},
        {DRMBox::Z, &DRMBox::Range::min, {{0, 1, 2, 3}, {4, 5, 6, 7}}},
    };
    return planes[static_cast<int>(face)];
}

} // namespace

const GeometricBrickDecorator::FaceNodes& GeometricBrickDecorator::getFace(DRMBox::Face face) {
    return planeOf(face).nodes;
}

bool GeometricBrickDecorator::isOn(DRMBox::Face face, const DRMBox& box) const {
    const FacePlane& plane = planeOf(face);
    for (const int node : plane.nodes.outer)
        if (coordinate(node, plane.normalAxis) != box.along[plane.normalAxis].*plane.end)
            return false;
    // Only the two axes in the plane of the face are tested here; the loop above has dealt with
    // the normal one.
    for (const int axis : {DRMBox::X, DRMBox::Y, DRMBox::Z}) {
        const DRMBox::Range extent = getExtent(axis);
        const bool within = extent.min >= box.along[axis].min && extent.max <= box.along[axis].max;
        if (axis != plane.normalAxis && !within)
            return false;
    }
    return true;
}

std::optional<DRMBox::Face> GeometricBrickDecorator::inputFace(const DRMBox& box) const {
    // The first match wins, so a brick on both the bottom and an x side takes its motion from the
    // bottom alone.
    for (const DRMBox::Face face : {Bottom, YMax, YMin, XMax, XMin})
        if (isOn(face, box))
            return face;
    return std::nullopt;
}

double GeometricBrickDecorator::coordinate(int node, int axis) const {
    return brick.getNodePtrs()[node]->getCrds()(axis);
}

DRMBox::Range GeometricBrickDecorator::getExtent(int axis) const {
    // Nodes 1, 2 and 4 have the largest x, y and z. This relies on the node order and on the brick
    // being axis-aligned.
    constexpr int farNode[] = {1, 2, 4};
    return {coordinate(0, axis), coordinate(farNode[axis], axis)};
}

} // namespace velmora
