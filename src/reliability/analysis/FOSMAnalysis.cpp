/*
 * Puts the random variables at their means, runs the model once there, and derives second moments
 * of the limit-state functions from first derivatives at that point. Means are evaluated for all
 * functions before the first gradient is asked for, and each gradient is then combined with the
 * covariance matrix C into a variance. The gradients are kept as columns of D, so that the last
 * stage can form correlations between functions without new model runs. Results go to the report
 * as they are found, so a failure part way leaves the earlier blocks in the file.
 */
#include "reliability/analysis/FOSMAnalysis.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "domain/Domain.h"
#include "domain/parameter/Parameter.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/GradientEvaluator.h"

#include <cmath>
#include <vector>

namespace velmora {

// The two domains are held by reference and must outlive the analysis, while the evaluators are
// shared with whoever else holds them.
FOSMAnalysis::FOSMAnalysis(ReliabilityDomain& reliabilityDomain, Domain& domain,
                           std::shared_ptr<FunctionEvaluator> functionEvaluator,
                           std::shared_ptr<GradientEvaluator> gradientEvaluator,
                           std::string fileName)
    : theReliabilityDomain(reliabilityDomain), theDomain(domain),
      theFunctionEvaluator(std::move(functionEvaluator)),
      theGradientEvaluator(std::move(gradientEvaluator)), fileName(std::move(fileName)) {}

// Moves the model's parameters to the means and does not keep the values they had on entry.
int FOSMAnalysis::analyze() {
    report("FOSM Analysis is running ... ", "\n");
    // The report is owned by this local pointer, so its file is closed on each return below, the
    // failing ones included.
    std::unique_ptr<ReliabilityReport> output = ReliabilityReport::open(fileName, "FOSMAnalysis");
    if (!output)
        return -1;
    ReliabilityDomain& domain = theReliabilityDomain;
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    const int nrv = domain.getNumberOfRandomVariables();
    const int nlsf = domain.getNumberOfLimitStateFunctions();
    // The list describes one run, so tags from an earlier call must not pile up in it.
    withoutDeviation.clear();

    // Every random variable at its mean, through its parameter.
    Vector stdv(nrv);
    // Gradients are indexed by parameter position, which need not equal the random-variable index,
    // so the mapping is kept for the gradient loop.
    std::vector<int> positions(static_cast<std::size_t>(nrv));
    for (int i = 0; i < nrv; ++i) {
        RandomVariable& variable = *domain.getRandomVariablePtrFromIndex(i);
        stdv(i) = variable.getStdv();
        const int position = domain.getParameterIndexFromRandomVariableIndex(i);
        // A negative index means that no parameter belongs to the variable; it must be caught
        // before it is used to fetch one.
        if (position < 0)
            return fail(-1, "FOSMAnalysis::analyze() - ", "\n", " random variable with tag ",
                        variable.getTag(), " has no parameter.", "\n");
        positions[static_cast<std::size_t>(i)] = position;
        if (theDomain.updateParameter(*theDomain.getParameterFromIndex(position),
                                      variable.getMean()) < 0)
            return fail(-1, "FOSMAnalysis::analyze() - ", "\n", " the model refuses the mean of ",
                        "random variable with tag ", variable.getTag(), ".", "\n");
    }
    // The order matters: the evaluator takes over the parameter values only after all are at their
    // means, and the model is run with them after that.
    if (evaluator.setVariables() < 0)
        return fail(-1, "FOSMAnalysis::analyze() - ", "\n",
                    " could not set variables in namespace. ", "\n");
    if (evaluator.runAnalysis() < 0)
        return fail(-1, "FOSMAnalysis::analyze() - ", "\n",
                    " could not run analysis to evaluate limit-state function. ", "\n");

    // This single model run serves all limit-state functions; only the expression changes from one
    // to the next.
    Vector means(nlsf), stdvs(nlsf);
    std::vector<int> tags(static_cast<std::size_t>(nlsf));
    for (int j = 0; j < nlsf; ++j) {
        const LimitStateFunction& function = *domain.getLimitStateFunctionPtrFromIndex(j);
        tags[static_cast<std::size_t>(j)] = function.getTag();
        domain.setTagOfActiveLimitStateFunction(function.getTag());
        evaluator.setExpression(function.getExpression());
        means(j) = evaluator.evaluateExpression();
        // NaN is how a failed evaluation shows itself, and it would otherwise spread into the
        // gradient call and the report.
        if (std::isnan(means(j)))
            return fail(-1, "FOSMAnalysis::analyze() - ", "\n",
                        " could not evaluate limit-state function number ", function.getTag(), ".",
                        "\n");
    }

    // Covariance matrix of the random variables: variances on the diagonal, correlation times both
    // deviations off it. Deviations 2 and 3 with correlation 0.5 give 4 and 9 on the diagonal and
    // 0.5 * 2 * 3 = 3 beside it.
    Matrix C(nrv, nrv);
    for (int i = 0; i < nrv; ++i)
        C(i, i) = stdv(i) * stdv(i);
    // Coefficients name variables by tag, so both tags are checked to exist before they are turned
    // into the indices that address C.
    for (const CorrelationCoefficient& coefficient : domain.getCorrelationCoefficients()) {
        for (int tag : {coefficient.getRv1(), coefficient.getRv2()})
            if (!domain.getRandomVariablePtr(tag))
                return fail(-1, "FOSMAnalysis::analyze -- random variable with tag ", tag,
                            " not found in domain", "\n");
        const int a = domain.getRandomVariableIndex(coefficient.getRv1());
        const int b = domain.getRandomVariableIndex(coefficient.getRv2());
        // Both halves are set together to keep C symmetric, which the products with its transpose
        // below rely on.
        C(a, b) = C(b, a) = coefficient.getCorrelation() * stdv(a) * stdv(b);
    }

    using R = ReliabilityReport;
    Matrix D(nrv, nlsf);
    Vector dgdx(nrv), importance(nrv);
    for (int k = 0; k < nlsf; ++k) {
        const int tag = tags[static_cast<std::size_t>(k)];
        // The evaluation loop left the last function active, so the tag is set again before its
        // gradient is formed.
        domain.setTagOfActiveLimitStateFunction(tag);
        if (theGradientEvaluator->computeGradient(means(k)) < 0)
            return fail(-1, "FOSMAnalysis:analyze() - ", "\n",
                        " could not compute gradients of the limit-state function. ", "\n");
        const Vector& gradient = theGradientEvaluator->getGradient();
        for (int l = 0; l < nrv; ++l)
            dgdx(l) = gradient(positions[static_cast<std::size_t>(l)]);
        // Variance of the linearised function, the gradient times C times the gradient. With the C
        // of 4, 9 and 3 and gradient (1, -1), the product with C is (1, -6) and the variance 1 + 6
        // = 7, a deviation of about 2.646.
        const double variance = dgdx.dot(C.transposeTimes(dgdx));
        // Written as a negation so that a NaN variance is caught as well as zero and negative
        // ones. The run goes on with the next function, and the tag is recorded for the caller.
        if (!(variance > 0.0)) {
            report("ERROR: Response variance of limit-state function number ", tag, " is zero! ",
                   "\n");
            withoutDeviation.push_back(tag);
        } else
            stdvs(k) = std::sqrt(variance);
        // Importance scales each derivative by the variable's own deviation and leaves correlation
        // out. Gradient (1, -1) with deviations 2 and 3 gives (2, -3), which the normalisation
        // turns into about (0.555, -0.832).
        for (int l = 0; l < nrv; ++l) {
            importance(l) = dgdx(l) * stdv(l);
            D(l, k) = dgdx(l);
        }
        // A gradient without any influence has norm 0 and keeps its zeros instead of being divided
        // by it.
        if (const double norm = importance.Norm(); norm > 0.0)
            importance *= 1.0 / norm;

        // The first block is written in the general notation, the later ones in scientific.
        const char* momentFormat = k == 0 ? "%-12.5g" : "%-12.5e";
        output->rule();
        output->line("#  FOSM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER   " +
                     R::format("%-4d", tag) + "          #");
        output->blank();
        output->labelled("#  Estimated mean: .................................... ",
                         R::format(momentFormat, means(k)));
        output->labelled("#  Estimated standard deviation: ...................... ",
                         R::format(momentFormat, stdvs(k)));
        output->blank();
        output->line("#      Rvtag        Importance measure (dgdx*stdv)                    #");
        // Rows follow the domain's own sequence of variables, so the index is looked up by tag
        // instead of being counted along.
        for (const RandomVariable& variable : domain.getRandomVariables()) {
            const int l = domain.getRandomVariableIndex(variable.getTag());
            output->line("#       " + R::format("%-3d", variable.getTag()) + std::string(14, ' ') +
                         R::signedMagnitude("%-11.3e", importance(l)) + std::string(33, ' ') + "#");
        }
        output->blank();
        output->rule();
        output->empty();
        output->empty();
        // Hands the finished block to the system before the next gradient is computed, which can
        // take long or fail.
        output->flush();
    }

    // Covariances and correlations of the linearised limit-state functions.
    Matrix correlation(nlsf, nlsf);
    // The covariance of functions k and m is column k of D times C times column m. Cd is formed
    // once for each k and reused for all m from k on, and symmetry fills the other half. With the
    // C of 4, 9 and 3, gradients (1, -1) and (1, 1) give covariance -5 and variances 7 and 19, so
    // the correlation is about -0.434.
    for (int k = 0; k < nlsf; ++k) {
        Vector dk(nrv), dm(nrv);
        for (int l = 0; l < nrv; ++l)
            dk(l) = D(l, k);
        const Vector Cd = C.transposeTimes(dk);
        for (int m = k; m < nlsf; ++m) {
            for (int l = 0; l < nrv; ++l)
                dm(l) = D(l, m);
            correlation(k, m) = correlation(m, k) = Cd.dot(dm) / (stdvs(k) * stdvs(m));
        }
    }

    output->rule();
    output->framed("RESPONSE CORRELATION COEFFICIENTS");
    output->blank();
    // A pair needs two functions, so below that a sentence takes the place of the table.
    if (nlsf <= 1) {
        output->framed("Only one limit-state function!");
    } else {
        output->line("#   gFun   gFun     Correlation                                       #");
        // Only pairs with m above k are printed, so each pair appears once and the diagonal is
        // left out; three functions give three rows.
        for (int k = 0; k < nlsf; ++k)
            for (int m = k + 1; m < nlsf; ++m)
                output->line("#    " + R::format("%-3d", tags[static_cast<std::size_t>(k)]) +
                             "    " + R::format("%-3d", tags[static_cast<std::size_t>(m)]) +
                             "     " + R::signedMagnitude("%-11.7f", correlation(k, m)) +
                             std::string(38, ' ') + "#");
    }
    output->blank();
    output->rule();
    output->empty();
    output->empty();
    report("FOSMAnalysis completed.", "\n");
    return 0;
}

} // namespace velmora
