#pragma once

#include "material/uniaxial/hysteretic/imk/Bilin.h"

namespace velmora {

/// The bilinear modified Ibarra-Medina-Krawinkler model under its second class tag and type word;
/// its response, parameters and record are those of `Bilin`.
class Bilin02 final : public BilinModel<Bilin02> {
public:
    static constexpr int classTag = 84;
    static constexpr const char* classType = "Bilin02";

    using BilinModel::BilinModel;
};

} // namespace velmora
