/*
 * Keeps the limit curves in one registry behind three free functions, which pass ownership in and
 * lend plain pointers out.
 */
#include "material/uniaxial/limitcurve/LimitCurve.h"

#include "material/Registry.h"

namespace velmora {

namespace {

Registry<LimitCurve>& registry() {
    // Constructed on the first call, so it exists before any use.
    static Registry<LimitCurve> instance("LimitCurve");
    return instance;
}

} // namespace

bool addLimitCurve(std::unique_ptr<LimitCurve>&& curve) {
    return registry().add(std::move(curve));
}

LimitCurve* getLimitCurve(int tag) {
    return registry().get(tag);
}

void clearAllLimitCurve() {
    registry().clear();
}

} // namespace velmora
