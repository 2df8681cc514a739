#pragma once

#include "recorder/display/ViewSettings.h"

#include <QMatrix4x4>
#include <QRect>

#include <optional>

namespace velmora {

/// The settings of a view as OpenGL wants them.
struct ViewTransform {
    /// None, after a message, when the settings describe no view.
    static std::optional<ViewTransform> of(const ViewSettings& view, QSize window);

    QMatrix4x4 modelView, projection;
    /// Measured from the lower left corner of the window.
    QRect viewport;
};

} // namespace velmora
