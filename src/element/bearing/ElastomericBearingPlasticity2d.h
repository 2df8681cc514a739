#pragma once

#include "element/bearing/ElastomericBearingPlasticity.h"

namespace velmora {

using ElastomericBearingPlasticity2d = ElastomericBearingPlasticity<2>;

} // namespace velmora
