// The `frictionModel` command: defines the friction laws of sliding bearings.

#include "element/friction/FrictionLaws.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"

namespace velmora {

namespace {

/// A routine finds the cursor on the tag.
using FrictionType = CreationRow<FrictionModel>;

/// Fails unless the command has `words` words in all, with the type's usage line.
void requireWords(Arguments& args, bool isRight, const char* usage) {
    // The caller makes the comparison, so a type can ask for an exact count or for a minimum. The
    // count includes the command word and the type word.
    args.check(isRight, "WARNING invalid number of arguments\n", args.echo(), usage);
}

/// The tag, then the numbers of `targets` in order. From then on a message names the model.
int readTagged(Arguments& args, std::string_view type,
               std::initializer_list<std::pair<double*, const char*>> targets) {
    // The tag is read before the context is set, because the context contains it. An invalid tag
    // is therefore reported with the type alone.
    const int tag = args.integer("WARNING invalid ", type, " friction model tag\n");
    args.setContext(type, " friction model: ", tag, "\n");
    // The order of the list is the order of the words in the command. Swapping two entries would
    // swap two values without any error.
    for (const auto& [target, name] : targets)
        *target = args.real("WARNING invalid ", name, "\n");
    return tag;
}

// The four words are the command, the type, the tag and mu. Because the count is exact, surplus
// words are refused as well as missing ones.
std::unique_ptr<FrictionModel> VLM_Coulomb(Arguments& args) {
    requireWords(args, args.size() == 4, "Want: frictionModel Coulomb tag mu\n");
    double mu = 0;
    const int tag = readTagged(args, "Coulomb", {{&mu, "mu"}});
    return std::make_unique<Coulomb>(tag, mu);
}

// Three values after the tag make 3 + 3 = 6 words. They are written through pointers straight into
// the fields of p, which then goes to the constructor as a whole.
std::unique_ptr<FrictionModel> VLM_VelDependent(Arguments& args) {
    requireWords(args, args.size() == 6,
                 "Want: frictionModel VelDependent tag muSlow muFast transRate\n");
    VelDependent::Parameters p;
    const int tag =
        readTagged(args, "VelDependent",
                   {{&p.muSlow, "muSlow"}, {&p.muFast, "muFast"}, {&p.transRate, "transRate"}});
    return std::make_unique<VelDependent>(tag, p);
}

// Six values after the tag make 3 + 6 = 9 words.
std::unique_ptr<FrictionModel> VLM_VelPressureDep(Arguments& args) {
    requireWords(args, args.size() == 9,
                 "Want: frictionModel VelPressureDep tag muSlow muFast0 A deltaMu alpha "
                 "transRate\n");
    VelPressureDep::Parameters p;
    const int tag = readTagged(args, "VelPressureDep",
                               {{&p.muSlow, "muSlow"},
                                {&p.muFast0, "muFast0"},
                                {&p.A, "A"},
                                {&p.deltaMu, "deltaMu"},
                                {&p.alpha, "alpha"},
                                {&p.transRate, "transRate"}});
    return std::make_unique<VelPressureDep>(tag, p);
}

/// The values up to "-frn" or the end.
Vector readPoints(Arguments& args, const char* message) {
    // The number of points is known only when the loop stops, so they are gathered here before the
    // Vector is sized. For "-vel 0 1 2 -frn 0.1 0.2 0.3" the first call takes 0, 1 and 2 and
    // leaves the cursor on -frn.
    std::vector<double> points;
    while (args.more() && args.peek() != "-frn")
        points.push_back(args.real(message));
    Vector values(static_cast<int>(points.size()));
    for (int i = 0; i < values.Size(); ++i)
        values(i) = points[static_cast<std::size_t>(i)];
    return values;
}

// Steps over the flag once it matches, so that the caller goes on at the first value after it.
void expectFlag(Arguments& args, std::string_view flag) {
    // At the end of the command the word is empty, which matches neither flag, so a missing flag
    // fails like a wrong one.
    const std::string_view word = args.more() ? args.peek() : std::string_view();
    args.check(word == flag, "WARNING expecting ", flag, " but got ", word, "\n");
    args.skip();
}

// The lists have no fixed length, so readTagged gets no targets and reads the tag alone.
std::unique_ptr<FrictionModel> VLM_VelDepMultiLinear(Arguments& args) {
    // Nine words are the three leading ones, the two flags and two points in both lists: 3 + 2 +
    // 4.
    requireWords(args, args.size() >= 9,
                 "Want: frictionModel VelDepMultiLinear tag -vel velocityPoints -frn "
                 "frictionPoints  (with at least two friction-velocity points)");
    const int tag = readTagged(args, "VelDepMultiLinear", {});
    expectFlag(args, "-vel");
    const Vector velocities = readPoints(args, "WARNING invalid velocity value\n");
    expectFlag(args, "-frn");
    const Vector frictions = readPoints(args, "WARNING invalid friction value\n");
    // The word count cannot tell how the points are split. "-vel 0 1 2 -frn 0.1" also makes nine
    // words in all, and is refused here as 3 against 1.
    args.check(velocities.Size() == frictions.Size(),
               "WARNING velocity and friction arrays have different length\n");
    return std::make_unique<VelDepMultiLinear>(tag, velocities, frictions);
}

// Eight values after the tag make 3 + 8 = 11 words.
std::unique_ptr<FrictionModel> VLM_VelNormalFrcDep(Arguments& args) {
    requireWords(args, args.size() == 11,
                 "Want: frictionModel VelNormalFrcDep tag aSlow nSlow aFast nFast alpha0 alpha1 "
                 "alpha2 maxMuFact\n");
    VelNormalFrcDep::Parameters p;
    const int tag = readTagged(args, "VelNormalFrcDep",
                               {{&p.aSlow, "aSlow"},
                                {&p.nSlow, "nSlow"},
                                {&p.aFast, "aFast"},
                                {&p.nFast, "nFast"},
                                {&p.alpha0, "alpha0"},
                                {&p.alpha1, "alpha1"},
                                {&p.alpha2, "alpha2"},
                                {&p.maxMuFact, "maxMuFact"}});
    return std::make_unique<VelNormalFrcDep>(tag, p);
}

// Both spellings in a row lead to the same routine. Its messages use the first one, whichever the
// command used.
std::span<const FrictionType> frictionLaws() {
    static const FrictionType types[] = {
        {{"Coulomb", "Constant"}, VLM_Coulomb},
        {{"VelDependent", "VDependent"}, VLM_VelDependent},
        {{"VelPressureDep", "VPDependent"}, VLM_VelPressureDep},
        {{"VelDepMultiLinear", "VDependentMultiLinear"}, VLM_VelDepMultiLinear},
        {{"VelNormalFrcDep", "VNDependent"}, VLM_VelNormalFrcDep},
    };
    return types;
}

// Built on first use and then kept, so the lookup and the list of spellings share one table.
const TypeTable<FrictionType>& frictionTypes() {
    static const TypeTable<FrictionType> table{frictionLaws()};
    return table;
}

void frictionModelCommand(Arguments& args) {
    // Only the type and the tag are required here, since the full count depends on the type and is
    // left to its routine.
    args.require(2, "WARNING insufficient number of friction model arguments\n"
                    "Want: frictionModel type tag <specific friction model args>\n");
    // Taking the type word moves the cursor to the tag, where the routine expects it.
    const std::string_view word = args.word();
    const FrictionType& type = args.found(frictionTypes().find(word),
                                          "WARNING could not create friction model ", word, "\n");
    std::unique_ptr<FrictionModel> model = type.routine(args);
    if (!addFrictionModel(std::move(model))) {
        theErrorStream << "WARNING could not add friction model to the domain\n" << *model;
        fatalError("\n");
    }
}

} // namespace

// The spellings come through a function, so this call does not build the type table itself.
Commands frictionModelCommands() {
    static const Command commands[] = {
        {"frictionModel", frictionModelCommand, [] { return frictionTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
