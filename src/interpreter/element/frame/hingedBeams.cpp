// `beamWithHinges`: a force-based beam with a hinge at each end and an elastic interior.

#include "element/frame/sectioned/ForceBeamColumn2d.h"
#include "element/frame/sectioned/ForceBeamColumn3d.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/element/frame/IntegrationForms.h"
#include "material/section/elastic/ElasticSections.h"

#include <limits>

namespace velmora {

namespace {

struct Options {
    // These values stand when the command gives no option. The mass density is per member and ends
    // up in the member data, the rest goes to the iteration and the section list.
    double massDens = 0;
    ForceBeamColumn::Iteration iteration{.tol = 1.0e-10};
    /// A further section, which the rules place at end I with the whole length as its weight.
    std::optional<int> constHinge;
};

// Takes the words from E up to the last property, 3 in the plane and 6 in space, and leaves the
// position at the transformation's tag. The caller owns the section.
std::unique_ptr<SectionForceDeformation> readInterior(Arguments& args, bool inPlane) {
    ElasticSectionProperties properties;
    properties.E = args.real("WARNING invalid E\n");
    properties.A = args.real("WARNING invalid A\n");
    if (inPlane) {
        constexpr int interiorTag = 8;
        properties.Iz = args.real("WARNING invalid I\n");
        return std::make_unique<ElasticSection2d>(interiorTag, properties);
    }
    properties.Iz = args.real("WARNING invalid Iz\n");
    properties.Iy = args.real("WARNING invalid Iy\n");
    properties.G = args.real("WARNING invalid G\n");
    properties.J = args.real("WARNING invalid J\n");
    return std::make_unique<ElasticSection3d>(0, properties);
}

/// An option that lacks its values is passed over, as is any other word.
Options readOptions(Arguments& args, bool inPlane) {
    Options options;
    // An option with its value takes at least two words, so a single word left at the end is not
    // looked at.
    while (args.remaining() >= 2) {
        if (args.accept("-mass")) {
            options.massDens = args.real("WARNING invalid massDens\n");
        } else if (inPlane && args.accept("-constHinge")) {
            options.constHinge = args.integer("WARNING invalid constHinge tag\n");
        } else if (!inPlane && args.accept("-shear")) {
            // The value must be a number but is not kept.
            args.real("WARNING invalid shearLength\n");
        } else if (args.remaining() >= 3 && args.accept("-iter")) {
            options.iteration.maxIters =
                args.integerIn(1, std::numeric_limits<int>::max(), "WARNING invalid maxIters\n");
            options.iteration.tol = args.real("WARNING invalid tolerance\n");
        } else {
            args.skipUnknown();
        }
    }
    return options;
}

// The digit in the type word is not the order of HingeRule, so the mapping is spelled out. The
// word without a digit means the same as beamWithHinges3.
HingeRule ruleOf(std::string_view typeWord) {
    if (typeWord == "beamWithHinges1")
        return HingeRule::Midpoint;
    if (typeWord == "beamWithHinges2")
        return HingeRule::RadauTwo;
    if (typeWord == "beamWithHinges4")
        return HingeRule::Endpoint;
    if (!isOneOf(typeWord, "beamWithHinges3", "beamWithHinges"))
        fatalError("Unknown element type: ", typeWord, "\n");
    return HingeRule::Radau;
}

const SectionForceDeformation* findSection(const Arguments& args, const char* name, int tag) {
    // Takes the address of what found returns, so the result is never null. The name I, J or L
    // tells the user which of the sections is missing.
    return &args.found(getSectionForceDeformation(tag), "WARNING section ", name,
                       " does not exist\nsection: ", tag, "\n");
}

/// Whether the model is plane; fails when it is no frame, or the words are too few.
bool checkModelAndLength(const Arguments& args) {
    const bool inPlane = args.ndm() == 2 && args.ndf() == 3;
    args.check(inPlane || (args.ndm() == 3 && args.ndf() == 6),
               "ERROR -- model dimension: ", args.ndm(),
               " and nodal degrees of freedom: ", args.ndf(),
               " are incompatible for BeamWithHinges element\n");
    args.require(
        inPlane ? 11 : 14, "WARNING insufficient arguments\n", args.echo(),
        "Want: element beamWithHinges tag? ndI? ndJ? secTagI? lenI? secTagJ? lenJ? ",
        inPlane ? "E? A? I?" : "E? A? Iz? Iy? G? J?",
        " transfTag? <-shear shearLength?> <-mass massDens?> <-iter maxIters tolerance>\n");
    return inPlane;
}

void TclModelBuilder_addBeamWithHinges(Arguments& args) {
    const bool inPlane = checkModelAndLength(args);
    const int tag = args.integer("WARNING invalid beamWithHinges tag\n");
    args.setContext("BeamWithHinges: ", tag, "\n");
    const int ndI = args.integer("WARNING invalid ndI\n");
    const int ndJ = args.integer("WARNING invalid ndJ\n");
    const int secTagI = args.integer("WARNING invalid secTagI\n");
    const double lenI = args.real("WARNING invalid lenI\n");
    const int secTagJ = args.integer("WARNING invalid secTagJ\n");
    const double lenJ = args.real("WARNING invalid lenJ\n");
    // Must stay alive until the beam is constructed, because the hinges and the layout refer to
    // this section through plain pointers.
    const auto interior = readInterior(args, inPlane);
    const int transfTag = args.integer("WARNING invalid transfTag\n");
    const Options options = readOptions(args, inPlane);

    // Sections are looked up after all words are read, so a malformed word is reported before a
    // section that does not exist.
    const Hinges hinges{findSection(args, "I", secTagI), findSection(args, "J", secTagJ),
                        interior.get(), lenI, lenJ};
    const CrdTransf& transformation = args.found(
        getCrdTransf(transfTag),
        "WARNING geometric transformation does not exist\ngeometric transformation: ", transfTag,
        "\n");
    // The type word is taken by its index, which does not depend on how far the reading has gone.
    SectionLayout layout = hingeLayout(ruleOf(args[1]), hinges);
    // Goes last, after the sections of the rule: beamWithHinges1 gives I, E, E, J and then this
    // one.
    if (options.constHinge)
        layout.sections.push_back(findSection(args, "L", *options.constHinge));

    const FrameElement::Member member{{ndI, ndJ}, options.massDens};
    const SectionedFrame::Parts parts{layout.sections, *layout.rule, transformation};
    std::unique_ptr<Element> beam;
    if (inPlane)
        beam = std::make_unique<ForceBeamColumn2d>(tag, member, parts, options.iteration);
    else
        beam = std::make_unique<ForceBeamColumn3d>(tag, member, parts, options.iteration);
    // Resets the context before the final message, which gives the tag itself.
    args.setContext();
    addElement(args, std::move(beam),
               "WARNING TclElmtBuilder - addBeamWithHinges - could not add element to domain ", tag,
               "\n");
}

} // namespace

std::span<const ElementType> hingedBeamTypes() {
    // All five words share one handler, which tells them apart through ruleOf. The table is static
    // so that the span stays valid.
    static const ElementType types[] = {
        {{"beamWithHinges", "beamWithHinges1", "beamWithHinges2", "beamWithHinges3",
          "beamWithHinges4"},
         TclModelBuilder_addBeamWithHinges},
    };
    return types;
}

} // namespace velmora
