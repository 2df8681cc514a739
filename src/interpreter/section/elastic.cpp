/*
 * Creates elastic sections from numbers given directly in the command, with no reference to
 * materials. Each routine checks the word count, fills the properties its section needs and passes
 * them to the constructor, and `define` registers the result. For "Elastic", the model's dimension
 * and the number of words left decide which class is made.
 */
#include "interpreter/section/SectionType.h"
#include "material/section/elastic/ElasticSections.h"

namespace velmora {

namespace {

SectionPtr VLM_ElasticSection(Arguments& args) {
    requireSectionWords(args, 4, "Elastic tag? E? A? Iz? <Iy? G? J?>");
    const int tag = readSectionTag(args, "section Elastic", "Elastic section");
    ElasticSectionProperties p;
    readSectionValues(args, {{"E", p.E}, {"A", p.A}, {"Iz", p.Iz}});
    if (args.ndm() == 2) {
        // The shear form needs both G and alpha. A single word left over does not select it and
        // stays for `define` to skip.
        if (args.remaining() < 2)
            return std::make_unique<ElasticSection2d>(tag, p);
        readSectionValues(args, {{"G", p.G}, {"alpha", p.alphaY}});
        return std::make_unique<ElasticShearSection2d>(tag, p);
    }
    // The tag, E, A and Iz are already consumed, so this counts only Iy, G and J; a spatial
    // command needs 4 + 3 = 7 words.
    requireSectionWords(args, 3, "Elastic tag? E? A? Iz? Iy? G? J?");
    readSectionValues(args, {{"Iy", p.Iy}, {"G", p.G}, {"J", p.J}});
    // As in the plane case, the two shear factors count only as a pair.
    if (args.remaining() < 2)
        return std::make_unique<ElasticSection3d>(tag, p);
    readSectionValues(args, {{"alphaY", p.alphaY}, {"alphaZ", p.alphaZ}});
    return std::make_unique<ElasticShearSection3d>(tag, p);
}

SectionPtr VLM_ElasticWarpingShearSection2d(Arguments& args) {
    // Nine words are the tag and eight values; the two reads below continue from the same cursor,
    // five values and then three.
    requireSectionWords(args, 9, "ElasticWarpingShear tag? E? A? Iz? G? alpha? J? B? C?>");
    const int tag = readSectionTag(args, "section ElasticWarpingShearSection2d",
                                   "ElasticWarpingShearSection2d section");
    ElasticSectionProperties p;
    readSectionValues(args,
                      {{"E", p.E}, {"A", p.A}, {"Iz", p.Iz}, {"G", p.G}, {"alpha", p.alphaY}});
    readSectionValues(args, {{"J", p.J}, {"B", p.B}, {"C", p.C}});
    return std::make_unique<ElasticWarpingShearSection2d>(tag, p);
}

SectionPtr VLM_ElasticTubeSection3d(Arguments& args) {
    requireSectionWords(args, 5, "ElasticTube tag? E? d? tw? G?");
    const int tag = readSectionTag(args, "section Elastic", "ElasticTube section");
    ElasticSectionProperties p;
    readSectionValues(args, {{"E", p.E}, {"d", p.d}, {"tw", p.tw}, {"G", p.G}});
    return std::make_unique<ElasticTubeSection3d>(tag, p);
}

} // namespace

std::span<const SectionType> elasticSectionTypes() {
    static const SectionType types[] = {
        {{"Elastic"}, define<VLM_ElasticSection>},
        {{"ElasticWarpingShear"}, define<VLM_ElasticWarpingShearSection2d>},
        {{"ElasticTube"}, define<VLM_ElasticTubeSection3d>},
    };
    return types;
}

} // namespace velmora
