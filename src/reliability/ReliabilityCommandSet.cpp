/*
 * Checks the reliability model before an analysis and fills empty component slots with defaults.
 * Both methods install the independent transformation only in a domain without correlation
 * coefficients, and store it in the shared slot, so later calls find it there and neither replace
 * it nor repeat the notice.
 */
#include "reliability/ReliabilityCommandSet.h"

#include "core/Error.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/analysis/FORMAnalysis.h"
#include "reliability/designpoint/FindDesignPointAlgorithm.h"
#include "reliability/designpoint/GradientEvaluator.h"
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"
#include "reliability/designpoint/SearchDirection.h"
#include "reliability/designpoint/StepSizeRule.h"
#include "reliability/transformation/AllIndependentTransformation.h"

namespace velmora {

namespace {
/// Whether the store holds tags 1 to n exactly.
template <class Store, class Lookup>
bool consecutive(const Store& store, Lookup lookup) {
    // Size n together with a hit for each tag from 1 to n leaves no room for other tags. Tags 1
    // and 3 fail, since the size is 2 and tag 2 is missing; an empty store passes.
    for (int k = 1; k <= store.size(); ++k)
        if (!lookup(k))
            return false;
    return true;
}
} // namespace

int ReliabilityCommandSet::checkReliabilityInput() {
    ReliabilityDomain& domain = theReliabilityDomain;
    // The tag checks come before any default is installed, so a failed check leaves the slots as
    // they were.
    if (!consecutive(domain.getFilters(), [&](int k) { return domain.getFilterPtr(k); }))
        return fail(-1, "ERROR: Non-consecutive filter list.", "\n");
    if (!consecutive(domain.getModulatingFunctions(),
                     [&](int k) { return domain.getModulatingFunctionPtr(k); }))
        return fail(-1, "ERROR: Non-consecutive modulating function list.", "\n");
    if (!consecutive(domain.getSpectra(), [&](int k) { return domain.getSpectrumPtr(k); }))
        return fail(-1, "ERROR: Non-consecutive spectrum list.", "\n");
    // Where the variables are correlated the analyses that need a transformation say so.
    if (!theSlots.theProbabilityTransformation &&
        theReliabilityDomain.getNumberOfCorrelationCoefficients() == 0) {
        report("No probabilityTransformation specified, assuming AllIndependent", "\n");
        theSlots.theProbabilityTransformation =
            std::make_shared<AllIndependentTransformation>(theReliabilityDomain, 0);
    }
    if (!theSlots.theSearchDirection) {
        report("No searchDirectin specified, assuming Standard", "\n");
        theSlots.theSearchDirection = std::make_shared<HLRFSearchDirection>();
    }
    // Success does not imply a transformation: with correlated variables the slot may still be
    // empty here.
    return 0;
}

// Unlike the input check, this reports an error for correlated variables, because its caller needs
// a transformation now and must handle null.
ProbabilityTransformation* ReliabilityCommandSet::defaultTransformation() {
    if (!theSlots.theProbabilityTransformation) {
        if (theReliabilityDomain.getNumberOfCorrelationCoefficients() > 0) {
            report("ERROR: the random variables are correlated, and no probabilityTransformation ",
                   "has been made for them: the independent one would leave their correlations ",
                   "out", "\n");
            return nullptr;
        }
        report("Assume all RV's are independent", "\n");
        theSlots.theProbabilityTransformation =
            std::make_shared<AllIndependentTransformation>(theReliabilityDomain, 0);
    }
    // The slot keeps its ownership; the caller only borrows the pointer and must not delete it.
    return theSlots.theProbabilityTransformation.get();
}

} // namespace velmora
