#pragma once

#include "element/transformation/SmallDispCrdTransf.h"

namespace velmora {

/// The geometrically linear transformation of a plane frame member. It can be differentiated by
/// the coordinates of its nodes.
class LinearCrdTransf2d : public SmallDispCrdTransf {
public:
    static constexpr int classTag = 1;

    LinearCrdTransf2d();
    LinearCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy2d() const override { return freshCopy(*this); }

    const Vector& getBasicDisplTotalSensitivity(int gradIndex) const override;
    const Vector& getBasicTrialDispShapeSensitivity() const override;
    const Vector& getGlobalResistingForceSensitivity(const Vector& q) const override;
    const Vector& getGlobalResistingForceShapeSensitivity(const Vector& q, const Vector& p0,
                                                          int gradIndex) const override;

protected:
    LinearCrdTransf2d(int tag, const Kind& kind, const Vector& offsetI, const Vector& offsetJ)
        : SmallDispCrdTransf(tag, kind, offsetI, offsetJ) {}
    explicit LinearCrdTransf2d(const Kind& kind) : SmallDispCrdTransf(0, kind) {}

    /// The derivative of the forces of `q` and `p0` as the chord turns and stretches by `d`, in a
    /// work vector of its own.
    Vector& turningForces(const Vector& q, const Vector& p0, const ShapeChange& d) const;

private:
    static const Kind kind;

    Vector& addShapeTerms(Vector& basic) const;
};

/// The linear transformation of the beam with shear-flexure interaction, which also takes the end
/// displacements and forces in member axes: (axial, transverse, rotation) at I, then at J. Those
/// are of the member ends, which the joint offsets tie rigidly to the nodes.
class LinearCrdTransf2dInt final : public LinearCrdTransf2d {
public:
    static constexpr int classTag = 7;

    LinearCrdTransf2dInt() : LinearCrdTransf2d(kind) {}
    LinearCrdTransf2dInt(int tag, const Vector& offsetI, const Vector& offsetJ)
        : LinearCrdTransf2d(tag, kind, offsetI, offsetJ) {}

    std::unique_ptr<CrdTransf> getCopy2d() const override { return freshCopy(*this); }
    int initialize(Node* nodeI, Node* nodeJ) override;

    /// The six end displacements in member axes.
    const Vector& getBasicTrialDispInt() const;
    /// The nodal forces of end forces in member axes.
    const Vector& getGlobalResistingForceInt(const Vector& local) const;
    /// The global matrix of a matrix over the end displacements in member axes.
    const Matrix& getGlobalStiffMatrixInt(const Matrix& local) const;
    const Matrix& getInitialGlobalStiffMatrixInt(const Matrix& local) const {
        return getGlobalStiffMatrixInt(local);
    }

private:
    static const Kind kind;

    /// From the nodal displacements to the end displacements in member axes.
    Matrix endMap = Matrix(6, 6);
    mutable Vector endDisplacements = Vector(6), nodalForces = Vector(6);
};

/// The geometrically linear transformation of a frame member in space. Nodal coordinates take no
/// part in its derivatives.
class LinearCrdTransf3d final : public SmallDispCrdTransf {
public:
    static constexpr int classTag = 4;

    LinearCrdTransf3d();
    LinearCrdTransf3d(int tag, const Vector& vecxzPlane, const Vector& offsetI,
                      const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy3d() const override { return freshCopy(*this); }

private:
    static const Kind kind;

    Vec3 origin() const override;
};

} // namespace velmora
