/*
 * Carries a vector of random variable values into the parameters of a structural domain, and
 * builds the mean vector and the message text for such vectors. Entry k belongs to the random
 * variable at index k throughout, not to its tag.
 */
#include "reliability/Realisation.h"

#include "domain/Domain.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"

#include <algorithm>
#include <sstream>

namespace velmora {

int applyRealisation(ReliabilityDomain& reliabilityDomain, Domain& domain, const Vector& x,
                     bool stopAtUnmapped) {
    int unmapped = -1;
    // Surplus entries of x, or variables beyond its length, are left alone.
    const int count = std::min(x.Size(), reliabilityDomain.getNumberOfRandomVariables());
    for (int k = 0; k < count; ++k) {
        const int position = reliabilityDomain.getParameterIndexFromRandomVariableIndex(k);
        if (position >= 0) {
            domain.updateParameter(*domain.getParameterFromIndex(position), x(k));
            continue;
        }
        // Keeps the first unmapped position even when the loop goes on to later ones. When it
        // stops instead, the parameters already updated keep their new values.
        if (unmapped < 0)
            unmapped = k;
        if (stopAtUnmapped)
            break;
    }
    return unmapped;
}

void applyRealisation(ReliabilityDomain& reliabilityDomain, const Vector& x) {
    applyRealisation(reliabilityDomain, reliabilityDomain.getStructuralDomain(), x);
}

Vector meanRealisation(ReliabilityDomain& reliabilityDomain) {
    Vector mean(reliabilityDomain.getNumberOfRandomVariables());
    for (int k = 0; k < mean.Size(); ++k)
        mean(k) = reliabilityDomain.getRandomVariablePtrFromIndex(k)->getMean();
    return mean;
}

std::string describeRealisation(const Vector& x) {
    std::ostringstream text;
    text.precision(10);
    text << '(';
    for (int k = 0; k < x.Size(); ++k)
        text << (k > 0 ? ", " : "") << x(k);
    text << ')';
    return text.str();
}

} // namespace velmora
