/*
 * Keeps a process-wide list of titled renderers, so that an image can be saved knowing only a
 * title, and supplies the defaults for cubes and vectors. A renderer built with a title takes a
 * slot in its constructor and frees it in its destructor; one built without a title cannot be
 * found this way.
 */
#include "domain/display/Renderer.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

namespace {

struct TitledRenderer {
    Renderer* renderer = nullptr;
    std::string title;
};

/// A slot without a renderer is free. Never destroyed, since the recorders of a static domain
/// close their windows as the process ends.
std::vector<TitledRenderer>& titledRenderers =
    *std::make_unique<std::vector<TitledRenderer>>().release();

} // namespace

Renderer::Renderer(ColorMap& map) : theMap(map) {}

Renderer::Renderer(std::string_view title, ColorMap& map) : theMap(map) {
    // A freed slot is reused first, so the list grows only to the largest number alive at once.
    auto slot = std::ranges::find(titledRenderers, nullptr, &TitledRenderer::renderer);
    // Growing may move the storage, so the iterator is taken anew from emplace.
    if (slot == titledRenderers.end())
        slot = titledRenderers.emplace(slot);
    *slot = {this, std::string(title)};
}

Renderer::~Renderer() {
    for (TitledRenderer& slot : titledRenderers)
        if (slot.renderer == this)
            slot = {};
}

int Renderer::saveImage(std::string_view) {
    return fail(-1, "Renderer::saveImage - no default implementation provided\n");
}

int Renderer::saveImage(std::string_view title, std::string_view fileName) {
    // The first slot with the title wins, and the call goes to that renderer's own override, if it
    // has one.
    for (const TitledRenderer& slot : titledRenderers)
        if (slot.renderer && slot.title == title)
            return slot.renderer->saveImage(fileName);
    return fail(-1, "Renderer::saveImage - no renderer with title: ", title, " found\n");
}

int Renderer::drawCube(const Matrix& corners, const Vector& values, int tag, int mode) {
    static constexpr int faces[6][4] = {{2, 3, 7, 6}, {5, 4, 0, 1}, {6, 7, 4, 5},
                                        {1, 0, 3, 2}, {7, 3, 0, 4}, {2, 6, 5, 1}};
    // These buffers are shared by all calls and refilled for each face, so drawPolygon must copy
    // what it wants to keep.
    static Matrix points(4, 3);
    static Vector faceValues(4);
    int result = 0;
    for (const auto& face : faces) {
        for (int vertex = 0; vertex < 4; ++vertex) {
            for (int axis = 0; axis < 3; ++axis)
                points(vertex, axis) = corners(face[vertex], axis);
            faceValues(vertex) = values(face[vertex]);
        }
        result = drawPolygon(points, faceValues, tag, mode);
    }
    return result;
}

int Renderer::drawVector(const Vector&, const Vector&) {
    return 0;
}

} // namespace velmora
