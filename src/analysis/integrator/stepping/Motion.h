#pragma once

#include "core/Vector.h"

#include <initializer_list>

namespace velmora {

class AnalysisModel;
class ID;

/// Displacement, velocity and acceleration at one instant, by equation number and then for each
/// of the model's moved DOFs (`AnalysisModel::getMovedDOFs`).
struct Motion {
    Vector U, Udot, Udotdot;

    /// Makes all three zero vectors of the size.
    void reset(int size);

    /// Takes the committed response of the model's nodes.
    void readCommitted(AnalysisModel& model, int numEqn);

    /// Makes this the trial response of the model's nodes.
    void handTo(AnalysisModel& model) const;
};

/// Copies a DOF group's values to their equations in `all`.
void scatter(const Vector& values, const ID& equations, Vector& all);

struct ScaledVector {
    double factor;
    const Vector& vector;
};

/// result = the sum of the terms, all of its size. The result may be one of them.
void combine(Vector& result, std::initializer_list<ScaledVector> terms);

} // namespace velmora
