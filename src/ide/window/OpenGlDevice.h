#pragma once

#include "ide/gl/Canvas.h"
#include "recorder/display/ViewSettings.h"

#include <QWidget>

#include <functional>
#include <string_view>

namespace velmora {

/// The top-level window behind an `OpenGLRenderer`. Drawing goes to a canvas, and the window
/// shows what that held at the last `swapBuffers`.
class OpenGlDevice final : public QWidget {
public:
    /// The command that draws goes on running, so no window paints unless `serveWindows` lets it.
    explicit OpenGlDevice(std::function<void()> serveWindows)
        : serveWindows(std::move(serveWindows)) {}

    /// False, after a message, for an unfit size and where OpenGL is not to be had.
    bool openWindow(std::string_view title, const WindowPlace& place);

    void makeCurrent() { canvas.makeCurrent(); }
    void swapBuffers();
    /// In black, from this point of the model to the right as far as the window has room.
    void drawText(float x, float y, float z, std::string_view text);
    /// Writes the file `name`.BMP, with 24 bits for each pixel; negative on failure.
    int saveBmpImage(std::string_view name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildGlyphLists();

    std::function<void()> serveWindows;
    Canvas canvas;
    QImage shown;
    GLuint fontListBase = 0;
};

} // namespace velmora
