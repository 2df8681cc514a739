/*
 * Keeps the backbones that scripts define in one registry, built on the first call of registry()
 * and so independent of start-up order; the three free functions forward to it.
 */
#include "material/uniaxial/backbone/HystereticBackbone.h"

#include "material/Registry.h"

namespace velmora {

namespace {

Registry<HystereticBackbone>& registry() {
    static Registry<HystereticBackbone> instance("HystereticBackbone");
    return instance;
}

} // namespace

bool addHystereticBackbone(std::unique_ptr<HystereticBackbone>&& backbone) {
    return registry().add(std::move(backbone));
}

HystereticBackbone* getHystereticBackbone(int tag) {
    return registry().get(tag);
}

void clearAllHystereticBackbone() {
    registry().clear();
}

} // namespace velmora
