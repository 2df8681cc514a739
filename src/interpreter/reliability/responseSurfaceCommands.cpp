// The commands that look at the limit-state surface around a design point read from a file: its
// tables over principal planes, and the failure probability from a response surface fitted there.
// Each builds its analysis from the chosen components, runs it once and keeps nothing.

#include "interpreter/WordList.h"
#include "interpreter/reliability/AnalysisRun.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/responsesurface/DP_RSM_Sim.h"
#include "reliability/responsesurface/MultiDimVisPrincPlane.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <tcl.h>

namespace velmora {

namespace {

/// Up to n numbers of the design-point file; those it lacks stay 0.
Vector readDesignPoint(const std::string& fileName, int n) {
    std::ifstream file(fileName);
    if (!file)
        fatalError("ERROR: designpoint can not read from file ", fileName, "\n");
    Vector point(n);
    // The loop needs no body, since the extraction sits in its condition. It stops at the end of
    // the file or at the first word that is not a number, and further numbers are ignored. With n
    // = 3 and a file holding 1.5 2, the point is (1.5, 2, 0).
    for (int i = 0; i < n && file >> point(i); ++i) {
    }
    return point;
}

/// The n x n Hessian of the file, row by row or column by column; none, after a warning, when the
/// file cannot be opened.
std::optional<Matrix> readHessian(const std::string& fileName, int n, bool byColumns) {
    std::ifstream file(fileName);
    if (!file) {
        report("warning: no data in hessianfrom file: ", fileName, "\n");
        // A file that cannot be opened is no failure here, unlike one that opens but holds too few
        // numbers. The caller gets an empty optional and the command goes on.
        return std::nullopt;
    }
    Matrix hessian(n, n);
    for (int first = 0; first < n; ++first)
        for (int second = 0; second < n; ++second) {
            double value = 0.0;
            // Fewer than n * n numbers, or a word that is no number, ends here. Numbers after the
            // first n * n are not looked at.
            if (!(file >> value))
                fatalError("-saveHessian, size of Hessian in file: ", fileName, "is wrong", "\n");
            (byColumns ? hessian(second, first) : hessian(first, second)) = value;
        }
    return hessian;
}

/// The numbers of a Tcl list, in groups of four: an axis or plane number, a minimum, a maximum and
/// a count of points. A list that does not split, a word that is not a number, or a number or a
/// count of a group that is no whole number in its range fails the command.
Vector readGridInfo(Arguments& args) {
    constexpr int fewestPoints = 2;
    WordList list;
    // The word after -gridInfo is one Tcl list, so the script must brace it. The split must
    // succeed before the size of the list is used to size the vector.
    args.check(list.split(args.word("WARNING problem splitting path list in gridInfo\n")),
               "WARNING problem splitting path list in gridInfo\n");
    Vector numbers(list.size());
    for (int i = 0; i < list.size(); ++i) {
        // The view points into the words of list, so list has to stay alive for the whole loop.
        const std::string_view item = list.words()[static_cast<std::size_t>(i)];
        // Each item gets a one-word argument list of its own, read from position 0. That way it
        // goes through the same number parsing as an ordinary option value, without moving the
        // position of args.
        Arguments one(args.interpreter(), Words(&item, 1), 0);
        const double value = one.real("WARNING problem reading path data value ", item, "\n");
        numbers(i) = value;
        const bool isCount = i % 4 == 3;
        // Positions 1 and 2 of a group are the minimum and the maximum, which may be any real
        // number. In {-1 -3.5 3.5 11}, only -1 and 11 go on to the whole-number test.
        if (!isCount && i % 4 != 0)
            continue;
        const int low = isCount ? fewestPoints : std::numeric_limits<int>::min();
        // NaN fails the comparison with its truncation and an infinity fails the upper bound, so
        // what passes converts to int without loss. A count of 1 or of 2.5 is refused, while a
        // negative axis number is accepted. The group in the message counts from 1, so item 5 of
        // the list belongs to group 2.
        args.check(value == std::trunc(value) && value >= low &&
                       value <= std::numeric_limits<int>::max(),
                   "WARNING -gridInfo - the ", isCount ? "count of points " : "number ", item,
                   " of group ", i / 4 + 1, " is not a whole number from ", low, " to ",
                   std::numeric_limits<int>::max(), "\n");
    }
    return numbers;
}

/// Reads an option that both kinds of command take; false for any other word.
bool acceptDesignPointOption(Arguments& args, int n, DesignPointInputs& inputs,
                             bool hessianByColumns) {
    // Each branch consumes its option and the value after it. When no option matches, no word is
    // consumed, so the caller can try the same word against its own options.
    if (args.accept("-designPt", "-designPoint")) {
        inputs.designPoint =
            readDesignPoint(std::string(args.word("ERROR: invalid input: designPt \n")), n);
    } else if (args.accept("-ndir")) {
        inputs.ndir = args.integer("ERROR: invalid input: numPPlane \n");
    } else if (args.accept("-output")) {
        inputs.outputFileName = std::string(args.word("ERROR: invalid input: output \n"));
    } else if (args.accept("-gridInfo")) {
        inputs.gridInfo = readGridInfo(args);
    } else if (args.accept("-saveHessian")) {
        // The name is stored before the file is read. If the file cannot be opened, the name is
        // kept and the Hessian is empty.
        inputs.hessianFileName = std::string(args.word("ERROR: invalid input: saveHessian \n"));
        inputs.hessian = readHessian(inputs.hessianFileName, n, hessianByColumns);
    } else {
        return false;
    }
    return true;
}

// Returns the slots only once the evaluator, the gradient evaluator and the transformation are all
// present. The analysis name serves the error text alone.
ReliabilitySlots& needComponents(Arguments& args, const char* analysis) {
    ReliabilitySlots& slots = theCommandSet(args).slots();
    args.check(slots.theGFunEvaluator != nullptr, "Need theGFunEvaluator before a ", analysis,
               " can be created", "\n");
    args.check(slots.theGradientEvaluator != nullptr, "Need theGradientEvaluator before a ",
               analysis, " can be created", "\n");
    args.check(slots.theProbabilityTransformation != nullptr,
               "Need theProbabilityTransformation before a ", analysis, " can be created", "\n");
    return slots;
}

/// Runs a line of script in the command's interpreter.
auto scriptRunner(Arguments& args) {
    Tcl_Interp* tcl = args.interpreter().tcl();
    // The callable holds a share of this object and the bare interpreter pointer, both by value.
    // It can therefore outlive this function and args, but not the interpreter.
    std::shared_ptr<DomainUse> use = theCommandSet(args).getReliabilityDomain().shareUse();
    return [tcl, use](const std::string& script) {
        const int code = Tcl_Eval(tcl, script.c_str());
        // This comes straight after the evaluation and before the code is turned into a result, so
        // a script that was refused is dealt with first.
        use->endIfRefused();
        // Any code but TCL_OK counts as a failure, and that includes the codes left by return,
        // break and continue at the top level of the script.
        return code == TCL_OK ? 0 : -1;
    };
}

// Checks the components first, then reads the options into the settings, then builds and runs the
// analysis. Nothing is stored in a slot, so the analysis is gone when the command returns.
void runMultiDimVisualPrinPlaneCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = needComponents(args, "MultiDimVisPrincPlane");
    const int n = commands.getReliabilityDomain().getNumberOfRandomVariables();
    MultiDimVisPrincPlane::Settings settings;
    // Sized before the options are read, so that without -designPt the point is the origin with
    // one entry for each random variable.
    settings.designPoint = Vector(n);
    for (args.seek(1); args.more();) {
        // The Hessian file is read row by row here, whereas the response-surface commands read
        // theirs column by column.
        if (acceptDesignPointOption(args, n, settings, false))
            continue;
        if (args.accept("-funSurf", "-FunSurf")) {
            const std::string_view word = args.word("ERROR: invalid input: funSurf \n");
            if (word == "function")
                settings.funSurf = 1;
            else if (word == "surface")
                settings.funSurf = 0;
        } else if (args.accept("-timeVariant")) {
            settings.timeVariant = 1;
        } else if (args.accept("-littleDt")) {
            settings.littleDt = args.real("ERROR: invalid input: littleDt \n");
        } else {
            // An unknown word is reported and skipped, not refused. A mistyped option that had a
            // value gives two reports, one for the option and one for the value.
            report("unknown command: ", args.peek(), "\n");
            args.skip();
        }
    }
    MultiDimVisPrincPlane analysis(commands.getReliabilityDomain(), commands.getStructuralDomain(),
                                   slots.theGFunEvaluator, slots.theProbabilityTransformation,
                                   slots.theGradientEvaluator, scriptRunner(args),
                                   std::move(settings));
    // Must be declared after the analysis and before analyze(). Locals are destroyed in reverse
    // order, so the run ends while the analysis still exists.
    const AnalysisRun run(args, commands.getReliabilityDomain());
    failUnlessRan(args, analysis.analyze() >= 0,
                  "the principal-plane visualisation could not be run");
}

template <bool timeVariant>
void runResponseSurfaceCommand(Arguments& args) {
    // One body serves both simulation commands. The template flag decides which options are known,
    // which checks apply and which class is built.
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    args.check(
        commands.sharedRandomNumberGenerator() != nullptr && slots.theGFunEvaluator != nullptr &&
            slots.theProbabilityTransformation != nullptr && slots.theGradientEvaluator != nullptr,
        "theRandomNumberGenerator ==0)||(theGFunEvaluator)||(theProbabilityTransformation==0) "
        "||(theGradientEvaluator==0)",
        "\n");
    const int n = commands.getReliabilityDomain().getNumberOfRandomVariables();
    ResponseSurfaceSettings settings;
    settings.designPoint = Vector(n);
    // Zero stands for a value not given; the time-variant check below relies on it.
    double littleDt = 0.0, impulseInterval = 0.0;
    for (args.seek(1); args.more();) {
        if (acceptDesignPointOption(args, n, settings, true))
            continue;
        if (args.accept("-surfaceDesign")) {
            settings.surfaceDesign =
                std::string(args.word("ERROR: invalid input: surfaceDesign \n"));
        } else if (args.accept("-experimentalPointRule")) {
            settings.experimentalPointRule =
                std::string(args.word("ERROR: invalid input: experimentalPointRule \n"));
        } else if (args.accept("-simulation")) {
            settings.simulation = std::string(args.word("ERROR: invalid input: simulation \n"));
        } else if (args.accept("-tarCOV")) {
            settings.targetCOV = args.real("ERROR: invalid input: tarCov \n");
        } else if (args.accept("-numSimulation")) {
            settings.numberOfSimulations =
                args.integer("ERROR: invalid input: numOfSimulations \n");
        } else if (timeVariant && args.accept("-littleDt")) {
            littleDt = args.real("ERROR: invalid input: littleDt \n");
        } else if (timeVariant && args.accept("-ImpulseInterval")) {
            impulseInterval = args.real("ERROR: invalid input: ImpulseInterval \n");
        } else {
            report("unknown command: ", args.peek(), "\n");
            args.skip();
        }
    }
    const auto runner = scriptRunner(args);
    std::unique_ptr<DP_RSM_Sim> analysis;
    if constexpr (timeVariant) {
        // Both time values are compulsory, and one given as 0 is refused just like one left out.
        // The message shows the expected form of the whole command.
        args.check(args.size() > 1 && littleDt != 0.0 && impulseInterval != 0.0,
                   "not enough parameters. command: ", "\n",
                   "runDP_RSM_SimTimeVariantAnalysis -designPt dp.out  -output results.out  -ndir "
                   "$n <-experimentalPointRule Uniform -gridInfo {-1  minY  maxY nPts 0  minY  "
                   "maxY nPts0 1 minX1  maxX1 nPts1 ..}>",
                   "\n",
                   "-saveHessian hession.out <-surfaceDesign UnivariateDecomposition -simulation "
                   "ImportanceSampling -tarCOV 0.1 -numSimulation 100000> -littleDt dt "
                   "-ImpulseInterval Dt",
                   "\n");
        // The settings are moved into the analysis, so they must not be read after this point. The
        // same holds in the other branch.
        analysis = std::make_unique<DP_RSM_Sim_TimeVariant>(
            commands.getReliabilityDomain(), commands.getStructuralDomain(), slots.theGFunEvaluator,
            slots.theProbabilityTransformation, slots.theGradientEvaluator,
            commands.sharedRandomNumberGenerator(), runner, std::move(settings), littleDt,
            impulseInterval);
    } else {
        analysis = std::make_unique<DP_RSM_Sim>(
            commands.getReliabilityDomain(), commands.getStructuralDomain(), slots.theGFunEvaluator,
            slots.theProbabilityTransformation, slots.theGradientEvaluator,
            commands.sharedRandomNumberGenerator(), runner, std::move(settings));
    }
    const AnalysisRun run(args, commands.getReliabilityDomain());
    failUnlessRan(args, analysis->analyze() >= 0,
                  "the response-surface simulation could not be run");
}

} // namespace

// The table is static, so it outlives the call. The two simulation commands are instances of one
// template, and a change to their shared options reaches both.
Commands responseSurfaceCommands() {
    static const Command commands[] = {
        {"runMultiDimVisualPrinPlane", runMultiDimVisualPrinPlaneCommand},
        {"runDP_RSM_SimTimeInvariantAnalysis", runResponseSurfaceCommand<false>},
        {"runDP_RSM_SimTimeVariantAnalysis", runResponseSurfaceCommand<true>},
    };
    return commands;
}

} // namespace velmora
