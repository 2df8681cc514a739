#pragma once

#include "analysis/handler/NodeDOF.h"

#include <memory>
#include <vector>

namespace velmora {

class Domain;
class MP_Constraint;
class SP_Constraint;
class Vector;

/// A constraint as equations g = C u - g0 = 0 over the DOFs that it involves.
///
/// For a single-point constraint C = [1] and g0 is its value. For a multi-point constraint
/// C = [-I | Cr], the constrained DOFs before the retained ones, and g0 is C u when it was first
/// analysed: a tie added to a deformed model starts without force. Where C varies with time
/// it relates increments only, so g0 is C u at the last commit.
class ConstraintEquations {
public:
    ConstraintEquations(Domain& domain, const SP_Constraint& constraint);
    ConstraintEquations(Domain& domain, MP_Constraint& constraint);

    int getNumEquations() const { return numEquations; }
    int getNumDOF() const { return numDOF; }
    const NodeDOF& getDOF(int column) const { return column == 0 ? first : others[column - 1]; }
    /// The nodes in the order of their DOFs.
    std::vector<Node*> getNodes() const;

    double coefficient(int equation, int column) const;
    /// g at the trial displacements.
    double violation(int equation) const;

private:
    using Displacement = const Vector& (Node::*)() const;

    /// A row of C u.
    double product(int equation, Displacement displacement) const;
    double target(int equation) const;

    const SP_Constraint* theSP = nullptr;
    MP_Constraint* theMP = nullptr;
    int numEquations = 1;
    int numDOF = 1;
    // The first DOF lies here and the others in an array of their own: a model holds one of these
    // for each support and tie, most of them of one or two DOFs.
    NodeDOF first{};
    std::unique_ptr<NodeDOF[]> others;
};

} // namespace velmora
