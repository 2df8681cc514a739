#pragma once

#include "element/bearing/ElastomericBearingBoucWen.h"

namespace velmora {

using ElastomericBearingBoucWen3d = ElastomericBearingBoucWen<3>;

} // namespace velmora
