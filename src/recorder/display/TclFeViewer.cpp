/*
 * Draws the model into a renderer whenever the recording interval says that a step is due. The
 * setters pass view settings to the renderer and note in flags which of them it accepted. Before
 * each drawing, record has completeView fill in those still open, then drawModel draws the
 * elements and after them the nodes.
 */
#include "recorder/display/TclFeViewer.h"

#include "core/Error.h"
#include "core/numeric/Vec3.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/display/ElementDisplay.h"
#include "domain/display/Renderer.h"

namespace velmora {
namespace {

/// Half the automatic view window, as a multiple of the model's largest extent.
constexpr double halfWindowRatio = 0.625;

// Not an owner. It is null before the first viewer is made, so users of current() must allow for
// that.
TclFeViewer* currentViewer = nullptr;

} // namespace

TclFeViewer::TclFeViewer(std::unique_ptr<Renderer> window, Domain& domain,
                         const Parameters& parameters)
    : Recorder(classTag), renderer(std::move(window)),
      domain(domain), interval{parameters.recordInterval},
      clearEachImage(parameters.clearEachImage) {
    currentViewer = this;
}

TclFeViewer::~TclFeViewer() {
    currentViewer = nullptr;
}

TclFeViewer* TclFeViewer::current() {
    return currentViewer;
}

void TclFeViewer::setVRP(float x, float y, float z) {
    // The flag rises only when the renderer returns 0, and a later refusal does not lower it. A
    // refused setting therefore still gets its automatic value.
    vrpSet |= renderer->setVRP(x, y, z) == 0;
}

void TclFeViewer::setViewWindow(float uMin, float uMax, float vMin, float vMax) {
    viewWindowSet |= renderer->setViewWindow(uMin, uMax, vMin, vMax) == 0;
}

void TclFeViewer::setClippingPlanes(float front, float back) {
    planesSet |= renderer->setClippingPlanes(front, back) == 0;
}

int TclFeViewer::record(int, double timeStamp) {
    if (!interval.isDue(timeStamp))
        return 0;
    if (clearEachImage)
        renderer->clearImage();
    completeView();
    renderer->startImage();
    const int result = drawModel();
    renderer->doneImage();
    return result;
}

void TclFeViewer::completeView() {
    // Entries 0 to 2 are the low corner and 3 to 5 the high one.
    const Vector& bounds = domain.getPhysicalBounds();
    const Vec3 low(bounds(0), bounds(1), bounds(2));
    const Vec3 high(bounds(3), bounds(4), bounds(5));
    const Vec3 centre = (low + high) / 2;
    const Vec3 extent = high - low;
    // Extents of 8, 4 and 0 give 0.625 * 8 = 5, a window from -5 to 5 around a model 8 wide.
    const double half = halfWindowRatio * std::ranges::max(extent);
    if (!vrpSet)
        setVRP(centre[0], centre[1], centre[2]);
    if (!viewWindowSet)
        setViewWindow(-half, half, -half, half);
    // The planes lie one diagonal before and behind the reference point. With that point at the
    // centre, no corner is more than half a diagonal away.
    if (!planesSet)
        setClippingPlanes(extent.norm(), -extent.norm());
}

int TclFeViewer::drawModel() {
    const auto fact = static_cast<float>(display.displayFactor);
    int result = 0;
    if (display.elementMode != 0)
        for (Element& element : domain.getElements())
            result = displayElement(element, *renderer, display.elementMode, fact, {});
    if (display.nodeMode == 0)
        return result;
    for (Node& node : domain.getNodes()) {
        result = node.displaySelf(*renderer, display.nodeMode, fact, {});
        if (result < 0)
            report("Renderer::displayModel() - Node: ", node.getTag(),
                   " failed to display itself\n");
    }
    return result;
}

} // namespace velmora
