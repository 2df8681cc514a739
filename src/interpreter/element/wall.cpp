/*
 * Turns the words of two wall element commands into elements, and pairs the two type words with
 * their routines in a table. Both routines work in the same order: the fixed numbers come first,
 * then options that may stand in any sequence, then the checks that nothing was left out. The
 * count m is read among the fixed numbers because it sets how many values a per-fiber or per-panel
 * option takes. Materials are looked up by tag while the command is read, so they have to be
 * defined before it.
 */
#include "element/wall/MVLEM.h"
#include "element/wall/SFI_MVLEM.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/model/TclModelBuilder.h"

namespace velmora {

namespace {

/// The laws that the tags of an option name.
std::vector<const UniaxialMaterial*> lawsOf(Arguments& args, const ID& tags, const char* name,
                                            int eleTag) {
    // The result keeps the order and length of the tags, repeats included, so entry k is the law
    // of fiber k.
    std::vector<const UniaxialMaterial*> laws;
    for (int k = 0; k < tags.Size(); ++k)
        laws.push_back(&args.found(getUniaxialMaterial(tags(k)), "Invalid material tag ", tags(k),
                                   "  for ", name, "  ", eleTag, "\n"));
    return laws;
}

std::unique_ptr<Element> VLM_MVLEM(Arguments& args) {
    args.useApiMessages();
    args.require(7, "Want: MVLEM eleTag Dens iNode jNode m c -thick {fiberThick} -width "
                    "{fiberWidth} -rho {Rho} -matConcrete {matTagsConcrete} -matSteel "
                    "{matTagsSteel} -matShear {matTagShear}\n");
    const int tag = args.integer("WARNING invalid tag for element MVLEM\n");
    MVLEM::Parameters wall;
    wall.density = args.real("Invalid data for element MVLEM ", tag, "\n");
    const auto [iNode, jNode, m] =
        args.integers<3>("WARNING iNode jNode or m for element MVLEM", tag, "\n");
    wall.iNode = iNode;
    wall.jNode = jNode;
    // The test for a missing option below takes an empty list as not given. With m = 0 even an
    // option that was given would look missing.
    args.check(m >= 1, "WARNING MVLEM ", tag, " needs at least one fiber, not ", m, "\n");
    wall.c = args.real("Invalid data for element MVLEM ", tag, "\n");

    const auto reals = [&](const char* message) {
        const Vector values = args.reals(m, message, tag, "\n");
        return std::vector<double>(values.begin(), values.end());
    };
    std::vector<const UniaxialMaterial*> concrete, steel;
    const UniaxialMaterial* shear = nullptr;
    // Runs to the last word, because the options differ in length: with m = 3, -thick takes three
    // values but -matShear takes one tag. An option given twice replaces its earlier values.
    while (args.more()) {
        if (args.accept("-thick"))
            wall.thickness = reals("Invalid thick parameter for MVLEM   ");
        else if (args.accept("-width"))
            wall.width = reals("Invalid width value for MVLEM  ");
        else if (args.accept("-rho"))
            wall.steelRatio = reals("Invalid rho values for MVLEM  ");
        else if (args.accept("-matConcrete"))
            concrete =
                lawsOf(args, args.integers(m, "Invalid concrete tags for MVLEM  ", tag, "\n"),
                       "MVLEM", tag);
        else if (args.accept("-matSteel"))
            steel = lawsOf(args, args.integers(m, "Invalid steel tags for MVLEM  ", tag, "\n"),
                           "MVLEM", tag);
        else if (args.accept("-matShear"))
            shear = lawsOf(args, args.integers(1, "Invalid shear tags for MVLEM  ", tag, "\n"),
                           "MVLEM", tag)[0];
        else
            args.skipUnknown();
    }
    // Has to wait for the end of the loop, as the options come in any order. The first entry
    // spells out std::pair so that the type of the list can be deduced.
    for (const auto& [given, option] : {std::pair{!wall.thickness.empty(), "-thick"},
                                        {!wall.width.empty(), "-width"},
                                        {!wall.steelRatio.empty(), "-rho"},
                                        {!concrete.empty(), "-matConcrete"},
                                        {!steel.empty(), "-matSteel"},
                                        {shear != nullptr, "-matShear"}})
        args.check(given, "WARNING MVLEM ", tag, " is missing the option ", option, "\n");
    // The comparison is false for NaN too, so NaN is refused along with zero and negative widths.
    for (const double width : wall.width)
        args.check(width > 0, "WARNING MVLEM ", tag, " has a fiber width that is not positive\n");
    // Dereferencing shear relies on the -matShear check above.
    return std::make_unique<MVLEM>(tag, wall, concrete, steel, *shear);
}

// Takes no density, and names one material per panel in place of separate concrete, steel and
// shear laws.
std::unique_ptr<Element> VLM_SFI_MVLEM(Arguments& args) {
    args.useApiMessages();
    args.require(7, "Want: SFI_MVLEM eleTag iNode jNode m c -thick {fiberThick} -width "
                    "{fiberWidth} -mat {matTags}\n");
    const auto [tag, iNode, jNode, m] =
        args.integers<4>("WARNING invalid int data for element SFI_MVLEM\n");
    args.check(m >= 1, "WARNING SFI_MVLEM ", tag, " needs at least one panel, not ", m, "\n");
    // Comes before m sizes any read, and also keeps m + 1 in the loop condition from overflowing.
    args.check(m < SFI_MVLEM::panelLimit, "WARNING: Number of fibers assigned is ", m,
               ". Maximum allowed number of fibers is 999!\n");
    SFI_MVLEM::Parameters wall{.iNode = iNode, .jNode = jNode};
    wall.c = args.real("Invalid c for element SFI_MVLEM ", tag, "\n");

    const auto reals = [&](const char* message) {
        const Vector values = args.reals(m, message, tag, "\n");
        return std::vector<double>(values.begin(), values.end());
    };
    std::vector<const NDMaterial*> panels;
    // An option needs its own word and m values, so with m = 3 the loop goes on only while four
    // words remain. An option cut short at the end is not read, and is reported as missing below
    // unless it was given before.
    while (args.remaining() >= m + 1) {
        if (args.accept("-thick")) {
            wall.thickness = reals("Invalid thick parameter for SFI_MVLEM   ");
        } else if (args.accept("-width")) {
            wall.width = reals("Invalid width value for SFI_MVLEM  ");
        } else if (args.accept("-mat")) {
            const ID tags = args.integers(m, "Invalid mat tags for SFI_MVLEM  ", tag, "\n");
            // The list is filled by appending, so a second -mat has to start afresh. With m = 2 it
            // would otherwise hold four panels.
            panels.clear();
            for (int k = 0; k < m; ++k)
                panels.push_back(&args.found(args.builder().getNDMaterial(tags(k)),
                                             "Invalid material tag ", tags(k), "  for SFI_MVLEM  ",
                                             tag, "\n"));
        } else {
            args.skipUnknown();
        }
    }
    for (const auto& [given, option] : {std::pair{!wall.thickness.empty(), "-thick"},
                                        {!wall.width.empty(), "-width"},
                                        {!panels.empty(), "-mat"}})
        args.check(given, "WARNING SFI_MVLEM ", tag, " is missing the option ", option, "\n");
    for (const double width : wall.width)
        args.check(width > 0, "WARNING SFI_MVLEM ", tag,
                   " has a panel width that is not positive\n");
    // Plane stress has three components, two normal and one shear, hence the order of 3.
    for (const NDMaterial* panel : panels)
        args.check(panel->getOrder() == 3, "WARNING SFI_MVLEM ", tag, ": material ",
                   panel->getTag(), " is not a plane-stress material\n");
    return std::make_unique<SFI_MVLEM>(tag, wall, panels);
}

} // namespace

// The table is static, so the returned span stays valid after the call.
std::span<const ElementType> wallTypes() {
    static const ElementType types[] = {
        {{"MVLEM"}, VLM_MVLEM},
        {{"SFI_MVLEM"}, VLM_SFI_MVLEM},
    };
    return types;
}

} // namespace velmora
