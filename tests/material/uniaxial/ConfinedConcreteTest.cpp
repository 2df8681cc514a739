#include "core/Information.h"
#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "material/uniaxial/concrete/confined/FRPConfinedConcrete.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>
#include <sstream>

namespace velmora {
namespace {

// Popovics' n = 30000 * 0.002 / (60 - 30) = 2: sigma = -30 * 2x / (1 + x^2), x = e / -0.002.
const std::string sakai = "ConcreteSakaiKawashima 1 30000 -30 -0.002";

double popovics(double strain) {
    const double x = strain / -0.002;
    return -60 * x / (1 + x * x);
}

// Unloading from (-0.002, -30): the plastic strain 0.43f (-0.002 + 0.001f), the reloading stress
// (32 (-0.002 + 0.001f) + 1) (-30) at the unloading strain, and a parabola through both points.
const double plastic = double(0.43f) * (-0.002 + double(0.001f));
const double target = (32 * (-0.002 + double(0.001f)) + 1) * -30;
double unloaded(double strain) {
    const double x = (strain - plastic) / (-0.002 - plastic);
    return -30 * x * x;
}
// Reloading from zero stress: the parabola 2.5 sigRef ((e - epsPl) / (epsUn - epsPl))^2 up to
// 0.2 epsUn + 0.8 epsPl, then the line to the target whose slope takes 0.1f of -30 off there.
const double knee = double(0.2f) * -0.002 + double(0.8f) * plastic;
const double reloadingSlope =
    (target - double(0.1f) * -30) / (-0.002 - double(0.2f) * -0.002 - double(0.8f) * plastic);

// The jacket's pressure 1 * 230000 * 0.01 / 150 raises the ultimate point; the parabola starts as
// the unconfined one and bends less.
double jacketed(double strain) {
    const double pressure = 230000 * 0.01 / 150;
    const double fcc = 40 * (1 + 3.5 * pressure / 40 - 0.035 * 0.01 / 0.002);
    const double ecu =
        0.002 * (1.75 + 6.5 * std::pow(pressure / 40, 0.8) * std::pow(0.01 / 0.002, 0.65));
    const double E2 = (fcc - 40) / ecu;
    return -(30000 * strain - std::pow((30000 - E2) * strain, 2) / 160);
}

// Attard and Setunge's unconfined concrete of fpc 30 and Ec 30000, in positive compression.
double attardSetunge(double e) {
    const double fc = 30, h = 1.17 - 0.17 * 10 / 80, Eci = 30000 * h, f045 = 0.45 * fc;
    const double e0 = 30.0 / 30000 * 4.26 / std::pow(30, 0.25);
    const double ei = e0 * (2.5 - 0.3 * std::log(fc)), fi = (1.41 - 0.17 * std::log(fc)) * fc;
    const double x = e / e0;
    if (e <= e0) {
        const double A = Eci * e0 / fc;
        const double B = (A - 1) * (A - 1) / ((1 - f045 / fc) * h) +
                         A * A * (1 - h) / (h * h * (f045 / fc) * (1 - f045 / fc)) - 1;
        return fc * (A * x + B * x * x) / (1 + (A - 2) * x + (B + 1) * x * x);
    }
    const double C = fi * (ei - e0) * (ei - e0) / (e0 * ei * (fc - fi));
    return fc * C * x / (1 + (C - 2) * x + x * x);
}

// Without Poisson's ratio the stirrups are never loaded: the envelope is the unconfined curve,
// tabulated at steps of 0.0005 to 0.02.
const std::string unconfined =
    "ConfinedConcrete01 1 S1 30 30000 -epscu 0.02 -nu 0 200 10 100 400 200000 0.01 10 16";

const UniaxialRow rows[] = {
    {.name = "ConcreteSakaiKawashima",
     .definitions = sakai,
     .amplitude = 0.006,
     .points = {{-0.001, -24, 15000 * 2 * 0.75 / 1.5625},
                {-0.002, -30, 0},
                {-0.0015, unloaded(-0.0015)},
                {0, 0, 0},
                {-0.0005, 2.5 * -30 * std::pow((-0.0005 - plastic) / (-0.002 - plastic), 2)},
                {-0.001, target + (-0.001 + 0.002) * reloadingSlope, reloadingSlope},
                // The line is below the envelope past the unloading strain: back onto it.
                {-0.0025, popovics(-0.0025)}},
     .copyKeepsState = false},
    // Tension carries nothing, and compression from there starts on the envelope.
    {.name = "ConcreteSakaiKawashimaFromTension",
     .definitions = sakai,
     .amplitude = 0.003,
     .points = {{0.001, 0, 0}, {-0.001, -24}, {0.0005, 0, 0}},
     .copyKeepsState = false},
    // A column of 300 in a jacket of 0.5 with ties of 8 at 100: the first loading solves for
    // the jacket's pressure, unloading and reloading are lines.
    {.name = "FRPConfinedConcrete",
     .definitions = "FRPConfinedConcrete 1 35 30 -0.002 300 25 230000 0 0.5 0.015 100 400 16 8 "
                    "200000 0.2 0.6",
     .amplitude = 0.01,
     .points = {{0.001, 0, 0}},
     .exactTangent = false},
    {.name = "FRPConfinedConcreteWithPositiveEpsc0",
     .definitions = "FRPConfinedConcrete 1 35 30 0.002 300 25 230000 50 0.5 0.015 100 400 16 8 "
                    "200000 0.2 0.6",
     .amplitude = 0.01,
     .points = {{0.001, 0, 0}},
     .exactTangent = false},
    // Inside: fc0 40, ec0 0.002, ecu 1.75 ec0, fcc 0.85 fc0, E2 = -6 / 0.0035, the parabola to
    // epsT = 80 / (30000 - E2).
    {.name = "FRPConfinedConcrete02",
     .definitions = "FRPConfinedConcrete02 1 -40 30000 -0.002 3 3000 1",
     .amplitude = 0.005,
     .points = {{-0.001, -(30 - std::pow((30000 + 6 / 0.0035) * 0.001, 2) / 160)},
                {-0.003, -(40 - 6 / 0.0035 * 0.003), -6 / 0.0035},
                {-0.004, 0, 1e-15},
                {-0.001, 0, 1e-15}},
     .exactTangent = false},
    {.name = "FRPConfinedConcrete02Ultimate",
     .definitions = "FRPConfinedConcrete02 1 -40 30000 -0.002 -Ultimate -60 -0.01 3 3000 1",
     .amplitude = 0.012,
     .points = {{-0.004, -(40 + 2000 * 0.004), 2000}},
     .exactTangent = false},
    // A tensile excursion beyond epsTu = -(3 / 3000 + 3 / 30000) is lost for good.
    {.name = "FRPConfinedConcrete02InTension",
     .definitions = "FRPConfinedConcrete02 1 -40 30000 -0.002 3 3000 1",
     .amplitude = 0.003,
     .points = {{5e-5, 1.5, 30000},
                {5e-4, 3 - 4e-4 * 3000, -3000},
                {0.0012, 0, 1e-15},
                {0, 0},
                {5e-5, 0, 1e-15}},
     .exactTangent = false},
    {.name = "FRPConfinedConcrete02Jacket",
     .definitions = "FRPConfinedConcrete02 1 -40 30000 -0.002 -JacketC 1 230000 0.01 150 3 3000 1",
     .amplitude = 0.02,
     .points = {{-0.001, jacketed(0.001)}, {-0.002, jacketed(0.002)}},
     .exactTangent = false},
    // Between the points the envelope is straight; unloading from -0.003 heads for Karsan and
    // Jirsa's plastic strain, reloading comes back along the same line.
    {.name = "ConfinedConcrete01",
     .definitions = unconfined,
     .amplitude = 0.03,
     .points = {{-0.00075, -(attardSetunge(0.0005) + attardSetunge(0.001)) / 2,
                 (attardSetunge(0.001) - attardSetunge(0.0005)) / 0.0005},
                {-0.002, -attardSetunge(0.002)},
                {-0.003, -attardSetunge(0.003)},
                {0.001, 0, 0}},
     .sensitiveTo = {{"epsco", -0.002}, {"epscu", -0.02}},
     .exactTangent = false,
     .restorable = false},
    {.name = "ConfinedConcrete01Confined",
     .definitions = "ConfinedConcrete01 1 S3 35 28000 -Scott -varUB 300 10 80 420 200000 0.01 10 "
                    "20 -wrap 20 1.2 1 3000 230000 -internal 8 80 420 200000 0.01 10",
     .amplitude = 0.02,
     .points = {{0.001, 0, 0}},
     .sensitiveTo = {{"epsco", -0.003}, {"epscu", -0.03}},
     .exactTangent = false,
     .restorable = false},
};

INSTANTIATE_TEST_SUITE_P(Confined, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

class ConfinedConcreteTest : public UniaxialFixture {};

TEST_F(ConfinedConcreteTest, SakaiKawashimaUnloadsByTheRulesOfItsDepth) {
    struct Case {
        double from;
        double plasticStrain, reloadingStress; ///< per unit of the stress unloaded from
    };
    const Case cases[] = {
        {-0.0008, 0, 1},
        {-0.003, double(0.43f) * (-0.003 + double(0.001f)), 32 * (-0.003 + double(0.001f)) + 1},
        {-0.005, double(0.94f) * (-0.005 + double(0.00235f)), double(0.92f)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.from);
        const auto material = make(sakai);
        material->setTrialStrain(each.from);
        material->commitState();
        const double stress = material->getStress();
        // Past the plastic strain the stress is gone; reloading to the unloading strain reaches
        // the reduced stress.
        material->setTrialStrain(each.plasticStrain + 1e-7);
        EXPECT_EQ(material->getStress(), 0);
        material->setTrialStrain(each.plasticStrain - 1e-7);
        EXPECT_LT(material->getStress(), 0);
        material->commitState();
        material->setTrialStrain(each.from);
        EXPECT_NEAR(material->getStress(), each.reloadingStress * stress, 1e-9);
    }
}

TEST_F(ConfinedConcreteTest, SakaiKawashimaDegradesInRepeatedCyclesUnlessReversedEarly) {
    const auto material = make(sakai);
    const auto step = [&](double strain) {
        material->setTrialStrain(strain);
        material->commitState();
        return material->getStress();
    };
    for (const double strain : {-0.001, -0.002, 0.0, -0.002})
        step(strain);
    const double firstReload = material->getStress();
    EXPECT_NEAR(firstReload, target, 1e-12);
    // A second full cycle: the plastic strain moves towards -0.002 with G = 0.945f and the
    // reloading stress falls by (42 - 20) (u + 0.001f) + 1.
    const double secondPlastic = (1 - double(0.945f)) * -0.002 + double(0.945f) * plastic;
    step(0);
    EXPECT_EQ(step(secondPlastic + 1e-9), 0);
    EXPECT_LT(step(secondPlastic - 1e-6), 0);
    const double factor = double(float(22)) * (-0.002 + double(0.001f)) + 1;
    const double lowered = firstReload * factor;
    const double slope = (lowered - double(0.1f) * firstReload) /
                         (-0.002 - double(0.2f) * -0.002 - double(0.8f) * secondPlastic);
    EXPECT_NEAR(step(-0.002), lowered, 1e-9);
    EXPECT_NEAR(material->getTangent(), slope, 1e-6);
}

/// The jacket's pressure at a compressive strain of magnitude e, found by bisection on the
/// residual of the section: Mander's core under the jacket and the ties, the cover under the
/// jacket.
struct FrpColumn {
    double fpc1 = 35, fpc2 = 30, e0 = 0.002, D = 300, c = 25, Ej = 230000, Sj = 0, tj = 0.5;
    double S = 100, fyh = 400, dlong = 16, dtrans = 8, Es = 200000, vo = 0.2;

    /// The average stress and the jacket's pressure less `fl`.
    std::pair<double, double> section(double e, double fl) const {
        const double pi = 3.1415926;
        const double Rcore = D / 2 - c;
        const double coreShare = Rcore * Rcore / (D * D / 4);
        const double EcCore = 5700 * std::sqrt(fpc1), EcCover = 5700 * std::sqrt(fpc2);
        const double nu =
            vo * (1 + 0.2 * e / e0 - std::pow(e / e0, 2) + 1.55 * std::pow(e / e0, 3));
        const double Asp = pi * dtrans * dtrans / 4;
        double tie = 0.5 * 4 * Asp / (2 * S * Rcore) * fyh;
        if (fyh / Es > e * nu)
            tie = Es * EcCore * Asp * nu * e /
                  (Es * Asp * (1 - nu) * (1 + nu * e) + Rcore * EcCore * S);
        const double m = std::pow(dlong / S, 3);
        const double kT = 45 * m / (dtrans / (0.5 * pi * Rcore) * (dtrans / dlong) + 45 * m);
        double stress[2], dilation[2];
        const double strengths[] = {fpc1, fpc2}, moduli[] = {EcCore, EcCover};
        const double pressures[] = {fl + kT * tie, fl};
        for (int part = 0; part < 2; ++part) {
            const double f = strengths[part], E = moduli[part], w = pressures[part] / f;
            const double fcc = f * (2.254 * std::sqrt(1 + 7.94 * w) - 2 * w - 1.254);
            const double ecc = e0 * (1 + 5 * (fcc / f - 1));
            const double r = E / (E - fcc / ecc);
            stress[part] = fcc * (e / ecc) * r / (r - 1 + std::pow(e / ecc, r));
            const double beta = 5700 / std::sqrt(f) - 500;
            dilation[part] = (e * E - stress[part]) / (2 * beta * stress[part]);
        }
        const double lateral =
            ((1 + dilation[0]) * Rcore + (1 + dilation[1]) * c) / (c + Rcore) - 1;
        const double jacket = std::pow(1 - Sj / (2 * D), 2) * 2 * tj / D * Ej * lateral;
        return {coreShare * stress[0] + (1 - coreShare) * stress[1], jacket - fl};
    }

    double stressAt(double e) const {
        double low = 0, high = 50;
        for (int i = 0; i < 200; ++i) {
            const double middle = (low + high) / 2;
            (section(e, middle).second > 0 ? low : high) = middle;
        }
        return -section(e, low).first;
    }

    std::string definition(double epsc0) const {
        std::ostringstream words;
        words << "FRPConfinedConcrete 1 " << fpc1 << " " << fpc2 << " " << epsc0 << " " << D << " "
              << c << " " << Ej << " " << Sj << " " << tj << " 0.015 " << S << " " << fyh << " "
              << dlong << " " << dtrans << " " << Es << " " << vo << " 0.6";
        return words.str();
    }
};

TEST_F(ConfinedConcreteTest, FRPConfinedConcreteSolvesForTheJacketPressureOnFirstLoading) {
    FrpColumn continuous;
    FrpColumn strips;
    strips.Sj = 60;
    for (const FrpColumn& column : {continuous, strips})
        for (const double epsc0 : {0.002, -0.002}) {
            SCOPED_TRACE(column.definition(epsc0));
            const auto material = make(column.definition(epsc0));
            for (const double strain : {-0.001, -0.002, -0.004, -0.008}) {
                ASSERT_EQ(material->setTrialStrain(strain), 0);
                EXPECT_NEAR(material->getStress(), column.stressAt(-strain), 1e-5) << strain;
                material->commitState();
            }
            // Unloading to the plastic strain of Karsan and Jirsa is a line, and no stress is
            // left beyond it.
            material->setTrialStrain(-0.007);
            EXPECT_LT(material->getStress(), 0);
            material->setTrialStrain(0);
            EXPECT_EQ(material->getStress(), 0);
        }
    EXPECT_GT(std::abs(continuous.stressAt(0.008) - strips.stressAt(0.008)), 1e-3);
}

// Its stress follows the jacket pressure that it solves for, which it does not differentiate.
TEST_F(ConfinedConcreteTest, FRPConfinedConcreteSaysItGivesNoSensitivity) {
    const auto material = make(FrpColumn().definition(-0.002));
    for (const std::string_view word : {"fc1", "fc2", "epsco", "Ej", "tj", "fyh", "k"}) {
        SCOPED_TRACE(word);
        Parameter parameter(1);
        ASSERT_EQ(material->setParameter({&word, 1}, parameter), 0);
        EXPECT_EQ(parameter.typesWithoutSensitivity(),
                  std::vector<std::string>{"FRPConfinedConcrete"});
    }
}

TEST_F(ConfinedConcreteTest, FRPConfinedConcreteRecomputesItsSectionForANewParameter) {
    const auto material = make(FrpColumn().definition(-0.002));
    Parameter parameter(1);
    const std::string_view word = "fc1";
    ASSERT_EQ(material->setParameter({&word, 1}, parameter), 0);
    parameter.update(40);
    FrpColumn stronger;
    stronger.fpc1 = 40;
    EXPECT_EQ(material->getInitialTangent(),
              make(stronger.definition(-0.002))->getInitialTangent());
    material->setTrialStrain(-0.002);
    EXPECT_NEAR(material->getStress(), stronger.stressAt(0.002), 1e-5);
}

TEST_F(ConfinedConcreteTest, FRPConfinedConcrete02FailsOnlyWhenAStepPastItsUltimateStrainCommits) {
    const auto material = make("FRPConfinedConcrete02 1 -40 30000 -0.002 3 3000 1");
    const double atHalfPeak = -(30 - std::pow((30000 + 6 / 0.0035) * 0.001, 2) / 160);
    material->setTrialStrain(-0.01);
    EXPECT_EQ(material->getStress(), 0);
    material->setTrialStrain(-0.001);
    EXPECT_NEAR(material->getStress(), atHalfPeak, 1e-9);
    material->commitState();
    // Unloading from 0.002 inside leaves ((0.87 - 0.004 * 40) 1.4 - 0.64) 0.001 of strain.
    const double plastic = ((0.87 - 0.16) * 1.4 - 0.64) * 0.001;
    for (const double strain : {-0.002, -0.001, -plastic}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    EXPECT_NEAR(material->getStress(), 0, 1e-9);
    material->setTrialStrain(-0.004);
    material->revertToLastCommit();
    material->setTrialStrain(-0.0015);
    EXPECT_LT(material->getStress(), 0);
}

TEST_F(ConfinedConcreteTest, ConfinedConcrete01TabulatesTheUnconfinedCurveWithoutPoissonsRatio) {
    const auto material = make(unconfined);
    EXPECT_NEAR(material->getInitialTangent(), 2 * -29.658 / -0.002, 1);
    for (int point = 1; point <= 40; ++point) {
        const double strain = point * 0.0005;
        material->setTrialStrain(-strain);
        EXPECT_NEAR(material->getStress(), -attardSetunge(strain), 1e-9) << strain;
        material->commitState();
    }
    EXPECT_NEAR(attardSetunge(0.002), 29.658, 1e-3);
    // Beyond the ultimate strain nothing is left, and unloading starts from there.
    material->setTrialStrain(-0.021);
    EXPECT_EQ(material->getStress(), 0);
    EXPECT_EQ(material->getTangent(), 0);
}

TEST_F(ConfinedConcreteTest, ConfinedConcrete01UnloadsAndReloadsAlongKarsanJirsaLines) {
    const auto material = make(unconfined);
    const auto step = [&](double strain) {
        material->setTrialStrain(strain);
        material->commitState();
        return material->getStress();
    };
    step(-0.002);
    const double from = step(-0.004);
    // eta = 2: the plastic strain 0.834 epsc0 of the peak at -0.002.
    const double plastic = 0.834 * -0.002;
    const double slope = from / (-0.004 - plastic);
    EXPECT_NEAR(step(-0.003), slope * (-0.003 - plastic), 1e-9);
    EXPECT_NEAR(material->getTangent(), slope, 1e-6);
    EXPECT_EQ(step(-0.001), 0);
    EXPECT_NEAR(step(-0.0035), slope * (-0.0035 - plastic), 1e-9);
    EXPECT_NEAR(step(-0.0045), -attardSetunge(0.0045), 1e-9);
}

TEST_F(ConfinedConcreteTest, ConfinedConcrete01ExtendsItsLastSegmentToTheUltimateStrain) {
    // The last point is 0.005, 0.0002 short of the ultimate strain.
    const auto material = make(
        "ConfinedConcrete01 1 S1 30 30000 -epscu 0.0052 -nu 0 200 10 100 400 200000 0.01 10 16");
    material->setTrialStrain(-0.0051);
    const double slope = (attardSetunge(0.005) - attardSetunge(0.0045)) / 0.0005;
    EXPECT_NEAR(material->getStress(), -attardSetunge(0.005) + slope * -0.0001, 1e-9);
    EXPECT_NEAR(material->getTangent(), slope, 1e-6);
}

// The table stays where it is for any parameter: by epsco a strain's own gradient moves the
// stress along its segment, by fc nothing moves, and it says so.
TEST_F(ConfinedConcreteTest, ConfinedConcrete01DifferentiatesWhatMovesItsStress) {
    for (const auto& [word, gives] :
         {std::pair{"epsco", true}, {"epscu", true}, {"fc", false}, {"fcu", false}}) {
        SCOPED_TRACE(word);
        const auto material = make(unconfined);
        Parameter parameter(1);
        const std::string_view name = word;
        ASSERT_EQ(material->setParameter({&name, 1}, parameter), 0);
        EXPECT_EQ(parameter.typesWithoutSensitivity().empty(), gives);
    }
    const auto material = make(unconfined);
    Parameter parameter(1);
    const std::string_view word = "epsco";
    ASSERT_EQ(material->setParameter({&word, 1}, parameter), 0);
    ASSERT_EQ(parameter.activate(true), 0);
    material->setTrialStrain(-0.001);
    EXPECT_EQ(material->getStressSensitivity(1, true), 0);
    ASSERT_EQ(material->commitSensitivity(0.5, 1, 2), 0);
    material->commitState();
    const double slope = (attardSetunge(0.0015) - attardSetunge(0.001)) / 0.0005;
    EXPECT_EQ(material->getStressSensitivity(0, false), 0);
    EXPECT_NEAR(material->getStressSensitivity(1, false), slope * 0.5, 1e-9);
}

// The initial tangent 2 fpc / epsc0 moves with epsco, given as the strain or as its size, and not
// with epscu; the strength fc works the peak out again.
TEST_F(ConfinedConcreteTest, ConfinedConcrete01DifferentiatesItsInitialTangent) {
    EXPECT_FALSE(make(unconfined)->differentiatesInitialTangent(1));
    EXPECT_TRUE(make(unconfined)->differentiatesInitialTangent(4));
    for (const auto& [word, value] :
         {std::pair{"epsco", -0.0021}, {"epsco", 0.0021}, {"epscu", 0.021}}) {
        SCOPED_TRACE(word);
        const auto material = make(unconfined);
        Parameter parameter(1);
        const std::string_view name = word;
        ASSERT_EQ(material->setParameter({&name, 1}, parameter), 0);
        const auto tangentAt = [&](double factor) {
            parameter.update(value * factor);
            return material->getInitialTangent();
        };
        const double difference = (tangentAt(1 + 1e-6) - tangentAt(1 - 1e-6)) / (2e-6 * value);
        tangentAt(1);
        parameter.activate(true);
        EXPECT_NEAR(material->getInitialTangentSensitivity(0), difference,
                    1e-6 * std::abs(difference));
    }
}

} // namespace
} // namespace velmora
