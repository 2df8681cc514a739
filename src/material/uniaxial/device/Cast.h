#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct CastParameters {
    double NLegs = 0; ///< number of fingers
    double bo = 0;    ///< finger width
    double h = 0;     ///< finger height
    double Fy = 0;    ///< yield strength of the steel
    double E = 0;
    double L = 0; ///< finger length
    double b = 0; ///< hardening stiffness over the elastic one
    double R0 = 0;
    double cR1 = 0;
    double cR2 = 0;
    double a1 = 0;
    double a2 = 0;
    double a3 = 0;
    double a4 = 0; ///< kept with the others; no rule reads it
};

struct CastState : UniaxialState {
    enum Direction { unloaded = 0, towardPositive = 1, towardNegative = 2 };

    double strainMin = 0;
    double strainMax = 0;
    double strainPl = 0; ///< the strain of the last plastic excursion
    double strainAsym = 0;
    double stressAsym = 0;
    double strainRev = 0;
    double stressRev = 0;
    Direction loadDir = unloaded;
};

/// A cast-steel yielding fuse of tapered fingers bent in double curvature: a Menegotto-Pinto curve
/// whose stiffness and yield force follow from the finger geometry, with isotropic hardening, and
/// a force amplified by the large rotation of the fingers while it has the sign of the strain.
class Cast final : public UniaxialLaw<Cast, CastParameters, CastState> {
public:
    static constexpr int classTag = 51;
    static constexpr const char* classType = "Cast";

    Cast() = default;
    Cast(int tag, const Parameters& parameters);

    double getInitialTangent() const override { return K; }

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;
    static constexpr bool copiesStartAnew = true;

    State initialState() const;
    void derive();
    void determineState();
    double reversalStress() const;

    double K = 0;  ///< elastic stiffness
    double Py = 0; ///< yield force
    double yieldStrain = 0;
};

} // namespace velmora
