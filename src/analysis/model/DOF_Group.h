#pragma once

#include "core/ID.h"
#include "core/TaggedObject.h"
#include "domain/ComponentPtr.h"

namespace velmora {

class Integrator;
class Matrix;
class Node;
class Vector;
struct SharedWork;

/// The analysis' view of one node, or in a subclass of the multipliers of one constraint: its
/// equation numbers, its share of the tangent and the unbalance, and the way back from a solution
/// to the node.
///
/// Vector arguments are system-wide, indexed by equation. Results are ordered as `getID` and live
/// in work objects shared by all groups of one size: use them before asking the next group.
class DOF_Group : public TaggedObject {
public:
    // What a handler writes into `getID` for the numberer. Afterwards only `fixed` remains.
    static constexpr int fixed = -1;
    static constexpr int unnumbered = -2;
    static constexpr int numberedLast = -3;
    static constexpr int tied = -4;

    /// The node knows its group for as long as the group exists.
    DOF_Group(int tag, Node& node);
    ~DOF_Group() override;

    void Print(VLM_Stream&, int /*flag*/) override {}

    const ID& getID() const { return myID; }
    void setID(int index, int value);
    void setID(const ID& values);
    /// Marks a DOF of the node as fixed.
    virtual void fix(int nodeDof) { setID(nodeDof, fixed); }
    /// Called once every group has been numbered.
    virtual int doneID() { return 0; }
    /// The equation of a DOF of the node; negative when it is fixed or transformed away.
    virtual int getEquationOf(int nodeDof) const;

    /// -1 for a group without a node.
    int getNodeTag() const;
    int getNumDOF() const { return myID.Size(); }
    int getNumFreeDOF() const;
    int getNumConstrainedDOF() const;
    /// The matrix that gives the node's DOFs from the group's unknowns; null when they are the
    /// same.
    virtual const Matrix* getT() { return nullptr; }

    /// Without an integrator, these return what the operations below have built.
    virtual const Matrix& getTangent(Integrator* integrator);
    const Vector& getUnbalance(Integrator* integrator);

    void zeroTangent();
    void addMtoTang(double fact = 1.0);
    void addCtoTang(double fact = 1.0);

    void zeroUnbalance();
    void addPtoUnbalance(double fact = 1.0);
    void addPIncInertiaToUnbalance(double fact = 1.0);
    void addM_Force(const Vector& accel, double fact = 1.0);
    void addD_Force(const Vector& vel, double fact = 1.0);
    /// fact times the mass times the node's trial acceleration.
    void addM_ForceOfNode(double fact);

    /// fact times the node's mass or damping times x. These overwrite the unbalance.
    const Vector& getM_Force(const Vector& x, double fact = 1.0);
    const Vector& getC_Force(const Vector& x, double fact = 1.0);

    virtual const Vector& getCommittedDisp();
    const Vector& getCommittedVel();
    const Vector& getCommittedAccel();

    /// DOFs without an equation keep their trial values.
    virtual void setNodeDisp(const Vector& x);
    void setNodeVel(const Vector& x);
    void setNodeAccel(const Vector& x);
    virtual void setNodeIncrDisp(const Vector& dx);
    void setNodeIncrVel(const Vector& dx);
    void setNodeIncrAccel(const Vector& dx);

    void setEigenvector(int mode, const Vector& x);
    /// A column for each mode and a row for each DOF of the node (see `getEquationOf`).
    const Matrix& getEigenvectors();
    /// 2 ratio wn φᵀ M v over the node's DOFs; `mode` counts from 0.
    double getModalDampingBeta(int mode, double ratio, double wn);
    /// -beta M φ.
    const Vector& getModalDampingForce(int mode, double beta);

    void addM_ForceSensitivity(const Vector& accel, double fact = 1.0);
    void addD_ForceSensitivity(const Vector& vel, double fact = 1.0);
    const Vector& getDispSensitivity(int gradIndex);
    const Vector& getVelSensitivity(int gradIndex);
    const Vector& getAccSensitivity(int gradIndex);
    int saveDispSensitivity(const Vector& x, int gradIndex, int numGrads);
    int saveVelSensitivity(const Vector& x, int gradIndex, int numGrads);
    int saveAccelSensitivity(const Vector& x, int gradIndex, int numGrads);
    int saveSensitivity(const Vector& disp, const Vector& vel, const Vector& accel, int gradIndex,
                        int numGrads);

    /// A moved DOF (`AnalysisModel::getMovedDOFs`) of the node, held at `entry` of a response
    /// vector that goes on past the equations. Where such a vector is given, the operations take
    /// the DOF's value from there.
    virtual void setMovedEntry(int nodeDof, int entry);
    /// -1 for a DOF of the node that is not moved.
    virtual int getMovedEntryOf(int nodeDof) const;
    /// Ordered as `getID`; empty when no unknown is a moved DOF.
    const ID& getMovedEntries() const { return movedEntries; }

protected:
    using NodeResponse = const Vector& (Node::*)() const;
    using NodeSensitivity = double (Node::*)(int dof, int gradIndex) const;

    /// A group without a node: it has no mass, load, velocity, acceleration or mode shape.
    DOF_Group(int tag, int ndof);

    /// The values of a system-wide vector at the node's DOFs. Unknowns without an equation are
    /// zero, or taken from the response `present` when that is given, unless the vector holds them
    /// as moved DOFs.
    virtual const Vector& toNodeDOFs(const Vector& x, NodeResponse present = nullptr);
    /// Forces on the node's DOFs, as forces on the group's unknowns.
    virtual const Vector& toEquations(const Vector& force) { return force; }
    /// The values that the group's unknowns have in the nodes.
    virtual const Vector& unknownsOf(NodeResponse response);
    virtual const Vector& unknownsOf(NodeSensitivity sensitivity, int gradIndex);

    /// Marks the unknown at `position` of `getID` as held at `entry`.
    void setMovedEntryAt(int position, int entry);
    /// Whether `x` holds the unknown at `position` as a moved DOF.
    bool holdsMoved(const Vector& x, int position) const;

    ComponentPtr<Node> myNode;
    ID myID;
    ID movedEntries;
    /// Sized for the node's DOFs.
    SharedWork& work;

private:
    void addProduct(const Matrix& matrix, const Vector& x, double fact);
};

} // namespace velmora
