#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/randomvibration/LinearLimitState.h"

#include <fstream>
#include <vector>

namespace velmora {

class Domain;
class ReliabilityDomain;

/// The response of every limit-state function at every step of one time-history analysis. Each
/// function, linear in nodal displacements, is split once into its constant and coefficients;
/// the transient analysis that carries the evaluator records after every step the response
/// (the displacement part with the sign that grows towards failure) and whether the step
/// converged. Row k holds the function of tag k + 1, column s the step s + 1.
class GFunEachStepEvaluator {
public:
    GFunEachStepEvaluator(ExpressionScope& scope, ReliabilityDomain& reliabilityDomain,
                          Domain& domain, int numSteps, bool printFlag);

    /// Zeroes both matrices, before a run.
    void clear();
    /// Records the response at the 0-based step from the domain's committed state, with flag 1
    /// for a converged step and 0 for one that failed. Steps beyond the matrices are ignored.
    void recordStep(int step, bool converged);

    const Matrix& getEachStepResult() const { return eachStepResult; }
    const Matrix& getEachStepConvFlag() const { return eachStepConvFlag; }
    const Vector& getConstants() const { return constants; }
    const std::vector<PerformanceFunctionCoeff>& getCoefficients(int lsf) const {
        return thePFCoeffs[static_cast<std::size_t>(lsf)];
    }
    int getNumSteps() const { return numSteps; }

private:
    Domain& theDomain;
    int numRV, numLSF, numSteps;
    bool printFlag;
    std::ofstream output;
    Vector constants;
    std::vector<std::vector<PerformanceFunctionCoeff>> thePFCoeffs;
    Matrix eachStepResult, eachStepConvFlag;
};

} // namespace velmora
