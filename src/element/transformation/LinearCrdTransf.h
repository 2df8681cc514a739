#pragma once

#include "element/transformation/SmallDispCrdTransf.h"

namespace velmora {

/// The geometrically linear transformation of a plane frame member. It can be differentiated by
/// the coordinates of its nodes.
class LinearCrdTransf2d final : public SmallDispCrdTransf {
public:
    static constexpr int classTag = 1;

    LinearCrdTransf2d();
    LinearCrdTransf2d(int tag, const Vector& offsetI, const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy2d() const override { return freshCopy(*this); }

    const Vector& getBasicDisplSensitivity(int gradIndex) const override;
    const Vector& getBasicDisplTotalSensitivity(int gradIndex) const override;
    const Vector& getBasicTrialDispShapeSensitivity() const override;
    const Vector& getGlobalResistingForceSensitivity(const Vector& q) const override;
    const Vector& getGlobalResistingForceShapeSensitivity(const Vector& q, const Vector& p0,
                                                          int gradIndex) const override;

private:
    static const Kind kind;

    Vector& addShapeTerms(Vector& basic) const;
};

/// The geometrically linear transformation of a frame member in space.
class LinearCrdTransf3d final : public SmallDispCrdTransf {
public:
    static constexpr int classTag = 4;

    LinearCrdTransf3d();
    LinearCrdTransf3d(int tag, const Vector& vecxzPlane, const Vector& offsetI,
                      const Vector& offsetJ);

    std::unique_ptr<CrdTransf> getCopy3d() const override { return freshCopy(*this); }

    const Vector& getBasicDisplSensitivity(int gradIndex) const override;
    /// Nodal coordinates take no part.
    const Vector& getBasicDisplTotalSensitivity(int gradIndex) const override;

private:
    static const Kind kind;

    Vec3 origin() const override;
};

} // namespace velmora
