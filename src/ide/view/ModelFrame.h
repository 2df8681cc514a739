#pragma once

#include <QMatrix4x4>
#include <QSize>

namespace velmora {

class Camera;
struct DisplaySettings;
struct ModelPicture;

/// A pick frame shows only the elements or only the nodes, in colours that spell their tags.
enum class PickMode { None, Elements, Nodes };

/// One frame of a picture as a camera sees it, in a view of some size.
class ModelFrame {
public:
    ModelFrame(const ModelPicture& picture, const DisplaySettings& settings, const Camera& camera,
               QSize viewSize);

    /// Draws into the current OpenGL context, which has `pixelRatio` pixels to one of the view.
    void paintGL(PickMode pickMode, float pixelRatio) const;
    /// Where a point of the model falls, from the top left of the view.
    QPointF project(const std::array<float, 3>& position) const;

private:
    void drawAxes(float pixelRatio) const;
    void drawElements(bool picking, float pixelRatio) const;
    void drawFaceEdges() const;

    const ModelPicture& picture;
    const DisplaySettings& settings;
    QSize viewSize;
    float axisLength;
    QMatrix4x4 modelView, projection, transform;
};

} // namespace velmora
