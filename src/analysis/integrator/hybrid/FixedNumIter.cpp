/*
 * Spreads the displacement of a step over a fixed number of iterations. `correct` replaces the
 * solver's increment by the one that leads to a point on a Lagrange polynomial, and passes it to
 * `ImplicitScheme::correct`. The polynomial also needs two older displacements, which `restart`
 * fills and `advanceHistory` shifts. At the commit, `finishStep` can add one more solution,
 * unscaled, before the base class finishes the step.
 */
#include "analysis/integrator/hybrid/FixedNumIter.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/test/ConvergenceTest.h"
#include "core/Error.h"

namespace velmora {

namespace {

/// The weight at x of the value at `point` in the polynomial through the points 1, 0, -1, ...
double lagrangeWeight(int order, int point, double x) {
    // An order n uses n + 1 points. For order 2 and x = 0.5 the points 1, 0 and -1 weigh 0.375,
    // 0.75 and -0.125, which sum to 1.
    const int oldestPoint = 1 - order;
    // Points older than the order reaches weigh nothing, so `correct` can list the whole history
    // for every order.
    if (point < oldestPoint)
        return 0.0;
    double weight = 1.0;
    for (int other = oldestPoint; other <= 1; ++other)
        if (other != point)
            weight *= (x - other) / (point - other);
    return weight;
}

} // namespace

int FixedNumIterScheme::domainChanged() {
    if (const int status = ImplicitScheme::domainChanged(); status < 0)
        return status;
    // Order 1 goes through the points 1 and 0 alone and needs no assumed history.
    if (polyOrder == 2 || polyOrder == 3)
        report("\nWARNING: ", name, "::domainChanged() - assuming ",
               polyOrder == 3 ? "Ut-2 = " : "", "Ut-1 = Ut\n");
    return 0;
}

int FixedNumIterScheme::restart() {
    const int status = ImplicitScheme::restart();
    Utm1 = committed.U;
    Utm2 = committed.U;
    scaledDeltaU.resize(numEquations());
    return status;
}

int FixedNumIterScheme::correct(const Vector& deltaU) {
    if (!theTest)
        return fail(-2, "WARNING ", name, "::update() - no ConvergenceTest set\n");
    if (polyOrder < 1 || polyOrder > highestPolyOrder)
        return fail(-5, "WARNING ", name, "::update() - polyOrder > 3 not supported\n");

    // The cast keeps this from being an integer division, which would give 0 until the last
    // iteration.
    const double x = static_cast<double>(theTest->getNumTests()) / theTest->getMaxNumTests();
    const auto weight = [&](int point) { return lagrangeWeight(polyOrder, point, x); };
    // The iteration's target is trial.U + deltaU, weighted by weight(1). Subtracting trial.U,
    // where the iteration stands now, turns the point on the polynomial into an increment, hence
    // weight(1) - 1. At x = 1 the other weights vanish and deltaU remains unchanged.
    combine(scaledDeltaU, {{weight(1), deltaU},
                           {weight(1) - 1.0, trial.U},
                           {weight(0), committed.U},
                           {weight(-1), Utm1},
                           {weight(-2), Utm2}});
    return ImplicitScheme::correct(scaledDeltaU);
}

int FixedNumIterScheme::finishStep() {
    if (const int status = updDomFlag ? solveOnceMore() : 0; status < 0)
        return status;
    return ImplicitScheme::finishStep();
}

int FixedNumIterScheme::solveOnceMore() {
    // The code for a failed solve is -4 where a tangent is formed and the states are weighted,
    // otherwise -3; a failed tangent is one higher.
    const int solveFailed = commitFormsTangent && !weightsForces() ? -4 : -3;
    const int tangentFailed = solveFailed + 1;
    if (commitFormsTangent && formTangent(statusFlag) < 0)
        return fail(tangentFailed, "WARNING ", name,
                    "::commit() - the Integrator failed in formTangent()\n");
    if (theSOE->solve() < 0)
        return fail(solveFailed, "WARNING ", name,
                    "::commit() - the LinearSysOfEqn failed in solve()\n");
    // Unlike `correct`, this neither scales the solution nor updates the elements; the base
    // class's `finishStep` hands the result to the nodes.
    addIncrement(theSOE->getX());
    return 0;
}

void FixedNumIterScheme::advanceHistory() {
    // The older vector moves first; in the other order both would end up holding committed.U.
    Utm2 = Utm1;
    Utm1 = committed.U;
    ImplicitScheme::advanceHistory();
}

void FixedNumIterScheme::printRule(VLM_Stream& stream) const {
    stream << "  polyOrder: " << polyOrder << "\n";
    stream << "  update Domain: " << (updDomFlag ? "yes\n" : "no\n");
}

NewmarkHSFixedNumIter::NewmarkHSFixedNumIter(const AlphaParameters& parameters, int polyOrder)
    : FixedNumIterScheme({"NewmarkHSFixedNumIter", classTag}, parameters, polyOrder) {
    reports.update.wrongSizeText = "Vectors of incompatible size";
}

int NewmarkHSFixedNumIter::transfer(Transfer& io) {
    return transferFields(io, parameters.gamma, parameters.beta, polyOrder, updDomFlag);
}

void NewmarkHSFixedNumIter::printDetails(VLM_Stream& stream) const {
    parameters.printGammaAndBeta(stream);
    printCoefficients(stream);
    printRule(stream);
}

int HHTHSFixedNumIter::transfer(Transfer& io) {
    return transferWithParameters(io, polyOrder, updDomFlag);
}

void HHTHSFixedNumIter::printDetails(VLM_Stream& stream) const {
    parameters.print(stream);
    printCoefficients(stream);
    printRule(stream);
}

CollocationHSFixedNumIter::CollocationHSFixedNumIter(const CollocationParameters& collocation,
                                                     int polyOrder)
    : FixedNumIterScheme({"CollocationHSFixedNumIter", classTag}, collocation, polyOrder) {
    // The extra solve at the commit then uses the system as it stands, without a call of
    // `formTangent`.
    commitFormsTangent = false;
    reports.update.domain = -5;
}

int CollocationHSFixedNumIter::transfer(Transfer& io) {
    return transferFields(io, theta, parameters.beta, parameters.gamma, polyOrder);
}

void CollocationHSFixedNumIter::printDetails(VLM_Stream& stream) const {
    printTheta(stream);
    stream << "  polyOrder: " << polyOrder << "\n";
    printCoefficients(stream);
}

} // namespace velmora
