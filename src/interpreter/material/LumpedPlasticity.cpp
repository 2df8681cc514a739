/*
 * Stores the parts of plastic hinges in the model builder and finds them again by tag, with the
 * storage chosen by the type of the part. The four add functions share addTo and differ in their
 * types and messages. The getters give plain pointers to objects that stay in the builder's
 * storage, so callers must not delete them.
 */
#include "interpreter/material/LumpedPlasticity.h"

#include "core/Error.h"
#include "interpreter/model/TclModelBuilder.h"
#include "material/yieldsurface/CyclicModel.h"
#include "material/yieldsurface/PlasticHardeningMaterial.h"
#include "material/yieldsurface/YieldSurface_BC.h"

namespace velmora {

namespace {

template <class Component>
int addTo(TclModelBuilder& builder, std::unique_ptr<Component>&& object, const char* failure) {
    // std::move only offers the object: addComponent takes it on success, and on failure it must
    // still be in `object`, which is a reference to the caller's own pointer, for the message
    // below and for the caller.
    if (builder.storage<Component>().addComponent(std::move(object)))
        return 0;
    theErrorStream << failure << *object;
    return -1;
}

} // namespace

int addPlasticMaterial(TclModelBuilder& builder,
                       std::unique_ptr<PlasticHardeningMaterial>&& material) {
    return addTo(builder, std::move(material),
                 "TclModelBuilder::addPlasticMaterial() - failed to add Material: ");
}

PlasticHardeningMaterial* getPlasticMaterial(TclModelBuilder& builder, int tag) {
    return builder.storage<PlasticHardeningMaterial>().getComponentPtr(tag);
}

int addYS_EvolutionModel(TclModelBuilder& builder, std::unique_ptr<YS_Evolution>&& model) {
    return addTo(builder, std::move(model),
                 "TclModelBuilder::addYS_EvolutionModel() - failed to add model ");
}

YS_Evolution* getYS_EvolutionModel(TclModelBuilder& builder, int tag) {
    return builder.storage<YS_Evolution>().getComponentPtr(tag);
}

int addYieldSurfaceBC(TclModelBuilder& builder, std::unique_ptr<YieldSurface_BC>&& surface) {
    return addTo(builder, std::move(surface),
                 "TclModelBuilder::addYieldSurfaceBC() - failed to add YS: ");
}

YieldSurface_BC* getYieldSurface_BC(TclModelBuilder& builder, int tag) {
    return builder.storage<YieldSurface_BC>().getComponentPtr(tag);
}

int addCyclicModel(TclModelBuilder& builder, std::unique_ptr<CyclicModel>&& model) {
    return addTo(builder, std::move(model), "TclModelBuilder::addCyclicModel() - failed to add : ");
}

CyclicModel* getCyclicModel(TclModelBuilder& builder, int tag) {
    return builder.storage<CyclicModel>().getComponentPtr(tag);
}

} // namespace velmora
