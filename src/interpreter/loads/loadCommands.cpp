/*
 * Implements `load` and `eleLoad`, which add nodal and elemental loads to the current load
 * pattern. `load` builds one load from a node and its forces. `eleLoad` first collects element
 * tags, then lets the routine of the load type read the values once and return a maker, which is
 * called for each element in turn. Both number their loads with a running counter, kept in the
 * model builder for nodal loads and in the interpreter's state for elemental ones, and raise it
 * after the domain has accepted the load.
 */
#include "domain/Domain.h"
#include "domain/loads/NodalLoad.h"
#include "domain/loads/elemental/BeamLoads.h"
#include "domain/loads/elemental/ContinuumLoads.h"
#include "domain/loads/elemental/ThermalLoads.h"
#include "interpreter/Arguments.h"
#include "interpreter/Interpreter.h"
#include "interpreter/TypeTable.h"
#include "interpreter/model/TclModelBuilder.h"

#include <functional>

namespace velmora {
namespace {

// Returns the tag because the domain adds loads by pattern tag. The check covers both an unset tag
// and one whose pattern is not in the domain, so the dereference after it relies on a failed check
// not returning.
template <class... Parts>
int currentPatternTag(const Arguments& args, const Parts&... message) {
    const std::optional<int> tag = args.builder().currentPatternTag;
    args.check(tag && args.domain().getLoadPattern(*tag), message...);
    return *tag;
}

void loadCommand(Arguments& args) {
    // Taken before the node's tag is read, hence the minus one: `load 4 10 0 0` has four words to
    // read and three forces.
    const int count = args.remaining() - 1;
    const int nodeTag = args.integer("WARNING invalid nodeId: ", args.peek(), " - load nodeId ",
                                     count, " forces\n");
    // Stops at the first word that is no number, which must then be the end of the command. For
    // `load 4 10 abc 0` one force is read and the message names force 2.
    Vector forces = args.leadingReals();
    args.check(!args.more(), "WARNING invalid force ", forces.Size() + 1, " - load ", nodeTag, " ",
               count, " forces\n");
    const int patternTag = currentPatternTag(args, "WARNING no current load pattern - load ",
                                             nodeTag, " ", count, " forces\n");

    // A reference, so that the increment at the end reaches the builder. A load that is refused
    // uses up no number.
    int& nextTag = args.builder().nodalLoadTag;
    auto load = std::make_unique<NodalLoad>(nextTag, nodeTag, std::move(forces));
    args.check(args.domain().addNodalLoad(std::move(load), patternTag),
               "WARNING TclModelBuilder - could not add load to domain\n", args.echo());
    ++nextTag;
}

/// Makes the load of one element from the values that the command gave for all.
using LoadMaker = std::function<std::unique_ptr<ElementalLoad>(int tag, int eleTag)>;
using LoadKind = TypeRow<LoadMaker (*)(Arguments&)>;

/// For the classes that take their values between the load's tag and the element's.
template <class Kind, class... Values>
LoadMaker maker(Values... values) {
    // Captures by value, because the maker is called after the routine that read the values has
    // returned.
    return [=](int tag, int eleTag) { return std::make_unique<Kind>(tag, values..., eleTag); };
}

// The words differ with the dimension: `wy wz` and an optional `wx` in 3D, `wt` and up to three
// optional values in 2D. Being positional, an optional value can be given only along with those
// before it.
LoadMaker readBeamUniform(Arguments& args) {
    args.check(args.ndm() == 2 || args.ndm() == 3,
               "WARNING eleLoad beamUniform currently only valid only for ndm=2 or 3\n");
    args.setContext(" for beamUniform \n");
    if (args.ndm() == 3) {
        const double wy = args.real("WARNING eleLoad - invalid wy");
        const double wz = args.real("WARNING eleLoad - invalid wz");
        const double wx = args.optionalReal(0.0, "WARNING eleLoad - invalid wx");
        return maker<Beam3dUniformLoad>(wy, wz, wx);
    }
    const double wt = args.real("WARNING eleLoad - invalid wt");
    const double wa = args.optionalReal(0.0, "WARNING eleLoad - invalid wa");
    const double aOverL = args.optionalReal(0.0, "WARNING eleLoad - invalid aOverL");
    // The defaults 0.0 and 1.0 span the whole member, so leaving both out passes the check and
    // leads to the plain uniform load.
    const double bOverL = args.optionalReal(1.0, "WARNING eleLoad - invalid bOverL");
    args.setContext(" for beamUniform (valid range 0.0 <= aOverL <= bOverL <= 1.0)\n");
    args.check(isPartOfMember(aOverL, bOverL), "WARNING eleLoad - invalid aOverL of ", aOverL,
               " and bOverL of ", bOverL);
    // `-5 0 0.25 0.75` loads the middle half through the partial class, while `-5` alone falls
    // through to the full-length one.
    if (aOverL > 0.0 || bOverL < 1.0)
        return maker<Beam2dPartialUniformLoad>(wt, wa, aOverL, bOverL);
    return maker<Beam2dUniformLoad>(wt, wa);
}

LoadMaker readBeamPoint(Arguments& args) {
    const bool inSpace = args.ndm() == 3;
    args.check(inSpace || args.ndm() == 2,
               "WARNING eleLoad beamPoint type currently only valid only for ndm=2 or 3\n");
    args.setContext(" for beamPoint\n");
    const double Py = args.real("WARNING eleLoad - invalid ", inSpace ? "Py" : "P");
    // Must stay between `Py` and `xDivL`, as the words are read in statement order. In 2D no word
    // is consumed, so `-10 0.5` means a force of -10 at mid-length.
    const double Pz = inSpace ? args.real("WARNING eleLoad - invalid Pz ") : 0.0;
    const double x = args.real("WARNING eleLoad - invalid xDivL");
    const double N = args.optionalReal(0.0, "WARNING eleLoad - invalid N");
    args.setContext(" for beamPoint (valid range [0.0, 1.0]\n");
    args.check(isPlaceOnMember(x), "WARNING eleLoad - invalid xDivL of ", x);
    // Written out instead of using `maker`, since these constructors take `N` after the element's
    // tag. The return type is spelled out because the two branches create different classes.
    return [=](int tag, int eleTag) -> std::unique_ptr<ElementalLoad> {
        if (inSpace)
            return std::make_unique<Beam3dPointLoad>(tag, Py, Pz, x, eleTag, N);
        return std::make_unique<Beam2dPointLoad>(tag, Py, x, eleTag, N);
    };
}

/// Reads a value whose message names it, the word and the kind of load.
double namedValue(Arguments& args, std::string_view name, const char* kind) {
    return args.real("WARNING eleLoad - invalid ", name, " ", args.peek(), " for ", kind, "\n");
}

// The third factor may be left out and is then 0.
LoadMaker readSelfWeight(Arguments& args) {
    const double x = namedValue(args, "xFactor", "-selfWeight");
    const double y = namedValue(args, "yFactor", "-selfWeight");
    const double z = args.more() ? namedValue(args, "zFactor", "-selfWeight") : 0.0;
    return maker<SelfWeight>(x, y, z);
}

// Takes all remaining words as pairs of a temperature and a location, so 4, 10 or 18 words
// describe 2, 5 or 9 points. A stray word at the end changes the count and is refused.
LoadMaker readBeamThermal(Arguments& args) {
    args.check(args.ndm() == 2,
               "WARNING eleLoad -beamThermalAction type currently only valid only for ndm=2\n");
    const int count = args.remaining();
    args.check(count == 18 || count == 10 || count == 4,
               "WARNING eleLoad -beamThermalAction invalid number of temperature aguments,/n "
               "looking for 0, 2, 5 or 9 arguments.\n");
    Vector pairs(count);
    // Even positions are temperatures and odd ones locations: position 3 is reported as `LocY2`.
    for (int i = 0; i < count; ++i)
        pairs(i) = namedValue(args, (i % 2 == 0 ? "T" : "LocY") + std::to_string(i / 2 + 1),
                              "-beamThermal");
    return maker<Beam2dThermalAction>(pairs);
}

// The number of remaining words selects the constructor: one temperature, a top and bottom pair,
// or two such pairs.
LoadMaker readBeamTemp(Arguments& args) {
    args.check(args.ndm() == 2,
               "WARNING eleLoad -beamTempLoad type currently only valid only for ndm=2\n");
    const auto next = [&](const char* name) { return namedValue(args, name, "-beamTemp"); };
    if (args.remaining() == 1)
        return maker<Beam2dTempLoad>(next("T"));
    if (args.remaining() == 2) {
        // Items in braces are evaluated from left to right, so the words meet the right names.
        // Calls placed directly among function arguments would have no such fixed order.
        const double T[] = {next("Ttop"), next("Tbot")};
        return maker<Beam2dTempLoad>(T[0], T[1]);
    }
    args.check(
        args.remaining() == 4,
        "WARNING eleLoad -beamTempLoad invalid number of temperature aguments,/n looking for "
        "0, 1, 2 or 4 arguments.\n");
    const double T[] = {next("Ttop1"), next("Tbot1"), next("Ttop2"), next("Tbot2")};
    return maker<Beam2dTempLoad>(T[0], T[1], T[2], T[3]);
}

const TypeTable<LoadKind>& loadKinds() {
    // Kinds that take no values ignore their arguments; words after them are skipped by the
    // command.
    static const LoadKind kinds[] = {
        {{"-beamUniform", "beamUniform"}, readBeamUniform},
        {{"-beamPoint", "beamPoint"}, readBeamPoint},
        {{"-BrickW"}, [](Arguments&) { return maker<BrickSelfWeight>(); }},
        {{"-surfaceLoad", "-SurfaceLoad"}, [](Arguments&) { return maker<SurfaceLoader>(); }},
        {{"-selfWeight", "-SelfWeight"}, readSelfWeight},
        {{"-beamThermal"}, readBeamThermal},
        {{"-beamTemp"}, readBeamTemp},
    };
    static const TypeTable<LoadKind> table{kinds};
    return table;
}

void appendRange(Arguments& args, std::vector<int>& tags) {
    // Every tag in a gap of the numbering costs a load and a warning.
    constexpr long long mostMissingElements = 1'000'000;
    const int first = args.integer("WARNING eleLoad -range invalid eleStart ", args.peek(), "\n");
    // The wider type keeps the difference below from overflowing and lets the loop end even if the
    // last tag is the largest `int`.
    const long long last =
        args.integer("WARNING eleLoad -range invalid eleEnd ", args.peek(), "\n");
    // With 500 elements, `1 1000500` is just accepted and `1 1000501` is not. A reversed range
    // such as `5 1` passes and adds no tags.
    args.check(last - first < args.domain().getNumElements() + mostMissingElements,
               "WARNING eleLoad -range ", first, " ", last, " is far wider than the model\n");
    for (long long tag = first; tag <= last; ++tag)
        tags.push_back(static_cast<int>(tag));
}

// Accepts any mix of `-ele` and `-range` and stops at the first other word. Order and duplicates
// are kept: `-ele 1 2 -range 2 4` gives 1, 2, 2, 3, 4, so element 2 receives two loads.
std::vector<int> readSelections(Arguments& args) {
    std::vector<int> tags;
    while (true) {
        if (args.accept("-range"))
            appendRange(args, tags);
        else if (args.accept("-ele"))
            for (const int tag : args.leadingIntegers())
                tags.push_back(tag);
        else
            return tags;
    }
}

/// Elemental loads are numbered on through every `model` and `wipe`.
struct ElementalLoadNumbering : CommandState {
    int nextTag = 0;
};

// Finds the pattern, the elements and the load's values before it changes the domain, so a
// malformed command adds no load.
void eleLoadCommand(Arguments& args) {
    const int patternTag = currentPatternTag(args, "WARNING no active load pattern - eleLoad\n");
    const std::vector<int> elements = readSelections(args);
    if (!args.accept("-type"))
        args.fail("WARNING eleLoad - expecting -type option but got ", args.peek(), "\n");
    // Looks at the type without consuming it, so the message can still quote it; the next
    // statement consumes it.
    const LoadKind& kind = args.found(loadKinds().find(args.peek()),
                                      "WARNING eleLoad - unknown load type ", args.peek(), "\n");
    const std::string command = std::string("eleLoad ").append(args.word());
    const LoadMaker makeLoad = kind.routine(args);
    args.setContext();
    while (args.more())
        args.skipUnknown(command);

    int& nextTag = args.interpreter().state<ElementalLoadNumbering>().nextTag;
    // Each element gets a load object and a number of its own, made from the same values.
    for (const int eleTag : elements) {
        args.check(args.domain().addElementalLoad(makeLoad(nextTag, eleTag), patternTag),
                   "WARNING eleLoad - could not add following load to domain:\n ");
        ++nextTag;
    }
}

} // namespace

// The span of commands refers to a static table; `eleLoad` also registers a function that lists
// its type words.
Commands loadCommands() {
    static const Command commands[] = {
        {"load", loadCommand},
        {"eleLoad", eleLoadCommand, [] { return loadKinds().spellings(); }},
    };
    return commands;
}

} // namespace velmora
