/*
 * Turns the words of the `algorithm` command into a solution algorithm and hands it to the
 * interpreter's AnalysisState. The type word selects a table row, and the routine in that row
 * reads the options that follow. The routines share one Arguments cursor: whatever one of them
 * accepts or skips is gone for the next reader. The state changes only after the whole command has
 * been read, so a command that fails on the way leaves the earlier algorithm in place.
 */
#include "analysis/algorithm/Linear.h"
#include "analysis/algorithm/Newton.h"
#include "analysis/algorithm/QuasiNewton.h"
#include "analysis/algorithm/accelerator/AcceleratedNewton.h"
#include "analysis/algorithm/accelerator/Accelerators.h"
#include "analysis/algorithm/linesearch/LineSearches.h"
#include "analysis/algorithm/linesearch/NewtonLineSearch.h"
#include "analysis/test/ToleranceTest.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "interpreter/analysis/AnalysisState.h"

namespace velmora {

namespace {

using AlgorithmType = CreationRow<EquiSolnAlgo>;

/// Takes an option only when its value follows.
bool acceptWithValue(Arguments& args, std::string_view option) {
    // The count includes the option itself, so 2 means the option and one word after it. It is
    // tested before `accept`, which would already have consumed the option.
    return args.remaining() >= 2 && args.accept(option);
}

// Gives false and leaves `tangent` as it was when the next word is neither spelling, so the
// caller's default or an earlier choice stands.
bool acceptTangent(Arguments& args, TangentOption& tangent) {
    if (args.accept("-secant"))
        tangent = TangentOption::Secant;
    else if (args.accept("-initial"))
        tangent = TangentOption::Initial;
    else
        return false;
    return true;
}

// Options come in any order and the last tangent word wins: `-initial -secant` gives Secant.
std::unique_ptr<EquiSolnAlgo> linear(Arguments& args) {
    auto tangent = TangentOption::Current;
    bool factorOnce = false;
    while (args.more()) {
        if (args.accept("-secant", "-Secant"))
            tangent = TangentOption::Secant;
        else if (args.accept("-initial", "-Initial"))
            tangent = TangentOption::Initial;
        else if (args.accept("-factorOnce", "-FactorOnce"))
            factorOnce = true;
        else
            args.skipUnknown();
    }
    return std::make_unique<Linear>(tangent, factorOnce);
}

std::unique_ptr<EquiSolnAlgo> newton(Arguments& args) {
    auto tangent = TangentOption::Current;
    // Reads one tangent word at most, and tries the longer spellings only when the first two did
    // not match. Anything after it is left to `algorithmCommand`, so `-secant -initial` stays
    // Secant here, unlike in `linear`.
    if (!acceptTangent(args, tangent) && args.accept("-initialThenCurrent", "-initialCurrent"))
        tangent = TangentOption::InitialThenCurrent;
    return std::make_unique<NewtonRaphson>(tangent);
}

std::unique_ptr<EquiSolnAlgo> modifiedNewton(Arguments& args) {
    auto tangent = TangentOption::Current;
    // The result is not needed: without a tangent word the current tangent stays.
    acceptTangent(args, tangent);
    return std::make_unique<ModifiedNewton>(tangent);
}

// `iterate` and `maxDim` go to the accelerator, `increment` to the AcceleratedNewton that holds
// it.
struct Acceleration {
    TangentOption iterate = TangentOption::Current;
    TangentOption increment = TangentOption::Current;
    int maxDim = 3;
};

// Consumes the word in every case; one that matches no branch leaves `tangent` unchanged. These
// words carry no dash, unlike those of `acceptTangent`.
void readTangentWord(Arguments& args, TangentOption& tangent) {
    const std::string_view word = args.word();
    if (word == "current")
        tangent = TangentOption::Current;
    else if (word == "initial")
        tangent = TangentOption::Initial;
    else if (word == "noTangent")
        tangent = TangentOption::None;
}

Acceleration readAcceleration(Arguments& args) {
    Acceleration options;
    // An option that is the last word has no value, so it falls through to `skipUnknown` and its
    // default remains.
    while (args.more()) {
        if (acceptWithValue(args, "-iterate"))
            readTangentWord(args, options.iterate);
        else if (acceptWithValue(args, "-increment"))
            readTangentWord(args, options.increment);
        else if (acceptWithValue(args, "-maxDim"))
            options.maxDim = args.integerIn(0, ToleranceTest::largestLimit);
        else
            args.skipUnknown();
    }
    return options;
}

// `Kind` must be constructible from a dimension and a tangent. RaphsonAccelerator takes the
// tangent alone, which is why it has a routine of its own.
template <class Kind>
std::unique_ptr<EquiSolnAlgo> acceleratedNewton(Arguments& args) {
    const Acceleration options = readAcceleration(args);
    return std::make_unique<AcceleratedNewton>(
        std::make_unique<Kind>(options.maxDim, options.iterate), options.increment);
}

std::unique_ptr<EquiSolnAlgo> raphsonNewton(Arguments& args) {
    const Acceleration options = readAcceleration(args);
    return std::make_unique<AcceleratedNewton>(
        std::make_unique<RaphsonAccelerator>(options.iterate), options.increment);
}

std::unique_ptr<EquiSolnAlgo> millerNewton(Arguments& args) {
    // Passes no accelerator; of the options read, just the increment tangent reaches the
    // algorithm.
    return std::make_unique<AcceleratedNewton>(nullptr, readAcceleration(args).increment);
}

/// A word that the quasi-Newton methods do not know is passed over with the word after it.
void skipUnknownPair(Arguments& args) {
    // The report comes before the skip because `peek` looks at words not yet consumed. The blank
    // is printed only when a second word follows.
    report("WARNING algorithm ", args[1], " - ignoring ", args.peek(),
           args.remaining() > 1 ? " " : "", args.peek(1), ", which it does not read\n");
    args.skip(2);
}

template <class Method>
std::unique_ptr<EquiSolnAlgo> quasiNewton(Arguments& args) {
    // Lies outside the range that `-count` accepts, so it cannot be mistaken for a given count: a
    // script's 0 stays 0 and is not replaced by the default.
    constexpr int usualCount = -1;
    auto tangent = TangentOption::Current;
    int count = usualCount;
    while (args.more()) {
        // Unknown words go in pairs: `BFGS foo 3 -initial` drops `foo 3` and takes the initial
        // tangent, while `BFGS foo -initial` drops both words and keeps the current one.
        if (acceptWithValue(args, "-count"))
            count = args.integerIn(0, ToleranceTest::largestLimit);
        else if (!acceptTangent(args, tangent))
            skipUnknownPair(args);
    }
    return std::make_unique<Method>(tangent,
                                    count == usualCount ? QuasiNewton::defaultLoops : count);
}

using LineSearchType = TypeRow<std::unique_ptr<LineSearch> (*)(const LineSearchSettings&)>;

// Gives the constructors of the line searches one common signature, so that a table row can hold
// them.
template <class Kind>
std::unique_ptr<LineSearch> lineSearch(const LineSearchSettings& settings) {
    return std::make_unique<Kind>(settings);
}

const TypeTable<LineSearchType>& lineSearchTypes() {
    static const LineSearchType types[] = {
        {{"InitialInterpolated"}, lineSearch<InitialInterpolatedLineSearch>},
        {{"Bisection"}, lineSearch<BisectionLineSearch>},
        {{"Secant"}, lineSearch<SecantLineSearch>},
        {{"RegulaFalsi", "LinearInterpolated"}, lineSearch<RegulaFalsiLineSearch>},
    };
    // Static, so the row pointers that `find` gives stay valid between calls.
    static const TypeTable<LineSearchType> table{types};
    return table;
}

/// The type that the next word names; a word that names none is passed over with a warning.
const LineSearchType* readLineSearchType(Arguments& args, const LineSearchType* type) {
    // Looks at the word without consuming it, so that `skipUnknown` still finds it when no row
    // matches. The type passed in is then returned: `-type Bisection -type foo` keeps Bisection.
    if (const LineSearchType* named = lineSearchTypes().find(args.peek())) {
        args.skip();
        return named;
    }
    args.skipUnknown();
    return type;
}

std::unique_ptr<EquiSolnAlgo> newtonLineSearch(Arguments& args) {
    LineSearchSettings settings;
    // This spelling must stay in the table, because `type` is dereferenced below without a test
    // for null.
    const LineSearchType* type = lineSearchTypes().find("InitialInterpolated");
    while (args.more()) {
        if (!isOneOf(args.peek(), "-tol", "-maxIter", "-pFlag", "-minEta", "-maxEta", "-type")) {
            args.skipUnknown();
            continue;
        }
        const std::string_view option = args.word();
        // A missing value fails the command here, whereas `acceptWithValue` lets the option be
        // skipped. The option has been consumed by now, so one remaining word is enough.
        args.require(1, "WARNING algorithm NewtonLineSearch - ", option, " needs a value\n");
        if (option == "-tol")
            settings.tolerance = args.real();
        else if (option == "-maxIter")
            settings.maxIter = args.integer();
        else if (option == "-pFlag")
            settings.printFlag = args.integer();
        else if (option == "-minEta")
            settings.minEta = args.real();
        else if (option == "-maxEta")
            settings.maxEta = args.real();
        else
            type = readLineSearchType(args, type);
    }
    // Zero passes; -1 fails the command.
    args.check(settings.maxIter >= 0, "WARNING algorithm NewtonLineSearch - invalid -maxIter ",
               settings.maxIter, "\n");
    // The line search is made only now, since settings may follow the type: `-type Secant -tol
    // 0.5` and `-tol 0.5 -type Secant` give the same result.
    return std::make_unique<NewtonLineSearch>(type->routine(settings));
}

// Each routine reads its own options and returns the finished algorithm. The routine also serves
// as the identity of a type: `algorithmCommand` compares it with `linear`.
const TypeTable<AlgorithmType>& algorithmTypes() {
    static const AlgorithmType types[] = {
        {{"Linear"}, linear},
        {{"Newton"}, newton},
        {{"ModifiedNewton"}, modifiedNewton},
        {{"NewtonLineSearch"}, newtonLineSearch},
        {{"KrylovNewton"}, acceleratedNewton<KrylovAccelerator>},
        {{"SecantNewton"}, acceleratedNewton<SecantAccelerator2>},
        {{"PeriodicNewton"}, acceleratedNewton<PeriodicAccelerator>},
        {{"RaphsonNewton"}, raphsonNewton},
        {{"MillerNewton"}, millerNewton},
        {{"BFGS"}, quasiNewton<BFGS>},
        {{"Broyden"}, quasiNewton<Broyden>},
    };
    static const TypeTable<AlgorithmType> table{types};
    return table;
}

void algorithmCommand(Arguments& args) {
    const auto word = args.word("WARNING need to specify an Algorithm type \n");
    const AlgorithmType& type =
        args.found(algorithmTypes().find(word), "WARNING No EquiSolnAlgo type ", word, " exists\n");
    AnalysisState& state = analysisState(args);
    // Every type but Linear needs a convergence test defined beforehand. This is checked before
    // the options are read, so a missing test is reported ahead of a bad option.
    args.check(type.routine == linear || state.getConvergenceTest(),
               "ERROR: No ConvergenceTest yet specified\n");
    auto algorithm = type.routine(args);
    // Some routines, such as `newton`, stop before the end of the words; the rest is passed over
    // here.
    while (args.more())
        args.skipUnknown();
    state.setAlgorithm(std::move(algorithm));
}

} // namespace

Commands algorithmCommands() {
    static const Command commands[] = {
        {"algorithm", algorithmCommand, [] { return algorithmTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
