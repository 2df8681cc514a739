#pragma once

#include "core/Vector.h"

namespace velmora {

class ReliabilityDomain;

/// Puts a realisation of the random variables, by position, into the model through the
/// parameter of each variable; a variable without one is skipped.
void applyRealisation(ReliabilityDomain& reliabilityDomain, const Vector& x);

/// The means of the random variables, by position.
Vector meanRealisation(ReliabilityDomain& reliabilityDomain);

} // namespace velmora
