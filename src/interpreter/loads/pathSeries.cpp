/*
 * Builds the series that follow given points, with the data written in the script or read from
 * files. All options are gathered first, in any order, and the combination present then decides
 * which class is made: `PathSeries` for points at a constant step, `PathTimeSeries` for points
 * with times of their own. When several combinations fit, the order of the tests in
 * `readPathSeries` settles the choice.
 */
#include "domain/loads/series/PathSeries.h"
#include "domain/loads/series/PathTimeSeries.h"
#include "interpreter/loads/SeriesArguments.h"

namespace velmora {
namespace {

// The sources are optional so that one not given differs from an empty one; the choice of series
// depends on which are set.
struct PathOptions {
    int tag = 0;
    PathSeries::Parameters parameters;
    std::optional<std::string> pairsFile, valuesFile, timesFile;
    std::optional<Vector> values, times;
};

// Splits one word into a list and reads its items through a second `Arguments`. The whole list
// must be numeric: `{0 1 x}` fails and the message names `x`. `list` has to outlive `items`, which
// works on its words.
Vector readNumberList(Arguments& args, const char* badList, const char* usage,
                      const char* badNumber) {
    const WordList list = args.list(badList, args.peek(), " -  Series ", usage, " ... \n");
    Arguments items(args.interpreter(), list.words(), 0);
    const Vector numbers = items.leadingReals();
    args.check(!items.more(), badNumber, items.peek(), " -  Series -values {path} ... \n");
    return numbers;
}

/// An option that is the last word, and so has no file or list, is passed over.
bool readSource(Arguments& args, PathOptions& options) {
    if (args.remaining() < 2)
        return false;
    if (args.accept("-file"))
        options.pairsFile = args.word();
    else if (args.accept("-filePath"))
        options.valuesFile = args.word();
    else if (args.accept("-fileTime"))
        options.timesFile = args.word();
    else if (args.accept("-values"))
        options.values =
            readNumberList(args, "WARNING problem splitting path list ", "-values {path}",
                           "WARNING problem reading path data value ");
    else if (args.accept("-time"))
        options.times = readNumberList(args, "WARNING problem spltting time path ", "-time {times}",
                                       "WARNING problem reading time path value ");
    else
        return false;
    return true;
}

PathOptions readPathOptions(Arguments& args) {
    PathOptions options;
    auto& p = options.parameters;
    // A first word that is no integer stays unread, so `-dt` directly after the type still counts
    // as an option. A later `-tag` replaces the number read here.
    options.tag = args.tryInteger().value_or(0);
    // Runs to the last word, unlike a loop over options with values, because `-useLast` and
    // `-prependZero` stand alone and may come last.
    while (args.more()) {
        if (args.accept("-dt"))
            p.timeIncr = args.real("WARNING invalid dt ", args.peek(), " -  Series -dt dt ... \n");
        else if (args.accept("-tag"))
            options.tag = args.integer("WARNING invalid tag ", args.peek(), " - ");
        else if (args.accept("-factor"))
            p.cFactor =
                args.real("WARNING invalid cFactor ", args.peek(), " -  Series -factor ... \n");
        else if (args.accept("-startTime", "-tStart"))
            p.startTime = args.real("WARNING invalid tStart ", args.peek(),
                                    " -  Series -startTime tStart ... \n");
        else if (args.accept("-useLast"))
            p.useLast = true;
        else if (args.accept("-prependZero"))
            p.prependZero = true;
        else if (!readSource(args, options))
            args.skipUnknown("timeSeries Path");
    }
    return options;
}

std::unique_ptr<TimeSeries> readPathSeries(Arguments& args) {
    args.require(2, "WARNING not enough args -  Series -dt timeIncr -values {list of points }\n");
    // The names bind by position to the fields of `PathOptions`. The three file names share a
    // type, so reordering those fields would still compile but mix up the files.
    const auto [tag, parameters, pairsFile, valuesFile, timesFile, values, times] =
        readPathOptions(args);
    // Series with times of their own receive just the factor and `useLast` from the parameters.
    const PathTimeSeries::Parameters timed{parameters.cFactor, parameters.useLast};
    // A step of zero counts as none: `-dt 0 -values {1 2}` without `-time` ends in the failure
    // below.
    const bool hasStep = parameters.timeIncr != 0;

    // The tests go from top to bottom. A step together with `-filePath` is used unless `-fileTime`
    // is also given, in which case the times win.
    if (valuesFile && !timesFile && hasStep)
        return PathSeries::fromFile(tag, *valuesFile, parameters);
    if (pairsFile)
        return PathTimeSeries::fromFile(tag, *pairsFile, timed);
    if (valuesFile && timesFile)
        return PathTimeSeries::fromFiles(tag, *valuesFile, *timesFile, timed);
    // Comes before the test for a step, so `-dt 0.1 -time {0 1} -values {2 3}` uses the listed
    // times and not the step.
    if (values && times)
        return PathTimeSeries::fromValues(tag, *values, *times, timed);
    if (values && hasStep)
        return PathSeries::fromValues(tag, *values, parameters);
    args.fail("WARNING choice of options for Path Series invalid - valid options for  Path are\n"
              " \t -fileT fileTimeName -fileP filePathName \n"
              " \t -dt constTimeIncr -file filePathName\n"
              " \t -dt constTimeIncr -values {list of points on path}\n"
              " \t -time {list of time points} -values {list of points on path}\n");
}

} // namespace

std::span<const SeriesType> pathSeriesTypes() {
    static const SeriesType types[] = {
        {{"Path", "Series"}, readPathSeries},
    };
    return types;
}

} // namespace velmora
