#pragma once

#include "core/Notice.h"
#include "core/numeric/Vec3.h"
#include "element/transformation/CrdTransf.h"

#include <array>
#include <span>

namespace velmora {

/// The undeformed geometry that all transformations share, in the plane and in space: a straight
/// chord between two member ends, each tied to its node by a rigid offset given in global axes.
///
/// Local x runs along the chord from I to J, y = vecxz × x and z = x × y. A plane member is one
/// whose vecxz is the global Z axis, and whose nodes have the DOFs ux, uy and rz.
class ChordCrdTransf : public CrdTransf {
public:
    const char* getClassType() const override { return traits.className; }

    int getNumBasic() const override { return initialCompatibility.noRows(); }
    int getNumDOF() const override { return initialCompatibility.noCols(); }

    int initialize(Node* nodeI, Node* nodeJ) override;
    double getInitialLength() const override { return L; }
    int getLocalAxes(Vector& xAxis, Vector& yAxis, Vector& zAxis) const override;

    const Matrix& getInitialGlobalStiffMatrix(const Matrix& kb) const override;
    const Matrix& getGlobalMatrixFromLocal(const Matrix& local) const override;
    /// By default these two report that they are not available, and give zeros.
    const Vector& getPointGlobalCoordFromLocal(const Vector& local) const override;
    const Vector& getPointGlobalDisplFromBasic(double xi, const Vector& fromChord) const override;

    bool isShapeSensitivity() const override;
    bool startsDisplaced() const override { return initialDisp.Norm() != 0; }
    bool formsShapeSensitivity() const override { return traits.hasShapeSensitivity; }
    double getdLdh() const override { return shapeChange().length; }
    double getd1overLdh() const override { return -getdLdh() / (L * L); }

    /// While the nodes have not moved: the linear product, with `addStiffnessOfLoads` of the basic
    /// forces `q` less those of the basic deformations by the stiffness `kb`, which are round-off
    /// of a state at rest; false otherwise.
    bool multiplyStiffnessExactly(const Matrix& kb, const Vector& q,
                                  std::span<const long double> displacements,
                                  std::span<long double> forces) const override;

protected:
    /// What is the same for all objects of a class.
    struct Kind {
        int classTag;
        const char* className;
        int dimension;
        bool hasShapeSensitivity = false;
        /// The routines that the messages name for a zero length and for a parallel vecxz.
        const char* lengthRoutine = "computeElemtLengthAndOrien";
        const char* axesRoutine = "getLocalAxes";
        /// A plane member whose nodes have a fourth DOF, the warping, which the basic system takes
        /// as it is after the rotation at the same end.
        bool warping = false;
    };

    /// The derivatives of the length and of the angle of a plane chord by the active parameter.
    struct ShapeChange {
        double length = 0;
        double angle = 0;
    };

    enum End { I, J };
    using NodalQuantity = const Vector& (Node::*)() const;

    ChordCrdTransf(int tag, const Kind& kind);
    /// An offset of the wrong size is reported and ignored.
    ChordCrdTransf(int tag, const Kind& kind, const Vector& offsetI, const Vector& offsetJ);

    /// A copy that takes its undeformed state from the nodes that it is given.
    template <class Self>
    static std::unique_ptr<CrdTransf> freshCopy(const Self& original) {
        auto copy = std::make_unique<Self>(original);
        static_cast<ChordCrdTransf&>(*copy).initialDispRead = false;
        return copy;
    }

    int dimension() const { return traits.dimension; }
    bool hasWarping() const { return traits.warping; }
    const char* className() const { return traits.className; }
    int numNodeDOF() const { return initialCompatibility.noCols() / 2; }
    bool hasOffsets() const { return !(offsets[I] == 0.0 && offsets[J] == 0.0); }

    // Vectors over the global DOFs. They share one work vector.
    const Vector& gather(NodalQuantity quantity) const;
    /// Measured from the undeformed state.
    const Vector& trialDisplacements() const;
    const Vector& displacementSensitivities(int gradIndex) const;

    Vec3 rotation(End end, const Vector& ug) const;
    /// The translation of a member end, in global axes, under the nodal displacements `ug`.
    Vec3 endTranslation(End end, const Vector& ug) const;
    /// The translation of end J from end I, in the initial local axes.
    Vec3 relativeTranslation(const Vector& ug) const;
    Vec3 toGlobal(const Vec3& local) const;
    /// Adds to `forces` what the nodes feel of a force at a member end, given in global axes.
    void addEndForce(Vector& forces, End end, const Vec3& force) const;
    /// The same for a force at end J and its opposite at end I, given in the initial local axes.
    void addEndForcePair(Vector& forces, const Vec3& local) const;
    void addFixedEndForces(Vector& forces, const Vector& p0) const;
    /// Adds the derivative of the latter as a plane chord turns by `angle`.
    void addTurningFixedEndForces(Vector& forces, const Vector& p0, double angle) const;

    /// Aᵀ·kb·A·u of `initialCompatibility` A, which the same steps give in extended precision from
    /// the coordinates, offsets and initial displacements, with the shears of an `axialForce`
    /// acting through the drift across the chord; false with warping.
    bool multiplyLinearStiffnessExactly(const Matrix& kb,
                                        std::span<const long double> displacements,
                                        std::span<long double> forces,
                                        long double axialForce = 0.0L) const;

    /// Adds to `forces` the products of the stiffness that the basic forces `loads` give a member
    /// whose nodes have not moved; false where the class has none in closed form.
    virtual bool addStiffnessOfLoads(const Vector& /*loads*/,
                                     std::span<const long double> /*displacements*/,
                                     std::span<long double> /*forces*/) const {
        return false;
    }

    /// The result of the matrix operations, as its last user left it.
    Matrix& globalMatrix() const;
    ShapeChange shapeChange() const;
    void printType(VLM_Stream& out) const;
    void printOffsetRows(VLM_Stream& out) const;

    std::array<Node*, 2> nodes{};
    /// From each node to its member end; zero where there is none.
    std::array<Vector, 2> offsets;
    Vec3 vecxz{0, 0, 1};
    /// The nodal displacements of the undeformed state.
    Vector initialDisp;
    bool initialDispRead = false;
    /// Offsets with a random node stay so at every step whose gradients ask for the shape.
    Notice offsetsIgnored;

    double L = 0;
    /// The initial local x, y and z, in global components.
    std::array<Vec3, 3> axes;
    /// The derivative of `relativeTranslation` by the global DOFs; a row for each dimension.
    Matrix translationMap;
    /// The derivative of the basic deformations by the global DOFs, in the undeformed state.
    Matrix initialCompatibility;

private:
    void setOffset(End end, const Vector& offset);
    int computeElemtLengthAndOrien();
    void buildMaps();
    Vector& workVector() const;

    const Kind& traits;
};

} // namespace velmora
