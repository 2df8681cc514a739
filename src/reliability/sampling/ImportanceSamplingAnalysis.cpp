/*
 * Estimates failure probabilities or response statistics, or saves limit-state values, by drawing
 * points from a normal density centred on a chosen point in standard normal space. analyze()
 * places the centre, then for each sample draws a point, maps it back, applies it with
 * applyPoint(), runs the model and evaluates the limit-state functions. The running results live
 * in one Estimates object, which readRestart() can fill from an earlier run and writeResults()
 * turns into the report. The loop ends at the maximum number of samples or once the coefficient of
 * variation is small enough. The random seed and the sample count must advance together for a
 * restart to continue the sequence.
 */
#include "reliability/sampling/ImportanceSamplingAnalysis.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/random/RandomNumberGenerator.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/Realisation.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/SampleSpread.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The model receives the members because the parameters have been moved from, which needs both
// members declared before it in the class.
ImportanceSamplingAnalysis::ImportanceSamplingAnalysis(
    ReliabilityDomain& reliabilityDomain, Domain& structuralDomain,
    std::shared_ptr<ProbabilityTransformation> transformation,
    std::shared_ptr<FunctionEvaluator> evaluator, std::shared_ptr<RandomNumberGenerator> generator,
    int numberOfSimulations, double targetCOV, double samplingStdv, int printFlag,
    std::string fileName, int analysisTypeTag)
    : theReliabilityDomain(reliabilityDomain),
      theProbabilityTransformation(std::move(transformation)),
      theFunctionEvaluator(std::move(evaluator)),
      model(reliabilityDomain, structuralDomain, theFunctionEvaluator,
            theProbabilityTransformation),
      theRandomNumberGenerator(std::move(generator)), numberOfSimulations(numberOfSimulations),
      targetCOV(targetCOV), samplingStdv(samplingStdv), printFlag(printFlag),
      fileName(std::move(fileName)), analysisTypeTag(analysisTypeTag) {}

// A result of zero or more from putValues() is the index of a random variable without a parameter,
// used here to report its tag; a negative one means that all were placed. The evaluator's
// variables are set after the values are in the model.
bool ImportanceSamplingAnalysis::applyPoint(const Vector& x, bool& failed) {
    const int unmapped = model.putValues(x, true);
    if (unmapped >= 0) {
        report("ImportanceSamplingAnalysis::analyze() - random variable with tag ",
               theReliabilityDomain.getRandomVariablePtrFromIndex(unmapped)->getTag(),
               " has no parameter.", "\n");
        failed = true;
        return false;
    }
    if (theFunctionEvaluator->setVariables() < 0) {
        report("ImportanceSamplingAnalysis::analyze() - ", "\n",
               " could not set variables in namespace. ", "\n");
        failed = true;
        return false;
    }
    return true;
}

/// The spread of the samples and the estimates of each limit-state function, with the
/// co-moments and the correlations of pairs of them.
struct ImportanceSamplingAnalysis::Estimates {
    // Every container is sized by the number of limit-state functions, so index j means the same
    // function in all of them.
    explicit Estimates(int m)
        : spreads(static_cast<std::size_t>(m)), E(m), cov(m), responseStdv(m), g(m),
          coMoments(m, m), rho(m, m) {}

    // Each spread holds the running mean and the sum of squared deviations, from which the error
    // of the mean follows without storing the samples.
    std::vector<SampleSpread> spreads;
    // E is the mean, cov the coefficient of variation of that mean and responseStdv the standard
    // deviation of the response; g keeps the latest value of each function for the co-moments.
    Vector E, cov, responseStdv, g;
    // Both matrices are filled above the diagonal, for pairs with the first index smaller than the
    // second.
    Matrix coMoments, rho;
};

// A rejected file leaves the count, the seed and the estimates as the caller set them, so the run
// starts afresh. The file is accepted as a whole or not at all.
void ImportanceSamplingAnalysis::readRestart(const std::string& name, long long& k, int& seed,
                                             Estimates& estimates, bool& failureOccurred) const {
    Vector &E = estimates.E, &cov = estimates.cov;
    const int m = E.Size();
    std::ifstream restart(name);
    std::vector<double> values;
    // Reading stops at the end of the file or at the first text that is not a number; the
    // end-of-file test below tells the two apart.
    for (double value; restart >> value;)
        values.push_back(value);
    // A missing file, one with fewer than two numbers and one that starts with 1 1 are passed over
    // without a warning.
    if (!restart.is_open() || values.size() < 2 || (values[0] == 1 && values[1] == 1))
        return;
    // The count, the seed and an estimate and its c.o.v. for each limit-state function: a file of
    // other functions would restore estimates that are not theirs.
    bool valid = restart.eof() && values.size() == 2 + 2 * static_cast<std::size_t>(m);
    // The count and the seed must be whole and within the range of int, because converting a
    // larger double to int is undefined.
    for (std::size_t i = 0; valid && i < 2; ++i)
        valid = values[i] == std::floor(values[i]) && std::fabs(values[i]) <= INT_MAX;
    for (std::size_t i = 2; valid && i < values.size(); ++i)
        valid = std::isfinite(values[i]) && values[i] >= 0.0;
    if (!valid) {
        report("WARNING: ", name, " does not hold a restart of this analysis of ", m,
               " limit-state functions; starting afresh", "\n");
        return;
    }
    const int samples = static_cast<int>(values[0]);
    seed = static_cast<int>(values[1]);
    for (int j = 0; j < m; ++j) {
        E(j) = values[2 + 2 * static_cast<std::size_t>(j)];
        cov(j) = values[3 + 2 * static_cast<std::size_t>(j)];
        // A positive estimate means that failures were already seen, so the stopping rule may
        // measure the error from the first new sample on.
        if (E(j) > 0.0)
            failureOccurred = true;
        if (samples < 1)
            report("WARNING: Zero number of samples read from restart file", "\n");
        // The c.o.v. of the mean is sqrt(squares) / (k E).
        const double squares = samples * cov(j) * E(j);
        estimates.spreads[static_cast<std::size_t>(j)] =
            SampleSpread::restored(samples, E(j), squares * squares);
    }
    // A file of no samples goes on from the first, with its seed.
    k = std::max(samples, 0) + 1LL;
}

// Returns 0 after a completed run and -1 on an error that stops it.
int ImportanceSamplingAnalysis::analyze() {
    report("ImportanceSampling Analysis is running ... ", "\n");
    // Any other mode would run every sample's model for nothing.
    if (analysisTypeTag < failureProbability || analysisTypeTag > saveGvalues)
        return fail(-1, "ERROR: Invalid analysis type tag found in sampling analysis.", "\n");
    ReliabilityDomain& domain = theReliabilityDomain;
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    const int n = domain.getNumberOfRandomVariables();
    const int m = domain.getNumberOfLimitStateFunctions();
    const double pi = std::acos(-1.0);
    // These are the normalising factors of the standard normal density in n dimensions and of the
    // sampling density with its own standard deviation. For n = 2 and a deviation of 2 they are
    // 6.28 and 25.1.
    const double c0 = std::pow(2.0 * pi, n / 2.0);
    const double cSigma = c0 * std::pow(samplingStdv, n);

    const std::string restartName = "restart_" + fileName;
    // The number of the next sample, which passes an int's range after a maximum of INT_MAX.
    long long k = 1;
    int seed = 1;
    bool failureOccurred = false;
    Estimates estimates(m);
    // The names bind by position, so their order must match the member declarations. Swapping two
    // members of the same type would compile and exchange their meanings.
    auto& [spreads, E, cov, responseStdv, g, coMoments, rho] = estimates;

    if (analysisTypeTag == failureProbability && printFlag == 2)
        readRestart(restartName, k, seed, estimates, failureOccurred);

    // The report is opened before the first evaluation, so that an unwritable one stops the run.
    std::unique_ptr<ReliabilityReport> output =
        ReliabilityReport::open(fileName, "ImportanceSamplingAnalysis");
    if (!output)
        return -1;

    Vector x0(n), u0(n), u(n), x(n);
    for (int i = 0; i < n; ++i) {
        RandomVariable& variable = *domain.getRandomVariablePtrFromIndex(i);
        if (analysisTypeTag == responseStatistics) {
            x0(i) = variable.getMean();
            report("NOTE: The startPoint is set to the Mean due to the selected sampling analysis "
                   "type.",
                   "\n");
        } else {
            x0(i) = variable.getStartValue();
        }
    }
    bool failed = false;
    // The start point must be applied before the transformation, which is given no x and works
    // from the values in place.
    if (!applyPoint(x0, failed))
        return -1;
    if (theProbabilityTransformation->transform_x_to_u(u0) < 0)
        return fail(-1, "ImportanceSamplingAnalysis::analyze() - could not ", "\n",
                    " transform x to u. ", "\n");
    // The statistics are those of the variables' own distribution, which the draws follow about
    // the origin of the standard normal space; the image of the means lies elsewhere unless every
    // variable is normal, and draws about it gave the statistics of another distribution, such as
    // a mean of 204 to a lognormal variable of mean 200.
    if (analysisTypeTag == responseStatistics)
        u0.Zero();

    // The value 999 stands for a c.o.v. that is not yet known, large enough that no ordinary
    // target is met by it.
    double V = 999.0;
    bool first = true;
    // Whether an analysis of the run succeeded, and where the first failed.
    bool analysed = false;
    std::optional<std::string> firstFailure;
    // The c.o.v. may stop the run once enough samples measure it, at the counts where the rule
    // is looked at; the maximum after two.
    while (!(k > 2 && (k > numberOfSimulations ||
                       (k > leastSamples && isStoppingLook(k - 1) && V <= targetCOV)))) {
        if (printFlag == 1 || printFlag == 2)
            report("Sample #", k, ":", "\n");
        // The seed is handed over with the first draw and later draws pass 0. The seed read back
        // after each draw goes to the restart file, so that a resumed run starts its first draw
        // from it.
        const int result = theRandomNumberGenerator->generateStdNormalNumbers(n, first ? seed : 0);
        first = false;
        seed = theRandomNumberGenerator->getSeed();
        if (result < 0)
            return fail(-1, "ImportanceSamplingAnalysis::analyze() - could not generate", "\n",
                        " random numbers for simulation.", "\n");
        const Vector& z = *theRandomNumberGenerator->getGeneratedNumbers();
        // The draw is stretched by the sampling deviation and moved to the centre: a centre of 3,
        // a deviation of 2 and a draw of -0.5 give 2.
        for (int i = 0; i < n; ++i)
            u(i) = u0(i) + samplingStdv * z(i);
        if (theProbabilityTransformation->transform_u_to_x(u, x) < 0)
            return fail(-1, "ImportanceSamplingAnalysis::analyze() - could not transform u to x. ",
                        "\n");
        if (!applyPoint(x, failed))
            return -1;
        bool runFailed = false;
        if (evaluator.runAnalysis() < 0) {
            report("ERROR ImportanceSamplingAnalysis -- error running analysis", "\n");
            runFailed = true;
            // The first failing sample is kept with its point, for the message given when no
            // analysis of the run succeeds.
            if (!firstFailure)
                firstFailure = "sample " + std::to_string(k) + " at x = " + describeRealisation(x);
            // A sample whose analysis failed counts as a failure; it has no response to average
            // or save.
            if (analysisTypeTag == responseStatistics || analysisTypeTag == saveGvalues)
                return fail(-1, "ImportanceSamplingAnalysis::analyze() - sample ", k,
                            " at x = ", describeRealisation(x),
                            " has no limit-state values: its analysis failed.", "\n");
        }

        for (int j = 0; j < m; ++j) {
            const LimitStateFunction& function = *domain.getLimitStateFunctionPtrFromIndex(j);
            const int t = function.getTag();
            // The active tag and the expression must both be switched to this function before the
            // evaluation, since the evaluator is shared by all of them.
            domain.setTagOfActiveLimitStateFunction(t);
            evaluator.setExpression(function.getExpression());
            double value = evaluator.evaluateExpression();
            if (std::isnan(value))
                return fail(-1, "ImportanceSamplingAnalysis::analyze() - the limit-state function ",
                            "number ", t, " could not be evaluated.", "\n");
            // The value -1 is below zero, so a failed analysis counts as a failure of every
            // limit-state function in this sample.
            if (runFailed)
                value = -1.0;
            else
                analysed = true;
            if (analysisTypeTag == failureProbability) {
                double indicator = 0.0;
                // A value of exactly zero does not count as failure.
                if (value < 0.0) {
                    indicator = 1.0;
                    failureOccurred = true;
                }
                // The two sums are the squared distances from the origin and from the sampling
                // centre, the exponents of the true and of the sampling density.
                double uu = 0.0, du = 0.0;
                for (int i = 0; i < n; ++i) {
                    uu += u(i) * u(i);
                    du += (u(i) - u0(i)) * (u(i) - u0(i));
                }
                const double density = std::exp(-0.5 * uu) / c0;
                const double sampling =
                    std::exp(-du / (2.0 * samplingStdv * samplingStdv)) / cSigma;
                // The weight corrects for drawing near the centre instead of from the true
                // density. In one dimension with centre 3 and deviation 1, a failing draw at 3
                // weighs exp(-4.5) = 0.0111 and one at 4 weighs exp(-8 + 0.5) = 0.00055.
                const double w = indicator * density / sampling;
                SampleSpread& spread = spreads[static_cast<std::size_t>(j)];
                // Zero weights are added too, because the mean runs over all samples: a single
                // weight of 0.02 in 100 samples gives an estimate of 0.0002.
                spread.add(w);
                // Until a positive weight arrives the estimate and its c.o.v. stay as they are,
                // which also avoids a division by zero.
                if (spread.mean > 0.0) {
                    E(j) = spread.mean;
                    cov(j) = spread.standardError() / E(j);
                }
            } else if (analysisTypeTag == responseStatistics) {
                // Every sample counts, whatever the sign of the sums.
                failureOccurred = true;
                SampleSpread& spread = spreads[static_cast<std::size_t>(j)];
                // The co-moments with the functions before this one, from the deviations of
                // their updated means and of this one's before its update.
                for (int l = 0; l < j; ++l)
                    coMoments(l, j) += (value - spread.mean) * (g(l) - E(l));
                // This must follow the loop above, which needs the mean before this value is
                // added. For values 1, 3 of one function and 2, 6 of the next, the second sample
                // adds (6 - 2) * (3 - 2) = 4, the full sum of the products of deviations.
                spread.add(value);
                g(j) = value;
                E(j) = spread.mean;
                // The absolute value keeps the c.o.v. positive for a negative mean; a zero mean
                // gets 999, as no relative error exists.
                cov(j) = E(j) != 0.0 ? spread.standardError() / std::fabs(E(j)) : 999.0;
                // One sample has no variance, so 1.0 stands in for it at the first sample and
                // keeps the message below from appearing.
                const double responseVariance = k < 2 ? 1.0 : spread.variance();
                if (responseVariance <= 0.0)
                    report("ERROR: Response variance of limit-state function number ", j,
                           " is zero! ", "\n");
                else
                    responseStdv(j) = std::sqrt(responseVariance);
            } else {
                output->write(ReliabilityReport::format("%.16e", value) + "  ");
            }
            if ((printFlag == 1 || printFlag == 2) && analysisTypeTag != saveGvalues) {
                char text[96];
                std::snprintf(text, sizeof text, " GFun #%d, estimate:%15.10f, cov:%15.10f", t,
                              E(j), cov(j));
                report(text, "\n");
            }
        }
        if (analysisTypeTag == saveGvalues) {
            output->empty();
            // Flushing after each sample keeps the finished rows in the file if a later sample
            // stops the run.
            output->flush();
        } else if (analysisTypeTag == responseStatistics) {
            for (int j = 0; j < m; ++j)
                for (int l = j + 1; l < m; ++l) {
                    // Dividing the co-moment by the root of the two sums of squares gives the
                    // correlation: values 1, 3 and 2, 6 have sums 2 and 8 and a co-moment of 4, so
                    // 4 / sqrt(16) = 1. A function without spread has a zero product and gets 0.
                    const double product = spreads[static_cast<std::size_t>(j)].squares *
                                           spreads[static_cast<std::size_t>(l)].squares;
                    rho(j, l) = product > 0.0 ? coMoments(j, l) / std::sqrt(product) : 0.0;
                }
        }
        if (failureOccurred) {
            // The c.o.v. that the rule compares allows for the error of the variance it is
            // measured from, which a long tail of rare large weights makes large.
            double largest = 0.0;
            // The largest error among the functions decides, so one poorly measured function keeps
            // the run going.
            for (int j = 0; j < m; ++j)
                largest =
                    std::max(largest, spreads[static_cast<std::size_t>(j)].cautiousError(cov(j)));
            // A largest error of zero is treated as not measured, so it cannot end the run.
            V = largest == 0.0 ? 999.0 : largest;
        } else {
            // Saving values does not set the failure flag, so that mode runs to the maximum number
            // of samples.
            V = 999.0;
        }
        // The file is rewritten after every sample with the number of samples finished, before the
        // count moves on; readRestart() adds the one. Seventeen significant digits bring each
        // double back exactly. The file is written in every mode but read back for failure
        // probabilities alone.
        if (printFlag == 2) {
            if (std::FILE* restart = std::fopen(restartName.c_str(), "w")) {
                std::fprintf(restart, "%lld\n%d\n", k, seed);
                for (int j = 0; j < m; ++j)
                    std::fprintf(restart, "%.17g  %.17g \n", E(j), cov(j));
                std::fclose(restart);
            }
        }
        ++k;
    }
    // The count is one past the last sample, and after a maximum of INT_MAX the subtraction brings
    // it back into range. A restart already at the maximum skips the loop, and its restored
    // estimates are reported.
    numberOfSamples = static_cast<int>(k - 1);
    report("\n");
    // Failures that no analysis of the run stands beside tell of the model or its script, not of
    // the limit state.
    if (!analysed && firstFailure) {
        reason = "the analysis failed at every sample, first at " + *firstFailure +
                 ": the run has no limit-state value";
        return fail(-1, "ImportanceSamplingAnalysis::analyze() - ", reason, "\n");
    }
    if (analysisTypeTag != saveGvalues) {
        // Every sample of the response statistics sets the flag, so this warning concerns failure
        // probabilities.
        if (!failureOccurred)
            report("WARNING: Failure did not occur for any of the limit-state functions. ", "\n");
        writeResults(*output, estimates);
    }
    report("ImportanceSampling Analysis completed.", "\n");
    return 0;
}

// Writes one block for each limit-state function and, for response statistics, a table of
// correlations after them.
void ImportanceSamplingAnalysis::writeResults(ReliabilityReport& output,
                                              const Estimates& estimates) const {
    const Vector &E = estimates.E, &cov = estimates.cov, &responseStdv = estimates.responseStdv;
    const Matrix& rho = estimates.rho;
    const ReliabilityDomain& domain = theReliabilityDomain;
    const int m = E.Size();
    using R = ReliabilityReport;
    for (int j = 0; j < m; ++j) {
        const int t = domain.getLimitStateFunctionPtrFromIndex(j)->getTag();
        output.rule();
        output.line("#  SAMPLING ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER   " +
                    R::format("%-4d", t) + "      #");
        output.blank();
        if (E(j) != 0.0 && analysisTypeTag == failureProbability) {
            // The index is the negated inverse normal distribution of the probability: a
            // probability of 0.00135 gives an index of about 3. An estimate of zero has no finite
            // index, which is why it takes the last branch.
            output.labelled("#  Reliability index beta: ............................ ",
                            R::format("%-12.5g", -RandomVariable::standardNormalInverseCDF(E(j))));
            output.labelled("#  Estimated probability of failure pf_sim: ........... ",
                            R::format("%-12.5g", E(j)));
            output.labelled("#  Number of simulations: ............................. ",
                            R::format("%-12d", numberOfSamples));
            output.labelled("#  Coefficient of variation (of pf): .................. ",
                            R::format("%-12.5g", cov(j)));
        } else if (E(j) != 0.0) {
            output.labelled("#  Estimated mean: .................................... ",
                            R::format("%-12.5g", E(j)));
            output.labelled("#  Estimated standard deviation: ...................... ",
                            R::format("%-12.5g", responseStdv(j)));
        } else {
            // A response mean of exactly zero is reported here as well, without its standard
            // deviation.
            output.line("#  Failure did not occur, or zero response!                           #");
        }
        output.blank();
        output.rule();
        output.empty();
        output.empty();
    }
    if (analysisTypeTag == responseStatistics) {
        output.rule();
        output.line("#  RESPONSE CORRELATION COEFFICIENTS                                  #");
        output.blank();
        if (m > 1) {
            output.line("#   gFun   gFun     Correlation                                       #");
            // Each pair is listed once with the smaller index first, matching the half of the
            // matrix that analyze() fills: three functions give the pairs 1-2, 1-3 and 2-3 by
            // position, printed with their tags.
            for (int j = 0; j < m; ++j)
                for (int l = j + 1; l < m; ++l)
                    output.line(
                        "#    " +
                        R::format("%-3d", domain.getLimitStateFunctionPtrFromIndex(j)->getTag()) +
                        "    " +
                        R::format("%-3d", domain.getLimitStateFunctionPtrFromIndex(l)->getTag()) +
                        "     " + R::signedMagnitude("%-11.7f", rho(j, l)) +
                        "                                      #");
        } else {
            output.line("#  Only one limit-state function!                                     #");
        }
        output.blank();
        output.rule();
        output.empty();
        output.empty();
    }
}

} // namespace velmora
