/*
 * Chooses how far the design-point search moves along its direction. One rule shrinks a fixed size
 * and carries the result into later calls; the other restarts from b0 in each call and backtracks,
 * judging trial points by g and a merit check. Both do their shortening inside a single
 * computeStepSize call and return 0 once the size is settled, so the caller reads getStepSize
 * after that. The backtracking rule needs its trial evaluation set before the first step that is
 * not a short one.
 */
#include "reliability/designpoint/StepSizeRule.h"

#include "core/Error.h"
#include "reliability/designpoint/MeritFunctionCheck.h"

#include <cmath>
#include <limits>

namespace velmora {

int FixedStepSizeRule::computeStepSize(const Vector& u, const Vector&, double,
                                       const Vector& searchDirection, int, int) {
    const double distance = u.Norm();
    // With finite values, shrinking the factor brings the trial point back towards u, so the loop
    // below ends. A NaN would end it at once, since NaN > maximumChange is false, and an unusable
    // size would pass as accepted.
    if (!std::isfinite(searchDirection.Norm()) || !std::isfinite(distance) ||
        !std::isfinite(stepSize))
        return fail(-1, "FixedStepSizeRule::computeStepSize() - ", "\n",
                    " the search direction is not finite.", "\n");
    // The first pass multiplies 4/3 by 0.75 and so tries the full size. From the origin, with a
    // direction of norm 40 and size 1, the changes in distance are 40, 30, 22.5, 16.9 and 12.7,
    // which leaves a factor of 0.75^4, about 0.316.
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

namespace velmora {

ArmijoStepSizeRule::ArmijoStepSizeRule(ReliabilityDomain& reliabilityDomain,
                                       std::shared_ptr<FunctionEvaluator> functionEvaluator,
                                       std::shared_ptr<ProbabilityTransformation> transformation,
                                       std::shared_ptr<MeritFunctionCheck> meritFunctionCheck,
                                       std::shared_ptr<RootFinding> rootFinding,
                                       const Parameters& parameters)
    : theReliabilityDomain(reliabilityDomain), theFunctionEvaluator(std::move(functionEvaluator)),
      theProbabilityTransformation(std::move(transformation)),
      theMeritFunctionCheck(std::move(meritFunctionCheck)), theRootFinding(std::move(rootFinding)),
      parameters(parameters), radius(parameters.radius) {}

int ArmijoStepSizeRule::initialize() {
    numReductions = 0;
    isCloseToSphere = false;
    isOutsideSphere = false;
    return 0;
}

int ArmijoStepSizeRule::computeStepSize(const Vector& u, const Vector& gradG, double g,
                                        const Vector& searchDirection, int stepNumber, int reschk) {
    if (!std::isfinite(searchDirection.Norm()))
        return fail(-1, "ArmijoStepSizeRule::computeStepSize() - ", "\n",
                    " the search direction is not finite.", "\n");
    // Holds how the last evaluated trial of earlier calls ended, because isCloseToSphere is
    // overwritten in the loop below.
    wasCloseToSphere = isCloseToSphere;
    stepSize = parameters.b0;
    if (stepNumber <= parameters.numberOfShortSteps)
        return 0;
    if (!trialEvaluation || !theMeritFunctionCheck)
        return fail(-1, "ArmijoStepSizeRule::computeStepSize() - ", "\n",
                    " no limit-state function to try the steps on.", "\n");
    // The step is shortened until its trial point decreases the merit function; the shortest
    // one is taken when none does.
    for (numReductions = 0;; ++numReductions) {
        trial = u;
        trial.addVector(1.0, searchDirection, stepSize);
        const double distance = trial.Norm();
        if (parameters.printFlag != 0)
            report("Armijo starting gFun evaluation at distance ", distance, "...", "\n",
                   " .......: ");
        bool accepted = false;
        if (distance > radius) {
            isOutsideSphere = true;
            if (parameters.printFlag != 0)
                report("Armijo skipping gFun evaluation because of hyper sphere requirement...",
                       "\n", " .......: ");
        } else {
            isOutsideSphere = false;
            // With radius 50 and surfaceDistance 0.1, a trial at 49.95 counts as close. If the
            // flag was already set when this call began, the radius grows by evolution, to 50.5,
            // so the sphere gives way to a search that keeps pressing against it.
            if (radius - parameters.surfaceDistance < distance &&
                distance < radius + parameters.surfaceDistance) {
                isCloseToSphere = true;
                if (wasCloseToSphere)
                    radius += parameters.evolution;
            } else {
                isCloseToSphere = false;
            }
            const double trialG = trialEvaluation(trial);
            // A NaN means g could not be found there; it counts as a rejection and never reaches
            // the merit check.
            accepted = !std::isnan(trialG) &&
                       theMeritFunctionCheck->check(u, g, gradG, stepSize, searchDirection, trialG,
                                                    reschk) == 0;
        }
        // With base 0.5, b0 1 and 10 reductions, up to 11 sizes are tried, from 1 down to 1/1024.
        // The zero test stops before underflow would turn a tiny step into none.
        if (accepted || numReductions >= parameters.maxNumReductions ||
            stepSize * parameters.base == 0.0)
            return 0;
        stepSize *= parameters.base;
    }
}

} // namespace velmora
