// The commands that choose the pieces of the design-point search and build the search. Each
// empties its own slot first; options come in pairs from word 2.

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"
#include "reliability/designpoint/SearchDirection.h"
#include "reliability/designpoint/SearchWithStepSizeAndStepDirection.h"
#include "reliability/designpoint/StepSizeRule.h"

namespace velmora {

namespace {

void searchDirectionCommand(Arguments& args) {
    ReliabilitySlots& slots = theCommandSet(args).slots();
    slots.theSearchDirection.reset();
    const std::string_view type = args[1];
    if (type == "iHLRF") {
        args.check(args.size() == 2, "ERROR: Wrong number of arguments to iHLRF search direction. ",
                   "\n");
        slots.theSearchDirection = std::make_shared<HLRFSearchDirection>();
    } else {
        args.fail("ERROR: unrecognized type of SearchDirection \n");
    }
}

void stepSizeRuleCommand(Arguments& args) {
    ReliabilitySlots& slots = theCommandSet(args).slots();
    slots.theStepSizeRule.reset();
    const std::string_view type = args[1];
    if (type == "Fixed") {
        double stepSize = 1.0;
        for (int i = 2; i < args.size(); i += 2) {
            args.seek(i + 1);
            if (args[i] == "-stepSize")
                stepSize =
                    args.real("ERROR: Invalid step size input to Fixed step size rule.", "\n");
            else
                args.fail("ERROR: Invalid input to Fixed step size rule. ", "\n");
        }
        slots.theStepSizeRule = std::make_shared<FixedStepSizeRule>(stepSize);
    } else {
        args.fail("ERROR: unrecognized type of StepSizeRule \n");
    }
}

void reliabilityConvergenceCheckCommand(Arguments& args) {
    ReliabilitySlots& slots = theCommandSet(args).slots();
    slots.theReliabilityConvergenceCheck.reset();
    args.check(args.size() >= 2,
               "ERROR: Wrong number of arguments to reliability convergence check.", "\n");
    const std::string_view type = args[1];
    const bool standard = type == "Standard";
    if (!standard && type != "OptimalityCondition")
        args.fail("ERROR: unrecognized type of ReliabilityConvergenceCheck \n");
    double e1 = 0.001, e2 = 0.001, scaleValue = 0.0;
    int print = 1;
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

    args.check(slots.theGFunEvaluator != nullptr,
               "Need theGFunEvaluator before a FindDesignPointAlgorithm can be created", "\n");
    args.check(slots.theGradientEvaluator != nullptr,
               "Need theGradientEvaluator before a FindDesignPointAlgorithm can be created", "\n");
    args.check(slots.theStepSizeRule != nullptr,
               "Need theStepSizeRule before a FindDesignPointAlgorithm can be created", "\n");
    args.check(slots.theSearchDirection != nullptr,
               "Need theSearchDirection before a FindDesignPointAlgorithm can be created", "\n");
    if (!slots.theProbabilityTransformation) {
        constexpr const char* need =
            "Need theProbabilityTransformation before a FindDesignPointAlgorithm can be created";
        if (!stepSearch)
            report(need, "\n");
        commands.defaultTransformation();
        if (stepSearch)
            report(need, "\n");
    }
    args.check(slots.theReliabilityConvergenceCheck != nullptr,
               "Need theReliabilityConvergenceCheck before a FindDesignPointAlgorithm can be "
               "created",
               "\n");

    static constexpr std::string_view printOptions[] = {
        "-printAllPointsX",   "-printAllPointsY",    "-printDesignPointX",
        "-printDesignPointY", "-printCurrentPointX", "-printCurrentPointY"};
    int maxNumIter = 100, printFlag = 0;
    std::string fileNamePrint = "initialized";
    for (int i = 2; i < args.size(); i += 2) {
        const std::string_view option = args[i];
        args.seek(i + 1);
        if (option == "-maxNumIter") {
            maxNumIter = args.integer("ERROR: invalid input: maxNumIter \n");
            continue;
        }
        bool known = false;
        for (int flag = 1; flag <= 6; ++flag) {
            if (option == printOptions[flag - 1]) {
                fileNamePrint = std::string(args.word(
                    "ERROR: Invalid input to ", "SearchWithStepSizeAndStepDirection. ", "\n"));
                if (stepSearch)
                    printFlag = flag;
                known = true;
            }
        }
        args.check(known, "ERROR: Invalid input to SearchWithStepSizeAndStepDirection. ", "\n");
    }
    // The other search that this command names is not made here.
    args.check(stepSearch, "ERROR: could not create theFindDesignPointAlgorithm \n");
    slots.theFindDesignPointAlgorithm = std::make_shared<SearchWithStepSizeAndStepDirection>(
        maxNumIter, commands.getReliabilityDomain(), commands.getStructuralDomain(),
        SearchWithStepSizeAndStepDirection::Components{
            slots.theGFunEvaluator, slots.theGradientEvaluator, slots.theStepSizeRule,
            slots.theSearchDirection, slots.theProbabilityTransformation,
            slots.theReliabilityConvergenceCheck},
        printFlag, std::move(fileNamePrint));
}

} // namespace

Commands designPointCommands() {
    static const Command commands[] = {
        {"findDesignPoint", findDesignPointCommand},
        {"stepSizeRule", stepSizeRuleCommand},
        {"searchDirection", searchDirectionCommand},
        {"reliabilityConvergenceCheck", reliabilityConvergenceCheckCommand},
    };
    return commands;
}

} // namespace velmora
