/*
 * Checks the strut law ConcretewBeta against points worked by hand, a second implementation of its
 * rules, and finite differences of its own stress. The rows go to the shared contract suite.
 * ReferenceStrut keeps its own history and takes one step for each step the material commits, so
 * both have to see the same strains in the same order. Compressive stress is scaled by a factor
 * that depends on the strain across the strut, which the tests pass as a second argument. The last
 * test constructs the law directly and compares its warnings and the initial tangent it settles
 * on.
 */
#include "material/uniaxial/concrete/wbeta/ConcretewBeta.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// E0 = 2 fpc / ec0 = 30000: the parabola 30 (2 eta - eta^2), the lines to (-0.006, -12) and
// (-0.012, -6) of slopes -4500 and -1000. Tension cracks at 3 / 30000 = 1e-4 and softens along
// lines of slopes -5000 and -750 to 0.3 at 0.002.
const std::string strut = "ConcretewBeta 1 -30 -0.002 -12 -0.006 -6 -0.012 3 1.5 0.0004 0.3 0.002";

// Points build on the ones before them. The plateau tangent at -0.015 is (-6 + 9) / (-0.015 +
// 0.009) = -500 only because the point before it is (-0.009, -9); another point in between would
// change it.
const UniaxialRow rows[] = {
    {.name = "ConcretewBeta",
     .definitions = strut,
     .amplitude = 0.008,
     .points = {{-0.001, -22.5, 15000},
                {-0.002, -30, 0},
                {-0.004, -21, -4500},
                {-0.009, -9, -1000},
                // The plateau's tangent is the secant from the committed point.
                {-0.015, -6, 3 / -0.006}},
     .exactTangent = false},
    {.name = "ConcretewBetaInTension",
     .definitions = strut,
     .amplitude = 0.003,
     .points = {{5e-5, 1.5, 30000}, {3e-4, 2, -5000}, {1e-3, 1.05, -750}, {3e-3, 0.3, 0}},
     .exactTangent = false},
    // Softening towards 0.3 at the rate 540 / sqrt(0.1).
    {.name = "ConcretewBetaExponential",
     .definitions = strut + " -M 0.1",
     .amplitude = 0.003,
     .points = {{5e-5, 1.5},
                {3e-4, 3 * (0.1 + 0.9 * std::exp(-540 / std::sqrt(0.1) * 2e-4)),
                 -3 * 540 / std::sqrt(0.1) * 0.9 * std::exp(-540 / std::sqrt(0.1) * 2e-4)}},
     .exactTangent = false},
    // The cubic -36 + 6 ((e + 0.003) / 0.001)^3 from the peak to the confined one.
    {.name = "ConcretewBetaConfined",
     .definitions = strut + " -conf -36 -0.003 -lambda 0.3 -alpha 0.5",
     .amplitude = 0.008,
     .points = {{-0.002, -30, 0}, {-0.0025, -35.25, 3 * 6 * 0.25e-6 / 1e-9}, {-0.003, -36, 0}},
     .exactTangent = false},
    // E0 below the secant becomes the secant 15000: the parabola is a line and the crack closes
    // at -3 / 15000. Reloading inside the envelope aims at the most compressive point, and
    // compression after a crack follows the envelope.
    {.name = "ConcretewBetaAtTheSecant",
     .definitions = strut + " -E 10000",
     .amplitude = 0.008,
     .points = {{-0.001, -15}, {-0.0005, -7.5, 15000}, {-0.0008, -12, 15000}},
     .exactTangent = false},
    {.name = "ConcretewBetaAtTheSecantAfterACrack",
     .definitions = strut + " -E 10000",
     .amplitude = 0.008,
     .points = {{3e-4, 2.25, -7500}, {-0.001, -15, 15000}},
     .exactTangent = false},
};

INSTANTIATE_TEST_SUITE_P(Strut, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

// A type of its own gives these tests their own suite name while they share the helpers of
// UniaxialFixture.
class ConcretewBetaTest : public UniaxialFixture {};

/// The law's steps as written, step by step, with the crack-closing strain as the root of the
/// parabola nearer zero.
struct ReferenceStrut {
    // The fields are filled by position in the test below, so their order must match the list
    // there. Compressive stresses and strains are negative, tensile ones positive.
    double fpc, ec0, fcint, ecint, fcres, ecres, ft, ftint, etint, ftres, etres;
    // Without confinement fcc and ecc equal fpc and ec0. An M of zero selects the two softening
    // lines in tension, any other value the exponential curve.
    double lambda, alpha, bint, ebint, bres, ebres, M, E0, fcc, ecc;
    // minStrain, minStress, minEnvelopeStress, maxStrain, maxStress, strain, stress
    double c[7] = {0, 0, 0, 0, 0, 0, 0};
    double stress = 0, tangent = 0;

    // Factor on compressive stress for the strain t across the strut: 1 up to zero, then straight
    // to bint at ebint, straight to bres at ebres, and constant beyond. With 0.6 at 0.002 and 0.3
    // at 0.01, t = 0.005 gives 0.6 - 0.3 * 0.003 / 0.008 = 0.4875. If ebint and ebres are both 0,
    // a positive t passes both comparisons and neither division is reached.
    double beta(double t) const {
        if (t <= 0)
            return 1;
        if (t <= ebint)
            return 1 - (1 - bint) * t / ebint;
        if (t <= ebres)
            return bint + (bres - bint) * (t - ebint) / (ebres - ebint);
        return bres;
    }

    // Takes the strain from the last step to e and commits it at once; there is no trial state. S
    // is the stress with the factor applied and U the stress without it, kept so that a later step
    // can apply a different factor to the same extreme point.
    void step(double e, double t) {
        const double eps = 2.220446049250313e-16;
        double b = beta(t);
        const double de = e - c[5];
        // An unchanged strain keeps stress, tangent and history, even if t has changed. It also
        // keeps de away from zero for the divisions below.
        if (std::abs(de) < eps)
            return;
        const double ec = c[5], sc = c[6];
        const double crack = ft / E0, cs = -alpha * ft;
        // The rising envelope is E0 * e + A * e^2, which passes through (ec0, fpc). A is zero when
        // E0 equals fpc / ec0, and the closing strain then comes from a straight line instead of
        // the root. For E0 = 30000, alpha = 1 and ft = 3, A is 7.5e6 and cst about -1.026e-4.
        const double A = (fpc - E0 * ec0) / (ec0 * ec0);
        const double cst =
            A == 0 ? cs / E0 : (-E0 + std::sqrt(E0 * E0 - 4 * A * alpha * ft)) / (2 * A);
        double S = 0, U = 0, K = 0;
        // The factor acts only when the step starts from compression; from rest or from tension it
        // is 1 whatever the strain across.
        if (sc >= 0)
            b = 1;
        // Strain beyond the largest so far follows the tension envelope: elastic up to the crack,
        // then softening.
        if (de > 0 && e > c[3]) {
            if (e <= crack) {
                K = E0;
                S = E0 * e;
            } else if (M == 0) {
                if (e <= etint) {
                    // For the strut of these tests (3 - 1.5) / (1e-4 - 4e-4) = -5000, so the
                    // stress at 3e-4 is 1.5 + 5000 * 1e-4 = 2.
                    K = (ft - ftint) / (crack - etint);
                    S = ftint + K * (e - etint);
                } else if (e <= etres) {
                    K = (ftint - ftres) / (etint - etres);
                    S = ftres + K * (e - etres);
                } else {
                    S = ftres;
                }
            } else {
                const double r = 540 / std::sqrt(M);
                const double w = std::exp(-r * (e - crack));
                // Equals ft at the crack, where w is 1, and tends to M * ft, so M is the share of
                // the strength that remains.
                S = ft * (M + (1 - M) * w);
                K = -ft * r * (1 - M) * w;
            }
            U = S;
        } else if (de > 0) {
            // Rising strain that stays within the largest one heads for that point, (em, sm).
            const double em = c[3], sm = c[4];
            if (sc < 0) {
                const double s = ec == 0 ? 0 : sc / ec;
                // Unloading from compression uses a mix of E0 and the secant to the origin: lambda
                // = 0 gives E0, lambda = 1 the secant.
                K = (1 - lambda) * E0 + lambda * s;
                S = sc + K * de;
                // A secant steeper than E0, or a negative one from compressive stress at positive
                // strain, cannot serve as an unloading stiffness, so the line goes straight to the
                // largest tensile point.
                if (s > E0 || s < 0) {
                    K = (sm - sc) / (em - ec);
                    S = sc + K * de;
                } else if (S > 0) {
                    // The unloading line has crossed zero stress at ez, and from there the path
                    // aims at (em, sm). Before any tension both are zero, which makes K and S
                    // zero. As ez < e <= em, the divisor stays positive.
                    const double ez = e - S / K;
                    K = sm / (em - ez);
                    S = K * (e - ez);
                }
            } else {
                K = (sm - sc) / (em - ec);
                // With e < 0 the line is not allowed to fall faster than the one through the
                // origin. The committed strain is below e here, so ec cannot be zero.
                if (e < 0 && sc / ec > K)
                    K = sc / ec;
                S = sc + K * de;
            }
            U = S;
        } else if (e <= c[0] + eps) {
            // At or beyond the most compressive strain. After any tensile strain the path first
            // runs straight to the crack-closing point (cst, cs), and joins the envelope only past
            // it.
            if (e >= cst && c[3] > 0) {
                U = sc + (cs - sc) / (cst - ec) * de;
                K = (b * cs - sc) / (cst - ec);
                S = sc + K * de;
            } else {
                if (e >= ec0) {
                    // The second term bends the parabola to the initial slope E0 and vanishes at
                    // ec0, so the peak stays fpc. At -0.001 it is 0 for E0 = 30000, which gives
                    // -22.5, and 7.5 for E0 = 15000, which gives -15.
                    U = fpc * (2 * e / ec0 - e * e / (ec0 * ec0)) +
                        (E0 - 2 * fpc / ec0) * e * (1 - e / ec0);
                    K = b * (2 * (fpc / (ec0 * ec0) - E0 / ec0) * e + E0);
                } else if (e >= ecc) {
                    // Without confinement ecc equals ec0 and no strain gets here, so the zero
                    // divisor is not met.
                    const double x = (e - ecc) / (ec0 - ecc);
                    U = fcc + (fpc - fcc) * x * x * x;
                    K = b * 3 * (fpc - fcc) * x * x / (ec0 - ecc);
                } else if (e >= ecint) {
                    const double k = (fcc - fcint) / (ecc - ecint);
                    U = fcint + k * (e - ecint);
                    K = b * k;
                } else if (e >= ecres) {
                    const double k = (fcint - fcres) / (ecint - ecres);
                    U = fcres + k * (e - ecres);
                    K = b * k;
                } else {
                    U = fcres;
                    K = (b * U - sc) / de;
                }
                S = b * U;
            }
        } else if (sc + E0 * de >= 0) {
            K = E0;
            S = U = sc + E0 * de;
        } else {
            const double eo = ec, so = sc;
            // Reloading in compression starts where the elastic line from a tensile stress reaches
            // zero, or at the committed point itself if that is not in tension.
            const double er = sc > 0 ? ec - sc / E0 : ec, sr = sc > 0 ? 0 : sc;
            const double en = c[0], mS = c[1], mU = c[2];
            if (er >= cst) {
                // The target is the weaker of the recorded stress and the old envelope stress
                // under the present factor. With mU = -20 and mS = -16, b = 0.5 gives tS = -10 and
                // tU = -20, while b = 1 gives -16 for both.
                const bool envelope = b * mU > mS;
                const double tS = envelope ? b * mU : mS, tU = envelope ? mU : mS / b;
                const double kU = (tU - sr) / (en - er), kS = (tS - sr) / (en - er);
                const double cU = (cs - sr) / (cst - er), cS = (b * cs - sr) / (cst - er);
                // Past the peak, the path goes straight to the extreme point if the line to the
                // crack-closing point is steeper; otherwise it goes to the closing point first.
                if (cU > kU && ec0 >= en) {
                    U = sr + kU * (e - er);
                    S = sr + kS * (e - er);
                    // The stress runs from (er, sr) but the tangent is the secant from the
                    // committed point. The two differ when the step starts in tension.
                    K = (tS - so) / (en - eo);
                } else {
                    U = sr + cU * (e - er);
                    S = sr + cS * (e - er);
                    K = (b * cs - so) / (cst - eo);
                }
            } else {
                K = (b * mU - so) / (en - eo);
                U = sr + (mU - so) / (en - eo) * (e - er);
                S = sr + K * (e - er);
            }
        }
        stress = S;
        tangent = K;
        // A new extreme is recorded only after the stress is known, since the branches above
        // compare e with the old ones. Only the compressive extreme keeps U as well.
        if (e >= c[3]) {
            c[3] = e;
            c[4] = S;
        } else if (e <= c[0]) {
            c[0] = e;
            c[1] = S;
            c[2] = U;
        }
        c[5] = e;
        c[6] = S;
    }
};

TEST_F(ConcretewBetaTest, FollowsItsRulesThroughCracksAndSofteningAcrossIt) {
    struct Case {
        std::string options;
        ReferenceStrut reference;
    };
    // Prepends the eleven strut values shared by all cases. The history, stress and tangent are
    // not listed and keep their zero initialisers.
    const auto reference = [](double lambda, double alpha, double bint, double ebint, double bres,
                              double ebres, double M, double E0, double fcc, double ecc) {
        return ReferenceStrut{-30,   -0.002, -12,   -0.006, -6,     -0.012, 3,
                              1.5,   0.0004, 0.3,   0.002,  lambda, alpha,  bint,
                              ebint, bres,   ebres, M,      E0,     fcc,    ecc};
    };
    // Each options string and its reference numbers describe the same law, so they have to be
    // changed together. The first case spells out what the law takes when no option is given.
    const Case cases[] = {
        {"", reference(0.5, 1, 1, 0, 1, 0, 0, 30000, -30, -0.002)},
        {" -beta 0.6 0.002 0.3 0.01 -M 0.1 -lambda 0.3 -alpha 0.5 -conf -36 -0.003",
         reference(0.3, 0.5, 0.6, 0.002, 0.3, 0.01, 0.1, 30000, -36, -0.003)},
        {" -beta 0.7 0.001 0.5 0.004 -E 20000 -alpha 2",
         reference(0.5, 2, 0.7, 0.001, 0.5, 0.004, 0, 20000, -30, -0.002)},
    };
    // Through cracking, closing, the envelope, reloading towards both extreme points and inside.
    const double path[] = {2e-4,    5e-4,    1e-4,    -3e-4,   -0.0015, -0.0025, -0.001,
                           2e-4,    6e-4,    -0.0005, -0.0018, -0.0032, -0.002,  -0.0028,
                           -0.0045, 0.0001,  0.0008,  -0.0012, -0.005,  -0.0035, -0.008,
                           -0.0065, -0.0072, 0.0009,  0.003,   -0.002,  -0.011,  -0.014};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.options);
        // A copy, because step() changes the history and the case is const.
        ReferenceStrut expected = each.reference;
        const auto material = make(strut + each.options);
        auto& law = dynamic_cast<ConcretewBeta&>(*material);
        int step = 0;
        for (const double strain : path) {
            // The strain across varies between 0 and 0.006, so the factor differs from step to
            // step.
            const double across = 0.006 * std::abs(std::sin(0.7 * step++));
            // This trial is far from the path and is not committed. The reference does not see it,
            // so the results agree only if the next trial starts from the committed state.
            law.setTrialStrain(step % 2 ? 0.02 : -0.03, 0.01, 0);
            ASSERT_EQ(law.setTrialStrain(strain, across, 0), 0);
            expected.step(strain, across);
            EXPECT_NEAR(law.getStress(), expected.stress, 1e-9) << "at " << strain;
            EXPECT_NEAR(law.getTangent(), expected.tangent, 1e-6) << "at " << strain;
            law.commitState();
        }
    }
}

TEST_F(ConcretewBetaTest, TangentIsTheSlopeOfItsEnvelopes) {
    const double h = 1e-8;
    // The strains avoid the corners of the envelopes, where the slopes on the two sides differ,
    // and stop short of the plateau beyond -0.012, whose tangent is a secant.
    const std::pair<std::string, std::vector<double>> paths[] = {
        {strut, {-0.0005, -0.0015, -0.0024, -0.005, -0.008, -0.011}},
        {strut + " -conf -36 -0.003", {-0.0022, -0.0027, -0.0045}},
        {strut, {5e-5, 2e-4, 8e-4, 0.0015}},
        {strut + " -M 0.3", {2e-4, 8e-4, 0.0015}},
    };
    for (const auto& [definition, strains] : paths) {
        SCOPED_TRACE(definition);
        const auto material = make(definition);
        for (const double strain : strains) {
            // Both offsets further along the envelope than the committed point.
            material->setTrialStrain(strain + h);
            const double above = material->getStress();
            material->setTrialStrain(strain - h);
            const double below = material->getStress();
            // The strain itself is tried last, so that the commit below records it and not one of
            // the offsets.
            material->setTrialStrain(strain);
            const double tangent = material->getTangent();
            // The tolerance has a relative and an absolute part: for a slope of -4500 it is 0.0045
            // + 0.001.
            EXPECT_NEAR(tangent, (above - below) / (2 * h), 1e-6 * std::abs(tangent) + 1e-3)
                << "at " << strain;
            material->commitState();
        }
    }
}

TEST_F(ConcretewBetaTest, SoftensCompressionByTheStrainAcrossIt) {
    const auto material = make(strut + " -beta 0.6 0.002 0.3 0.01");
    auto& law = dynamic_cast<ConcretewBeta&>(*material);
    // From rest nothing softens; the trial still records its factor.
    law.setTrialStrain(-0.0005, 0.001, 0);
    EXPECT_DOUBLE_EQ(law.getStress(), -30 * (0.5 - 0.0625));
    Information beta;
    law.getResponse(6, beta);
    // 1 - (1 - 0.6) * 0.001 / 0.002 = 0.8, although the stress above was not reduced by it.
    EXPECT_DOUBLE_EQ(beta.doubleValue, 0.8);
    // The committed stress is now compressive, which is what lets the factor act in the loop
    // below.
    law.commitState();
    struct Case {
        double across, beta;
    };
    // No commit takes place in the loop, so each trial starts from the same point at -0.0005. The
    // four values cover both sloping parts, the constant end, and a negative strain across, which
    // gives 1.
    for (const Case each : {Case{0.001, 0.8}, {0.005, 0.4875}, {0.02, 0.3}, {-0.001, 1}}) {
        law.setTrialStrain(-0.001, each.across, 0);
        EXPECT_DOUBLE_EQ(law.getStress(), -22.5 * each.beta) << each.across;
    }
    // The plain form has no strain across.
    law.setTrialStrain(-0.001);
    EXPECT_DOUBLE_EQ(law.getStress(), -22.5);
}

TEST(ConcretewBeta, ReportsWhatItCorrects) {
    const ConcretewBeta::Parameters strut{.fpc = -30,
                                          .ec0 = -0.002,
                                          .fcint = -12,
                                          .ecint = -0.006,
                                          .fcres = -6,
                                          .ecres = -0.012,
                                          .ft = 3,
                                          .ftint = 1.5,
                                          .etint = 0.0004,
                                          .ftres = 0.3,
                                          .etres = 0.002};
    struct Case {
        ConcretewBeta::Parameters parameters;
        std::string message;
        double E0;
    };
    // Applies a change to a copy of the shared parameters, so that each case differs from them
    // only in what its lambda sets.
    const auto with = [&](auto change) {
        ConcretewBeta::Parameters p = strut;
        change(p);
        return p;
    };
    const std::string prefix = "WARNING uniaxialMaterial ConcretewBeta tag 1";
    // The texts are compared whole, so where two corrections apply, the order of their messages
    // counts too. Cases that leave E0 alone expect 2 * -30 / -0.002 = 30000.
    const Case cases[] = {
        {with([](auto& p) { p.E0 = 10000; }), prefix + " too small E0 value - setting to (fpc/ec0)",
         15000},
        {with([](auto& p) { p.E0 = 40000; }),
         prefix + " too large E0 value - setting to (2*fpc/ec0)", 30000},
        {with([](auto& p) { p.fcc = -20, p.ecc = -0.003; }),
         prefix + " has fcc smaller than fpc: material will ignoring confinement", 30000},
        {with([](auto& p) { p.lambda = 2, p.alpha = -1; }),
         prefix + " has invalid lambda value" + prefix + " has invalid alpha value", 30000},
        {with([](auto& p) { p.ftint = -1, p.ecres = -0.005; }),
         prefix + " has ecint greater magnitude than ecres" + prefix +
             " has negative tension stress-strain values",
         30000},
    };
    for (const Case& each : cases) {
        // Has to exist before the law is built, because the warnings come from the constructor.
        ErrorCapture errors;
        const ConcretewBeta law(1, each.parameters);
        EXPECT_EQ(errors.text(), each.message);
        EXPECT_EQ(law.getInitialTangent(), each.E0);
    }
}

} // namespace
} // namespace velmora
