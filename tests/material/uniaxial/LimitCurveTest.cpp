#include "material/uniaxial/limitcurve/LimitCurve.h"
#include "material/uniaxial/limitcurve/RotationShearCurve.h"
#include "material/uniaxial/limitcurve/ShearCurve.h"
#include "support/ErrorCapture.h"
#include "support/contract/Contract.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace velmora {
namespace {

// A cantilever column of length 100 with a lateral load of 10 and an axial load of 100 at its top:
// the column's local force at its base has P = 100 and M = 1000.
constexpr const char* cantilever = R"(
    model basic -ndm 2 -ndf 3
    node 1 0 0
    node 3 0 100
    fix 1 1 1 1
    geomTransf Linear 1
    element elasticBeamColumn 1 1 3 100 1000 1e5 1
    timeSeries Linear 1
    pattern Plain 1 1 {load 3 10 -100 0}
    constraints Plain
    numberer Plain
    system FullGeneral
    test NormDispIncr 1e-12 10
    algorithm Newton
    integrator LoadControl 1
    analysis Static
    analyze 1
)";

// b d h L st As Acc ld db rhot fc fy fyt of the calibrated form.
constexpr const char* column = "12 10 12 100 4 4 100 20 1 0.005 4 60 60";
constexpr double b = 12, d = 10, h = 12, L = 100, st = 4, As = 4, Acc = 100, ld = 20, db = 1;
constexpr double rhot = 0.005, fc = 4, fy = 60, fyt = 60, P = 100, M = 1000;
constexpr double Ag = b * h;

class RotationShear : public testing::Test, public Workbench {
protected:
    void SetUp() override { run(cantilever); }

    /// A calibrated curve of the column with Vn, Vr, Kdeg, defType and delta.
    LimitCurve& calibrated(int tag, double Vn, int defType, double delta) {
        run("limitCurve RotationShearCurve " + std::to_string(tag) + " 1 1 3 3 " +
            std::to_string(Vn) + " -1 0 " + std::to_string(defType) + " " + column + " " +
            std::to_string(delta));
        return *getLimitCurve(tag);
    }
};

TEST_F(RotationShear, EachCalibratedCapacityAtAWorkedPoint) {
    const double V = 10;
    const double axial = P / (Ag * fc);
    const double spacing = st / d;
    const double R = V / (b * d) / (std::sqrt(1000 * fc) / 1000);
    const double total = 0.044 - 0.017 * spacing - 0.021 * axial - 0.002 * R;
    const double plastic = 0.032 - 0.014 * spacing - 0.017 * axial - 0.0016 * R;
    const double expected[] = {0.026515 - 0.033432 * axial - 0.009963 * spacing, total,
                               0.45 * total, plastic, 0.45 * plastic};
    for (int defType = 1; defType <= 5; ++defType) {
        SCOPED_TRACE(defType);
        LimitCurve& curve = calibrated(defType, -1, defType, 0.001);
        // The top turns by 10 · 100² / (2 · 1000 · 1e5) = 5e-4, well below every capacity.
        EXPECT_EQ(curve.checkElementState(V), 0);
        EXPECT_NEAR(curve.findLimit(V), expected[defType - 1] + 0.001, 1e-15);
    }
}

TEST_F(RotationShear, ACapacityBelowTheLeastRotationWaitsForIt) {
    // A shift of -0.03 makes every capacity negative: the rotation of 5e-4 reaches it, but not the
    // least rotation 0.006 of the first formula, while the fourth has none.
    EXPECT_EQ(calibrated(1, -1, 1, -0.03).checkElementState(10), 0);
    LimitCurve& plastic = calibrated(2, -1, 4, -0.03);
    const ErrorCapture quiet;
    EXPECT_EQ(plastic.checkElementState(10), 1);
    // The residual and the slope from the regressions, once.
    EXPECT_NEAR(plastic.getResForce(), (0.362283 - 0.170283 * st / d) * 10, 1e-12);
    const double s = 0.697682 * Acc / Ag - (0.009391 * ld / db + 15.437656 * rhot + 0.15837) +
                     0.582667 * fy * As / (Ag * fc);
    EXPECT_NEAR(plastic.getDegSlope(), -10 / (s * L), 1e-12);
    EXPECT_EQ(plastic.checkElementState(0), 2);
    EXPECT_NEAR(plastic.getResForce(), (0.362283 - 0.170283 * st / d) * 10, 1e-12);
    plastic.revertToStart();
    EXPECT_EQ(calibrated(3, -1, 4, 0.1).checkElementState(10), 0);
}

TEST_F(RotationShear, TheAsceShearStrengthFailsTheCurveAtTheShearItGives) {
    auto& curve = static_cast<RotationShearCurve&>(calibrated(1, 0, 1, 0));
    const auto strength = [](double V) {
        const double root = std::sqrt(1000 * fc);
        return 6 * root / (M / (V * d)) * std::sqrt(1 + 1000 * P / (6 * root * Ag)) * 0.8 * Ag /
                   1000 +
               rhot * b * fyt * d;
    };
    EXPECT_EQ(curve.checkElementState(80), 0);
    EXPECT_NEAR(curve.asceShearStrength(80), strength(80), 1e-12);
    EXPECT_GT(strength(80), 80);
    EXPECT_LT(strength(200), 200);
    EXPECT_EQ(curve.checkElementState(200), 1);
}

TEST_F(RotationShear, TheDirectFormFailsAtItsRotationLimitOnly) {
    run("limitCurve RotationShearCurve 1 1 1 3 3 -1 -0.5 -20 4e-4");
    run("limitCurve RotationShearCurve 2 1 1 3 3 -1 -1 -20 6e-4");
    EXPECT_EQ(getLimitCurve(2)->checkElementState(1e6), 0);
    LimitCurve& curve = *getLimitCurve(1);
    EXPECT_EQ(curve.checkElementState(30), 1);
    EXPECT_EQ(curve.getResForce(), 15);
    EXPECT_EQ(curve.getDegSlope(), -20);
    // A copy goes on failed; the element is found again by its tag.
    EXPECT_EQ(curve.getCopy()->checkElementState(30), 2);
    run("remove element 1");
    const ErrorCapture messages;
    EXPECT_EQ(curve.checkElementState(30), -1);
    EXPECT_TRUE(messages.contains("no element with tag 1"));
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

// The cantilever pushed to a drift of 0.02 by a lateral load of 600 (EI = 1e8, L = 100).
class FrameCurves : public testing::Test, public Workbench {
protected:
    void SetUp() override {
        std::string script = cantilever;
        script.replace(script.find("load 3 10 -100 0"), 16, "load 3 600 -100 0");
        run(script);
    }
};

TEST_F(FrameCurves, AShearFailureTurnsTheColumnStiffnessIntoTheSpringSlope) {
    // Drift-capacity shear of rho 0.004, fc 4000, b = h = 12, d 10 at P = 100 is below the axial
    // force of 100 at D = 0.02; the axial model gives the drift of axial failure.
    run("limitCurve Shear 1 1 0.004 4000 12 12 10 5 2000 0 2 2 1 3 1 2");
    LimitCurve& curve = *getLimitCurve(1);
    const double D = 0.02;
    const double limit =
        std::sqrt(4000.0) * 120 / 1000 * 500 * (0.03 + 0.016 - D - 0.025 * 100 / 576.0);
    const ErrorCapture messages;
    EXPECT_EQ(curve.checkElementState(0), 1);
    EXPECT_NEAR(curve.findLimit(D), limit, 1e-9);
    EXPECT_LT(limit, 100);
    EXPECT_TRUE(messages.contains("ShearCurve - failure detected.....\n"));
    const double t = std::tan(65 * std::numbers::pi / 180);
    const double axialDrift = 0.04 * (1 + t * t) / (t + 100 / 5.0 / t);
    const double Kt = -(100 / (axialDrift - D)) / 100;
    EXPECT_NEAR(curve.getDegSlope(), 1 / (1 / Kt - 1 / 2000.0), 1e-9);
    EXPECT_EQ(curve.checkElementState(0), 2);
    EXPECT_EQ(curve.getUnbalanceForce(), 0);
}

TEST_F(FrameCurves, ThreePointFailuresAlternateAsTheForceCrossesTheLimit) {
    // Through (0.01, 50), (0.03, 150), (0.05, 200): 100 at D = 0.02. The spring force decides.
    run("limitCurve ThreePoint 1 1 0.01 50 0.03 150 0.05 200 -10 5 2 0 1 3 1 2");
    LimitCurve& curve = *getLimitCurve(1);
    EXPECT_DOUBLE_EQ(curve.findLimit(0.005), 0);
    EXPECT_DOUBLE_EQ(curve.findLimit(0.02), 100);
    EXPECT_DOUBLE_EQ(curve.findLimit(0.04), 175);
    EXPECT_DOUBLE_EQ(curve.findLimit(0.06), 200);
    EXPECT_EQ(curve.checkElementState(99), 0);
    EXPECT_EQ(curve.checkElementState(-100), 1);
    EXPECT_EQ(curve.checkElementState(99), 3);
    EXPECT_EQ(curve.checkElementState(101), 2);
    curve.revertToStart();
    EXPECT_EQ(curve.checkElementState(99), 0);
}

} // namespace
} // namespace velmora
