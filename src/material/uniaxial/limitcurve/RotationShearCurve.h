#pragma once

#include "core/channel/RefusedTransfer.h"
#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/WatchedElement.h"

namespace velmora {

class Domain;

/// Shear failure of a reinforced-concrete column with a shear spring at one end: the shear
/// reaches a limit (given, or the strength of ASCE 41), or the rotation between two nodes reaches
/// a capacity (given, or one of five regressions of the column's geometry, reinforcement and
/// loads). At failure the residual shear and the degrading slope are fixed, each given or from
/// regressions. Strengths in ksi. The element and nodes are found by tag at every check.
class RotationShearCurve final : public LimitCurve {
public:
    static constexpr int classTag = 998;

    /// defType 0 is the direct form, with the rotation limit rotLim; 1 to 5 choose the capacity
    /// of the calibrated form.
    struct Parameters {
        int eleTag = 0, ndI = 0, ndJ = 0;
        int rotAxis = 3; ///< 1-based DOF of the rotation
        double Vn = -1;  ///< -1 no shear limit, 0 ASCE 41, > 0 the limit
        double Vr = -1;  ///< -1 from a rule, in (-1, 0) a share of the failure shear, else given
        double Kdeg = 0; ///< 0 from regression, < 0 given
        double rotLim = 0;
        int defType = 0;
        double b = 0, d = 0, h = 0, L = 0, st = 0, As = 0, Acc = 0, ld = 0, db = 0, rhot = 0;
        double fc = 0, fy = 0, fyt = 0, delta = 0;
    };

    RotationShearCurve(int tag, Domain& domain, const Parameters& p)
        : LimitCurve(tag, classTag), domain(&domain), parameters(p), watched(p.eleTag) {}

    std::unique_ptr<LimitCurve> getCopy() const override {
        return std::make_unique<RotationShearCurve>(*this);
    }
    int checkElementState(double springForce) override;
    /// The rotation capacity at a shear; sets the least rotation at failure.
    double findLimit(double V) override;
    double getDegSlope() override { return parameters.Kdeg; }
    double getResForce() override { return parameters.Vr; }
    double getUnbalanceForce() override { return 0; }
    int revertToStart() override;
    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override { return refuseTransfer(io, getClassType()); }

    /// The shear strength of ASCE 41 at a shear V with the moment of the last check.
    double asceShearStrength(double V) const;

private:
    void fail(double V);

    Domain* domain;
    Parameters parameters;
    WatchedElement watched;
    double thetaMin = 0, P = 0, M = 0;
    int stateFlag = 0;
};

} // namespace velmora
