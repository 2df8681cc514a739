// The commands that set up and run the time-variant reliability analyses. The set-up commands
// share their rules: each first empties its own slot, so that one that fails leaves it empty,
// and every message it prints ends with a line end.

#include "domain/Domain.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/outcrossing/Analyzer.h"
#include "reliability/outcrossing/CrossingRateAnalyzer.h"
#include "reliability/outcrossing/InitialStaticAnalysis.h"
#include "reliability/outcrossing/OutCrossingAnalysis.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"

#include <sstream>

namespace velmora {

namespace {

/// Empties the slot of the command before it reads anything.
template <class T>
std::shared_ptr<T>& emptied(std::shared_ptr<T>& slot) {
    slot.reset();
    return slot;
}

/// Fails the command with the message, which gets a line end when it has none.
template <class... Parts>
[[noreturn]] void refuse(const Arguments& args, const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    std::string message = text.str();
    if (message.empty() || message.back() != '\n')
        message += '\n';
    args.fail(message);
}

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
    return *value;
}

template <class... Parts>
double realOption(Arguments& args, const Parts&... parts) {
    const std::optional<double> value = args.tryReal();
    require(args, value.has_value(), parts...);
    return *value;
}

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
    args.check(args.size() >= 2, "ERROR: Invalid input to theOutCrossingAnalysis.", "\n");
    OutCrossingAnalysis::Parameters parameters;
    for (args.seek(2); args.more();) {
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
    slots.theOutCrossingAnalysis = analysis;
    args.check(analysis->analyze() >= 0, "ERROR: the out-crossing analysis could not be run \n");
}

void analyzerCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<Analyzer>& slot = emptied(slots.theAnalyzer);
    bool definedAbove = false, initialStatic = false;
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
    require(args, !initialStatic || slots.theInitialStaticAnalysis != nullptr,
            "Need to define InitialShapeAnalysis \n",
            "before defining Analyzer with -initialstat\n");
    const AnalysisState& analyses = analysisState(args);
    ReliabilityDirectIntegrationAnalysis* transient = analyses.getReliabilityTransientAnalysis();
    require(args, transient || analyses.getReliabilityStaticAnalysis(),
            "Need Analysis before an Analyzer can be created");
    require(args, definedAbove, "ERROR: Invalid argument to Analyzer ",
            "-definedabove is required ");
    require(args, numSteps.has_value(), "ERROR: Invalid argument to Analyzer ",
            "-step is required ");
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
        slot = std::make_shared<StaticAnalyzer>(
            commands.getReliabilityDomain(), commands.getStructuralDomain(),
            slots.theInitialStaticAnalysis, analyses.followReliabilityStaticAnalysis(),
            analyses.followSensitivityAlgorithm(), std::move(parameters));
    }
}

void initialStaticAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    std::shared_ptr<InitialStaticAnalysis>& slot =
        emptied(commands.slots().theInitialStaticAnalysis);
    const char* invalid = "ERROR: Invalid argument to Initial Static Analysis. ";
    if (args[1] == "-file")
        refuse(args, " FATAL error \n", " -file option for InitialShapeBuilder ",
               " is not yete implemented \n");
    require(args, args[1] == "-selectLoad" && args.size() > 2, invalid);
    const Domain& domain = commands.getStructuralDomain();
    int nstep = 0;
    bool print = false;
    std::vector<int> tags;
    for (args.seek(2); args.more();) {
        if (args.accept("-print")) {
            print = true;
        } else if (args.accept("-nstep")) {
            nstep =
                integerOption(args, "ERROR: Invalid input", " nstep for initial static analysis");
        } else if (args.accept("-loads")) {
            tags.clear();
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

void crossingRateAnalyzerCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    std::shared_ptr<CrossingRateAnalyzer>& slot = emptied(slots.theCrossingRateAnalyzer);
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
    slot = std::make_shared<CrossingRateAnalyzer>(
        &commands.getReliabilityDomain(), slots.theFindDesignPointAlgorithm, slots.theGFunEvaluator,
        slots.theGradientEvaluator, analysisType, littleDt, print);
}

void foseriesCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    std::shared_ptr<FOSeriesSimulation>& slot = emptied(commands.slots().theFOSeriesSimulation);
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
    slot = std::make_shared<FOSeriesSimulation>(maxSim, checkInterval, eps, twoSide, analysisType,
                                                print);
}

} // namespace

Commands timeVariantAnalysisCommands() {
    static const Command commands[] = {
        {"runOutCrossingAnalysis", runOutCrossingAnalysisCommand},
        {"analyzer", analyzerCommand},
        {"initialstaticanalysis", initialStaticAnalysisCommand},
        {"crossingrateanalyzer", crossingRateAnalyzerCommand},
        {"foseries", foseriesCommand},
    };
    return commands;
}

} // namespace velmora
