#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/hysteretic/pinching/FourPointPinching.h"

namespace velmora {

struct Pinching4Parameters {
    enum class DamageType { Energy = 0, Cycle = 1 };

    FourPointDefinition definition;
    DamageType damageType = DamageType::Energy; ///< what drives the second damage term
};

/// The four-point pinching law of members, joints and connections: a backbone of four points on
/// each side, pinched paths of four points between them, and damage of the unloading stiffness,
/// of the reloading target and of the strength, each growing with the peak deformation and with
/// the dissipated energy or the number of cycles. It cannot be saved.
class Pinching4Material final
    : public UniaxialLaw<Pinching4Material, Pinching4Parameters, FourPointState> {
public:
    static constexpr int classTag = 18;
    static constexpr const char* classType = "Pinching4Material";

    /// Fails the command when a backbone strain lies on the wrong side of zero or repeats.
    Pinching4Material(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return machine.initialTangent(); }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

private:
    friend UniaxialLaw;

    State initialState() const { return machine.initialState(); }
    void determineState();

    FourPointPinching machine;
};

} // namespace velmora
