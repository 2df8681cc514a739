/*
 * Records how each limit-state function responds at each step of a transient analysis. The
 * constructor splits every function once into a constant and displacement coefficients, so
 * recordStep() needs no expression parsing and just applies the coefficients to the domain's
 * current displacements. clear() belongs before each new run, because both matrices keep their
 * values between runs.
 */
#include "reliability/randomvibration/GFunEachStepEvaluator.h"

#include "core/Error.h"
#include "reliability/ReliabilityDomain.h"

#include <iomanip>

namespace velmora {

GFunEachStepEvaluator::GFunEachStepEvaluator(ExpressionScope& scope,
                                             ReliabilityDomain& reliabilityDomain, Domain& domain,
                                             int numSteps, bool printFlag)
    : theDomain(domain), numRV(reliabilityDomain.getNumberOfRandomVariables()),
      numLSF(reliabilityDomain.getNumberOfLimitStateFunctions()), numSteps(numSteps),
      printFlag(printFlag) {
    // Checked before the matrices are sized with it. Zero is accepted, and recordStep() then
    // ignores every call.
    if (numSteps < 0)
        fatalError("GFunEachStepEvaluator - the number of steps ", numSteps,
                   " must not be negative\n");
    if (printFlag) {
        output.open("GFunEachStepEvaluator.txt", std::ios::trunc);
        output << "\n"
               << "GFunEachStepEvaluator\n"
               << "\n"
               << "numLSF  " << numLSF << "\n"
               << "numSteps" << numSteps << "\n"
               << "\n"
               << std::flush;
    }
    eachStepResult = Matrix(numLSF, numSteps);
    eachStepConvFlag = Matrix(numLSF, numSteps);
    constants = Vector(numLSF);
    thePFCoeffs.resize(static_cast<std::size_t>(numLSF));
    // The tags must run from 1 to numLSF without a gap, as row i - 1 belongs to tag i; a missing
    // one stops the construction.
    for (int i = 1; i <= numLSF; ++i) {
        const LimitStateFunction* function = reliabilityDomain.getLimitStateFunctionPtr(i);
        if (!function)
            fatalError("GFunEachStepEvaluator - limit-state function ", i, " does not exist\n");
        LinearLimitState linear = linearize(function->getExpression(), scope);
        constants(i - 1) = linear.constant;
        thePFCoeffs[static_cast<std::size_t>(i - 1)] = std::move(linear.coefficients);
        if (!printFlag)
            continue;
        output << std::scientific << "Performance Function Constant.." << i - 1 << "\n"
               << std::setw(15) << std::setprecision(5) << constants(i - 1) << "\n"
               << "\n"
               << "      Node"
               << " Direction"
               << "     Coeficient\n";
        for (const PerformanceFunctionCoeff& term : thePFCoeffs[static_cast<std::size_t>(i - 1)])
            output << std::setw(10) << term.getNodeID() << std::setw(10) << term.getDirection()
                   << std::setw(15) << term.getCoefficient();
        output.flush();
    }
}

// After this a flag of 0 can mean a step that was not reached as well as one that failed.
void GFunEachStepEvaluator::clear() {
    eachStepResult.Zero();
    eachStepConvFlag.Zero();
}

void GFunEachStepEvaluator::recordStep(int step, bool converged) {
    if (step < 0 || step >= numSteps)
        return;
    for (int k = 0; k < numLSF; ++k) {
        // The response is stored for a failed step too, so a reader has to check the flag before
        // using the value. The constant is not part of it and is kept in constants.
        eachStepResult(k, step) =
            linearResponse(thePFCoeffs[static_cast<std::size_t>(k)], theDomain);
        eachStepConvFlag(k, step) = converged ? 1.0 : 0.0;
    }
}

} // namespace velmora
