#pragma once

#include "element/bearing/ElastomericBearingBoucWen.h"

namespace velmora {

using ElastomericBearingBoucWen2d = ElastomericBearingBoucWen<2>;

} // namespace velmora
