#pragma once

#include "core/Matrix.h"
#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "core/Vector.h"

#include <memory>
#include <span>

namespace velmora {

class Node;

/// Maps between the global DOFs of a two-node frame element and its basic system, which is free of
/// rigid-body motion.
///
/// The basic deformations are the elongation and the rotations about local z at ends I and J,
/// measured from the chord; in space, then those about local y and the twist. The basic forces `q`
/// are their work conjugates. The fixed-end forces `p0` of member loads are the axial force at I
/// and the local y forces at I and J; in space, then the local z forces at I and J.
///
/// An element calls `initialize` when it joins a domain and `update` for every trial state; the
/// getters only read. A result is valid until the same operation is called on any transformation,
/// and the three matrix operations share one result.
class CrdTransf : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::CrdTransf;

    CrdTransf(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

    /// A copy for an element of that dimension; null when this is of the other.
    virtual std::unique_ptr<CrdTransf> getCopy2d() const { return nullptr; }
    virtual std::unique_ptr<CrdTransf> getCopy3d() const { return nullptr; }

    virtual int getNumBasic() const = 0;
    /// Of both nodes together.
    virtual int getNumDOF() const = 0;

    /// Fixes the geometry. Where the nodes are at the first call is the undeformed state.
    virtual int initialize(Node* nodeI, Node* nodeJ) = 0;
    virtual int update() = 0;
    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual double getInitialLength() const = 0;
    virtual double getDeformedLength() const = 0;
    /// The initial unit axes of a member in space; -1 for a plane one.
    virtual int getLocalAxes(Vector& xAxis, Vector& yAxis, Vector& zAxis) const;

    virtual const Vector& getBasicTrialDisp() const = 0;
    /// The change since the last commit.
    virtual const Vector& getBasicIncrDisp() const = 0;
    /// The change in the last iteration.
    virtual const Vector& getBasicIncrDeltaDisp() const = 0;
    virtual const Vector& getBasicTrialVel() const = 0;
    virtual const Vector& getBasicTrialAccel() const = 0;

    virtual const Vector& getGlobalResistingForce(const Vector& q, const Vector& p0) const = 0;
    virtual const Matrix& getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const = 0;
    virtual const Matrix& getInitialGlobalStiffMatrix(const Matrix& kb) const = 0;
    /// Where the global stiffness is Aᵀ·kb·A, A the derivative of the basic deformations by the
    /// global DOFs in the undeformed state, with what the basic forces `q` add to it in closed
    /// form: K·u for nodal displacements u, one set after another, into `forces` alike, A taken
    /// again in extended precision from the coordinates; false otherwise.
    virtual bool multiplyStiffnessExactly(const Matrix& /*kb*/, const Vector& /*q*/,
                                          std::span<const long double> /*displacements*/,
                                          std::span<long double> /*forces*/) const {
        return false;
    }
    /// Whether `multiplyStiffnessExactly` reads the basic forces, which cost an element a state
    /// determination to give.
    virtual bool multipliesWithBasicForces() const { return true; }
    /// Turns a matrix from the initial local axes to the global ones; offsets are not applied.
    virtual const Matrix& getGlobalMatrixFromLocal(const Matrix& local) const = 0;

    /// The global position of a point given in local axes from end I.
    virtual const Vector& getPointGlobalCoordFromLocal(const Vector& local) const = 0;
    /// The global displacement of the point at the fraction `xi` of the length, whose local
    /// displacement from the chord is `fromChord`.
    virtual const Vector& getPointGlobalDisplFromBasic(double xi,
                                                       const Vector& fromChord) const = 0;

    // Derivatives by the active parameter. A transformation without them says so and gives zeros.

    /// Of the basic deformations, through the nodal displacements alone.
    virtual const Vector& getBasicDisplSensitivity(int gradIndex) const;
    /// Of the basic deformations, through the nodal displacements and coordinates.
    virtual const Vector& getBasicDisplTotalSensitivity(int gradIndex) const;
    /// Of the basic deformations, with the nodal displacements held fixed.
    virtual const Vector& getBasicTrialDispShapeSensitivity() const;
    /// Of the global forces, with the nodal displacements and `q` held fixed.
    virtual const Vector& getGlobalResistingForceSensitivity(const Vector& q) const;
    /// The same with fixed-end forces, which are held fixed too.
    virtual const Vector& getGlobalResistingForceShapeSensitivity(const Vector& q, const Vector& p0,
                                                                  int gradIndex) const;
    /// True when the parameter is a coordinate of an end node, and its derivatives are provided.
    virtual bool isShapeSensitivity() const { return false; }
    /// Whether the nodes had moved when the transformation was first initialised: the element's
    /// deformation counts from there.
    virtual bool startsDisplaced() const { return false; }
    /// Whether the transformation gives those derivatives when a parameter is such a coordinate.
    virtual bool formsShapeSensitivity() const { return false; }
    virtual double getdLdh() const { return 0; }
    virtual double getd1overLdh() const { return 0; }

protected:
    static const Vector& zeros(int size);
};

/// The registry of the transformations that scripts define. Elements take copies.
bool addCrdTransf(std::unique_ptr<CrdTransf>&& transformation);
CrdTransf* getCrdTransf(int tag);
void clearAllCrdTransf();

} // namespace velmora
