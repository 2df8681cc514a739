/*
 * Declares a wrapper that keeps two failure flags beside the wrapped material: the trial flag
 * decides what stress, tangents and sensitivities report, and the committed flag decides whether
 * the failure lasts. A trial past a limit can therefore still be undone by reverting.
 */
#pragma once

#include "material/uniaxial/composite/ForwardingMaterial.h"

namespace velmora {

/// A material that fails for good, and carries no more stress, once a strain on or beyond one of
/// two limits is committed.
class MinMaxMaterial final : public ForwardingMaterial {
public:
    static constexpr int classTag = 16;

    MinMaxMaterial() : ForwardingMaterial(classTag) {}
    MinMaxMaterial(int tag, const UniaxialMaterial& material, double minStrain, double maxStrain);

    int setTrialStrain(double strain, double strainRate = 0) override;
    // Overridden as well as the form without temperature, so that neither way of setting a strain
    // goes around the limits.
    int setTrialStrain(double strain, double temperature, double strainRate) override;

    double getStress() const override { return trialFailed ? 0 : wrapped->getStress(); }
    double getTangent() const override;
    double getDampTangent() const override { return trialFailed ? 0 : wrapped->getDampTangent(); }
    // Tells of committed failure only; a trial beyond a limit already gives zero stress while this
    // is still false.
    bool hasFailed() const override { return commitFailed; }

    /// The wrapped material's, which a failed one no longer follows.
    double getStressSensitivity(int gradIndex, bool conditional) override {
        return trialFailed ? 0 : wrapped->getStressSensitivity(gradIndex, conditional);
    }
    double getInitialTangentSensitivity(int gradIndex) override {
        return wrapped->getInitialTangentSensitivity(gradIndex);
    }
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override {
        return trialFailed ? 0
                           : wrapped->commitSensitivity(strainGradient, gradIndex, numGradients);
    }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    using ForwardingMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "MinMaxMaterial"; }
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    bool failsAt(double strain);

    // The strains between these two, both excluded, are the ones that reach the wrapped material.
    double minStrain = 0;
    double maxStrain = 0;
    // Set anew by each trial strain, and equal to `commitFailed` after a commit or a revert.
    bool trialFailed = false;
    bool commitFailed = false;
};

} // namespace velmora
