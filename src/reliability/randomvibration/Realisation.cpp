/*
 * Moves random-variable values between the reliability domain and the structural model: one
 * function writes a realisation into the model's parameters, the other collects the means in the
 * same index order.
 */
#include "reliability/randomvibration/Realisation.h"

#include "domain/Domain.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"

namespace velmora {

void applyRealisation(ReliabilityDomain& reliabilityDomain, const Vector& x) {
    Domain& domain = reliabilityDomain.getStructuralDomain();
    for (int k = 0; k < x.Size(); ++k) {
        const int position = reliabilityDomain.getParameterIndexFromRandomVariableIndex(k);
        // Position 0 is a valid parameter; a negative one means none.
        if (position >= 0)
            domain.updateParameter(*domain.getParameterFromIndex(position), x(k));
    }
}

Vector meanRealisation(ReliabilityDomain& reliabilityDomain) {
    Vector mean(reliabilityDomain.getNumberOfRandomVariables());
    for (int k = 0; k < mean.Size(); ++k)
        mean(k) = reliabilityDomain.getRandomVariablePtrFromIndex(k)->getMean();
    return mean;
}

} // namespace velmora
