#pragma once

#include "core/Vector.h"

#include <string>

namespace velmora {

class Domain;
class ReliabilityDomain;

/// Puts a realisation of the random variables, by position, into `domain` through the parameter
/// of each variable. A variable without one is skipped, or, where `stopAtUnmapped`, ends the
/// loop; the position of the first such variable, -1 when none.
int applyRealisation(ReliabilityDomain& reliabilityDomain, Domain& domain, const Vector& x,
                     bool stopAtUnmapped = false);
/// The same into the reliability domain's own model.
void applyRealisation(ReliabilityDomain& reliabilityDomain, const Vector& x);

/// The means of the random variables, by position.
Vector meanRealisation(ReliabilityDomain& reliabilityDomain);

/// A realisation as the messages name it: "(170.7419238, 0.01)".
std::string describeRealisation(const Vector& x);

} // namespace velmora
