#pragma once

#include "domain/display/ColouredVertex.h"

#include <initializer_list>
#include <span>
#include <utility>

namespace velmora {

/// Turns values into colours in one pass, so that the colours span the values at hand.
class CMap {
public:
    virtual ~CMap() = default;

    /// Replaces each triple, whose first component is a value, by its red, green and blue.
    virtual void mapValues(std::initializer_list<std::span<Triple>> arrays) = 0;
    /// The range of the last pass. After a pass without values the minimum exceeds the maximum.
    virtual std::pair<float, float> getMinMax() const = 0;
};

} // namespace velmora
