#include "system/profile/SProfileSPDLinSOE.h"

#include "core/Error.h"
#include "core/Timer.h"
#include "core/stream/HeldMessages.h"

#include <cmath>

namespace velmora {

SProfileSPDLinSOE::SProfileSPDLinSOE(double minDiagTol)
    : ColumnSOE(classTag, {.addB = "::addB() - Vector and ID not of similar sizes\n",
                           .setSizeWarning = "WARNING "}) {
    setSolver(std::make_unique<SProfileSPDLinSolver>(minDiagTol));
}

int SProfileSPDLinSolver::setSize() {
    const int n = theSOE->getNumEqn();
    single.assignRounded(theSOE->storage());
    factors.setSize(single);
    work.resize(n);
    residual = correction = Vector(n);
    return 0;
}

int SProfileSPDLinSolver::factor() {
    Timer().start();
    single.assignRounded(theSOE->storage());
    if (const int column = single.firstColumnNotFinite(); column >= 0) {
        noteSingular(column, Singularity::BeyondRange);
        return fail(-2, "WARNING SProfileSPDLinSolver::solve() - equation ", column,
                    " holds an entry that single precision cannot hold (beyond ",
                    std::numeric_limits<float>::max(), ")\n");
    }
    inDouble = false;
    doubleCopy = ColumnStorage<double>();
    int result = 0;
    {
        // Beside a penalty some 1e7 times the stiffness it ties, a float keeps nothing of that
        // stiffness, and the tied DOFs' pivot comes out 0: an eigen iteration factors in double
        // precision then, as where its pivot keeps round-off: the shift below 0 that a zero pivot
        // calls for was -2e11 for modes of 1e2 to 1e4 beside penalties of 1e14, none of which
        // converged.
        HeldMessages held;
        result =
            factors.factor(theSOE->getNumEqn(), SkylineFactors<float>::Pivots::AnySignAfterFirst,
                           refusesRoundOff(), raisesRoundOffPivots());
        if (result == 0 || !takesRoundOffUnraised())
            held.release();
    }
    noteSingular(factors.refusedPivot(), factors.refusedForRoundOff());
    if (result < 0 && takesRoundOffUnraised())
        result = factorInDouble();
    else if (result == 0 && factors.tookRoundOffPivot() && !raisesRoundOffPivots())
        result = factorInDouble();
    timerStarted = result == 0;
    return result;
}

int SProfileSPDLinSolver::factorInDouble() {
    doubleCopy.assignRounded(theSOE->storage());
    doubleFactors.setSize(doubleCopy);
    const int result =
        doubleFactors.factor(theSOE->getNumEqn(), SkylineFactors<double>::Pivots::AnySignAfterFirst,
                             refusesRoundOff(), false);
    noteSingular(doubleFactors.refusedPivot(), doubleFactors.refusedForRoundOff());
    inDouble = result == 0;
    return result;
}

void SProfileSPDLinSolver::solveInSingle(const Vector& b, Vector& x) {
    const int n = b.Size();
    double largest = 0.0;
    for (double value : b)
        largest = std::max(largest, std::abs(value));
    const double scale = largest > 0.0 && std::isfinite(largest) ? largest : 1.0;
    for (int i = 0; i < n; ++i)
        work[i] = static_cast<float>(b(i) / scale);
    factors.reduceAndScale(work.data(), n);
    factors.backSubstitute(work.data(), n);
    for (int i = 0; i < n; ++i)
        x(i) = work[i] * scale;
}

double SProfileSPDLinSolver::scaledSize(const Vector& v, int* where) const {
    double largest = 0.0;
    for (int i = 0; i < v.Size(); ++i) {
        const double scale = theSOE->scaleOf(i);
        if (const double size = (scale > 0.0 ? scale : 1.0) * std::abs(v(i)); size > largest) {
            largest = size;
            if (where)
                *where = i;
        }
    }
    return largest;
}

SProfileSPDLinSolver::Refinement SProfileSPDLinSolver::refine(const Vector& b, Vector& x) {
    constexpr int mostRefinements = 100;
    constexpr double doubleEpsilon = std::numeric_limits<double>::epsilon();
    constexpr double floatEpsilon = std::numeric_limits<float>::epsilon();
    const int n = b.Size();
    // Each correction is to be smaller than the one before, the first than x itself.
    double last = scaledSize(x);
    int worst = -1;
    bool converged = last == 0.0, stalled = false;
    for (int step = 0; step < mostRefinements && !converged; ++step) {
        multiplySkyline(theSOE->storage(), x.data(), residual.data());
        for (int i = 0; i < n; ++i)
            residual(i) = b(i) - residual(i);
        solveInSingle(residual, correction);
        const double size = scaledSize(correction, &worst);
        stalled = !(size < last);
        if (stalled)
            break;
        x += correction;
        last = size;
        converged = size <= doubleEpsilon * scaledSize(x);
    }
    const double share = last / scaledSize(x);
    // Corrections stop shrinking at the round-off of the residual, which is that of a solution of
    // factors in double precision: some ε·κ(A) of x. Refinement shrinks them only where κ(A) is
    // below 1/ε of a float, which leaves that round-off below ε of a double over ε of a float.
    const bool atRoundOff = stalled && share <= doubleEpsilon / floatEpsilon;
    return {converged || share <= floatEpsilon || !x.isFinite(), converged || atRoundOff, share,
            worst};
}

int SProfileSPDLinSolver::substitute(const Vector& b, Vector& x) {
    if (!std::exchange(timerStarted, false))
        Timer().start();
    if (!inDouble) {
        solveInSingle(b, x);
        // A matrix singular but for a pivot of round-off has no solution to refine towards.
        refining = !factors.tookRoundOffPivot();
    }
    if (!inDouble && refining) {
        const auto [settled, converged, share, equation] = refine(b, x);
        if (!converged && takesRoundOffUnraised()) {
            // An eigen iteration takes its solutions as they come: one of fewer digits than a
            // double's, as of a long truss or beside a penalty, steers it to modes that are not
            // the model's, and A is factored once more in double precision.
            if (const int result = factorInDouble(); result < 0)
                return result;
        } else if (!settled) {
            // A step that takes pivots of round-off judges its solutions itself.
            refining = false;
            if (refusesRoundOff()) {
                noteSingular(equation, Singularity::Refinement);
                return fail(-2,
                            "WARNING SProfileSPDLinSolver::solve() - refined in double "
                            "precision, the solution stopped at a correction of ",
                            share, " of itself, most at equation ", equation, "\n");
            }
        }
    }
    if (inDouble) {
        x = b;
        doubleFactors.reduceAndScale(x.data(), x.Size());
        doubleFactors.backSubstitute(x.data(), x.Size());
        refining = true;
    }
    Timer().stop();
    return 0;
}

} // namespace velmora
