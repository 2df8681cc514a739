#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <memory>

namespace velmora {

/// An OpenGL context with a colour and a depth buffer of its own, off the screen. A window shows
/// its image; it can be drawn in, picked in and saved whether or not that window is to be seen.
class Canvas {
public:
    /// With more than 0 samples for each pixel, edges are smoothed.
    explicit Canvas(int samples = 0) : samples(samples) {}
    ~Canvas();

    /// Makes the canvas current at this size; a new size loses the picture. The first call makes
    /// the context. False where OpenGL is not to be had.
    bool begin(QSize size);
    /// For a canvas that has begun. Cheap when it is current already.
    void makeCurrent();
    QImage image();

private:
    int samples;
    QOffscreenSurface surface;
    QOpenGLContext context;
    std::unique_ptr<QOpenGLFramebufferObject> buffers;
};

} // namespace velmora
