/*
 * Each of the four tests divides one measure of the current iteration by a reference, norm0, and
 * leaves the comparison with the tolerance to ToleranceTest::test(). Its measure() first stores
 * the undivided number in the norms and then returns the ratio. start() sets norm0 to zero for a
 * new step. The tests differ in when they fill it: at the start, in the first iteration, or a
 * little more in every iteration.
 */
#include "analysis/test/RelativeTests.h"

namespace velmora {

namespace {

// keepIterating replaces the default answer, failed, that test() gives when no system is set.
constexpr ConvergenceTexts relativeNormUnbalanceTexts{
    .name = "CTestRelativeNormUnbalance",
    .iteration = "{test}iteration: {n} current Ratio (|dR|/|dR0|): {v} (max: {tol})\n",
    .details = "\tNorm deltaX: {x}, Norm deltaR: {v}\n",
    .goingOn =
        "WARNING: {test}failed to converge but going on - current Ratio (dR/dR0): {v} (max: {tol}, Norm deltaX: {x})\n",
    .noSystemResult = ConvergenceTest::keepIterating,
};

constexpr ConvergenceTexts relativeNormDispIncrTexts{
    .name = "CTestRelativeNormDispIncr",
    .iteration = "{test}iteration: {n} current Ratio (|dR|/|dR1|): {v} (max: {tol})\n",
    .details = "\tNorm deltaX: {v}, Norm deltaR: {b}\n",
    .goingOn =
        "WARNING: {test}failed to converge but going on - current Ratio (|dR|/|dR1|): {v} (max: {tol}, Norm deltaR: {b})\n",
    .noSystemResult = ConvergenceTest::keepIterating,
};

constexpr ConvergenceTexts relativeEnergyIncrTexts{
    .name = "CTestRelativeEnergyIncr",
    .iteration = "{test}iteration: {n} current Ratio (dX*dR/dX1*dR1): {v} (max: {tol})\n",
    .converged = "{test}iteration: {n} last Ratio (dX*dR/dX1*dR1): {v} (max: {tol})\n",
    .details = "\tNorm deltaX: {x}, Norm deltaR: {b}\n",
    .goingOn =
        "WARNING: {test}failed to converge but goin on - current Ratio (dX*dR/dX1*dR1): {v} (max: {tol})\n\tNorm deltaX: {x}, Norm deltaR: {b}\n",
    .noSystemResult = ConvergenceTest::keepIterating,
};

constexpr ConvergenceTexts relativeTotalNormDispIncrTexts{
    .name = "CTestRelativeTotalNormDispIncr",
    .iteration = "{test}iteration: {n} current ratio (|dR|/|dRtot|): {v} (max: {tol})\n",
    .details = "\tNorm deltaX: {v}, Norm deltaR: {b}\n",
    .goingOn =
        "WARNING: {test}failed to converge but going on - current ratio (|dR|/|dRtot|): {v} (max: {tol})\n\tNorm deltaX: {v}, Norm deltaR: {b}\n",
    .noSystemResult = ConvergenceTest::keepIterating,
};

} // namespace

int RelativeTest::start() {
    norm0 = 0.0;
    return ToleranceTest::start();
}

// In iteration 1 the measure becomes its own reference, so the ratio is 1 unless the measure is
// zero. Measures of 4 and then 0.5 give 1 and 0.125. After a zero first measure, later ones are
// returned undivided.
double RelativeTest::relativeToFirst(double measured) {
    if (currentIter == 1)
        norm0 = measured;
    return relative(measured);
}

int CTestRelativeNormUnbalance::start() {
    // The base has to run first: it checks that there is a system, sizes the norms and sets
    // currentIter to 1, which store() needs to put the starting norm at index 0.
    const int result = RelativeTest::start();
    if (result == 0)
        norm0 = store(normB());
    return result;
}

CTestRelativeNormUnbalance::CTestRelativeNormUnbalance(const Settings& settings)
    : RelativeTest(classTag, relativeNormUnbalanceTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestRelativeNormUnbalance::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

double CTestRelativeNormUnbalance::measure() {
    // The offset of 1 keeps index 0 for the starting norm: iteration 1 writes index 1, iteration 2
    // index 2. That is why numNorms() is one more than the limit of iterations.
    return relative(store(normB(), 1));
}

CTestRelativeNormDispIncr::CTestRelativeNormDispIncr(const Settings& settings)
    : RelativeTest(classTag, relativeNormDispIncrTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestRelativeNormDispIncr::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

double CTestRelativeNormDispIncr::measure() {
    return relativeToFirst(store(normX()));
}

CTestRelativeEnergyIncr::CTestRelativeEnergyIncr(const Settings& settings)
    : RelativeTest(classTag, relativeEnergyIncrTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestRelativeEnergyIncr::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

double CTestRelativeEnergyIncr::measure() {
    // The factor of one half in energy() cancels in the ratio; it counts only while norm0 is zero.
    return relativeToFirst(store(energy()));
}

CTestRelativeTotalNormDispIncr::CTestRelativeTotalNormDispIncr(const Settings& settings)
    : RelativeTest(classTag, relativeTotalNormDispIncrTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestRelativeTotalNormDispIncr::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

double CTestRelativeTotalNormDispIncr::measure() {
    const double norm = store(normX());
    // The current norm joins the sum before the division, so the ratio cannot exceed 1 while norm0
    // is not zero. Norms of 4 and then 1 give 4/4 = 1 and 1/5 = 0.2.
    norm0 += norm;
    return relative(norm);
}

} // namespace velmora
