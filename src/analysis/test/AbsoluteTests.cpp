/*
 * Supplies the measures, messages and transferred settings of four tests that hold one number
 * against fixed limits. In each, `measure` takes a norm or the energy from the base class and
 * stores it, and the texts tell the base class how to report it. Three of them share an upper
 * bound through `AbsoluteTest`; the fourth derives directly from `ToleranceTest` and converges by
 * iteration count alone.
 */
#include "analysis/test/AbsoluteTests.h"

#include "core/channel/Transfer.h"

namespace velmora {

namespace {

// `{v}` is the measured norm, here that of the unbalance, so the one-line messages add only the
// norm of the correction, `{x}`.
constexpr ConvergenceTexts normUnbalanceTexts{
    .name = "CTestNormUnbalance",
    .iteration = "{test}iteration: {n} current Norm: {v} (max: {tol}, Norm deltaX: {x})\n",
    .details = "\tNorm deltaX: {x}, Norm deltaR: {b}\n",
    .detailedIteration = "{test}iteration: {n} current Norm: {v} (max: {tol})\n",
    .goingOn =
        "WARNING: {test}failed to converge but going on - current Norm: {v} (max: {tol}, Norm deltaX: {x})\n",
    .failure =
        "WARNING: {test}failed to converge \nafter: {n} iterations  current Norm: {v} (max: {tol}, Norm deltaX: {x})\n",
};

// The mirror image of the texts above: `{v}` is the norm of the correction, so `{b}` is the one
// added.
constexpr ConvergenceTexts normDispIncrTexts{
    .name = "CTestNormDispIncr",
    .iteration = "{test}iteration: {n} current Norm: {v} (max: {tol}, Norm deltaR: {b})\n",
    .details = "\tNorm deltaX: {x}, Norm deltaR: {b}\n",
    .detailedIteration = "{test}iteration: {n} current Norm: {v} (max: {tol})\n",
    .goingOn =
        "WARNING: {test}failed to converge but going on -  current Norm: {v} (max: {tol}, Norm deltaR: {b})\n",
    .failure =
        "WARNING: {test}failed to converge \nafter: {n} iterations  current Norm: {v} (max: {tol}, Norm deltaR: {b})\n",
};

constexpr ConvergenceTexts energyIncrTexts{
    .name = "CTestEnergyIncr",
    .iteration = "{test}iteration: {n} current EnergyIncr: {v} (max: {tol})\n",
    .converged = "{test}iteration: {n} last EnergyIncr: {v} (max: {tol})\n",
    .details = "\tNorm deltaX: {x}, Norm deltaR: {b}\n",
    .goingOn =
        "WARNING: {test}failed to converge but goin on - current EnergyIncr: {v} (max: {tol})\n\tNorm deltaX: {x}, Norm deltaR: {b}\n",
    .failure =
        "WARNING: {test}failed to converge \nafter: {n} iterations\n current EnergyIncr: {v} (max: {tol}) \tNorm deltaX: {x}, Norm deltaR: {b}\n",
    .noSystem = "WARNING: {test}no SOE set\n",
};

// Without a linear system this test asks for another iteration.
constexpr ConvergenceTexts fixedNumIterTexts{
    .name = "CTestFixedNumIter",
    .iteration =
        "{test}iteration: {n} current EnergyIncr: {v} (Norm deltaX: {x}, Norm deltaR: {b})\n",
    .converged = "{test}iteration: {n} last EnergyIncr: {v} (Norm deltaX: {x}, Norm deltaR: {b})\n",
    .noSystemResult = ConvergenceTest::keepIterating,
};

} // namespace

int AbsoluteTest::transferSettings(Transfer& io) {
    // `maxIncr` is not among the transferred values, so a receiver drops whatever limit it had and
    // starts from -1.
    if (io.receiving())
        settings.maxIncr = -1;
    // One call serves both sending and receiving, so the order of the values here is the layout of
    // the stored vector. Changing it makes vectors stored earlier unreadable.
    return io.vector(getDbTag(), settings.tol, settings.maxNumIter, settings.printFlag,
                     settings.nType, settings.maxTol);
}

CTestNormUnbalance::CTestNormUnbalance(const Settings& settings)
    : AbsoluteTest(classTag, normUnbalanceTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestNormUnbalance::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

double CTestNormUnbalance::measure() {
    const double norm = store(normB());
    // Growth is counted over the step, not only in a row. `growsTooOften` compares with `>=`, so
    // with a limit of 3 the third growth already ends the step, whereas `CombinedTest` tolerates
    // as many growths as its limit.
    if (hasGrown(norm))
        ++numIncr;
    return norm;
}

CTestNormDispIncr::CTestNormDispIncr(const Settings& settings)
    : AbsoluteTest(classTag, normDispIncrTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestNormDispIncr::getCopy(int iterations) const {
    auto copy = copyOf(*this, iterations);
    // The print flag is changed in the copy alone; this test goes on printing as set.
    copy->settings.printFlag = Silent;
    return copy;
}

double CTestNormDispIncr::measure() {
    return store(normX());
}

CTestEnergyIncr::CTestEnergyIncr(const Settings& settings)
    : AbsoluteTest(classTag, energyIncrTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestEnergyIncr::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

double CTestEnergyIncr::measure() {
    return store(energy());
}

CTestFixedNumIter::CTestFixedNumIter(const Settings& settings)
    : ToleranceTest(classTag, fixedNumIterTexts, settings) {}

std::unique_ptr<ConvergenceTest> CTestFixedNumIter::getCopy(int iterations) const {
    return copyOf(*this, iterations);
}

// The energy is measured for the norms and messages only, since `hasConverged` looks at nothing
// but `currentIter`. With `maxNumIter` 5, iterations 1 to 4 do not converge and the fifth does,
// whatever the energy is.
double CTestFixedNumIter::measure() {
    return store(energy());
}

int CTestFixedNumIter::transferSettings(Transfer& io) {
    // The tolerances stay out of the vector because they play no part in this test's convergence.
    return io.vector(getDbTag(), settings.maxNumIter, settings.printFlag, settings.nType);
}

} // namespace velmora
