#pragma once

#include "material/uniaxial/composite/ForwardingMaterial.h"

namespace velmora {

/// A material that fractures in tension: up to a strain it answers as the material it wraps; once
/// beyond, it carries no tension, and in compression it follows the wrapped material from the
/// strain at which that material's stress had come down to zero.
class SimpleFractureMaterial final : public ForwardingMaterial {
public:
    static constexpr int classTag = 88;

    SimpleFractureMaterial() : ForwardingMaterial(classTag) {}
    SimpleFractureMaterial(int tag, const UniaxialMaterial& material, double maxStrain);

    int setTrialStrain(double strain, double strainRate = 0) override {
        return setTrialStrain(strain, 0, strainRate);
    }
    int setTrialStrain(double strain, double temperature, double strainRate) override;

    double getStrain() const override { return trial.strain; }
    double getStress() const override { return trial.stress; }
    double getTangent() const override { return trial.tangent; }
    bool hasFailed() const override { return committed.failed; }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int commitSensitivity(double, int, int) override { return noteLostHistory(); }

    using ForwardingMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "SimpleFractureMaterial"; }
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    struct State {
        double stress = 0, strain = 0, tangent = 0;
        double zeroStrain = 0; ///< after fracture, where the wrapped stress came down to zero
        bool failed = false;
    };

    /// Moves the wrapped material down from `strain` in steps until its stress is not positive,
    /// and gives the strain found; none when there is none within reach.
    std::optional<double> findZeroStress(double strain, double temperature, double strainRate);
    double stressAt(double strain, double temperature, double strainRate);

    double maxStrain = 0;
    State trial, committed;
    /// The temperature and rate of the trial step that fractures, for the search at its commit.
    struct {
        double temperature = 0, strainRate = 0;
    } fracture;
};

} // namespace velmora
