/*
 * Iterates in cycles: each forms one tangent, takes a full step with it, and then takes cheaper
 * steps whose directions are improved by quasi-Newton updates instead of new tangents. The
 * histories s and z hold the motions and the tangent's answers to the changes of force, from which
 * BFGS and Broyden each build their own updates in updateDirection(). A local copy of the
 * convergence test ends a cycle, the real test ends the step.
 */
#include "analysis/algorithm/QuasiNewton.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/test/ToleranceTest.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

QuasiNewton::QuasiNewton(int classTag, const char* name, TangentOption tangent, int numberLoops)
    : EquiSolnAlgo(classTag, {name}), tangent(tangent), numberLoops(numberLoops), name(name) {}

QuasiNewton::~QuasiNewton() = default;

int QuasiNewton::setConvergenceTest(ConvergenceTest* test) {
    // The copy takes numberLoops as its limit, so it must be made again when that number changes.
    // Without a test checkLinks() stops the step before the copy is used.
    localTest = test ? test->getCopy(numberLoops) : nullptr;
    return EquiSolnAlgo::setConvergenceTest(test);
}

int QuasiNewton::solveCurrentStep() {
    if (!checkLinks() || !formUnbalance() || !startTest())
        return failure;
    localTest->setEquiSolnAlgo(*this);
    // takeUpdatedStep(k) writes z[k] and s[k + 1], and runs at least once: even with numberLoops 0
    // it needs two entries of s and one of z.
    s.prepare(theSOE->getNumEqn(), numberLoops + 2);
    z.prepare(theSOE->getNumEqn(), numberLoops + 1);

    int result = ConvergenceTest::keepIterating;
    for (int cycle = 0; result == ConvergenceTest::keepIterating; ++cycle) {
        if (!runCycle())
            return failure;
        result = theTest->test();
        record(cycle);
    }
    return conclude(result);
}

bool QuasiNewton::runCycle() {
    // Kept from before the first correction, for takeUpdatedStep() to take the difference.
    unbalance = theSOE->getB();
    if (!formTangent(tangent) || !solve() || !update(theSOE->getX()))
        return false;
    s[0] = theSOE->getX();
    if (!formUnbalance())
        return false;

    localTest->start();
    int k = 0;
    // A cycle that runs out of loops is no failure: the step's own test decides, and may ask for
    // another cycle with a new tangent.
    do {
        if (!takeUpdatedStep(k++))
            return false;
    } while (localTest->test() == ConvergenceTest::keepIterating && k < numberLoops);
    return true;
}

bool QuasiNewton::takeUpdatedStep(int k) {
    // Old unbalance less new. If the load rises from 10 to 12 while the elements' forces go from 0
    // to 6, the unbalance goes from 10 to 6; the difference 4 plus the load's change 2 gives the 6
    // of the forces.
    residualChange = unbalance;
    unbalance = theSOE->getB();
    residualChange -= unbalance;
    // The updates stand for the tangent of the elements' forces, which the unknowns' motion alone
    // changes: where the scheme changed the load factor too, its load is no part of that change.
    if (const auto last = theIntegrator->lastLoadFactorUpdate(); last.referenceLoad)
        residualChange.addVector(1.0, *last.referenceLoad, last.change);
    if (!solve())
        return false;
    // Copied now, as the second solve overwrites the system's solution.
    du = theSOE->getX();

    // The right-hand side is no longer the unbalance from here until correct() forms it again.
    theSOE->setB(residualChange);
    if (!solve())
        return false;
    z[k] = theSOE->getX();

    newtonDirection = du;
    updateDirection(k);
    // Updates of vectors grown beyond the range of their products break down, cancelling to
    // nothing or overflowing; the step then goes on along the tangent's own direction, where it
    // would otherwise stand still and look converged to a test of its corrections.
    if (!du.isFinite() || (du.pNorm(0) == 0.0 && unbalance.pNorm(0) != 0.0))
        du = newtonDirection;
    if (!correct(du))
        return false;
    const auto last = theIntegrator->lastLoadFactorUpdate();
    // Where the integrator reports the motion it really made, that is stored, for the change of
    // force belongs to it.
    s[k + 1] = last.motion ? *last.motion : du;
    return true;
}

void QuasiNewton::Print(VLM_Stream& stream, int flag) {
    if (flag == 0)
        stream << name << "\n  Number of Iterations = " << numberLoops << "\n";
}

int BFGS::solveCurrentStep() {
    products.reserve(std::min(numberLoops + 1, VectorHistory::usualLimit));
    return QuasiNewton::solveCurrentStep();
}

void BFGS::updateDirection(int k) {
    // The new z[k] first passes through the k earlier updates, since its products must be those of
    // the updated vector; only then can the direction pass through all k + 1.
    applyUpdates(k, residualChange, z[k]);
    // At k = 0 this discards the pairs of the previous cycle.
    products.resize(k + 1);
    products[k] = {s[k].dot(residualChange), z[k].dot(residualChange)};
    applyUpdates(k + 1, unbalance, du);
}

void BFGS::applyUpdates(int count, const Vector& force, Vector& target) {
    // Stops at the first pair too small to divide by. A NaN passes this comparison and spoils the
    // direction, which takeUpdatedStep() then replaces.
    for (int i = 0; i < count && !(products[i].sdotr < negligible); ++i) {
        const auto [sdotr, rdotz] = products[i];
        const double p = s[i].dot(force) / sdotr;
        const double q = z[i].dot(force) / sdotr;
        // Makes the updated inverse turn the last change of force into the last motion. With one
        // unknown, s = 2, z = 1 and a change of 4 give sdotr 8 and rdotz 4; for a force of 4, p is
        // 1 and q 0.5, and a target of 1 becomes 1 + 2 - 1 = 2, which is s.
        target.addVector(1.0, s[i], p * (1.0 + rdotz / sdotr) - q);
        target.addVector(1.0, z[i], -p);
    }
}

void Broyden::updateDirection(int k) {
    applyUpdates(k, z[k]);
    applyUpdates(k + 1, du);
}

void Broyden::applyUpdates(int count, Vector& target) {
    for (int i = 0; i < count; ++i) {
        const double p = s[i].dot(z[i]);
        if (std::abs(p) < negligible)
            break;
        // A target equal to z[i] has the factor 1 and becomes s[i].
        const double factor = s[i].dot(target) / p;
        target.addVector(1.0, s[i], factor);
        target.addVector(1.0, z[i], -factor);
    }
}

int Broyden::transfer(Transfer& io) {
    // Read into a local first, so that a count out of range never reaches the member.
    int loops = numberLoops;
    if (io.id(0, tangent, loops) < 0 || loops < 0 || loops > ToleranceTest::largestLimit)
        return io.fail(-1, "Broyden::sendSelf() - failed to send data\n",
                       "Broyden::recvSelf() - failed to recv data\n");
    numberLoops = loops;
    // The local test was copied with the old limit, so a receiver makes it again.
    return io.receiving() ? setConvergenceTest(theTest) : 0;
}

} // namespace velmora
