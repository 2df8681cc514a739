/*
 * Reads the `test` command into a convergence test, and answers `testNorms` and `testIter` from
 * the test that is current. The type word selects a routine that reads its numbers by position
 * into ConvergenceSettings, checks them and builds the test, which AnalysisState then owns.
 * Numbers that are left out keep the defaults of the settings. The two queries fail when no test
 * has been defined.
 */
#include "analysis/test/AbsoluteTests.h"
#include "analysis/test/CTestPFEM.h"
#include "analysis/test/CombinedTests.h"
#include "analysis/test/RelativeTests.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "interpreter/analysis/AnalysisState.h"

namespace velmora {

namespace {

using TestType = CreationRow<ConvergenceTest>;

// Serves for a wrong number of words as well as for a limit of zero.
constexpr const char* noLimit = "ERROR: no numIter specified in test command\n";

// Counts the words after the type word, both bounds included; too many fail just as too few do.
void requireWords(const Arguments& args, int fewest, int most) {
    args.check(args.remaining() >= fewest && args.remaining() <= most, noLimit);
}

/// An integer, with a message that names it.
int readNamed(Arguments& args, const char* name) {
    // The message is put together before the word is consumed, so `peek` still shows the one that
    // is being read.
    return args.integer("WARNING test ", args[1], " - ", name, " ", args.peek(),
                        " is not an integer\n");
}

// Being positional, an optional value can be given only together with all those before it.
int readOptional(Arguments& args, const char* name, int absent) {
    return args.more() ? readNamed(args, name) : absent;
}

/// numIter <printFlag> <normType>
void readLimitAndFlags(Arguments& args, ConvergenceSettings& settings) {
    settings.maxNumIter = readNamed(args, "numIter");
    settings.printFlag = readOptional(args, "printFlag", settings.printFlag);
    settings.nType = readOptional(args, "normType", settings.nType);
}

void checkLimit(const Arguments& args, const ConvergenceSettings& settings) {
    // Zero is reported as a missing limit, while -5 gets the message with the range.
    args.check(settings.maxNumIter != 0, noLimit);
    args.check(settings.maxNumIter > 0 && settings.maxNumIter <= ToleranceTest::largestLimit,
               "ERROR: numIter must lie between 1 and ", ToleranceTest::largestLimit,
               " in test command\n");
}

void checkLimitAndTolerance(const Arguments& args, const ConvergenceSettings& settings) {
    // The limit comes first: when both are wrong, the message is about numIter.
    checkLimit(args, settings);
    args.check(settings.tol != 0.0, "ERROR: no tolerance specified in test command\n");
}

// `numTolerances` must be 1 or 2. With 1, two to five words are allowed: `1e-6 25 0 2` sets tol
// 1e-6, numIter 25, printFlag 0 and normType 2, and maxIncr keeps its default. With 2, the
// unbalance tolerance comes second and the range is three to six words.
ConvergenceSettings readSettings(Arguments& args, int numTolerances) {
    requireWords(args, numTolerances + 1, numTolerances + 4);
    ConvergenceSettings settings;
    settings.tol = args.real();
    if (numTolerances == 2)
        settings.tolUnbalance = args.real();
    readLimitAndFlags(args, settings);
    settings.maxIncr = readOptional(args, "maxIncr", settings.maxIncr);
    // Checked once everything is read, so a word that is no integer is reported before a limit out
    // of range.
    checkLimitAndTolerance(args, settings);
    return settings;
}

// The number of tolerances is a template argument so that each instance has the plain signature
// that a table row needs.
template <class Test, int numTolerances = 1>
std::unique_ptr<ConvergenceTest> toleranceTest(Arguments& args) {
    return std::make_unique<Test>(readSettings(args, numTolerances));
}

std::unique_ptr<ConvergenceTest> fixedNumIter(Arguments& args) {
    requireWords(args, 1, 4);
    ConvergenceSettings settings;
    readLimitAndFlags(args, settings);
    // Takes a fourth word as a number, whose value is not used.
    args.optionalReal(0.0);
    // The tolerance is not checked, because this test reads none from the script.
    checkLimit(args, settings);
    return std::make_unique<CTestFixedNumIter>(settings);
}

std::unique_ptr<ConvergenceTest> particleFlow(Arguments& args) {
    // Six tolerances and numIter are required.
    args.require(7, noLimit);
    ConvergenceSettings settings;
    CTestPFEM::Tolerances others{};
    // The order of the pointers is the order of the words in the script.
    args.read({&settings.tol, &others.tolDp, &others.tolResV, &others.tolResP, &others.tolRelDv,
               &others.tolRelDp});
    settings.maxNumIter = readNamed(args, "numIter");
    // Here maxIncr follows numIter directly; in `readSettings` it comes last, after the two flags.
    settings.maxIncr = readOptional(args, "maxIncr", settings.maxIncr);
    settings.printFlag = readOptional(args, "printFlag", settings.printFlag);
    settings.nType = readOptional(args, "normType", settings.nType);
    checkLimitAndTolerance(args, settings);
    return std::make_unique<CTestPFEM>(settings, others);
}

// The two tests that combine displacement and unbalance ask for two tolerances; the other
// instances of `toleranceTest` use the default of one.
const TypeTable<TestType>& testTypes() {
    static const TestType types[] = {
        {{"NormUnbalance"}, toleranceTest<CTestNormUnbalance>},
        {{"NormDispIncr"}, toleranceTest<CTestNormDispIncr>},
        {{"EnergyIncr"}, toleranceTest<CTestEnergyIncr>},
        {{"RelativeNormUnbalance"}, toleranceTest<CTestRelativeNormUnbalance>},
        {{"RelativeNormDispIncr"}, toleranceTest<CTestRelativeNormDispIncr>},
        {{"RelativeEnergyIncr"}, toleranceTest<CTestRelativeEnergyIncr>},
        {{"RelativeTotalNormDispIncr"}, toleranceTest<CTestRelativeTotalNormDispIncr>},
        {{"NormDispAndUnbalance"}, toleranceTest<NormDispAndUnbalance, 2>},
        {{"NormDispOrUnbalance"}, toleranceTest<NormDispOrUnbalance, 2>},
        {{"FixedNumIter"}, fixedNumIter},
        {{"PFEM"}, particleFlow},
    };
    static const TypeTable<TestType> table{types};
    return table;
}

void testCommand(Arguments& args) {
    const auto word = args.word("WARNING need to specify a ConvergenceTest Type type \n");
    if (const TestType* type = testTypes().find(word))
        return analysisState(args).setConvergenceTest(type->routine(args));

    // Wrong numbers are reported before the wrong word.
    readSettings(args, 1);
    // Reached only when the words read as settings with one tolerance: `test Foo 1e-6 25` ends
    // here, while `test Foo` alone already fails with the numIter message.
    args.fail("WARNING No ConvergenceTest type (NormUnbalance, NormDispIncr, EnergyIncr, \n",
              "RelativeNormUnbalance, RelativeNormDispIncr, RelativeEnergyIncr, \n",
              "RelativeTotalNormDispIncr, FixedNumIter)\n");
}

// Fails the command when there is no test, so callers need no check for null. The state keeps
// ownership.
ConvergenceTest& currentTest(const Arguments& args, const char* command) {
    return args.found(analysisState(args).getConvergenceTest(), "ERROR ", command,
                      " - no convergence test!\n");
}

void testNormsCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    // A double takes at most 28 characters with 20 decimals, so the width of 35 keeps blanks
    // between the norms.
    args.appendResult("%35.20e", currentTest(args, "testNorms").getNorms());
}

void testIterCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    args.setResult(currentTest(args, "testIter").getNumTests());
}

} // namespace

Commands convergenceCommands() {
    static const Command commands[] = {
        {"test", testCommand, [] { return testTypes().spellings(); }},
        {"testNorms", testNormsCommand},
        {"testIter", testIterCommand},
    };
    return commands;
}

} // namespace velmora
