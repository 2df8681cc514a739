/*
 * Reads the script's `pattern` command, builds the load pattern it describes and puts it into the
 * domain. TclPatternCommand takes the type and the tag, finds the type's row in patternTypes and
 * hands the remaining words to that row's reader. The new pattern's tag then goes into the model
 * builder before the last word, the body, is evaluated as a script. A reader also leaves behind
 * its place among the words, and for rows marked IfWordsAreLeft that place decides whether the
 * body is evaluated.
 */
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/motion/GroundMotionRecord.h"
#include "domain/loads/pattern/FireLoadPattern.h"
#include "domain/loads/pattern/MultiSupportPattern.h"
#include "domain/loads/pattern/UniformExcitation.h"
#include "interpreter/Interpreter.h"
#include "interpreter/loads/PatternType.h"
#include "interpreter/loads/SeriesArguments.h"
#include "interpreter/model/TclModelBuilder.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {

using enum PatternType::Body;
using enum PatternType::MultiSupport;

/// Warns of the words from here up to the last, which is the pattern's body; does not move on.
void warnOfWordsBeforeBody(const Arguments& args) {
    // The copy starts at the caller's place but lacks the last word, so the loop cannot warn of
    // the body itself.
    Arguments beforeBody(args.interpreter(), args.words().first(args.words().size() - 1),
                         args.position());
    while (beforeBody.more())
        beforeBody.skipUnknown();
}

// The words are the series, an optional factor and the body. The factor is read ahead of the
// series, so a bad factor ends the command before any series is built.
std::unique_ptr<LoadPattern> readPlain(Arguments& args, int tag) {
    const int seriesPosition = args.position();
    double scaleFactor = 1.0;
    args.skip();
    // Three words must be left: in `Linear -fact 2.0 {...}` the skip over `Linear` leaves `-fact`,
    // `2.0` and the body. With any other count the factor stays 1.0 and the words before the body
    // are warned of.
    if (args.remaining() == 3 && args.accept("-fact", "-factor"))
        scaleFactor = args.real("WARNING invalid fact: pattern type Plain\n");
    warnOfWordsBeforeBody(args);
    args.seek(seriesPosition);

    auto pattern = std::make_unique<LoadPattern>(tag, scaleFactor);
    pattern->setTimeSeries(TclSeriesFromWord(args));
    // TclSeriesFromWord answers null for a definition that it cannot read, and a plain pattern
    // without a series is refused.
    args.found(pattern->getTimeSeries(), "WARNING - problem creating TimeSeries for LoadPattern ",
               tag, "\n");
    return pattern;
}

std::unique_ptr<LoadPattern> readFire(Arguments& args, int tag) {
    FireLoadPattern::Series series;
    // Words that run out leave the remaining series null instead of ending the loop early.
    for (auto& one : series)
        one = args.more() ? TclSeriesFromWord(args) : nullptr;
    warnOfWordsBeforeBody(args);
    // Only the first gap is reported, counted from 1: a null at index 2 is called series 3. Unlike
    // in readPlain the command goes on, and the pattern receives the array with its nulls.
    if (const auto missing = std::find(series.begin(), series.end(), nullptr);
        missing != series.end())
        report("WARNING - problem creating TimeSeries", missing - series.begin() + 1,
               " for LoadPattern ", tag, "\n");
    auto pattern = std::make_unique<FireLoadPattern>(tag);
    pattern->setFireTimeSeries(std::move(series));
    return pattern;
}

/// Turns a script's direction into a degree of freedom. A plane model is shaken along its two axes
/// and turned about the third; the other directions of space would move none of its nodes. A
/// direction is also one of the nodes' degrees of freedom, which a turn about an axis needs beside
/// those of the translations that it brings: some node of the model must have it, and before the
/// first node the model builder's count is that of the nodes to come.
int checkedDirection(const Arguments& args, int direction, int tag) {
    const auto& nodes = args.domain().getNodes();
    // With nodes present the count starts at 0, so that their own degrees of freedom decide and
    // the builder's ndf has no say.
    int numDOF = nodes.empty() ? args.ndf() : 0;
    for (const Node& node : nodes)
        numDOF = std::max(numDOF, node.getNumberDOF());
    // A plane model whose nodes have 3 degrees of freedom allows 1 to 3, and with 2 it allows 1 to
    // 2. In space, nodes with 3 allow min(6, 3) = 3, so direction 4, a turn, is refused.
    const int numDirections = args.ndm() == 1 ? numDOF : std::min(args.ndm() == 2 ? 3 : 6, numDOF);
    // The tail of the message depends on where the limit came from, so the two calls below pass
    // different words to the same test.
    const auto checkAgainst = [&](const auto&... model) {
        args.check(direction >= 1 && direction <= numDirections, "WARNING invalid direction ",
                   direction, ", want 1 to ", numDirections, " (-ndm ", args.ndm(), model...,
                   ") - pattern UniformExcitation ", tag, "\n");
    };
    if (nodes.empty())
        checkAgainst(" -ndf ", args.ndf());
    else
        checkAgainst(", no node with more than ", numDOF, " degrees of freedom");
    // Scripts count directions from 1, the excitation from 0: direction 3 becomes 2.
    return direction - 1;
}

// The words are a direction, then options, then perhaps a body. In `1 -accel 5 foo {...}` the loop
// stops at `foo` with two words left, so `foo` is warned of and TclPatternCommand still evaluates
// the body.
std::unique_ptr<LoadPattern> readUniformExcitation(Arguments& args, int tag) {
    constexpr const char* badSeries = "WARNING invalid series, want - pattern UniformExcitation"
                                      "-disp {dispSeries} -vel {velSeries} -accel {accelSeries} "
                                      "-int {Series Integrator}\n";
    const int direction =
        args.integer("WARNING invalid patternID: pattern type ", args[2], "<type args>\n");
    // Asked for before the direction is checked, so a command that ends after the direction gets
    // the usage text and not a complaint about the direction's range.
    args.require(2, badSeries);
    UniformExcitation::Parameters parameters{.direction = checkedDirection(args, direction, tag)};
    GroundMotion::Definition motion;
    // The last word is left alone, as an option there would have no value. An unknown word stops
    // the loop at once, and the options behind it are no longer read.
    while (args.remaining() > 1) {
        if (args.accept("-vel0", "-initialVel"))
            parameters.vel0 = args.real("WARNING invalid vel0: pattern type UniformExciation\n");
        else if (args.accept("-fact", "-factor"))
            parameters.factor = args.real("WARNING invalid fact: pattern type UniformExciation\n");
        else if (!readMotionOption(args, motion, "pattern UniformExcitation"))
            break;
    }
    // An option that ends the command has no value, and a script there is not evaluated.
    if (args.remaining() == 1 && !args.peek().empty())
        args.skipUnknown();
    else
        warnOfWordsBeforeBody(args);
    // The first check answers a command with no series at all by showing the usage; the second
    // refuses velocity or displacement without acceleration.
    args.check(motion.accel || motion.vel || motion.disp, badSeries);
    args.check(motion.accel != nullptr, "WARNING no -accel series - pattern UniformExcitation ",
               tag, " shakes the model with the ground acceleration only\n");
    return std::make_unique<UniformExcitation>(
        tag, std::make_shared<GroundMotion>(std::move(motion)), parameters);
}

/// A number, or a word that begins with the letter or the number of an axis.
int readAxis(Arguments& args, int tag) {
    // A whole number is tried first, and a word that is none stays in place for the reading below.
    if (const auto direction = args.tryInteger())
        return checkedDirection(args, *direction, tag);
    const std::string_view initial = args.word().substr(0, 1);
    // The axes repeat every three characters, so the remainder names the axis: `Y` is at position
    // 4, 4 % 3 = 1, and the direction is 2. An empty word is refused separately, since find places
    // an empty string at position 0.
    const std::size_t position = std::string_view("123XYZxyz").find(initial);
    args.check(!initial.empty() && position != std::string_view::npos,
               "WARNING cannot read direction for excitation \nUniformExcitation ", tag,
               " dir factor\n");
    return checkedDirection(args, static_cast<int>(position % 3) + 1, tag);
}

// Goes over the words twice: first to collect the record and count the rest, then back at the
// start for the direction and the factor. A later `-accel` replaces an earlier one.
std::unique_ptr<LoadPattern> readUniformRecord(Arguments& args, int tag) {
    const int start = args.position();
    int numOtherWords = args.remaining();
    std::optional<std::string> fileName;
    double timeStep = 0;
    // The command name and the type lead the list so that a second Arguments, starting at index 2,
    // can report the words behind them.
    std::vector<std::string_view> passedOver{args[0], args[1]};
    for (args.skip(2); args.remaining() > 2;) {
        if (args.peek() != "-accel") {
            passedOver.push_back(args.word());
            continue;
        }
        args.skip();
        fileName = args.word();
        timeStep = args.real(
            "WARNING problem reading ground motion time interval - pattern UniformExcitation: ",
            tag, "\n");
        // `1 9.81 -accel quake.txt 0.01 {...}` has six words; the record takes off three, and the
        // 3 that remain pass the check for two below.
        numOtherWords -= 3;
    }
    // The last word is the body; the one before it is read only as the end of a record.
    if (args.remaining() == 2)
        passedOver.push_back(args.word());
    for (Arguments unread(args.interpreter(), passedOver, 2); unread.more();)
        unread.skipUnknown();

    const std::string usage =
        "WARNING insufficient number of arguments - want: pattern UniformExcitation " +
        std::to_string(tag) + " dir factor\n";
    args.check(numOtherWords >= 2, usage);
    args.seek(start);
    const int direction = readAxis(args, tag);
    const double factor = args.real(usage);
    args.check(fileName.has_value(),
               "WARNING -- No ground motion data provided\nUniformExcitation tag: ", tag, "\n");
    // The factor goes into the record here, so the excitation's parameters are given the direction
    // alone.
    auto record = GroundMotionRecord::fromFile(*fileName, timeStep, factor);
    args.check(record != nullptr);
    return std::make_unique<UniformExcitation>(tag, std::move(record),
                                               UniformExcitation::Parameters{direction});
}

std::unique_ptr<LoadPattern> readMultiSupport(Arguments& args, int tag) {
    warnOfWordsBeforeBody(args);
    return std::make_unique<MultiSupportPattern>(tag);
}

// Always has the last word evaluated wherever the reader stopped; IfWordsAreLeft makes that depend
// on the reader's place. Clear drops the builder's current multiple-support tag and Become sets it
// to the new pattern. The rows of drmPatternTypes join the same table.
const TypeTable<PatternType>& patternTypes() {
    static const PatternType types[] = {
        {{"Plain"}, readPlain, Always},
        {{"Fire"}, readFire, Always},
        {{"UniformExcitation"}, readUniformExcitation, IfWordsAreLeft},
        {{"Uniform"}, readUniformRecord, Always, Clear},
        {{"MultiSupport", "MultipleSupport", "MultipleSupportExcitation"},
         readMultiSupport,
         Always,
         Become},
    };
    static const TypeTable<PatternType> table{types, drmPatternTypes()};
    return table;
}

void TclPatternCommand(Arguments& args) {
    args.require(3,
                 "WARNING invalid command - want: pattern type  <type args> {list of load and sp "
                 "constraints commands}\n"
                 "           valid types: Plain, UniformExcitation, MultiSupport\n");
    const std::string_view typeWord = args.word();
    const int tag =
        args.integer("WARNING invalid patternID: pattern type ", args.peek(), "<type args>\n");
    // Looked up after the tag is read, so that the message can show both; a bad tag is thus
    // reported before an unknown type.
    const PatternType& type =
        args.found(patternTypes().find(typeWord), "WARNING unknown pattern type ", typeWord,
                   " - want: pattern patternType ", tag,
                   " \t valid types: Plain, UniformExcitation, MultiSupportExciatation \n");

    std::unique_ptr<LoadPattern> pattern = type.routine(args, tag);
    TclModelBuilder& builder = args.builder();
    // The pattern is printed after a refusal, so addLoadPattern must leave the pointer filled when
    // it returns false.
    if (!args.domain().addLoadPattern(std::move(pattern))) {
        report("WARNING could not add load pattern to the domain ");
        pattern->Print(theErrorStream, 0);
        args.fail();
    }
    // Both tags are set before the body is evaluated, so that commands in it find the new pattern
    // as the current one.
    builder.currentPatternTag = tag;
    if (type.multiSupport != Keep)
        builder.currentMultiSupportTag =
            type.multiSupport == Become ? std::optional(tag) : std::nullopt;

    // An error in the body fails the command at a point where the pattern is already in the
    // domain.
    if (type.body == Always || args.remaining() > 1)
        args.check(args.interpreter().evaluate(args.words().back()) == 0,
                   "WARNING - error reading load pattern information in { } ", "\n");
}

} // namespace

Commands patternCommands() {
    static const Command commands[] = {
        {"pattern", TclPatternCommand, [] { return patternTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
