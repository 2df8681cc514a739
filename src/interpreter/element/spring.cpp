/*
 * Reads the commands for springs and links between two nodes, and passes each finished element to
 * addElement instead of returning it. A reader takes the fixed words first, in order, and then the
 * options. Materials and sections are looked up by tag on the way, so they have to be defined
 * earlier. Arguments holds a cursor that moves as words are read, while the helpers that count or
 * search ahead leave it where it was. Lists of materials and directions are measured up to the
 * next flag before they are read. Direction numbers count from 1 in a command and from 0 in the
 * parameters.
 */
#include "element/spring/CoupledZeroLength.h"
#include "element/spring/TwoNodeLink.h"
#include "element/spring/ZeroLength.h"
#include "element/spring/ZeroLengthND.h"
#include "element/spring/ZeroLengthRocking.h"
#include "element/spring/ZeroLengthSection.h"
#include "interpreter/element/ElementType.h"
#include "interpreter/element/ZeroLengthArguments.h"
#include "interpreter/model/TclModelBuilder.h"

#include <limits>

namespace velmora {

namespace {

/// How many words come before the first of the `flags`, or before the end.
template <class... Flags>
int countUpTo(const Arguments& args, const Flags&... flags) {
    int count = 0;
    // Only peeks, so the cursor stays in place. The count is tested first, which keeps peek inside
    // the command. With "1 2 -dir 1 2" left and -dir as the flag, the result is 2. If no flag is
    // found the result equals remaining(), and callers use that to notice a missing flag.
    while (count < args.remaining() && !isOneOf(args.peek(count), flags...))
        ++count;
    return count;
}

/// Reads `-orient` and `-doRayleigh` to the end of the command, and skips other words.
void readZeroLengthOptions(Arguments& args, int tag, LocalAxes::Orientation& orientation,
                           int& doRayleigh, const char* tail, const char* xTail = nullptr) {
    // The options may come in any order, and a repeated one replaces the earlier value. The flag
    // -doRayleigh may stand without a number, which counts as 1, while "-doRayleigh 0" turns it
    // off.
    while (args.more()) {
        if (args.accept("-orient"))
            orientation = readOrientation(args, tag, tail, xTail);
        else if (args.accept("-doRayleigh"))
            doRayleigh = args.tryInteger().value_or(1);
        else
            args.skipUnknown();
    }
}

// Reads the materials and the directions as two lists that are matched by position. The material
// list sets the length, and the direction list must have at least as many words. The shortest
// command has the seven words required below: tag, two nodes, -mat, one material, -dir and one
// direction.
void TclModelBuilder_addZeroLength(Arguments& args) {
    constexpr const char* usage = "- element ZeroLength eleTag? iNode? jNode? -mat matID1? ... "
                                  "-dir dirMat1? .. <-orient x1? x2? x3? y1? y2? y3?>\n";
    args.require(7, "WARNING too few arguments want ", usage);
    const auto [tag, nodes] = readZeroLengthHead(args, "", usage);
    SpringElement::Parameters springs{args.ndm(), nodes};

    if (!args.accept("-mat"))
        args.fail("WARNING expecting -mat flag %s %s %s %s\n", args.peek(), usage);
    // The count reaches remaining() only if no -dir follows, which is what the first check tests.
    // Both checks must stay ahead of the loop, because the loop ends at -dir and nowhere else. For
    // "1 2 -dir 1 2" the count is 2 with 5 words remaining.
    const int count = countUpTo(args, "-dir");
    args.check(count < args.remaining(), "WARNING no -dirn flag encountered ", usage);
    args.check(count > 0, "WARNING no materials specified - element ZeroLength eleTag? iNode? "
                          "jNode? -mat <matID1? ... -dir irMat1? .. <-orient x1? x2? x3? y1? y2? "
                          "y3?>\n");
    while (!args.accept("-dir")) {
        const int matTag = args.integer("WARNING invalid matID ", args.peek(), usage);
        springs.materials.push_back(&args.found(getUniaxialMaterial(matTag), "WARNING no material ",
                                                matTag, "exitsts ", usage));
    }

    args.require(count, "WARNING not enough directions provided for ele ", tag, usage);
    using Limits = std::numeric_limits<int>;
    // The lower limit is one above the smallest int, because number - 1 would overflow there.
    // Direction 1 is stored as 0 and direction 3 as 2. Numbers beyond the first count are left for
    // the option reader, which skips them.
    for (int i = 0; i < count; ++i) {
        const int number = args.integerIn(Limits::min() + 1, Limits::max(),
                                          "WARNING invalid directiion ", args.peek(), usage);
        springs.directions.append(number - 1);
    }

    LocalAxes::Orientation orientation;
    readZeroLengthOptions(args, tag, orientation, springs.doRayleigh, usage);
    addElement(args, std::make_unique<ZeroLength>(tag, springs, orientation));
}

// Needs four words: tag, two nodes and the section tag. The section is looked up after the options
// are read, so a bad option is reported before an unknown section.
void TclModelBuilder_addZeroLengthSection(Arguments& args) {
    constexpr const char* usage = "- element zeroLengthSection eleTag? iNode? jNode? secTag? "
                                  "<-orient x1? x2? x3? y1? y2? y3?>\n";
    constexpr const char* xUsage = "- element zeroLengthSection eleTag? iNode? jNode secTag? "
                                   "<-orient x1? x2? x3? y1? y2? y3?>\n";
    args.require(4, "WARNING too few arguments want ", usage);
    const auto [tag, nodes] = readZeroLengthHead(args, "", usage);
    const int secTag = args.integer("WARNING invalid secTag ", args.peek(), usage);

    ZeroLengthSection::Parameters parameters{args.ndm(), nodes};
    readZeroLengthOptions(args, tag, parameters.orientation, parameters.doRayleigh, usage, xUsage);
    const auto& section =
        args.found(getSectionForceDeformation(secTag), "zeroLengthSection -- no section with tag ",
                   secTag, " exists in Domain\n");
    addElement(args, std::make_unique<ZeroLengthSection>(tag, parameters, section));
}

// Reads "-mat m1 m2 ... -dir d1 d2 ..." with the cursor standing on -mat at entry, and leaves it
// at the first option. Both lists must have the same length: unlike in ZeroLength, a surplus
// direction is an error here.
void readLinkSprings(Arguments& args, SpringElement::Parameters& springs) {
    args.check(args.accept("-mat"), "WARNING expecting -mat flag\n");
    // If there is no -dir, this counts all the words left. The command then fails either at a word
    // that is no material tag or at the test for -dir after the loop.
    const int count = countUpTo(args, "-dir");
    args.check(count > 0, "WARNING no directions specified\n");
    for (int i = 0; i < count; ++i) {
        const int matTag = args.integer("WARNING invalid matTag\n");
        springs.materials.push_back(
            &args.found(getUniaxialMaterial(matTag),
                        "WARNING material model not found\nuniaxialMaterial ", matTag, "\n"));
    }

    args.check(args.accept("-dir"), "WARNING expecting -dir flag\n");
    // These five flags are the options that may end the list of directions. A flag left out would
    // be counted as a direction, so a new option has to be added here too. For "1 2 -orient 0 1 0"
    // the count is 2.
    args.check(countUpTo(args, "-orient", "-pDelta", "-shearDist", "-doRayleigh", "-mass") == count,
               "WARNING wrong number of directions specified\n");
    for (int i = 0; i < count; ++i) {
        const int number = args.integer("WARNING invalid direction ID\n");
        // With ndf = 3 the numbers 1 to 3 pass and are stored as 0 to 2.
        args.check(number >= 1 && number <= args.ndf(),
                   "WARNING invalid direction ID: dir = ", number, " > ndf = ", args.ndf(), "\n");
        springs.directions.append(number - 1);
    }
}

/// Calls `read` with the cursor after each `flag` among the remaining words, and puts it back.
template <class Read>
void forEachOption(Arguments& args, std::string_view flag, Read read) {
    // The scan has its own index, so it does not matter how far read moves the cursor. If the flag
    // occurs twice, read runs twice, in the order of the command. Going back to the start lets the
    // next call search the same words again, and so the options may be written in any order.
    const int start = args.position();
    for (int index = start; index < args.size(); ++index) {
        if (args[index] == flag) {
            args.seek(index + 1);
            read();
        }
    }
    args.seek(start);
}

void readLinkOrientation(Arguments& args, TwoNodeLink::Options& options) {
    // Counts the words up to the next option. Three of them are y alone, and six are x followed by
    // y. With three, options.x is left as it was. Since anything but the four flags is counted,
    // one stray word after the vectors makes the command fail.
    const int count = countUpTo(args, "-pDelta", "-shearDist", "-doRayleigh", "-mass");
    args.check(count == 3 || count == 6, "WARNING insufficient arguments after -orient flag\n");
    if (count == 6)
        options.x = args.reals(3, "WARNING invalid -orient value\n");
    options.y = args.reals(3, "WARNING invalid -orient value\n");
}

/// Reads the values of the link's bending planes: one plane in two dimensions, two in three.
/// They replace the entries of `values` from `first` on.
Vector readPlaneValues(Arguments& args, Vector values, int first, const char* message) {
    // Half of the entries belong to one plane. The four -pDelta ratios give 1 * 4 / 2 = 2 values
    // in two dimensions and 2 * 4 / 2 = 4 in three; the two shear distances give 1 and 2. The
    // vector is a copy that arrives with the defaults, and entries that are not read keep them.
    // The caller must choose first so that first + count stays within the size.
    const int count = (args.ndm() - 1) * values.Size() / 2;
    for (int i = 0; i < count; ++i)
        values(first + i) = args.real(message);
    return values;
}

// Reads tag, nodes and springs in order, then goes through the remaining words once for each
// option. The springs have to be read before that, because the search begins where they end. Words
// that belong to no option are passed over.
void TclModelBuilder_addTwoNodeLink(Arguments& args) {
    args.require(7, "WARNING insufficient arguments\n", args.echo(),
                 "Want: twoNodeLink eleTag iNode jNode -mat matTags -dir dirs <-orient <x1 x2 x3> "
                 "y1 y2 y3> <-pDelta Mratios> <-shearDist sDratios> <-doRayleigh> <-mass m>\n");
    const int tag = args.integer("WARNING invalid twoNodeLink eleTag\n");
    args.setContext("twoNodeLink element: ", tag, "\n");
    SpringElement::Parameters springs{args.ndm()};
    springs.nodes[0] = args.integer("WARNING invalid iNode\n");
    springs.nodes[1] = args.integer("WARNING invalid jNode\n");
    readLinkSprings(args, springs);

    const bool isPlane = args.ndm() == 2;
    TwoNodeLink::Options options;
    forEachOption(args, "-orient", [&] { readLinkOrientation(args, options); });
    // In two dimensions the two ratios go to entries 2 and 3, and entries 0 and 1 stay 0. In three
    // dimensions all four are read, from entry 0 on. If the flag is the last word of the command,
    // Mratio keeps its default.
    forEachOption(args, "-pDelta", [&] {
        if (args.more())
            options.Mratio = readPlaneValues(args, {0, 0, 0, 0}, isPlane ? 2 : 0,
                                             "WARNING invalid -pDelta value\n");
    });
    // In two dimensions one distance is read into entry 0 and entry 1 stays 0.5. In three
    // dimensions both entries are read.
    forEachOption(args, "-shearDist", [&] {
        if (args.more())
            options.shearDistI = readPlaneValues(args, {0, isPlane ? 0.5 : 0}, 0,
                                                 "WARNING invalid -shearDist value\n");
    });
    forEachOption(args, "-doRayleigh", [&] { springs.doRayleigh = 1; });
    // The present mass is passed as the fallback, so the flag without a number changes nothing.
    forEachOption(args, "-mass", [&] {
        options.mass = args.optionalReal(options.mass, "WARNING invalid -mass value\n");
    });
    // The options are moved into the element here and must not be used afterwards.
    addElement(args, std::make_unique<TwoNodeLink>(tag, springs, std::move(options)),
               "WARNING could not add element to the domain\n");
}

// Takes an NDMaterial and, if given, a uniaxial one, and treats them differently when the tag is
// unknown. Without the NDMaterial the command ends; without the uniaxial one there is a warning
// and the element is built with a null spring. The orientation is recognised only directly after
// the material tags.
void TclModelBuilder_addZeroLengthND(Arguments& args) {
    constexpr const char* usage = "- element zeroLengthND eleTag? iNode? jNode? "
                                  "NDTag? <1DTag?> <-orient x1? x2? x3? y1? y2? y3?>\n";
    args.require(4, "WARNING too few arguments %s %s %s\n",
                 "want - element zeroLengthND eleTag? iNode? jNode? ", "NDTag? <1DTag?>",
                 "<-orient x1? x2? x3? y1? y2? y3?>\n");
    const int tag = args.integer("WARNING invalied eleTag ", args.peek(), " ", usage);
    const int iNode = args.integer("WARNING invalied iNode ", args.peek(), usage);
    const int jNode = args.integer("WARNING invalid jNode ", args.peek(), usage);
    const int ndTag = args.integer("WARNING invalid NDTag %s %s %s %s\n", args.peek(), usage);

    const UniaxialMaterial* spring = nullptr;
    // The fifth word is optional, so its kind is decided by looking at it: -orient begins the
    // orientation, and anything else is read as the uniaxial tag. In "1 10 11 5 -orient ..." there
    // is no spring.
    if (args.more() && args.peek() != "-orient") {
        const int springTag = args.integer("WARNING invalid NDTag ", args.peek(), usage);
        spring = getUniaxialMaterial(springTag);
        if (!spring)
            report("WARNING UniaxialMaterial ", springTag,
                   " not found in model, proceeding without\n");
    }
    ZeroLengthND::Parameters parameters{args.ndm(), {iNode, jNode}};
    if (args.accept("-orient"))
        parameters.orientation = readOrientation(args, tag, usage);
    const NDMaterial& law =
        args.found(args.builder().getNDMaterial(ndTag), "zeroLengthND -- no NDMaterial with tag ",
                   ndTag, " exists in Domain\n");
    addElement(args, std::make_unique<ZeroLengthND>(tag, parameters, law, spring));
}

// Needs seven words: tag, two nodes and four reals. The dimension is checked before the reals are
// read, so a model that is not planar is turned away whatever their values.
void TclModelBuilder_addZeroLengthRocking(Arguments& args) {
    constexpr const char* usage = "- element ZeroLengthRocking eleTag? iNode? jNode? "
                                  "kr? radius? theta0? kappa? <-orient x1? x2? x3? y1? y2? y3?>\n";
    constexpr const char* valueUsage = "- element ZeroLength eleTag? iNode? jNode? "
                                       "kr? radius? theta0? kappa? <-orient x1? x2? x3? y1? y2? "
                                       "y3?>\n";
    args.require(7, "WARNING too few arguments ", "want ", usage);
    const auto [tag, nodes] = readZeroLengthHead(args, "", usage);
    args.check(args.ndm() == 2, "WARNING element zeroLengthRocking ", tag,
               " - the rocking law is planar: it needs a model of 2 dimensions\n");
    ZeroLengthRocking::Parameters parameters{args.ndm(), nodes};
    parameters.kr = args.real("WARNING invalid kr ", args.peek(), usage);
    parameters.radius = args.real("WARNING invalid radius ", args.peek(), usage);
    parameters.theta0 = args.real("WARNING invalid theta0 ", args.peek(), usage);
    parameters.kappa = args.real("WARNING invalid kappa ", args.peek(), usage);
    // Runs after accept has taken the flag. The separate word count tells a value that was left
    // out from one that cannot be read. The result goes straight into the parameter, which keeps
    // its default when the flag is not given.
    const auto option = [&](const char* flag, double& value) {
        args.require(1, "WARNING not enough paramaters after ", flag, " flag for ele ", tag, "\n");
        value = args.real("WARNING invalid ", flag, " value for ele  ", tag, "\n");
    };
    while (args.more()) {
        if (args.accept("-orient"))
            parameters.orientation = readOrientation(args, tag, usage, valueUsage);
        else if (args.accept("-xi"))
            option("-xi", parameters.xi);
        else if (args.accept("-dTol"))
            option("-dTol", parameters.dTol);
        else if (args.accept("-vTol"))
            option("-vTol", parameters.vTol);
        else
            args.skipUnknown();
    }
    addElement(args, std::make_unique<ZeroLengthRocking>(tag, parameters));
}

void VLM_CoupledZeroLength(Arguments& args) {
    // Taken before anything is read, since the number of remaining words falls with each read. It
    // later decides whether the seventh word exists.
    const int count = args.remaining();
    args.check(count == 6 || count == 7,
               "ERROR - CoupledZeroLength not enough args provided, want: element "
               "CoupledZeroLength tag? iNode? jNode? dirn1? dirn2? matTag? <useRayleigh?>\n");
    const ID data = args.integers(count, "WARNING invalid element data\n");
    const int tag = data(0), matTag = data(5);
    // From "1 10 11 1 2 5" come the nodes 10 and 11, the directions 0 and 1, and the material 5.
    // There is a data(6) only with seven words, so the test on count must guard it; with six the
    // flag is 0.
    CoupledZeroLength::Parameters parameters{
        {data(1), data(2)}, {data(3) - 1, data(4) - 1}, count == 7 ? data(6) : 0};
    const auto& material = args.found(getUniaxialMaterial(matTag), "WARNING material with tag ",
                                      matTag, "not found for element ", tag, "\n");
    addElement(args, std::make_unique<CoupledZeroLength>(tag, parameters, material));
}

} // namespace

std::span<const ElementType> springTypes() {
    // These routines return nothing and add their elements themselves, yet they fit the same kind
    // of table as routines that return an element. The table is static because the span refers to
    // it.
    static const ElementType types[] = {
        {{"zeroLength"}, TclModelBuilder_addZeroLength},
        {{"zeroLengthSection"}, TclModelBuilder_addZeroLengthSection},
        {{"twoNodeLink"}, TclModelBuilder_addTwoNodeLink},
        {{"zeroLengthND"}, TclModelBuilder_addZeroLengthND},
        {{"zeroLengthRocking"}, TclModelBuilder_addZeroLengthRocking},
        {{"CoupledZeroLength", "ZeroLengthCoupled"}, VLM_CoupledZeroLength},
    };
    return types;
}

} // namespace velmora
