#pragma once

#include "core/MovableObject.h"

#include <span>
#include <vector>

namespace velmora {

class AnalysisModel;
class Domain;
class DOF_Group;
class ID;
class Integrator;
class MP_Constraint;
class Node;
class SP_Constraint;

/// Turns the nodes, elements and constraints of a domain into the DOF groups and FE elements of an
/// analysis model, and marks every DOF for the numberer. Handlers differ in how the constraints
/// enter the equations.
///
/// After each change of the domain: `clearAll`, `handle`, the numberer, `doneNumberingDOF`.
class ConstraintHandler : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::ConstraintHandler;
    /// The result of `handle` for constraints that cannot be honoured.
    static constexpr int invalidConstraint = -7;

    /// A DOF without an equation that a constraint moves while leaving its velocity and
    /// acceleration to the integrator.
    struct MovedDOF {
        Node* node;
        int dof;
    };

    void setLinks(Domain& domain, AnalysisModel& model, Integrator& integrator);

    /// Fills the model. Returns how many DOFs of `nodesNumberedLast` were marked, or a negative
    /// code.
    int handle(const ID* nodesNumberedLast = nullptr);
    int doneNumberingDOF();
    /// Forgets what `handle` built; the model deletes it.
    virtual void clearAll() {}

    // Each accompanies the domain's operation of the same name.
    virtual int applyLoad() { return 0; }
    virtual int update() { return 0; }
    virtual void commit() {}
    virtual void revertToLastCommit() {}
    virtual void revertToStart() {}

    /// Takes the prescribed DOFs that have no equation to their values at `time`, and leaves the
    /// elements as they are. If any of them can move, the loads are applied at `time` too.
    virtual int moveSupports(double /*time*/) { return 0; }
    /// Whether the equations have yet to take a DOF to the value that is prescribed for it now, or
    /// will move it in a step from `from` to `to`.
    virtual bool equationsMustMoveSupports(double /*from*/, double /*to*/) const { return false; }
    /// These enclose the loads of a time step. A ground motion writes its velocity and acceleration
    /// into its node, but where the DOF has an equation they are the integrator's to find.
    virtual void saveSupportRates() {}
    virtual void restoreSupportRates() {}

    /// Valid until the model is built again.
    virtual std::span<const MovedDOF> getMovedDOFs() const { return {}; }
    /// The DOFs without an equation that a constraint moves together with their velocity and
    /// acceleration, as a ground motion with an acceleration record does. The groups and wrappers
    /// mark them after the moved DOFs, at entries that no response vector reaches. Valid until the
    /// model is built again.
    virtual std::span<const MovedDOF> getRatedDOFs() const { return {}; }
    /// Lets the DOFs that depend on moved ones follow the moved ones' present response.
    virtual void followMovedDOFs() {}
    /// Whether some DOF group of the model built gives its node's DOFs through a T of its own.
    virtual bool transformsDOFs() const { return false; }

protected:
    /// `name` begins the handler's messages.
    ConstraintHandler(int classTag, const char* name) : MovableObject(classTag), name(name) {}

    /// Adds the DOF groups and FE elements to the model. The constraints are known to fit their
    /// nodes; false, after a message, when they cannot be honoured together.
    virtual bool buildModel() = 0;

    Domain& domain() const { return *theDomain; }
    AnalysisModel& model() const { return *theModel; }

    /// A plain DOF group for every node, and a plain FE element for every element.
    void addNodeGroups();
    void addElements();
    DOF_Group& groupOf(int nodeTag) const;
    /// The single-point constraints of the domain and its load patterns, one for each DOF that
    /// they fix. Where several fix one DOF the last holds, so that a load pattern moves a support
    /// that the model fixes.
    std::vector<SP_Constraint*> governingSPs() const;

    void warnAlreadyConstrained(int nodeTag, int dof) const;

    const char* name;

private:
    bool constraintsFitNodes() const;
    bool fitsNodes(MP_Constraint& constraint) const;
    bool hasDOF(int nodeTag, int dof) const;
    int markNumberedLast(const ID& nodeTags);

    Domain* theDomain = nullptr;
    AnalysisModel* theModel = nullptr;
    Integrator* theIntegrator = nullptr;
};

} // namespace velmora
