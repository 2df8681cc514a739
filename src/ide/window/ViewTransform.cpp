/*
 * Turns the settings of a view into the matrices and viewport that OpenGL takes. PRP is first
 * carried into view coordinates around VRP, to serve as the eye. A parallel view keeps that first
 * matrix, while a perspective one builds a second with its origin at PRP. Settings without usable
 * axes end in a message and an empty result.
 */
#include "ide/window/ViewTransform.h"

#include "core/Error.h"
#include "core/numeric/Vec3.h"

namespace velmora {
namespace {

Vec3 toVec3(const std::array<float, 3>& triple) {
    return {triple[0], triple[1], triple[2]};
}

/// The rotation and shift to view coordinates with their origin at `origin`.
std::optional<QMatrix4x4> viewMatrix(const Vec3& origin, const Vec3& normal, const Vec3& up) {
    if (normal.isZero()) {
        report("View::update() - VPN cannot have zero length\n");
        return std::nullopt;
    }
    // Zero when `up` is zero or parallel to the normal, which leaves the sideways axis undefined.
    const Vec3 across = crossProduct(up, normal);
    if (across.isZero()) {
        report("View::update() - VUV X VPN cannot have zero length\n");
        return std::nullopt;
    }
    const Vec3 n = normal / normal.norm();
    const Vec3 u = across / across.norm();
    QMatrix4x4 matrix;
    int row = 0;
    // The last column is minus the origin's coordinate along each axis, so `origin` itself maps to
    // zero.
    for (const Vec3& axis : {u, crossProduct(n, u), n})
        matrix.setRow(row++, QVector4D(axis[0], axis[1], axis[2], -axis.dot(origin)));
    return matrix;
}

/// `prp` is in view coordinates. In the view plane it gives no direction of projection, and the
/// normal serves.
QMatrix4x4 parallelProjection(const ViewSettings& view, QVector3D prp) {
    QMatrix4x4 matrix;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = view.viewWindow[2 * axis];
        const float high = view.viewWindow[2 * axis + 1];
        const float centre = (low + high) / 2;
        // A window from -2 to 4 has centre 1 and scale 1/3, which puts its edges at -1 and 1. An
        // empty one keeps scale 1 rather than divide by zero.
        const float scale = high > low ? 2 / (high - low) : 1;
        matrix(axis, axis) = scale;
        matrix(axis, 2) = prp.z() != 0 ? scale * (centre - prp[axis]) / -prp.z() : 0;
        matrix(axis, 3) = -scale * centre;
    }
    matrix.ortho(-1, 1, -1, 1, -view.front, -view.back);
    return matrix;
}

QMatrix4x4 perspectiveProjection(const ViewSettings& view, float distance) {
    const auto& [uMin, uMax, vMin, vMax] = view.viewWindow;
    const float nearPlane = distance - view.front;
    // The window's size is scaled from `distance` to the near plane: distance 10, front 5 and u
    // from -2 to 2 give 1.
    const float right = nearPlane * (uMax - uMin) / distance / 2;
    const float top = nearPlane * (vMax - vMin) / distance / 2;
    QMatrix4x4 matrix;
    matrix.frustum(-right, right, -top, top, nearPlane, distance - view.back);
    return matrix;
}

QRect viewportOf(const ViewSettings& view, QSize window) {
    const auto& [left, right, bottom, top] = view.portWindow;
    // Port edges run from -1 to 1, so a left edge of 0 in a window 800 wide becomes pixel 400.
    const auto pixels = [](float span, int size) { return static_cast<int>(span * size / 2); };
    return {pixels(left + 1, window.width()), pixels(bottom + 1, window.height()),
            pixels(right - left, window.width()), pixels(top - bottom, window.height())};
}

} // namespace

std::optional<ViewTransform> ViewTransform::of(const ViewSettings& view, QSize window) {
    const Vec3 vrp = toVec3(view.VRP), vpn = toVec3(view.VPN);
    const Vec3 vup = toVec3(view.VUP), prp = toVec3(view.PRP);
    const auto toView = viewMatrix(vrp, vpn.isZero() ? prp - vrp : vpn, vup);
    if (!toView)
        return std::nullopt;

    const Vec3 offset = prp - vrp;
    // `mapVector` applies no shift, which suits an offset already measured from VRP.
    const QVector3D eye = toView->mapVector(QVector3D(offset[0], offset[1], offset[2]));
    if (view.projection == ViewSettings::Projection::Parallel)
        return ViewTransform{*toView, parallelProjection(view, eye), viewportOf(view, window)};

    // The depth is a divisor in `perspectiveProjection`, and must exceed `front` to make the near
    // plane positive. The negated comparison refuses a NaN too.
    if (eye.z() == 0 || !(eye.z() > view.front)) {
        report("View::update() - the PRP of a perspective view must lie before the front plane\n");
        return std::nullopt;
    }
    const auto toEye = viewMatrix(prp, offset, vup);
    if (!toEye)
        return std::nullopt;
    return ViewTransform{*toEye, perspectiveProjection(view, eye.z()), viewportOf(view, window)};
}

} // namespace velmora
