/*
 * Builds three types of random process series from the words of their definitions. Each reader
 * takes its fixed numbers first and then asks the interpreter's reliability state for what the
 * tags name: modulating functions for two of the types, a spectrum and the random number generator
 * for the third. Those objects must therefore exist before a series refers to them. The series are
 * made with the tag 0, as no series tag is read here.
 */
#include "domain/loads/series/DiscretizedRandomProcessSeries.h"
#include "domain/loads/series/NewDiscretizedRandomProcessSeries.h"
#include "domain/loads/series/SimulatedRandomProcessSeries.h"
#include "interpreter/Interpreter.h"
#include "interpreter/loads/SeriesArguments.h"
#include "interpreter/reliability/ReliabilityState.h"

namespace velmora {
namespace {

/// Null before the reliability commands exist.
ReliabilityCommandSet* reliabilityCommands(const Arguments& args) {
    return args.interpreter().state<ReliabilityState>().commands.get();
}

/// The modulating functions that the remaining words name.
std::vector<std::shared_ptr<ModulatingFunction>> readModulatingFunctions(Arguments& args) {
    // Takes all the words that are left, so a reader must have read its other values before. With
    // no words left the list is empty and nothing is refused.
    std::vector<std::shared_ptr<ModulatingFunction>> functions;
    ReliabilityCommandSet* reliability = reliabilityCommands(args);
    while (args.more()) {
        const int tag = args.integer("WARNING invalid modulating function tag. \n");
        // Without the reliability commands there is nowhere to look, so a null goes to the same
        // check that catches an unknown tag.
        std::shared_ptr<ModulatingFunction> function =
            reliability ? reliability->getReliabilityDomain().shareModulatingFunction(tag)
                        : nullptr;
        args.check(function != nullptr, "WARNING modulating function number ", args.previous(),
                   "does not exist...\n");
        functions.push_back(std::move(function));
    }
    return functions;
}

std::unique_ptr<TimeSeries> readDiscretizedRandomProcess(Arguments& args) {
    DiscretizedRandomProcessSeries::Parameters parameters;
    parameters.mean = args.real("WARNING invalid input: random process mean \n");
    parameters.maxStdv = args.real("WARNING invalid input: random process max stdv \n");
    return std::make_unique<DiscretizedRandomProcessSeries>(0, parameters,
                                                            readModulatingFunctions(args));
}

std::unique_ptr<TimeSeries> readNewDiscretizedRandomProcess(Arguments& args) {
    // Both numbers are read into locals first: C++ does not fix the order in which the arguments
    // of one call are evaluated, and readModulatingFunctions could otherwise run before them and
    // take their words.
    const double mean = args.real("WARNING invalid input: random process mean \n");
    const double maxStdv = args.real("WARNING invalid input: random process max stdv \n");
    return std::make_unique<NewDiscretizedRandomProcessSeries>(0, readModulatingFunctions(args),
                                                               mean, maxStdv);
}

std::unique_ptr<TimeSeries> readSimulatedRandomProcess(Arguments& args) {
    const int spectrumTag =
        args.integer("WARNING invalid input to SimulatedRandomProcess: spectrumTag\n");
    const double mean = args.real("WARNING invalid input to SimulatedRandomProcess: mean\n");
    // At least one interval, so that the intervals have a width; each factor sums over all of
    // them, so a million is far more than a record needs.
    constexpr int mostIntervals = 1 << 20;
    const int intervals = args.integerIn(
        1, mostIntervals, "WARNING invalid input to SimulatedRandomProcess: numFreqIntervals\n");
    ReliabilityCommandSet* reliability = reliabilityCommands(args);
    RandomNumberGenerator* generator =
        reliability ? reliability->getRandomNumberGenerator() : nullptr;
    // A missing command set and a missing generator both arrive here as null. Past this check
    // `reliability` cannot be null, which the next statement relies on.
    args.check(generator != nullptr, "WARNING: A random number generator must be instantiated "
                                     "before SimulatedRandomProcess.\n");
    std::shared_ptr<Spectrum> spectrum =
        reliability->getReliabilityDomain().shareSpectrum(spectrumTag);
    args.check(spectrum != nullptr,
               "WARNING: Could not find the spectrum for the SimulatedRandomProcess.\n");
    // The spectrum comes with shared ownership, while the generator is passed as a reference to
    // the one that the command set gave.
    return std::make_unique<SimulatedRandomProcessSeries>(0, *generator, std::move(spectrum),
                                                          intervals, mean);
}

} // namespace

// The array is static because the span only points to it and is used after the return.
std::span<const SeriesType> randomProcessSeriesTypes() {
    static const SeriesType types[] = {
        {{"DiscretizedRandomProcess"}, readDiscretizedRandomProcess},
        {{"NewDiscretizedRandomProcess"}, readNewDiscretizedRandomProcess},
        {{"SimulatedRandomProcess"}, readSimulatedRandomProcess},
    };
    return types;
}

} // namespace velmora
