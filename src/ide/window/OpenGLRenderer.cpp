#include "ide/window/OpenGLRenderer.h"

#include "core/Error.h"
#include "core/Words.h"
#include "ide/window/OpenGlDevice.h"
#include "ide/window/ViewTransform.h"

namespace velmora {
namespace {

WindowPlace placeOf(const RendererWindows::Request& request) {
    return {request.x, request.y, request.width, request.height};
}

template <class ColourOfRow>
std::vector<ColouredVertex> verticesOf(const Matrix& points, ColourOfRow colourOfRow) {
    std::vector<ColouredVertex> vertices;
    for (int row = 0; row < points.noRows(); ++row)
        vertices.push_back({tripleOf(points, row), colourOfRow(row)});
    return vertices;
}

} // namespace

std::unique_ptr<Renderer> OpenGLRenderer::open(const RendererWindows::Request& request,
                                               std::function<void()> serveWindows) {
    if (!request.imageFile.empty())
        report("OpenGLRenderer:;OpenGlRenderer - feature to save image only to BMP removed\n");
    auto device = std::make_unique<OpenGlDevice>(std::move(serveWindows));
    if (!device->openWindow(request.title, placeOf(request)))
        return nullptr;
    auto renderer = std::make_unique<OpenGLRenderer>(request.title, std::move(device));
    if (!request.recordFile.empty())
        renderer->startRecord(request);
    return renderer;
}

OpenGLRenderer::OpenGLRenderer(std::string_view title, std::unique_ptr<OpenGlDevice> window)
    : Renderer(title, ownMap), device(std::move(window)) {
    clearImage();
    glEnable(GL_DEPTH_TEST);
    device->swapBuffers();
}

OpenGLRenderer::~OpenGLRenderer() = default;

void OpenGLRenderer::startRecord(const RendererWindows::Request& request) {
    if (record.emplace(request.recordFile).begin(request.title, placeOf(request)))
        return;
    report("WARNING - OpenGLRenderer::OpenGLRenderer() - could not open file: ", request.recordFile,
           "\n");
    record.reset();
}

int OpenGLRenderer::clearImage() {
    device->makeCurrent();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return 0;
}

int OpenGLRenderer::startImage() {
    theMap.startIt();
    const std::optional<ViewTransform> transform = ViewTransform::of(view, device->size());
    device->makeCurrent();
    glPolygonMode(GL_FRONT_AND_BACK, filled ? GL_FILL : GL_LINE);
    if (!transform)
        return -1;

    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(transform->projection.constData());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(transform->modelView.constData());
    const QRect& port = transform->viewport;
    glViewport(port.x(), port.y(), port.width(), port.height());
    if (record)
        record->startImage(view);
    return 0;
}

int OpenGLRenderer::doneImage() {
    const int result = record ? record->doneImage() : 0;
    device->swapBuffers();
    return result;
}

int OpenGLRenderer::saveImage(std::string_view fileName) {
    return device->saveBmpImage(fileName);
}

Triple OpenGLRenderer::colourOf(float value) {
    Triple rgb{};
    theMap.getRGB(value, rgb[0], rgb[1], rgb[2]);
    return rgb;
}

int OpenGLRenderer::draw(Figure figure, std::span<const ColouredVertex> vertices, int size) {
    if (figure == Figure::Line && vertices[0].position == vertices[1].position)
        return 0;
    if (record)
        record->add(figure, vertices);

    // A message in mid-image lets other windows paint, with contexts of their own.
    device->makeCurrent();
    if (figure == Figure::Point) {
        glPointSize(size);
        glBegin(GL_POINTS);
    } else {
        glLineWidth(size);
        glBegin(figure == Figure::Line ? GL_LINES : GL_POLYGON);
    }
    for (const ColouredVertex& vertex : vertices) {
        glColor3fv(vertex.rgb.data());
        glVertex3fv(vertex.position.data());
    }
    glEnd();
    return 0;
}

int OpenGLRenderer::drawPoint(const Vector& position, const Vector& rgb, int, int, int numPixels) {
    const ColouredVertex point[] = {{tripleOf(position), tripleOf(rgb)}};
    return draw(Figure::Point, point, numPixels);
}

int OpenGLRenderer::drawPoint(const Vector& position, float value, int, int, int numPixels) {
    const ColouredVertex point[] = {{tripleOf(position), colourOf(value)}};
    return draw(Figure::Point, point, numPixels);
}

int OpenGLRenderer::drawLine(const Vector& end1, const Vector& end2, const Vector& rgb1,
                             const Vector& rgb2, int, int, int width) {
    const ColouredVertex ends[] = {{tripleOf(end1), tripleOf(rgb1)},
                                   {tripleOf(end2), tripleOf(rgb2)}};
    return draw(Figure::Line, ends, width);
}

int OpenGLRenderer::drawLine(const Vector& end1, const Vector& end2, float value1, float value2,
                             int, int, int width) {
    // A line without length must not widen the range of the colour map either.
    if (tripleOf(end1) == tripleOf(end2))
        return 0;
    const ColouredVertex ends[] = {{tripleOf(end1), colourOf(value1)},
                                   {tripleOf(end2), colourOf(value2)}};
    return draw(Figure::Line, ends, width);
}

int OpenGLRenderer::drawPolygon(const Matrix& points, const Matrix& rgb, int, int) {
    return draw(Figure::Polygon, verticesOf(points, [&](int row) { return tripleOf(rgb, row); }));
}

int OpenGLRenderer::drawPolygon(const Matrix& points, const Vector& values, int, int) {
    return draw(Figure::Polygon,
                verticesOf(points, [&](int row) { return colourOf(values(row)); }));
}

int OpenGLRenderer::drawText(const Vector& position, std::string_view text, char, char) {
    const auto [x, y, z] = tripleOf(position);
    device->drawText(x, y, z, text);
    return 0;
}

int OpenGLRenderer::setVRP(float x, float y, float z) {
    view.VRP = {x, y, z};
    return 0;
}

int OpenGLRenderer::setVPN(float x, float y, float z) {
    view.VPN = {x, y, z};
    return 0;
}

int OpenGLRenderer::setVUP(float x, float y, float z) {
    view.VUP = {x, y, z};
    return 0;
}

int OpenGLRenderer::setPRP(float x, float y, float z) {
    view.PRP = {x, y, z};
    return 0;
}

int OpenGLRenderer::setViewWindow(float uMin, float uMax, float vMin, float vMax) {
    if (uMin > uMax || vMin > vMax)
        return fail(-1, "OpenGLRenderer::setViewWindow() - invalid window ", uMin, " ", uMax, " ",
                    vMin, " ", vMax, "\n");
    view.viewWindow = {uMin, uMax, vMin, vMax};
    return 0;
}

int OpenGLRenderer::setClippingPlanes(float front, float back) {
    if (back > front)
        return fail(-1, "OpenGLRenderer::setClippingPlanes() - invalid planes", front, " ", back,
                    "\n");
    view.front = front;
    view.back = back;
    return 0;
}

int OpenGLRenderer::setProjectionMode(std::string_view mode) {
    if (isOneOf(mode, "parallel", "Parallel"))
        view.projection = ViewSettings::Projection::Parallel;
    else if (isOneOf(mode, "perspective", "Perspective"))
        view.projection = ViewSettings::Projection::Perspective;
    return 0;
}

int OpenGLRenderer::setFillMode(std::string_view mode) {
    if (isOneOf(mode, "wire", "Wire"))
        filled = false;
    else if (isOneOf(mode, "fill", "Fill"))
        filled = true;
    return 0;
}

int OpenGLRenderer::setPortWindow(float left, float right, float bottom, float top) {
    const auto fits = [](float low, float high) { return -1 <= low && low <= high && high <= 1; };
    if (!fits(left, right) || !fits(bottom, top))
        return fail(-1, "OpenGLRenderer::setPortWindow() - bounds invalid ", left, " ", right, " ",
                    bottom, " ", top, "\n");
    view.portWindow = {left, right, bottom, top};
    return 0;
}

} // namespace velmora
