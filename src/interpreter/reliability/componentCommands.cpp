// The commands that choose the components of a reliability analysis. Each empties its own slot
// first, so that a command that fails leaves it empty; options come in pairs from word 2.

#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "interpreter/reliability/TclEvaluator.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomGenerators.h"
#include "reliability/analysis/FindCurvatures.h"
#include "reliability/designpoint/GradientEvaluator.h"
#include "reliability/designpoint/HessianEvaluator.h"
#include "reliability/designpoint/RootFinding.h"
#include "reliability/outcrossing/AnalyzerEvaluator.h"
#include "reliability/transformation/AllIndependentTransformation.h"
#include "reliability/transformation/NatafProbabilityTransformation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <tcl.h>

namespace velmora {

namespace {

void randomNumberGeneratorCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    commands.setRandomNumberGenerator(nullptr);
    if (args[1] != "CStdLib")
        args.fail("ERROR: unrecognized type of RandomNumberGenerator \n");
    commands.setRandomNumberGenerator(std::make_shared<CStdLibRandGenerator>());
    for (args.seek(2); args.more();)
        args.skipUnknown();
}

void probabilityTransformationCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    std::shared_ptr<ProbabilityTransformation>& slot =
        commands.slots().theProbabilityTransformation;
    slot.reset();
    args.check(args.size() == 2 || args.size() == 4,
               "ERROR: Wrong number of arguments to probability transformation.", "\n");
    const std::string_view type = args[1];
    const bool nataf = type == "Nataf";
    if (!nataf && type != "AllIndependent")
        args.fail("ERROR: unrecognized type of ProbabilityTransformation \n");
    int printFlag = 0;
    if (args.size() == 4 && args[2] == "-print") {
        args.seek(3);
        printFlag = args.integer("ERROR: invalid input: printFlag to ", type, " transformation \n");
    }
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    if (nataf) {
        std::shared_ptr<ProbabilityTransformation> made =
            NatafProbabilityTransformation::create(domain, printFlag);
        args.check(made != nullptr, "ERROR: could not create theProbabilityTransformation \n");
        slot = std::move(made);
    } else {
        slot = std::make_shared<AllIndependentTransformation>(domain, printFlag);
    }
}

void functionEvaluatorCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    commands.slots().theGFunEvaluator.reset();
    const std::string_view type = args[1];
    if (type == "Matlab") {
        args.fail("ERROR: The Matlab function evaluator is not implemented in this ", "\n",
                  " version of your Velmora executable file. Please contact the ", "\n",
                  " developer for more information.", "\n");
    } else if (type == "Tcl") {
        std::optional<std::string> script;
        if (args.size() == 4) {
            args.check(args[2] == "-file" || args[2] == "-command",
                       "ERROR: Tcl function evaluator only takes -file and -command arguments.",
                       "\n");
            script = std::string(args[3]);
        } else {
            args.check(args.size() == 2, "ERROR: Wrong input to Tcl function evaluator.", "\n");
        }
        commands.slots().theGFunEvaluator = std::make_shared<TclEvaluator>(
            *args.interpreter().tcl(), commands.getStructuralDomain(), analysisState(args),
            commands.getReliabilityDomain().shareUse(), std::move(script));
    } else if (type == "Analyzer") {
        const std::shared_ptr<Analyzer>& analyzer = commands.slots().theAnalyzer;
        args.check(analyzer != nullptr,
                   "ERROR: functionEvaluator Analyzer -- an analyzer must be defined before it: "
                   "give the analyzer command first\n");
        commands.slots().theGFunEvaluator = std::make_shared<AnalyzerEvaluator>(
            analyzer, commands.getReliabilityDomain(), commands.getStructuralDomain(),
            std::make_shared<TclExpressionScope>(*args.interpreter().tcl(),
                                                 commands.getReliabilityDomain().shareUse()),
            std::make_unique<TclEvaluator>(*args.interpreter().tcl(),
                                           commands.getStructuralDomain(), analysisState(args),
                                           commands.getReliabilityDomain().shareUse()));
    } else {
        args.fail("ERROR: unrecognized type of FunctionEvaluator \n");
    }
}

/// The words of a finite-difference gradient or Hessian, which the messages name by `name`: at
/// most two options, "-pert" with its factor or "-check". The factor, a positive number, is
/// returned; "-check" does nothing and says so.
double readFiniteDifference(Arguments& args, const ReliabilitySlots& slots, const char* name) {
    args.check(slots.theGFunEvaluator != nullptr, "Need FunctionEvaluator before a ", name,
               " can be created", "\n");
    args.check(args.size() >= 2 && args.size() <= 5, "ERROR: Wrong number of arguments to ", name,
               ". ", "\n");
    const int options = args.size() == 2 ? 0 : args.size() == 5 ? 2 : 1;
    double factor = defaultPerturbationFactor;
    args.seek(2);
    for (int option = 0; option < options; ++option) {
        if (args.accept("-pert")) {
            factor = args.real("ERROR: invalid input: perturbationFactor \n");
            // The step is a standard deviation over the factor.
            args.check(factor > 0.0 && std::isfinite(factor),
                       "ERROR: invalid input: perturbationFactor \n");
        } else if (args.accept("-check")) {
            report("WARNING: ", name, " -check is ignored: the evaluator has no check to make",
                   "\n");
        } else {
            args.fail("ERROR: Error in input to ", name, ". ", "\n");
        }
    }
    return factor;
}

void gradientEvaluatorCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theGradientEvaluator.reset();
    const std::string_view type = args[1];
    if (type == "Velmora" || type == "Implicit") {
        const std::weak_ptr<SensitivityAlgorithm> algorithm =
            args.interpreter().state<AnalysisState>().followSensitivityAlgorithm();
        if (algorithm.expired())
            report("Warning:Need a DDM sensitivity algorithm before a Velmora sensitivity "
                   "evaluator can be created",
                   "\n");
        args.check(args.size() == 2 || args.size() == 3,
                   "ERROR: Wrong number of arguments to gradGEvaluator. ", "\n");
        if (args.size() == 3) {
            args.seek(2);
            args.skipUnknown();
        }
        args.check(slots.theGFunEvaluator != nullptr,
                   "Need FunctionEvaluator before a Velmora sensitivity evaluator can be created",
                   "\n");
        slots.theGradientEvaluator = std::make_shared<ImplicitGradient>(
            slots.theGFunEvaluator, commands.getReliabilityDomain(), commands.getStructuralDomain(),
            algorithm);
        return;
    }
    if (type == "Analyzer") {
        // The time-variant analyzer that it would need is not made by any command yet.
        args.fail("Need Analyzer before a Analyzer sensitivity evaluator can be created", "\n");
    }
    if (type != "FiniteDifference")
        args.fail("ERROR: unrecognized type of gradientEvaluator \n");
    const double factor = readFiniteDifference(args, slots, "FiniteDifferenceGradient");
    slots.theGradientEvaluator = std::make_shared<FiniteDifferenceGradient>(
        slots.theGFunEvaluator, commands.getReliabilityDomain(), commands.getStructuralDomain(),
        factor);
}

void hessianEvaluatorCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theHessianEvaluator.reset();
    const std::string_view type = args[1];
    if (type == "FiniteDifference") {
        const double factor = readFiniteDifference(args, slots, "FiniteDifferenceHessian");
        slots.theHessianEvaluator = std::make_shared<FiniteDifferenceHessian>(
            slots.theGFunEvaluator, commands.getReliabilityDomain(), commands.getStructuralDomain(),
            factor);
    } else if (type == "SQP_BFGS") {
        // The search direction that this Hessian approximation belongs to is not made here.
        args.fail("Need theSQPSearchDirection before a SQP Hessian Approximation can be created",
                  "\n");
    } else {
        args.fail("ERROR: unrecognized type of HessianEvaluator \n");
    }
}

void rootFindingCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theRootFindingAlgorithm.reset();
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theGFunEvaluator before a root-finding algorithm can be created", "\n");
    if (!slots.theProbabilityTransformation) {
        report("Need theProbabilityTransformation before a root-finding algorithm can be created",
               "\n");
        args.check(commands.defaultTransformation() != nullptr);
    }
    int maxIter = 50;
    double tol = 0.001, maxStepLength = 1.0;
    for (int i = 2; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        args.seek(i + 1);
        if (option == "-maxIter")
            maxIter = args.integerIn(1, std::numeric_limits<int>::max(),
                                     "ERROR: invalid input: maxIter for projection", "\n");
        else if (option == "-tol")
            tol = args.real("ERROR: invalid input: tol factor \n");
        else if (option == "-maxStepLength")
            maxStepLength = args.real("ERROR: invalid input: maxStepLength factor \n");
        else
            args.fail("ERROR: Invalid input to projection algorithm. ", "\n");
    }
    if (args[1] != "Secant")
        args.fail("ERROR: unrecognized type of root-finding algorithm \n");
    slots.theRootFindingAlgorithm = std::make_shared<SecantRootFinding>(
        commands.getReliabilityDomain(), commands.getStructuralDomain(),
        slots.theProbabilityTransformation, slots.theGFunEvaluator, maxIter, tol, maxStepLength);
}

void findCurvaturesCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theFindCurvatures.reset();
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theFunctionEvaluator before a findCurvatures can be created", "\n");
    args.check(slots.theFORMAnalysis != nullptr,
               "Need theFORMAnalysis before a findCurvatures can be created", "\n");
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    const std::string_view type = args[1];
    if (type == "firstPrincipal") {
        slots.theFindCurvatures = std::make_shared<FirstPrincipalCurvature>(
            domain, slots.theGFunEvaluator, slots.theFORMAnalysis);
    } else if (type == "bySearchAlgorithm") {
        args.seek(2);
        const int count = args.integer("ERROR: invalid input: numberOfCurvatures \n");
        const int available = std::max(domain.getNumberOfRandomVariables() - 1, 0);
        args.check(0 <= count && count <= available, "ERROR: invalid input: numberOfCurvatures ",
                   count, "; the limit-state surface of ", domain.getNumberOfRandomVariables(),
                   " random variables has ", available, ".", "\n");
        args.check(slots.theGradientEvaluator != nullptr,
                   "Need theGradientEvaluator before bySearchAlgorithm can be created", "\n");
        args.check(slots.theProbabilityTransformation != nullptr,
                   "Need theProbabilityTransformation before bySearchAlgorithm can be created",
                   "\n");
        slots.theFindCurvatures = std::make_shared<CurvaturesBySearchAlgorithm>(
            domain, slots.theGFunEvaluator, slots.theFORMAnalysis, slots.theGradientEvaluator,
            slots.theProbabilityTransformation, count);
    } else if (type == "curvatureFitting") {
        args.check(slots.theHessianEvaluator != nullptr,
                   "Need theHessianEvaluator before curvatureFitting can be created", "\n");
        args.check(slots.theProbabilityTransformation != nullptr,
                   "Need theProbabilityTransformation before curvatureFitting can be created",
                   "\n");
        slots.theFindCurvatures = std::make_shared<CurvatureFitting>(
            domain, commands.getStructuralDomain(), slots.theGFunEvaluator, slots.theFORMAnalysis,
            slots.theHessianEvaluator, slots.theProbabilityTransformation);
    } else {
        args.fail("ERROR: unrecognized type of FindCurvatures \n");
    }
}

} // namespace

Commands analysisComponentCommands() {
    static const Command commands[] = {
        {"functionEvaluator", functionEvaluatorCommand},
        {"gradientEvaluator", gradientEvaluatorCommand},
        {"rootFinding", rootFindingCommand},
        {"hessianEvaluator", hessianEvaluatorCommand},
        {"probabilityTransformation", probabilityTransformationCommand},
        {"findCurvatures", findCurvaturesCommand},
        {"randomNumberGenerator", randomNumberGeneratorCommand},
    };
    return commands;
}

} // namespace velmora
