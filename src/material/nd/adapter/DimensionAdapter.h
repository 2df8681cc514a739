#pragma once

#include "material/nd/DimensionForm.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// Serves a form with fewer components through a three-dimensional material: it searches for the
/// strains at which the condensed stresses vanish, and condenses the tangent.
class DimensionAdapter : public NDMaterial {
public:
    /// What tells the adapters apart.
    struct Kind {
        int classTag;
        const char* name;
        const DimensionForm& form;
        CondensationLimits limits;
        const char* failure;         ///< follows "<name>::setTrialStrain"
        const char* title = nullptr; ///< heads the printed form; none for the beam fibres
        const char* classType = "UnknownMovableObject";
    };

    using NDMaterial::setTrialStrain;
    int setTrialStrain(const Vector& newStrain) override;

    const Vector& getStrain() const override;
    const Vector& getStress() const override;
    const Matrix& getTangent() const override;
    const Matrix& getInitialTangent() const override;
    double getRho() const override { return wrappedMaterial->getRho(); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using NDMaterial::getCopy;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return kind.form.type; }
    int getOrder() const override { return kind.form.order(); }
    const char* getClassType() const override { return kind.classType; }

    int setParameter(Words words, Parameter& parameter) override;
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    /// The adapter that serves `type` around a three-dimensional copy of `material`; null when
    /// there is no such adapter or copy.
    static std::unique_ptr<NDMaterial> make(std::string_view type, const NDMaterial& material);

protected:
    explicit DimensionAdapter(const Kind& kind) : NDMaterial(0, kind.classTag), kind(kind) {}
    /// Abandons the command when the material has no three-dimensional copy.
    DimensionAdapter(const Kind& kind, int tag, const NDMaterial& material);

    std::unique_ptr<NDMaterial> wrappedMaterial;

private:
    bool serves(const DimensionForm& form) const { return &kind.form == &form; }
    DimensionForm::Evaluation evaluate(const SolidComponents& tried);
    SolidComponents wrappedSensitivity(int gradIndex, bool conditional);

    const Kind& kind;
    SolidComponents strain{};
    SolidComponents committedStrain{};
};

/// The adapter of one kind. A copy starts from a new three-dimensional copy of the material.
template <const DimensionAdapter::Kind& ItsKind>
class Adapter final : public DimensionAdapter {
public:
    static constexpr int classTag = ItsKind.classTag;

    Adapter() : DimensionAdapter(ItsKind) {}
    Adapter(int tag, const NDMaterial& material) : DimensionAdapter(ItsKind, tag, material) {}

    using DimensionAdapter::getCopy;
    std::unique_ptr<NDMaterial> getCopy() const override {
        return std::make_unique<Adapter>(getTag(), *wrappedMaterial);
    }
};

namespace adapters {

inline constexpr CondensationLimits absoluteLimits{.tolerance = 1e-8, .maxPasses = 21};

inline constexpr DimensionAdapter::Kind planeStress{
    .classTag = 2000,
    .name = "PlaneStressMaterial",
    .form = forms::planeStress,
    .limits = absoluteLimits,
    .failure = "() - setTrialStrain in material failed with strain ",
    .title = "General Plane Stress Material \n",
};
inline constexpr DimensionAdapter::Kind plateFiber{
    .classTag = 2001,
    .name = "PlateFiberMaterial",
    .form = forms::plateFiber,
    .limits = absoluteLimits,
    .failure = " - material failed in setTrialStrain() with strain ",
    .title = "General Plate Fiber Material \n",
    .classType = "PlateFiberMAterial",
};
inline constexpr DimensionAdapter::Kind beamFiber{
    .classTag = 2002,
    .name = "BeamFiberMaterial",
    .form = forms::beamFiber,
    .limits = absoluteLimits,
    .failure = " - setStrain failed in material with strain ",
};
inline constexpr DimensionAdapter::Kind planeStrain{
    .classTag = 2003,
    .name = "PlaneStrainMaterial",
    .form = forms::planeStrain,
    .limits = {},
    .failure = planeStress.failure,
    .title = "General Plane Strain Material \n",
};
inline constexpr DimensionAdapter::Kind beamFiber2d{
    .classTag = 2004,
    .name = "BeamFiberMaterial2d",
    .form = forms::beamFiber2d,
    .limits = {.relativeTolerance = 1e-12, .maxPasses = 21},
    .failure = beamFiber.failure,
};

} // namespace adapters

using PlaneStressMaterial = Adapter<adapters::planeStress>;
using PlateFiberMaterial = Adapter<adapters::plateFiber>;
using BeamFiberMaterial = Adapter<adapters::beamFiber>;
using PlaneStrainMaterial = Adapter<adapters::planeStrain>;
using BeamFiberMaterial2d = Adapter<adapters::beamFiber2d>;

} // namespace velmora
