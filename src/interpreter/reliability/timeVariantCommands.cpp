// The commands that set up and run the time-variant reliability analyses. The set-up commands
// share their rules: each first empties its own slot, so that one that fails leaves it empty,
// and every message it prints ends with a line end.

#include "domain/Domain.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/reliability/AnalysisRun.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "interpreter/reliability/TclEvaluator.h"
#include "reliability/outcrossing/Analyzer.h"
#include "reliability/outcrossing/CrossingRateAnalyzer.h"
#include "reliability/outcrossing/InitialStaticAnalysis.h"
#include "reliability/outcrossing/OutCrossingAnalysis.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"
#include "reliability/randomvibration/FirstPassageAnalyzer.h"
#include "reliability/randomvibration/InitialPointBuilder.h"
#include "reliability/randomvibration/RandomVibrationAnalysis.h"
#include "reliability/randomvibration/RandomVibrationSimulation.h"

#include <sstream>

namespace velmora {

namespace {

/// Empties the slot of the command before it reads anything.
template <class T>
std::shared_ptr<T>& emptied(std::shared_ptr<T>& slot) {
    // Only the share held by the slot is dropped; a component that something else still holds
    // lives on. The reference returned is the slot itself, which the command fills as its last
    // set-up step.
    slot.reset();
    return slot;
}

/// Fails the command with the message, which gets a line end when it has none.
template <class... Parts>
[[noreturn]] void refuse(const Arguments& args, const Parts&... parts) {
    // The parts are streamed one after another with nothing between them, so each caller puts its
    // own spaces and line ends into its texts.
    std::ostringstream text;
    (text << ... << parts);
    std::string message = text.str();
    // Only the last character counts. A text that ends with the number 0 gets a line end, and one
    // that already closes with a line end is left alone.
    if (message.empty() || message.back() != '\n')
        message += '\n';
    args.fail(message);
}

// The parts are evaluated before the call even when the condition holds. They must not consume
// words, and they must not dereference something that the same condition is testing.
template <class... Parts>
void require(const Arguments& args, bool condition, const Parts&... parts) {
    if (!condition)
        refuse(args, parts...);
}

/// A number after an option, or the refusal.
template <class... Parts>
int integerOption(Arguments& args, const Parts&... parts) {
    const std::optional<int> value = args.tryInteger();
    require(args, value.has_value(), parts...);
    // Reached only with a value present, because refuse does not return.
    return *value;
}

/// A count after an option, not negative, or the refusal.
template <class... Parts>
int countOption(Arguments& args, const Parts&... parts) {
    const int value = integerOption(args, parts...);
    // Zero passes. The message repeats the parts of the caller and adds the rule and the number
    // given, so the parts should read well with more text after them.
    require(args, value >= 0, parts..., " must not be negative, not ", value);
    return value;
}

/// A flag after an option, 0 or 1, or the refusal.
template <class... Parts>
bool flagOption(Arguments& args, const Parts&... parts) {
    const int value = integerOption(args, parts...);
    // Stricter than a plain truth test: 2 or -1 is refused instead of counting as true.
    require(args, value == 0 || value == 1, parts..., " must be 0 or 1, not ", value);
    return value == 1;
}

// The counterpart of integerOption for real numbers. It checks no range, so limits such as a
// positive time step are left to the caller.
template <class... Parts>
double realOption(Arguments& args, const Parts&... parts) {
    const std::optional<double> value = args.tryReal();
    require(args, value.has_value(), parts...);
    return *value;
}

// Sets up and runs in one command. It checks the components, reads the options into the
// parameters, stores the analysis in its slot and then runs it.
void runOutCrossingAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theOutCrossingAnalysis.reset();
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theFindDesignPointAlgorithm != nullptr,
               "Need theFindDesignPointAlgorithm before an OutCrossingAnalysis can be created",
               "\n");
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theGFunEvaluator before an OutCrossingAnalysis can be created", "\n");
    args.check(slots.theGradientEvaluator != nullptr,
               "Need theGradientEvaluator before an OutCrossingAnalysis can be created", "\n");
    // Ensures that args[1], which is handed to the analysis further down, exists. The options
    // start at word 2 for the same reason.
    args.check(args.size() >= 2, "ERROR: Invalid input to theOutCrossingAnalysis.", "\n");
    OutCrossingAnalysis::Parameters parameters;
    for (args.seek(2); args.more();) {
        // Takes four whole numbers in a fixed order: first step, last step, sampling frequency and
        // impulse frequency. If one is missing or is no number, the command fails.
        if (args.accept("-results")) {
            parameters.stepsToStart =
                args.integer("ERROR: invalid input stepsToStart to theOutCrossingAnalysis \n");
            parameters.stepsToEnd =
                args.integer("ERROR: invalid input stepsToEnd to theOutCrossingAnalysis \n");
            parameters.sampleFreq =
                args.integer("ERROR: invalid input sampleFreq to theOutCrossingAnalysis \n");
            parameters.impulseFreq =
                args.integer("ERROR: invalid input impulseFreq to theOutCrossingAnalysis \n");
        } else if (args.accept("-littleDt")) {
            parameters.littleDt =
                args.real("ERROR: invalid input littleDt to theOutCrossingAnalysis \n");
        } else if (args.accept("-Koo")) {
            parameters.mode = OutCrossingAnalysis::koo;
        } else if (args.accept("-twoSearches")) {
            parameters.mode = OutCrossingAnalysis::twoSearches;
            // These two are recognised only directly after -twoSearches, and only one of them can
            // follow it. Anywhere else they end in the refusal below.
            if (args.accept("-integralTolerance"))
                parameters.integralTolerance = args.real(
                    "ERROR: invalid input integralTolerance to theOutCrossingAnalysis \n");
            else if (args.accept("-useFirstDesignPoint"))
                parameters.useFirstDesignPoint = true;
        } else {
            args.fail("ERROR: Invalid input to theOutCrossingAnalysis.", "\n");
        }
    }
    auto analysis = std::make_shared<OutCrossingAnalysis>(
        commands.getReliabilityDomain(), slots.theGFunEvaluator, slots.theGradientEvaluator,
        slots.theFindDesignPointAlgorithm, parameters, std::string(args[1]));
    // Stored before the run, so the slot keeps the analysis even when analyze() reports a failure.
    // Only a refusal before this line leaves the slot empty.
    slots.theOutCrossingAnalysis = analysis;
    const AnalysisRun run(args, commands.getReliabilityDomain());
    failUnlessRan(args, analysis->analyze() >= 0, "the out-crossing analysis could not be run");
}

// Builds a dynamic or a static analyzer, depending on which structural analysis exists when the
// command runs. The options are read first and their combination is checked afterwards, so their
// order in the script does not matter.
void analyzerCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<Analyzer>& slot = emptied(slots.theAnalyzer);
    bool definedAbove = false, initialStatic = false;
    // Optional, so that a missing -step can be told apart from any number the script gives.
    std::optional<int> numSteps;
    Analyzer::Parameters parameters;
    for (args.seek(1); args.more();) {
        if (args.accept("-definedabove"))
            definedAbove = true;
        else if (args.accept("-print"))
            parameters.printFlag = true;
        else if (args.accept("-initialstatic"))
            initialStatic = true;
        else if (args.accept("-delta"))
            parameters.delta = realOption(args, "Invalid Input for ratio \n",
                                          "for FreeVibration in tclModelbuidler \n");
        else if (args.accept("-step"))
            numSteps = integerOption(args, "Invalid Input for ratio \n",
                                     "for FreeVibration in tclModelbuidler \n");
        else
            refuse(args, "ERROR: Invalid argument to FreeVibration ", args.peek());
    }
    // The option only makes the component compulsory. What the slot holds is handed to the
    // analyzer in either case.
    require(args, !initialStatic || slots.theInitialStaticAnalysis != nullptr,
            "Need to define InitialShapeAnalysis \n",
            "before defining Analyzer with -initialstat\n");
    const AnalysisState& analyses = analysisState(args);
    // The transient analysis is looked at first and wins when both kinds exist; the static one is
    // used only when there is no transient one.
    ReliabilityDirectIntegrationAnalysis* transient = analyses.getReliabilityTransientAnalysis();
    require(args, transient || analyses.getReliabilityStaticAnalysis(),
            "Need Analysis before an Analyzer can be created");
    require(args, definedAbove, "ERROR: Invalid argument to Analyzer ",
            "-definedabove is required ");
    require(args, numSteps.has_value(), "ERROR: Invalid argument to Analyzer ",
            "-step is required ");
    // Must follow the test for a value, because the message dereferences numSteps whether or not
    // the condition holds.
    require(args, *numSteps >= 1, "ERROR: analyzer -step must be at least 1, not ", *numSteps);
    parameters.numSteps = *numSteps;
    if (transient) {
        // A time-history analysis needs a time step to step by.
        require(args, parameters.delta > 0.0, "ERROR: Invalid argument to Analyzer ",
                "-delta must be positive for a dynamic analyzer ");
        slot = std::make_shared<DynamicAnalyzer>(
            commands.getReliabilityDomain(), commands.getStructuralDomain(),
            slots.theInitialStaticAnalysis, analyses.followReliabilityTransientAnalysis(),
            analyses.followSensitivityAlgorithm(), std::move(parameters));
    } else {
        // No check of -delta is made for the static analyzer, so a static set-up may leave the
        // option out.
        slot = std::make_shared<StaticAnalyzer>(
            commands.getReliabilityDomain(), commands.getStructuralDomain(),
            slots.theInitialStaticAnalysis, analyses.followReliabilityStaticAnalysis(),
            analyses.followSensitivityAlgorithm(), std::move(parameters));
    }
}

// The first word chooses the kind. Only -selectLoad leads to an object; -file is recognised just
// to give it a message of its own.
void initialStaticAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    std::shared_ptr<InitialStaticAnalysis>& slot =
        emptied(commands.slots().theInitialStaticAnalysis);
    const char* invalid = "ERROR: Invalid argument to Initial Static Analysis. ";
    if (args[1] == "-file")
        refuse(args, " FATAL error \n", " -file option for InitialShapeBuilder ",
               " is not yete implemented \n");
    require(args, args[1] == "-selectLoad", invalid);
    const Domain& domain = commands.getStructuralDomain();
    // Zero steps is both the default and an accepted value of -nstep; only negative numbers are
    // refused.
    int nstep = 0;
    bool print = false;
    std::vector<int> tags;
    for (args.seek(2); args.more();) {
        if (args.accept("-print")) {
            print = true;
        } else if (args.accept("-nstep")) {
            nstep = countOption(args, "ERROR: Invalid input", " nstep for initial static analysis");
        } else if (args.accept("-loads")) {
            // A second -loads replaces the tags of the first instead of adding to them.
            tags.clear();
            // The list ends at the first word that starts with a dash, or at the end of the
            // command. A negative tag can therefore not be given: in -loads 1 -3 the list is just
            // 1, and -3 is then refused as an unknown option.
            while (args.more() && !args.peek().starts_with("-")) {
                const int tag = integerOption(args, "Error invalid input for",
                                              " LoadPattern ID for the initial static analysis");
                // Tags that name no pattern are dropped.
                if (domain.getLoadPatterns().contains(tag))
                    tags.push_back(tag);
            }
        } else {
            refuse(args, invalid);
        }
    }
    slot = std::make_shared<SelectLoadInitialStaticAnalysis>(commands.getReliabilityDomain(),
                                                             commands.getStructuralDomain(), nstep,
                                                             std::move(tags), print);
}

// All options have defaults, so the command works without any. When both -koo and -twosearches are
// given, the later one decides.
void crossingRateAnalyzerCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<CrossingRateAnalyzer>& slot = emptied(slots.theCrossingRateAnalyzer);
    // The value 2 stands for -koo and 1 for -twosearches.
    int analysisType = 2;
    double littleDt = 0.1;
    bool print = false;
    for (args.seek(1); args.more();) {
        if (args.accept("-littledt"))
            littleDt = realOption(args, "ERROR: invalid input littledt to CrossingRateAnalyzer \n");
        else if (args.accept("-koo"))
            analysisType = 2;
        else if (args.accept("-twosearches"))
            analysisType = 1;
        else if (args.accept("-print"))
            print = true;
        else
            refuse(args, "ERROR: Invalid input to CrossingRateAnalyzer: ", args.peek());
    }
    // The method of two searches works with the components; the other holds what there is.
    if (analysisType == 1) {
        require(args, slots.theFindDesignPointAlgorithm != nullptr,
                "Need FindDesignPointAlgorithm before a CrossingRateAnalyzer can be created");
        require(args, slots.theGFunEvaluator != nullptr,
                "Need theGFunEvaluator before an CrossingRateAnalyzer can be created");
        require(args, slots.theGradientEvaluator != nullptr,
                "Need theGradientEvaluator before an CrossingRateAnalyzer can be created");
    }
    // With -koo, any of the three components may be null here, since nothing above asks for them
    // in that case.
    slot = std::make_shared<CrossingRateAnalyzer>(
        &commands.getReliabilityDomain(), slots.theFindDesignPointAlgorithm, slots.theGFunEvaluator,
        slots.theGradientEvaluator, analysisType, littleDt, print);
}

void foseriesCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    std::shared_ptr<FOSeriesSimulation>& slot = emptied(commands.slots().theFOSeriesSimulation);
    // The -1 lies outside the accepted range on purpose: it makes -analysis compulsory, because
    // the check after the loop refuses it.
    int maxSim = 10000, checkInterval = 100, analysisType = -1;
    double eps = 0.05;
    bool twoSide = false, print = false;
    for (args.seek(1); args.more();) {
        if (args.accept("-maxsim"))
            maxSim = integerOption(args, "ERROR: invalid input maxsim to FOSeriesSimulation \n");
        else if (args.accept("-interval"))
            checkInterval =
                integerOption(args, "ERROR: invalid input interval to FOSeriesSimulation \n");
        else if (args.accept("-analysis"))
            analysisType =
                integerOption(args, "ERROR: invalid input analysis to FOSeriesSimulation \n");
        else if (args.accept("-eps"))
            eps = realOption(args, "ERROR: invalid input eps to FOSeriesSimulation \n");
        else if (args.accept("-twoside"))
            twoSide = true;
        else if (args.accept("-print"))
            print = true;
        else
            refuse(args, "ERROR: Invalid input to FOSeriesSimulation: ", args.peek());
    }
    require(args, analysisType >= 0 && analysisType <= 2,
            "ERROR: analysisType must be either of 0, 1, or 2");
    // No samples would report a probability of 0 as found.
    require(args, maxSim >= 1, "ERROR: foseries -maxsim must be at least 1, not ", maxSim);
    // An interval of 0 or less is refused here, before anything is built. The default of 100 fits
    // 100 times into the default maximum of 10000.
    require(args, checkInterval >= 1, "ERROR: foseries -interval must be at least 1, not ",
            checkInterval);
    slot = std::make_shared<FOSeriesSimulation>(maxSim, checkInterval, eps, twoSide, analysisType,
                                                print);
}

// Needs the limit-state evaluator before it looks at any option, and the design-point search only
// after all options have been read. A bad option is therefore reported before a missing search.
void initialPointCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<InitialPointBuilder>& slot = emptied(slots.theInitialPointBuilder);
    require(args, slots.theGFunEvaluator != nullptr, "Need to define GFunEvaluator \n",
            "before defining MirrorImageBuilder\n");
    if (args[1] == "-mirror")
        refuse(args, "Invalid Input for Initialpoint \n", "-mirror can not be selected \n");
    // The kind of builder is fixed by the first word, which is why the options are read from word
    // 2 onwards.
    require(args, args[1] == "-threshold", "ERROR: Invalid argument to InitialPointBuilder ",
            args[1]);
    double eps = 0.01;
    int maxDivide = 10;
    // The start flag is on unless -startpoint none turns it off. No option turns it on again.
    bool startFlag = true, print = false;
    const char* badValue = "Invalid Input for threshold \n";
    const char* where = "for InitialPointBuilder in tclModelbuidler \n";
    for (args.seek(2); args.more();) {
        if (args.accept("-eps")) {
            eps = realOption(args, badValue, where);
        } else if (args.accept("-maxdivide")) {
            // Zero is accepted as a number of divisions; a negative number is refused.
            maxDivide = countOption(args, badValue, where);
        } else if (args.accept("-startpoint")) {
            // The word mirror is tested first to give it its own message. After that, none is the
            // only word accepted.
            if (args.accept("mirror"))
                refuse(args, "Invalid Input for -stattpoint for initialpoint \n",
                       "mirror can not be selected\n");
            require(args, args.accept("none"), badValue, where);
            startFlag = false;
        } else if (args.accept("-print")) {
            print = true;
        } else {
            refuse(args, "ERROR: Invalid argument to InitialPointBuilder ", args.peek());
        }
    }
    require(args, slots.theFindDesignPointAlgorithm != nullptr,
            "Need theNewSearchWithStepSizeAndStepDirection before a "
            "ThresholdIncInitialPointBuilder can be created");
    slot = std::make_shared<ThresholdIncInitialPointBuilder>(
        commands.getReliabilityDomain(), slots.theGFunEvaluator, slots.theFindDesignPointAlgorithm,
        maxDivide, eps, startFlag, print);
}

// Collects the options, checks that a kind was named and that the design-point search and the
// evaluator exist, then builds the analyzer of that kind.
void firstPassageCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<FirstPassageAnalyzer>& slot = emptied(slots.theFirstPassageAnalyzer);
    // Kind 0 means that neither option was given, 1 is stationary and 2 is nonstationary. If both
    // are given, the later one counts.
    int kind = 0, analysisType = 1, interpolation = 1;
    bool twoside = true, print = false;
    for (args.seek(1); args.more();) {
        if (args.accept("-stationary"))
            kind = 1;
        else if (args.accept("-nonstationary"))
            kind = 2;
        else if (args.accept("-analysis"))
            analysisType =
                integerOption(args, "ERROR: invalid input analysis to theFirstPassageAnalyzer");
        else if (args.accept("-interpolation"))
            interpolation = integerOption(
                args, "ERROR: invalid input interpolation to theFirstPassageAnalyzer");
        else if (args.accept("-twoside"))
            twoside =
                integerOption(args, "ERROR: invalid input twoside to theFirstPassageAnalyzer") != 0;
        else if (args.accept("-print"))
            print = true;
        else
            refuse(args, "ERROR: Invalid input to theFirstPassageAnalyzer");
    }
    require(args, kind != 0, "ERROR: Need to specify stationary/nonstationary",
            "for FirstPassageAnalyzer");
    require(args, slots.theFindDesignPointAlgorithm != nullptr,
            "Need theFindDesignPointAlgorithm before an FirstPassageAnalyzer can be created");
    require(args, slots.theGFunEvaluator != nullptr,
            "Need theGFunEvaluator before an FirstPassageAnalyzer can be created");
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    // The value of -interpolation reaches only the nonstationary analyzer. With -stationary it is
    // still parsed and must be a whole number, but has no further effect.
    if (kind == 1)
        slot = std::make_shared<StatFirstPassageAnalyzer>(
            domain, slots.theFindDesignPointAlgorithm, slots.theGFunEvaluator,
            slots.theFOSeriesSimulation, analysisType, twoside, print);
    else
        slot = std::make_shared<NonStatFirstPassageAnalyzer>(
            domain, slots.theFindDesignPointAlgorithm, slots.theGFunEvaluator,
            slots.theFOSeriesSimulation, analysisType, interpolation, twoside, print);
}

/// A line of the settings that the random-vibration commands print: a 36-character label.
void setting(const char* name, double value) {
    std::string label = std::string(" ") + name;
    // Pads with dots or cuts, so the values line up in one column. For StartTime, the space and
    // nine letters make 10 characters and 26 dots follow; a name longer than 35 characters would
    // lose its end.
    label.resize(36, '.');
    report(label, value, "\n");
}

/// The transformation of the random-vibration commands, made independent when none exists and
/// no correlation would go unseen.
void requireTransformation(const Arguments& args, ReliabilityCommandSet& commands) {
    if (commands.slots().theProbabilityTransformation)
        return;
    // Printed even when the default is then made, so this line alone does not mean that the
    // command failed. Failure depends on the check that follows.
    report("Need theProbabilityTransformation before a Outcrossing can be created", "\n");
    // A null result means that no default could be made, and the command ends here.
    args.check(commands.defaultTransformation() != nullptr);
}

/// The time points and levels of both random-vibration commands, checked before anything is
/// made: a grid that never ends, runs backwards or has no level is refused.
struct TimeGrid {
    // Without options the grid runs from 1 to 20 in steps of 1.
    double startTime = 1.0, endTime = 20.0, interval = 1.0;
    // Without -fragility there is a single level, at 1.
    double fragMin = 1.0, fragInt = 0.0;
    int numFragility = 1;

    // Tries one option of the grid and tells whether it was one. On false no word has been
    // consumed, so the command goes on to compare the same word with its own options.
    bool read(Arguments& args, const char* name) {
        const std::string invalid = std::string("ERROR: invalid input to ") + name + ": ";
        if (args.accept("-starttime")) {
            startTime = realOption(args, invalid, "starttime");
        } else if (args.accept("-endtime")) {
            endTime = realOption(args, invalid, "endtime");
        } else if (args.accept("-interval")) {
            interval = realOption(args, invalid, "interval");
        } else if (args.accept("-fragility")) {
            fragMin = realOption(args, invalid, "fragility");
            fragInt = realOption(args, invalid, "fragility");
            numFragility = integerOption(args, invalid, "fragility");
        } else {
            return false;
        }
        return true;
    }
    // Runs after all options are read, since the end time can be judged only against the final
    // start time. With the default end of 20, -starttime 25 alone is refused.
    void check(const Arguments& args, const char* name) const {
        // Written as a test for what is allowed, so that a NaN is refused along with zero and
        // negative numbers.
        require(args, interval > 0.0, "ERROR: the interval of ", name, " must be positive");
        // Equal times are accepted.
        require(args, endTime >= startTime, "ERROR: the end time of ", name,
                " lies before its start time");
        require(args, numFragility >= 1, "ERROR: ", name, " needs at least one fragility level");
    }
    template <class Settings>
    void applyTo(Settings& settings) const {
        settings.startTime = startTime;
        settings.endTime = endTime;
        settings.interval = interval;
        settings.fragMin = fragMin;
        settings.fragInt = fragInt;
        settings.numFragility = numFragility;
    }
    // Shows the values as they stand, defaults included. Both commands call it after check, so a
    // refused grid is not printed.
    void print() const {
        setting("StartTime", startTime);
        setting("EndTime", endTime);
        setting("Interval", interval);
        report("\n");
        setting("FragMin", fragMin);
        setting("FragInt", fragInt);
        setting("nFrag", numFragility);
        report("\n");
    }
};

/// The first words of both random-vibration commands: their evaluator, their transformation and
/// the name of the output file.
std::string outputFileOf(Arguments& args, ReliabilityCommandSet& commands, const char* article,
                         const char* name) {
    require(args, commands.slots().theGFunEvaluator != nullptr, "Need theGFunEvaluator before ",
            article, " ", name, " can be created");
    // Done before the output file name is looked for. A command without a file name can therefore
    // print the notice about the transformation and ask for the default one before it is refused.
    requireTransformation(args, commands);
    require(args, args.size() >= 2, "ERROR: ", name, " needs the name of its output file");
    // Returns a string of its own, so the settings do not depend on the words of the command.
    return std::string(args[1]);
}

void settingsBanner(const char* title) {
    report("=========================================\n", "\n", title, "\n",
           "=========================================\n", "\n");
}

// Reads the grid and its own options, checks the components that the chosen mode needs, prints the
// settings, then builds, stores and runs the analysis. Some component checks come after the
// printing, so a refusal can follow the settings block.
void randomVibrationAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<RandomVibrationAnalysis>& slot = emptied(slots.theRandomVibrationAnalysis);
    const char* name = "RandomVibrationAnalysis";
    RandomVibrationAnalysis::Settings settings;
    settings.outputFileName = outputFileOf(args, commands, "an", name);
    TimeGrid grid;
    const std::string invalid = "ERROR: invalid input to RandomVibrationAnalysis: ";
    for (args.seek(2); args.more();) {
        // The grid options are tried first; the chain below sees only words that are not among
        // them.
        if (grid.read(args, name))
            continue;
        if (args.accept("-startanalysis"))
            settings.startAnalysis = realOption(args, invalid, "startanalysis");
        else if (args.accept("-designpoint")) {
            settings.designpoint = integerOption(args, invalid, "designpoint");
            // Checked as soon as it is read, because the component checks further down depend on
            // this number.
            require(args, 0 <= settings.designpoint && settings.designpoint <= 3, invalid,
                    "designpoint ", settings.designpoint,
                    " is none of 0 (the time points only), 1 (search the design points), 2 or 3 "
                    "(read them from the binary file)");
        } else if (args.accept("-initialpoint"))
            settings.initialpoint = flagOption(args, invalid, "initialpoint");
        else if (args.accept("-firstpassage"))
            settings.firstpassage = flagOption(args, invalid, "firstpassage");
        else if (args.accept("-binary"))
            settings.binaryFileName = std::string(args.word(invalid, "binary\n"));
        else if (args.accept("-stationary"))
            continue;
        else if (args.accept("-print"))
            settings.printFlag = true;
        else if (args.accept("-mirrorimage"))
            refuse(args, "Invalid Input for randomvibrationanalysis\n",
                   "-mirrorimage can not be selected \n");
        else
            refuse(args, invalid, args.peek());
    }
    grid.check(args, name);
    // Mode 0 handles the time points only and gets by without the design-point search and the
    // gradient evaluator. All other modes need both.
    if (settings.designpoint != 0) {
        require(
            args, slots.theFindDesignPointAlgorithm != nullptr,
            "Need theFindDesignPointAlgorithm before an RandomVibrationAnalysis can be created");
        require(args, slots.theGradientEvaluator != nullptr,
                "Need theGradientEvaluator before an RandomVibrationAnalysis can be created");
    }
    settingsBanner("     OutCrossingAnalysis  ");
    grid.print();
    setting("StartAnalysis", settings.startAnalysis);
    report("\n");
    setting("designpoint", settings.designpoint);
    report("\n");
    setting("stationary", 1);
    setting("mirrorimage", 0);
    setting("initialpoint", settings.initialpoint ? 1 : 0);
    report("\n");
    // A missing builder gives only a notice, and the null pointer is passed on in the components.
    // This differs from the two checks below, which end the command.
    if (settings.initialpoint && !slots.theInitialPointBuilder)
        report("InitialPointBuilder is not specified before randomvibration \n",
               "default object is initiated\n");
    // Modes 2 and 3, which read the design points from the binary file, need the crossing-rate
    // analyzer. Modes 0 and 1 pass without one.
    require(args, std::abs(settings.designpoint) <= 1 || slots.theCrossingRateAnalyzer,
            "Need CrossingRateAnalyzer before a RANDOMVIBRATION can be created");
    require(args, !settings.firstpassage || slots.theFirstPassageAnalyzer,
            "Need FirstPassageAnalyzer before a RANDOMVIBRATION can be created");
    // The grid must be copied before the settings are moved into the analysis below; later changes
    // would not reach it.
    grid.applyTo(settings);
    // Filled by position, so the order has to match the declaration of Components. Entries that
    // the chosen options do not need may be null.
    RandomVibrationAnalysis::Components components{slots.theFindDesignPointAlgorithm,
                                                   slots.theInitialPointBuilder,
                                                   slots.theCrossingRateAnalyzer,
                                                   slots.theFirstPassageAnalyzer,
                                                   slots.theGFunEvaluator,
                                                   slots.theGradientEvaluator,
                                                   slots.theReliabilityConvergenceCheck};
    auto analysis = std::make_shared<RandomVibrationAnalysis>(
        commands.getReliabilityDomain(), commands.getStructuralDomain(), std::move(components),
        std::move(settings),
        std::make_shared<TclExpressionScope>(*args.interpreter().tcl(),
                                             commands.getReliabilityDomain().shareUse()));
    // Stored before the run starts, so the analysis stays in its slot however the run ends.
    slot = analysis;
    // Declared last so that it is destroyed first, while the analysis it accompanies still exists.
    const AnalysisRun run(args, commands.getReliabilityDomain());
    analysis->analyze();
}

// Follows the same path as randomVibrationAnalysisCommand, but makes all its checks before it
// prints the settings, and picks one of two classes by the kind given.
void randomVibrationSimulationCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<RandomVibrationSimulation>& slot = emptied(slots.theRandomVibrationSimulation);
    const char* name = "RandomVibrationSimulation";
    RandomVibrationSimulation::Settings settings;
    settings.outputFileName = outputFileOf(args, commands, "a", name);
    TimeGrid grid;
    // Stays 0 until -stationary or -nonstationary is read; the later of the two counts.
    int kind = 0;
    const std::string invalid = "ERROR: invalid input to RandomVibrationSimulation: ";
    for (args.seek(2); args.more();) {
        if (grid.read(args, name))
            continue;
        if (args.accept("-maxsim"))
            settings.maxSim = integerOption(args, invalid, "maxsim");
        else if (args.accept("-intervalsim"))
            settings.checkinterval = integerOption(args, invalid, "intervalsim");
        else if (args.accept("-instantaneous"))
            settings.instantaneous = flagOption(args, invalid, "instantaneous") ? 1 : 0;
        else if (args.accept("-firstpassage"))
            settings.firstpassage = flagOption(args, invalid, "firstpassage") ? 1 : 0;
        else if (args.accept("-eps"))
            settings.eps = realOption(args, invalid, "eps");
        else if (args.accept("-stationarytime"))
            settings.stationaryTime = realOption(args, invalid, "stationarytime");
        else if (args.accept("-sample")) {
            // Takes two numbers, the amplitude first and then the time. The reads are separate
            // statements, which fixes their order.
            settings.sampleAmplitude = realOption(args, invalid, "sample");
            settings.sampleTime = realOption(args, invalid, "sample");
        } else if (args.accept("-binary"))
            settings.binaryFileName = std::string(args.word(invalid, "binary\n"));
        else if (args.accept("-twoside"))
            settings.twoside = true;
        else if (args.accept("-system"))
            settings.system = true;
        else if (args.accept("-stationary"))
            kind = 1;
        else if (args.accept("-nonstationary"))
            kind = 2;
        else if (args.accept("-print"))
            settings.printFlag = true;
        else
            refuse(args, invalid, args.peek());
    }
    // After this check the kind is 1 or 2, so the plain else at the end can only mean
    // nonstationary.
    require(args, kind != 0, "ERROR: Need to specify stationary", "for RandomVibrationSimulation");
    require(args, settings.maxSim >= 1,
            "ERROR: randomvibrationsimulation -maxsim must be at least ", "1, not ",
            settings.maxSim);
    require(args, settings.checkinterval >= 1,
            "ERROR: randomvibrationsimulation -intervalsim must be at least 1, not ",
            settings.checkinterval);
    // At least one of the two results has to be asked for; asking for both is allowed.
    require(args, settings.instantaneous != 0 || settings.firstpassage != 0,
            "ERROR: Need to specify either instantaneous or firstpassage",
            "for RandomVibrationSimulation");
    // Applies to the stationary kind only. A time of 0 is accepted and a negative one refused,
    // while with -nonstationary the value is not tested.
    require(args, kind != 1 || settings.stationaryTime >= 0.0,
            "ERROR: Need to specify stationaryTime", "for RandomVibrationSimulator");
    grid.check(args, name);
    // No check follows from here on, so the settings printed are those the simulation is built
    // with.
    settingsBanner("     RandomVibrationSimulation  ");
    grid.print();
    setting("instantaneous", settings.instantaneous);
    setting("firstpassage", settings.firstpassage);
    report("\n");
    setting("stationary", kind == 1 ? 1 : 0);
    setting("stationaryTime", settings.stationaryTime);
    report("\n");
    setting("maxSim", settings.maxSim);
    setting("siminterval", settings.checkinterval);
    setting("eps", settings.eps);
    // Has to come before either branch moves the settings away.
    grid.applyTo(settings);
    // Made once for both kinds. Only one branch runs, so the pointer is moved exactly once.
    auto scope = std::make_shared<TclExpressionScope>(*args.interpreter().tcl(),
                                                      commands.getReliabilityDomain().shareUse());
    std::shared_ptr<RandomVibrationSimulation> simulation;
    if (kind == 1)
        simulation = std::make_shared<StatRandomVibrationSimulation>(
            commands.getReliabilityDomain(), commands.getStructuralDomain(), slots.theGFunEvaluator,
            slots.theProbabilityTransformation, std::move(settings), std::move(scope));
    else
        simulation = std::make_shared<NonStatRandomVibrationSimulation>(
            commands.getReliabilityDomain(), commands.getStructuralDomain(), slots.theGFunEvaluator,
            slots.theProbabilityTransformation, std::move(settings), std::move(scope));
    // The slot has the type of the base class and holds either kind. As in the analysis command,
    // it is filled before the run.
    slot = simulation;
    const AnalysisRun run(args, commands.getReliabilityDomain());
    simulation->analyze();
}

} // namespace

// The set-up commands look at the slots when they run, so the order in a script matters:
// initialstaticanalysis goes before analyzer with -initialstatic, and crossingrateanalyzer and
// firstpassage go before a randomvibrationanalysis that needs them.
Commands timeVariantAnalysisCommands() {
    static const Command commands[] = {
        {"runOutCrossingAnalysis", runOutCrossingAnalysisCommand},
        {"analyzer", analyzerCommand},
        {"initialstaticanalysis", initialStaticAnalysisCommand},
        {"initialpoint", initialPointCommand},
        {"crossingrateanalyzer", crossingRateAnalyzerCommand},
        {"foseries", foseriesCommand},
        {"firstpassage", firstPassageCommand},
        {"randomvibrationsimulation", randomVibrationSimulationCommand},
        {"randomvibrationanalysis", randomVibrationAnalysisCommand},
    };
    return commands;
}

} // namespace velmora
