/*
 * Turns the words of a section command into beam sections whose fibers come from a parametric
 * layout. A routine reads the tags, then the dimensions and fiber counts into a shape, and builds
 * an integration object from that shape. That object serves twice: it arranges the materials fiber
 * by fiber, and it goes to the section's constructor with the places and weights of those same
 * fibers. The material tag of a command may name a uniaxial or a multi-dimensional material,
 * depending on the type and its options, so the lookup is made where that choice is known.
 */
#include "interpreter/model/TclModelBuilder.h"
#include "interpreter/section/SectionType.h"
#include "material/section/composite/ParallelSection.h"
#include "material/section/fiber/FiberSection2d.h"
#include "material/section/fiber/NDFiberSections.h"
#include "material/section/layout/RCSectionIntegration.h"
#include "material/section/layout/RCTBeamSectionIntegration.h"
#include "material/section/layout/WideFlangeSectionIntegration.h"

#include <vector>

namespace velmora {

namespace {

/// The count of one group of fibers; a layout has at most seven groups.
int readCount(Arguments& args, const char* name, int least = 0) {
    // Seven counts at this bound add up to no more than seven tenths of maxFibers.
    return args.integerIn(least, maxFibers / 10, "WARNING invalid ", name, "\n");
}

/// Reads the section's tag and the material tags with these names.
template <class... Names>
auto readTags(Arguments& args, const char* type, Names... names) {
    const auto read = [&](const char* name) {
        return args.integer("WARNING invalid section ", type, " ", name, "\n");
    };
    // The braces fix the order of reading: the section's own tag first, then the materials in the
    // order of their names. The array's length follows from the number of names, so callers can
    // unpack it directly.
    const std::array tags{read("tag"), read(names)...};
    args.setContext(type, " section: ", tags[0], "\n");
    return tags;
}

const UniaxialMaterial* findUniaxial(const Arguments& args, int tag) {
    // The lookup gives a reference, so the pointer is not null. It is a pointer because
    // arrangeFibers takes pointers.
    return &findSectionMaterial(args, tag, "material");
}

const NDMaterial* findND(const Arguments& args, int tag) {
    return &args.found(args.builder().getNDMaterial(tag),
                       "WARNING ND material does not exist\nmaterial: ", tag, "\n");
}

SectionPtr VLM_WFSection2d(Arguments& args) {
    requireSectionWords(args, 8,
                        "WFSection2d tag? matTag? d? tw? bf? tf? nfdw? nftf? <-nd shape?>");
    const auto [tag, materialTag] = readTags(args, "WFSection2d", "matTag");
    WideFlangeShape shape;
    readSectionValues(args, {{"d", shape.d}, {"tw", shape.tw}, {"bf", shape.bf}, {"tf", shape.tf}});
    shape.Nfdw = readCount(args, "nfdw");
    shape.Nftf = readCount(args, "nftf");
    const WideFlangeSectionIntegration layout(shape);
    // With no word after the eight required ones, the material tag names a uniaxial material. With
    // an option it is looked up among the multi-dimensional ones instead, so the same tag can mean
    // two different materials.
    if (!args.more())
        return std::make_unique<FiberSection2d>(
            tag, layout.arrangeFibers(findUniaxial(args, materialTag)), layout);

    const std::string_view option = args.word();
    // The shape value may be left out: "-nd 0.8" gives an alpha of 0.8, and "-nd" alone gives 1.
    const double alpha = args.optionalReal(1.0, "WARNING invalid shape\n");
    args.check(alpha >= 0, "WARNING invalid shape\n");
    const auto materials = layout.arrangeFibers(findND(args, materialTag));
    if (option == "-nd")
        return std::make_unique<NDFiberSection2d>(tag, materials, layout, alpha);
    if (option == "-ndWarping")
        return std::make_unique<NDFiberSectionWarping2d>(tag, materials, layout, alpha);
    // An option that is neither of the two builds nothing, and the caller receives null.
    return nullptr;
}

SectionPtr VLM_RCSection2d(Arguments& args) {
    requireSectionWords(args, 13,
                        "RCSection2d tag? coreTag? coverTag? steelTag? d? b? cover? Atop? Abottom? "
                        "Aside? nfcore? nfcover? nfs?");
    const auto [tag, coreTag, coverTag, steelTag] =
        readTags(args, "RCSection2d", "coreTag", "coverTag", "steelTag");
    RCShape shape;
    readSectionValues(args, {{"d", shape.d}, {"b", shape.b}, {"cover", shape.cover}});
    readSectionValues(args,
                      {{"Atop", shape.Atop}, {"Abottom", shape.Abottom}, {"Aside", shape.Aside}});
    // A core or a cover has a fiber at least, and the steel its top and its bottom bars.
    shape.Nfcore = readCount(args, "nfcore", 1);
    shape.Nfcover = readCount(args, "nfcover", 1);
    shape.Nfs = readCount(args, "nfs", 2);

    // The materials are looked up after the whole command is read, so a malformed number is
    // reported before a missing material.
    const UniaxialMaterial* core = findUniaxial(args, coreTag);
    const UniaxialMaterial* cover = findUniaxial(args, coverTag);
    const UniaxialMaterial* steel = findUniaxial(args, steelTag);
    const RCSectionIntegration layout(shape);
    return std::make_unique<FiberSection2d>(tag, layout.arrangeFibers(core, cover, steel), layout);
}

// The words of a T-beam, shared by its two section types. Steel is uniaxial in both and is already
// found here. Core and cover stay as tags, because one type takes them as uniaxial materials and
// the other as multi-dimensional ones.
struct TBeam {
    int tag;
    int coreTag;
    int coverTag;
    const UniaxialMaterial* steel;
    RCTBeamShape shape;
};

TBeam readTBeam(Arguments& args) {
    requireSectionWords(args, 18,
                        "RCTBeamSection2d tag? coreTag? coverTag? steelTag? d? bw? beff? hf? Atop? "
                        "Abottom? flcov? wcov? Nflcover? Nwcover? Nflcore? Nwcore? NsteelTop?  "
                        "NsteelBottom?");
    const auto [tag, coreTag, coverTag, steelTag] =
        readTags(args, "RCTBeamSection2d", "coreTag", "coverTag", "steelTag");
    RCTBeamShape shape;
    readSectionValues(args,
                      {{"d", shape.d}, {"bw", shape.bw}, {"beff", shape.beff}, {"hf", shape.hf}});
    readSectionValues(args, {{"Atop", shape.Atop}, {"Abottom", shape.Abottom}});
    readSectionValues(args, {{"flcover", shape.flcov}, {"wcover", shape.wcov}});
    // Unlike the counts of RCSection2d, these six may be zero, so a T-beam can be given without
    // some of its groups.
    shape.Nflcover = readCount(args, "Nflcover");
    shape.Nwcover = readCount(args, "Nwcover");
    shape.Nflcore = readCount(args, "Nflcore");
    shape.Nwcore = readCount(args, "Nwcore");
    shape.NsteelTop = readCount(args, "NsteelTop");
    shape.NsteelBottom = readCount(args, "NsteelBottom");
    return {tag, coreTag, coverTag, findUniaxial(args, steelTag), shape};
}

SectionPtr VLM_RCTBeamSectionUniMat2d(Arguments& args) {
    const TBeam beam = readTBeam(args);
    const UniaxialMaterial* core = findUniaxial(args, beam.coreTag);
    const UniaxialMaterial* cover = findUniaxial(args, beam.coverTag);
    const RCTBeamSectionIntegration layout(beam.shape);
    return std::make_unique<FiberSection2d>(beam.tag, layout.arrangeFibers(core, cover, beam.steel),
                                            layout);
}

/// The area centroid of a layout's fibers, as a fiber section takes it.
double areaCentroid(const SectionIntegration& layout) {
    // Heights and weights are filled in the same fiber order, so index i means one fiber in both
    // arrays. The weights are taken as areas.
    const auto count = static_cast<std::size_t>(layout.getNumFibers());
    std::vector<double> heights(count), areas(count);
    layout.getFiberLocations(heights);
    layout.getFiberWeights(areas);
    double moment = 0, area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        moment += areas[i] * heights[i];
        area += areas[i];
    }
    // Areas 2 and 1 at heights 0 and 3 give a moment of 3 and an area of 3, so the centroid is at
    // 1. A layout with no area gives 0 instead of a division by zero.
    return area != 0 ? moment / area : 0;
}

/// Multi-dimensional concrete in parallel with uniaxial steel. The section stays plane only if
/// both parts bend about one axis: the centroid of the whole layout, as the uniaxial form has it.
SectionPtr VLM_RCTBeamSection2d(Arguments& args) {
    const TBeam beam = readTBeam(args);
    const NDMaterial* core = findND(args, beam.coreTag);
    const NDMaterial* cover = findND(args, beam.coverTag);
    // The axis has to come from the full shape, before the copies below lose their steel or their
    // concrete. With concrete of area 9 at height 0 and steel of area 1 at height 10 it lies at 1,
    // while the parts alone would have theirs at 0 and 10.
    const double axis = areaCentroid(RCTBeamSectionIntegration(beam.shape));

    RCTBeamShape concreteOnly = beam.shape;
    // No bars are left in this layout, so null can stand for the steel material. The steel layout
    // below does the same with core and cover.
    concreteOnly.NsteelTop = concreteOnly.NsteelBottom = 0;
    const RCTBeamSectionIntegration concreteLayout(concreteOnly);
    // The two parts carry tag 0 because they are not registered themselves; the beam's tag goes to
    // the parallel section that joins them.
    NDFiberSection2d concrete(0, concreteLayout.arrangeFibers<NDMaterial>(core, cover, nullptr),
                              concreteLayout, NDFiberSection2d::rectangleAlpha);
    concrete.setCentroid(axis);

    RCTBeamShape steelOnly = beam.shape;
    steelOnly.Nflcover = steelOnly.Nwcover = steelOnly.Nflcore = steelOnly.Nwcore = 0;
    const RCTBeamSectionIntegration steelLayout(steelOnly);
    FiberSection2d steel(
        0, steelLayout.arrangeFibers<UniaxialMaterial>(nullptr, nullptr, beam.steel), steelLayout);
    steel.setCentroid(axis);

    // Both parts are locals of this routine, so these pointers are valid just until it returns.
    const SectionForceDeformation* const parts[] = {&concrete, &steel};
    return std::make_unique<ParallelSection>(beam.tag, parts);
}

} // namespace

std::span<const SectionType> layoutSectionTypes() {
    static const SectionType types[] = {
        {{"WFSection2d", "WSection2d"}, define<VLM_WFSection2d>},
        {{"RCSection2d"}, define<VLM_RCSection2d>},
        {{"RCTBeamSection2d"}, define<VLM_RCTBeamSection2d>},
        {{"RCTBeamSectionUniMat2d"}, define<VLM_RCTBeamSectionUniMat2d>},
    };
    return types;
}

} // namespace velmora
