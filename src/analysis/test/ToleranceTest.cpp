/*
 * Runs the convergence check of a step on the solution and right-hand side of a linear system. The
 * system comes from setEquiSolnAlgo(), start() then readies the norms and the counter, and each
 * test() takes one measure. A positive result is the iteration at which the step was accepted;
 * otherwise test() answers keepIterating or failed. The subclasses' hooks supply the measure and
 * the criteria, while the texts supply the messages.
 */
#include "analysis/test/ToleranceTest.h"

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/equations/LinearSOE.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

int ToleranceTest::setEquiSolnAlgo(EquiSolnAlgo& algorithm) {
    // The pointer is borrowed, so the system must outlive its use here. It may be null, which
    // start() and test() check.
    theSOE = algorithm.getLinearSOE();
    return 0;
}

int ToleranceTest::start() {
    if (!theSOE) {
        print("WARNING: {test}no SOE returning true\n");
        return -1;
    }
    norms.resize(numNorms());
    norms.Zero();
    currentIter = 1;
    numIncr = 0;
    return 0;
}

int ToleranceTest::test() {
    if (!theSOE) {
        print(texts->noSystem);
        return texts->noSystemResult;
    }
    // Zero marks a test not yet started: a new one, one made by copyOf() or one just received.
    if (currentIter == 0) {
        print("WARNING: {test}start() was never invoked.\n");
        return failed;
    }

    // The measure comes first because the criteria and the messages below read value.
    value = measure();
    printIteration();
    if (hasConverged()) {
        if (flagIs(EveryIteration, WithVectors))
            print("\n");
        else if (flagIs(OnConvergence, GoOnAndPrint))
            print(texts->converged);
        return currentIter;
    }

    // Convergence was checked before this, so the last permitted iteration can still succeed. With
    // a limit of 25, the 25th call is the first at the limit.
    const bool atLimit = currentIter >= settings.maxNumIter || growsTooOften();
    // Going on returns the same positive count as convergence, but a measure that is infinite or
    // not a number is never accepted this way.
    if (atLimit && flagIs(GoOn, GoOnAndPrint) && std::isfinite(value)) {
        print(texts->goingOn);
        return currentIter;
    }
    const bool givesUp = atLimit || hasDiverged();
    if (givesUp)
        print(texts->failure);
    // The counter advances on failure too, after the message has printed it. It can thus pass the
    // limit, which store() and hasGrown() allow for.
    ++currentIter;
    return givesUp ? failed : keepIterating;
}

const Vector& ToleranceTest::getNorms() {
    norms.resize(numNorms());
    return norms;
}

double ToleranceTest::normX() const {
    return theSOE->getX().pNorm(settings.nType);
}

double ToleranceTest::normB() const {
    return theSOE->getB().pNorm(settings.nType);
}

double ToleranceTest::energy() const {
    // The absolute value keeps negative work from passing as a small measure: a product of -6
    // gives 3.
    return 0.5 * std::abs(theSOE->getX().dot(theSOE->getB()));
}

double ToleranceTest::store(double measured, int first) {
    // Iteration 3 writes index 2, or index 3 when first is 1. Past the limit nothing is stored,
    // but the caller still gets its measure back.
    if (currentIter <= settings.maxNumIter)
        norms(first + currentIter - 1) = measured;
    return measured;
}

bool ToleranceTest::hasGrown(double measured, int first) const {
    const int previous = currentIter - 1;
    // Iteration 1 has no predecessor and never counts as growth. Iteration 3 compares with index
    // first + 1, and an equal measure has not grown.
    return previous >= 1 && previous <= settings.maxNumIter &&
           measured > norms(first + previous - 1);
}

void ToleranceTest::printIteration() const {
    if (settings.printFlag == EveryIteration)
        print(texts->iteration);
    if (settings.printFlag == WithVectors && texts->printsVectors) {
        print(texts->detailedIteration);
        print(texts->details);
        report("\tdeltaX: ", theSOE->getX(), "\tdeltaR: ", theSOE->getB());
    }
}

void ToleranceTest::print(std::string_view text) const {
    // Each pass prints the text before a brace, then the field's value, and cuts both off. Every
    // opening brace needs a closing one; an unknown field name prints nothing.
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        report(text.substr(0, open));
        printField(text.substr(open + 1, close - open - 1));
        text.remove_prefix(close + 1);
    }
    report(text);
}

void ToleranceTest::printField(std::string_view field) const {
    if (field == "test")
        report(texts->name, "::test() - ");
    else if (field == "n")
        report(currentIter);
    else if (field == "v")
        report(value);
    else if (field == "tol")
        report(settings.tol);
    else if (field == "incr")
        report(numIncr);
    else if (field == "x")
        report(normX());
    else if (field == "b")
        report(normB());
}

int ToleranceTest::transferSettings(Transfer& io) {
    return io.vector(getDbTag(), settings.tol, settings.maxNumIter, settings.printFlag,
                     settings.nType);
}

int ToleranceTest::transfer(Transfer& io) {
    int result = transferSettings(io);
    // Checked when sending as well as receiving, since the norms are sized from this limit.
    if (settings.maxNumIter < 0 || settings.maxNumIter > largestLimit)
        result = -1;
    if (io.receiving()) {
        // A received test has to be started before it can measure.
        currentIter = 0;
        if (result < 0)
            settings = {.tol = 1e-8, .maxNumIter = 25, .maxIncr = 3};
    }
    if (result < 0)
        report(texts->name, "::sendSelf() - failed to send data\n");
    return result;
}

} // namespace velmora
