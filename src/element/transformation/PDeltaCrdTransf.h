#pragma once

#include "element/transformation/SmallDispCrdTransf.h"

namespace velmora {

/// Small displacements with the P-Delta effect: the axial force, acting through the drift of end J
/// from end I across the chord, adds a pair of end shears and their stiffness.
class PDeltaCrdTransf : public SmallDispCrdTransf {
public:
    int update() override;

    const Vector& getGlobalResistingForce(const Vector& q, const Vector& p0) const override;
    const Matrix& getGlobalStiffMatrix(const Matrix& kb, const Vector& q) const override;

protected:
    using SmallDispCrdTransf::SmallDispCrdTransf;

private:
    /// In local axes, with nothing along the chord.
    Vec3 drift;
};

class PDeltaCrdTransf2d final : public PDeltaCrdTransf {
public:
    static constexpr int classTag = 2;

    PDeltaCrdTransf2d();
    PDeltaCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy2d() const override { return freshCopy(*this); }

private:
    static const Kind kind;

    const char* recordName() const override { return "PDeltaCrdTransf2d2d"; }
};

class PDeltaCrdTransf3d final : public PDeltaCrdTransf {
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
