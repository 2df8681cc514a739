#pragma once

#include "core/Information.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// Switches the stage of a material, as `updateMaterialStage` does.
inline void setStage(NDMaterial& material, int stage) {
    Information info(stage);
    material.updateParameter(1, info);
}

inline void toPlasticStage(NDMaterial& material) {
    setStage(material, 1);
}

} // namespace velmora
