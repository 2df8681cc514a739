/*
 * Keeps the model commands available while a builder lives, and holds components that belong to
 * that builder alone. Construction registers each topic of commands with the interpreter;
 * destruction empties the process-wide registries and withdraws the same topics. ND materials and
 * section representations sit in the builder's own storage instead, and so end with it.
 */
#include "interpreter/model/TclModelBuilder.h"

#include "domain/loads/series/TimeSeries.h"
#include "element/friction/FrictionModel.h"
#include "element/transformation/CrdTransf.h"
#include "interpreter/Interpreter.h"
#include "material/DamageModel.h"
#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/geometry/FiberSectionRepr.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/backbone/HystereticBackbone.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"

namespace velmora {

namespace {

// These registries do not belong to a builder, so without this call their contents would outlast
// the model they were defined for.
void clearRegistries() {
    clearAllCrdTransf();
    clearAllFrictionModel();
    clearAllTimeSeries();
    clearAllDamageModels();
    clearAllUniaxialMaterial();
    clearAllSectionForceDeformation();
    clearAllLimitCurve();
    clearAllHystereticBackbone();
}

} // namespace

TclModelBuilder::TclModelBuilder(Interpreter& interpreter, int ndm, int ndf)
    : ModelBuilder(interpreter.domain()), interpreter(interpreter), ndm(ndm), ndf(ndf) {
    for (Commands topic : modelTopics())
        interpreter.addCommands(topic);
}

TclModelBuilder::~TclModelBuilder() {
    clearRegistries();
    for (Commands topic : modelTopics())
        interpreter.removeCommands(topic);
}

// Ownership passes only on success. The message reads `*material` after the attempt, which relies
// on `addComponent` leaving the pointer untouched when it refuses.
int TclModelBuilder::addNDMaterial(std::unique_ptr<NDMaterial>&& material) {
    if (storage<NDMaterial>().addComponent(std::move(material)))
        return 0;
    theErrorStream << "TclModelBuilder::addNDMaterial() - failed to add material: " << *material;
    return -1;
}

// The pointer leads into the builder's storage and must not be kept beyond the builder.
NDMaterial* TclModelBuilder::getNDMaterial(int tag) {
    return storage<NDMaterial>().getComponentPtr(tag);
}

int TclModelBuilder::addSectionRepres(std::unique_ptr<SectionRepres>&& representation) {
    if (!storage<SectionRepres>().addComponent(std::move(representation)))
        return fail(-1, "TclModelBuilder::addSectionRepres() - failed to add SectionRepres\n");
    return 0;
}

SectionRepres* TclModelBuilder::getSectionRepres(int tag) {
    return storage<SectionRepres>().getComponentPtr(tag);
}

} // namespace velmora
