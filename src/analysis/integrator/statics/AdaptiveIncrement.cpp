/*
 * Adjusts the step size to the iteration count of the step before and keeps it within bounds.
 */
#include "analysis/integrator/statics/AdaptiveIncrement.h"

#include "core/Error.h"

namespace velmora {

void AdaptiveIncrement::checkJd(const char* scheme) {
    if (Jd != 0.0)
        return;
    report("WARNING ", scheme, "::", scheme, "() - numIncr set to 0, 1 assumed\n");
    Jd = 1.0;
    numIncrLastStep = 1.0;
}

double AdaptiveIncrement::next() {
    rescale();
    restartCount();
    return increment;
}

void AdaptiveIncrement::rescale() {
    // With Jd 4 and 8 iterations, 0.1 becomes 0.05. A count of zero leaves the increment unscaled.
    if (numIncrLastStep != 0.0)
        increment *= Jd / numIncrLastStep;
    if (increment < min)
        increment = min;
    else if (increment > max)
        increment = max;
}

} // namespace velmora
