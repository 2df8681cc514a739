#pragma once

#include "material/PrestrainSensitivity.h"
#include "material/nd/DimensionForm.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

/// Starts a three-dimensional copy of another material from a given stress: it finds, by Newton's
/// method on that copy, the strain `initStrain` at which the copy's stress is `sigInit`, and adds
/// it to every trial strain. Other forms come from the default adapters around this one. It
/// registers with a parameter in place of the wrapped material, so that its sensitivities take in
/// how `initStrain` moves with the parameter.
class InitStressNDMaterial final : public NDMaterial {
public:
    static constexpr int classTag = 48;

    InitStressNDMaterial() : NDMaterial(0, classTag) {}
    /// Abandons the command when `material` has no three-dimensional copy.
    InitStressNDMaterial(int tag, const NDMaterial& material, const SolidComponents& sigInit);

    using NDMaterial::setTrialStrain;
    int setTrialStrain(const Vector& strain) override;
    int setTrialStrain(const Vector& strain, const Vector& strainRate) override;
    using NDMaterial::setTrialStrainIncr;
    int setTrialStrainIncr(const Vector& increment) override;
    int setTrialStrainIncr(const Vector& increment, const Vector& strainRate) override;

    const Vector& getStrain() const override { return wrappedMaterial->getStrain(); }
    const Vector& getStress() const override { return wrappedMaterial->getStress(); }
    const Matrix& getTangent() const override { return wrappedMaterial->getTangent(); }
    const Matrix& getInitialTangent() const override {
        return wrappedMaterial->getInitialTangent();
    }
    double getRho() const override { return wrappedMaterial->getRho(); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override { return forms::threeDimensional.type; }
    int getOrder() const override { return wrappedMaterial->getOrder(); }
    const char* getClassType() const override { return "InitStressNDMaterial"; }

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return wrappedMaterial->activatesSeveral(); }
    bool givesSensitivity(int parameterID) const override {
        return wrappedMaterial->givesSensitivity(parameterID);
    }
    const Vector& getStressSensitivity(int gradIndex, bool conditional) override;
    int commitSensitivity(const Vector& strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

    const SolidComponents& initialStrain() const { return initStrain; }

private:
    const Vector& shifted(const Vector& strain) const;
    void incrementStrain(const Vector& increment);
    /// Leaves the wrapped material committed there; gives that commit's result.
    int findInitialStrain();

    std::unique_ptr<NDMaterial> wrappedMaterial;
    SolidComponents initStrain{};
    SolidComponents sigInit{};
    /// The strain last given to the wrapped material, `initStrain` included, and at the commit.
    SolidComponents trialStrain{}, committedStrain{};
    using Sensitivity = PrestrainSensitivity<NDMaterial, Vector>;
    Sensitivity sensitivity;
};

} // namespace velmora
