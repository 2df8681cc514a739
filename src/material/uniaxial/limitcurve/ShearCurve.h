#pragma once

#include "material/uniaxial/limitcurve/FrameLimitCurve.h"

namespace velmora {

/// The shear strength of a reinforced-concrete column against its drift, from a drift-capacity
/// model solved for the shear (Elwood and Moehle). Units are psi and inches. No shear failure
/// below a drift of 0.01. On failure of a column whose drift is measured between two nodes, a
/// positive Kdeg (the column's elastic stiffness) becomes the spring slope that gives, in series
/// with the column, the slope to the axial-failure drift.
class ShearCurve final : public FrameLimitCurve {
public:
    static constexpr int classTag = 1972;

    struct Parameters {
        double rho = 0; ///< transverse reinforcement ratio
        double fc = 0;  ///< concrete strength
        double b = 0, h = 0, d = 0;
        double Fsw = 0; ///< the steel term of the axial-failure model
        double Kdeg = 0, Fres = 0;
        double delta = 0; ///< shift of the drift surface
    };

    ShearCurve(int tag, Domain& domain, const CurveMeasures& measures, const Parameters& p);

    std::unique_ptr<LimitCurve> getCopy() const override {
        return std::make_unique<ShearCurve>(*this);
    }
    double findLimit(double drift) override;
    int revertToStart() override {
        stateFlag = 0;
        return 0;
    }
    void Print(VLM_Stream& stream, int flag) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

private:
    const char* name() const override { return "ShearCurve"; }
    void observe(const Reading& reading) override { P = reading.axialForce; }
    int updateState(const Reading& reading, double limit) override;

    Parameters parameters;
    double P = 0; ///< the element's axial force, of the last check
    // Coefficients of the model that only parameters reach.
    double theta1 = 0.037, theta4 = -0.027, theta5 = -0.034, sigma = 0.3, eps_normal = 0.0;
};

/// A force limit through three points of deformation and force, zero before the first and
/// constant after the last; the points are taken as given.
class ThreePointCurve final : public FrameLimitCurve {
public:
    static constexpr int classTag = 1972;

    struct Parameters {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        double Kdeg = 0, Fres = 0;
    };

    ThreePointCurve(int tag, Domain& domain, const CurveMeasures& measures, const Parameters& p)
        : FrameLimitCurve(tag, classTag, domain, measures, p.Kdeg, p.Fres), parameters(p) {}

    std::unique_ptr<LimitCurve> getCopy() const override {
        return std::make_unique<ThreePointCurve>(*this);
    }
    double findLimit(double deformation) override;
    int revertToStart() override {
        stateFlag = 0;
        return 0;
    }
    void Print(VLM_Stream& stream, int flag) override;

private:
    const char* name() const override { return "ThreePointCurve"; }
    int updateState(const Reading& reading, double limit) override;

    Parameters parameters;
};

} // namespace velmora
