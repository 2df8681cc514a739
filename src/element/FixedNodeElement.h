#pragma once

#include "domain/Element.h"

namespace velmora {

struct RecordFailure;

/// What every element on a fixed set of nodes would otherwise repeat: joining a domain, the load
/// vector, inertia and damping forces, and the positions at which it is drawn.
///
/// A subclass checks its nodes and measures its geometry in `connect`, determines its state in
/// `update`, and supplies stiffness, mass and resisting force.
class FixedNodeElement : public Element {
public:
    using Element::Element;

    int setDomain(Domain* domain) override;

    /// The Rayleigh matrix, or zero for an element that takes none, with the element's own
    /// dampers added after it.
    const Matrix& getDamp() const override;
    const Matrix* getOwnDamp() const override;
    const Vector& getResistingForceLessLoad() const override;
    /// The resisting force less `appliedLoad`, plus M a and the Rayleigh damping forces.
    const Vector& getResistingForceIncInertia() const override;

    void zeroLoad() override {
        appliedLoad.Zero();
        groundLoadSensitivity.Zero();
    }
    int addInertiaLoadToUnbalance(const Vector& accel) override;

protected:
    /// Called once the nodes are found, and again whenever one of them is moved. A negative result
    /// makes the domain refuse the element.
    virtual int connect() = 0;
    /// After a record was received into an element that has its nodes already, as a restore in
    /// place does: measures the element again, since the record may change what `connect` derives.
    int connectReceived(const Transfer& io);

    /// False spares the products with a zero mass matrix.
    virtual bool hasMass() const { return true; }
    /// The matrix of the inertia forces and of the ground's inertia loads.
    virtual const Matrix& inertiaMatrix() const { return getMass(); }
    /// True when `getResistingForce` has `appliedLoad` subtracted already.
    virtual bool resistingForceIncludesLoad() const { return false; }
    /// False for an element without dampers of its own, whose damping is its Rayleigh matrix.
    virtual bool hasOwnDampers() const { return false; }
    /// Adds the damping matrix of the element's own dampers to `damping`, and returns it.
    virtual Matrix& addOwnDampers(Matrix& damping) const { return damping; }

    /// True when every node has at least `dimension` coordinates.
    bool nodesHaveCoordinates(int dimension) const;

    /// The three coordinates at which a node is drawn: moved by `fact` times its committed
    /// displacement or, in display mode -m, times its m-th mode shape.
    Vector displayedPosition(int index, int displayMode, double fact) const;
    /// The same for all nodes, one a row.
    Matrix displayedPositions(int displayMode, double fact) const;

    /// Words the messages of `transfer`, under the class type.
    virtual RecordFailure failure(const Transfer& io) const;

    /// For a subclass whose force sensitivity subtracts `groundLoadSensitivity`: adds -dM R accel
    /// to it, dM the mass sensitivity, or the inertia matrix where the parameter is in the motion.
    int addGroundLoadSensitivity(const Vector& accel, bool useMass);

    /// The equivalent nodal loads on the element, ground inertia among them.
    Vector appliedLoad;
    /// The sensitivity of the ground's inertia loads, until a subclass has taken it into a
    /// gradient; empty until a ground motion is differentiated.
    Vector groundLoadSensitivity;

private:
    /// `getResistingForceLessLoad`, in storage that the dynamic forces share.
    Vector& loadedForce() const;
};

} // namespace velmora
