/*
 * Turns the words of a definition into a time series, both for the `timeSeries` command and for
 * other commands that take a series as one word. TclTimeSeriesCommand finds the type in a table
 * joined from four lists and calls its routine. TclSeriesFromWord wraps it for callers that want a
 * null instead of an abandoned command.
 */
#include "interpreter/loads/SeriesArguments.h"

namespace velmora {

static const TypeTable<SeriesType>& seriesTypes() {
    static const TypeTable<SeriesType> table{
        VELMORA_TABLE(SeriesType, analyticSeriesTypes),
        VELMORA_TABLE(SeriesType, pathSeriesTypes),
        VELMORA_TABLE(SeriesType, recordSeriesTypes),
        VELMORA_TABLE(SeriesType, randomProcessSeriesTypes),
    };
    return table;
}

static void timeSeriesCommand(Arguments& args) {
    args.check(addTimeSeries(TclTimeSeriesCommand(args.interpreter(), args.rest())));
}

std::unique_ptr<TimeSeries> TclTimeSeriesCommand(Interpreter& interpreter, Words words) {
    Arguments args(interpreter, words);
    const SeriesType& type =
        args.found(seriesTypes().find(args[0]), "WARNING unknown Series type ", args[0],
                   " -  valid types: Linear, Rectangular, Path, Constant, Trig, Sine\n");
    auto series = type.routine(args);
    args.check(series != nullptr);
    return series;
}

std::unique_ptr<TimeSeries> TclSeriesFromWord(Arguments& args) {
    // A whole number is the tag of a series defined elsewhere; any other word is split as a list,
    // such as `Linear -factor 2`.
    if (const auto tag = args.tryInteger())
        return getTimeSeries(*tag);
    const std::string_view word = args.peek();
    args.skip();
    WordList definition;
    if (!definition.split(word)) {
        report("WARNING could not split series list ", word, "\n");
        return nullptr;
    }
    try {
        return TclTimeSeriesCommand(args.interpreter(), definition.words());
    } catch (const CommandAbandoned&) {
        return nullptr;
    }
}

// Options come in pairs, so an odd surplus means a leading tag. With 4 words required and 2
// options, 9 words give a surplus of 5, 5 / 2 = 2, and a tag is read; 11 words give 7 / 2 = 3, too
// many, and the answer is 0.
int optionalSeriesTag(Arguments& args, int numRequired, int numOptions, const char* message) {
    const int surplus = args.remaining() - numRequired;
    return surplus % 2 == 1 && surplus / 2 <= numOptions ? args.integer(message) : 0;
}

Commands timeSeriesCommands() {
    static const Command commands[] = {
        {"timeSeries", timeSeriesCommand, [] { return seriesTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
