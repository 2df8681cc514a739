#pragma once

#include "domain/ComponentPtr.h"
#include "domain/loads/drm/DRMInputHandler.h"
#include "domain/loads/pattern/LoadPattern.h"

#include <set>
#include <vector>

namespace velmora {

/// Lets a free field into the model as effective forces on the layer of bricks that lines a box:
/// the domain reduction method of Bielak et al. (2003).
class DRMLoadPattern final : public LoadPattern {
public:
    static constexpr int classTag = 5;

    /// The boundary layer is that of the model as it is now.
    DRMLoadPattern(int tag, double factor, std::unique_ptr<DRMInputHandler> handler,
                   Domain& domain);

    int applyLoad(double time) override;

private:
    double factor;
    std::unique_ptr<DRMInputHandler> handler;
    std::set<int> boundaryNodes;
    std::vector<ComponentPtr<Element>> layerElements;
};

} // namespace velmora
