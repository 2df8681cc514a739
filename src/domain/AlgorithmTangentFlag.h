#pragma once

#include <utility>

namespace velmora {

/// The tangent that the Newton algorithms asked for last, for elements that choose their stiffness
/// by it: 1 is the initial stiffness.
inline int theAlgorithmTangentFlag = 0;

/// While one lives, the tangents are the whole derivatives of the resisting forces, as the
/// gradients of the response need them, also where the analysis leaves a part out to keep its
/// tangent symmetric. One that keeps the symmetry, for a system that holds only a symmetric
/// matrix, leaves those parts out still and counts the elements that did.
class GradientTangent {
public:
    explicit GradientTangent(bool keepsSymmetry = false)
        : previous(std::exchange(state, keepsSymmetry ? State::Symmetric : State::Whole)),
          previousLeftOut(std::exchange(leftOut, 0)) {}
    ~GradientTangent() {
        state = previous;
        leftOut = previousLeftOut;
    }
    GradientTangent(const GradientTangent&) = delete;
    GradientTangent& operator=(const GradientTangent&) = delete;

    static bool isActive() { return state == State::Whole; }
    /// Whether one lives, of either kind: a symmetric derivative is whole in both.
    static bool isForming() { return state != State::Off; }
    /// Said by an element that leaves the unsymmetric part of its whole tangent out.
    static void leaveOutUnsymmetricPart() {
        if (state == State::Symmetric)
            ++leftOut;
    }
    /// How many tangents left such a part out since this one began.
    int unsymmetricPartsLeftOut() const { return leftOut; }

private:
    enum class State { Off, Whole, Symmetric };
    static inline State state = State::Off;
    static inline int leftOut = 0;
    State previous;
    int previousLeftOut;
};

} // namespace velmora
