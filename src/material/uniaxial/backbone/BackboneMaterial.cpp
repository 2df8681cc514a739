/*
 * Evaluates a copied backbone curve at the trial strain for stress and tangent, so the result
 * depends on that strain alone.
 */
#include "material/uniaxial/backbone/BackboneMaterial.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

namespace velmora {

BackboneMaterial::BackboneMaterial(int tag, const HystereticBackbone& backbone)
    : UniaxialLaw(tag, {backbone.getCopy()}) {
    // determineState and getInitialTangent dereference the copy unchecked, so an empty one must
    // stop here.
    if (!parameters.backbone)
        fatalError("BackboneMaterial::BackboneMaterial -- failed to get copy of material\n");
    revertToStart();
}

void BackboneMaterial::determineState() {
    trial.stress = parameters.backbone->getStress(trial.strain);
    trial.tangent = parameters.backbone->getTangent(trial.strain);
}

void BackboneMaterial::Print(VLM_Stream& stream, int flag) {
    stream << "BackboneMaterial tag: " << getTag() << "\n";
    parameters.backbone->Print(stream, flag);
}

} // namespace velmora
