/*
 * Declares a group of materials under one strain. The strain and rate it reports are its own
 * stored trial values, while stress and tangents are summed from the components at each call and
 * are not cached.
 */
#pragma once

#include "core/Vector.h"
#include "material/uniaxial/composite/CombinedMaterial.h"

namespace velmora {

/// Materials that share one strain; their stresses add up, each times its factor.
class ParallelMaterial final : public CombinedMaterial {
public:
    static constexpr int classTag = 3;

    ParallelMaterial() : CombinedMaterial(classTag) {}
    /// `factors` has an entry for each material, or none for all ones.
    ParallelMaterial(int tag, Prototypes materials, const Vector& factors = {});

    using CombinedMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate = 0) override;

    double getStrain() const override { return trial.strain; }
    double getStrainRate() const override { return trial.strainRate; }
    // The components hold the stresses of their last trial strain, so the sum follows
    // `setTrialStrain` without a step in between.
    double getStress() const override { return sum(&UniaxialMaterial::getStress); }
    double getTangent() const override { return sum(&UniaxialMaterial::getTangent); }
    double getInitialTangent() const override { return sum(&UniaxialMaterial::getInitialTangent); }
    double getDampTangent() const override { return sum(&UniaxialMaterial::getDampTangent); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    /// The components' sensitivities, each times its factor; each commits the one strain gradient.
    double getStressSensitivity(int gradIndex, bool conditional) override;
    double getInitialTangentSensitivity(int gradIndex) override;
    int commitSensitivity(double strainGradient, int gradIndex, int numGradients) override;

    using CombinedMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    const char* getClassType() const override { return "ParallelMaterial"; }
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    // What the group itself must remember across commits; the components keep their own histories.
    struct State {
        double strain = 0;
        double strainRate = 0;
    };

    ComponentResult componentResult() const override { return {"stresses", "sigma11"}; }
    // A component's own stress, without its factor, so these values need not add up to
    // `getStress`.
    double componentValue(int index) const override { return components[index]->getStress(); }

    double sum(double (UniaxialMaterial::*quantity)() const) const;
    // Any nonempty `factors` is indexed directly and so must have an entry for every component.
    double factor(int index) const { return factors.Size() > 0 ? factors(index) : 1.0; }
    int applyToAll(int (UniaxialMaterial::*operation)(), const char* name);

    Vector factors;
    // Follows each `setTrialStrain`; copied to `committed` on commit and restored from it on
    // revert.
    State trial;
    State committed;
};

} // namespace velmora
