#include "material/uniaxial/external/MorvekMaterial.h"
#include "material/uniaxial/external/PloskHardeningMaterial.h"
#include "support/ErrorCapture.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>

namespace velmora {
namespace {

// Hardening: E 100, sigY 1, Hiso 10, Hkin 20. After the first yield εp = α = 1/130, q = 20/130.
constexpr double hardenedTangent = 100.0 * 30 / 130;

/// The Menegotto-Pinto curve with Filippou's R: stress and tangent at `strain` on the branch from
/// (εr, σr) towards the asymptotes crossing at (ε0, σ0), whose curvature the strain εpl sets.
struct Branch {
    double epsr, sigr, eps0, sig0, epspl;
    double R0 = 15, cR1 = 0.925, cR2 = 0.15;

    std::pair<double, double> at(double strain, double b, double epsy) const {
        const double xi = std::abs((epspl - eps0) / epsy);
        const double R = R0 * (1 - cR1 * xi / (xi + cR2));
        const double star = (strain - epsr) / (eps0 - epsr);
        const double m = 1 + std::pow(std::abs(star), R);
        const double n = std::pow(m, 1 / R);
        return {(b * star + (1 - b) * star / n) * (sig0 - sigr) + sigr,
                (sig0 - sigr) / (eps0 - epsr) * (b + (1 - b) / (m * n))};
    }
};

UniaxialRow::Point onBranch(const Branch& branch, double strain) {
    const auto [stress, tangent] = branch.at(strain, 0.02, 0.002);
    return {strain, stress, tangent};
}

// Concrete: fpc -30, epsc0 -0.002, fpcu -20, epscu -0.006, so Ec0 = 30000. After the envelope point
// (-0.001, -22.5) Concrete1 unloads towards zero stress at -0.0002025 with slope unloading1, and
// concr2 unloads along the line through that point and (εr, Ec0 εr), εr = -2/27000.
constexpr double unloading1 = 22.5 / 0.0007975;
constexpr double unloading2 = (-22.5 + 30000 * 2.0 / 27000) / (-0.001 + 2.0 / 27000);

const UniaxialRow rows[] = {
    {.name = "MorvekHardening",
     .definitions = "Hardening01 1 100 1 10 20",
     .amplitude = 0.05,
     .points = {{0.005, 0.5, 100},
                {0.02, 2 - 100.0 / 130, hardenedTangent},
                {0, -100.0 / 130, 100},
                {-0.02, -2 - 100.0 / 130 + 100 * 240.0 / 130 / 130, hardenedTangent}}},
    {.name = "PloskHardening",
     .definitions = "Hardening2 1 100 1 10 20",
     .amplitude = 0.05,
     .points = {{0.005, 0.5, 100},
                {0.02, 2 - 100.0 / 130, hardenedTangent},
                {0, -100.0 / 130, 100},
                {-0.02, -2 - 100.0 / 130 + 100 * 240.0 / 130 / 130, hardenedTangent}}},
    {.name = "PlasticDamage",
     .definitions = "ConcretePlasticDamage 1 30000 0.01 0.5 3 -20 -30 0.5 0.1",
     .amplitude = 0.003,
     .points = {{-0.0003, -9, 30000}},
     .exactTangent = false},
    {.name = "MorvekSteel1",
     .definitions = "Steel1 1 200 200 10 0.01 0.02 0 0",
     .amplitude = 0.05,
     .points = {{0.005, 1, 200}, {0.015, 3, 200}, {-0.03, -4.1, 10}, {0.03, 4.1, 10}}},
    {.name = "MorvekBond1",
     .definitions = "Bond1 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4",
     .amplitude = 4,
     .points = {{0.25, 7.5, 20}, {0.75, 10, 0}, {2, 6.5, -3.5}, {4, 3, 0}},
     .exactTangent = false},
    {.name = "MorvekBond1Negative",
     .definitions = "Bond01 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4",
     .amplitude = 4,
     .points = {{-0.25, -7.5, 20}, {-0.75, -10, 0}, {-2, -6.5, -3.5}, {-4, -3, 0}},
     .exactTangent = false},
    {.name = "MorvekBond2",
     .definitions = "Bond2 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4 1 1",
     .amplitude = 4,
     .points = {{0.25, 7.5, 20}, {0.75, 10, 0}, {2, 6.5, -3.5}, {4, 3, 0}},
     .exactTangent = false},
    {.name = "MorvekConcrete1",
     .definitions = "Concrete1 1 -30 -0.002 -20 -0.006",
     .amplitude = 0.004,
     .points = {{-0.001, -22.5, 15000},
                {-0.0005, -22.5 + 0.0005 * unloading1, unloading1},
                {0, 0, 0},
                {-0.0005, unloading1*(-0.0005 + 0.0002025), unloading1},
                {-0.004, -25, -2500}}},
    {.name = "MorvekConcrete2",
     .definitions = "concr2 1 -30 -0.002 -20 -0.006 0.1 3 1500",
     .amplitude = 0.004,
     .points = {{0.00005, 1.5, 30000},
                {0.001, 1.65, -1500},
                {0.0005, 0.825, 1650},
                {-0.001, -22.5, 15000},
                {-0.0005, -7.5, 30000}}},
    {.name = "MorvekConcrete3",
     .definitions = "Concrete3 1 -30 -0.002 -20 -0.006 0.1 3 0.0011 1 1 0.0021",
     .amplitude = 0.004,
     .points = {{0.00005, 1.5, 30000},
                {0.0006, 2, -2000},
                {0.0016, 0.5, -1000},
                {0.0008, 0.25, 312.5},
                {-0.001, -22.5, 15000}}},
    {.name = "MorvekHysteretic1",
     .definitions = "Hysteretic1 1 10 0.01 15 0.03 -10 -0.01 -15 -0.03 0 1 0 0",
     .amplitude = 0.04,
     .points = {{0.005, 5, 1000},
                {0.02, 12.5, 250},
                {0.01, 2.5, 1000},
                {0, -10 * 0.0075 / 0.0175, 10 / 0.0175},
                {-0.02, -12.5, 250},
                {0, 12.5 * 0.0075 / 0.0275, 12.5 / 0.0275}},
     .exactTangent = false},
    {.name = "MorvekHysteretic1Damaged",
     .definitions = "Hysteretic1 1 10 0.01 15 0.03 -10 -0.01 -15 -0.03 0.5 0.5 0.1 0.1",
     .amplitude = 0.04,
     .points = {{0.005, 5, 1000}},
     .exactTangent = false},
    {.name = "MorvekHysteretic2",
     .definitions = "Hysteretic2 1 10 0.01 15 0.03 17 0.06 -10 -0.01 -15 -0.03 -17 -0.06 0 1 0 0",
     .amplitude = 0.08,
     .points = {{0.005, 5, 1000}, {0.045, 16, 2 / 0.03}, {0.03, 1, 1000}},
     .exactTangent = false},
    {.name = "MorvekSteel2",
     .definitions = "steel2 1 60 30000 0.02",
     .amplitude = 0.01,
     .points = {onBranch({0, 0, 0.002, 60, 0.002}, 0.001),
                onBranch({0, 0, 0.002, 60, 0.002}, 0.01)}},
    {.name = "MorvekSteel2Shifted",
     .definitions = "steel2 1 60 30000 0.02 18 0.9 0.1 0.05 2 0.05 2",
     .amplitude = 0.01,
     .points = {onBranch({0, 0, 0.002, 60, 0.002, 18, 0.9, 0.1}, 0.003)}},
};

INSTANTIATE_TEST_SUITE_P(ExternalRoutine, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using ExternalRoutineMaterials = UniaxialFixture;

TEST_F(ExternalRoutineMaterials, Steel2FollowsTheCurvedBranchesBetweenReversals) {
    const auto steel = make("steel2 1 60 30000 0.02");
    const double epsy = 0.002;
    const Branch first{0, 0, epsy, 60, epsy};
    steel->setTrialStrain(0.004);
    auto [stress, tangent] = first.at(0.004, 0.02, epsy);
    EXPECT_NEAR(steel->getStress(), stress, 1e-9);
    EXPECT_NEAR(steel->getTangent(), tangent, 1e-6);
    steel->commitState();

    // The reversal at 0.004: the branch leaves with E0 towards the lower asymptote.
    const double sigr = stress;
    const double eps0 = ((-60 + epsy * 600) + 30000 * 0.004 - sigr) / (30000 - 600);
    const Branch second{0.004, sigr, eps0, -60 + 600 * (epsy + eps0), -epsy};
    steel->setTrialStrain(0.004 - 1e-9);
    EXPECT_NEAR(steel->getTangent(), 30000, 1e-3);
    steel->setTrialStrain(-0.001);
    std::tie(stress, tangent) = second.at(-0.001, 0.02, epsy);
    EXPECT_NEAR(steel->getStress(), stress, 1e-9);
    EXPECT_NEAR(steel->getTangent(), tangent, 1e-6);
}

TEST_F(ExternalRoutineMaterials, Steel1TakesItsValuesByPosition) {
    // fy acts as the first slope up to a1; with the short form the law is elastic up to 1.
    const auto positional = make("Steel1 1 60 30000 0.02 0.001 0.002 0 0");
    positional->setTrialStrain(0.0005);
    EXPECT_DOUBLE_EQ(positional->getStress(), 0.03);
    EXPECT_EQ(positional->getTangent(), 60);
    const auto shortForm = make("Steel1 1 60 30000 0.02 5");
    for (const double strain : {0.5, -0.5}) {
        shortForm->setTrialStrain(strain);
        EXPECT_DOUBLE_EQ(shortForm->getStress(), 30000 * strain);
    }
    shortForm->setTrialStrain(2);
    EXPECT_DOUBLE_EQ(shortForm->getStress(), 30000 + 0.02);
}

TEST_F(ExternalRoutineMaterials, VirginSteel2WithNoIncrementStaysAtTheOrigin) {
    const double parameters[10] = {60, 30000, 0.02, 15, 0.925, 0.15, 0, 1, 0, 1};
    const double committed[8] = {};
    double trial[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    const double strain = 0, stressIn = 0, increment = 0;
    const int action = 1;
    double stress = 9, tangent = 9;
    steel2Update(parameters, committed, trial, &strain, &stressIn, &increment, &stress, &tangent,
                 &action);
    EXPECT_EQ(stress, 0);
    EXPECT_EQ(tangent, 30000);
    for (const double entry : trial)
        EXPECT_EQ(entry, 0);
}

TEST_F(ExternalRoutineMaterials, ACopyGoesOnFromTheCommittedStateAndPrintsItsType) {
    const auto material = make("Hardening1 1 100 1 0 0");
    material->setTrialStrain(0.05);
    EXPECT_DOUBLE_EQ(material->getStress(), 1);
    EXPECT_EQ(material->getTangent(), 0);
    material->commitState();
    material->setTrialStrain(0.06);
    const auto copy = material->getCopy();
    EXPECT_EQ(copy->getStrain(), 0.05);
    EXPECT_DOUBLE_EQ(copy->getStress(), 1);
    copy->setTrialStrain(0.03);
    EXPECT_DOUBLE_EQ(copy->getStress(), -1);
    copy->revertToStart();
    EXPECT_EQ(copy->getStress(), 0);
    EXPECT_EQ(copy->getTangent(), 100);

    const ErrorCapture printed;
    material->Print(theErrorStream, 0);
    EXPECT_EQ(printed.text(), "MorvekMaterial, type: Hardening\n");
}

TEST_F(ExternalRoutineMaterials, Concrete2UnloadsNoHigherThanTheHalfSlopeLine) {
    // Crushed to -0.001 and unloaded with Ec0 to -0.0005 (stress -7.5): a further step of Ec0
    // would pass above the half-slope line through the zero-stress strain ε0, which caps it.
    const auto concrete = make("concr2 1 -30 -0.002 -20 -0.006 0.1 3 1500");
    const double eps0 = -0.001 + 22.5 / unloading2;
    for (const double strain : {-0.001, -0.0005}) {
        concrete->setTrialStrain(strain);
        concrete->commitState();
    }
    EXPECT_NEAR(concrete->getStress(), -7.5, 1e-9);
    concrete->setTrialStrain(-0.0004);
    EXPECT_NEAR(concrete->getStress(), 0.5 * unloading2 * (-0.0004 - eps0), 1e-9);
    EXPECT_NEAR(concrete->getTangent(), 0.5 * unloading2, 1e-6);
}

TEST_F(ExternalRoutineMaterials, Hysteretic1ReversingAtItsPeakAimsBeyondTheOppositePeak) {
    // After -0.02 the negative peak is -0.02; reloading to the positive peak 0.02 stays on the
    // pinching point (py 1), and the reversal there adds d1 (εmin - e1n) / e1n = 0.5 to it.
    const auto material = make("Hysteretic1 1 10 0.01 15 0.03 -10 -0.01 -15 -0.03 0 1 0.5 0");
    for (const double strain : {0.02, -0.02, 0.02}) {
        material->setTrialStrain(strain);
        material->commitState();
    }
    EXPECT_DOUBLE_EQ(material->getStress(), 12.5);
    EXPECT_EQ(material->getTangent(), 0);
    // From zero stress at 0.02 - 12.5 / 1000 towards (-0.03, -15).
    material->setTrialStrain(0);
    EXPECT_NEAR(material->getStress(), -15 * 0.0075 / 0.0375, 1e-12);
    EXPECT_NEAR(material->getTangent(), 15 / 0.0375, 1e-9);
}

TEST_F(ExternalRoutineMaterials, Bond1UnloadsToTheFrictionalLevelSetAtTheReversal) {
    // The reversal at 0.75 sets the levels to f q3 with f = 1.8 · 0.75 / (3 + 3) + 0.1; unloading
    // at slope s0 = 50 from (0.75, 10) passes below the negative level, which holds the stress.
    const auto bond = make("Bond1 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4");
    bond->setTrialStrain(0.75);
    bond->commitState();
    EXPECT_EQ(bond->getStress(), 10);
    bond->setTrialStrain(0.5);
    EXPECT_NEAR(bond->getStress(), -3 * (1.8 * 0.75 / 6 + 0.1), 1e-6);
    bond->setTrialStrain(0.7);
    EXPECT_DOUBLE_EQ(bond->getStress(), 10 - 50 * 0.05);
    EXPECT_EQ(bond->getTangent(), 50);
}

TEST_F(ExternalRoutineMaterials, Bond2DegradesEachSideByTheEnergyDissipatedOnTheOther) {
    // Both envelopes hold Emax = 0.5 · 10 + 0.5 · 10 / 1.4 + 0.5 · 13 · 2, the envelope energy.
    const auto bond = make("Bond2 1 0.5 10 1 3 3 -0.5 -10 -1 -3 -3 50 0.4 1 1");
    const double Emax = 5 + 5 / 1.4 + 13;
    const auto kept = [](double e) {
        return std::exp(-1.2000000476837158 * std::pow(e, 1.100000023841858));
    };
    // One step to the positive plateau dissipates 0.5 · 10 · 0.75 on the envelope and damages
    // only the negative side: Dn = 1 - e.
    bond->setTrialStrain(0.75);
    EXPECT_EQ(bond->getStress(), 10);
    bond->commitState();
    const double e1 = kept(3.75 / Emax);
    const double Dn = 1 - e1;
    const double qrn = -3 * (1 - Dn / (2 - Dn));
    // The reset on the envelope sets the negative frictional level from the residual strength.
    const double qfn =
        std::max(-3.0, 0.10000000149011612 * -3 + 1.7999999523162842 * qrn * 0.75 / 3);

    // Reversed in one step to the negative plateau: its peak is the damaged q1n · e1, and the
    // reversal counts the energy qfn · Δu with weight 0.2, damaging the positive side.
    bond->setTrialStrain(-0.75);
    EXPECT_NEAR(bond->getStress(), -10 * e1, 1e-12);
    EXPECT_EQ(bond->getTangent(), 0);
    bond->commitState();
    const double e2 = kept((3.75 + 0.20000000298023224 * -1.5 * qfn) / Emax);
    bond->setTrialStrain(0.75);
    EXPECT_NEAR(bond->getStress(), 10 * e2, 1e-12);
    // A positive envelope once more undamaged would give 10.
    EXPECT_LT(bond->getStress(), 10);
}

TEST_F(ExternalRoutineMaterials, Bond2StepsBelowTheMachineEpsilonChangeNoDamage) {
    const double parameters[15] = {0.5, 10, 1, 3, 3, -0.5, -10, -1, -3, -3, 50, 0.4, 1, 1, 21.5};
    double committed[27] = {};
    committed[0] = 0.75; // umax
    committed[2] = 0.75; // the last increment
    for (int i = 5; i < 27; ++i)
        committed[i] = 0.1 * i;
    double trial[27] = {};
    const double strain = 0.75, stressIn = 10, increment = 1e-17;
    const int action = 1;
    double stress = 0, tangent = 0;
    bond2Update(parameters, committed, trial, &strain, &stressIn, &increment, &stress, &tangent,
                &action);
    EXPECT_EQ(trial[2], increment);
    for (int i = 6; i < 27; ++i)
        EXPECT_EQ(trial[i], committed[i]) << "entry " << i + 1;
}

TEST_F(ExternalRoutineMaterials, Hardening01FollowsTheReturnMapAroundCycles) {
    // The return map of rate-independent plasticity with linear isotropic and kinematic
    // hardening, written out here for E 100, sigY 1, Hiso 10, Hkin 20.
    const double E = 100, sigY = 1, Hiso = 10, Hkin = 20;
    double epsP = 0, alpha = 0, q = 0;
    const auto material = make("Hardening01 1 100 1 10 20");
    const double peaks[] = {0.03, -0.04, 0.05, -0.02, 0.06, -0.06};
    double strain = 0;
    for (const double peak : peaks) {
        const int steps = 20;
        const double start = strain;
        for (int i = 1; i <= steps; ++i) {
            strain = start + (peak - start) * i / steps;
            const double trialStress = E * (strain - epsP);
            const double xi = trialStress - q;
            const double f = std::abs(xi) - (sigY + Hiso * alpha);
            double stress = trialStress, tangent = E;
            if (f > 0) {
                const double dGamma = f / (E + Hiso + Hkin);
                const double sign = xi < 0 ? -1 : 1;
                stress -= E * dGamma * sign;
                epsP += dGamma * sign;
                q += Hkin * dGamma * sign;
                alpha += dGamma;
                tangent = E * (Hiso + Hkin) / (E + Hiso + Hkin);
            }
            material->setTrialStrain(strain);
            ASSERT_NEAR(material->getStress(), stress, 1e-12) << "at " << strain;
            ASSERT_NEAR(material->getTangent(), tangent, 1e-12) << "at " << strain;
            material->commitState();
        }
    }
}

TEST_F(ExternalRoutineMaterials, PlasticDamageCompressiveYieldFollowsItsDamageFunction) {
    // Ec 30000, Gc 0.5, fcy -20, fc -30, relax 0: the compressive side has
    // ac = 2 (fc/fcy) - 1 + 2 sqrt((fc/fcy)^2 - fc/fcy) and cc = log 0.5 / log(0.5/ac + 0.5),
    // the current yield -fcy · r · x^(1 - cc) and the damage 1 - x^cc, with
    // r = sqrt(1 + ac (ac + 2) κ) and x = (1 + ac - r) / ac.
    const double Ec = 30000, Gc = 0.5, fcy = -20, fc = -30;
    const double ratio = fc / fcy;
    const double ac = 2 * ratio - 1 + 2 * std::sqrt(ratio * ratio - ratio);
    const double cc = std::log(0.5) / std::log(0.5 / ac + 0.5);
    const auto r = [&](double k) { return std::sqrt(1 + ac * (ac + 2) * k); };
    const auto x = [&](double k) { return (1 + ac - r(k)) / ac; };
    const auto yield = [&](double k) { return -fcy * r(k) * std::pow(x(k), 1 - cc); };
    const auto nominal = [&](double k) { return fcy * ((1 + ac) * r(k) - r(k) * r(k)) / ac; };

    const double parameters[8] = {Ec, 0.01, Gc, 3, fcy, fc, 0.5, 0};
    double committed[11] = {}, trial[11] = {};
    double strain = 0, stressIn = 0;
    const int action = 1;
    double previousYield = 20;
    for (int step = 1; step <= 40; ++step) {
        const double increment = -0.001;
        double stress = 0, tangent = 0;
        plasticDamageUpdate(parameters, committed, trial, &strain, &stressIn, &increment, &stress,
                            &tangent, &action);
        const double target = strain + increment;
        const double epsp = trial[1], kc = trial[3], Yc = trial[5], d = trial[6];
        if (target * Ec > fcy) {
            EXPECT_DOUBLE_EQ(stress, Ec * target);
        } else {
            SCOPED_TRACE(step);
            EXPECT_NEAR(Yc, yield(kc), 1e-9);
            EXPECT_NEAR(Ec * (target - epsp), -Yc, 1e-7);
            EXPECT_NEAR(d, 1 - std::pow(x(kc), cc), 1e-12);
            EXPECT_NEAR(stress, (1 - d) * Ec * (target - epsp), 1e-9);
            // (1 - d) Y is the nominal curve, whose peak ac makes fc.
            EXPECT_NEAR(stress, nominal(kc), 1e-9);
            EXPECT_GE(stress, fc - 1e-9);
            // The κ equation: the plastic strain of the step times the nominal stress at the new
            // κ, over the fracture energy.
            EXPECT_NEAR(kc - committed[3], (epsp - committed[1]) * nominal(kc) / Gc, 1e-10);
            EXPECT_NE(Yc, previousYield);
            previousYield = Yc;
        }
        std::copy(trial, trial + 11, committed);
        strain = target;
        stressIn = stress;
    }
    // Past the peak of the nominal curve the stress has fallen below |fc| again.
    EXPECT_GT(stressIn, -25);
}

TEST_F(ExternalRoutineMaterials, PloskHardeningStartsAndRestartsAtItsModulus) {
    PloskHardeningMaterial material(1, 100, 1, 0, 0, 0.5);
    EXPECT_EQ(material.getInitialTangent(), 100);
    EXPECT_EQ(material.getTangent(), 100);
    EXPECT_EQ(material.getDampTangent(), 50);
    material.setTrialStrain(0.05);
    EXPECT_DOUBLE_EQ(material.getStress(), 1);
    EXPECT_EQ(material.getTangent(), 0);
    material.revertToStart();
    EXPECT_EQ(material.getStress(), 0);
    EXPECT_EQ(material.getTangent(), 100);
    EXPECT_EQ(material.getCopy()->getInitialTangent(), 100);
}

TEST_F(ExternalRoutineMaterials, WordsWithoutARoutineFailTheCommand) {
    const std::string sixteen = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";
    const std::pair<std::string, const char*> cases[] = {
        {"BiLinear 1" + sixteen, "Bilinear subroutine not yet linked"},
        {"Clough1 1" + sixteen, "Clough1 subroutine not yet linked"},
        {"Clough2 1" + sixteen, "Clough2 subroutine not yet linked"},
        {"Pinch1 1" + sixteen + " 17 18 19", "Pinch1 subroutine not yet linked"},
        {"Pinch1 1" + sixteen, "WARNING insufficient arguments"},
        {"Hardening2 1 100 1", "WARNING invalid number of arguments"},
        {"Hardening2 1 100 x 1 1", "WARNING invalid sigY"},
    };
    for (const auto& [definition, message] : cases) {
        try {
            make(definition);
            ADD_FAILURE() << definition;
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(message), std::string::npos) << definition;
        }
    }
    EXPECT_NO_THROW(make("Hardening2 1 100 1 1 1"));
}

TEST_F(ExternalRoutineMaterials, PlasticDamageWithoutRelaxationStaysOnItsYieldStress) {
    // Ec Gf Gc ft fcy fc ktcr relax: pushed past fcy in one step, the effective stress meets the
    // current compressive yield, and relax 0 leaves the regularised values the inviscid ones.
    const double parameters[8] = {30000, 0.01, 0.5, 3, -20, -30, 0.5, 0};
    const double committed[11] = {};
    double trial[11] = {};
    const double strain = 0, stressIn = 0, increment = -0.003;
    const int action = 1;
    double stress = 0, tangent = 0;
    plasticDamageUpdate(parameters, committed, trial, &strain, &stressIn, &increment, &stress,
                        &tangent, &action);
    const double epsv = trial[0], epsp = trial[1], kc = trial[3], Yc = trial[5], d = trial[6];
    EXPECT_EQ(epsv, epsp);
    EXPECT_EQ(trial[7], d);
    EXPECT_GT(kc, 0);
    EXPECT_LT(kc, 1);
    EXPECT_NEAR(30000 * (-0.003 - epsp), -Yc, 1e-6);
    EXPECT_GT(d, 0);
    EXPECT_NEAR(stress, (1 - d) * 30000 * (-0.003 - epsp), 1e-9);

    const auto material = make("PlasticDamage 1 30000 0.01 0.5 3 -20 -30 0.5 0");
    EXPECT_EQ(material->getInitialTangent(), 30000);
    material->setTrialStrain(-0.0003);
    EXPECT_DOUBLE_EQ(material->getStress(), -9);
    EXPECT_DOUBLE_EQ(material->getTangent(), 30000);
    material->setTrialStrain(-0.003);
    EXPECT_DOUBLE_EQ(material->getStress(), stress);
}

TEST_F(ExternalRoutineMaterials, ConcreteWithADegenerateDivisorFailsTheCommand) {
    const std::pair<const char*, const char*> cases[] = {
        {"Concrete1 1 -30 0 -20 -0.006", "WARNING invalid epsc0"},
        {"concr2 1 -30 -0.002 -20 -0.006 1 3 1500", "WARNING invalid rat"},
    };
    for (const auto& [definition, message] : cases) {
        try {
            make(definition);
            ADD_FAILURE() << definition;
        } catch (const std::runtime_error& failure) {
            EXPECT_NE(std::string(failure.what()).find(message), std::string::npos) << definition;
        }
    }
}

TEST_F(ExternalRoutineMaterials, AVectorOfTheWrongLengthFailsTheCommand) {
    const ErrorCapture printed;
    EXPECT_THROW(MorvekSteel2Material(1, Vector(9)), CommandAbandoned);
    EXPECT_TRUE(printed.contains("MorvekSteel2Material::MorvekSteel2Material -- not enough"));
    const MorvekSteel2Material steel(1, Vector(10));
    EXPECT_EQ(steel.getInitialTangent(), 0);
}

} // namespace
} // namespace velmora
