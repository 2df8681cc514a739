#pragma once

#include "element/transformation/LinearCrdTransf.h"

namespace velmora {

/// Small displacements with the P-Delta effect: the axial force, acting through the drift of end J
/// from end I across the chord, adds a pair of end shears and their stiffness. The basic system
/// and its derivatives are those of the linear transformation `SmallDisp`. The tangent leaves out
/// how the shears change with the axial force, which would make it unsymmetric, but for the
/// gradients.
template <class SmallDisp>
class PDeltaCrdTransf : public SmallDisp {
public:
    int update() override;

    const Vector& getGlobalResistingForce(const Vector& q, const Vector& p0) const override;
    const Matrix& getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const override;
    /// The linear one with the shears of the axial force.
    bool multiplyStiffnessExactly(const Matrix& kb, const Vector& q,
                                  std::span<const long double> displacements,
                                  std::span<long double> forces) const override {
        return this->multiplyLinearStiffnessExactly(kb, displacements, forces, q(0));
    }
    bool multipliesWithBasicForces() const override { return true; }

protected:
    using SmallDisp::SmallDisp;

private:
    void addAxialCoupling(Matrix& stiffness, const Matrix& kb) const;

    /// In local axes, with nothing along the chord.
    Vec3 drift;
};

extern template class PDeltaCrdTransf<LinearCrdTransf2d>;
extern template class PDeltaCrdTransf<SmallDispCrdTransf>;

/// In the plane it can be differentiated by the coordinates of its nodes: the drift and the pair
/// of shears turn with the chord, and the shears shrink as it stretches.
class PDeltaCrdTransf2d final : public PDeltaCrdTransf<LinearCrdTransf2d> {
public:
    static constexpr int classTag = 2;

    PDeltaCrdTransf2d();
    PDeltaCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy2d() const override { return freshCopy(*this); }

    const Vector& getGlobalResistingForceShapeSensitivity(const Vector& q, const Vector& p0,
                                                          int gradIndex) const override;

private:
    static const Kind kind;

    const char* recordName() const override { return "PDeltaCrdTransf2d2d"; }
};

class PDeltaCrdTransf3d final : public PDeltaCrdTransf<SmallDispCrdTransf> {
public:
    static constexpr int classTag = 5;

    PDeltaCrdTransf3d();
    PDeltaCrdTransf3d(int tag, const Vector& vecxzPlane, const Vector& offsetI,
                      const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy3d() const override { return freshCopy(*this); }

    void Print(VLM_Stream& out, int flag) override;

private:
    static const Kind kind;
};

} // namespace velmora
