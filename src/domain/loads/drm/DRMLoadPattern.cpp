/*
 * Finds the boundary nodes and the layer of bricks once, at construction, then on each load step
 * asks the handler for the motion of each brick and passes it with the factor to
 * `DRMBoundaryLayerDecorator`.
 */
#include "domain/loads/drm/DRMLoadPattern.h"

#include "domain/Element.h"
#include "domain/loads/drm/DRMBoundaryLayerDecorator.h"
#include "domain/loads/drm/Mesh3DSubdomain.h"

namespace velmora {

DRMLoadPattern::DRMLoadPattern(int tag, double factor, std::unique_ptr<DRMInputHandler> handler,
                               Domain& domain)
    : LoadPattern(tag, classTag, 1.0), factor(factor), handler(std::move(handler)) {
    const Mesh3DSubdomain subdomain(domain);
    // The parameter `handler` has been moved from by now, so only the member can be used.
    boundaryNodes = subdomain.findBoundaryNodes(this->handler->getBox());
    layerElements = subdomain.findBoundaryLayerElements(this->handler->getBox());
}

int DRMLoadPattern::applyLoad(double time) {
    for (const ComponentPtr<Element>& brick : layerElements) {
        if (!brick)
            continue;
        // Must start from zero for each brick, because `getMotions` adds to it.
        BrickMotion motion;
        if (handler->getMotions(*brick, time, motion) < 0 ||
            DRMBoundaryLayerDecorator(*brick, boundaryNodes).applyDRMLoad(factor, motion) < 0)
            return -1;
    }
    return 0;
}

} // namespace velmora
