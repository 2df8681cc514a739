#pragma once

#include "core/Vector.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"

namespace velmora {

/// The part that the plate-fibre materials made of a simpler one share: the five-component
/// strain (11, 22, 12, 23, 31, engineering shears), the wrapped material that holds the history,
/// and copies that start afresh in the plate-fibre form only.
template <class Wrapped>
class PlateLayerMaterial : public NDMaterial {
public:
    const Vector& getStrain() const override { return strain; }
    double getRho() const override { return wrappedMaterial->getRho(); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using NDMaterial::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override {
        return type == getType() ? getCopy() : nullptr;
    }
    std::string_view getType() const override { return "PlateFiber"; }
    int getOrder() const override { return 5; }

    int updateParameter(int, Information&) override { return 0; }
    int activateParameter(int) override { return 0; }

protected:
    PlateLayerMaterial(int tag, int classTag, std::unique_ptr<Wrapped> wrapped)
        : NDMaterial(tag, classTag), wrappedMaterial(std::move(wrapped)) {}

    void printHead(VLM_Stream& stream, const char* name, const char* using_);
    /// The record: the tag and the wrapped material's key, the class's constant, the wrapped
    /// material. `constant` is set on receipt.
    int transferLayer(Transfer& io, const char* name, double& constant);

    std::unique_ptr<Wrapped> wrappedMaterial;
    Vector strain = Vector(5);
    Vector committedStrain = Vector(5);
};

/// A plate fibre whose in-plane behaviour is a plane-stress material's, with elastic transverse
/// shear of modulus `gmod`.
class PlateFromPlaneStressMaterial final : public PlateLayerMaterial<NDMaterial> {
public:
    static constexpr int classTag = 29;

    PlateFromPlaneStressMaterial() : PlateLayerMaterial(0, classTag, nullptr) {}
    /// Abandons the command when `material` has no plane-stress copy.
    PlateFromPlaneStressMaterial(int tag, const NDMaterial& material, double gmod);

    int setTrialStrain(const Vector& strain) override;
    using NDMaterial::setTrialStrain;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    using PlateLayerMaterial::getCopy;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    const Matrix& withShear(const Matrix& inPlane) const;

    double gmod = 0;
};

/// A layer of bars lying in the plane at `angle` degrees from the 1-axis, with no transverse
/// shear stiffness.
class PlateRebarMaterial final : public PlateLayerMaterial<UniaxialMaterial> {
public:
    static constexpr int classTag = 30;

    PlateRebarMaterial() : PlateLayerMaterial(0, classTag, nullptr) {}
    PlateRebarMaterial(int tag, const UniaxialMaterial& material, double angle);

    int setTrialStrain(const Vector& strain) override;
    using NDMaterial::setTrialStrain;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    using PlateLayerMaterial::getCopy;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    void setAngle(double degrees);
    const Matrix& alongBars(double modulus) const;

    double angle = 0, cosAngle = 1, sinAngle = 0;
};

} // namespace velmora
