// The commands that run the time-invariant reliability analyses. Each empties its own analysis
// slot, runs the set-up check, builds the analysis from the chosen components and runs it. An
// analysis that has run succeeds whatever it found; one that refused to start fails.

#include "interpreter/Interpreter.h"
#include "interpreter/reliability/AnalysisRun.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/FOSMAnalysis.h"
#include "reliability/analysis/SORMAnalysis.h"
#include "reliability/sampling/GFunVisualizationAnalysis.h"
#include "reliability/sampling/ImportanceSamplingAnalysis.h"
#include "reliability/sampling/MonteCarloResponseAnalysis.h"
#include "reliability/sampling/OrthogonalPlaneSamplingAnalysis.h"
#include "reliability/system/SystemAnalysis.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <tcl.h>
#include <vector>

namespace velmora {

namespace {

/// Fails, once the analysis has done the other limit-state functions, where these have no
/// result: "ERROR: runFORMAnalysis found no design point, and so no beta, of limit-state
/// function 3".
void failWithout(const Arguments& args, const std::vector<int>& tags, const char* what) {
    // An empty list means that each function has its result, and the command goes on to succeed.
    if (tags.empty())
        return;
    // The wording follows the count: the tag 3 alone ends the message with `function 3`, the tags
    // 3 and 5 with `functions 3 5`.
    std::string message = "ERROR: " + std::string(args[0]) + " " + what +
                          " of limit-state function" + (tags.size() > 1 ? "s" : "");
    for (int tag : tags)
        message += " " + std::to_string(tag);
    // The result is set without the line end, which belongs to the printed message alone. It has
    // to be set first, because the failure leaves the function.
    args.setResult(message);
    args.fail(message, "\n");
}

// Builds the analysis from the design-point search, the evaluator and the transformation, runs it
// and leaves it in its slot. The SORM command requires what is left there, and the
// orthogonal-plane sampling command takes its starting point from it where it can.
void runFORMAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    // The slot is emptied before the first check, so a call that fails leaves no older analysis
    // behind for SORM to build on.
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
    // Four words mean the command, the name, `-relSens` and its tag. With two words the tag stays
    // 0 and is passed on as that.
    if (args.size() == 4) {
        args.check(args[2] == "-relSens", "ERROR: Invalid input to FORMAnalysis.", "\n");
        // The words before were read by index, which does not move the reading position, so it is
        // put on the tag here.
        args.seek(3);
        relSensTag = args.integer("ERROR: invalid input: relSensTag \n");
    }
    auto analysis = std::make_shared<FORMAnalysis>(
        commands.getReliabilityDomain(), slots.theFindDesignPointAlgorithm, slots.theGFunEvaluator,
        slots.theProbabilityTransformation, std::string(args[1]), relSensTag);
    // From here to the end of the command the domain is held and the script's values are due back,
    // also when a check below throws. It has to be a named object: a temporary would be gone
    // before the analysis starts.
    const AnalysisRun run(args, commands.getReliabilityDomain());
    // The functions whose design points it found before it stopped keep their results.
    const int ran = analysis->analyze();
    // With 3 functions, a stopped run that lists 2 without a design point has found one, and since
    // 2 < 3 it is kept. If it lists all 3, the slot stays empty. A run that went to its end is
    // kept whatever it found.
    if (ran >= 0 || static_cast<int>(analysis->getFunctionsWithoutDesignPoint().size()) <
                        commands.getReliabilityDomain().getNumberOfLimitStateFunctions())
        slots.theFORMAnalysis = analysis;
    // Both calls from here on can abandon the command, so the slot is filled before them. Whether
    // the analysis ran is asked first, as the list of functions without a result is a lesser
    // failure.
    failUnlessRan(args, ran >= 0, "the FORM analysis could not be run");
    failWithout(args, analysis->getFunctionsWithoutDesignPoint(),
                "found no design point, and so no beta,");
}

// Follows the same steps as the FORM command, but needs a gradient evaluator instead of a
// design-point search and a transformation.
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
    const AnalysisRun run(args, commands.getReliabilityDomain());
    // A run that returns a negative code leaves the command here with the slot still empty; no
    // part of it is kept, unlike in the FORM command.
    failUnlessRan(args, analysis->analyze() >= 0, "the FOSM analysis could not be run");
    // Filled before the next check, so the functions that do have a standard deviation keep their
    // analysis although the command then fails for the others.
    slots.theFOSMAnalysis = analysis;
    failWithout(args, analysis->getFunctionsWithoutDeviation(),
                "found a response variance of zero, and so no standard deviation,");
}

/// The whitespace-separated numbers of a file, up to the first that does not read; empty after
/// a message when the file cannot be opened.
std::optional<std::vector<double>> readNumbers(const std::string& fileName) {
    std::ifstream file(fileName);
    if (!file) {
        report("File ", fileName, " could not be opened. ", "\n");
        return std::nullopt;
    }
    std::vector<double> numbers;
    // The end of the file and a word that is no number stop the loop alike: `1 2 x 3` gives 1 and
    // 2. The callers therefore compare the count with the number of random variables.
    for (double value; file >> value;)
        numbers.push_back(value);
    return numbers;
}

// Reads the options in whatever order they come, checks that the set is complete, then builds the
// analysis and hands it the components that its mode needs. The words of the script become small
// integers on the way, which the constructor takes.
void runGFunVizAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theGFunVisualizationAnalysis.reset();
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theGFunEvaluator before a GFunVisualizationAnalysis can be created", "\n");
    args.check(slots.theProbabilityTransformation != nullptr,
               "Need theProbabilityTransformation before a GFunVisualizationAnalysis can be "
               "created",
               "\n");
    args.check(args.size() > 2, "ERROR: Some input is missing to the visualization analysis.",
               "\n");
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    const int n = domain.getNumberOfRandomVariables();
    // Zero means that the option was not given. The checks after the loop rely on this, so the
    // codes for real choices start at 1.
    int space = 0, funSurf = 0, axes = 0, dirType = 0, convResults = 0, rvDir = 0, numPts = 0;
    std::string convFileName;
    Vector axesInfo, direction;
    Matrix points;
    const char* invalid = "ERROR: Invalid input to visualization analysis. ";
    // The word at index 1 goes to the constructor as it stands, so the options start at index 2.
    // Each accepted word moves the position on, and a branch reads its own values from there.
    for (args.seek(2); args.more();) {
        if (args.accept("-convResults")) {
            convResults = 1;
            convFileName = std::string(args.word(
                "ERROR: No file name found for visualization of convergence results. ", "\n"));
        } else if (args.accept("-space")) {
            const std::string_view word = args.word(invalid, "\n");
            if (word == "X" || word == "x")
                space = 1;
            else if (word == "Y" || word == "y")
                space = 2;
            else
                args.fail(invalid, "\n");
        } else if (args.accept("-funSurf")) {
            const std::string_view word = args.word(invalid, "\n");
            if (word == "function")
                funSurf = 1;
            else if (word == "surface")
                funSurf = 2;
            else
                args.fail(invalid, "\n");
        } else if (args.accept("-dir")) {
            // The option takes a second keyword: `rv` with the number of one random variable, or
            // `file` with the name of a file that holds a whole vector.
            if (args.accept("rv")) {
                dirType = 1;
                rvDir =
                    args.integer("ERROR: invalid input: rvDir  in theGFunVisualizationAnalysis \n");
                // The number counts from 1 and is a position, not a tag: with 4 random variables,
                // 1 to 4 pass and 0 and 5 fail.
                args.check(rvDir >= 1 && rvDir <= n, "ERROR: runGFunVizAnalysis -dir rv must be a ",
                           "random variable from 1 to ", n, ", not ", rvDir, "\n");
            } else if (args.accept("file")) {
                dirType = 2;
                const std::string fileName(args.word(invalid, "\n"));
                const std::optional<std::vector<double>> numbers = readNumbers(fileName);
                // No message is given here, because readNumbers has already reported the file that
                // it could not open.
                args.check(numbers.has_value());
                args.check(!numbers->empty(),
                           "ERROR: No entries in the direction file read by visualization "
                           "analysis!",
                           "\n");
                // A direction has one component for each random variable, so with 3 variables a
                // file of 4 numbers is refused. The copy below depends on this, as it reads
                // exactly n entries.
                args.check(static_cast<int>(numbers->size()) == n,
                           "ERROR: Wrong number of entries in the the file ", fileName, "\n");
                direction = Vector(n);
                for (int i = 0; i < n; ++i)
                    direction(i) = (*numbers)[static_cast<std::size_t>(i)];
            } else {
                args.fail(invalid, "\n");
            }
        } else if (args.accept("-coords1") || args.accept("-coords2")) {
            // The option has already been accepted and passed, so the word before the reading
            // position tells which of the two it was.
            const bool two = args.previous() == "-coords2";
            axes = two ? 2 : 1;
            // An axis takes four places: variable, from, to and number of points. `-coords2 1 0 5
            // 11 2 -1 1 21` puts 1, 0, 5, 11 in places 0 to 3 and 2, -1, 1, 21 in places 4 to 7.
            axesInfo = Vector(two ? 8 : 4);
            for (int axis = 0; axis < (two ? 2 : 1); ++axis) {
                // Messages count the axes from 1, so the first axis is reported as rv1, from1, to1
                // and numPts1.
                const std::string k = std::to_string(axis + 1);
                const std::string prefix = "ERROR: invalid input: ";
                const std::string suffix = " in theGFunVisualizationAnalysis \n";
                const int rv = args.integer(prefix + "rv" + k + " " + suffix);
                args.check(rv >= 1 && rv <= n, "ERROR: runGFunVizAnalysis ",
                           two ? "-coords2" : "-coords1", " rv", k,
                           " must be a random variable from 1 to ", n, ", not ", rv, "\n");
                // The variable's number and the count of points are stored as doubles beside the
                // real limits, so that one vector carries the whole axis.
                axesInfo(4 * axis) = rv;
                axesInfo(4 * axis + 1) = args.real(prefix + "from" + k + suffix);
                axesInfo(4 * axis + 2) = args.real(prefix + "to" + k + suffix);
                const int count = args.integer(prefix + "numPts" + k + suffix);
                args.check(count >= 1, "ERROR: runGFunVizAnalysis ", two ? "-coords2" : "-coords1",
                           " numPts", k, " must be at least 1, not ", count, "\n");
                axesInfo(4 * axis + 3) = count;
            }
        } else if (args.accept("-file")) {
            axes = 3;
            const std::string fileName(args.word(invalid, "\n"));
            const std::optional<std::vector<double>> numbers = readNumbers(fileName);
            args.check(numbers.has_value());
            args.check(!numbers->empty(),
                       "ERROR: No entries in the file read by visualization analysis!", "\n");
            // The test n > 0 has to come first, since a remainder by zero is undefined. With 2
            // variables, 6 numbers pass and make 3 columns, while 7 are refused.
            args.check(n > 0 && numbers->size() % static_cast<std::size_t>(n) == 0,
                       "ERROR: Wrong number of entries in the the file ", fileName, "\n");
            const int columns = static_cast<int>(numbers->size()) / n;
            points = Matrix(n, columns);
            // The file holds one point after another, and a point becomes a column. With 2
            // variables, `1 2 3 4 5 6` gives the columns (1, 2), (3, 4) and (5, 6); row 0 of
            // column 1 is entry 1 * 2 + 0, the number 3.
            for (int c = 0; c < columns; ++c)
                for (int r = 0; r < n; ++r)
                    points(r, c) = (*numbers)[static_cast<std::size_t>(c * n + r)];
            // The number of points follows the file name directly and is required, as it has no
            // default that would pass the check below.
            numPts =
                args.integer("ERROR: invalid input: numPts  in theGFunVisualizationAnalysis \n");
            args.check(numPts >= 1, "ERROR: runGFunVizAnalysis -file numPts must be at least 1, ",
                       "not ", numPts, "\n");
        } else if (args.accept("-zeroFindingAlgorithm")) {
            args.accept("safeguardedZeroFinding");
        } else {
            args.fail("ERROR: invalid input to theGFunVisualizationAnalysis.", "\n");
        }
    }
    // The space, the kind of plot and the axes have no defaults. This can be asked only after the
    // loop, because the options come in no fixed order.
    args.check(space != 0 && funSurf != 0 && axes != 0,
               "ERROR: Some input is missing to the visualization analysis.", "\n");
    args.check(!(dirType == 0 && funSurf == 2),
               "A direction is needed for visualization of the limit-state surface.", "\n");
    auto analysis = std::make_shared<GFunVisualizationAnalysis>(
        domain, commands.getStructuralDomain(), slots.theGFunEvaluator,
        slots.theProbabilityTransformation, std::string(args[1]), convFileName, convResults, space,
        funSurf, axes, dirType);
    slots.theGFunVisualizationAnalysis = analysis;
    // Two overloads are used: one takes the number of a random variable, the other the vector read
    // from the file. With no `-dir` neither is called, which the check above permits for
    // `function` alone.
    if (dirType == 1)
        analysis->setDirection(rvDir);
    else if (dirType == 2)
        analysis->setDirection(direction);
    // Points from a file go in as a matrix with their separate count; coordinate axes carry their
    // counts inside the vector.
    if (axes == 3) {
        analysis->setAxes(points);
        analysis->setNumPoints(numPts);
    } else {
        analysis->setAxes(axesInfo);
    }
    // The gradient evaluator and the two checks serve the convergence results, so a command
    // without `-convResults` runs without them.
    if (convResults == 1) {
        args.check(slots.theGradientEvaluator != nullptr,
                   "Need theGradientEvaluator before this GFunVisualizationAnalysis can be "
                   "created",
                   "\n");
        args.check(slots.theMeritFunctionCheck != nullptr,
                   "Need theMeritFunctionCheck before this GFunVisualizationAnalysis can be "
                   "created",
                   "\n");
        args.check(slots.theReliabilityConvergenceCheck != nullptr,
                   "Need theReliabilityConvergenceCheck before this GFunVisualizationAnalysis "
                   "can be created",
                   "\n");
        analysis->setGradientEvaluator(slots.theGradientEvaluator);
        analysis->setMeritFunctionCheck(slots.theMeritFunctionCheck);
        analysis->setReliabilityConvergenceCheck(slots.theReliabilityConvergenceCheck);
    }
    // A root-finding algorithm is demanded for the limit-state surface and not for plotting the
    // function's values.
    if (funSurf == 2) {
        args.check(slots.theRootFindingAlgorithm != nullptr,
                   "Need theRootFindingAlgorithm before this GFunVisualizationAnalysis can be "
                   "created",
                   "\n");
        analysis->setRootFindingAlgorithm(slots.theRootFindingAlgorithm);
    }
    const AnalysisRun run(args, commands.getReliabilityDomain());
    analysis->analyze();
}

void runSORMAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theSORMAnalysis.reset();
    args.check(args.size() == 2, "ERROR: Wrong number of arguments to SORM analysis", "\n");
    args.check(commands.checkReliabilityInput() == 0);
    args.check(slots.theFindCurvatures != nullptr,
               "Need theFindCurvatures before a SORMAnalysis can be created", "\n");
    // The FORM analysis is taken from its slot, so runFORMAnalysis has to come first and leave
    // something there. Since that command empties the slot at its start, a later FORM call that
    // keeps nothing makes SORM fail here.
    args.check(slots.theFORMAnalysis != nullptr,
               "ERROR: The current SORM implementation requires a FORM analysis", "\n",
               " to have been executed previously in the same session.", "\n");
    auto analysis = std::make_shared<SORMAnalysis>(commands.getReliabilityDomain(),
                                                   slots.theGFunEvaluator, slots.theFORMAnalysis,
                                                   slots.theFindCurvatures, std::string(args[1]));
    const AnalysisRun run(args, commands.getReliabilityDomain());
    failUnlessRan(args, analysis->analyze() >= 0, "the SORM analysis could not be run");
    // A run that failed has left the command by now, so the slot stays empty for it. It is filled
    // ahead of the next check, so that the estimates of the functions that have a design point are
    // kept.
    slots.theSORMAnalysis = analysis;
    failWithout(args, analysis->getFunctionsWithoutDesignPoint(),
                "has no FORM design point, and so no second-order estimate,");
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
            // Moves past the reported word; without this the loop would meet the same word again
            // without end.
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

// Checks shared by the sampling commands. The Monte Carlo response command passes false, since it
// runs a script through its own runner and hands no evaluator to its analysis.
void requireSamplingComponents(const Arguments& args, const ReliabilitySlots& slots,
                               bool needsEvaluator) {
    args.check(slots.theProbabilityTransformation != nullptr,
               "Need theProbabilityTransformation before a SimulationAnalyis can be created", "\n");
    if (needsEvaluator)
        args.check(slots.theGFunEvaluator != nullptr,
                   "Need theGFunEvaluator before a SimulationAnalyis can be created", "\n");
}

// Looks at the command set and not at the slots, because the random number generator is kept
// there.
void requireGenerator(const Arguments& args, const ReliabilityCommandSet& commands) {
    args.check(commands.getRandomNumberGenerator() != nullptr,
               "Need theRandomNumberGenerator before a SimulationAnalyis can be created", "\n");
}

void runSystemAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theSystemAnalysis.reset();
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theFunctionEvaluator before a SystemAnalysis can be created", "\n");
    args.check(commands.checkReliabilityInput() == 0);
    // Four fixed words come first, the command's own included, and then pairs. The even count
    // guarantees that the loop below finds a value at i + 1 for each name at i.
    args.check(args.size() >= 4 && args.size() % 2 == 0,
               "ERROR: Wrong number of arguments to System Reliability analysis", "\n",
               "Want: runSystemAnalysis fileName? analysisMethod? (allInParallel | allInSeries) "
               "<-Nmax val?> <-tol val?> <B_fileName R_fileName>",
               "\n", "analysisMethod options are: PCM, IPCM, MVN, and SCIS", "\n");
    // These zeros are passed on when the options are absent. `-Nmax` itself cannot produce a zero,
    // as it accepts positive counts alone.
    int Nmax = 0;
    double tol = 0.0;
    std::string betaFile, rhoFile;
    for (int i = 4; i < args.size(); i += 2) {
        const std::string_view name = args[i], value = args[i + 1];
        if (name == "-Nmax") {
            // The loop walks by index, while the typed readers work at the reading position, so
            // that is put on the value first.
            args.seek(i + 1);
            const std::optional<int> count = args.tryInteger();
            // The optional is tested before it is read: a text that is no integer gives an empty
            // one, and the second half of the condition is then skipped.
            args.check(count && *count > 0, "WARNING invalid Nmax = ", value, "\n");
            Nmax = *count;
        } else if (name == "-tol") {
            args.seek(i + 1);
            tol = args.real("WARNING invalid tol = ", value, "\n");
        } else {
            // A pair that starts with neither option is taken as two file names, first betaFile
            // and then rhoFile. A later pair of this kind replaces an earlier one.
            betaFile = std::string(name);
            rhoFile = std::string(value);
        }
    }
    const std::string_view type = args[3];
    args.check(type == "allInParallel" || type == "allInSeries" || type == "cutsets",
               "ERROR: Invalid system reliability analysis type input:", type, "\n");
    // The check above has let three words through, so the last branch is reached by `cutsets` and
    // nothing else.
    const int systemType = type == "allInParallel" ? SystemAnalysis::parallel
                           : type == "allInSeries" ? SystemAnalysis::series
                                                   : SystemAnalysis::cutsets;
    const std::string_view method = args[2];
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    const std::string fileName(args[1]);
    std::shared_ptr<SystemAnalysis> analysis;
    // The limits Nmax and tol go to MVN and SCIS. For PCM and IPCM they are still read and
    // checked, but not handed on.
    if (method == "PCM")
        analysis = std::make_shared<PCM>(domain, slots.theGFunEvaluator, fileName, systemType,
                                         betaFile, rhoFile);
    else if (method == "IPCM")
        analysis = std::make_shared<IPCM>(domain, slots.theGFunEvaluator, fileName, systemType,
                                          betaFile, rhoFile);
    else if (method == "MVN")
        analysis = std::make_shared<MVNcdf>(domain, slots.theGFunEvaluator, fileName, systemType,
                                            betaFile, rhoFile, Nmax, tol);
    else if (method == "SCIS")
        analysis = std::make_shared<SCIS>(domain, slots.theGFunEvaluator, fileName, systemType,
                                          betaFile, rhoFile, Nmax, tol);
    else
        args.fail("ERROR: Invalid system reliability analysis type input:", method, "\n");
    // Data files that cannot be read fail the command rather than end the program.
    args.check(analysis->initialize() >= 0,
               "SystemAnalysis::SystemAnalysis() ERROR - SystemAnalysis failed to initialize", "\n",
               "ERROR: Could not create theSystemAnalysis. ", "\n");
    // Stored after initialize has succeeded, so the slot does not receive an analysis without its
    // data, but before the run, so it stays there even if the run then fails.
    slots.theSystemAnalysis = analysis;
    failUnlessRan(args, analysis->analyze() >= 0,
                  "the system reliability analysis could not be run");
}

void runImportanceSamplingAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theImportanceSamplingAnalysis.reset();
    args.check(commands.checkReliabilityInput() == 0);
    requireSamplingComponents(args, commands.slots(), true);
    requireGenerator(args, commands);
    // The command and the output name make 2 words, and five options with a value each make 10
    // more, hence 12. The even count ensures that each option has a word after it, which the loop
    // reads at i + 1.
    args.check(args.size() >= 2 && args.size() <= 12 && args.size() % 2 == 0,
               "ERROR: Wrong number of arguments to Sampling analysis", "\n");
    // The chosen number is passed to the analysis as a plain integer, so these values have to
    // agree with the ones its class works with.
    enum { failureProbability = 1, responseStatistics = 2, saveGvalues = 3, outCrossing = 4 };
    int type = failureProbability, printFlag = 0, numberOfSimulations = 1000;
    double variance = 1.0, targetCOV = 0.05;
    // The variance is captured by reference, so each call tests the value of that moment. Two
    // options call this because either may come first: `-variance 2 -type responseStatistics`
    // fails at `-type`, and the reverse order fails at `-variance`.
    auto checkVariance = [&] {
        args.check(variance == 1.0, "ERROR:: sampling variance must be 1.0 for ", "\n",
                   " response statistics sampling.", "\n");
    };
    for (int i = 2; i < args.size(); i += 2) {
        const std::string_view option = args[i], value = args[i + 1];
        // The value is read above as plain text for the choice of type; the numeric options need
        // the reading position on it as well.
        args.seek(i + 1);
        if (option == "-type") {
            if (value == "failureProbability")
                type = failureProbability;
            else if (value == "outCrossingFailureProbability")
                type = outCrossing;
            else if (value == "responseStatistics")
                type = responseStatistics;
            else if (value == "saveGvalues")
                type = saveGvalues;
            else
                args.fail("ERROR: invalid input: type \n");
            if (type == responseStatistics || type == saveGvalues)
                checkVariance();
        } else if (option == "-variance") {
            variance = args.real("ERROR: invalid input: samplingVariance \n");
            if (type == responseStatistics)
                checkVariance();
        } else if (option == "-maxNum") {
            // A count of samples that is not a positive integer would estimate 0 / 0.
            const std::optional<int> count = args.tryInteger();
            args.check(count && *count > 0, "ERROR: invalid input: numberOfSimulations \n");
            numberOfSimulations = *count;
        } else if (option == "-targetCOV") {
            targetCOV = args.real("ERROR: invalid input: targetCOV \n");
        } else if (option == "-print") {
            // The flag's meaning depends on the type too, but the two are compared after the loop,
            // when both are known.
            printFlag = args.integer("ERROR: invalid input: printFlag \n");
        } else {
            args.fail("ERROR: invalid input to sampling analysis. ", "\n");
        }
    }
    // Tested here and not inside the loop, so that the order of `-type` and `-print` makes no
    // difference.
    args.check(!(type == responseStatistics && printFlag == 2),
               "ERROR:: The restart option of the sampling analysis cannot be ", "\n",
               " used together with the response statistics option. ", "\n");
    auto analysis = std::make_shared<ImportanceSamplingAnalysis>(
        commands.getReliabilityDomain(), commands.getStructuralDomain(),
        slots.theProbabilityTransformation, slots.theGFunEvaluator,
        commands.sharedRandomNumberGenerator(), numberOfSimulations, targetCOV, variance, printFlag,
        std::string(args[1]), type);
    // The slot is filled before the run, so the analysis remains there even when the run fails
    // below.
    slots.theImportanceSamplingAnalysis = analysis;
    const AnalysisRun run(args, commands.getReliabilityDomain());
    const int ran = analysis->analyze();
    // The analysis gives its own reason here. Where that is empty, the helper falls back to the
    // last message written.
    failUnlessRan(args, ran >= 0, "the importance sampling analysis could not be run",
                  analysis->getReason());
}

// Reads option pairs, chooses the point to draw the lines about, runs the analysis and returns its
// two numbers. The point comes from the last FORM analysis where that has one for the active
// function, so running FORM beforehand changes what this command does.
void runOrthogonalPlaneSamplingAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theOrthogonalSamplingAnalysis.reset();
    args.check(commands.checkReliabilityInput() == 0);
    requireSamplingComponents(args, commands.slots(), true);
    requireGenerator(args, commands);
    args.check(args.size() >= 3,
               "command: runOrthogonalPlaneSamplingAnalysis  -fileName filename?  -maxNum "
               "number?   -type  analysisType? -targetCOV cov? -print printFlag? ",
               " -funcTol tol1? -varTol tol2? -maxIter iter?", "\n");
    bool named = false;
    std::string fileName;
    int numberOfSimulations = 1000, type = OrthogonalPlaneSamplingAnalysis::failureProbabilityMode;
    int printFlag = 1, maxIter = 20;
    double targetCOV = 0.05, funcTol = 0.00001, varTol = 0.001, littleDt = 0.001;
    // There is no fixed output name at index 1 in this command, so the options start there and the
    // file name is an option like the others.
    for (int i = 1; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        args.seek(i + 1);
        if (option == "-fileName" || option == "-filename") {
            fileName = std::string(args.word("ERROR: invalid input: fileName \n"));
            named = true;
        } else if (option == "-maxNum" || option == "-maxnum") {
            // The range begins at 1, so zero and negative counts fail here, before an estimate
            // could be divided by them.
            numberOfSimulations = args.integerIn(
                1, std::numeric_limits<int>::max(), "ERROR: runOrthogonalPlaneSamplingAnalysis ",
                option, " ", args.peek(), " is not a count of samples from 1\n");
        } else if (option == "-type") {
            const std::string_view word = args.word("ERROR: invalid input: type \n");
            if (word == "failureProbability")
                type = OrthogonalPlaneSamplingAnalysis::failureProbabilityMode;
            else if (word == "outCrossing")
                type = OrthogonalPlaneSamplingAnalysis::outCrossing;
        } else if (option == "-targetCOV") {
            targetCOV = args.real("ERROR: invalid input: targetCOV \n");
        } else if (option == "-print") {
            printFlag = args.integer("ERROR: invalid input: printFlag \n");
        } else if (option == "-funcTol") {
            funcTol = args.real("ERROR: invalid input: funcTol \n");
        } else if (option == "-varTol") {
            varTol = args.real("ERROR: invalid input: varTol \n");
        } else if (option == "-maxIter") {
            maxIter = args.integerIn(1, std::numeric_limits<int>::max(),
                                     "ERROR: runOrthogonalPlaneSamplingAnalysis -maxIter ",
                                     args.peek(), " is not a count of iterations from 1\n");
        } else if (option == "-littleDt") {
            littleDt = args.real("ERROR: invalid input: littleDt \n");
        } else {
            args.fail("ERROR: invalid input to sampling analysis. ", "\n");
        }
    }
    // Its report goes to the file named; there is no default name.
    args.check(named, "ERROR: runOrthogonalPlaneSamplingAnalysis needs -fileName \n");
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    // The lines are drawn about the design point of the active limit-state function that the
    // last FORM analysis found, and else about the start point.
    Vector startPoint(domain.getNumberOfRandomVariables());
    // The start values are the fallback, and they fix the length and the order of the point: one
    // entry for each random variable, by index.
    for (int i = 0; i < startPoint.Size(); ++i)
        startPoint(i) = domain.getRandomVariablePtrFromIndex(i)->getStartValue();
    const int active = domain.getTagOfActiveLimitStateFunction();
    // The analysis in the slot may have found design points for other functions and none for the
    // active one, so its presence alone is not enough.
    if (slots.theFORMAnalysis && slots.theFORMAnalysis->hasDesignPoint(active)) {
        Vector designPoint(startPoint.Size());
        bool found = true;
        // The point is collected in a separate vector, and the loop stops at the first missing
        // element, which the Tcl evaluator gives as NaN. If the second of three entries is
        // missing, the start point stays whole instead of becoming a mixture of both.
        for (int i = 0; i < designPoint.Size() && found; ++i) {
            // The element is keyed by the tags of the function and the variable, while the vector
            // is filled by index, so the index is turned into a tag here.
            designPoint(i) = slots.theGFunEvaluator->getResponseVariable(
                "designPointXFORM", active, domain.getRandomVariablePtrFromIndex(i)->getTag());
            found = !std::isnan(designPoint(i));
        }
        if (found)
            startPoint = designPoint;
    }
    auto analysis = std::make_shared<OrthogonalPlaneSamplingAnalysis>(
        domain, commands.getStructuralDomain(), slots.theProbabilityTransformation,
        slots.theGFunEvaluator, commands.sharedRandomNumberGenerator(), numberOfSimulations,
        maxIter, targetCOV, printFlag, fileName, startPoint, type, funcTol, varTol, littleDt);
    slots.theOrthogonalSamplingAnalysis = analysis;
    // Made after the point has been read and before the run, and alive until the result below has
    // been set. If the run is ended from within, its destructor replaces the failure's result with
    // the recorded ending.
    const AnalysisRun run(args, domain);
    const int ran = analysis->analyze();
    // Leaves the command on a failure, so the pair below is set for completed runs alone. It is
    // two numbers with a space between, which a script can read as a Tcl list.
    failUnlessRan(args, ran >= 0, "the orthogonal-plane sampling analysis could not be run",
                  analysis->getReason());
    // The estimate is the result, since under -print 0 it reaches no file and no line.
    args.setResult(tclNumber(analysis->getFailureProbability()) + " " +
                   tclNumber(analysis->getCov()));
}

// Samples by running a script instead of evaluating limit-state functions. It reaches the
// interpreter through a callable built below, so the analysis class itself is handed no Tcl type.
void runMonteCarloResponseAnalysisCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theMonteCarloResponseAnalysis.reset();
    args.check(commands.checkReliabilityInput() == 0);
    // No evaluator is demanded, as the samples come from the script.
    requireSamplingComponents(args, commands.slots(), false);
    requireGenerator(args, commands);
    args.check(args.size() >= 4,
               "ERROR: Wrong number of arguments to runMonteCarloResponseAnalysis", "\n",
               "command: runMonteCarloResponseAnalysis  -outPutFile  m.out -maxNum 1000 -print 1 "
               "-tclFileToRun test.tcl",
               "\n");
    int numberOfSimulations = 1000, printFlag = 0, seed = 1;
    std::string outputFile, scriptFile;
    // Options are taken one by one and not in pairs, so an unknown word is skipped alone and a
    // value behind it is looked at as the next option.
    for (args.seek(1); args.more();) {
        if (args.accept("-maxNum", "-maxnum")) {
            numberOfSimulations = args.integer("ERROR: invalid input: numberOfSimulations \n");
            // A run of no samples empties the sample file; fewer than none is no count.
            args.check(numberOfSimulations >= 0,
                       "ERROR: runMonteCarloResponseAnalysis -maxNum must be a count of samples, "
                       "not ",
                       numberOfSimulations, "\n");
        } else if (args.accept("-print", "-printFlag"))
            printFlag = args.integer("ERROR: invalid input: printFlag \n");
        else if (args.accept("-outPutFile", "-outputfile"))
            outputFile = std::string(args.word("ERROR: invalid input: outPutFile \n"));
        else if (args.accept("-tclFileToRun", "-TclFileToRun"))
            scriptFile = std::string(args.word("ERROR: invalid input: tclFileToRun \n"));
        else if (args.accept("-seed"))
            seed = args.integer("ERROR: invalid input: seed \n");
        else {
            // An unknown word brings a warning here and the command goes on, whereas the other two
            // sampling commands fail on one.
            report("warning: unknown command: ", args.peek(), "\n");
            args.skip();
        }
    }
    Tcl_Interp* tcl = args.interpreter().tcl();
    std::shared_ptr<DomainUse> use = commands.getReliabilityDomain().shareUse();
    // The pointer and the shared use are captured by value. The analysis stays in its slot after
    // the command has returned, and references to these locals would then dangle.
    auto runner = [tcl, use](const std::string& script, bool isFile) {
        const int code = isFile ? Tcl_EvalFile(tcl, script.c_str()) : Tcl_Eval(tcl, script.c_str());
        // Asked after each script and before its code is turned into a return value, so a refused
        // change is noticed even if the script caught the error and ended with ok.
        use->endIfRefused();
        // Tcl's codes are reduced to the convention that the commands here test for: 0 for ok and
        // -1 for everything else.
        return code == TCL_OK ? 0 : -1;
    };
    auto analysis = std::make_shared<MonteCarloResponseAnalysis>(
        commands.getReliabilityDomain(), runner, slots.theProbabilityTransformation,
        commands.sharedRandomNumberGenerator(), numberOfSimulations, printFlag, outputFile,
        scriptFile, seed);
    // Stored before the run, so a failed run leaves its analysis in the slot until the next call
    // of this command empties it.
    slots.theMonteCarloResponseAnalysis = analysis;
    const AnalysisRun run(args, commands.getReliabilityDomain());
    failUnlessRan(args, analysis->analyze() >= 0,
                  "the Monte Carlo response analysis could not be run");
}

void printReliabilityCommand(Arguments& args) {
    // A further word changes the print flag from 0 to 1 whatever it says. The text goes to the
    // error stream, and the command's result is not set.
    theCommandSet(args).getReliabilityDomain().Print(theErrorStream, args.size() > 1 ? 1 : 0);
}

} // namespace

Commands timeInvariantAnalysisCommands() {
    // The table is static, so it still exists when the returned commands are used after this call.
    static const Command commands[] = {
        {"runFORMAnalysis", runFORMAnalysisCommand},
        {"runFOSMAnalysis", runFOSMAnalysisCommand},
        {"runGFunVizAnalysis", runGFunVizAnalysisCommand},
        {"runSORMAnalysis", runSORMAnalysisCommand},
        {"runSystemAnalysis", runSystemAnalysisCommand},
        {"runImportanceSamplingAnalysis", runImportanceSamplingAnalysisCommand},
        {"printReliability", printReliabilityCommand},
        {"runMonteCarloResponseAnalysis", runMonteCarloResponseAnalysisCommand},
        {"runOrthogonalPlaneSamplingAnalysis", runOrthogonalPlaneSamplingAnalysisCommand},
        {"computeHessian", computeHessianCommand},
    };
    return commands;
}

} // namespace velmora
