#include "material/uniaxial/hysteretic/pinching/BarSlipMaterial.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// Four bars of 20 mm in concrete of 30 MPa: As = 1256.64 mm2, bond 1.8, 0.4, 2.2, 3.7 and 0.15
// times sqrt(30). Yield at fy As = 502654.8 N after a slip of fy^2 / (2 Es p 1.8 sqrt(30)) with
// p = 4 / db = 0.2, half of it at half the force; the compression side shares its force with the
// concrete, G = 3.5303.
const std::string barsInMPa = "BarSlip 1 30 400 200000 600 2000 20 500 4 300 500 strong beamtop";
// The same in inches and psi, in weak bond and in a column, where the compression slip is capped
// at 3 mm.
const std::string barsInPsi =
    "BarSlip 1 4350 58000 29000000 87000 290000 0.8 20 4 12 20 weak column";

const UniaxialRow rows[] = {
    {.name = "BarSlipInMPa",
     .definitions = barsInMPa + " damage1 MPa",
     .amplitude = 3,
     .points = {{0.15,
                 251327.41228718346 +
                     (0.15 - 0.10143010324169743) * 251327.41228718346 / 0.10143010324169743,
                 251327.41228718346 / 0.10143010324169743}},
     .tolerance = 1e-9,
     .restorable = false},
    {.name = "BarSlipSecondDamage",
     .definitions = barsInMPa + " damage2 mpa",
     .amplitude = 3,
     .points = {{-0.1,
                 -887257.4599819372 +
                     (-0.1 + 0.08298826628866152) * 887257.4599819372 / 0.08298826628866152,
                 887257.4599819372 / 0.08298826628866152}},
     .restorable = false},
    {.name = "BarSlipInPsi",
     .definitions = barsInPsi + " nodamage psi",
     .amplitude = 0.3,
     .points = {{0.012, 58307.959650626566 * 0.012 / 0.00879393730551528,
                 58307.959650626566 / 0.00879393730551528}},
     .restorable = false},
};

struct Envelope {
    std::array<double, 4> slip, force;
};

void expectEnvelope(const FourPointDefinition::Backbone& side, const Envelope& expected) {
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(side.strain[i], expected.slip[i], 1e-12 * std::abs(expected.slip[i])) << i;
        EXPECT_NEAR(side.stress[i], expected.force[i], 1e-12 * std::abs(expected.force[i])) << i;
    }
}

using BarSlip = UniaxialFixture;

TEST_F(BarSlip, EnvelopesFollowTheBondTable) {
    const auto mpa = make(barsInMPa + " damage1 MPa");
    const auto& inMPa = dynamic_cast<const BarSlipMaterial&>(*mpa).definition();
    expectEnvelope(
        inMPa.positive,
        {{0.10143010324169743, 0.20286020648339487, 24.805295248330665, 248.05295248330665},
         {251327.41228718346, 502654.8245743669, 753982.2368615504, 3034579.9052064046}});
    expectEnvelope(
        inMPa.negative,
        {{-0.08298826628866152, -0.16597653257732303, -2.731884009178102, -10},
         {-887257.4599819372, -1774514.9199638744, -2661772.379945812, -2739478.4270927664}});
    EXPECT_NEAR(inMPa.strength.limit, 0.8630693606237085, 1e-12);
    EXPECT_NEAR(inMPa.towardsPositive.uForce, 0.058968058968058956, 1e-12);
    EXPECT_NEAR(inMPa.towardsNegative.uForce, 0.03878741493813246, 1e-12);

    const auto psi = make(barsInPsi + " nodamage psi");
    const auto& inPsi = dynamic_cast<const BarSlipMaterial&>(*psi).definition();
    expectEnvelope(
        inPsi.positive,
        {{0.00879393730551528, 0.01758787461103056, 7.931076177098121, 79.31076177098122},
         {58307.959650626566, 116615.91930125313, 174923.87895187968, 700861.8305091581}});
    expectEnvelope(inPsi.negative, {{-0.0067645671580886775, -0.013529134316177355,
                                     -0.11797090051120723, -0.39323633503735744},
                                    {-271454.5195278403, -542909.0390556806, -681698.3230886627,
                                     -692744.4173213986}});
    EXPECT_NEAR(inPsi.strength.limit, 0.9545141173852658, 1e-12);
}

// Without a unit word fc chooses it, and a copy keeps the choice.
TEST_F(BarSlip, ChoosesItsUnitFromTheStrength) {
    const std::pair<const char*, BarSlipParameters::Unit> cases[] = {
        {"BarSlip 1 1000 58000 29000000 87000 290000 0.8 20 4 12 20 strong beam",
         BarSlipParameters::Unit::psi},
        {"BarSlip 1 999.9 58000 29000000 87000 290000 0.8 20 4 12 20 strong beam",
         BarSlipParameters::Unit::MPa},
    };
    for (const auto& [definition, unit] : cases) {
        const auto material = make(definition);
        EXPECT_EQ(dynamic_cast<const BarSlipMaterial&>(*material).unit(), unit) << definition;
        const auto copy = material->getCopy();
        EXPECT_EQ(dynamic_cast<const BarSlipMaterial&>(*copy).unit(), unit) << definition;
        EXPECT_EQ(dynamic_cast<const BarSlipMaterial&>(*copy).definition().strength.gamma1, 0);
    }
}

// The first damage set takes strength away between the third and the fourth envelope slips, in
// proportion: at 24.805 + 0.5 (248.05 - 24.805) half of its limit, whatever the unit of length.
TEST_F(BarSlip, FirstDamageGrowsBetweenTheLastPoints) {
    const auto material = make(barsInMPa + " damage1 MPa");
    const auto& bars = dynamic_cast<const BarSlipMaterial&>(*material);
    const double s3 = 24.805295248330665;
    const double s4 = 248.05295248330665;
    const double middle = 0.5 * (s3 + s4);
    // The reversal at the middle sets the damage; reloading takes it into the positive envelope.
    for (const double strain : {1.0, 10.0, middle, middle - 1, middle - 2, middle - 1.5}) {
        ASSERT_EQ(material->setTrialStrain(strain), 0) << strain;
        material->commitState();
    }
    // The strength left on the positive envelope at its far end is (1 - damage) of its force.
    material->setTrialStrain(2 * s4);
    const double undamaged =
        3034579.9052064046 + (2 * s4 - s4) * (3034579.9052064046 - 753982.2368615504) / (s4 - s3);
    const double damage = 1 - material->getStress() / undamaged;
    EXPECT_NEAR(damage, 0.5 * bars.definition().strength.limit, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(BarSlip, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

} // namespace
} // namespace velmora
