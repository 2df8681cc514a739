#include "core/Information.h"
#include "core/Vector.h"
#include "core/stream/DummyStream.h"
#include "domain/response/Response.h"
#include "support/contract/UniaxialContract.h"

#include <cmath>
#include <memory>

namespace velmora {
namespace {

// fpc 30 and epsc0 0.002 (either sign): Ec = 30000, ft = 0.31 sqrt(30), the uncracked modulus
// 3875 sqrt(30). Unloading from the descending branch at (-0.004, -80/3) runs at 0.8 Ec to zero
// stress at -0.004 + (80/3)/24000 and then on toward the cracking point.
const double ft = 0.31 * std::sqrt(30.0);
const double intercept = -0.004 + 80.0 / 3 / 24000;
const double towardCracking = ft / (0.00008 - intercept);

const UniaxialRow rows[] = {
    {.name = "ConcreteZ01",
     .definitions = "ConcreteZ01 1 30 0.002",
     .amplitude = 0.006,
     .points = {{-0.001, -22.5, 15000},
                {-0.002, -30, 0},
                {-0.004, -30 * (1 - 1.0 / 9), 2 * -30 * (1.0 / 3) / (0.002 * 3)},
                {-0.003, -80.0 / 3 + 24000 * 0.001, 24000},
                {0, towardCracking * -intercept, towardCracking},
                {0.0001, ft* std::pow(0.8, 0.4),
                 -0.4 * ft* std::pow(0.00008, 0.4) * std::pow(0.0001, -1.4)},
                {-0.02, -6, 0}}},
    {.name = "ConcreteZ01InTension",
     .definitions = "ConcreteZ01Material 1 -30 -0.002",
     .amplitude = 0.0004,
     .points = {{0.00008, ft, 3875 * std::sqrt(30.0)}, {-0.01, -6, 0}}},
    // E1 = 21000; the straight start meets the parabola at e = 0.6. A reversal at e = 0.75 rejoins
    // the envelope at its own strain, since its stress is short of the peak.
    {.name = "ConcreteL01",
     .definitions = "ConcreteL01 1 -30 -0.002",
     .amplitude = 0.006,
     .points = {{-0.0005, -10.5, 21000},
                {-0.0012, -25.2, 21000},
                {-0.0015, -28.125, 7500},
                {-0.001, -28.125 + 21000 * 0.0005, 21000},
                {-0.0014, -28.125 + 21000 * 0.0001, 21000},
                {-0.0016, -28.8, 6000}}},
    {.name = "ConcreteL01Material",
     .definitions = "ConcreteL01Material 1 30 0.002",
     .amplitude = 0.0004,
     .points = {{0.00005, 3875 * std::sqrt(30.0) * 0.00005, 3875 * std::sqrt(30.0)}}},
};
INSTANTIATE_TEST_SUITE_P(MembraneConcrete, UniaxialContract, testing::ValuesIn(rows), nameOfRow);

using MembraneConcrete = UniaxialFixture;

/// The handles a membrane asks of its concrete, driven as a membrane drives them.
struct Membrane {
    explicit Membrane(UniaxialMaterial& concrete) : concrete(concrete) {
        const std::string_view setWords[] = {"setWallVar"};
        const std::string_view pdWords[] = {"getPD"};
        DummyStream quiet;
        walls = concrete.setResponse(setWords, quiet);
        pd = concrete.setResponse(pdWords, quiet);
    }

    /// Steps 1 to 4: the wall variables, the trial strain, the stress and the coupling.
    double trial(double strain, double perpendicular, double fourth = 1) {
        walls->getInformation().setVector({2.0, 1.0, 1.0, fourth, perpendicular});
        EXPECT_EQ(walls->getResponse(), 0);
        EXPECT_EQ(concrete.setTrialStrain(strain), 0);
        EXPECT_EQ(pd->getResponse(), 0);
        return pd->getInformation().doubleValue;
    }

    UniaxialMaterial& concrete;
    std::unique_ptr<Response> walls, pd;
};

// The coupling is the derivative of the stress with respect to the perpendicular strain, on
// the parabola and on the descending branch, for both laws (the second at a deviation of 10
// degrees), and 0 where zeta sits at a bound or the strain is not tensile.
TEST_F(MembraneConcrete, CouplingIsTheDerivativeOfTheStressByThePerpendicularStrain) {
    for (const auto& [definition, fourth] :
         {std::pair{"ConcreteZ01 1 -30 -0.002", 1.0}, std::pair{"ConcreteZ01 1 -30 -0.002", 2.0},
          std::pair{"ConcreteL01 1 -30 -0.002", 10.0}}) {
        SCOPED_TRACE(definition);
        const auto material = make(definition);
        ASSERT_TRUE(material);
        Membrane membrane(*material);
        ASSERT_TRUE(membrane.walls && membrane.pd);
        const double perpendicular = 0.002;
        const double h = 1e-7;
        int nonzero = 0;
        for (const double strain : {-0.0003, -0.0008, -0.0012, -0.002, -0.003, -0.004}) {
            membrane.trial(strain, perpendicular + h, fourth);
            const double above = material->getStress();
            membrane.trial(strain, perpendicular - h, fourth);
            const double below = material->getStress();
            const double coupling = membrane.trial(strain, perpendicular, fourth);
            EXPECT_NEAR(coupling, (above - below) / (2 * h), 1e-5 * std::abs(coupling) + 1e-6)
                << strain;
            nonzero += coupling != 0;
            material->commitState();
        }
        EXPECT_GE(nonzero, 4);
        EXPECT_EQ(membrane.trial(-0.005, 0), 0);
        EXPECT_EQ(membrane.trial(-0.005, 1e-6), 0); // zeta = 0.9
        EXPECT_EQ(membrane.trial(-0.005, 1.0), 0);  // zeta = 0.25
    }
}

// zeta = 5.8 / sqrt(30 (1 + 400 e1 / eta)): the softened parabola peaks at zeta fpc at zeta epsc0,
// and its descending branch heads for 4 epsc0 as P (1 - u^n).
TEST_F(MembraneConcrete, PerpendicularTensionSoftensTheEnvelope) {
    const auto material = make("ConcreteZ01 1 -30 -0.002");
    Membrane membrane(*material);
    const double zeta = 5.8 / std::sqrt(30 * (1 + 400 * 0.002 / 2));
    membrane.trial(-0.002 * zeta, 0.002, 2);
    EXPECT_NEAR(material->getStress(), -30 * zeta, 1e-9);
    EXPECT_NEAR(material->getTangent(), 0, 1e-6);
    material->commitState();
    const double e = 2.5;
    const double u = (e - 1) / (4 / zeta - 1);
    membrane.trial(-0.002 * zeta * e, 0.002, 2);
    EXPECT_NEAR(material->getStress(), -30 * zeta * (1 - u * u), 1e-9);
    // The L01 at a deviation of 24 degrees has lost all softening capacity: zeta = 0.25.
    const auto angled = make("ConcreteL01 1 -30 -0.002");
    Membrane skewed(*angled);
    skewed.trial(-0.0005, 0.001, 24);
    EXPECT_NEAR(angled->getStress(), -30 * 0.25 * (2 - 1), 1e-9);
}

// The exponent, the factors and the damage come from the wall variables, and a copy keeps them.
TEST_F(MembraneConcrete, CopyKeepsTheWallVariables) {
    const auto material = make("ConcreteZ01 1 -30 -0.002");
    Membrane membrane(*material);
    membrane.walls->getInformation().setVector({3.0, 1.0, 0.5, 1.0, 0.0});
    ASSERT_EQ(membrane.walls->getResponse(), 0);
    const auto copy = material->getCopy();
    ASSERT_EQ(copy->setTrialStrain(-0.004), 0);
    EXPECT_NEAR(copy->getStress(), 0.5 * -30 * (1 - 1.0 / 27), 1e-9);
    EXPECT_DOUBLE_EQ(copy->getInitialTangent(), 30000);
    EXPECT_DOUBLE_EQ(make("ConcreteL01 1 -30 -0.002")->getInitialTangent(), 1.7 * 15000);
}

} // namespace
} // namespace velmora
