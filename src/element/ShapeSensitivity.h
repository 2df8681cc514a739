#pragma once

#include "core/numeric/Vec3.h"
#include "domain/Node.h"

namespace velmora {

/// The derivative of a node's position with respect to the active parameter.
inline Vec3 positionSensitivity(const Node& node) {
    const auto [x, y, z] = node.getCrdsSensitivity();
    return {x, y, z};
}

/// The derivative of the vector from node i to node j. One parameter may move both.
inline Vec3 chordSensitivity(const Node& i, const Node& j) {
    return positionSensitivity(j) - positionSensitivity(i);
}

} // namespace velmora
