#pragma once

#include "material/section/fiber/single/MaterialFiber.h"

namespace velmora {

/// Carries a multi-dimensional material in beam-fiber form into a section. It cannot be strained on
/// its own: its state operations say so and give zeros.
class NDFiber : public MaterialFiber<NDMaterial> {
public:
    int setTrialFiberStrain(const Vector& deformation) override;
    const Vector& getFiberStressResultants() const override;
    const Matrix& getFiberTangentStiffContr() const override;
    NDMaterial* getNDMaterial() const override { return material.get(); }

protected:
    NDFiber(int classTag, const char* name) : MaterialFiber(0, classTag, nullptr, {}), name(name) {}
    NDFiber(int tag, int classTag, const char* name, std::unique_ptr<NDMaterial> beamFiber,
            const FiberPlace& place);

    const char* name;
};

/// A fiber of a planar section, with an axial and a shear strain.
class NDFiber2d final : public NDFiber {
public:
    static constexpr int classTag = 3;

    NDFiber2d() : NDFiber(classTag, "NDFiber2d") {}
    /// The z of the place is not used.
    NDFiber2d(int tag, const NDMaterial& material, const FiberPlace& place);

    std::unique_ptr<Fiber> getCopy() const override;
    const ID& getType() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;
};

/// A fiber of a spatial section, with an axial strain and the shear strains along y and z.
class NDFiber3d final : public NDFiber {
public:
    static constexpr int classTag = 4;

    NDFiber3d() : NDFiber(classTag, "NDFiber3d") {}
    NDFiber3d(int tag, const NDMaterial& material, const FiberPlace& place);

    std::unique_ptr<Fiber> getCopy() const override;
    const ID& getType() const override;
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;
};

} // namespace velmora
