/*
 * Computes I0 through the standard library, whose function takes no negative argument.
 */
#include "element/bearing/BesselI0.h"

#include <cmath>

namespace velmora {

double besselI0(double x) {
    if (std::isnan(x))
        return x;
    return std::cyl_bessel_i(0.0, std::abs(x));
}

} // namespace velmora
