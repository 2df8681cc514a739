#pragma once

#include "material/section/fiber/single/MaterialFiber.h"

namespace velmora {

/// A fiber that is strained by plane sections: ε = ε0 − y κz + z κy.
class UniaxialFiber : public MaterialFiber<UniaxialMaterial> {
public:
    int setTrialFiberStrain(const Vector& deformation) override;
    const Vector& getFiberStressResultants() const override;
    const Matrix& getFiberTangentStiffContr() const override;
    UniaxialMaterial* getMaterial() const override { return material.get(); }

protected:
    using MaterialFiber::MaterialFiber;

private:
    /// The strain per unit of the section's deformation `i`.
    double lever(int i) const;
};

/// A uniaxial fiber of a planar section: P and Mz.
class UniaxialFiber2d final : public UniaxialFiber {
public:
    static constexpr int classTag = 1;

    UniaxialFiber2d() : UniaxialFiber(0, classTag, nullptr, {}) {}
    /// The z of the place is not used.
    UniaxialFiber2d(int tag, const UniaxialMaterial& material, const FiberPlace& place);

    std::unique_ptr<Fiber> getCopy() const override;
    const ID& getType() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;
};

/// A uniaxial fiber of a spatial section: P, Mz and My. It has no parameters.
class UniaxialFiber3d final : public UniaxialFiber {
public:
    static constexpr int classTag = 2;

    UniaxialFiber3d() : UniaxialFiber(0, classTag, nullptr, {}) {}
    UniaxialFiber3d(int tag, const UniaxialMaterial& material, const FiberPlace& place);

    int setTrialFiberStrain(const Vector& deformation) override;
    std::unique_ptr<Fiber> getCopy() const override;
    const ID& getType() const override;

    int setParameter(Words, Parameter&) override { return -1; }
    int updateParameter(int, Information&) override { return 0; }
    int activateParameter(int) override { return 0; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;
};

} // namespace velmora
