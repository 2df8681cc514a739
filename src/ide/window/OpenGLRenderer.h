#pragma once

#include "domain/display/PlainMap.h"
#include "domain/display/Renderer.h"
#include "interpreter/RendererWindows.h"
#include "recorder/display/DrawingRecord.h"

namespace velmora {

class OpenGlDevice;

/// A drawing window of its own, for recorders and the video player. It draws at once, in
/// OpenGL's immediate mode, and can write each image to a `DrawingRecord` as well. View settings
/// take effect at the next `startImage`.
class OpenGLRenderer final : PlainMapOwner, public Renderer {
public:
    /// Null, after a message, when the window cannot be opened. `serveWindows` is called after each
    /// image, to process the events that show it.
    static std::unique_ptr<Renderer> open(const RendererWindows::Request& request,
                                          std::function<void()> serveWindows);

    /// The device's window must be open.
    OpenGLRenderer(std::string_view title, std::unique_ptr<OpenGlDevice> device);
    ~OpenGLRenderer() override;

    int clearImage() override;
    int startImage() override;
    int doneImage() override;
    /// The name gets the suffix ".BMP".
    int saveImage(std::string_view fileName) override;

    int drawPoint(const Vector& position, const Vector& rgb, int tag, int mode,
                  int numPixels) override;
    int drawPoint(const Vector& position, float value, int tag, int mode, int numPixels) override;
    int drawLine(const Vector& end1, const Vector& end2, const Vector& rgb1, const Vector& rgb2,
                 int tag, int mode, int width) override;
    int drawLine(const Vector& end1, const Vector& end2, float value1, float value2, int tag,
                 int mode, int width) override;
    int drawPolygon(const Matrix& points, const Matrix& rgb, int tag, int mode) override;
    int drawPolygon(const Matrix& points, const Vector& values, int tag, int mode) override;
    int drawText(const Vector& position, std::string_view text, char horizontalJustify,
                 char verticalJustify) override;

    int setVRP(float x, float y, float z) override;
    int setVPN(float x, float y, float z) override;
    int setVUP(float x, float y, float z) override;
    int setPRP(float x, float y, float z) override;
    int setViewWindow(float uMin, float uMax, float vMin, float vMax) override;
    int setClippingPlanes(float front, float back) override;
    int setProjectionMode(std::string_view mode) override;
    int setFillMode(std::string_view mode) override;
    int setPortWindow(float left, float right, float bottom, float top) override;

private:
    using Figure = DrawingRecord::Figure;

    void startRecord(const RendererWindows::Request& request);
    Triple colourOf(float value);
    int draw(Figure figure, std::span<const ColouredVertex> vertices, int size = 1);

    std::unique_ptr<OpenGlDevice> device;
    std::optional<DrawingRecord> record;
    ViewSettings view;
    bool filled = false;
};

} // namespace velmora
