#pragma once

#include "analysis/handler/NodeDOF.h"

#include <map>
#include <utility>
#include <vector>

namespace velmora {

class Domain;
class MP_Constraint;

/// The DOFs that multi-point constraints determine, each as a combination of independent DOFs.
/// A node may have several constraints, and a retained DOF may itself be constrained.
class DependentDOFs {
public:
    struct Term {
        NodeDOF independent;
        double coefficient;
    };

    struct Dependent {
        MP_Constraint* constraint;
        /// Its row of the constraint's matrix.
        int row;
        /// For a time-varying constraint, one for each column of its matrix.
        std::vector<Term> terms = {};
        enum class State { Unresolved, Resolving, Resolved } state = State::Unresolved;
    };

    explicit DependentDOFs(Domain& domain) : domain(domain) {}

    void add(MP_Constraint& constraint, int row);
    /// Follows the chains. False, with a message that names a node, when the constraints form a
    /// cycle or determine one DOF in two ways.
    bool resolve();

    /// Null for an independent DOF.
    const Dependent* find(int nodeTag, int dof) const;
    bool hasNode(int nodeTag) const;

private:
    using Key = std::pair<int, int>;

    static Key keyOf(const Dependent& dependent);
    static bool involves(const Dependent& dependent, int column);
    Dependent* retainedBy(const Dependent& dependent, int column);
    Dependent* firstUnresolved(const Dependent& dependent);
    bool resolve(Dependent& start);
    bool combine(Dependent& dependent);

    Domain& domain;
    std::map<Key, Dependent> dependents;
    /// Rows on DOFs that an earlier row determines already.
    std::vector<Dependent> repeats;
};

} // namespace velmora
