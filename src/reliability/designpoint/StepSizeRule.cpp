#include "reliability/designpoint/StepSizeRule.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

int FixedStepSizeRule::computeStepSize(const Vector& u, const Vector&, double,
                                       const Vector& searchDirection, int, int) {
    const double distance = u.Norm();
    if (!std::isfinite(searchDirection.Norm()) || !std::isfinite(distance) ||
        !std::isfinite(stepSize))
        return fail(-1, "FixedStepSizeRule::computeStepSize() - ", "\n",
                    " the search direction is not finite.", "\n");
    double factor = 4.0 / 3.0;
    do {
        factor *= 0.75;
        if (factor < 1.0)
            report("FixedStepSizeRule:: reducing stepSize using modification factor of ", factor,
                   "\n");
        trial = u;
        trial.addVector(1.0, searchDirection, factor * stepSize);
    } while (std::fabs(distance - trial.Norm()) > maximumChange);
    stepSize *= factor;
    if (!std::isfinite(stepSize))
        return fail(-1, "FixedStepSizeRule::computeStepSize() - ", "\n",
                    " the step size is not finite.", "\n");
    return 0;
}

} // namespace velmora
