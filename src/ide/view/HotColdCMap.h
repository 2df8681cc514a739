#pragma once

#include "ide/view/CMap.h"

namespace velmora {

/// Blue for the lowest value, cyan at 30 % of the range, green at 50 %, yellow at 75 % and red for
/// the highest. A value that is not finite takes no part in the range.
class HotColdCMap final : public CMap {
public:
    void mapValues(std::initializer_list<std::span<Triple>> arrays) override;
    std::pair<float, float> getMinMax() const override { return {minFound, maxFound}; }

private:
    Triple colourOf(float value) const;

    float minFound = 0, maxFound = 0;
};

} // namespace velmora
