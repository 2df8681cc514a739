/*
 * Turns the words of a beam-column command into one BeamColumnWords. The constructor checks the
 * model dimensions, flattens braced lists, reads the tag and end nodes, and then picks one of two
 * readers by looking ahead for the name of an integration rule. Both readers fill the same layout
 * and transformation and share the reader of common options. parts() dereferences the rule and the
 * transformation, so either path has to set both before the constructor ends.
 */
#include "interpreter/element/frame/BeamColumnWords.h"

#include "interpreter/element/frame/IntegrationForms.h"
#include "interpreter/element/frame/MassForm.h"

#include <limits>

namespace velmora {

void BeamColumnReader::require(long long count) const {
    if (args.remaining() < count)
        fatalError("WARNING insufficient arguments\n", args.echo(), "Want: element ", args[1],
                   usage);
}

int BeamColumnReader::integer(const char* name) {
    require(1);
    return args.integer("WARNING invalid ", name, "\n");
}

double BeamColumnReader::real(const char* name) {
    require(1);
    return args.real("WARNING invalid ", name, "\n");
}

int BeamColumnReader::numPoints() {
    // Far more than any element takes; each has a limit of its own.
    constexpr int largestCount = 1000;
    const int count = integer("nIP");
    args.check(count > 0, "WARNING invalid nIP - cannot be <= 0 \n");
    // The upper limit matters because the count sizes the section list before any element sees it.
    args.check(count <= largestCount, "WARNING invalid nIP\n");
    return count;
}

// A missing section fails the command inside `found`, so callers can store the pointer without
// testing it for null.
const SectionForceDeformation* BeamColumnReader::section(int tag, const char* afterTag) const {
    return &args.found(getSectionForceDeformation(tag), "WARNING section not found\nSection: ", tag,
                       afterTag);
}

namespace {

// Joins the words with spaces, blanks out the braces and splits again. A single word "{1 2 3}"
// becomes three words, and nested lists are flattened the same way.
WordList withoutBraces(const Arguments& command) {
    std::string text;
    for (std::string_view word : command.words())
        text.append(word).push_back(' ');
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '{' || c == '}'; }, ' ');
    WordList words;
    command.check(words.split(text),
                  "WARNING - TclModelBuilder_addForceBeamColumn - problem spliting list\n");
    return words;
}

const CrdTransf* findTransformation(const Arguments& args, int tag) {
    return &args.found(getCrdTransf(tag),
                       "WARNING transformation not found\ntransformation: ", tag);
}

/// Reads the next option that both forms have, or passes over a word.
void readOption(Arguments& args, BeamColumnWords& beam) {
    if (args.accept("-iter")) {
        args.require(2, "WARNING not enough -iter args need -iter numIter? tol?\n");
        beam.iteration.maxIters =
            args.integerIn(1, std::numeric_limits<int>::max(), "WARNING invalid numIter\n");
        beam.iteration.tol = args.real("WARNING invalid tol\n");
    } else if (args.accept("-mass")) {
        args.require(1, "WARNING not enough -mass args need -mass mass?\n");
        beam.member.rho = args.real("WARNING invalid mass\n");
    } else if (!acceptMassForm(args, beam.member)) {
        // Taking one word here keeps the callers' loops moving, since they run until no words are
        // left.
        args.skipUnknown();
    }
}

void readRuleOption(BeamColumnReader& reader, BeamColumnWords& beam) {
    reader.require(1);
    // An unknown name is reported only while no rule is set. After a valid one it leaves that rule
    // in place; otherwise the default is chosen once the options are read.
    if (auto rule = plainRule(reader.args.word()))
        beam.layout.rule = std::move(rule);
    else if (!beam.layout.rule)
        report("WARNING invalid integration type\n", reader.args[1], " element: ", beam.tag, "\n");
}

void readSectionForm(BeamColumnReader& reader, BeamColumnWords& beam) {
    Arguments& args = reader.args;
    auto& sections = beam.layout.sections;
    const int numPoints = reader.numPoints();
    if (args.accept("-sections")) {
        while (std::ssize(sections) < numPoints)
            sections.push_back(reader.section(reader.integer("secTag"), ""));
    } else {
        // One tag serves every point: with nIP 5 the section is looked up once and its pointer
        // stored five times.
        sections.assign(numPoints, reader.section(reader.integer("secTag"), ""));
    }
    const int transfTag = reader.integer("transfTag");

    while (args.more()) {
        if (args.accept("-integration"))
            readRuleOption(reader, beam);
        else
            readOption(args, beam);
    }
    // Looked up only after the options, so an error in an option is reported before a missing
    // transformation.
    beam.transformation = findTransformation(args, transfTag);
    if (!beam.layout.rule) {
        // The first letter is left out so that "dispBeamColumn" and "DispBeamColumn" both match
        // and get Legendre. A word such as "forceBeamColumn" gets Lobatto.
        const bool displacementBased = mentions(args[1], "ispBeam");
        beam.layout.rule = plainRule(displacementBased ? "Legendre" : "Lobatto");
    }
}

void readRuleForm(BeamColumnReader& reader, BeamColumnWords& beam) {
    Arguments& args = reader.args;
    beam.transformation = findTransformation(args, reader.integer("transfTag"));
    beam.layout = readIntegrationForm(reader);
    while (args.more())
        readOption(args, beam);
}

} // namespace

BeamColumnWords::BeamColumnWords(const Arguments& command) {
    const int ndm = command.ndm();
    const int ndf = command.ndf();
    command.check((ndm == 2 && (ndf == 3 || ndf == 4)) || (ndm == 3 && ndf == 6),
                  "WARNING -- NDM = ", ndm, " and NDF = ", ndf,
                  " not compatible with beamColumn element\n");

    // `args` below reads from this list, so the list has to stay alive until the readers are done.
    const WordList words = withoutBraces(command);
    Arguments args(command.interpreter(), words.words(), command.position());
    BeamColumnReader reader(args);
    // The tag, two nodes and one more word, which is nIP in one form and transfTag in the other.
    reader.require(4);
    tag = args.integer("WARNING invalid ", args[1], " eleTag\n");
    args.setContext(args[1], " element: ", tag, "\n");
    // A braced list is evaluated from left to right, so iNode is read before jNode.
    member.nodes = {reader.integer("iNode"), reader.integer("jNode")};

    // Looks one word past the next, because both forms have a number first. In "1 Lobatto ..." the
    // rule name stands there, in "5 3 1" a section tag.
    if (isIntegrationForm(args.peek(1)))
        readRuleForm(reader, *this);
    else
        readSectionForm(reader, *this);
}

} // namespace velmora
