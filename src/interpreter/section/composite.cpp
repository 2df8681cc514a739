/*
 * Creates sections out of materials and sections that are already registered. Each routine reads
 * the tag, resolves the other tags to existing objects and returns the new section, which `define`
 * registers after skipping leftover words. Components therefore have to be defined earlier in the
 * script than the section that names them.
 */
#include "interpreter/section/SectionType.h"
#include "material/section/composite/ParallelSection.h"
#include "material/section/composite/SectionAggregator.h"

namespace velmora {

namespace {

// Builds an aggregator with one material, one code and no base section. The code is read before
// the material is looked up, so an invalid code is reported ahead of a missing material.
SectionPtr VLM_UniaxialSection(Arguments& args) {
    requireSectionWords(args, 3, "Uniaxial tag? 1DTag? code?");
    const int tag = readSectionTag(args, "section Uniaxial", "Uniaxial section");
    const int materialTag = args.integer("WARNING invalid 1DTag\n");
    const std::optional<int> code = readSectionCode(args);
    args.check(code.has_value(), "WARNING invalid code\n");
    const std::array materials{&findSectionMaterial(args, materialTag, "uniaxial material")};
    return std::make_unique<SectionAggregator>(tag, nullptr, materials, ID{*code});
}

/// Finds the last "-section tag" after the first material, and takes all of them off `numWords`.
const SectionForceDeformation* readBaseSection(Arguments args, int& numWords) {
    // `args` is a copy, so reading ahead here leaves the caller's cursor on the first material.
    // After "1 P 2 Vy -section 5", `numWords` is 6; the scan skips "1 P", passes "2" and "Vy",
    // finds section 5 and leaves 4, which is two pairs.
    const SectionForceDeformation* base = nullptr;
    // Two remaining words are needed for "-section" and its tag. Because the first pair is skipped
    // unseen, a "-section" in its place is not taken as a base.
    for (args.skip(2); args.remaining() >= 2;) {
        if (args.word() != "-section")
            continue;
        const std::optional<int> baseTag = args.tryInteger();
        if (!baseTag)
            fatalError("WARNING invalid Aggregator tag\n");
        base = &args.found(getSectionForceDeformation(*baseTag),
                           "WARNING section does not exist\nsection: ", *baseTag, "\n");
        numWords -= 2;
    }
    return base;
}

SectionPtr VLM_SectionAggregator(Arguments& args) {
    requireSectionWords(args, 3, "Aggregator tag? uniTag1? code1? ... <-section secTag?>");
    const int tag = readSectionTag(args, "Aggregator", "section Aggregator");
    int numWords = args.remaining();
    const SectionForceDeformation* base = readBaseSection(args, numWords);
    // The words left have to form pairs of material and code; "1 P 2" leaves 3 and fails.
    if (numWords % 2 != 0)
        fatalError("WARNING improper number of arguments for Aggregator\n");

    std::vector<const UniaxialMaterial*> materials;
    ID codes;
    // Pairs are read from the front, so they have to stand before any "-section"; `materials` and
    // `codes` stay matched by index.
    for (int i = 0; i < numWords / 2; ++i) {
        const std::optional<int> materialTag = args.tryInteger();
        if (!materialTag)
            fatalError("WARNING invalid Aggregator matTag\n");
        materials.push_back(&findSectionMaterial(args, *materialTag, "uniaxial material"));
        const std::optional<int> code = readSectionCode(args);
        args.check(code.has_value(), "WARNING invalid code\n\n");
        codes.append(*code);
    }
    // The base section was read ahead.
    while (args.remaining() >= 2 && args.accept("-section"))
        args.skip();
    return std::make_unique<SectionAggregator>(tag, base, materials, codes);
}

// Takes one or more component tags. A repeated tag is kept as a further entry in `sections`.
SectionPtr VLM_ParallelSection(Arguments& args) {
    requireSectionWords(args, 2, "Parallel tag? tag1? tag2? ...");
    const int tag = readSectionTag(args, "section Parallel", "section Parallel");
    std::vector<const SectionForceDeformation*> sections;
    while (args.more()) {
        const int componentTag = args.integer("WARNING invalid component tag\n");
        sections.push_back(&args.found(getSectionForceDeformation(componentTag),
                                       "WARNING component section does not exist\n"
                                       "Component section: ",
                                       args.previous(), "\t"));
    }
    return std::make_unique<ParallelSection>(tag, sections);
}

} // namespace

std::span<const SectionType> compositeSectionTypes() {
    static const SectionType types[] = {
        {{"Uniaxial", "Generic1D", "Generic1d"}, define<VLM_UniaxialSection>},
        {{"Aggregator", "AddDeformation"}, define<VLM_SectionAggregator>},
        {{"Parallel"}, define<VLM_ParallelSection>},
    };
    return types;
}

} // namespace velmora
