// The commands that define the filters, modulating functions and spectra of random processes.

#include "interpreter/TypeTable.h"
#include "interpreter/reliability/ReliabilityCommands.h"

namespace velmora {

namespace {

using FilterReader = std::unique_ptr<Filter> (*)(Arguments& args, int tag);

// Turns a call such as "filter 1 Koo 2.0 0.05" into an Oscillator: word 1 is the tag, already read
// by filterCommand, word 2 the type, and words 3 and 4 the two numbers. One template serves the
// four classes whose constructors take a tag, a period and a damping.
template <class Oscillator>
std::unique_ptr<Filter> readOscillator(Arguments& args, int tag) {
    args.check(args.size() == 5, "ERROR: Wrong number of arguments to filter command.\n");
    args.seek(3);
    // Each read moves the cursor on one word, so the numbers go into named constants first. Read
    // inside the constructor call, they could be taken in either order, since C++ does not fix the
    // order in which arguments are evaluated.
    const double period = args.real("ERROR: invalid input: freq_wn \n");
    const double zeta = args.real("ERROR: invalid input: damping \n");
    return std::make_unique<Oscillator>(tag, period, zeta);
}

// Takes a single number, the word after the type, which is why filterCommand leaves this reader
// out of its five-word test.
std::unique_ptr<Filter> readWhitenoise(Arguments& args, int tag) {
    args.seek(3);
    return std::make_unique<NewWhitenoiseFilter>(tag, args.real("ERROR: invalid input: dt \n"));
}

// Reads three numbers from word 3 on, one more than readOscillator, so a full call has six words
// and is likewise left out of the five-word test.
std::unique_ptr<Filter> readNewOscillator(Arguments& args, int tag) {
    args.seek(3);
    const double period = args.real("ERROR: invalid input: freq_wn \n");
    const double zeta = args.real("ERROR: invalid input: damping \n");
    const double dt = args.real("ERROR: invalid input: dt \n");
    return std::make_unique<NewStandardLinearOscillatorAccelerationFilter>(tag, period, zeta, dt);
}

// Compares whole words, case included, and gives nullptr when no row has the spelling. The result
// points into the caller's table, which must outlive its use.
const TypeRow<FilterReader>* findRow(std::span<const TypeRow<FilterReader>> rows,
                                     std::string_view word) {
    for (const auto& row : rows)
        for (std::string_view spelling : row.words)
            if (spelling == word)
                return &row;
    return nullptr;
}

void filterCommand(Arguments& args) {
    // A type may have several spellings in its row. A new type needs a row here and, if its reader
    // does not take exactly two numbers, an exception in the word count test below as well.
    static const TypeRow<FilterReader> rows[] = {
        {{"standard", "standardDisplacement"},
         readOscillator<StandardLinearOscillatorDisplacementFilter>},
        {{"Koo"}, readOscillator<KooFilter>},
        {{"standardVelocity"}, readOscillator<StandardLinearOscillatorVelocityFilter>},
        {{"standardAcceleration"}, readOscillator<StandardLinearOscillatorAccelerationFilter>},
        {{"whitenoise"}, readWhitenoise},
        {{"NewStandardLinearOscillatorAcceleration"}, readNewOscillator},
    };
    const TypeRow<FilterReader>* row = findRow(rows, args[2]);
    args.check(row != nullptr, "ERROR:: Unknown type of filter. \n");
    // Counting comes before the tag is read, so that a call of the wrong length is reported as
    // such even when its tag is bad too. The readers are told apart by their function pointers.
    if (row->routine != readWhitenoise && row->routine != readNewOscillator)
        args.check(args.size() == 5, "ERROR: Wrong number of arguments to filter command.\n");
    // Looking at args[2] did not move the cursor, so this still reads word 1. The reader then
    // seeks past the type by itself.
    const int tag = args.integer("ERROR: invalid input: tag \n");
    // The reader builds the filter and the domain takes it over. A filter that the domain turns
    // down fails the command.
    args.check(theReliabilityDomain(args).addFilter(row->routine(args, tag)),
               "ERROR: failed to add filter to the domain\n", "filter: ", tag, "\n");
}

void modulatingFunctionCommand(Arguments& args) {
    const std::string_view type = args[2];
    // Must admit just the words that the branches below handle: the last branch has no test of its
    // own and builds a Koo function for whatever reaches it.
    args.check(type == "gamma" || type == "constant" || type == "trapezoidal" || type == "Koo",
               "ERROR:: Unknown type of modulating function. \n");
    // Seven words are the command, tag, type, filter tag, a, b and c.
    if (type == "gamma")
        args.check(args.size() == 7,
                   "ERROR: Incorrect number of arguments to gamma modulating function\n");
    const int tag = args.integer("ERROR: invalid input: tag \n");
    // Steps over the type in word 2, so that the filter tag comes from word 3 and the numbers of
    // each type follow from word 4.
    args.seek(3);
    const int filterTag = args.integer("ERROR: invalid input: filterTag \n");
    ReliabilityDomain& domain = theReliabilityDomain(args);
    // The filter must have been defined by an earlier command; its tag is looked up here, not when
    // the function is used.
    std::shared_ptr<Filter> filter = domain.shareFilter(filterTag);
    args.check(filter != nullptr, "ERROR: Could not find the filter with tag ", filterTag, "\n");

    std::unique_ptr<ModulatingFunction> function;
    // Each call consumes the next word, and the name serves only the error message.
    const auto time = [&args](const char* name) {
        return args.real("ERROR: invalid input to modulating function: ", name, " \n");
    };
    if (type == "gamma") {
        const double a = args.real("ERROR: invalid input: a \n");
        const double b = args.real("ERROR: invalid input: b \n");
        const double c = args.real("ERROR: invalid input: c \n");
        function = std::make_unique<GammaModulatingFunction>(tag, filter, a, b, c);
    } else if (type == "constant") {
        const double amplitude = args.real("ERROR: invalid input: amplitude \n");
        function = std::make_unique<ConstantModulatingFunction>(tag, filter, amplitude);
    } else if (type == "trapezoidal") {
        // Declarators in one declaration are initialised from left to right, so t1 to t4 take the
        // words in the order in which they are written.
        const double t1 = time("t1"), t2 = time("t2"), t3 = time("t3"), t4 = time("t4");
        const double amplitude = time("amplitude");
        function =
            std::make_unique<TrapezoidalModulatingFunction>(tag, filter, t1, t2, t3, t4, amplitude);
    } else {
        const double t1 = time("t1"), t2 = time("t2");
        function = std::make_unique<KooModulatingFunction>(tag, filter, t1, t2);
    }
    args.check(domain.addModulatingFunction(std::move(function)),
               "ERROR: failed to add modulating function to the domain\n",
               "modulating function: ", tag, "\n");
}

void spectrumCommand(Arguments& args) {
    const std::string_view type = args[2];
    args.check(type == "jonswap" || type == "narrowband" || type == "points",
               "ERROR:: Unknown type of spectrum. \n");
    const int tag = args.integer("ERROR: invalid input: tag \n");
    args.seek(3);
    std::unique_ptr<Spectrum> spectrum;
    if (type == "points") {
        // Frequencies and amplitudes come in pairs. For "spectrum 1 points 0.5 1.0 2.0 3.0" four
        // words remain, so n is 2, with frequencies 0.5 and 2.0 and amplitudes 1.0 and 3.0. No
        // words at all also count as even and give empty vectors.
        args.check(args.remaining() % 2 == 0,
                   "ERROR: Inconsistent number of points given to spectrum ", tag, "\n");
        const int n = args.remaining() / 2;
        Vector frequencies(n), amplitudes(n);
        for (int i = 0; i < n; ++i) {
            frequencies(i) = args.real("ERROR: invalid input: frequency \n");
            amplitudes(i) = args.real("ERROR: invalid input: amplitude \n");
        }
        spectrum = std::make_unique<PointsSpectrum>(tag, frequencies, amplitudes);
    } else {
        // Both other types start with the frequency range; jonswap then reads three more numbers
        // and narrowband one.
        const double minFreq = args.real("ERROR: invalid input: minFreq \n");
        const double maxFreq = args.real("ERROR: invalid input: maxFreq \n");
        if (type == "jonswap") {
            const double alpha = args.real("ERROR: invalid input: alpha \n");
            const double wp = args.real("ERROR: invalid input: wp \n");
            const double gamma = args.real("ERROR: invalid input: gamma \n");
            spectrum = std::make_unique<JonswapSpectrum>(tag, minFreq, maxFreq, alpha, wp, gamma);
        } else {
            const double amplitude = args.real("ERROR: invalid input: amplitude \n");
            spectrum = std::make_unique<NarrowBandSpectrum>(tag, minFreq, maxFreq, amplitude);
        }
    }
    // Words left over are passed to skipUnknown one at a time before the spectrum is added. The
    // points type leaves none, as its loop has read every pair.
    while (args.more())
        args.skipUnknown("spectrum");
    args.check(theReliabilityDomain(args).addSpectrum(std::move(spectrum)),
               "ERROR: failed to add spectrum to the domain\n", "spectrum: ", tag, "\n");
}

} // namespace

// Called both when the commands are loaded and when they are unloaded, so the names removed are
// the same as those registered.
Commands randomProcessCommands() {
    static const Command commands[] = {
        {"modulatingFunction", modulatingFunctionCommand},
        {"filter", filterCommand},
        {"spectrum", spectrumCommand},
    };
    return commands;
}

} // namespace velmora
