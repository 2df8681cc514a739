#pragma once

namespace velmora {

/// The tangent that the Newton algorithms asked for last, for elements that choose their stiffness
/// by it: 1 is the initial stiffness.
inline int theAlgorithmTangentFlag = 0;

} // namespace velmora
