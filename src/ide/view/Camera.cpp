/*
 * Keeps the view as two matrices: modelView turns the model about the centre of its bounds, and
 * projectionAdjust holds zoom and pan in normalized coordinates, applied after the orthographic
 * projection. Setting a view resets both and remembers the bounds, from which halfSize() derives
 * the scale for projection().
 */
#include "ide/view/Camera.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float degreesPerPixel = 0.5;
/// The fitted view's shorter side, as a multiple of the model's largest extent.
constexpr double fitMargin = 1.2;

/// The rotations about x and z, in degrees, in the order of `StandardView`.
constexpr std::pair<float, float> standardAngles[] = {{-80, -70}, {0, 0}, {-90, 0}, {-90, -90}};

} // namespace

void Camera::fitView(const Box& bounds) {
    setView(bounds[2].max > bounds[2].min ? StandardView::Space : StandardView::Plane12, bounds);
}

void Camera::setView(StandardView view, const Box& bounds) {
    const auto [xRot, zRot] = standardAngles[static_cast<int>(view)];
    const auto centre = [&](int axis) { return (bounds[axis].min + bounds[axis].max) / 2; };
    // Each call multiplies on the right, so a point is first moved to the centre, then turned
    // about z, then about x.
    modelView.setToIdentity();
    modelView.rotate(xRot, 1, 0, 0);
    modelView.rotate(zRot, 0, 0, 1);
    modelView.translate(-centre(0), -centre(1), -centre(2));
    projectionAdjust.setToIdentity();
    fittedBounds = bounds;
}

void Camera::rotate(QPoint movement) {
    QMatrix4x4 turn;
    turn.rotate(degreesPerPixel * movement.y(), 1, 0, 0);
    turn.rotate(degreesPerPixel * movement.x(), 0, 1, 0);
    // Multiplying on the left turns the picture as it stands, about the screen's axes and not the
    // model's.
    modelView = turn * modelView;
}

void Camera::pan(QPoint movement, QSize viewSize) {
    QMatrix4x4 shift;
    // The view spans 2 units each way, so 100 pixels of 800 shift by 0.25; y is negated because
    // pixels count downwards.
    shift.translate(2.0F * movement.x() / viewSize.width(),
                    -2.0F * movement.y() / viewSize.height());
    projectionAdjust = shift * projectionAdjust;
}

void Camera::zoom(QPoint centre, float magnification, QSize viewSize) {
    QMatrix4x4 change;
    change.scale(magnification, magnification);
    // The translation acts before the scaling: x = 600 of 800 lies at 0.5 and is moved by -0.5 to
    // the middle.
    change.translate(1 - 2.0F * centre.x() / viewSize.width(),
                     2.0F * centre.y() / viewSize.height() - 1);
    projectionAdjust = change * projectionAdjust;
}

float Camera::halfSize(float reach) const {
    double extent = 0;
    for (const Interval& side : fittedBounds.value_or(Box{}))
        extent = std::max(extent, side.max - side.min);
    if (extent > 0)
        return static_cast<float>(fitMargin * extent / 2);
    // A reach that is zero, infinite or not a number would give no usable projection, so 1 stands
    // in.
    return reach > 0 && std::isfinite(reach) ? static_cast<float>(fitMargin * reach) : 1;
}

QMatrix4x4 Camera::projection(QSize viewSize, float halfSize, float depth) const {
    // The shorter side gets exactly halfSize: 6 in a view of 800 by 600 gives 0.01, hence right 8
    // and top 6.
    const float perPixel = halfSize / std::min(viewSize.width(), viewSize.height());
    const float right = perPixel * viewSize.width();
    const float top = perPixel * viewSize.height();
    QMatrix4x4 matrix = projectionAdjust;
    matrix.ortho(-right, right, -top, top, -depth, depth);
    return matrix;
}

} // namespace velmora
