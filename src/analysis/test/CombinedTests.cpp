/*
 * Judges the correction and the unbalance together, each against its own tolerance. `measure`
 * stores both norms and keeps them for `hasConverged`, and both methods leave the verdict to
 * `accepts`, the one rule in which the two final classes differ. A change to `accepts` thus alters
 * convergence and the counting of increases alike.
 */
#include "analysis/test/CombinedTests.h"

#include "core/channel/Transfer.h"

namespace velmora {

namespace {

constexpr const char* combinedIteration =
    "{test}iteration: {n} current NormX: {x}, NormB: {b}, NormIncr: {incr}\n";
constexpr const char* combinedGoingOn =
    "WARNING: {test}failed to converge but going on -  current NormX: {x}, NormB: {b}, NormIncr: {incr}\n";

constexpr ConvergenceTexts normDispAndUnbalanceTexts{
    .name = "NormDispAndUnbalance",
    .iteration = combinedIteration,
    .goingOn = combinedGoingOn,
    .noSystem = "WARNING: {test}no soe set.\n",
};

constexpr ConvergenceTexts normDispOrUnbalanceTexts{
    .name = "NormDispOrUnbalance",
    .iteration = combinedIteration,
    .goingOn = combinedGoingOn,
};

} // namespace

double CombinedTest::measure() {
    // Corrections fill the first `maxNumIter` places and unbalances the rest: with a limit of 10,
    // the unbalances start at offset 10 of 20.
    const int secondHalf = settings.maxNumIter;
    correction = store(normX());
    unbalance = store(normB(), secondHalf);
    // If the correction shrinks while the unbalance grows, `accepts(true, false)` is false for the
    // "and" test, which counts an increase, and true for the "or" test, which does not.
    if (!accepts(!hasGrown(correction), !hasGrown(unbalance, secondHalf)))
        ++numIncr;
    return correction + unbalance;
}

bool CombinedTest::hasConverged() const {
    return accepts(correction <= settings.tol, unbalance <= settings.tolUnbalance);
}

int CombinedTest::transferSettings(Transfer& io) {
    // The limit in effect is written into the settings first, so the value sent is the one this
    // test applies.
    settings.maxIncr = increaseLimit();
    return io.vector(getDbTag(), settings.tol, settings.maxNumIter, settings.printFlag,
                     settings.nType, settings.tolUnbalance, settings.maxIncr);
}

NormDispAndUnbalance::NormDispAndUnbalance(const Settings& settings)
    : CombinedTest(classTag, normDispAndUnbalanceTexts, settings) {}

std::unique_ptr<ConvergenceTest> NormDispAndUnbalance::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

NormDispOrUnbalance::NormDispOrUnbalance(const Settings& settings)
    : CombinedTest(classTag, normDispOrUnbalanceTexts, settings) {}

std::unique_ptr<ConvergenceTest> NormDispOrUnbalance::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

} // namespace velmora
