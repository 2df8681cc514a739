/*
 * Steps through a grid of time points for each limit-state function, finds a design point at each
 * and turns it into a crossing rate. The evaluator is set to a time step, the search runs on it,
 * and its direction and distance give beta and the failure probability. A second search or a
 * shifted direction then gives the joint probability behind the rate. Rows are written as points
 * finish, while the values and directions are kept in arrays for the accumulated results. Those
 * arrays, the search object and the bivariate normal are reused from function to function, so each
 * pass clears or sets them before reading.
 */
#include "reliability/outcrossing/OutCrossingAnalysis.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/FindDesignPointAlgorithm.h"
#include "reliability/designpoint/GradientEvaluator.h"
#include "reliability/outcrossing/TimePoints.h"
#include "reliability/system/SystemAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace velmora {

namespace {

using Report = ReliabilityReport;

// The loop runs to the size of a, so b must be at least as long.
double dot(const Vector& a, const Vector& b) {
    double sum = 0.0;
    for (int i = 0; i < a.Size(); ++i)
        sum += a(i) * b(i);
    return sum;
}

/// The design-point search of the limit state littleDt after the time point.
int secondSearch(FindDesignPointAlgorithm& search, FunctionEvaluator& evaluator, double littleDt) {
    // The destructor sets the look-ahead back to zero however the search ends, an exception
    // included. Without it the next first search would run on the shifted limit state. The search
    // object keeps the second result, which the caller reads after this returns.
    const struct LookAhead {
        FunctionEvaluator& evaluator;
        ~LookAhead() { evaluator.setLookAhead(0.0); }
    } lookAhead{evaluator};
    evaluator.setLookAhead(littleDt);
    return search.findDesignPoint();
}

// The caller uses this for its message alone; the loop over time points carries on and remembers
// the failure in a flag.
int searchFailed(int tag) {
    return fail(-1, "OutCrossingAnalysis::analyze() - failed while finding the", "\n",
                " design point for limit-state function number ", tag, ".", "\n");
}

void writeColumnHeadings(Report& output) {
    output.line("#         Reliability    Estimated         Mean         Duration      #");
    output.line("#           index         failure       out-crossing    of single     #");
    output.line("#  Time      beta        probability       rate         excursion     #");
    output.blank();
    output.flush();
}

// Flushing after each row keeps the finished time points in the file while the next search runs.
void writeRow(Report& output, double time, double beta, double pf, double nu, double duration) {
    output.line("#  " + Report::format("%-9.2f", time) + Report::signedMagnitude("%-11.7f", beta) +
                Report::signedMagnitude("%-16.4e", pf) + Report::signedMagnitude("%-13.5e", nu) +
                Report::signedMagnitude("%-10.3e", duration) + "    #");
    output.flush();
}

/// Mode 2's second linearisation: the direction moved by littleDt along the pulses, J apart.
Vector shiftedDirection(const Vector& alpha, double littleDt, double J) {
    // Each component becomes a blend of itself and its predecessor, with zero before the first.
    // For alpha = (0.6, 0.8), littleDt = 0.01 and J = 0.1 the ratio is 0.1, which gives (0.54,
    // 0.78). The result is generally not of unit length, so the caller divides by its norm.
    Vector shifted(alpha.Size());
    for (int j = 0; j < alpha.Size(); ++j) {
        const double previous = j == 0 ? 0.0 : alpha(j - 1);
        shifted(j) = alpha(j) - (alpha(j) - previous) * littleDt / J;
    }
    return shifted;
}

/// The results over the whole time, in which each time point stands for the interval of
/// sampleFreq steps around it.
void writeAccumulated(Report& output, CorrelatedStandardNormal& phi2, double spacing, double T,
                      const Vector& beta, const Vector& pf, const Vector& nu,
                      const Matrix& directions) {
    const int N = beta.Size(), n = directions.noRows();
    double rateIntegral = 0.0, M = 0.0;
    // Both sums are rectangle rules with the same width: the rates add up to the expected number
    // of crossings, and the failure probabilities to the mean time spent failed.
    for (int i = 0; i < N; ++i) {
        rateIntegral += spacing * nu(i);
        M += spacing * pf(i);
    }
    // The expected number of crossings bounds the probability of at least one, but can exceed 1
    // and is therefore capped. The Poisson form is 1 - exp(-integral), and expm1 keeps its digits
    // when the integral is tiny. An integral of 0.5 gives B = 0.5 and A = 0.393; an integral of 2
    // gives B = 1 and A = 0.865.
    const double B = std::min(rateIntegral, 1.0);
    const double A = std::min(-std::expm1(-rateIntegral), 1.0);
    // The double sum approximates the second moment of the failed time: each ordered pair of time
    // points adds the probability that both are failed, with the product of their directions as
    // correlation. It needs N x N bivariate evaluations, so its cost grows with the square of the
    // number of points.
    double sumJoint = 0.0;
    Vector ai(n), aj(n);
    for (int i = 0; i < N; ++i) {
        for (int k = 0; k < n; ++k)
            ai(k) = directions(k, i);
        for (int j = 0; j < N; ++j) {
            for (int k = 0; k < n; ++k)
                aj(k) = directions(k, j);
            phi2.setCorrelation(dot(ai, aj));
            sumJoint += phi2.getCDF(-beta(i), -beta(j));
        }
    }
    // Variance is the second moment less the squared mean; the spacing enters squared because the
    // sum runs over two time axes.
    const double V = spacing * spacing * sumJoint - M * M;
    output.blank();
    output.blank();
    output.line("#  ACCUMULATED RESULTS:                                               #");
    output.blank();
    output.labelled("#  Total time T: ...................................... ",
                    Report::format("%-12.5f", T));
    output.labelled("#  Upper bound to probability of excursion during T:... ",
                    Report::format("%-12.5e", B));
    output.labelled("#  Approximation to true failure probability:.......... ",
                    Report::format("%-12.5e", A));
    output.labelled("#  Mean occupancy time: ............................... ",
                    Report::format("%-12.5e", M));
    output.labelled("#  Variance of occupancy time: ........................ ",
                    Report::format("%-12.5e", V));
    output.blank();
    output.rule();
    output.empty();
    output.empty();
    output.flush();
}

} // namespace

OutCrossingAnalysis::OutCrossingAnalysis(ReliabilityDomain& reliabilityDomain,
                                         std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                         std::shared_ptr<GradientEvaluator> gradientEvaluator,
                                         std::shared_ptr<FindDesignPointAlgorithm> search,
                                         Parameters parameters, std::string fileName)
    : theReliabilityDomain(reliabilityDomain), theFunctionEvaluator(std::move(functionEvaluator)),
      theGradientEvaluator(std::move(gradientEvaluator)),
      theFindDesignPointAlgorithm(std::move(search)), parameters(parameters),
      fileName(std::move(fileName)) {}

int OutCrossingAnalysis::analyze() {
    const Parameters& p = parameters;
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    FindDesignPointAlgorithm& search = *theFindDesignPointAlgorithm;
    // A grid that cannot be made is refused before anything is searched.
    if (p.sampleFreq <= 0)
        return fail(-1, "OutCrossingAnalysis::analyze() - sampleFreq ", p.sampleFreq,
                    " must be positive\n");
    if (p.stepsToEnd < p.stepsToStart)
        return fail(-1, "OutCrossingAnalysis::analyze() - stepsToEnd ", p.stepsToEnd,
                    " lies before stepsToStart ", p.stepsToStart, "\n");
    const double dt = evaluator.getDt();
    // Written as a negated comparison so that a NaN time step is refused too, which dt <= 0.0
    // would let through.
    if (!(dt > 0.0))
        return fail(-1, "OutCrossingAnalysis::analyze() - the time step ", dt,
                    " of the function evaluator must be positive\n");
    // The second search is on the limit state littleDt later, which only a run through time can
    // tell, and whose gradient only differences of it give.
    if (p.mode == twoSearches && !evaluator.runsThroughTime())
        return fail(-1, "OutCrossingAnalysis::analyze() - two searches need a function evaluator ",
                    "that runs the model through time (functionEvaluator Analyzer over a ",
                    "transient analysis)\n");
    if (p.mode == twoSearches &&
        dynamic_cast<const ImplicitGradient*>(search.getGradientEvaluator()) != nullptr)
        return fail(-1, "OutCrossingAnalysis::analyze() - two searches need a finite-difference ",
                    "gradient: the sensitivities give that of the first limit state only\n");
    // The rates are probabilities over littleDt.
    if (!(p.littleDt > 0.0))
        return fail(-1, "OutCrossingAnalysis::analyze() - littleDt ", p.littleDt,
                    " must be positive\n");
    // Time between two pulses. It divides littleDt in the shifted direction, so mode 2 cannot work
    // with zero.
    const double J = p.impulseFreq * dt;
    if (p.mode == koo && !(J > 0.0))
        return fail(-1, "OutCrossingAnalysis::analyze() - the pulse spacing impulseFreq x dt = ", J,
                    " must be positive\n");

    // Each time point of each function is a design-point search, and sizes the results.
    const long long points =
        (static_cast<long long>(p.stepsToEnd) - p.stepsToStart) / p.sampleFreq + 1;
    const int numLsf = theReliabilityDomain.getNumberOfLimitStateFunctions();
    // Counting at least one function keeps the limit on the time points themselves when the domain
    // has none, before they are narrowed to int and size the arrays.
    if (points * std::max(numLsf, 1) > maxTimeVariantResults)
        return fail(-1, "OutCrossingAnalysis::analyze() - ", points, " time points from step ",
                    p.stepsToStart, " to step ", p.stepsToEnd, " every ", p.sampleFreq,
                    " steps for ", numLsf, " limit-state functions make more than the ",
                    maxTimeVariantResults, " results that one analysis can find\n");

    report("Out-Crossing Analysis is running ... ", "\n");
    // The division drops a remainder: steps 10 to 25 every 4 give 15 / 4 + 1 = 4 points, at steps
    // 10, 14, 18 and 22.
    const int N = static_cast<int>(points);
    const double spacing = p.sampleFreq * dt;
    // Each point counts for a full interval, the first and last included, so T is one spacing
    // longer than the distance between them. With 11 points 0.2 apart T is 2.2, not 2.0.
    const double T = spacing * N;
    std::unique_ptr<Report> output = Report::open(fileName, "OutCrossingAnalysis");
    if (!output)
        return -1;

    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    CorrelatedStandardNormal phi2(0.0);
    Vector beta(N), pf(N), nu(N), duration(N);
    Matrix directions(n, N);
    for (const LimitStateFunction& function : theReliabilityDomain.getLimitStateFunctions()) {
        const int t = function.getTag();
        report("Limit-state function number: ", t, "\n");
        output->line("########################################################R##############");
        output->line("#  OUT-CROSSING RESULTS, LIMIT-STATE FUNCTION NUMBER      " +
                     Report::format("%-4d", t) + "        #");
        output->blank();
        theReliabilityDomain.setTagOfActiveLimitStateFunction(t);
        // One failed search at any time point is enough to leave out this function's accumulated
        // results, which need every point; the remaining points and functions are still worked
        // through.
        bool failed = false;
        beta.Zero();
        pf.Zero();
        nu.Zero();
        duration.Zero();
        directions.Zero();
        Vector alpha2(n);
        double beta2 = 0.0, rho = 0.0;
        for (int i = 0; i < N; ++i) {
            const int step = i * p.sampleFreq + p.stepsToStart;
            const double time = step * dt;
            evaluator.set_nsteps(step);
            const std::string timeText = Report::format("%14.8f", time);
            if (p.mode == twoSearches)
                report(" ...evaluating -G1=", function.getExpression(), " at time ");
            else
                report(" ...evaluating performance function at time ");
            report(timeText, " ...", "\n");

            const bool firstFound = search.findDesignPoint() >= 0;
            if (!firstFound) {
                searchFailed(t);
                failed = true;
            }
            // The headings come after the first search but before its outcome is written, so they
            // also stand above a failure line.
            if (i == 0)
                writeColumnHeadings(*output);
            if (!firstFound) {
                output->line(
                    "#  First limit-state function did not converge.                       #");
                continue;
            }
            // Taken as a copy because a second search on the same object gives new results, while
            // the first direction is still needed for the correlation. The reference u is read
            // only before that search.
            const Vector alpha = search.get_alpha();
            const Vector& u = search.get_u();
            for (int k = 0; k < n; ++k)
                directions(k, i) = alpha(k);
            // The signed distance: it is negative when the design point lies against the direction
            // alpha, and the failure probability then exceeds one half.
            beta(i) = dot(alpha, u);
            pf(i) = RandomVariable::standardNormalCDF(-beta(i));

            double P = 0.0;
            if (p.mode == twoSearches) {
                report(" ...evaluating G2=", function.getExpression(), "\n");
                if (secondSearch(search, evaluator, p.littleDt) < 0) {
                    searchFailed(t);
                    failed = true;
                    output->line(
                        "#  Second limit-state function did not converge.                      #");
                } else {
                    alpha2 = search.get_alpha();
                    beta2 = dot(alpha2, search.get_u());
                }
                // The crossing is "safe now and failed littleDt later", that is alpha.u < beta and
                // alpha2.u > beta2. Turning the second inequality round negates both beta2 and the
                // correlation. With perpendicular directions and both distances 2, P is 0.97725 x
                // 0.02275 = 0.0222.
                rho = -dot(alpha, alpha2);
                phi2.setCorrelation(rho);
                P = phi2.getCDF(beta(i), -beta2);
            } else {
                const Vector shifted = shiftedDirection(alpha, p.littleDt, J);
                rho = -dot(alpha, shifted) / shifted.Norm();
                // Closed form for equal distances at both instants. A small shift brings rho near
                // -1, where the bracket tends to zero. For beta = 2 and rho = -0.995 the bracket
                // is about 0.100 and P about 0.00215, a rate of 0.215 when littleDt is 0.01.
                P = std::exp(-0.5 * beta(i) * beta(i)) / (2.0 * std::numbers::pi) *
                    (0.5 * std::numbers::pi + std::asin(rho));
                beta2 = beta(i);
            }
            // This only warns; the value is still used for the rate and the row.
            if (P < 1e-10)
                report("WARNING: Zero or negative parallel probability: ", "\n",
                       " The correlation is probably too high! ", "\n");
            nu(i) = P / p.littleDt;
            report("nu(i-1) is:", nu(i), "\n");
            // Mean length of one excursion is the share of time failed over the crossings per unit
            // time. Below a rate of 1e-9 the quotient loses meaning, so a large fixed number is
            // written instead.
            duration(i) = std::fabs(nu(i)) < 1e-9 ? 999999.0 : pf(i) / nu(i);
            writeRow(*output, time, beta(i), pf(i), nu(i), duration(i));
            char progress[160];
            std::snprintf(progress, sizeof progress,
                          " ... beta(G1)=%16.8f, beta(G2)=%16.8f, rate=%16.8e, rho=%16.8e",
                          -beta(i), beta2, nu(i), rho);
            report(progress, "\n");
        }
        if (failed)
            continue;

        writeAccumulated(*output, phi2, spacing, T, beta, pf, nu, directions);
    }
    output.reset();
    report("Out-Crossing Analysis completed.", "\n");
    return 0;
}

} // namespace velmora
