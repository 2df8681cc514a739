// The commands that run the time-invariant reliability analyses. Each empties its own analysis
// slot, runs the set-up check, builds the analysis from the chosen components and runs it. An
// analysis that has run succeeds whatever it found; one that refused to start fails.

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/FOSMAnalysis.h"
#include "reliability/analysis/SORMAnalysis.h"

#include <fstream>

namespace velmora {

namespace {

void runFORMAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theFORMAnalysis.reset();
    args.check(args.size() == 2 || args.size() == 4,
               "ERROR: Wrong number of input parameter to FORM analysis", "\n");
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theFindDesignPointAlgorithm != nullptr,
               "Need theFindDesignPointAlgorithm before a FORMAnalysis can be created", "\n");
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theFunctionEvaluator before a FORMAnalysis can be created", "\n");
    args.check(slots.theProbabilityTransformation != nullptr,
               "Need theProbabilityTransformation before a FORMAnalysis can be created", "\n");
    int relSensTag = 0;
    if (args.size() == 4) {
        args.check(args[2] == "-relSens", "ERROR: Invalid input to FORMAnalysis.", "\n");
        args.seek(3);
        relSensTag = args.integer("ERROR: invalid input: relSensTag \n");
    }
    auto analysis = std::make_shared<FORMAnalysis>(
        commands.getReliabilityDomain(), slots.theFindDesignPointAlgorithm, slots.theGFunEvaluator,
        slots.theProbabilityTransformation, std::string(args[1]), relSensTag);
    args.check(analysis->analyze() >= 0, "ERROR: the FORM analysis could not be run \n");
    slots.theFORMAnalysis = std::move(analysis);
}

void runFOSMAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theFOSMAnalysis.reset();
    args.check(args.size() == 2, "ERROR: Wrong number of input parameter to FOSM analysis", "\n");
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theGFunEvaluator before a FOSMAnalysis can be created", "\n");
    args.check(slots.theGradientEvaluator != nullptr,
               "Need theGradientEvaluator before a FOSMAnalysis can be created", "\n");
    auto analysis = std::make_shared<FOSMAnalysis>(
        commands.getReliabilityDomain(), commands.getStructuralDomain(), slots.theGFunEvaluator,
        slots.theGradientEvaluator, std::string(args[1]));
    args.check(analysis->analyze() >= 0, "ERROR: the FOSM analysis could not be run \n");
    slots.theFOSMAnalysis = std::move(analysis);
}

void runSORMAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theSORMAnalysis.reset();
    args.check(args.size() == 2, "ERROR: Wrong number of arguments to SORM analysis", "\n");
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theFindCurvatures != nullptr,
               "Need theFindCurvatures before a SORMAnalysis can be created", "\n");
    args.check(slots.theFORMAnalysis != nullptr,
               "ERROR: The current SORM implementation requires a FORM analysis", "\n",
               " to have been executed previously in the same session.", "\n");
    auto analysis = std::make_shared<SORMAnalysis>(commands.getReliabilityDomain(),
                                                   slots.theGFunEvaluator, slots.theFORMAnalysis,
                                                   slots.theFindCurvatures, std::string(args[1]));
    args.check(analysis->analyze() >= 0, "ERROR: the SORM analysis could not be run \n");
    slots.theSORMAnalysis = std::move(analysis);
}

/// Reads a design point and, with -FDM, writes one empty line per random variable.
void computeHessianCommand(Arguments& args) {
    ReliabilityDomain& domain = theCommandSet(args).getReliabilityDomain();
    std::string outputName = "HessianByFDM.out", designPointName = "theDesignPoint.out";
    bool method = false;
    for (args.seek(1); args.more();) {
        if (args.accept("-FDM", "-FFD"))
            method = true;
        else if (args.accept("-file", "-File"))
            outputName = std::string(args.word("ERROR: invalid input: file \n"));
        else if (args.accept("-designPoint", "-designpoint"))
            designPointName = std::string(args.word("ERROR: invalid input: designPoint \n"));
        else if (args.accept("-perturbation", "-perturbationTolerance"))
            args.real("ERROR: invalid input: perturbationTolerance \n");
        else {
            report("unknown command: ", args.peek(), "\n");
            args.skip();
        }
    }
    const int n = domain.getNumberOfRandomVariables();
    std::ofstream output(outputName, std::ios::trunc);
    args.check(static_cast<bool>(output), "ERROR: computeHessian could not open ", outputName,
               "\n");
    std::ifstream designPoint(designPointName);
    args.check(static_cast<bool>(designPoint), "ERROR: designpoint can not read from file ",
               designPointName, "\n");
    Vector point(n);
    for (int k = 0; k < n && designPoint >> point(k); ++k) {
    }
    if (method)
        for (int k = 0; k < n; ++k)
            output << "\n";
}

/// The analyses that these commands run are not made yet.
template <const char* analysis>
void missingAnalysisCommand(Arguments& args) {
    theCommandSet(args);
    args.fail("ERROR: ", args[0], " -- the ", analysis, " is not available\n");
}

constexpr char systemAnalysis[] = "system reliability analysis";
constexpr char importanceSampling[] = "importance sampling analysis";
constexpr char monteCarloResponse[] = "Monte Carlo response analysis";
constexpr char orthogonalPlaneSampling[] = "orthogonal-plane sampling analysis";

void printReliabilityCommand(Arguments& args) {
    theCommandSet(args).getReliabilityDomain().Print(theErrorStream, args.size() > 1 ? 1 : 0);
}

} // namespace

Commands timeInvariantAnalysisCommands() {
    static const Command commands[] = {
        {"runFORMAnalysis", runFORMAnalysisCommand},
        {"runFOSMAnalysis", runFOSMAnalysisCommand},
        {"runSORMAnalysis", runSORMAnalysisCommand},
        {"runSystemAnalysis", missingAnalysisCommand<systemAnalysis>},
        {"runImportanceSamplingAnalysis", missingAnalysisCommand<importanceSampling>},
        {"printReliability", printReliabilityCommand},
        {"runMonteCarloResponseAnalysis", missingAnalysisCommand<monteCarloResponse>},
        {"runOrthogonalPlaneSamplingAnalysis", missingAnalysisCommand<orthogonalPlaneSampling>},
        {"computeHessian", computeHessianCommand},
    };
    return commands;
}

} // namespace velmora
