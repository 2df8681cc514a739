#pragma once

#include "material/PrestrainSensitivity.h"
#include "material/uniaxial/composite/ForwardingMaterial.h"

namespace velmora {

/// A material that starts from an initial strain, which its reported strain includes. A copy is
/// taken back to that strain. It registers with a parameter in place of the wrapped material, so
/// that its sensitivities can start the wrapped material's history at the initial strain.
class PrestrainedMaterial : public ForwardingMaterial {
public:
    using ForwardingMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate = 0) override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    bool activatesSeveral() const override { return wrapped->activatesSeveral(); }
    bool givesSensitivity(int parameterID) const override {
        return wrapped->givesSensitivity(parameterID);
    }
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    void Print(VLM_Stream& stream, int flag) override;

protected:
    explicit PrestrainedMaterial(int classTag) : ForwardingMaterial(classTag) {}
    PrestrainedMaterial(int tag, int classTag, const UniaxialMaterial& material)
        : ForwardingMaterial(tag, classTag, material), sensitivity(material.getCopy()) {}
    PrestrainedMaterial(const PrestrainedMaterial& other);

    int commitInitialStrain();
    /// On receipt: the followers of its gradients, copies of the wrapped material, are not in its
    /// record, and a restore names the type.
    void noteUnsavedGradients(const Transfer& io) const;
    /// Whether the initial strain depends on the wrapped material's parameters.
    virtual bool initialStrainMoves() const { return false; }

    double initialStrain = 0;
    using Sensitivity = PrestrainSensitivity<UniaxialMaterial, double>;
    Sensitivity sensitivity;
};

/// A material that starts from a given strain.
class InitStrainMaterial final : public PrestrainedMaterial {
public:
    static constexpr int classTag = 47;

    InitStrainMaterial() : PrestrainedMaterial(classTag) {}
    InitStrainMaterial(int tag, const UniaxialMaterial& material, double eps0);

    using PrestrainedMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "InitStrainMaterial"; }
    int transfer(Transfer& io) override;
};

/// A material that starts from the strain at which it carries a given stress.
class InitStressMaterial final : public PrestrainedMaterial {
public:
    static constexpr int classTag = 48;

    InitStressMaterial() : PrestrainedMaterial(classTag) {}
    /// Abandons the command when the material cannot reach the stress.
    InitStressMaterial(int tag, const UniaxialMaterial& material, double sig0);

    using PrestrainedMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "InitStressMaterial"; }
    int revertToStart() override;
    int transfer(Transfer& io) override;

private:
    bool initialStrainMoves() const override { return true; }
    double findInitialStrain();

    double sig0 = 0;
};

} // namespace velmora
