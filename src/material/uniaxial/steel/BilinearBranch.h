#pragma once

#include "material/uniaxial/UniaxialLaw.h"

#include <algorithm>
#include <cmath>

namespace velmora {

/// The line of a bilinear steel that a trial lies on: the elastic line from the committed state,
/// or the tension or compression asymptote that bounds it.
enum class BilinearBranch { Elastic, Upper, Lower };

struct BilinearTrial {
    double stress = 0;
    BilinearBranch branch = BilinearBranch::Elastic;
};

/// The elastic trial stress bounded by the asymptotes. A stress within round-off of the elastic
/// one is elastic: the tangent and the gradient both take the branch found here, so that a strain
/// that moves by round-off on an asymptote keeps its gradient there.
inline BilinearTrial bilinearTrial(double elastic, double upper, double lower) {
    const double capped = std::min(elastic, upper);
    const double stress = std::max(capped, lower);
    if (std::abs(stress - elastic) < machineEpsilon)
        return {stress, BilinearBranch::Elastic};
    return {stress, lower > capped ? BilinearBranch::Lower : BilinearBranch::Upper};
}

} // namespace velmora
