// The commands that correlate random variables and define limit-state functions and cutsets.

#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/FunctionEvaluator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <vector>

namespace velmora {

namespace {

// Takes exactly two variable tags and a coefficient. The group and structure commands come through
// here too, as script text, so the range test below also covers their computed values. It is
// written so that a NaN fails it.
void correlateCommand(Arguments& args) {
    args.check(args.size() == 4, "ERROR: Wrong number of arguments to correlate command.\n");
    const int rv1 = args.integer("ERROR: invalid input: rv1 \n");
    const int rv2 = args.integer("ERROR: invalid input: rv2 \n");
    const double value = args.real("ERROR: invalid input: correlationValue \n");
    // A coefficient beyond 1 has no joint distribution; the transformations would clamp it to one
    // near 1 and report a probability of nothing that was asked.
    args.check(value >= -1 && value <= 1, "ERROR: the correlation of random variables ", rv1,
               " and ", rv2, " must lie in [-1, 1], not ", value, "\n");
    ReliabilityDomain& domain = theReliabilityDomain(args);
    // The tag is the present count plus one: with two coefficients stored, the next gets 3. The
    // domain takes ownership of the new object.
    const int tag = domain.getNumberOfCorrelationCoefficients() + 1;
    args.check(domain.addCorrelationCoefficient(
                   std::make_unique<CorrelationCoefficient>(tag, rv1, rv2, value)),
               "ERROR: failed to add correlation coefficient to the domain\n",
               "correlation coefficient: ", tag, "\n");
}

/// Evaluates a `correlate` command for every pair of tags from `first` to `last` that the
/// coefficient gives a value; each stands or fails on its own.
template <class Coefficient>
void correlatePairs(Arguments& args, int first, int last, Coefficient coefficient) {
    // Each pair is a command of its own, so the range is kept to what a script can mean.
    constexpr long long mostTags = 10000;
    // The subtraction is done in long long because the distance between two ints can exceed an
    // int. Tags 1 to 10000 differ by 9999 and pass; 1 to 10001 are refused. A last tag below the
    // first also passes, and the loops then do nothing.
    args.check(static_cast<long long>(last) - first < mostTags, "ERROR: ", args[0], " - more than ",
               static_cast<int>(mostTags), " random variables from ", first, " to ", last, "\n");
    // Wide counters let the loop end even when last is the largest int, where an int counter would
    // overflow on the final step.
    for (long long i = first; i <= last; ++i) {
        // Starting at i + 1 gives each pair once and never a variable with itself: tags 1 to 3
        // give 1-2, 1-3 and 2-3. The full 10000 tags make 49,995,000 commands.
        for (long long j = i + 1; j <= last; ++j) {
            const std::optional<double> value =
                coefficient(static_cast<int>(i), static_cast<int>(j));
            // An empty value means that no command is issued for this pair, which differs from
            // correlating it with zero.
            if (!value)
                continue;
            char command[80];
            // The text carries five decimals, so 0.1353353 is stored as 0.13534 and anything below
            // 0.000005 in size becomes zero. snprintf cuts a number too long for the buffer
            // instead of writing past it.
            std::snprintf(command, sizeof command, "correlate %lld %lld %10.5f", i, j, *value);
            // The outcome is not looked at, so a pair that correlate refuses does not stop the
            // pairs after it.
            args.interpreter().evaluate(command);
        }
    }
    // Clears whatever result the nested commands left in the interpreter.
    args.setResult("");
}

void correlateGroupCommand(Arguments& args) {
    const int first = args.integer("ERROR: invalid input: firstRV \n");
    const int last = args.integer("ERROR: invalid input: lastRV \n");
    const double value = args.real("ERROR: invalid input: correlationValue \n");
    while (args.more())
        args.skipUnknown(args[0]);
    // The same coefficient goes to every pair, so the tags are ignored.
    correlatePairs(args, first, last, [value](int, int) { return std::optional(value); });
}

/// The numbers of "correlationVector.txt", one for each variable from first to last.
std::vector<double> readCorrelationVector(Arguments& args, int first, int last) {
    const char* name = "correlationVector.txt";
    std::ifstream file(name);
    args.check(file.is_open(), "File correlationVector.txt could not be opened. \n");
    std::vector<double> values;
    // Reading ends at the first entry that is not a number, so a stray word cuts the list short
    // there.
    for (double value; file >> value;)
        values.push_back(value);
    args.check(!values.empty(), "ERROR: No entries in the correlationVector.txt file!\n");
    const long long wanted = static_cast<long long>(last) - first + 1;
    // Any mismatch is warned about, but just a shortage is refused. For tags 3 to 5 three numbers
    // are wanted: four give the warning and the last is unused, two give the warning and then the
    // error.
    if (static_cast<long long>(values.size()) != wanted)
        report("WARNING: The number of entries in the correlationVector.txt file ", "\n",
               " is not equal to the number of random variables that are being correlated.\n");
    args.check(static_cast<long long>(values.size()) >= wanted, "ERROR: correlationStructure ",
               "vectorProduct needs a number for each random variable from ", first, " to ", last,
               "\n");
    return values;
}

void correlationStructureCommand(Arguments& args) {
    // The numbers start at word 2, after the type. They are read before the type is examined, so a
    // bad number is reported ahead of an unknown type.
    args.seek(2);
    const int first = args.integer("ERROR: invalid input: firstRV \n");
    const int last = args.integer("ERROR: invalid input: lastRV \n");
    const double theta = args.real("ERROR: invalid input: theta \n");
    while (args.more())
        args.skipUnknown();
    const std::string_view type = args[1];
    // Distance is the difference between tags, so the tags must be numbered in the order in which
    // the variables lie, and theta is measured in the same steps.
    const auto distance = [](int i, int j) { return static_cast<double>(std::abs(i - j)); };
    if (type == "homogeneous1") {
        correlatePairs(args, first, last, [&](int i, int j) {
            // With theta 2, tags 1 and 5 are 4 apart and get exp(-2), about 0.13534.
            return std::optional(std::exp(-distance(i, j) / theta));
        });
    } else if (type == "homogeneous2") {
        correlatePairs(args, first, last, [&](int i, int j) {
            const double d = distance(i, j) / theta;
            // The ratio is squared, so the same tags and theta give exp(-4), about 0.01832.
            return std::optional(std::exp(-d * d));
        });
    } else if (type == "homogeneous3") {
        correlatePairs(args, first, last, [&](int i, int j) {
            // With theta 2 and distance 4 this is 1/32, or 0.03125. A small theta can pass 1 for
            // near neighbours: 0.5 at distance 1 gives 2, which correlate refuses.
            return std::optional(1 / (theta * distance(i, j) * distance(i, j)));
        });
    } else if (type == "homogeneous4") {
        correlatePairs(args, first, last, [&](int i, int j) -> std::optional<double> {
            // Falls in a straight line and ends at theta: with theta 5, distance 4 gives 0.2,
            // while distance 5 or more issues no command.
            const double d = distance(i, j);
            if (d < theta)
                return 1 - d / theta;
            return std::nullopt;
        });
    } else if (type == "vectorProduct") {
        const std::vector<double> v = readCorrelationVector(args, first, last);
        correlatePairs(args, first, last, [&](int i, int j) {
            // The file's first number belongs to the tag first, hence the offset. The length test
            // in readCorrelationVector keeps both indexes in range. With theta 0.5 and entries 0.8
            // and 0.9 the coefficient is 0.36.
            return std::optional(theta * v[static_cast<std::size_t>(i - first)] *
                                 v[static_cast<std::size_t>(j - first)]);
        });
    } else {
        args.fail("ERROR: Invalid type of correlation structure. \n");
    }
}

// Has two forms: a tag alone evaluates an existing function, a tag with an expression defines one.
// Definitions must come before the evaluator is created and evaluation after it, so a script
// defines all its functions first.
void performanceFunctionCommand(Arguments& args) {
    ReliabilityCommandSet& commands = theCommandSet(args);
    FunctionEvaluator* evaluator = commands.slots().theGFunEvaluator.get();
    args.check(!evaluator || args.size() <= 2,
               "ERROR: A limit-state function should not be created after the GFunEvaluator has "
               "been instantiated.",
               "\n");
    const int tag = args.integer("ERROR: invalid input: tag \n");
    ReliabilityDomain& domain = commands.getReliabilityDomain();
    if (args.size() == 2) {
        args.check(evaluator != nullptr, "ERROR: performanceFunction ", tag,
                   " -- Need theGFunEvaluator to evaluate a limit-state function\n");
        const LimitStateFunction& function =
            args.found(domain.getLimitStateFunctionPtr(tag), "ERROR: performanceFunction ", tag,
                       " -- limit-state function does not exist\n");
        // The active tag and the expression are both set before evaluating, and both stay set
        // afterwards, so this form changes the state of the domain and the evaluator.
        domain.setTagOfActiveLimitStateFunction(tag);
        evaluator->setExpression(function.getExpression());
        const double value = evaluator->evaluateExpression();
        // A NaN becomes an error instead of a result; an infinite value is passed on.
        args.check(!std::isnan(value), "ERROR: performanceFunction ", tag,
                   " -- the limit-state function could not be evaluated\n");
        args.setResult(tclNumber(value));
        return;
    }
    const std::string expression(args.word());
    while (args.more())
        args.skipUnknown();
    args.check(domain.addLimitStateFunction(std::make_unique<LimitStateFunction>(tag, expression)),
               "ERROR: failed to add limit-state function to the domain\n",
               "limit-state function: ", tag, "\n");
}

void gradPerformanceFunctionCommand(Arguments& args) {
    const int lsfTag = args.integer("ERROR: invalid input: lsfTag \n");
    const int rvTag = args.integer("ERROR: invalid input: rvTag \n");
    // A reference to the domain's own function, so the gradient below is added in place.
    LimitStateFunction& function =
        args.found(theReliabilityDomain(args).getLimitStateFunctionPtr(lsfTag),
                   "ERROR: limit state function with tag ", lsfTag, " does not exist\n");
    // The expression is looked at without moving the cursor; the skip that opens the loop then
    // steps over it, so that just the words after it count as surplus.
    const std::string_view expression = args.peek();
    for (args.skip(); args.more();)
        args.skipUnknown(args[0]);
    args.check(function.addGradientExpression(expression, rvTag) >= 0,
               "ERROR: could not add gradient of LSF ", lsfTag, " for random variable ", rvTag,
               "\n");
}

// Each component must name a limit-state function that is already defined, so cutset comes after
// performanceFunction in a script.
void cutsetCommand(Arguments& args) {
    const int tag = args.integer("ERROR: invalid input: tag \n");
    ReliabilityDomain& domain = theReliabilityDomain(args);
    Vector components(args.remaining());
    for (int i = 0; i < components.Size(); ++i) {
        const int component = args.integer("ERROR: invalid input: cutset components \n");
        // The sign of the smallest int has no positive twin to name a function by.
        args.check(component != std::numeric_limits<int>::min(), "ERROR: cutset ", tag,
                   " - component ", component, " names no limit-state function\n");
        // The lookup ignores the sign but the stored component keeps it: -3 needs function 3 to
        // exist and is stored as -3. The test for the smallest int must come first, since std::abs
        // has no valid answer for it.
        args.check(domain.getLimitStateFunctionIndex(std::abs(component)) >= 0,
                   "ERROR: LSF does not exist \n");
        components(i) = component;
    }
    args.check(domain.addCutset(std::make_unique<Cutset>(tag, components)),
               "ERROR: failed to add cutset to the domain\n", "cutset: ", tag, "\n");
}

} // namespace

Commands reliabilityModelCommands() {
    static const Command commands[] = {
        {"correlate", correlateCommand},
        {"correlateGroup", correlateGroupCommand},
        {"correlationStructure", correlationStructureCommand},
        {"cutset", cutsetCommand},
        {"performanceFunction", performanceFunctionCommand},
        {"gradPerformanceFunction", gradPerformanceFunctionCommand},
    };
    return commands;
}

} // namespace velmora
