/*
 * Turns the first-order results of a finished FORM run into second-order ones, one limit-state
 * function at a time. For each function it makes the tag active, has the curvature finder work
 * from the design point, reads betaFORM back from the shared function evaluator, and multiplies
 * the first-order tail probability by one factor per curvature. The results go back to the
 * evaluator as betaSORM and pfSORM and to the report file. A function without a design point is
 * noted and passed over, while any other failure ends the run with -1.
 */
#include "reliability/analysis/SORMAnalysis.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/NormalRV.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/analysis/FindCurvatures.h"

#include <cmath>

namespace velmora {

// The domain is held by reference and must outlive the analysis; the evaluator, the FORM analysis
// and the curvature finder are shared with their other users.
SORMAnalysis::SORMAnalysis(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
                           std::shared_ptr<FORMAnalysis> formAnalysis,
                           std::shared_ptr<FindCurvatures> curvatures, std::string fileName)
    : theReliabilityDomain(domain), theFunctionEvaluator(std::move(evaluator)),
      theFORMAnalysis(std::move(formAnalysis)), theFindCurvatures(std::move(curvatures)),
      fileName(std::move(fileName)) {}

int SORMAnalysis::analyze() {
    report("SORM Analysis is running ... ", "\n");
    std::unique_ptr<ReliabilityReport> output = ReliabilityReport::open(fileName, "SORMAnalysis");
    if (!output)
        return -1;
    NormalRV standard(1, 0.0, 1.0);
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    const int count = theReliabilityDomain.getNumberOfLimitStateFunctions();
    withoutDesignPoint.clear();
    // The finder may have been made after an earlier FORM analysis: its curvatures start from
    // the design points and gradients of this one.
    theFindCurvatures->useFORMAnalysis(theFORMAnalysis);
    for (int i = 0; i < count; ++i) {
        const int t = theReliabilityDomain.getLimitStateFunctionPtrFromIndex(i)->getTag();
        report("Limit-state function number: ", t, "\n");
        // The gradient and Hessian evaluators look their function up through this tag, so it is
        // set before the curvatures are computed.
        theReliabilityDomain.setTagOfActiveLimitStateFunction(t);
        // Values of an earlier run are dropped first, so that a function which fails below does
        // not keep an old estimate.
        evaluator.removeResponseVariable("betaSORM", t);
        evaluator.removeResponseVariable("pfSORM", t);
        using R = ReliabilityReport;
        if (!theFORMAnalysis->hasDesignPoint(t)) {
            report("SORMAnalysis::analyze() - FORM found no design point of ", "\n",
                   " limit-state function number ", t, "; no second-order estimate.", "\n");
            output->rule();
            output->line("#  SORM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER " +
                         R::format("%-4d", t) + "            #");
            output->framed("No design point from FORM: no second-order estimate!");
            output->blank();
            output->rule();
            output->empty();
            output->empty();
            output->flush();
            // The run goes on and can still return 0, so a caller learns of this case from the
            // list and not from the return value.
            withoutDesignPoint.push_back(t);
            continue;
        }
        if (theFindCurvatures->computeCurvatures() < 0)
            return fail(-1, "SORMAnalysis::analyze() - failed while finding ", "\n",
                        " curvatures for limit-state function number ", i + 1, ".", "\n");
        const Vector& kappa = theFindCurvatures->getCurvatures();
        report("SORM curvatures: ", kappa, "\n");

        const double beta = evaluator.getResponseVariable("betaFORM", t);
        if (std::isnan(beta))
            return fail(-1, "SORMAnalysis::analyze() - no FORM reliability index of ", "\n",
                        " limit-state function number ", t, ".", "\n");
        const double tail = standard.getCDFvalue(-beta);
        // For a very large beta the tail underflows to zero, and psi below would divide by it.
        if (tail == 0.0)
            return fail(-1, "SORMAnalysis::analyze() - denominator zero ", "\n",
                        " due to too large reliability index value.", "\n");
        // With beta = 3, psi = 0.004432 / 0.00135 = 3.283. One curvature of 0.1 gives the factor
        // 1.328, so pf2 = 0.00135 / sqrt(1.328) = 0.00117 and beta2 is about 3.04.
        const double psi = standard.getPDFvalue(beta) / tail;
        double product = 1.0;
        for (double curvature : kappa) {
            const double factor = 1.0 + psi * curvature;
            // The square root needs a positive factor, that is, a curvature above -1 / psi, which
            // is about -0.305 for beta = 3. Written as a negation, the test also stops a NaN
            // curvature.
            if (!(factor > 0.0))
                return fail(-1, "SORMAnalysis::analyze() - the curvature ", curvature, "\n",
                            " of limit-state function number ", t,
                            " bends the surface around the origin; no second-order estimate.",
                            "\n");
            product /= std::sqrt(factor);
        }
        const double pf2 = product * standard.getCDFvalue(-beta);
        // Inverts pf2 = Phi(-beta2), so the reported index and probability agree with each other.
        const double beta2 = -standard.getInverseCDFvalue(pf2);
        evaluator.setResponseVariable("betaSORM", t, beta2);
        evaluator.setResponseVariable("pfSORM", t, pf2);

        output->rule();
        output->line("#  SORM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER " +
                     R::format("%-4d", t) + "            #");
        output->framed("(Curvatures found from search algorithm.)");
        output->blank();
        output->labelled("#  Number of principal curvatures used: ............... ",
                         R::format("%-12d", kappa.Size()));
        output->labelled("#  Reliability index beta (impr. Breitung's formula):.. ",
                         R::format("%-12.5g", beta2));
        output->labelled("#  Corresponding estimated probability of failure pf2:..",
                         R::format("%-12.5g", pf2));
        output->blank();
        output->rule();
        output->empty();
        output->empty();
        // Flushed for each function, so that a later failure does not hold back the results
        // already written.
        output->flush();
    }
    report("SORM analysis completed. ", "\n");
    return 0;
}

} // namespace velmora
