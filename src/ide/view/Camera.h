#pragma once

#include "ide/view/DisplaySettings.h"

#include <QMatrix4x4>

#include <optional>

namespace velmora {

/// The model view's parallel projection: fitted to the model's bounds, then turned, zoomed and
/// shifted by the user. Points and movements are in pixels, from the top left of the view.
class Camera {
public:
    enum class StandardView { Space, Plane12, Plane13, Plane23 };

    bool isFittedTo(const Box& bounds) const { return fittedBounds == bounds; }
    /// Looks at a flat model from the front, and at any other from an angle.
    void fitView(const Box& bounds);
    void forgetFit() { fittedBounds.reset(); }
    /// Undoes zoom and pan as well.
    void setView(StandardView view, const Box& bounds);

    /// Half a degree for each pixel, about the axes of the screen.
    void rotate(QPoint movement);
    void pan(QPoint movement, QSize viewSize);
    /// Brings `centre` to the middle of the view and enlarges the picture by `magnification`.
    void zoom(QPoint centre, float magnification, QSize viewSize);

    /// Half the shorter side of the fitted view, in the model's units. Bounds that are a point give
    /// no size of their own: the view then spans what is drawn, which reaches `reach` from that
    /// point, or one unit when nothing reaches out from it.
    float halfSize(float reach) const;
    const QMatrix4x4& getModelView() const { return modelView; }
    /// `depth` is how far the picture reaches before and behind the centre of the bounds.
    QMatrix4x4 projection(QSize viewSize, float halfSize, float depth) const;

private:
    QMatrix4x4 modelView, projectionAdjust;
    std::optional<Box> fittedBounds;
};

} // namespace velmora
