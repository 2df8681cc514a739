// The beam-columns with sections. All read the same words; the type word chooses the class.

#include "element/frame/sectioned/DispBeamColumn2d.h"
#include "element/frame/sectioned/DispBeamColumn2dInt.h"
#include "element/frame/sectioned/DispBeamColumn2dThermal.h"
#include "element/frame/sectioned/DispBeamColumn2dWithSensitivity.h"
#include "element/frame/sectioned/DispBeamColumn3d.h"
#include "element/frame/sectioned/DispBeamColumn3dWithSensitivity.h"
#include "element/frame/sectioned/ElasticForceBeamColumn.h"
#include "element/frame/sectioned/ElasticForceBeamColumnWarping2d.h"
#include "element/frame/sectioned/ForceBeamColumn2d.h"
#include "element/frame/sectioned/ForceBeamColumn3d.h"
#include "element/frame/sectioned/ForceBeamColumnCBDI2d.h"
#include "element/frame/sectioned/ForceBeamColumnWarping2d.h"
#include "element/transformation/LinearCrdTransf.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/element/frame/BeamColumnWords.h"
#include "material/section/fiber/FiberSection2dInt.h"

namespace velmora {

namespace {

using Maker = std::unique_ptr<Element> (*)(const BeamColumnWords&);

// Builds one class from the words already read. The instantiations are plain functions of type
// Maker, so they can be template arguments in the table below and be compared by address.
template <class Beam>
std::unique_ptr<Element> make(const BeamColumnWords& words) {
    // Settled at compile time: classes derived from ForceBeamColumn also take the iteration
    // settings. The branch not chosen is never instantiated, so a displacement-based class needs
    // no such constructor.
    if constexpr (std::is_base_of_v<ForceBeamColumn, Beam>)
        return std::make_unique<Beam>(words.tag, words.member, words.parts(), words.iteration);
    else
        return std::make_unique<Beam>(words.tag, words.member, words.parts());
}

// The flag is a template parameter because a Maker receives nothing but the words. The two values
// give two functions, one for each of the CBDI and CSBDI type words.
template <bool shearInterpolation>
std::unique_ptr<Element> makeCBDI(const BeamColumnWords& words) {
    return std::make_unique<ForceBeamColumnCBDI2d>(words.tag, words.member, words.parts(),
                                                   words.iteration, shearInterpolation);
}

/// Only the displacement-based beam-columns have a consistent mass; the others lump theirs.
bool takesConsistentMass(Maker maker) {
    // Matches exactly two instantiations. The sensitivity and thermal classes count among the
    // others, and a further class with a consistent mass has to be added here, or its users get
    // the warning below.
    return maker == make<DispBeamColumn2d> || maker == make<DispBeamColumn3d>;
}

// One handler for all classes that share the common grammar. It reads the words, picks one of two
// makers by the model's dimension and adds the result to the domain.
template <Maker inPlane, Maker inSpace>
void TclModelBuilder_addForceBeamColumn(Arguments& args) {
    const BeamColumnWords words(args);
    // Any dimension other than 2 takes the spatial maker.
    const Maker maker = args.ndm() == 2 ? inPlane : inSpace;
    addElement(args, maker(words), "WARNING could not add element to the domain\n", args[1],
               " element: ", words.tag, "\n");
    // The option is taken, as scripts written for either kind of beam give it, but a mass other
    // than the one asked for would change every mode without a word.
    if (words.member.cMass != 0 && !takesConsistentMass(maker))
        report("WARNING -cMass ignored: the element has no consistent mass, its mass is lumped\n",
               args[1], " element: ", words.tag, "\n");
}

/// Its grammar is its own: the shear distribution C1 follows the transformation.
void TclModelBuilder_addDispBeamColumnInt(Arguments& args) {
    // This class exists for plane frames alone, so the model is checked before a word is read.
    args.check(args.ndm() == 2 && args.ndf() == 3, "WARNING -- NDM = ", args.ndm(),
               " and NDF = ", args.ndf(), " not compatible with dispBeamColumn element\n");
    constexpr const char* tagsUsage =
        " - element dispBeamColumn eleTag? iNode? jNode? nIP? secTag? transfTag?\n";
    // Seven words are the shortest form: tag, two nodes, point count, one section tag,
    // transformation and C1. With -sections and 3 points the same command has 10, which is why the
    // length is checked again further on.
    args.require(7, "WARNING insufficient arguments\n", args.echo(),
                 "Want: element dispBeamColumn eleTag? iNode? jNode? nIP? secTag? transfTag? C1? "
                 "t1? NStrip1? t2? NStrip2? t3? NStrip3?\n");
    const int tag = args.integer("WARNING invalid dispBeamColumn eleTag\n");
    // Follows the tag because it quotes it. Messages issued before this line have no tag to show.
    args.setContext("dispBeamColumn element: ", tag, "\n");
    FrameElement::Member member;
    // The braces guarantee that iNode is read before jNode; the arguments of an ordinary function
    // call would have no fixed order.
    member.nodes = {args.integer("WARNING invalid iNode "), args.integer("WARNING invalid jNode ")};
    const int numPoints = args.integer("WARNING invalid nIP ");
    // Checked before the count is used for the length of the tag list, so a negative or huge value
    // gets no further.
    args.check(numPoints >= 1 && numPoints <= DispBeamColumn2dInt::maxNumSections,
               "WARNING invalid nIP - must be 1 to ", DispBeamColumn2dInt::maxNumSections, " ");

    std::vector<int> sectionTags;
    // Two ways to give the sections: after -sections one tag for each point, otherwise a single
    // tag for all of them. Either way sectionTags ends with numPoints entries, so nIP 3 with tag 5
    // gives 5, 5, 5.
    if (args.accept("-sections")) {
        args.require(numPoints, "WARNING insufficient number of section tags", tagsUsage);
        for (int i = 0; i < numPoints; ++i)
            sectionTags.push_back(args.integer("WARNING invalid secTag", tagsUsage));
    } else {
        // The tag is read once, before assign runs, and then repeated.
        sectionTags.assign(numPoints, args.integer("WARNING invalid secTag", tagsUsage));
    }
    // Needed after a -sections list, which may have used up words that the first length check
    // counted.
    args.require(1, "WARNING invalid transfTag?", tagsUsage);
    const int transfTag = args.integer("WARNING invalid transfTag?", tagsUsage);
    args.require(1, "WARNING invalid dispBeamColumn C1\n");
    const double C1 = args.real("WARNING invalid dispBeamColumn C1\n");
    // Words that are not options are skipped. A -mass at the very end is consumed by accept, both
    // tests of more then fail, and the loop ends with rho unchanged.
    while (args.more()) {
        if (args.accept("-mass") && args.more())
            member.rho = args.real("WARNING invalid massDens - element dispBeamColumn eleTag? "
                                   "iNode? jNode? nIP? secTag? transfTag? C1? t? NStrip?\n");
        else if (args.more())
            args.skipUnknown();
    }

    // Lookups start after the last word is read, so a malformed option is reported before a
    // missing section.
    std::vector<const SectionForceDeformation*> sections;
    for (const int sectionTag : sectionTags) {
        const SectionForceDeformation* section = getSectionForceDeformation(sectionTag);
        // Has to come before the class tag is asked for, since the lookup gives null for an
        // unknown tag.
        args.check(section != nullptr,
                   "WARNING TclElmtBuilder - frameElement - no Section found "
                   "with tag ",
                   sectionTag, "\n");
        // Other sections are refused here, by tag, before any of them reaches the element.
        args.check(section->getClassTag() == FiberSection2dInt::classTag, "WARNING section ",
                   sectionTag, " is not a FiberInt section\n");
        sections.push_back(section);
    }
    const CrdTransf& transformation = args.found(
        getCrdTransf(transfTag), "WARNING transformation not found\ntransformation: ", transfTag);
    // The transformation must be of the matching kind too; an ordinary linear one is refused.
    args.check(transformation.getClassTag() == LinearCrdTransf2dInt::classTag,
               "WARNING transformation ", transfTag, " is not a LinearInt transformation\n");
    addElement(args,
               std::make_unique<DispBeamColumn2dInt>(
                   tag, member, DispBeamColumn2dInt::Parts{sections, transformation, C1}),
               "WARNING could not add element to the domain\n");
}

} // namespace

// Maps the type words to their handlers. Names in one row are synonyms, and the handler still sees
// which one was written as args[1]. In space the CBDI, CSBDI, warping and thermal words all make a
// ForceBeamColumn3d.
std::span<const ElementType> beamColumnTypes() {
    // Static, because the returned span just refers to the rows and must stay valid after the
    // call.
    static const ElementType types[] = {
        {{"forceBeamColumn", "nonlinearBeamColumn", "dispBeamColumnNL", "timoshenkoBeamColumn"},
         TclModelBuilder_addForceBeamColumn<make<ForceBeamColumn2d>, make<ForceBeamColumn3d>>},
        {{"dispBeamColumn"},
         TclModelBuilder_addForceBeamColumn<make<DispBeamColumn2d>, make<DispBeamColumn3d>>},
        {{"dispBeamColumnInt"}, TclModelBuilder_addDispBeamColumnInt},
        {{"dispBeamColumnWithSensitivity"},
         TclModelBuilder_addForceBeamColumn<make<DispBeamColumn2dWithSensitivity>,
                                            make<DispBeamColumn3dWithSensitivity>>},
        {{"elasticForceBeamColumn"},
         TclModelBuilder_addForceBeamColumn<make<ElasticForceBeamColumn2d>,
                                            make<ElasticForceBeamColumn3d>>},
        {{"forceBeamColumnCBDI"},
         TclModelBuilder_addForceBeamColumn<makeCBDI<false>, make<ForceBeamColumn3d>>},
        {{"forceBeamColumnCSBDI"},
         TclModelBuilder_addForceBeamColumn<makeCBDI<true>, make<ForceBeamColumn3d>>},
        {{"forceBeamColumnWarping"},
         TclModelBuilder_addForceBeamColumn<make<ForceBeamColumnWarping2d>,
                                            make<ForceBeamColumn3d>>},
        {{"elasticForceBeamColumnWarping"},
         TclModelBuilder_addForceBeamColumn<make<ElasticForceBeamColumnWarping2d>,
                                            make<ForceBeamColumn3d>>},
        {{"dispBeamColumnThermal"},
         TclModelBuilder_addForceBeamColumn<make<DispBeamColumn2dThermal>,
                                            make<ForceBeamColumn3d>>},
    };
    return types;
}

} // namespace velmora
