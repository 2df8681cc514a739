#pragma once

#include <utility>

namespace velmora {

/// The tangent that the Newton algorithms asked for last, for elements that choose their stiffness
/// by it: 1 is the initial stiffness.
inline int theAlgorithmTangentFlag = 0;

/// While one lives, the tangents are the whole derivatives of the resisting forces, as the
/// gradients of the response need them, also where the analysis leaves a part out to keep its
/// tangent symmetric.
class GradientTangent {
public:
    GradientTangent() : previous(std::exchange(active, true)) {}
    ~GradientTangent() { active = previous; }
    GradientTangent(const GradientTangent&) = delete;
    GradientTangent& operator=(const GradientTangent&) = delete;

    static bool isActive() { return active; }

private:
    static inline bool active = false;
    bool previous;
};

} // namespace velmora
