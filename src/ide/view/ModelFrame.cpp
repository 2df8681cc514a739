/*
 * Fits a projection to the picture once, in the constructor, and then draws the picture with
 * fixed-function OpenGL or projects single points for the overlay, both with the same matrices. A
 * pick frame takes the same path but uses the tag colours and leaves out whatever has no tag. The
 * frame keeps references to the picture and the settings, so both must outlive it. The drawing
 * steps pass OpenGL state on to one another, so each must restore what the next relies on.
 */
#include "ide/view/ModelFrame.h"

#include "ide/view/Camera.h"
#include "ide/view/ModelPicture.h"

#include <qopengl.h>

#include <cmath>

namespace velmora {
namespace {

constexpr float lineWidth = 2, pickLineWidth = 10;
constexpr float edgeOpacity = 0.4F;

/// How far the picture reaches from the centre of the view: in all, and before and behind it.
struct Reach {
    float overall = 0, depth = 0;
};

Reach reachOf(const ModelPicture& picture, const Camera& camera) {
    const QMatrix4x4& toView = camera.getModelView();
    Reach reach;
    for (const VertexArrays* store : {&picture.nodes, &picture.points, &picture.lines,
                                      &picture.triangles, &picture.quadrilaterals}) {
        for (const auto& [x, y, z] : store->positions) {
            const QVector3D seen = toView.map(QVector3D(x, y, z));
            const float distance = seen.length();
            // A single infinite vertex would otherwise make the reach infinite, and with it the
            // whole projection.
            if (!std::isfinite(distance))
                continue;
            reach.overall = std::max(reach.overall, distance);
            reach.depth = std::max(reach.depth, std::abs(seen.z()));
        }
    }
    return reach;
}

// OpenGL reads these arrays from client memory during `glDrawArrays`, so a local store such as the
// one in `drawAxes` may go afterwards. The vertex array must be enabled beforehand.
void drawArrays(GLenum primitive, const VertexArrays& store, bool picking) {
    if (store.positions.empty())
        return;
    glVertexPointer(3, GL_FLOAT, 0, store.positions.data());
    if (picking)
        glColorPointer(3, GL_UNSIGNED_BYTE, 0, store.pickColours.data());
    else
        glColorPointer(3, GL_FLOAT, 0, store.colours.data());
    glDrawArrays(primitive, 0, static_cast<GLsizei>(store.positions.size()));
}

void drawPoints(const VertexArrays& store, float size, bool picking) {
    // `glPointSize` rejects such sizes and would leave the former one in force.
    if (size <= 0)
        return;
    glPointSize(size);
    drawArrays(GL_POINTS, store, picking);
}

} // namespace

ModelFrame::ModelFrame(const ModelPicture& picture, const DisplaySettings& settings,
                       const Camera& camera, QSize viewSize)
    : picture(picture), settings(settings), viewSize(viewSize), modelView(camera.getModelView()) {
    // The overall reach sets the half size, the depth only the depth range: with a half size of
    // 10, a depth of 35 gives 70, while a depth of 12 gives 40.
    const Reach reach = reachOf(picture, camera);
    const float halfSize = camera.halfSize(reach.overall);
    axisLength = halfSize / 10;
    // The depth buffer tells near faces from far ones only when its range is no wider than it
    // must be; it has room to spare.
    projection = camera.projection(viewSize, halfSize, 2 * std::max(2 * halfSize, reach.depth));
    // The model view matrix stands on the right, so it acts on a point first.
    transform = projection * modelView;
}

QPointF ModelFrame::project(const Triple& position) const {
    // The mapped point runs from -1 to 1 across the view with y upwards, while the view counts y
    // downwards. In a view of 800 by 600, (0.5, 0.5) falls at (600, 150).
    const QVector3D point = transform.map(QVector3D(position[0], position[1], position[2]));
    return {(1.0 + point.x()) * viewSize.width() / 2, (1.0 - point.y()) * viewSize.height() / 2};
}

void ModelFrame::paintGL(PickMode pickMode, float pixelRatio) const {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // An empty picture is just the white background.
    if (!picture.bounds)
        return;

    // Dithering could change the bytes of a pick colour, and so the tag read from it.
    glDisable(GL_DITHER);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later drawing wins, so nodes, which come last, cover the ends of lines.
    glDepthFunc(GL_LEQUAL);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.constData());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(modelView.constData());
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);

    const bool picking = pickMode != PickMode::None;
    if (settings.drawAxis && !picking)
        drawAxes(pixelRatio);
    if (settings.showEle && pickMode != PickMode::Nodes)
        drawElements(picking, pixelRatio);
    if (settings.showNode && pickMode != PickMode::Elements)
        drawPoints(picture.nodes, settings.nodePointSize * pixelRatio, picking);
}

void ModelFrame::drawAxes(float pixelRatio) const {
    constexpr Triple colours[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
    VertexArrays axes;
    for (int axis = 0; axis < 3; ++axis) {
        Triple tip{};
        // Each axis runs from the model's origin for a tenth of the half size, so it keeps its
        // share of the view when zoomed.
        tip[axis] = axisLength;
        axes.add({}, colours[axis], VertexArrays::noTag);
        axes.add(tip, colours[axis], VertexArrays::noTag);
    }
    glLineWidth(lineWidth * pixelRatio);
    drawArrays(GL_LINES, axes, false);
}

void ModelFrame::drawElements(bool picking, float pixelRatio) const {
    drawPoints(picture.points, settings.elementPointSize * pixelRatio, picking);
    // A pick frame draws lines five times as wide, which makes them easier to hit.
    glLineWidth((picking ? pickLineWidth : lineWidth) * pixelRatio);
    drawArrays(GL_LINES, picture.lines, picking);

    // Faces stand a little back, so that the lines and nodes that lie in them stay in sight.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2, 2);
    drawArrays(GL_TRIANGLES, picture.triangles, picking);
    drawArrays(GL_QUADS, picture.quadrilaterals, picking);
    // The offset applies to filled faces only, so edges drawn as lines keep their true depth and
    // win over their own faces.
    if (!picking) {
        glLineWidth(pixelRatio);
        drawFaceEdges();
    }
}

/// Without edges a solid of one colour would be a mere silhouette.
void ModelFrame::drawFaceEdges() const {
    // While the colour array is enabled it overrides `glColor4f`. It comes back at the end,
    // because the nodes are drawn next.
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4f(0, 0, 0, edgeOpacity);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blending would lower the alpha of an opaque pixel to 0.4 * 0.4 + 0.6 = 0.76, so alpha is
    // shut out of writing.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    drawArrays(GL_TRIANGLES, picture.triangles, false);
    drawArrays(GL_QUADS, picture.quadrilaterals, false);
    // Left in line mode, the faces of the next frame would be drawn hollow.
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    glEnableClientState(GL_COLOR_ARRAY);
}

} // namespace velmora
