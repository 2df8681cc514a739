#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/hysteretic/pinching/FourPointPinching.h"

namespace velmora {

struct BarSlipParameters {
    enum class Bond { Strong = 0, Weak = 1 };
    enum class Location { BeamTop = 0, BeamBottom = 1, Column = 2 };
    /// 0 no degradation, 1 the first set of coefficients, 2 the second.
    enum class Damage { None = 0, First = 1, Second = 2 };
    /// The units of stress and length: 0 chosen from fc.
    enum class Unit { FromStrength = 0, MPa = 1, psi = 2, Pa = 3, psf = 4, ksi = 5, ksf = 6 };

    double fc = 0;               ///< concrete compressive strength
    double fy = 0;               ///< bar yield strength
    double Es = 0;               ///< bar elastic modulus
    double fu = 0;               ///< bar ultimate strength
    double Eh = 0;               ///< bar hardening modulus
    double db = 0;               ///< bar diameter
    double ld = 0;               ///< anchorage length
    int nb = 0;                  ///< number of bars
    double width = 0, depth = 0; ///< of the member section
    Bond bsflag = Bond::Strong;
    Location type = Location::BeamTop;
    Damage damage = Damage::First;
    Unit unit = Unit::FromStrength;
};

/// The bar force against the slip of bars anchored in a beam-column joint. The slip envelopes
/// come from the bond strengths of the concrete (a table by unit and bond condition), the bar
/// properties, the anchorage length and the section, and drive the four-point pinching machine
/// with fixed pinching ratios and the damage coefficients of a chosen set. It cannot be saved.
class BarSlipMaterial final
    : public UniaxialLaw<BarSlipMaterial, BarSlipParameters, FourPointState> {
public:
    static constexpr int classTag = 19;
    static constexpr const char* classType = "BarSlipMaterial";

    /// Fails the command when fc is not positive or an envelope is not one-to-one.
    BarSlipMaterial(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return machine.initialTangent(); }

    /// The envelopes, pinching and damage coefficients derived from the bars; the unit is the
    /// one chosen when it was left to fc.
    const FourPointDefinition& definition() const { return machine.definition(); }
    Parameters::Unit unit() const { return parameters.unit; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

private:
    friend UniaxialLaw;

    State initialState() const { return machine.initialState(); }
    void determineState();

    FourPointPinching machine;
};

} // namespace velmora
