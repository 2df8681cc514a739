/*
 * Reads the commands for plate and shell sections, from a single elastic plate to a stack of
 * layers. Each routine checks the number of words, reads the tag, then the values, and hands them
 * to the section's constructor. Values are read in the order in which the user writes them, so a
 * reading call must not move past another one.
 */
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/section/SectionType.h"
#include "material/section/shell/ElasticPlateSections.h"
#include "material/section/shell/LayeredShellFiberSection.h"
#include "material/section/shell/MembranePlateFiberSection.h"

namespace velmora {

namespace {

ElasticPlate readPlate(Arguments& args) {
    ElasticPlate plate;
    readSectionValues(args, {{"E", plate.E}, {"nu", plate.nu}, {"h", plate.h}});
    return plate;
}

const NDMaterial& findPlateMaterial(const Arguments& args, int tag, const char* lineEnd) {
    return args.found(args.builder().getNDMaterial(tag),
                      "WARNING nD material does not exist\nnD material: ", tag, lineEnd);
}

SectionPtr VLM_ElasticPlateSection(Arguments& args) {
    requireSectionWords(args, 4, "ElasticPlateSection tag? E? nu? h? ");
    const int tag =
        readSectionTag(args, "section ElasticPlateSection", "ElasticPlateSection section");
    // The tag is read in a statement of its own. If both reads were arguments of this call, their
    // order would be unspecified and the tag could take the value meant for E.
    return std::make_unique<ElasticPlateSection>(tag, readPlate(args));
}

SectionPtr VLM_ElasticMembranePlateSection(Arguments& args) {
    requireSectionWords(args, 4, "ElasticMembranePlateSection tag? E? nu? h? <rho?>");
    const int tag = readSectionTag(args, "section ElasticMembranePlateSection",
                                   "ElasticMembranePlateSection section");
    const ElasticPlate plate = readPlate(args);
    const double rho = args.optionalReal(0.0, "WARNING invalid rho\n");
    return std::make_unique<ElasticMembranePlateSection>(tag, plate, rho);
}

SectionPtr VLM_MembranePlateFiberSection(Arguments& args) {
    requireSectionWords(args, 3, "PlateFiber tag? matTag? h? ");
    const int tag = readSectionTag(args, "section PlateFiber", "PlateFiber section");
    const int materialTag = args.integer("WARNING invalid matTag\n");
    const double h = args.real("WARNING invalid h\n");
    // The material is looked up after h is read, so an invalid thickness is reported before a
    // missing material.
    return std::make_unique<MembranePlateFiberSection>(tag, h,
                                                       findPlateMaterial(args, materialTag, "\n"));
}

SectionPtr VLM_LayeredShellFiberSection(Arguments& args) {
    constexpr const char* usage = "LayeredShell tag? nLayers? matTag1? h1? ... matTagn? hn? ";
    requireSectionWords(args, 4, usage);
    const int tag = readSectionTag(args, "section LayeredShell", "LayeredShell section");
    const int numLayers = args.integer("WARNING invalid nLayers\n");
    args.check(numLayers >= 3, "ERROR number of layers must be larger than 2\n");
    // Capping the number of layers before doubling it keeps the product from overflowing. For
    // 2000000000 layers in a command of 10 words this asks for 20 words, which is still more than
    // there are, so the command is refused before the loop starts. For 3 layers it asks for the 6
    // words of their pairs.
    requireSectionWords(args, 2 * std::min(numLayers, args.size()), usage);

    std::vector<LayeredShellFiberSection::Layer> layers;
    double totalThickness = 0;
    for (int i = 0; i < numLayers; ++i) {
        const int materialTag = args.integer("WARNING invalid matTag\n");
        const NDMaterial& material = findPlateMaterial(args, materialTag, "");
        const double thickness = args.real("WARNING invalid h\n");
        // A single layer may have no thickness, but the stack as a whole must have some: 0, 0.1, 0
        // passes here and below, while 0, 0, 0 is refused after the loop.
        args.check(thickness >= 0, "WARNING invalid h\n");
        // The layer holds a pointer to the material that the builder's lookup returned, not a
        // material of its own.
        layers.push_back({&material, thickness});
        totalThickness += thickness;
    }
    args.check(totalThickness > 0, "WARNING invalid h\n");
    return std::make_unique<LayeredShellFiberSection>(tag, layers);
}

} // namespace

std::span<const SectionType> shellSectionTypes() {
    static const SectionType types[] = {
        {{"ElasticPlateSection"}, define<VLM_ElasticPlateSection>},
        {{"ElasticMembranePlateSection"}, define<VLM_ElasticMembranePlateSection>},
        {{"PlateFiber"}, define<VLM_MembranePlateFiberSection>},
        {{"LayeredShell"}, define<VLM_LayeredShellFiberSection>},
    };
    return types;
}

} // namespace velmora
