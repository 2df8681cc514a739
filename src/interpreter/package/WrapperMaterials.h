#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/StartRefusals.h"
#include "interpreter/package/Records.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"

#include <span>
#include <string_view>

namespace velmora {

// The materials and curves that a package supplies as one routine over a record. All history is
// the routine's; an operation that calls it returns its error code. Each wrapper, a copy too,
// starts from the routine's answer to a zero strain. None can be sent through a channel.

/// A routine that fails its return to the start leaves its history where it is; the return of
/// the model names it.
inline int refusedStart(int result, std::string_view type, int tag) {
    if (result != 0)
        StartRefusals::note(type, tag);
    return result;
}

class WrapperUniaxialMaterial final : public UniaxialMaterial {
public:
    static constexpr int classTag = 73;

    explicit WrapperUniaxialMaterial(RecordPtr<VLM_MaterialRecord> record);

    using UniaxialMaterial::getCopy;
    using UniaxialMaterial::setTrial;
    using UniaxialMaterial::setTrialStrain;
    int setTrialStrain(double newStrain, double strainRate) override;
    int setTrial(double newStrain, double& newStress, double& newTangent,
                 double strainRate) override;

    double getStrain() const override { return strain; }
    double getStress() const override { return stress; }
    double getTangent() const override { return tangent; }
    double getInitialTangent() const override { return initialTangent; }

    int commitState() override { return call(VLM_COMMIT); }
    int revertToLastCommit() override { return call(VLM_REVERT); }
    int revertToStart() override {
        return refusedStart(call(VLM_REVERT_TO_START), "WrapperUniaxialMaterial", getTag());
    }

    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }

private:
    int call(int action) { return callRoutine(*record, action, &strain, &tangent, &stress); }

    RecordPtr<VLM_MaterialRecord> record;
    double strain = 0, stress = 0, tangent = 0, initialTangent = 0;
};

/// A three-dimensional one also serves as plane strain: it then shows its user the components 11,
/// 22 and 12 and keeps the other strains at zero.
class WrapperNDMaterial final : public NDMaterial {
public:
    static constexpr int classTag = 9;

    static bool isKind(int kind) {
        return kind >= VLM_PLANE_STRESS && kind <= VLM_THREE_DIMENSIONAL;
    }

    explicit WrapperNDMaterial(RecordPtr<VLM_MaterialRecord> record, bool inPlaneOnly = false);

    using NDMaterial::setTrialStrain;
    int setTrialStrain(const Vector& strain) override;

    const Vector& getStrain() const override { return shown.strain; }
    const Vector& getStress() const override { return shown.stress; }
    const Matrix& getTangent() const override { return shown.tangent; }
    const Matrix& getInitialTangent() const override { return initialTangent; }

    int commitState() override { return call(VLM_COMMIT); }
    int revertToLastCommit() override { return call(VLM_REVERT); }
    int revertToStart() override {
        return refusedStart(call(VLM_REVERT_TO_START), "WrapperNDMaterial", getTag());
    }

    std::unique_ptr<NDMaterial> getCopy() const override;
    std::unique_ptr<NDMaterial> getCopy(std::string_view type) const override;
    std::string_view getType() const override;
    int getOrder() const override { return static_cast<int>(components.size()); }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }

private:
    struct State {
        explicit State(int order) : strain(order), stress(order), tangent(order, order) {}
        Vector strain, stress;
        Matrix tangent;
    };

    int call(int action);

    RecordPtr<VLM_MaterialRecord> record;
    bool inPlaneOnly;
    /// Where each component that is shown stands in the routine's buffers.
    std::span<const int> components;
    State buffers, shown;
    Matrix initialTangent;
};

class WrapperLimitCurve final : public LimitCurve {
public:
    static constexpr int classTag = 1;

    explicit WrapperLimitCurve(RecordPtr<VLM_LimitCurveRecord> record);

    int checkElementState(double springForce) override;
    double findLimit(double) override { return 0; }
    double getDegSlope() override { return slope; }
    double getResForce() override { return residualForce; }
    double getUnbalanceForce() override { return 0; }
    int revertToStart() override {
        return refusedStart(call(VLM_REVERT_TO_START), "WrapperLimitCurve", getTag());
    }

    std::unique_ptr<LimitCurve> getCopy() const override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer&) override { return -1; }

private:
    int call(int action) { return callRoutine(*record, action, &force, &slope, &residualForce); }

    RecordPtr<VLM_LimitCurveRecord> record;
    double force = 0, slope = 0, residualForce = 0;
};

} // namespace velmora
