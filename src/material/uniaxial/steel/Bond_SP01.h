#pragma once

#include "material/uniaxial/UniaxialLaw.h"

namespace velmora {

struct Bond_SP01Parameters {
    double fy = 64.0;  ///< bar yield strength, ksi
    double sy = 0.021; ///< slip at yield, in
    double fu = 102.2;
    double su = 1.0;
    double b = 0.3;  ///< the envelope leaves the yield point with slope b (fu - fy) / sy
    double R = 0.8;  ///< exponent of the reloading curves where they start
    double Cd = 0;   ///< kept for the record only, as are la, Rk and lb
    double db = 1.0; ///< bar diameter
    double fc = 4.35;
    double la = 0;

    double Ke = 0; ///< fy / sy
    double Cr = 0; ///< exponent of the post-yield envelope
    double Rk = 0;
    double sInit = 0; ///< the first bound of the slip reached on the other side
    double lb = 0;    ///< development length
};

struct Bond_SP01State : UniaxialState {
    double sRev = 0; ///< slip and stress at the last reversal
    double fRev = 0;
    double kUnload = 0;
    double sMax = 0; ///< extreme slips at reversals
    double sMin = 0;
    int loadDir = 0; ///< 0 before the first loading, else the sign of the slip increment
    bool yielded = false;
};

/// Bar stress against slip at the face of a footing or joint that the bar is anchored in (strain
/// penetration, after Zhao and Sritharan): a linear then curved envelope up to fu at su, unloading
/// with the elastic stiffness, and pinched reloading towards the farthest earlier reversal in
/// the direction of loading. Written for ksi and inches; symmetric.
class Bond_SP01 final : public UniaxialLaw<Bond_SP01, Bond_SP01Parameters, Bond_SP01State> {
public:
    static constexpr int classTag = 27;
    static constexpr const char* classType = "Bond_SP01";

    /// The short form leaves Cd, db, fc and la at their defaults.
    enum class Form { Full, Short };

    Bond_SP01() = default;
    Bond_SP01(int tag, const Parameters& parameters, Form form = Form::Full);

    double getInitialTangent() const override { return parameters.fy / parameters.sy; }
    std::unique_ptr<UniaxialMaterial> getCopy() const override;
    using UniaxialLaw::getCopy;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    friend UniaxialLaw;

    struct Point {
        double stress;
        double tangent;
    };

    State initialState() const;
    void determineState();
    void reverse(int direction);
    void followPositiveBranch(double zeroStress, double fmax);
    void followNegativeBranch(double zeroStress, double fmin);
    void followEnvelope();
    void followUnloadingLine(double zeroStress);
    void followReloadingCurve(double startSlip, double startStress, double targetSlip,
                              double targetStress, double stiffness);
    Point envelope(double slip) const;
    void warnOfUnits(Form form) const;
};

} // namespace velmora
