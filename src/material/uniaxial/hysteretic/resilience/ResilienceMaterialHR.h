#pragma once

#include "domain/StartRefusals.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/resilience/ResilienceBackbone.h"

namespace velmora {

struct ResilienceHRParameters {
    double DY = 0, PY = 0;      ///< yield deformation and force
    double DPmax = 0, Pmax = 0; ///< peak deformation and force
    double Ke = 0;              ///< elastic and post-peak unloading stiffness
    double Kd = 0;              ///< magnitude of the descending slope
    double coefficient = 0;     ///< of Ke, the pinched reloading stiffness
};

struct ResilienceHRState : UniaxialState {
    int state = 0; ///< 0 before the first step, then the branch 1 to 13
    ResilienceReversals reversals;
    double dPkPos = 0, FPkPos = 0, dPkNeg = 0, FPkNeg = 0;
    double dUnlPos = 0, FUnlPos = 0, dUnlNeg = 0, FUnlNeg = 0;
    double dBrkPos = 0, FBrkPos = 0, dBrkNeg = 0, FBrkNeg = 0;
    double dZeroPos = 0, dZeroNeg = 0, dPinchNeg = 0, dPinchPos = 0;
};

/// A pinched multilinear force-deformation law with a symmetric backbone: elastic at Ke to the
/// yield point, hardening to the peak and then descending at Kd without limit. Before the peak
/// is passed, unloading goes toward the opposite yield point; after it, unloading at Ke reaches
/// zero force, reloads at coefficient Ke to 0.85 Pmax of the other sign and then goes straight to
/// that side's last peak point. It cannot be reset or saved; a copy starts anew.
class ResilienceMaterialHR final
    : public UniaxialLaw<ResilienceMaterialHR, ResilienceHRParameters, ResilienceHRState> {
public:
    static constexpr int classTag = 80;
    static constexpr const char* classType = "ResilienceMaterialHR";

    ResilienceMaterialHR(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Ke; }
    /// There is no virgin state to go back to; the return of the model names the material.
    int revertToStart() override {
        StartRefusals::note(classType, getTag());
        return -1;
    }

    using UniaxialLaw::getCopy;
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        return std::make_unique<ResilienceMaterialHR>(getTag(), parameters);
    }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    State initialState() const;
    int determineState();
    ResilienceRule rule(int state, double x);
    double tangentOf(int state) const;
    ResilienceBackbone backbone() const;
};

} // namespace velmora
