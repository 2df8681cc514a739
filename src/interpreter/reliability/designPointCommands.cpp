// The commands that choose the pieces of the design-point search and build the search. Each
// empties its own slot first; options come in pairs from word 2.

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/designpoint/MeritFunctionCheck.h"
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"
#include "reliability/designpoint/SearchDirection.h"
#include "reliability/designpoint/SearchWithStepSizeAndStepDirection.h"
#include "reliability/designpoint/StepSizeRule.h"

#include <limits>

namespace velmora {

namespace {

/// Reads the option pairs from word 2: each known name reads its value into its target.
struct RealOption {
    std::string_view name;
    // Points at a local variable of the calling command that already holds the default. An option
    // that does not occur leaves that default untouched, so the variable must be set before the
    // call.
    double* target;
    const char* message;
};

// Steps through the words two at a time and writes each value straight through its pointer. An
// option given twice keeps the later value. No ranges are tested here; a command that has limits
// tests them after the call, as the AdkZhang branch does.
void readRealOptions(Arguments& args, std::initializer_list<RealOption> options,
                     const char* invalid) {
    for (int i = 2; i < args.size(); i += 2) {
        const std::string_view name = args[i];
        // The name is taken by index but the value is read at the cursor, so the cursor must be
        // moved first. In "searchDirection PolakHe -gamma 2 -delta 3" the names are words 2 and 4
        // and the values are words 3 and 5.
        args.seek(i + 1);
        bool known = false;
        for (const RealOption& option : options)
            if (name == option.name) {
                *option.target = args.real(option.message, "\n");
                known = true;
            }
        // An unknown name has to be refused, or a misspelt option would leave its default in force
        // without notice.
        args.check(known, invalid, "\n");
    }
}

// The PolakHe and SQP objects can also serve as merit function checks, so they are kept a second
// time in a slot of their own type, where meritFunctionCheckCommand looks for them. After iHLRF or
// GradientProjection those typed slots stay empty, and a PolakHe or SQP merit check is then
// refused.
void searchDirectionCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    // Its other slots hold the same object, which goes with it.
    slots.theSearchDirection.reset();
    slots.thePolakHeSearchDirection.reset();
    slots.theSQPSearchDirection.reset();
    const std::string_view type = args[1];
    if (type == "iHLRF") {
        args.check(args.size() == 2, "ERROR: Wrong number of arguments to iHLRF search direction. ",
                   "\n");
        slots.theSearchDirection = std::make_shared<HLRFSearchDirection>();
    } else if (type == "PolakHe") {
        double gamma = 1.0, delta = 1.0;
        readRealOptions(args,
                        {{"-gamma", &gamma, "ERROR: invalid input: gamma for Polak-He algorithm"},
                         {"-delta", &delta, "ERROR: invalid input: delta for Polak-He algorithm"}},
                        "ERROR: Invalid input to Polak-He algorithm.");
        // One object with two owners: the typed slot takes a copy of the pointer and the general
        // slot takes the local one. The move has to come last because it leaves the local pointer
        // empty.
        auto direction = std::make_shared<PolakHeSearchDirectionAndMeritFunction>(gamma, delta);
        slots.thePolakHeSearchDirection = direction;
        slots.theSearchDirection = std::move(direction);
    } else if (type == "GradientProjection") {
        args.check(args.size() == 2,
                   "ERROR: Wrong number of arguments to GradientProjection search direction. ",
                   "\n");
        // This direction is built from a step size rule, so stepSizeRule must run before
        // searchDirection. With PolakHe, its own merit check and an Armijo rule the order is the
        // reverse: searchDirection, meritFunctionCheck, stepSizeRule.
        args.check(slots.theStepSizeRule != nullptr,
                   "Need theStepSizeRule before a GradientProjectionSearchDirection can be "
                   "created",
                   "\n");
        // Must stay ahead of the constructor call below, which takes theProbabilityTransformation
        // from its slot: that slot is not tested here, just the result of this call.
        args.check(commands.defaultTransformation() != nullptr);
        args.check(slots.theGFunEvaluator != nullptr,
                   "Need theGFunEvaluator before a GradientProjectionSearchDirection can be "
                   "created",
                   "\n");
        args.check(slots.theRootFindingAlgorithm != nullptr,
                   "Need theRootFindingAlgorithm before a GradientProjectionSearchDirection can "
                   "be created",
                   "\n");
        slots.theSearchDirection = std::make_shared<GradientProjectionSearchDirection>(
            slots.theStepSizeRule, slots.theProbabilityTransformation, slots.theGFunEvaluator,
            slots.theRootFindingAlgorithm);
    } else if (type == "SQP") {
        double c_bar = 200.0, e_bar = 0.5;
        readRealOptions(args,
                        {{"-c_bar", &c_bar, "ERROR: invalid input: c_bar for algorithm"},
                         {"-e_bar", &e_bar, "ERROR: invalid input: e_bar for SQP algorithm"}},
                        "ERROR: Invalid input to SQP algorithm.");
        // Shared between two slots as for PolakHe, so that the SQP merit check can later set its
        // factor on this same object.
        auto direction = std::make_shared<SQPsearchDirectionMeritFunctionAndHessian>(c_bar, e_bar);
        slots.theSQPSearchDirection = direction;
        slots.theSearchDirection = std::move(direction);
    } else {
        // The three slots were emptied at the top, so a mistyped type also drops the direction
        // that was there before.
        args.fail("ERROR: unrecognized type of SearchDirection \n");
    }
}

void meritFunctionCheckCommand(Arguments& args) {
    ReliabilitySlots& slots = theCommandSet(args).slots();
    // Gives up this slot's share and no more. If the check was also the current Polak-He or SQP
    // direction, the direction slots still hold that object and it lives on.
    slots.theMeritFunctionCheck.reset();
    const std::string_view type = args[1];
    if (type == "AdkZhang") {
        double multi = 2.0, add = 10.0, factor = 0.0;
        readRealOptions(args,
                        {{"-multi", &multi, "ERROR: invalid input: multi "},
                         {"-add", &add, "ERROR: invalid input: add "},
                         {"-factor", &factor, "ERROR: invalid input: factor "}},
                        "ERROR: Invalid input to AdkZhang merit function check. ");
        // The defaults 2 and 10 meet both limits, so the test matters once options are given:
        // "-multi 0.5" is refused, "-multi 1 -add 0" is accepted. The factor has no limit here.
        args.check(args.size() == 2 || (multi >= 1.0 && add >= 0.0),
                   "ERROR: Invalid values of multi/add parameters to AdkZhang merit function "
                   "check.",
                   "\n");
        slots.theMeritFunctionCheck =
            std::make_shared<AdkZhangMeritFunctionCheck>(multi, add, factor);
    } else if (type == "PolakHe") {
        // The check is not a new object but the direction itself, so "searchDirection PolakHe"
        // must have run first and must not have been replaced by another type since.
        args.check(slots.thePolakHeSearchDirection != nullptr,
                   "Need thePolakHeSearchDirection before a PolakHe merit function can be created",
                   "\n");
        double factor = 0.5;
        readRealOptions(args, {{"-factor", &factor, "ERROR: invalid input: factor "}},
                        "ERROR: Invalid input to Polak He merit function check. ");
        // Changes the object that theSearchDirection also points to. It runs even when no option
        // is given, so a repeated command without "-factor" puts the value back to 0.5. The
        // options are read first, so a refused one leaves the direction as it was.
        slots.thePolakHeSearchDirection->setAlpha(factor);
        slots.theMeritFunctionCheck = slots.thePolakHeSearchDirection;
    } else if (type == "SQP") {
        args.check(slots.theSQPSearchDirection != nullptr,
                   "Need theSQPSearchDirection before a SQP merit function can be created", "\n");
        double factor = 0.5;
        readRealOptions(args, {{"-factor", &factor, "ERROR: invalid input: factor "}},
                        "ERROR: Invalid input to SQP merit function check. ");
        // As for Polak-He, this acts on the shared direction object, and the default of 0.5 is
        // written when "-factor" is absent.
        slots.theSQPSearchDirection->setAlpha(factor);
        slots.theMeritFunctionCheck = slots.theSQPSearchDirection;
    } else {
        args.fail("ERROR: unrecognized type of MeritFunctionCheck \n");
    }
}

// An Armijo rule needs a limit-state evaluator, a transformation and a merit function check to
// exist beforehand. A Fixed rule needs none of them, so it can be made at any point in the script.
void stepSizeRuleCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theStepSizeRule.reset();
    const std::string_view type = args[1];
    if (type == "Armijo") {
        args.check(slots.theGFunEvaluator != nullptr,
                   "Need theGFunEvaluator before an ArmijoStepSizeRule can be created", "\n");
        args.check(commands.defaultTransformation() != nullptr);
        args.check(slots.theMeritFunctionCheck != nullptr,
                   "Need theMeritFunctionCheck before a ArmijoStepSizeRule can be created", "\n");
        // The defaults come with the structure; an option overwrites just the fields it names.
        ArmijoStepSizeRule::Parameters parameters;
        // Moves by cursor instead of in pairs, because "-initial" takes two values and "-sphere"
        // takes three. In "stepSizeRule Armijo -initial 1.0 3 -maxNum 5" the second option is word
        // 5, which a stride of two from word 2 would miss.
        for (args.seek(2); args.more();) {
            if (args.accept("-print")) {
                parameters.printFlag = args.integer("ERROR: invalid input: printFlag \n");
            } else if (args.accept("-maxNum")) {
                parameters.maxNumReductions =
                    args.integer("ERROR: invalid input: maxNumReductions \n");
                // Zero is accepted and means that no reductions are allowed for; just a negative
                // count is refused.
                args.check(parameters.maxNumReductions >= 0,
                           "ERROR: invalid input: maxNumReductions ", parameters.maxNumReductions,
                           " is negative\n");
            } else if (args.accept("-base")) {
                parameters.base = args.real("ERROR: invalid input: base \n");
            } else if (args.accept("-initial")) {
                // Two values in fixed order: the real b0 first, then the whole number of short
                // steps. Swapping the reads would change what existing scripts mean.
                parameters.b0 = args.real("ERROR: invalid input: b0 \n");
                parameters.numberOfShortSteps =
                    args.integer("ERROR: invalid input: numberOfShortSteps \n");
                args.check(parameters.numberOfShortSteps >= 0,
                           "ERROR: invalid input: numberOfShortSteps ",
                           parameters.numberOfShortSteps, " is negative\n");
            } else if (args.accept("-sphere")) {
                // Takes three reals in this order: radius, surfaceDistance, evolution. All three
                // must be present, since there is no way to give one alone.
                parameters.radius = args.real("ERROR: invalid input: radius \n");
                parameters.surfaceDistance = args.real("ERROR: invalid input: surfaceDistance \n");
                parameters.evolution = args.real("ERROR: invalid input: evolution \n");
            } else {
                args.fail("ERROR: Invalid input to Armijo rule. ", "\n");
            }
        }
        slots.theStepSizeRule = std::make_shared<ArmijoStepSizeRule>(
            commands.getReliabilityDomain(), slots.theGFunEvaluator,
            slots.theProbabilityTransformation, slots.theMeritFunctionCheck,
            slots.theRootFindingAlgorithm, parameters);
    } else if (type == "Fixed") {
        double stepSize = 1.0;
        readRealOptions(
            args,
            {{"-stepSize", &stepSize, "ERROR: Invalid step size input to Fixed step size rule."}},
            "ERROR: Invalid input to Fixed step size rule. ");
        slots.theStepSizeRule = std::make_shared<FixedStepSizeRule>(stepSize);
    } else {
        args.fail("ERROR: unrecognized type of StepSizeRule \n");
    }
}

// Both types take the same four options and the same constructor arguments, so one loop serves
// them and the type decides just the error text and the class that is built.
void reliabilityConvergenceCheckCommand(Arguments& args) {
    ReliabilitySlots& slots = theCommandSet(args).slots();
    slots.theReliabilityConvergenceCheck.reset();
    args.check(args.size() >= 2,
               "ERROR: Wrong number of arguments to reliability convergence check.", "\n");
    const std::string_view type = args[1];
    const bool standard = type == "Standard";
    // The type is settled before any option is read, so from here on a false "standard" can be
    // taken to mean OptimalityCondition.
    if (!standard && type != "OptimalityCondition")
        args.fail("ERROR: unrecognized type of ReliabilityConvergenceCheck \n");
    double e1 = 0.001, e2 = 0.001, scaleValue = 0.0;
    int print = 1;
    // Pairs are read here and not through readRealOptions because "-print" takes an integer, while
    // that helper writes to doubles.
    for (int i = 2; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        args.seek(i + 1);
        if (option == "-e1")
            e1 = args.real("ERROR: invalid input: e1 \n");
        else if (option == "-e2")
            e2 = args.real("ERROR: invalid input: e2 \n");
        else if (option == "-print")
            print = args.integer("ERROR: invalid input: print \n");
        else if (option == "-scaleValue")
            scaleValue = args.real("ERROR: invalid input: scaleValue \n");
        else if (standard)
            args.fail("ERROR: Invalid input to standard reliability convergence check. ", "\n");
        else
            args.fail("ERROR: Invalid input to optimality condition reliability convergence "
                      "check. ",
                      "\n");
    }
    if (standard)
        slots.theReliabilityConvergenceCheck =
            std::make_shared<StandardReliabilityConvergenceCheck>(e1, e2, scaleValue, print);
    else
        slots.theReliabilityConvergenceCheck =
            std::make_shared<OptimalityConditionReliabilityConvergenceCheck>(e1, e2, scaleValue,
                                                                             print);
}

// The last command of the set to run: it gathers the pieces that the others left in the slots and
// refuses to go on without them. Prerequisites are tested before the options, so a missing piece
// is reported ahead of a bad option.
void findDesignPointCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    ReliabilitySlots& slots = commands.slots();
    slots.theFindDesignPointAlgorithm.reset();
    args.check(args.size() >= 2, "ERROR: Wrong number of arguments to find design point algorithm.",
               "\n");
    const std::string_view type = args[1];
    const bool stepSearch = type == "StepSearch";
    if (!stepSearch && type != "NewStepSearch")
        args.fail("ERROR: unrecognized type of FindDesignPointAlgorithm Algorithm \n");

    // The order of these tests decides which missing piece is named when several are absent:
    // evaluator, gradient evaluator, step size rule, direction, transformation, convergence check.
    args.check(slots.theGFunEvaluator != nullptr,
               "Need theGFunEvaluator before a FindDesignPointAlgorithm can be created", "\n");
    args.check(slots.theGradientEvaluator != nullptr,
               "Need theGradientEvaluator before a FindDesignPointAlgorithm can be created", "\n");
    args.check(slots.theStepSizeRule != nullptr,
               "Need theStepSizeRule before a FindDesignPointAlgorithm can be created", "\n");
    args.check(slots.theSearchDirection != nullptr,
               "Need theSearchDirection before a FindDesignPointAlgorithm can be created", "\n");
    // A missing transformation does not end the command as the other missing pieces do; a default
    // is asked for and the message is a notice. A transformation that is already set is kept.
    if (!slots.theProbabilityTransformation) {
        constexpr const char* need =
            "Need theProbabilityTransformation before a FindDesignPointAlgorithm can be created";
        // The two types give the same notice at different moments: NewStepSearch before the
        // default is asked for, StepSearch after. If the default cannot be had, StepSearch
        // therefore stops without the notice.
        if (!stepSearch)
            report(need, "\n");
        args.check(commands.defaultTransformation() != nullptr);
        if (stepSearch)
            report(need, "\n");
    }
    args.check(slots.theReliabilityConvergenceCheck != nullptr,
               "Need theReliabilityConvergenceCheck before a FindDesignPointAlgorithm can be "
               "created",
               "\n");

    // The order of this table is part of the behaviour: an option's place, counted from 1, becomes
    // printFlag. "-printDesignPointY" stands fourth and gives 4, so a new entry in the middle
    // would renumber those after it.
    static constexpr std::string_view printOptions[] = {
        "-printAllPointsX",   "-printAllPointsY",    "-printDesignPointX",
        "-printDesignPointY", "-printCurrentPointX", "-printCurrentPointY"};
    // A printFlag of 0 means that no print option was given, which is why the table counts from 1.
    int maxNumIter = 100, printFlag = 0;
    std::string fileNamePrint = "initialized";
    for (int i = 2; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        args.seek(i + 1);
        if (option == "-maxNumIter") {
            // A search of no step finds nothing; a count beyond an int reads as a negative one.
            maxNumIter = args.integerIn(1, std::numeric_limits<int>::max(),
                                        "ERROR: invalid input: maxNumIter \n");
            continue;
        }
        bool known = false;
        // The bound 6 must match the number of entries in printOptions, which is indexed by flag -
        // 1.
        for (int flag = 1; flag <= 6; ++flag) {
            if (option == printOptions[flag - 1]) {
                // The word after a print option is a file name. There is one name and one flag for
                // all six options, so with several of them the last one wins.
                fileNamePrint = std::string(args.word(
                    "ERROR: Invalid input to ", "SearchWithStepSizeAndStepDirection. ", "\n"));
                // For NewStepSearch the file name is still read, so that its options are checked
                // in the same way, but the flag stays 0.
                if (stepSearch)
                    printFlag = flag;
                known = true;
            }
        }
        args.check(known, "ERROR: Invalid input to SearchWithStepSizeAndStepDirection. ", "\n");
    }
    // The other search that this command names is not made here.
    args.check(stepSearch, "ERROR: could not create theFindDesignPointAlgorithm \n");
    // Reached by StepSearch alone. The transformation is read from its slot here, after the step
    // above that asks for a default, so that step cannot be moved below this call.
    slots.theFindDesignPointAlgorithm = std::make_shared<SearchWithStepSizeAndStepDirection>(
        maxNumIter, commands.getReliabilityDomain(), commands.getStructuralDomain(),
        SearchWithStepSizeAndStepDirection::Components{
            slots.theGFunEvaluator, slots.theGradientEvaluator, slots.theStepSizeRule,
            slots.theSearchDirection, slots.theProbabilityTransformation,
            slots.theReliabilityConvergenceCheck},
        printFlag, std::move(fileNamePrint));
}

} // namespace

// Ties the script names to the functions above. The table is static, so it outlives the call
// whatever the returned Commands keeps of it.
Commands designPointCommands() {
    static const Command commands[] = {
        {"findDesignPoint", findDesignPointCommand},
        {"stepSizeRule", stepSizeRuleCommand},
        {"searchDirection", searchDirectionCommand},
        {"meritFunctionCheck", meritFunctionCheckCommand},
        {"reliabilityConvergenceCheck", reliabilityConvergenceCheckCommand},
    };
    return commands;
}

} // namespace velmora
