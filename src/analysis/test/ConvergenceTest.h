#pragma once

#include "core/MovableObject.h"

#include <memory>

namespace velmora {

class EquiSolnAlgo;
class Vector;

/// Judges each iteration of a step from the correction X and the unbalance B of the linear system.
/// An algorithm calls `setEquiSolnAlgo` and `start` once a step, and `test` once an iteration.
class ConvergenceTest : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::ConvergenceTest;

    // Results of `test` other than the iteration count of a converged step.
    static constexpr int keepIterating = -1;
    static constexpr int failed = -2;

    using MovableObject::MovableObject;

    /// The same test on the same system, with a limit of `iterations`.
    virtual std::unique_ptr<ConvergenceTest> getCopy(int iterations) const = 0;

    virtual int setEquiSolnAlgo(EquiSolnAlgo& algorithm) = 0;
    virtual int start() = 0;
    virtual int test() = 0;

    /// The iteration under test, counted from 1; after a step, the one that converged.
    virtual int getNumTests() const = 0;
    virtual int getMaxNumTests() const = 0;
    double getRatioNumToMax() const {
        return static_cast<double>(getNumTests()) / getMaxNumTests();
    }
    /// The values measured in the current or last step.
    virtual const Vector& getNorms() = 0;
};

} // namespace velmora
