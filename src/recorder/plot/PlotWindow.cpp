/*
 * Wraps a renderer as a flat drawing surface, turning points and ranges into the vectors and
 * window bounds that it takes. The constructor fixes the camera; `setView` then chooses the
 * visible part.
 */
#include "recorder/plot/PlotWindow.h"

#include "core/Vector.h"
#include "domain/display/Renderer.h"

#include <cstdio>

namespace velmora {
namespace {

/// A position or a colour, made without allocating.
struct Triple {
    explicit Triple(PlotPoint point) : entries{point.x, point.y, 0.0} {}

    double entries[3];
    Vector vector = Vector(entries, 3);
};

} // namespace

void PlotRange::include(double value) {
    // A NaN changes neither bound, because these comparisons with it are false and the first
    // argument is returned.
    low = std::min(low, value);
    high = std::max(high, value);
}

PlotWindow::PlotWindow(std::unique_ptr<Renderer> window) : renderer(std::move(window)) {
    renderer->setVRP(0, 0, 0);
    renderer->setVPN(0, 0, 1);
    renderer->setVUP(0, 1, 0);
    renderer->setFillMode("wire");
    renderer->setClippingPlanes(1, -1);
    renderer->setPRP(0, 0, 10);
}

// Defined here because the header only declares `Renderer`, and `unique_ptr` needs the complete
// type to delete it.
PlotWindow::~PlotWindow() = default;

void PlotWindow::setView(const PlotRange& x, const PlotRange& y, double margin) {
    const double dx = (x.high - x.low) * margin;
    const double dy = (y.high - y.low) * margin;
    renderer->setViewWindow(x.low - dx, x.high + dx, y.low - dy, y.high + dy);
}

void PlotWindow::drawBlackLine(PlotPoint from, PlotPoint to) {
    const Triple black(PlotPoint{});
    // The temporary points last until the call returns.
    renderer->drawLine(Triple(from).vector, Triple(to).vector, black.vector, black.vector);
}

void PlotWindow::drawLine(PlotPoint from, PlotPoint to, float value) {
    renderer->drawLine(Triple(from).vector, Triple(to).vector, value, value);
}

void PlotWindow::drawLabel(double value, PlotPoint position, char horizontal, char vertical) {
    // The longest finite text, such as -1.23e+308, has 10 characters and fits.
    char text[16];
    std::snprintf(text, sizeof text, "%.2e", value);
    renderer->drawText(Triple(position).vector, text, horizontal, vertical);
}

} // namespace velmora
