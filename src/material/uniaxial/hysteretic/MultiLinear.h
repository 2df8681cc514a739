#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

/// A symmetric piecewise linear backbone with a multi-segment kinematic rule: each segment acts
/// as a yield surface that loading beyond it drags along, so that unloading from any point follows
/// the backbone scaled by two (Masing's rule).
class MultiLinear final : public UniaxialMaterial {
public:
    static constexpr int classTag = 52;

    MultiLinear() : UniaxialMaterial(0, classTag) {}
    /// The points (strain, stress) of the positive side; the strains must not decrease.
    MultiLinear(int tag, const Vector& stresses, const Vector& strains);

    using UniaxialMaterial::setTrialStrain;
    int setTrialStrain(double strain, double strainRate = 0) override;
    double getStrain() const override { return trial.strain; }
    double getStress() const override { return trial.stress; }
    double getTangent() const override { return trial.tangent; }
    double getInitialTangent() const override { return data(0, slope); }

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int commitSensitivity(double, int, int) override { return noteLostHistory(); }

    using UniaxialMaterial::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        return std::make_unique<MultiLinear>(*this);
    }
    const char* getClassType() const override { return "MultiLinear"; }
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    /// The columns of a segment's row.
    enum Column { negativeStrain, positiveStrain, negativeStress, positiveStress, slope, width };

    void dragAlong();

    int numSlope = 0;
    Matrix data;
    int tSlope = 0; ///< the segment of the last trial; 0 inside the elastic range
    UniaxialState trial, committed;
};

} // namespace velmora
