/*
 * Turns the words of the series given by a formula, such as constant, linear and periodic ones,
 * into series objects. Each routine settles the tag first, then reads the required numbers, then
 * the options, and hands leftover words to `skipUnknown`. That order matters because the tag has
 * no keyword: it is recognised from how many words are still unread. The table at the end pairs
 * the type words with the routines, and the caller owns the series it gets back.
 */
#include "domain/loads/series/PeriodicSeries.h"
#include "interpreter/loads/SeriesArguments.h"

namespace velmora {
namespace {

// Serves series whose sole parameter besides the tag is a factor; `Series` must be constructible
// from a tag and a double.
template <class Series>
std::unique_ptr<TimeSeries> readScaledSeries(Arguments& args, const std::string& name) {
    args.useApiMessages();
    const std::string badTag =
        "WARNING invalid series tag in " + name + " tag? <-factor factor?>\n";
    // With nothing required, `5 -factor 2` is three words, an odd number, so 5 is the tag;
    // `-factor 2` is two words and gives tag 0.
    const int tag = optionalSeriesTag(args, 0, 1, badTag.c_str());
    double cFactor = 1.0;
    // Asks for two words so that a closing `-factor` without a value keeps the factor at 1.0 and
    // is left to the loop below.
    if (args.remaining() > 1 && args.accept("-factor"))
        cFactor = args.real("WARNING invalid factor in  ", name, " with tag: ", tag, "\n");
    while (args.more())
        args.skipUnknown(std::string("timeSeries ").append(args[0]));
    return std::make_unique<Series>(tag, cFactor);
}

std::unique_ptr<TimeSeries> VLM_ConstantSeries(Arguments& args) {
    return readScaledSeries<ConstantSeries>(args, "ConstantSeries");
}

std::unique_ptr<TimeSeries> VLM_LinearSeries(Arguments& args) {
    return readScaledSeries<LinearSeries>(args, "LinearSeries");
}

std::unique_ptr<TimeSeries> VLM_RectangularSeries(Arguments& args) {
    args.useApiMessages();
    args.require(2, " Rectangular <tag?> tStart tFinish <-factor cFactor>\n");
    // Two words are required here: `3 0 10` has one more, so 3 is the tag, while `0 10 -factor 2`
    // has two more and gets tag 0.
    const int tag = optionalSeriesTag(
        args, 2, 1,
        "WARNING invalid series tag in Rectangular tag? tStart tFinish <-factor cFactor>\n");
    args.setContext(tag, "\n");
    const auto [tStart, tFinish] =
        args.reals<2>("WARNING invalid double data for RectangularSeries with tag: ");
    double cFactor = 1.0;
    // An unknown word stops the command while another word follows it, but a single word at the
    // end leaves the loop and is skipped. A repeated `-factor` replaces the earlier one.
    while (args.remaining() > 1) {
        if (!args.accept("-factor"))
            args.fail("WARNING unknown option: ", args.peek(), "  in Rectangular Series with tag?");
        cFactor = args.real("WARNING invalid shift in Trig Series with tag?");
    }
    while (args.more())
        args.skipUnknown(std::string("timeSeries ").append(args[0]));
    return std::make_unique<RectangularSeries>(tag, tStart, tFinish, cFactor);
}

// Carries what `readWave` has read to the routine that builds the series. `pulseWidth` keeps its
// default unless the name is "Pulse".
struct Wave {
    int tag = 0;
    PeriodicSeries::Parameters parameters;
    double pulseWidth = PulseSeries::defaultWidth;
};

// Reads the words shared by the periodic series. `name` goes into the messages and also switches
// on the `-width` option, so it must be spelled "Pulse" exactly for that series.
Wave readWave(Arguments& args, const std::string& name, const char* usage) {
    const bool isPulse = name == "Pulse";
    args.useApiMessages();
    args.require(3, usage);
    Wave wave;
    auto& p = wave.parameters;
    const std::string badTag = "WARNING invalid series tag in " + name + " tag?\n";
    // The width makes a fourth option for a pulse, so more words may follow its required three. In
    // `7 0 10 2 -factor 3` three words exceed the required ones, so 7 is the tag.
    wave.tag = optionalSeriesTag(args, 3, isPulse ? 4 : 3, badTag.c_str());
    args.setContext(" in ", name, " Series with tag: ", wave.tag, "\n");
    args.read({&p.tStart, &p.tFinish, &p.period}, "WARNING invalid double data");

    args.setContext(" in ", name, " Series with tag?", wave.tag, "\n");
    // For a pulse the loop runs to the last word, so a lone closing word must be an option as
    // well; for the others it is left to `skipUnknown`.
    while (args.remaining() > (isPulse ? 0 : 1)) {
        if (args.accept("-shift", "-phaseShift"))
            p.phaseShift = args.real("WARNING invalid phase shift");
        else if (args.accept("-factor"))
            p.cFactor = args.real("WARNING invalid factor");
        else if (args.accept("-zeroShift"))
            p.zeroShift = args.real("WARNING invalid zero shift");
        else if (isPulse && args.accept("-width"))
            wave.pulseWidth = args.real("WARNING invalid width");
        else
            args.fail("WARNING unknown option: ", args.peek(), " ");
    }
    while (args.more())
        args.skipUnknown(std::string("timeSeries ").append(args[0]));
    return wave;
}

std::unique_ptr<TimeSeries> VLM_TrigSeries(Arguments& args) {
    const Wave wave = readWave(args, "Trig",
                               "WARNING: invalid num args Trig <tag?> $tStart $tFinish $period "
                               "<-phaseShift shift> <-factor cFactor> <-zeroShift shift>\n");
    return std::make_unique<TrigSeries>(wave.tag, wave.parameters);
}

std::unique_ptr<TimeSeries> VLM_PulseSeries(Arguments& args) {
    const Wave wave = readWave(args, "Pulse",
                               " Pulse <tag?> tStart tFinish period <-width pulseWidth> "
                               "<-phaseShift shift> <-factor cFactor> <-zeroShift shift>\n");
    return std::make_unique<PulseSeries>(wave.tag, wave.parameters, wave.pulseWidth);
}

std::unique_ptr<TimeSeries> VLM_TriangleSeries(Arguments& args) {
    const Wave wave = readWave(args, "Triangle",
                               "WARNING: invalid num args Triangle <tag?> tStart tFinish period "
                               "<-phaseShift shift> <-factor cFactor> <-zeroShift shift>\n");
    return std::make_unique<TriangleSeries>(wave.tag, wave.parameters);
}

} // namespace

// The table is static, so the returned span stays valid after the call.
std::span<const SeriesType> analyticSeriesTypes() {
    static const SeriesType types[] = {
        {{"Constant", "ConstantSeries"}, VLM_ConstantSeries},
        {{"Trig", "TrigSeries", "Sine", "SineSeries"}, VLM_TrigSeries},
        {{"Linear", "LinearSeries"}, VLM_LinearSeries},
        {{"Rectangular"}, VLM_RectangularSeries},
        {{"Pulse", "PulseSeries"}, VLM_PulseSeries},
        {{"Triangle", "TriangleSeries"}, VLM_TriangleSeries},
    };
    return types;
}

} // namespace velmora
