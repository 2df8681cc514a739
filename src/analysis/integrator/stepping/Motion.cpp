/*
 * Moves nodal response between the model and flat vectors that a scheme can do arithmetic on. Such
 * a vector holds the equations first and the moved DOFs after them.
 */
#include "analysis/integrator/stepping/Motion.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "domain/Node.h"

namespace velmora {

void Motion::reset(int size) {
    for (Vector* vector : {&U, &Udot, &Udotdot}) {
        vector->resize(size);
        vector->Zero();
    }
}

// With 10 equations and 2 moved DOFs the vectors have 12 entries, the moved ones at 10 and 11.
// `reset` comes first because `scatter` writes only where an equation exists.
void Motion::readCommitted(AnalysisModel& model, int numEqn) {
    const auto moved = model.getMovedDOFs();
    reset(numEqn + std::ssize(moved));
    for (DOF_Group& group : model.getDOFs()) {
        scatter(group.getCommittedDisp(), group.getID(), U);
        scatter(group.getCommittedVel(), group.getID(), Udot);
        scatter(group.getCommittedAccel(), group.getID(), Udotdot);
    }
    for (int i = 0; i < std::ssize(moved); ++i) {
        const auto [node, dof] = moved[i];
        U(numEqn + i) = node->getDisp()(dof);
        Udot(numEqn + i) = node->getVel()(dof);
        Udotdot(numEqn + i) = node->getAccel()(dof);
    }
}

void Motion::handTo(AnalysisModel& model) const {
    model.setResponse(U, Udot, Udotdot);
}

// A negative number marks a DOF without an equation, whose value is skipped: numbers (3, -1, 0)
// fill entries 3 and 0.
void scatter(const Vector& values, const ID& equations, Vector& all) {
    for (int i = 0; i < equations.Size(); ++i)
        if (equations(i) >= 0)
            all(equations(i)) = values(i);
}

// The sum for an entry is complete before it is written, which is what lets the result be one of
// its own terms.
void combine(Vector& result, std::initializer_list<ScaledVector> terms) {
    for (int i = 0; i < result.Size(); ++i) {
        double sum = 0.0;
        for (const ScaledVector& term : terms)
            sum += term.factor * term.vector(i);
        result(i) = sum;
    }
}

} // namespace velmora
