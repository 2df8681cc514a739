// The plane frames of lumped plasticity: the updated-Lagrangian members with yield surfaces at
// their ends, their elastic sibling, and the beam with hinge springs.

#include "element/lumped/ComponentElement2d.h"
#include "element/lumped/Inelastic2DYS.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/material/LumpedPlasticity.h"

namespace velmora {

namespace {

// The alert character, put at the end of the messages for an element that could not be added.
constexpr const char* bell = "\a";

/// The words that every yield-surface member begins with.
struct HingedMember {
    int tag = 0;
    int nd1 = 0, nd2 = 0;
};

// The member order matters: callers unpack this with `auto [A, E, I]`, which goes by position. All
// three are doubles, so a swapped pair would compile without complaint.
struct Elastic {
    double A, E, I;
};

// Takes the next three words as A, E and I, so it fits only commands that have them side by side
// in that order.
Elastic readElastic(Arguments& args) {
    Elastic e{};
    e.A = args.real("WARNING invalid A\n");
    e.E = args.real("WARNING invalid E\n");
    e.I = args.real("WARNING invalid I\n");
    return e;
}

// Checks the length and reads the tag and both nodes, leaving the read position at the first
// section value. minimumWords counts `element` and the type name too, and is a lower bound: longer
// lines pass. The type of the member is not looked at here.
HingedMember readHead(Arguments& args, int minimumWords, const char* usage) {
    args.check(args.size() >= minimumWords, "WARNING insufficient arguments\n", usage);
    HingedMember member;
    member.tag = args.integer("WARNING invalid element2dYS tag", "\n");
    args.setContext("element2dYS: ", member.tag, "\n");
    member.nd1 = args.integer("WARNING invalid node I\n");
    member.nd2 = args.integer("WARNING invalid node J\n");
    return member;
}

/// The surfaces of the two ends, which must exist.
std::pair<const YieldSurface_BC*, const YieldSurface_BC*> findSurfaces(Arguments& args, int tag,
                                                                       int id1, int id2) {
    // Clears the context that readHead set, since the message below names the element itself. Call
    // this after the last word is read, or later read errors would lose the element's tag.
    args.setContext();
    const YieldSurface_BC* surfaces[2] = {};
    const int ids[2] = {id1, id2};
    for (int i = 0; i < 2; ++i)
        surfaces[i] =
            &args.found(getYieldSurface_BC(args.builder(), ids[i]), "WARNING element2dYS: ", tag,
                        "\n", " no yield surface exists with tag: ", ids[i], "\n");
    // Neither pointer is null, which lets the builders dereference both at once. Equal ids give
    // the same surface twice.
    return {surfaces[0], surfaces[1]};
}

// Adds a finished member and takes over its ownership. A null `name` leaves out the progress line.
// The tag comes as its own argument because the element is moved away in the very call that needs
// the tag for its message.
void addToDomain(Arguments& args, std::unique_ptr<Element> element, int tag, const char* name) {
    args.setContext();
    if (name)
        report(name, " adding to domain\n");
    addElement(args, std::move(element),
               "WARNING TclElmtBuilder - addelement2dYS - could not add "
               "element to domain ",
               tag, "\n", bell);
}

// Expects eleven words: `element`, the type, the tag, 2 nodes, A, E, Iz, 2 surfaces and algo. The
// surfaces are looked up only after algo is read, so a malformed word is reported before a missing
// surface.
void TclModelBuilder_addInelastic2DYS01(Arguments& args) {
    const HingedMember m =
        readHead(args, 11, "element element2dYS tag? Nd1? Nd2? A? E? Iz? ysID1? ysID2? algo?");
    const auto [A, E, I] = readElastic(args);
    const int id1 = args.integer("WARNING invalid ysID1\n");
    const int id2 = args.integer("WARNING invalid ysID2\n");
    const int algo = args.integer("WARNING invalid rfalgo\n");
    const auto [ys1, ys2] = findSurfaces(args, m.tag, id1, id2);
    addToDomain(args,
                std::make_unique<Inelastic2DYS01>(m.tag, A, E, I, m.nd1, m.nd2, *ys1, *ys2, algo,
                                                  false, 0.0),
                m.tag, nullptr);
}

// Takes fourteen words, three more than the first kind: a cyclic model's tag and two degradation
// values come between the surfaces and the last word.
void TclModelBuilder_addInelastic2DYS02(Arguments& args) {
    const HingedMember m =
        readHead(args, 14,
                 "element element2dYS tag? Nd1? Nd2? A? E? Iz? ysID1? ysID2? cycType? wt? power? "
                 "algo?");
    const auto [A, E, I] = readElastic(args);
    const int id1 = args.integer("WARNING invalid ysID1\n");
    const int id2 = args.integer("WARNING invalid ysID2\n");
    const int cycType = args.integer("WARNING invalid cyc_type\n");
    // Filled in the order of the words, wT, power, minFactor; all three are read as reals.
    Inelastic2DYS02::Degradation degradation{};
    degradation.wT = args.real("WARNING invalid wt\n");
    // The degradation divides by it.
    args.check(degradation.wT != 0, "WARNING wt must not be 0\n");
    degradation.power = args.real("WARNING invalid power\n");
    // The last word takes the place of the minimum factor.
    degradation.minFactor = args.real("WARNING invalid rfalgo\n");
    const auto [ys1, ys2] = findSurfaces(args, m.tag, id1, id2);
    // Looked up after the surfaces, so when both are missing the surface is the one reported.
    const CyclicModel& model =
        args.found(getCyclicModel(args.builder(), cycType), "WARNING element2dYS: ", m.tag, "\n",
                   " no cyclic model exists with tag: ", cycType, "\n");
    // The -1 is fixed and no word of the command changes it, as the last word has gone into
    // minFactor.
    auto element = std::make_unique<Inelastic2DYS02>(m.tag, A, E, I, m.nd1, m.nd2, *ys1, *ys2,
                                                     model, degradation, -1, false, 0.0);
    report("Inelastic2DYS02 created\n");
    addToDomain(args, std::move(element), m.tag, "Inelastic2DYS02");
    report("Inelastic2DYS02 #", m.tag, " added to domain - returning\n");
}

// Reads its section by hand instead of through readElastic, because here E follows two areas and
// precedes two moments of inertia. Thirteen words in all: 2 leading, the tag, 2 nodes, 5 section
// values, 2 surfaces and algo.
void TclModelBuilder_addInelastic2DYS03(Arguments& args) {
    const HingedMember m = readHead(
        args, 13,
        "element element2dYS03 tag? Nd1? Nd2? A_ten? A_com? E? IzPos? IzNeg? ysID1? ysID2? algo?");
    Inelastic2DYS03::Section section{};
    // Both areas share one error text, as do both inertias below, so the message alone does not
    // tell which of the pair was malformed.
    section.A_ten = args.real("WARNING invalid A\n");
    section.A_com = args.real("WARNING invalid A\n");
    section.E = args.real("WARNING invalid E\n");
    section.IzPos = args.real("WARNING invalid I\n");
    section.IzNeg = args.real("WARNING invalid I\n");
    const int id1 = args.integer("WARNING invalid ysID1\n");
    const int id2 = args.integer("WARNING invalid ysID2\n");
    const int algo = args.integer("WARNING invalid rfalgo\n");
    const auto [ys1, ys2] = findSurfaces(args, m.tag, id1, id2);
    auto element =
        std::make_unique<Inelastic2DYS03>(m.tag, section, m.nd1, m.nd2, *ys1, *ys2, algo, false);
    report("Inelastic2DYS03 created\n");
    addToDomain(args, std::move(element), m.tag, "Inelastic2DYS03");
}

// Chooses the builder by the type word, which is read by its index. A new yield-surface type needs
// a branch here as well as a name in the table below; a name with no branch ends in the error.
void TclModelBuilder_addElement2dYS(Arguments& args) {
    const std::string_view type = args[1];
    if (type == "inelastic2dYS01")
        return TclModelBuilder_addInelastic2DYS01(args);
    if (type == "inelastic2dYS02")
        return TclModelBuilder_addInelastic2DYS02(args);
    if (type == "inelastic2dYS03")
        return TclModelBuilder_addInelastic2DYS03(args);
    args.fail("WARNING element type ", type, " does not exist\n");
}

// Builds the elastic member, reporting its progress step by step. Eight words are required:
// `element`, the type, the tag, 2 nodes, A, E and Iz.
void TclModelBuilder_addElastic2dGNL(Arguments& args) {
    report(" TclModelBuilder_addElastic2dGNL \n");
    args.check(args.size() >= 8, "WARNING insufficient arguments\n",
               "element element2dGNL int tag, int Nd1, int Nd2, double A, double E, double Iz, "
               "<int linear>\n");
    const int tag = args.integer("WARNING invalid Elastic2dGNL tag", "\n");
    report("\tElement tag = ", tag, "\n");
    args.setContext("Elastic2dGNL: ", tag, "\n");
    const int nd1 = args.integer("WARNING invalid node I\n");
    const int nd2 = args.integer("WARNING invalid node J\n");
    const double A = args.real("WARNING invalid A\n");
    const double E = args.real("WARNING invalid E\n");
    const double I = args.real("WARNING invalid I\n");
    bool linear = false;
    // The flag is read only when the line has exactly nine words. With ten or more it stays unread
    // and `linear` remains false.
    if (args.size() == 9) {
        const int flag = args.integer("WARNING invalid Linear Flag\n");
        report(" 9 arguments - ", flag, "\n");
        // Only 1 switches to linear; 0, 2 or -1 all give false.
        linear = flag == 1;
    }
    // Moves the read position past whatever words were not read, so that none are left over on a
    // longer line.
    args.seek(args.size());
    auto element = std::make_unique<Elastic2dGNL>(tag, A, E, I, nd1, nd2, linear, 0.0);
    report("\tElement created\n");
    // The message below carries the tag already, so the context with the same tag is dropped
    // first.
    args.setContext();
    addElement(args, std::move(element),
               "WARNING TclElmtBuilder - addElastic2dGNL - could not add element to domain ", tag,
               "\n", bell);
    report("\tElement number ", tag, " added to domain - returning\n");
}

// Reads nine words in three groups: tag and nodes, then A, E and I, then the tags of the
// transformation and the two hinge springs. The element is returned, and adding it is left to the
// caller.
std::unique_ptr<Element> VLM_ComponentElement2d(Arguments& args) {
    args.check(args.remaining() >= 3, "Invalid #args,  want: element CompositeElement tag iNode "
                                      "jNode A E I crdTag hinge1 hinge2 \n");
    const auto [tag, iNode, jNode] =
        args.integers<3>("WARNING ElasticComponent2d - invalids ints", "\n");
    ComponentElement2d::Parameters p;
    // The values are stored through the pointers in list order, which must therefore match the
    // command: A, E, I.
    args.read({&p.A, &p.E, &p.I}, "WARNING ElasticComponent2d - invalids double", "\n");
    const auto [crdTag, hinge1, hinge2] =
        args.integers<3>("WARNING ElasticComponent2d - invalids second set ints", "\n");
    // The lookups name what they miss; the element needs all three.
    const CrdTransf& transformation = args.found(getCrdTransf(crdTag));
    const UniaxialMaterial& spring1 = args.found(getUniaxialMaterial(hinge1));
    const UniaxialMaterial& spring2 = args.found(getUniaxialMaterial(hinge2));
    return std::make_unique<ComponentElement2d>(tag, p, iNode, jNode, transformation, &spring1,
                                                &spring2);
}

} // namespace

// The yield-surface names all lead to one builder, which looks at the type word again to tell them
// apart. The span refers to the static table and owns nothing.
std::span<const ElementType> lumpedPlasticityTypes() {
    static const ElementType types[] = {
        {{"inelastic2dYS01"}, TclModelBuilder_addElement2dYS},
        {{"inelastic2dYS02"}, TclModelBuilder_addElement2dYS},
        // The builder tells that the last two do not exist.
        {{"inelastic2dYS03", "inelastic2dYS04", "inelastic2dYS05"}, TclModelBuilder_addElement2dYS},
        {{"element2dGNL", "elastic2dGNL"}, TclModelBuilder_addElastic2dGNL},
        {{"componentElement2d"}, VLM_ComponentElement2d},
    };
    return types;
}

} // namespace velmora
