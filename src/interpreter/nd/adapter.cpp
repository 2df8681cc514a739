/*
 * Creates materials that wrap or adapt another material, plus one driven by a user routine with
 * its own state and property counts. The table at the end maps command words to creation routines,
 * each of which reads the new tag first and its other words after it. The wrapping routines then
 * look up the existing material by tag, so that material must have been defined earlier. A bad
 * word or a missing material fails the command before anything is built.
 */
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/nd/NDType.h"
#include "material/nd/adapter/DimensionAdapter.h"
#include "material/nd/adapter/InitStressNDMaterial.h"
#include "material/nd/adapter/PlateMaterials.h"
#include "material/nd/external/PlaneStressUserMaterial.h"

namespace velmora {

namespace {

// One body serves several adapters. `Kind` is a reference to a constant description that supplies
// the name used in the messages and also selects the class `Adapter<Kind>`, so text and type
// cannot drift apart.
template <const DimensionAdapter::Kind& Kind>
std::unique_ptr<NDMaterial> createAdapter(Arguments& args) {
    // Messages use this name even when the user typed the other spelling from the table.
    const std::string_view type = Kind.form.type;
    requireNDWords(args, 2, type, " tag? matTag?");
    const int tag = args.integer("WARNING invalid nDMaterial ", type, " tag\n");
    const int matTag = args.integer("WARNING invalid matTag\n", type, ": ", tag, "\n");
    // `found` turns a null lookup into a failure and otherwise yields a reference, so the
    // constructor below is never handed a missing material.
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING nD material does not exist\n",
                   "nD material: ", matTag, "\n", type, " nDMaterial: ", tag, "\n");
    return std::make_unique<Adapter<Kind>>(tag, material);
}

// Takes a tag, the tag of an existing material and one stress value. Both tags share a message, so
// a failure does not tell which of them was wrong.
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
    // The one value fills the first three components and the other three are 0: a `sig0` of -5
    // gives {-5, -5, -5, 0, 0, 0}, an equal stress in the three directions without shear.
    return std::make_unique<InitStressNDMaterial>(tag, material,
                                                  SolidComponents{sig0, sig0, sig0, 0, 0, 0});
}

std::unique_ptr<NDMaterial> createPlateFromPlaneStress(Arguments& args) {
    requireNDWords(args, 3, "PlateFromPlaneStress tag? matTag? gmod?");
    const int tag = args.integer("WARNING invalid nDMaterial PlateFromPlaneStress tag\n");
    // Can be set only once the tag is known. The later reads then pass short messages that do not
    // repeat which material was being made.
    args.setContext("PlateFromPlaneStress: ", tag, "\n");
    const int matTag = args.integer("WARNING invalid matTag\n");
    const NDMaterial& material =
        args.found(args.builder().getNDMaterial(matTag), "WARNING ndMaterial does not exist\n",
                   "ndMaterial: ", matTag, "\nPlateFromPlaneStress nDMaterial: ", tag, "\n");
    const double gmod = args.real("WARNING invalid gmod\n");
    return std::make_unique<PlateFromPlaneStressMaterial>(tag, material, gmod);
}

// Follows the same steps as `createPlateFromPlaneStress`, but the inner material is uniaxial. It
// therefore comes from `getUniaxialMaterial` and not from the builder, and its tag is looked up
// among the uniaxial materials.
std::unique_ptr<NDMaterial> createPlateRebar(Arguments& args) {
    requireNDWords(args, 3, "PlateRebar tag? matTag? angle?");
    const int tag = args.integer("WARNING invalid nDMaterial PlateRebar tag\n");
    args.setContext("PlateRebar: ", tag, "\n");
    const int matTag = args.integer("WARNING invalid matTag\n");
    const UniaxialMaterial& material =
        args.found(getUniaxialMaterial(matTag), "WARNING uniaxialmaterial does not exist\n",
                   "UniaxialMaterial: ", matTag, "\nPlateRebar nDMaterial: ", tag, "\n");
    const double angle = args.real("WARNING invalid angle\n");
    return std::make_unique<PlateRebarMaterial>(tag, material, angle);
}

/// More state variables than any routine would keep.
constexpr int largestStateCount = 100000;

// The number of properties is itself a word of the command, so the length is checked in two
// stages: four words at the start, then the stated number of values.
std::unique_ptr<NDMaterial> createPlaneStressUserMaterial(Arguments& args) {
    requireNDWords(args, 4, "PlaneStressUserMaterial tag? nstatevs? nprops? prop1? ... propn?");
    const int tag = args.integer("WARNING invalid nDMaterial PlaneStressUserMaterial tag\n");
    // Counts of 0 are raised to 1; nprops values must follow. A negative count is none.
    const auto readCount = [&args](const char* name, int limit) {
        return std::max(args.integerIn(0, limit,
                                       "WARNING invalid nDMaterial "
                                       "PlaneStressUserMaterial ",
                                       name, " ", args.peek(), ": not an integer from 0 to ", limit,
                                       "\n"),
                        1);
    };
    const int nstatevs = readCount("nstatevs", largestStateCount);
    // `remaining` still counts the word `nprops` itself, hence the 1 taken off. With `3 10 20 30`
    // left, the limit is 4 - 1 = 3 and the count 3 is accepted, while 4 would be refused. The
    // limit keeps a huge count from reaching the loop below. A count of 0 becomes 1, so one value
    // is still read.
    const int nprops = readCount("nprops", args.remaining() - 1);
    args.setContext("PlaneStressUserMaterial: ", tag, "\n");
    args.require(nprops, "WARNING insufficient arguments\n", args.echo(),
                 "Want: nDMaterial PlaneStressUserMaterial tag? nstatevs? nprops? prop1? ... "
                 "propn?\n");
    std::vector<double> props;
    for (int i = 0; i < nprops; ++i)
        props.push_back(args.real("WARNING invalid prop\n"));
    return std::make_unique<PlaneStressUserMaterial>(tag, nstatevs, props);
}

} // namespace

// The span points into the array, which is static so that it outlives the call. The words in a
// row's first braces are alternative spellings for one routine.
std::span<const NDType> adapterNDTypes() {
    static const NDType types[] = {
        {{"PlaneStress", "PlaneStressMaterial"}, createAdapter<adapters::planeStress>},
        {{"PlaneStrain", "PlaneStrainMaterial"}, createAdapter<adapters::planeStrain>},
        {{"PlateFiber", "PlateFiberMaterial"}, createAdapter<adapters::plateFiber>},
        {{"BeamFiber", "BeamFiberMaterial"}, createAdapter<adapters::beamFiber>},
        {{"InitStressMaterial", "InitStress"}, VLM_InitStressNDMaterial},
        {{"PlateFromPlaneStressMaterial", "PlateFromPlaneStress"}, createPlateFromPlaneStress},
        {{"PlateRebarMaterial", "PlateRebar"}, createPlateRebar},
        {{"PlaneStressUserMaterial"}, createPlaneStressUserMaterial},
    };
    return types;
}

} // namespace velmora
