/*
 * Collects the rows of multi-point constraints under the DOF they determine and rewrites each as a
 * sum over DOFs that no row determines. Every row has to be added before `resolve`, since only the
 * full map tells whether a retained DOF is itself dependent. `resolve` follows the chains depth
 * first and merges the terms of finished rows, then checks the repeated rows against the ones in
 * the map. After that `find` gives the finished terms.
 */
#include "analysis/handler/transformation/DependentDOFs.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/constraint/MP_Constraint.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

using Term = DependentDOFs::Term;
using State = DependentDOFs::Dependent::State;

bool refuse(const DependentDOFs::Dependent& dependent, const char* reason) {
    return fail(false, "WARNING TransformationConstraintHandler::handle() - constraints at node ",
                dependent.constraint->getNodeConstrained(), " ", reason, "\n");
}

void addTerm(std::vector<Term>& terms, const NodeDOF& independent, double coefficient) {
    const auto same = [&](const Term& term) { return term.independent == independent; };
    if (const auto term = std::find_if(terms.begin(), terms.end(), same); term != terms.end())
        term->coefficient += coefficient;
    else
        terms.push_back({independent, coefficient});
}

// `second` is a copy, from which the terms of `first` are subtracted. What is left may reach 1e-12
// of the largest coefficient of `first`: with a largest coefficient of 2, a stray term of 1e-13
// passes the limit of 2e-12.
bool agree(const std::vector<Term>& first, std::vector<Term> second) {
    constexpr double roundOff = 1e-12;
    double scale = 0.0;
    for (const Term& term : first) {
        scale = std::max(scale, std::abs(term.coefficient));
        addTerm(second, term.independent, -term.coefficient);
    }
    return std::all_of(second.begin(), second.end(), [&](const Term& difference) {
        return std::abs(difference.coefficient) <= roundOff * scale;
    });
}

} // namespace

void DependentDOFs::add(MP_Constraint& constraint, int row) {
    const Dependent dependent{&constraint, row};
    // The first row on a DOF stays in the map; `try_emplace` leaves it alone and later ones wait
    // in `repeats` for the comparison.
    if (!dependents.try_emplace(keyOf(dependent), dependent).second)
        repeats.push_back(dependent);
}

bool DependentDOFs::resolve() {
    for (auto& [key, dependent] : dependents)
        if (dependent.state != State::Resolved && !resolve(dependent))
            return false;
    // Repeats come last because `combine` reads the terms of the rows they retain, which must be
    // resolved by then.
    for (Dependent& repeat : repeats) {
        if (!combine(repeat))
            return false;
        if (!agree(dependents.at(keyOf(repeat)).terms, repeat.terms))
            return refuse(repeat, "tie one DOF in two ways");
    }
    return true;
}

const DependentDOFs::Dependent* DependentDOFs::find(int nodeTag, int dof) const {
    const auto entry = dependents.find({nodeTag, dof});
    return entry != dependents.end() ? &entry->second : nullptr;
}

bool DependentDOFs::hasNode(int nodeTag) const {
    // Keys are sorted by node tag and then DOF, so the first key from {nodeTag, 0} on belongs to
    // this node if it has any dependent DOF.
    const auto entry = dependents.lower_bound({nodeTag, 0});
    return entry != dependents.end() && entry->first.first == nodeTag;
}

DependentDOFs::Key DependentDOFs::keyOf(const Dependent& dependent) {
    const MP_Constraint& constraint = *dependent.constraint;
    return {constraint.getNodeConstrained(), constraint.getConstrainedDOF()(dependent.row)};
}

bool DependentDOFs::involves(const Dependent& dependent, int column) {
    MP_Constraint& constraint = *dependent.constraint;
    // A zero coefficient creates no dependence and so cannot close a cycle. In a time-varying
    // matrix a zero may change later, so there every column counts.
    return constraint.isTimeVarying() || constraint.getConstraint()(dependent.row, column) != 0.0;
}

DependentDOFs::Dependent* DependentDOFs::retainedBy(const Dependent& dependent, int column) {
    const MP_Constraint& constraint = *dependent.constraint;
    const auto entry =
        dependents.find({constraint.getNodeRetained(), constraint.getRetainedDOFs()(column)});
    return entry != dependents.end() ? &entry->second : nullptr;
}

DependentDOFs::Dependent* DependentDOFs::firstUnresolved(const Dependent& dependent) {
    for (int column = 0; column < dependent.constraint->getRetainedDOFs().Size(); ++column) {
        Dependent* retained = involves(dependent, column) ? retainedBy(dependent, column) : nullptr;
        // A DOF that is still being resolved is returned too, which is how the caller notices a
        // cycle.
        if (retained && retained->state != State::Resolved)
            return retained;
    }
    return nullptr;
}

// A chain can be as long as the model, so the path is kept on the heap.
bool DependentDOFs::resolve(Dependent& start) {
    // The path holds the DOFs that wait for a retained one. With A on B and B on C, where C is
    // independent, it grows to A, B; B is combined and popped, then A is examined again and
    // combined.
    std::vector<Dependent*> path{&start};
    while (!path.empty()) {
        Dependent& dependent = *path.back();
        dependent.state = State::Resolving;
        if (Dependent* next = firstUnresolved(dependent)) {
            // Every DOF in this state is on the path, so meeting it again means that it depends on
            // itself.
            if (next->state == State::Resolving)
                return refuse(dependent, "form a cycle");
            path.push_back(next);
        } else if (combine(dependent)) {
            path.pop_back();
        } else {
            return false;
        }
    }
    return true;
}

// Expects every dependent DOF that the row involves to be resolved, as their terms are copied and
// not looked up again.
bool DependentDOFs::combine(Dependent& dependent) {
    MP_Constraint& constraint = *dependent.constraint;
    const ID& retainedDOFs = constraint.getRetainedDOFs();
    Node* retainedNode = domain.getNode(constraint.getNodeRetained());
    for (int column = 0; column < retainedDOFs.Size(); ++column) {
        if (!involves(dependent, column))
            continue;
        const double coefficient = constraint.getConstraint()(dependent.row, column);
        const Dependent* retained = retainedBy(dependent, column);
        if (!retained) {
            // A time-varying row comes here for each column in turn, so its term at index i
            // belongs to column i. The DOF group relies on that to refresh its T.
            dependent.terms.push_back({{retainedNode, retainedDOFs(column)}, coefficient});
            continue;
        }
        // The products below are taken once, so they would be out of date as soon as a
        // time-varying matrix changed.
        if (constraint.isTimeVarying() || retained->constraint->isTimeVarying())
            return refuse(dependent, "chain a time-varying constraint");
        // With u1 = 2 u2 and u2 = 0.5 u3 + u4, this gives u1 = 1 u3 + 2 u4.
        for (const Term& term : retained->terms)
            addTerm(dependent.terms, term.independent, coefficient * term.coefficient);
    }
    dependent.state = State::Resolved;
    return true;
}

} // namespace velmora
