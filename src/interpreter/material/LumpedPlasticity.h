#pragma once

#include <memory>

namespace velmora {

class CyclicModel;
class PlasticHardeningMaterial;
class TclModelBuilder;
class YieldSurface_BC;
class YS_Evolution;

// The parts of plastic hinges that scripts define, kept by the model builder: the next `model`
// empties them, `wipe` does not. Each add returns -1 after a message when the tag is taken; the
// caller then keeps the object.

int addPlasticMaterial(TclModelBuilder& builder,
                       std::unique_ptr<PlasticHardeningMaterial>&& material);
PlasticHardeningMaterial* getPlasticMaterial(TclModelBuilder& builder, int tag);
int addYS_EvolutionModel(TclModelBuilder& builder, std::unique_ptr<YS_Evolution>&& model);
YS_Evolution* getYS_EvolutionModel(TclModelBuilder& builder, int tag);
int addYieldSurfaceBC(TclModelBuilder& builder, std::unique_ptr<YieldSurface_BC>&& surface);
YieldSurface_BC* getYieldSurface_BC(TclModelBuilder& builder, int tag);
int addCyclicModel(TclModelBuilder& builder, std::unique_ptr<CyclicModel>&& model);
CyclicModel* getCyclicModel(TclModelBuilder& builder, int tag);

} // namespace velmora
