/*
 * Runs the design point search once for each limit-state function and turns what it leaves into
 * beta and pf1. Results go three ways: a text report, the evaluator's response arrays, and one
 * storage object per function, which callers read back by name and tag. The storage objects sit in
 * the domain's index order, so analyze() has to run first and that order has to hold until they
 * are read. The list of functions without a design point starts with every tag and shrinks as
 * searches succeed. It is what tells a real result from a function that did not converge.
 */
#include "reliability/analysis/FORMAnalysis.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/designpoint/FindDesignPointAlgorithm.h"
#include "reliability/transformation/ProbabilityTransformation.h"

#include <algorithm>
#include <cstring>

namespace velmora {

// Returns the slot itself, not its content, so that setVariable() can fill an empty one and
// getVariable() can tell a vector never set from a name not known. The null result covers
// "betaFORM" too, which is no vector; both callers test for that name next.
std::optional<Vector>* FORMStorage::vectorNamed(const char* name) {
    if (std::strcmp(name, "alphaFORM") == 0)
        return &alphaFORM;
    if (std::strcmp(name, "gradientUFORM") == 0)
        return &gradientUFORM;
    if (std::strcmp(name, "gradientXFORM") == 0)
        return &gradientXFORM;
    if (std::strcmp(name, "curvatureFORM") == 0)
        return &curvatureFORM;
    return nullptr;
}

int FORMStorage::setVariable(const char* name, Information& information) {
    if (std::optional<Vector>* vector = vectorNamed(name)) {
        *vector = information.getData();
        return 0;
    }
    if (std::strcmp(name, "betaFORM") == 0) {
        betaFORM = information.doubleValue;
        return 0;
    }
    return fail(-1, "FORMStorage:: unknown variable ", name, " in setVariable()", "\n");
}

int FORMStorage::getVariable(const char* name, Information& information) {
    if (std::optional<Vector>* vector = vectorNamed(name)) {
        // An unset vector gives -1 without a message, since it can be a normal outcome:
        // "curvatureFORM" stays empty when the search measured no curvature.
        if (!*vector)
            return -1;
        information.setVector(**vector);
        return 0;
    }
    if (std::strcmp(name, "betaFORM") == 0) {
        // Beta is a plain double with no unset state, so this succeeds with 0.0 for a function
        // that has no design point. hasDesignPoint() tells that from a real beta of zero.
        information.setDouble(betaFORM);
        return 0;
    }
    return fail(-1, "FORMStorage:: unknown variable ", name, " in getVariable()", "\n");
}

// The domain is held by reference and must outlive this object; the search, evaluator and
// transformation are shared with their other owners.
FORMAnalysis::FORMAnalysis(ReliabilityDomain& domain,
                           std::shared_ptr<FindDesignPointAlgorithm> search,
                           std::shared_ptr<FunctionEvaluator> evaluator,
                           std::shared_ptr<ProbabilityTransformation> transformation,
                           std::string fileName, int relSensTag)
    : theReliabilityDomain(domain), theFindDesignPointAlgorithm(std::move(search)),
      theFunctionEvaluator(std::move(evaluator)),
      theProbabilityTransformation(std::move(transformation)), fileName(std::move(fileName)),
      relSensTag(relSensTag) {}

int FORMAnalysis::getStorageVariable(const char* name, int lsfTag, Vector& result) {
    const int position = theReliabilityDomain.getLimitStateFunctionIndex(lsfTag);
    // The upper bound also covers a call before the first analyze(), when the storage is empty,
    // and a function added to the domain since the last run.
    if (position < 0 || position >= static_cast<int>(theStorage.size()))
        return -1;
    Information information;
    if (theStorage[static_cast<std::size_t>(position)].getVariable(name, information) < 0)
        return -1;
    result = information.getData();
    return 0;
}

bool FORMAnalysis::hasDesignPoint(int lsfTag) const {
    // Absence from the list counts as success, so a tag that was not part of the last run gives
    // true as well.
    return std::find(withoutDesignPoint.begin(), withoutDesignPoint.end(), lsfTag) ==
           withoutDesignPoint.end();
}

namespace {

/// Removes what an earlier run left in the result arrays of a limit-state function.
void forgetResults(FunctionEvaluator& evaluator, ReliabilityDomain& domain, int lsfTag) {
    // These names have one entry per function, those in the loop below one per function and random
    // variable. A result that analyze() starts to write under a new name must be added here too,
    // or an old value would survive a search that fails.
    for (const char* name : {"betaFORM", "pfFORM", "curvatureFORM"})
        evaluator.removeResponseVariable(name, lsfTag);
    for (const RandomVariable& variable : domain.getRandomVariables())
        for (const char* name : {"gammaFORM", "alphaFORM", "designPointXFORM", "designPointUFORM"})
            evaluator.removeResponseVariable(name, lsfTag, variable.getTag());
}

} // namespace

int FORMAnalysis::analyze() {
    report("FORM Analysis is running ... ", "\n");
    const int n = theReliabilityDomain.getNumberOfRandomVariables();
    numLsf = theReliabilityDomain.getNumberOfLimitStateFunctions();
    // A function leaves the list when its design point is found, so that a run that stops leaves
    // the ones after in it.
    withoutDesignPoint.clear();
    for (int b = 0; b < numLsf; ++b)
        withoutDesignPoint.push_back(
            theReliabilityDomain.getLimitStateFunctionPtrFromIndex(b)->getTag());
    std::unique_ptr<ReliabilityReport> output = ReliabilityReport::open(fileName, "FORMAnalysis");
    if (!output)
        return -1;
    // Fresh objects drop the vectors of an earlier run, and the size makes every index b of the
    // loop below valid.
    theStorage.assign(static_cast<std::size_t>(numLsf), FORMStorage());

    FindDesignPointAlgorithm& search = *theFindDesignPointAlgorithm;
    FunctionEvaluator& evaluator = *theFunctionEvaluator;
    Vector delta(n), eta(n);
    for (int b = 0; b < numLsf; ++b) {
        const int t = theReliabilityDomain.getLimitStateFunctionPtrFromIndex(b)->getTag();
        report("Limit-state function number: ", t, "\n");
        // The search is given no tag, so the active function has to be set in the domain before it
        // starts.
        theReliabilityDomain.setTagOfActiveLimitStateFunction(t);

        output->rule();
        output->line("#  FORM ANALYSIS RESULTS, LIMIT-STATE FUNCTION NUMBER " +
                     ReliabilityReport::format("%-4d", t) + "            #");
        output->blank();

        forgetResults(evaluator, theReliabilityDomain, t);
        const int found = search.findDesignPoint();
        // A failed evaluation ends the whole run, with this function and the later ones still
        // listed as without a design point. Any other negative result only marks this function,
        // and the loop goes on.
        if (found == FindDesignPointAlgorithm::evaluationFailed)
            return fail(-1, "FORMAnalysis::analyze() - the limit-state function number ", t,
                        " could not be evaluated.", "\n");
        const bool designPoint = found >= 0;
        if (designPoint) {
            withoutDesignPoint.erase(
                std::find(withoutDesignPoint.begin(), withoutDesignPoint.end(), t));
        } else {
            report("FORMAnalysis::analyze() - failed while finding the", "\n",
                   " design point for limit-state function number ", t, ".", "\n");
            output->framed("No convergence!");
            output->framed("Results shown for last iteration of analysis");
        }

        const Vector& x = search.get_x();
        const Vector& u = search.get_u();
        const Vector& alpha = search.get_alpha();
        const Vector& gamma = search.get_gamma();
        // With alpha = (0.6, 0.8) and u = (1.2, 1.6), beta is 0.72 + 1.28 = 2 and pf1 is about
        // 0.0228. Taking Phi(-beta) avoids the subtraction in 1 - Phi(beta), which gives 0 in
        // doubles for beta = 9.
        const double beta = alpha.dot(u);
        const double pf1 = RandomVariable::standardNormalCDF(-beta);

        const bool sensitivities = designPoint && relSensTag == 1;
        if (sensitivities) {
            for (int k = 0; k < n; ++k) {
                RandomVariable& variable = *theReliabilityDomain.getRandomVariablePtrFromIndex(k);
                const double sigma = variable.getStdv();
                const int r = variable.getTag();
                // The factor sigma makes the sensitivities of beta dimensionless, so that
                // variables in different units compare. For an independent normal variable, u = (x
                // - mean) / sigma gives delta = -alpha and eta = -alpha u: with alpha 0.6 and u
                // 1.2, -0.6 and -0.72.
                delta(k) =
                    sigma * alpha.dot(theProbabilityTransformation->meanSensitivityOf_x_to_u(x, r));
                eta(k) =
                    sigma * alpha.dot(theProbabilityTransformation->stdvSensitivityOf_x_to_u(x, r));
            }
        }

        if (designPoint) {
            for (int k = 0; k < n; ++k) {
                const int r = theReliabilityDomain.getRandomVariablePtrFromIndex(k)->getTag();
                evaluator.setResponseVariable("gammaFORM", t, r, gamma(k));
                evaluator.setResponseVariable("alphaFORM", t, r, alpha(k));
                evaluator.setResponseVariable("designPointXFORM", t, r, x(k));
                evaluator.setResponseVariable("designPointUFORM", t, r, u(k));
            }
            evaluator.setResponseVariable("betaFORM", t, beta);
            evaluator.setResponseVariable("pfFORM", t, pf1);
            // A search whose last step ran along alpha measured no curvature.
            const double curvature = search.getCurvature();
            if (std::isfinite(curvature))
                evaluator.setResponseVariable("curvatureFORM", t, curvature);

            FORMStorage& storage = theStorage[static_cast<std::size_t>(b)];
            Information alphaInformation(alpha), betaInformation(beta);
            Information gradientU(search.getGradientInStandardNormalSpace());
            Information gradientX(search.getGradientInXSpace());
            storage.setVariable("alphaFORM", alphaInformation);
            storage.setVariable("betaFORM", betaInformation);
            storage.setVariable("gradientUFORM", gradientU);
            storage.setVariable("gradientXFORM", gradientX);
            if (std::isfinite(curvature)) {
                // Stored as a vector of one entry, because only the vector slots can be left
                // empty.
                Information curvatureInformation(Vector{curvature});
                storage.setVariable("curvatureFORM", curvatureInformation);
            }
        }

        using R = ReliabilityReport;
        output->labelled("#  Limit-state function value at start point: ......... ",
                         R::format("%-12.5g", search.getFirstGFunValue()));
        output->labelled("#  Limit-state function value at end point: ........... ",
                         R::format("%-12.5g", search.getLastGFunValue()));
        output->labelled("#  Number of steps: ................................... ",
                         R::format("%-12d", search.getNumberOfSteps()));
        output->labelled("#  Number of g-function evaluations: .................. ",
                         R::format("%-12d", search.getNumberOfEvaluations()));
        // The last iteration's point is no design point, and alpha . u there is no beta.
        const std::string none = "none";
        output->labelled("#  Reliability index beta: ............................ ",
                         designPoint ? R::format("%-12.5g", beta) : none);
        output->labelled("#  FO approx. probability of failure, pf1: ............ ",
                         designPoint ? R::format("%-12.5e", pf1) : none);
        output->blank();
        output->line("# rvtag   x*          u*         alpha    gamma    delta    eta       #");
        for (const RandomVariable& variable : theReliabilityDomain.getRandomVariables()) {
            // The position comes from the tag, not from counting rows, so each row reads its own
            // entries of x, u, alpha and gamma whatever the order of the list.
            const int k = theReliabilityDomain.getRandomVariableIndex(variable.getTag());
            std::string row =
                "#  " + R::format("%-3d", variable.getTag()) + " " +
                R::signedMagnitude("%-11.3e", x(k)) + R::signedMagnitude("%-11.3e", u(k)) +
                R::signedMagnitude("%-8.5f", alpha(k)) + R::signedMagnitude("%-8.5f", gamma(k));
            // Same condition as the computation above: delta and eta live outside the loop and
            // would otherwise show zeros or the values of an earlier function.
            if (sensitivities)
                row +=
                    R::signedMagnitude("%-8.5f", delta(k)) + R::signedMagnitude("%-8.5f", eta(k));
            else
                row += "    -        -    ";
            output->line(row + "   #");
        }
        output->blank();
        output->rule();
        output->empty();
        output->empty();

        if (designPoint)
            report("Done analyzing limit-state function ", t, ", beta=", beta, "\n");
        else
            report("Done analyzing limit-state function ", t, ", no design point and no beta",
                   "\n");
    }
    output.reset();
    report("FORMAnalysis completed.", "\n");
    // Zero means that the run got through the functions, not that each has a design point; callers
    // have to ask hasDesignPoint() for that.
    return 0;
}

} // namespace velmora
