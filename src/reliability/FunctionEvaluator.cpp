/*
 * Default answers for evaluators without time steps: each reports through its own Notice, and the
 * requested number of steps is ignored.
 */
#include "reliability/FunctionEvaluator.h"

#include "core/Error.h"

namespace velmora {

void FunctionEvaluator::set_nsteps(int) {
    noSteps.report("FunctionEvaluator::set_nsteps() -- This method is not ", "\n",
                   " implemented for the chosen type of FunctionEvaluator.", "\n");
}

double FunctionEvaluator::getDt() {
    noTimeStep.report("FunctionEvaluator::getDt() -- This method is not ", "\n",
                      " implemented for the chosen type of FunctionEvaluator.", "\n");
    // Zero, not NaN, stands for having no time step.
    return 0.0;
}

} // namespace velmora
