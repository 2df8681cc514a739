#include "reliability/designpoint/SearchDirection.h"

#include "core/Error.h"

namespace velmora {

// alpha = -grad/|grad|, d = (g/|grad| + alpha.u) alpha - u.
int HLRFSearchDirection::computeSearchDirection(int, const Vector& u, double g,
                                                const Vector& gradU) {
    const double norm = gradU.Norm();
    if (norm == 0.0)
        return fail(-1, "HLRFSearchDirection::computeSearchDirection() - ", "\n",
                    " the norm of the gradient is zero. ", "\n");
    alpha = gradU;
    alpha *= -1.0 / norm;
    searchDirection = alpha;
    searchDirection *= g / norm + alpha.dot(u);
    searchDirection -= u;
    return 0;
}

} // namespace velmora
