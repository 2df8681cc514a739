/*
 * Builds the recorders of node responses, drifts and patterns. A node recorder reads options until
 * a word is none, takes that word as the response in readQuantity, and checks how response,
 * gradient, DOFs and time series fit together before the output is opened. The drift recorder has
 * no response word and reads options to the end of the command, while the pattern recorder expects
 * a fixed order of words. DOF numbers count from 1 in the command and from 0 in the selections.
 */
#include "interpreter/recorder/OutputOptions.h"
#include "interpreter/recorder/RecorderType.h"
#include "interpreter/recorder/TagLists.h"
#include "recorder/PatternRecorder.h"
#include "recorder/nodal/DriftRecorder.h"
#include "recorder/nodal/NodeRecorder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmora {
namespace {

// Reads one option into the selection. Nodes from -node, -nodeRange and -region add up in the
// order given, as do the DOFs of repeated -dof options.
bool readNodeOption(Arguments& args, NodeSelection& selection) {
    if (args.accept("-node", "-nodes")) {
        args.check(args.peek() != "all",
                   "recoder Node - error -all option has been removed, use -nodeRange instaed\n");
        appendAll(selection.nodeTags, readTagList(args));
    } else if (args.accept("-nodeRange")) {
        appendAll(selection.nodeTags, readTagRange(args, TagKind::Node));
    } else if (args.accept("-region")) {
        appendAll(selection.nodeTags, readRegionTags(args, TagKind::Node));
    } else if (args.accept("-dof")) {
        appendAll(selection.dofList, readDofs(args));
    } else if (args.accept("-timeSeries")) {
        // Tags 0 and -1 add a null entry, which holds the place so that later series still line up
        // with their DOFs: 0 4 gives null, then series 4.
        for (const int tag : readTagList(args))
            selection.seriesList.push_back(tag == 0 || tag == -1 ? nullptr : getTimeSeries(tag));
    } else if (args.accept("-sensitivity")) {
        // 0 counts as no sensitivity: createNodeRecorder restricts the response for other numbers
        // alone.
        selection.gradientNumber = args.count(std::numeric_limits<int>::max() - 1,
                                              "ERROR: Invalid gradient number to node recorder.\n");
    } else {
        return false;
    }
    return true;
}

/// The number after a numbered word (`eigen2`, `sensitivity1`, `"eigen 1"`) is read whole:
/// `eigen3x` would record the third mode, `eigen1.5` the first.
void checkNumberOf(Arguments& args, std::string_view word) {
    constexpr std::pair<std::string_view, const char*> numbered[] = {
        {"eigen", "mode"},
        {"sensitivity", "gradient"},
        {"velSensitivity", "gradient"},
        {"accSensitivity", "gradient"},
    };
    for (const auto& [prefix, what] : numbered) {
        // A bare eigen has no number to check and disp matches no prefix, so both pass; of eigen12
        // the rest, 12, is checked.
        if (!word.starts_with(prefix) || word.size() == prefix.size())
            continue;
        const std::string_view rest = word.substr(prefix.size());
        args.check(toInt(rest).has_value(), "WARNING recorder ", args[1], " - the ", what, " of ",
                   word, ", ", rest, ", is not an integer\n");
    }
}

// Turns the response word into a quantity or fails the command. The order of the checks matters:
// an unknown word is refused before the quantity is used, and an envelope of modes without a valid
// number gets its own message before the general test for words that name nothing.
NodalQuantity readQuantity(Arguments& args, bool forEnvelope) {
    if (!args.more()) {
        report("WARNING: No response type specified for node recorder, will assume you meant "
               "-disp\n\n");
        // With no word left the default quantity is returned, which the warning presents as disp.
        return {};
    }
    const std::string_view word = args.word();
    checkNumberOf(args, word);
    const auto quantity = NodalQuantity::fromWord(word);
    const char* className = forEnvelope ? "EnvelopeNodeRecorder" : "NodeRecorder";
    // The empty quantity is tested first, so that the comparison after it has a value to look at.
    // Envelopes refuse the Rayleigh forces.
    if (!quantity || (forEnvelope && quantity->type == NodalQuantity::Type::NodalRayleighForces))
        args.fail(className, "::", className, " - dataToStore ", word, " not recognized (",
                  NodalQuantity::words(forEnvelope), ")\n");
    const bool isMode = quantity->type == NodalQuantity::Type::Eigenvector;
    // Every mode at once has no envelope: it would record zeros.
    if (forEnvelope && isMode && quantity->number <= 0)
        args.fail(className, "::", className, " - dataToStore ", word,
                  " names no mode: an envelope records one eigenvector, eigen1 or above\n");
    if (quantity->namesNothing())
        args.fail(className, "::", className, " - dataToStore ", word,
                  isMode ? " names no mode: eigen$mode records one, from 1, and eigen every mode\n"
                         : " names no gradient: sensitivity$n, velSensitivity$n and "
                           "accSensitivity$n record the gradient by parameter n, from 1\n");
    // A number in a word of its own would be passed over, and every mode recorded.
    if (isMode && quantity->number == 0 && args.more() && toInt(args.peek()))
        args.fail(className, "::", className, " - dataToStore ", word, " is followed by ",
                  args.peek(),
                  ": eigen$mode records one mode, from 1, and eigen alone every "
                  "mode\n");
    return *quantity;
}

template <class Class>
std::unique_ptr<Recorder> createNodeRecorder(Arguments& args, EquiSolnAlgo* algorithm) {
    constexpr const char* usage = "WARNING recorder Node -node <list nodes> -dof <doflist> "
                                  "-file <fileName> -dT <dT> reponse";
    // Counts the whole command: recorder Node -node 1 -dof 1 disp has exactly 7 words.
    args.check(args.size() >= 7, usage);
    OutputOptions options(OutputOptions::Family::Node);
    // An algorithm is given when it is to call the recorder, so the rows are then taken during its
    // iterations.
    NodeSelection selection{.midIteration = algorithm != nullptr};
    while (options.read(args) || readNodeOption(args, selection)) {
    }
    constexpr bool envelope = std::is_same_v<Class, EnvelopeNodeRecorder>;
    // The option loop stops at the first word that neither reader knows, which is why the response
    // is read here.
    selection.quantity = readQuantity(args, envelope);
    // Only the displacements have their gradient in the columns: any other response would be
    // recorded in its place.
    if (selection.gradientNumber != 0) {
        args.check(!envelope, "WARNING recorder ", args[1],
                   " - -sensitivity records no gradient in an envelope: use recorder Node\n");
        args.check(selection.quantity.type == NodalQuantity::Type::Disp, "WARNING recorder ",
                   args[1], " - -sensitivity records the gradient of disp alone, not of ",
                   args.previous(), ": velSensitivity$n and accSensitivity$n record those of the ",
                   "velocities and accelerations\n");
    }
    // Without a dof there would be no column, and a file of times or of nothing.
    args.check(std::ranges::any_of(selection.dofList, [](int dof) { return dof >= 0; }), usage,
               "\n");

    // Fewer series than DOFs cannot be matched up, so the option is dropped with a warning: two
    // DOFs and one series are recorded without series. More series than DOFs are kept.
    if (!selection.seriesList.empty() &&
        std::ssize(selection.seriesList) < selection.dofList.Size()) {
        report("ERROR: recorder Node/EnvelopNode # TimeSeries must equal # dof - IGNORING "
               "TimeSeries OPTION\n");
        selection.seriesList.clear();
    }
    return std::make_unique<Class>(std::move(selection), &args.domain(), options.open(args));
}

template <class Class>
std::unique_ptr<Recorder> createDriftRecorder(Arguments& args, EquiSolnAlgo*) {
    OutputOptions options(OutputOptions::Family::Drift);
    DriftSelection selection;
    // Unlike the loop of the node recorders, this one reads to the end of the command and skips
    // words it does not know. A repeated -iNode replaces the earlier list instead of adding to it.
    while (args.more()) {
        if (args.accept("-iNode", "-iNodes"))
            selection.iNodes = args.leadingIntegers();
        else if (args.accept("-jNode", "-jNodes"))
            selection.jNodes = args.leadingIntegers();
        else if (args.accept("-dof"))
            selection.dof =
                toIndex(args.integer("WARNING recorder Drift - invalid dof ", args.peek(), "\n"));
        else if (args.accept("-perpDirn"))
            selection.perpDirn = toIndex(
                args.integer("WARNING recorder Drift - invalid perpDirn ", args.peek(), "\n"));
        else if (!options.read(args))
            args.skipUnknown();
    }
    // The two lists are matched by position, so their lengths must agree. Two empty lists pass.
    args.check(selection.iNodes.Size() == selection.jNodes.Size(),
               "WARNING recorder Drift - the number of iNodes and jNodes must be the same ",
               selection.iNodes, " ", selection.jNodes, "\n");
    return std::make_unique<Class>(std::move(selection), &args.domain(), options.open(args));
}

std::unique_ptr<Recorder> createPatternRecorder(Arguments& args, EquiSolnAlgo*) {
    args.require(2, "WARNING recorder Pattern filename? <startFlag> patternTag?");
    const std::string_view fileName = args.word();
    checkFileIsFree(args, fileName);
    // Read in a statement of its own: the flag stands before the tag, and C++ leaves open the
    // order in which the arguments of a call are evaluated.
    const bool echoTime = args.accept("-time", "-load");
    return std::make_unique<PatternRecorder>(args.integer(), args.domain(), fileName, echoTime);
}

} // namespace

std::span<const RecorderType> nodalRecorderTypes() {
    // Static, so that the returned span stays valid. The template argument picks the plain or the
    // envelope class for node and drift recorders.
    static const RecorderType types[] = {
        {{"Node"}, createNodeRecorder<NodeRecorder>},
        {{"EnvelopeNode", "NodeEnvelope"}, createNodeRecorder<EnvelopeNodeRecorder>},
        {{"Pattern"}, createPatternRecorder},
        {{"Drift"}, createDriftRecorder<DriftRecorder>},
        {{"EnvelopeDrift"}, createDriftRecorder<EnvelopeDriftRecorder>},
    };
    return types;
}

} // namespace velmora
