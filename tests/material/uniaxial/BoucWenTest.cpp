/*
 * Checks two smooth hysteresis laws, whose stress is a linear part plus one driven by an internal
 * variable z, against values worked out independently. The rows feed the shared contract suite,
 * while the fixture tests below cover what is particular to these laws. The main one integrates
 * the evolution equations a second time, by bisection instead of Newton steps, and compares the
 * stresses over a growing cyclic path. The others cover a limit in which both laws agree, the two
 * ends of the iteration control, and the initial stiffness with its derivatives.
 */
#include "domain/parameter/Parameter.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>
#include <functional>

namespace velmora {
namespace {

// Loading from rest by 0.01 with n = 1 and gamma + beta = 1: z = 0.01 (1 - z), z = 0.01 / 1.01,
// unpinched while the energy is 0 at the start of the step. A step that does not move leaves z at
// 0, with the stiffness ko.
const UniaxialRow rows[] = {
    {.name = "BoucWen",
     .definitions = "BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1e-12 50",
     .amplitude = 0.08,
     .points = {{0.01, 0.1 + 90 * 0.01 / 1.01}}},
    {.name = "BoucWenDegrading",
     .definitions = "BoucWen 1 0.05 100 1.5 0.4 0.6 1 0.02 0.03 0.01 1e-13 50",
     .amplitude = 0.05,
     .points = {{0, 0, 100}},
     .sensitiveTo = {{"alpha", 0.05},
                     {"ko", 100},
                     {"n", 1.5},
                     {"gamma", 0.4},
                     {"beta", 0.6},
                     {"Ao", 1},
                     {"deltaA", 0.02},
                     {"deltaNu", 0.03},
                     {"deltaEta", 0.01}}},
    {.name = "BWBN",
     .definitions = "BWBN 1 0.05 100 1 0.5 0.5 1 0.25 0 2 0.2 0.1 0.3 1e-12 50",
     .amplitude = 0.06,
     .points = {{0.01, 0.05 + 95 * 0.01 / 1.01}}},
    {.name = "BWBNPinchingGrows",
     .definitions = "BWBN 1 0 100 2 0.3 0.7 1 0.1 0.9 5 0.3 0.5 0.2 1e-12 50",
     .amplitude = 0.05,
     .points = {{0, 0, 100}}},
};
INSTANTIATE_TEST_SUITE_P(BoucWen, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

// Zero counts as negative. On the first step from rest z is 0, but there the sign only scales a
// power of abs(z), which is 0 too.
double sgn(double x) {
    return x > 0 ? 1 : -1;
}

/// A root of g in [lo, hi], where g changes sign, by bisection.
double bisect(const std::function<double(double)>& g, double lo, double hi) {
    // The sign of g at lo is the invariant: lo moves only to a point of the same sign, so the root
    // stays between lo and hi. Without a change of sign the search would run to hi and return it
    // as if it were a root.
    double glo = g(lo);
    // 200 halvings take the interval down to the resolution of a double, so no tolerance is
    // needed.
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        const double gm = g(mid);
        if ((gm < 0) == (glo < 0)) {
            lo = mid;
            glo = gm;
        } else {
            hi = mid;
        }
    }
    return 0.5 * (lo + hi);
}

// A law as the reference integrator sees it: alpha ko strain is the linear share of the stress, (1
// - alpha) ko z the hysteretic one.
struct Smooth {
    double alpha, ko;
    /// The rate dz/dstrain of the evolution equation for z, the energy e and the step's sign.
    std::function<double(double z, double e, double de)> rate;
};

/// Each step solves z - zc = rate(z, e(z)) de with e(z) = ec + (1 - alpha) ko de z, by
/// bisection, and gives the stresses.
std::vector<double> integrate(const Smooth& law, const std::vector<double>& strains) {
    double z = 0, e = 0, strain = 0;
    std::vector<double> stresses;
    for (const double next : strains) {
        const double de = next - strain;
        // The energy at the end of the step is e + c z, which leaves z as the only unknown.
        const double c = (1 - law.alpha) * law.ko * de;
        // Captures z and e by reference, so both must keep their values from the start of the step
        // until the root is found.
        const auto residual = [&](double trial) {
            return trial - z - law.rate(trial, e + c * trial, de) * de;
        };
        // With Ao = 1 and gamma + beta = 1, z levels off near 1, well inside the bracket.
        const double zNext = bisect(residual, -5, 5);
        e += c * zNext;
        z = zNext;
        strain = next;
        stresses.push_back(law.alpha * law.ko * strain + (1 - law.alpha) * law.ko * z);
    }
    return stresses;
}

// The amplitude grows linearly over 120 steps of 0.3 rad, about 21 steps to a cycle and nearly six
// cycles, so the path has reversals at many levels.
std::vector<double> cyclicStrains(double amplitude) {
    std::vector<double> strains;
    for (int step = 1; step <= 120; ++step)
        strains.push_back(amplitude * step / 120.0 * std::sin(0.3 * step));
    return strains;
}

using SmoothLaws = UniaxialFixture;

TEST_F(SmoothLaws, FollowTheirEvolutionEquations) {
    const double n = 1.5, gamma = 0.4, beta = 0.6, Ao = 1;
    const double deltaA = 0.02, deltaNu = 0.03, deltaEta = 0.01;
    // The constants here must repeat the numbers in the definition strings below, or the two sides
    // follow different laws.
    const Smooth boucWen{0.05, 100, [=](double z, double e, double de) {
                             const double psi = gamma + beta * sgn(z * de);
                             return (Ao - deltaA * e -
                                     std::pow(std::abs(z), n) * psi * (1 + deltaNu * e)) /
                                    (1 + deltaEta * e);
                         }};
    const double q = 0.25, depth = 0.8, depthRate = 2, width = 0.2, widthRate = 0.1, coupling = 0.3;
    const Smooth bwbn{0.05, 100, [=](double z, double e, double de) {
                          const double zu = 1.0; // (1 / (0.5 + 0.5))^(1 / 1)
                          // The pinching depth grows from 0 with the energy, so h is 1 at the
                          // start.
                          const double zeta1 = depth * (1 - std::exp(-depthRate * e));
                          // The coupling term keeps this width above 0 while zeta1 is still 0; h
                          // divides by its square.
                          const double zeta2 = (width + widthRate * e) * (coupling + zeta1);
                          const double a = z * sgn(de) - q * zu;
                          const double h = 1 - zeta1 * std::exp(-a * a / (zeta2 * zeta2));
                          return (1 - std::abs(z) * (0.5 + 0.5 * sgn(z * de))) * h;
                      }};
    const std::pair<const char*, const Smooth*> cases[] = {
        {"BoucWen 1 0.05 100 1.5 0.4 0.6 1 0.02 0.03 0.01 1e-13 50", &boucWen},
        {"BWBN 1 0.05 100 1 0.5 0.5 1 0.25 0.8 2 0.2 0.1 0.3 1e-13 50", &bwbn},
    };
    const std::vector<double> strains = cyclicStrains(0.06);
    for (const auto& [definition, law] : cases) {
        SCOPED_TRACE(definition);
        const std::vector<double> expected = integrate(*law, strains);
        const auto material = make(definition);
        for (std::size_t i = 0; i < strains.size(); ++i) {
            ASSERT_EQ(material->setTrialStrain(strains[i]), 0);
            ASSERT_NEAR(material->getStress(), expected[i], 1e-9) << "step " << i;
            // The committed z and energy are the start of the next step, as in integrate().
            material->commitState();
        }
    }
}

// Without pinching depth the Baber-Noori law is the undegraded Bouc-Wen law.
TEST_F(SmoothLaws, BWBNWithoutPinchingIsBoucWen) {
    // The fourth number from q on is irrelevant here: a depth of 0 makes zeta1 0 and h 1, whatever
    // the other pinching values.
    const auto bwbn = make("BWBN 1 0.1 50 2 0.3 0.7 1 0.2 0 1 0.2 0.1 0.3 1e-12 30");
    const auto boucWen = make("BoucWen 1 0.1 50 2 0.3 0.7 1 0 0 0 1e-12 30");
    for (const double strain : cyclicStrains(0.1)) {
        bwbn->setTrialStrain(strain);
        boucWen->setTrialStrain(strain);
        ASSERT_NEAR(bwbn->getStress(), boucWen->getStress(), 1e-12) << strain;
        ASSERT_NEAR(bwbn->getTangent(), boucWen->getTangent(), 1e-9) << strain;
        bwbn->commitState();
        boucWen->commitState();
    }
}

// A tolerance beyond any change still makes one Newton step, so a new material answers.
TEST_F(SmoothLaws, IterateAtLeastOnce) {
    // The last two numbers are the tolerance and the iteration limit. With n = 1 and no pinching
    // the equation is linear in z, so a single Newton step lands on the exact root.
    for (const char* definition : {"BoucWen 1 0.1 100 1 0.5 0.5 1 0 0 0 1.5 1",
                                   "BWBN 1 0.1 100 1 0.5 0.5 1 0.25 0 2 0.2 0.1 0.3 1.5 1"}) {
        const auto material = make(definition);
        material->setTrialStrain(0.01);
        // One step from z = 0.01: f = 0.01 - 0.01 (1 - 0.01), f' = 1 + 0.01, so z = 0.01 / 1.01.
        EXPECT_NEAR(material->getStress(), 0.1 + 90 * 0.01 / 1.01, 1e-12) << definition;
    }
}

// A step whose z still moves by more than the tolerance when the iterations run out fails, where
// more iterations find it.
TEST_F(SmoothLaws, FailAStepWhoseIterationsRunOut) {
    struct Case {
        const char* definition; ///< but for the iteration limit
        const char* name;
    };
    const Case cases[] = {
        {"BoucWen 1 0.1 100 2 0.3 0.7 1 0 0 0 1e-12", "BoucWenMaterial"},
        {"BWBN 1 0.05 100 2 0.3 0.7 1 0.25 0.8 2 0.2 0.1 0.3 1e-12", "BWBN"},
    };
    // One large step from rest. For the first case z = 0.5 (1 - z^2), whose root is sqrt(2) - 1 =
    // 0.414.
    constexpr double strain = 0.5;
    for (const auto& [definition, name] : cases) {
        SCOPED_TRACE(definition);
        const auto limited = make(std::string(definition) + " 3");
        ErrorCapture errors;
        EXPECT_EQ(limited->setTrialStrain(strain), -1);
        EXPECT_TRUE(errors.contains(std::string("WARNING: ") + name +
                                    "::setTrialStrain() -- did not\n find the root z_{i+1}, "
                                    "after 3 iterations"))
            << errors.text();
        // A new material, so that nothing from the failed step can affect the result.
        const auto patient = make(std::string(definition) + " 50");
        EXPECT_EQ(patient->setTrialStrain(strain), 0);
        EXPECT_TRUE(std::isfinite(patient->getStress()));
    }
}

TEST_F(SmoothLaws, AnswerTheirInitialTangentAndSensitivity) {
    const auto material = make("BoucWen 1 0.2 100 1 0.5 0.5 0.8 0 0 0");
    // At rest the stiffness is (1 - alpha) ko Ao + alpha ko = 64 + 20 = 84.
    EXPECT_DOUBLE_EQ(material->getInitialTangent(), 0.8 * 100 * 0.8 + 20);
    EXPECT_DOUBLE_EQ(material->getTangent(), 0.8 * 100 * 0.8 + 20);
    // The derivatives of that expression: ko (1 - Ao) = 20 by alpha, (1 - alpha) Ao + alpha = 0.84
    // by ko, (1 - alpha) ko = 80 by Ao, and 0 by n, which does not occur in it.
    const std::pair<std::string_view, double> cases[] = {
        {"alpha", 100 * (1 - 0.8)}, {"ko", 0.8 * 0.8 + 0.2}, {"Ao", 0.8 * 100}, {"n", 0}};
    for (const auto& [word, expected] : cases) {
        // Each word gets its own material, so only one parameter is active at a time.
        const auto copy = make("BoucWen 1 0.2 100 1 0.5 0.5 0.8 0 0 0");
        Parameter parameter(1);
        ASSERT_EQ(copy->setParameter({&word, 1}, parameter), 0);
        parameter.activate(true);
        EXPECT_DOUBLE_EQ(copy->getInitialTangentSensitivity(0), expected) << word;
        // At zero strain and z = 0 the stress is 0 for any parameter value, so its gradient
        // vanishes.
        EXPECT_EQ(copy->getStressSensitivity(0, true), 0) << word;
    }
}

} // namespace
} // namespace velmora
