#pragma once

#include "element/bearing/ElastomericBearingPlasticity.h"

namespace velmora {

using ElastomericBearingPlasticity3d = ElastomericBearingPlasticity<3>;

} // namespace velmora
