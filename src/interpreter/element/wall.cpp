#include "element/wall/MVLEM.h"
#include "interpreter/element/ElementType.h"

namespace velmora {

namespace {

/// The laws that the tags of an option name.
std::vector<const UniaxialMaterial*> lawsOf(Arguments& args, const ID& tags, const char* name,
                                            int eleTag) {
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
    args.check(m >= 1, "WARNING MVLEM ", tag, " needs at least one fiber, not ", m, "\n");
    wall.c = args.real("Invalid data for element MVLEM ", tag, "\n");

    const auto reals = [&](const char* message) {
        const Vector values = args.reals(m, message, tag, "\n");
        return std::vector<double>(values.begin(), values.end());
    };
    std::vector<const UniaxialMaterial*> concrete, steel;
    const UniaxialMaterial* shear = nullptr;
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
    for (const auto& [given, option] : {std::pair{!wall.thickness.empty(), "-thick"},
                                        {!wall.width.empty(), "-width"},
                                        {!wall.steelRatio.empty(), "-rho"},
                                        {!concrete.empty(), "-matConcrete"},
                                        {!steel.empty(), "-matSteel"},
                                        {shear != nullptr, "-matShear"}})
        args.check(given, "WARNING MVLEM ", tag, " is missing the option ", option, "\n");
    for (const double width : wall.width)
        args.check(width > 0, "WARNING MVLEM ", tag, " has a fiber width that is not positive\n");
    return std::make_unique<MVLEM>(tag, wall, concrete, steel, *shear);
}

} // namespace

std::span<const ElementType> wallTypes() {
    static const ElementType types[] = {
        {{"MVLEM"}, VLM_MVLEM},
    };
    return types;
}

} // namespace velmora
