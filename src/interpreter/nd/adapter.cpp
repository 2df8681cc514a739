#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/adapter/DimensionAdapter.h"
#include "material/nd/adapter/InitStressNDMaterial.h"

namespace velmora {

namespace {

template <const DimensionAdapter::Kind& Kind>
std::unique_ptr<NDMaterial> createAdapter(Arguments& args) {
    const std::string_view type = Kind.form.type;
    requireNDWords(args, 2, type, " tag? matTag?");
    const int tag = args.integer("WARNING invalid nDMaterial ", type, " tag\n");
    const int matTag = args.integer("WARNING invalid matTag\n", type, ": ", tag, "\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING nD material does not exist\n",
                   "nD material: ", matTag, "\n", type, " nDMaterial: ", tag, "\n");
    return std::make_unique<Adapter<Kind>>(tag, material);
}

std::unique_ptr<NDMaterial> VLM_InitStressNDMaterial(Arguments& args) {
    const char* const invalidTags =
        "WARNING invalid nDMaterial InitStressNDMaterial $tag $otherTag\n";
    const int tag = args.integer(invalidTags);
    const int otherTag = args.integer(invalidTags);
    const NDMaterial& material = args.found(args.builder().getNDMaterial(otherTag),
                                            "Could not find material with tag: ", otherTag,
                                            "nDMaterial InitStress $tag $otherTag $sig0\n");
    const double sig0 =
        args.real("Invalid Args want: nDMaterial InitStress $tag $otherTag $sig0\n");
    return std::make_unique<InitStressNDMaterial>(tag, material,
                                                  SolidComponents{sig0, sig0, sig0, 0, 0, 0});
}

} // namespace

std::span<const NDType> adapterNDTypes() {
    static const NDType types[] = {
        {{"PlaneStress", "PlaneStressMaterial"}, createAdapter<adapters::planeStress>},
        {{"PlaneStrain", "PlaneStrainMaterial"}, createAdapter<adapters::planeStrain>},
        {{"PlateFiber", "PlateFiberMaterial"}, createAdapter<adapters::plateFiber>},
        {{"BeamFiber", "BeamFiberMaterial"}, createAdapter<adapters::beamFiber>},
        {{"InitStressMaterial", "InitStress"}, VLM_InitStressNDMaterial},
    };
    return types;
}

} // namespace velmora
