/*
 * Scales a correction that has already been applied in full until the ratio |s/s0| is within the
 * tolerance. `search` starts from the points at eta 0 and 1, lets `bracket` widen them for the
 * kinds that ask for it, and has `iterate` try further factors. Each trial moves the solution
 * through `Trials`, which remembers the latest factor and s. `newStep` has to size the work vector
 * x before a search, since every move is built in it.
 */
#include "analysis/algorithm/linesearch/LineSearch.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "core/Error.h"

#include <cmath>

namespace velmora {

/// Moves the solution along dU, and knows where it stands.
class LineSearch::Trials {
public:
    Trials(LineSearch& search, double s0, double s, const Vector& dU, LinearSOE& system,
           IncrementalIntegrator& integrator)
        : latest{1.0, s}, s0(s0), search(search), dU(dU), system(system), integrator(integrator) {}

    /// `name` is that of the kind whose move this is.
    bool moveTo(double eta, const char* name) {
        // Moves are relative to the latest factor: going from eta 1 to eta 4 applies 3 dU. The 0.0
        // discards what x held before.
        search.x.addVector(0.0, dU, eta - latest.eta);
        if (!search.x.isFinite() || integrator.update(search.x) < 0)
            return stop(updateFailed, name, "update");
        if (integrator.formUnbalance() < 0)
            return stop(unbalanceFailed, name, "formUnbalance");
        latest = {eta, -dU.dot(system.getB())};
        return true;
    }

    void returnToFullStep() {
        if (moveTo(1.0, search.kind.name))
            system.setX(dU);
    }

    // A zero s0 gives a ratio of 0 instead of a division by zero, and so ends the search at once
    // for any tolerance that is not negative.
    double ratio() const { return s0 != 0.0 ? std::abs(latest.s / s0) : 0.0; }

    void print(const char* name, const char* phase, int count) const {
        if (search.settings.printFlag == 0)
            report(name, " Line Search - ", phase, ": ", count, " , eta(j) : ", latest.eta,
                   " , Ratio |sj/s0| = ", ratio(), "\n");
    }

    Point latest;
    int result = 0;

private:
    bool stop(int code, const char* name, const char* operation) {
        result = fail(code, search.kind.warning, name,
                      "LineSearch::search() -the Integrator failed in ", operation, "()\n");
        return false;
    }

    double s0;
    LineSearch& search;
    const Vector& dU;
    LinearSOE& system;
    IncrementalIntegrator& integrator;
};

int LineSearch::newStep(LinearSOE& system) {
    x.resize(system.getNumEqn());
    return 0;
}

int LineSearch::search(double s0, double s, const Vector& dU, LinearSOE& system,
                       IncrementalIntegrator& integrator) {
    Trials trials(*this, s0, s, dU, system, integrator);
    const double r0 = trials.ratio();
    // With s equal to s0 the line through both points is level and `root` would divide by zero.
    if (r0 <= settings.tolerance || (kind.needsSlope && s == s0))
        return 0;
    if (settings.printFlag == 0)
        report(kind.name, " Line Search - initial", kind.initialLine, r0, "\n");

    Pair pair{{0.0, s0}, trials.latest};
    if (kind.brackets && !bracket(pair, trials))
        return trials.result;

    const double eta = iterate(pair, trials, r0);
    // A factor of 0 would leave a zero increment in X, which a test of its norm would take for
    // convergence, so the full dU is written instead.
    x.addVector(0.0, dU, eta != 0.0 ? eta : 1.0);
    system.setX(x);
    return trials.result;
}

// False when the search is over: it has failed, hit the tolerance, or found no change of sign.
bool LineSearch::bracket(Pair& pair, Trials& trials) const {
    constexpr double growth = 4.0;
    const auto sameSign = [&] { return pair.lower.s * pair.upper.s > 0.0; };
    // The limit is checked before the step grows: with maxEta 10 the trials go to 4 and then 16.
    // The lower point stays at eta 0 throughout.
    for (int count = 1; sameSign() && pair.upper.eta < settings.maxEta; ++count) {
        if (!trials.moveTo(growth * pair.upper.eta, "Bisection") ||
            trials.ratio() < settings.tolerance)
            return false;
        pair.upper = trials.latest;
        trials.print("Bisection", "bracketing", count);
    }
    if (!sameSign())
        return true;
    trials.returnToFullStep();
    return false;
}

double LineSearch::iterate(Pair& pair, Trials& trials, double r0) const {
    double eta = 1.0;
    for (int count = 0; count < settings.maxIter && trials.ratio() > settings.tolerance;) {
        eta = clamp(nextEta(pair), trials.ratio() > r0);
        // Repeating the current factor, as when two guesses in a row are clamped to maxEta, would
        // give the same s again. For s0 = -10 and s = 15 the first root is 1 - 15 * (-1) / (-25) =
        // 0.4.
        if (eta == trials.latest.eta || !trials.moveTo(eta, kind.name))
            break;
        trials.print(kind.name, "iteration", ++count);
        if (!accept(pair, trials.latest))
            break;
    }
    return eta;
}

double LineSearch::clamp(double eta, bool gotWorse) const {
    if (!kind.clamps)
        return eta;
    // With the default limits 12 becomes 10 and -3 becomes 0.1. If the latest ratio is above the
    // initial one, the guess is dropped for the full step.
    return std::max(gotWorse ? 1.0 : std::min(eta, settings.maxEta), settings.minEta);
}

void LineSearch::Print(VLM_Stream& stream, int flag) {
    if (flag != 0)
        return;
    stream << kind.name << "LineSearch :: Line Search Tolerance = " << settings.tolerance << "\n";
    if (kind.iterationsIndent) {
        stream << kind.iterationsIndent << "max num Iterations = " << settings.maxIter << "\n";
        stream << "                         max value on eta = " << settings.maxEta << "\n";
    }
}

} // namespace velmora
