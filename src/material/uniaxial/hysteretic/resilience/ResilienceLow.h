#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/UniaxialLaw.h"
#include "material/uniaxial/hysteretic/resilience/ResilienceBackbone.h"

namespace velmora {

struct ResilienceLowParameters {
    double PY = 0;              ///< yield force, reached at PY / Ke
    double DPmax = 0, Pmax = 0; ///< peak deformation and force
    double Ke = 0;              ///< elastic stiffness
    double Kd = 0;              ///< magnitude of the descending slope
};

struct ResilienceLowState : UniaxialState {
    int state = 1;     ///< the branch, 1 to 11
    int fromState = 0; ///< the branch from which 7 or 9 was last entered
    double Kunl = 0, Kpinch = 0;
    double dSoftMax = 0; ///< the largest deformation reached on a descending branch
    ResilienceReversals reversals;
    double dPkPos = 0, FPkPos = 0, dPkNeg = 0, FPkNeg = 0;
    double dPinchRevNeg = 0, FPinchRevNeg = 0, dPinchRevPos = 0, FPinchRevPos = 0;
};

/// A pinched multilinear force-deformation law with the backbone of `ResilienceMaterialHR` up to
/// the peak, whose descending branches stop at 0.55 Pmax. After the peak, cycles follow pinching
/// lines through (+-0.5 Pmax / Ke, +-0.5 Pmax) whose slope, and that of the unloading lines, are
/// found from the largest deformation reached on a descending branch. It cannot be saved; a copy
/// starts anew.
class ResilienceLow final
    : public UniaxialLaw<ResilienceLow, ResilienceLowParameters, ResilienceLowState> {
public:
    static constexpr int classTag = 83;
    static constexpr const char* classType = "ResilienceLow";

    ResilienceLow(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return parameters.Ke; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

private:
    friend UniaxialLaw;
    static constexpr bool copiesStartAnew = true;

    State initialState() const;
    int determineState();
    /// The rule of a state; `force` holds the force a transfer "and continue" produced.
    ResilienceRule rule(int state, double x);
    void pinchingSlopes(int state, double x);
    double tangentOf(int state) const;
    ResilienceBackbone backbone() const;
    double positivePinch(double x) const;
    double negativePinch(double x) const;
    /// Applies the rules from `state` on until one gives a force; false when they do not settle.
    bool settle(int state, double x, double& force);
};

} // namespace velmora
