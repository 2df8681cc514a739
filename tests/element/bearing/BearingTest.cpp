#include "core/Information.h"
#include "core/numeric/Vec3.h"
#include "core/stream/DummyStream.h"
#include "domain/response/Response.h"
#include "element/bearing/BesselI0.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"

#include <cmath>
#include <limits>

namespace velmora {
namespace {

using Tangent = ElementRow::Tangent;

const std::string laws = "uniaxialMaterial Elastic 1 1e4; uniaxialMaterial Elastic 2 500; "
                         "uniaxialMaterial Steel01 3 5 300 0.1; ";
const std::string inPlane = laws + "node 1 1 2; node 2 1.5 3.5; ";
const std::string inSpace = laws + "node 1 1 2 -1; node 2 3 5 5; ";

const std::string hdr = "element HDR 1 1 2 1 2000 0.1 0.5 0.002 0.01 10 20 -5 3 4 2 30 0.5 0.8 "
                        "0.3 2 2 3 6 1 0 0 20 0.75 1 0.5 2";

// Sliders stand under a compression of 1000 from the start: material 4 is pressed by 1.
const std::string sliders = "uniaxialMaterial Elastic 5 1e3; uniaxialMaterial InitStrain 4 5 -1; "
                            "frictionModel VelDependent 1 0.08 0.12 5; ";

// Inner surfaces 1 and 2 reach their capacity of 0.05 first, the outer ones at 0.35.
const std::string triplePendulumSurfaces =
    "0.4 0.4 2 2 0.3 0.3 0.9 0.9 0.2 0.2 0.2 0.2 0.02 0.02 0.06 0.1 0.05 0.05 0.1 0.1 0.3";
const std::string triplePendulum = "node 1 0 0 0; node 2 0 0 0.3; element TFP_Bearing 1 1 2 " +
                                   triplePendulumSurfaces + " 1000 1e4 0.001";

// A slider's normal force turns with the rotations, which its tangent leaves out, and the
// axial force's moments make rigid rotations cost force.
ElementRow slider(ElementRow row) {
    row.rigid = ElementRow::Rigid::Translation;
    row.tangent = Tangent::Unchecked;
    row.startsAtInitialStiffness = false;
    return row;
}

// With P-Delta the tangent leaves out how the axial force changes the moments.
const ElementRow rows[] = {
    {.name = "PlasticityInThePlane",
     .ndm = 2,
     .ndf = 3,
     .script = inPlane + "element elastomericBearing 1 1 2 100 3 0.1 0.05 2 -P 1 -Mz 3 "
                         "-shearDist 0.3 -doRayleigh -mass 4",
     .amplitude = 0.2,
     .totalMass = 4,
     .tangent = Tangent::Initial},
    {.name = "PlasticityInSpace",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element elastomericBearing 1 1 2 100 3 0.1 0.05 2.5 -P 1 -T 2 -My 3 "
                         "-Mz 2 -orient 1 0 0 -mass 2",
     .amplitude = 0.2,
     .totalMass = 2,
     .tangent = Tangent::Initial,
     .takesRayleighDamping = false},
    {.name = "BoucWenInThePlane",
     .ndm = 2,
     .ndf = 3,
     .script = inPlane + "element elastomericBearingBoucWen 1 1 2 100 3 0.1 0.05 2 1 0.5 0.5 "
                         "-P 1 -Mz 3 -orient 1 3 0 -3 1 0 -mass 3",
     .amplitude = 0.2,
     .totalMass = 3,
     .tangent = Tangent::Initial,
     .takesRayleighDamping = false},
    {.name = "BoucWenInSpace",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element elastomericBearingBoucWen 1 1 2 100 3 0.1 0.05 2 2 0.6 0.4 "
                         "-P 1 -T 2 -My 3 -Mz 2 -shearDist 0.2 -doRayleigh -iter 40 1e-10",
     .amplitude = 0.2,
     .tangent = Tangent::Initial},
    {.name = "FibreReinforcedInThePlane",
     .ndm = 2,
     .ndf = 3,
     .script = inPlane + "element elastomericBearingUFRP 1 1 2 0.05 20 -4 1 -0.5 0.1 5 0 1 0.5 "
                         "0.5 -P 1 -Mz 3 -mass 1",
     .amplitude = 0.2,
     .totalMass = 1,
     .tangent = Tangent::Initial,
     .takesRayleighDamping = false},
    {.name = "LeadRubber",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element LeadRubberX 1 1 2 10 0.1 1 2000 0.1 0.5 0.002 0.01 10 "
                         "2 3 6 1 0 0 15 0.6 1 0.4 2 0",
     .amplitude = 0.2,
     .totalMass = 2,
     .tangent = Tangent::Initial,
     .takesRayleighDamping = false},
    {.name = "ElastomericCoupled",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element ElastomericX 1 1 2 10 0.1 1 2000 0.1 0.5 0.002 0.01 10 "
                         "2 3 6 1 0 0 10 0.5 1 0.5 2",
     .amplitude = 0.2,
     .totalMass = 2,
     .tangent = Tangent::Initial,
     .takesRayleighDamping = false},
    {.name = "HighDamping",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + hdr,
     .amplitude = 0.2,
     .totalMass = 2,
     // The hysteretic force starts at b1 in the direction of the first motion.
     .tangent = Tangent::Unchecked,
     .takesRayleighDamping = false},
    slider(
        {.name = "FlatSliderInThePlane",
         .ndm = 2,
         .ndf = 3,
         .script = inPlane + sliders +
                   "element flatSliderBearing 1 1 2 1 1000 -P 4 -Mz 3 -shearDist 0.3 -doRayleigh "
                   "-mass 4",
         .amplitude = 0.2,
         .totalMass = 4}),
    slider({.name = "FlatSliderInSpace",
            .ndm = 3,
            .ndf = 6,
            .script = inSpace + sliders +
                      "element flatSliderBearing 1 1 2 1 1000 -P 4 -T 2 -My 3 -Mz 2 -orient 1 0 0 "
                      "-mass 2",
            .amplitude = 0.2,
            .totalMass = 2,
            .takesRayleighDamping = false}),
    slider({.name = "PendulumInThePlane",
            .ndm = 2,
            .ndf = 3,
            .script = inPlane + sliders +
                      "element singleFPBearing 1 1 2 1 4 5000 -P 4 -Mz 3 -shearDist 0.4 -mass 2",
            .amplitude = 0.2,
            .totalMass = 2,
            .takesRayleighDamping = false}),
    slider({.name = "PendulumInSpace",
            .ndm = 3,
            .ndf = 6,
            .script = inSpace + sliders +
                      "element singleFPBearing 1 1 2 1 4 5000 -P 4 -T 2 -My 3 -Mz 2 -inclVertDisp "
                      "-doRayleigh",
            .amplitude = 0.2}),
    slider({.name = "PostSlipInThePlane",
            .ndm = 2,
            .ndf = 3,
            .script = inPlane + sliders +
                      "element RJWatsonEqsBearing 1 1 2 1 1000 50 20 1.5 -P 4 -Mz 3 -mass 3",
            .amplitude = 0.2,
            .totalMass = 3,
            .takesRayleighDamping = false}),
    slider({.name = "PostSlipInSpace",
            .ndm = 3,
            .ndf = 6,
            .script = inSpace + sliders +
                      "element RJWatsonEqsBearing 1 1 2 1 1000 50 20 1.5 -P 4 -T 2 -My 3 -Mz 2 "
                      "-shearDist 0.6 -doRayleigh",
            .amplitude = 0.2}),
    slider({.name = "PressureTemperatureVelocityPendulum",
            .ndm = 3,
            .ndf = 6,
            .script =
                inSpace + sliders +
                "element FPBearingPTV 1 1 2 0.08 1 100 1 1e-6 20 1 5 4 0.1 5000 4 2 3 2 1 0 0 0 1 "
                "0 0.4 1 2 25 1e-12 3",
            .amplitude = 0.2,
            .totalMass = 2}),
    {.name = "ModifiedBoucWen",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element elastomericBearingBoucWenMod 1 1 2 100 10 1 2000 0.1 0.5 0.002 "
                         "0.01 10 0.1 0.05 2 2 0.5 0.5 -PMod 0.1 1 -doRayleigh -mass 2 -orient 0 "
                         "0 1",
     .amplitude = 0.2,
     .totalMass = 2,
     .tangent = Tangent::Unchecked,
     .restorable = false},
    {.name = "MultipleShearSpring",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element multipleShearSpring 1 1 2 6 -mat 3 -mass 2",
     .amplitude = 0.2,
     .totalMass = 2,
     .restorable = false},
    {.name = "MultipleShearSpringWithALimit",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element MSS 1 1 2 5 -nMat 3 3 1 3 3 -lim 0.05 -orient 1 0 0 0 0 1",
     .amplitude = 0.2,
     // The given local x is not the chord.
     .rigid = ElementRow::Rigid::Translation,
     // Beyond the limit the factors follow the amplitude, which the tangent leaves out.
     .tangent = Tangent::Unchecked,
     .restorable = false},
    {.name = "BiaxialHighDampingRubber",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element YamamotoBiaxialHDR 1 1 2 1 0.05 0.002 0.02 -coRS 0.8 1.2 -mass 2",
     .amplitude = 0.05,
     .totalMass = 2,
     // The tangent is the initial stiffness throughout.
     .tangent = Tangent::Unchecked,
     .restorable = false},
    {.name = "MultipleShearAndNormalSprings",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + "element KikuchiBearing 1 1 2 -shape round -size 0.5 0.1 -nMSS 6 -matMSS "
                         "3 -nMNS 3 -matMNS 1 -lambda 1 -mass 2",
     .amplitude = 0.05,
     .totalMass = 2,
     .rigid = ElementRow::Rigid::Translation,
     // The offsets of the middle part are those of the last commit.
     .tangent = Tangent::Unchecked,
     .startsAtInitialStiffness = false,
     .restorable = false,
     // Each update corrects the internal planes once, from the residual of the trial before.
     .replayTolerance = 1e-6},
    {.name = "TriplePendulum",
     .ndm = 3,
     .ndf = 3,
     .script = triplePendulum,
     .amplitude = 0.1,
     .rigid = ElementRow::Rigid::Translation,
     // The explicit scheme takes the tangent at the start of the increment.
     .tangent = Tangent::Unchecked,
     // The initial stiffness is the last tangent, which a restore takes at the committed state.
     .startsAtInitialStiffness = false},
    {.name = "TriplePendulumWithRotations",
     .ndm = 3,
     .ndf = 6,
     .script = triplePendulum,
     .amplitude = 0.1,
     .rigid = ElementRow::Rigid::Translation,
     .tangent = Tangent::Unchecked,
     .startsAtInitialStiffness = false},
    {.name = "TripleFrictionPendulum",
     .ndm = 3,
     .ndf = 6,
     .script = "frictionModel Coulomb 1 0.02; frictionModel Coulomb 2 0.05; "
               "frictionModel Coulomb 3 0.1; node 1 0 0 0; node 2 0 0 0.5; "
               "element TripleFrictionPendulum 1 1 2 1 2 3 0.4 2 3 0.2 0.3 0.3 1000 0.001 1e5 "
               "1e3 0.1 1e-6",
     .amplitude = 0.1,
     .rigid = ElementRow::Rigid::Translation,
     // The moments depend on the offset and the height, which the tangent leaves out.
     .tangent = Tangent::Unchecked,
     .startsAtInitialStiffness = false,
     .takesRayleighDamping = false},
};

INSTANTIATE_TEST_SUITE_P(Bearings, ElementContract, testing::ValuesIn(rows), nameOfRow);

/// Without an axial force the tangent is exact, through yield and the coupling of the shears.
TEST(ElastomericBearingPlasticity3d, TangentIsExactWithoutAxialForce) {
    ElementRig rig(3, 6,
                   inSpace + "uniaxialMaterial Elastic 4 0; element elastomericBearing 1 1 2 100 3 "
                             "0.1 0.05 2.5 -P 4 -T 2 -My 3 -Mz 2 -orient 1 0 0");
    const Vector displaced{0.1, 0, 0.2, 0.01, 0.03, -0.02, 0, -0.3, -0.4, 0.05, 0, 0.02};
    rig.moveTo(displaced);
    EXPECT_TRUE(
        near(rig.element().getTangentStiff(), rig.differenceTangent(displaced, 1e-6), 1e-4));
}

/// The heat of the lead core's hysteresis raises its temperature, which lowers its strength; with
/// no conduction the rise would be the heat over the core's capacity.
TEST(LeadRubberX, LosesStrengthAsItsCoreHeats) {
    ElementRig rig(3, 6,
                   "node 1 0 0 0; node 2 0 0 1; element LeadRubberX 1 1 2 10 0.1 1 2000 0.1 0.5 "
                   "0.002 0.01 10 0 0 1 -1 0 0 10 0.75 1 0.5 0 0 0 11200 130 50 1.41e-5 0 0 0 0 "
                   "1");
    const auto response = [&](int id) {
        Information info;
        rig.element().getResponse(id, info);
        return info.vectorValue;
    };
    constexpr int zResponse = 6, parameterResponse = 9;
    // Node 2 moves along -X, the local y, at 0.5 a second.
    Vector velocity(12), displacement(12);
    velocity(6) = -0.5;
    constexpr double dt = 0.1;
    Vector z;
    double before = 0;
    for (int step = 1; step <= 3; ++step) {
        rig.domain().setCurrentTime(step * dt);
        displacement(6) = -0.5 * step * dt;
        rig.setRates(velocity, Vector(12));
        rig.moveTo(displacement);
        rig.commit();
        const Vector parameters = response(parameterResponse);
        const double DeltaT = parameters(4), qYield = parameters(5);
        EXPECT_NEAR(qYield, 10 * std::exp(-0.0069 * DeltaT), 1e-12);
        if (step == 1) {
            // Nothing has yielded at the start of the first step.
            EXPECT_EQ(DeltaT, 0);
        } else {
            const double radius = 0.05, capacity = 11200 * 130 * (9 * 0.002 + 0.1);
            const double heat =
                std::hypot(z(0), z(1)) * 10 * 0.5 / (3.14159 * radius * radius) * dt / capacity;
            EXPECT_GT(DeltaT - before, 0);
            EXPECT_LT(DeltaT - before, heat);
        }
        before = parameters(4);
        z = response(zResponse);
    }
}

/// The shear of a hysteretic bearing after the domain's revert, which updates every element at its
/// committed displacements, and after an iterate that comes back to them.
TEST(HystereticBearings, ComeBackToTheCommittedShear) {
    const std::pair<int, std::string> models[] = {
        {2, inPlane + "element elastomericBearingBoucWen 1 1 2 100 3 0.1 0 2 1 0.5 0.5 -P 1 -Mz 3"},
        {2,
         inPlane + "element elastomericBearingUFRP 1 1 2 0.05 20 0 0 0 0 5 0 1 0.5 0.5 -P 1 -Mz 3"},
        {3, inSpace + "element elastomericBearingBoucWen 1 1 2 100 3 0.1 0 2 1 0.5 0.5 -P 1 -T 2 "
                      "-My 3 -Mz 2"},
        {3, inSpace + "element LeadRubberX 1 1 2 10 0.1 1 2000 0.1 0.5 0.002 0.01 10"},
        {3, inSpace + "element ElastomericX 1 1 2 10 0.1 1 2000 0.1 0.5 0.002 0.01 10"},
        {3, inSpace + hdr},
    };
    for (const auto& [ndm, script] : models) {
        ElementRig rig(ndm, ndm == 3 ? 6 : 3, script);
        const Vector committed = 0.05 * scatter(rig.numDOF(), 1);
        rig.moveTo(committed);
        rig.commit();
        // A commit may change what the bearing answers at the same displacements.
        const Vector expected = rig.moveTo(committed);
        const Matrix tangent = rig.element().getTangentStiff();
        const Vector abandoned = 0.2 * scatter(rig.numDOF(), 2);

        rig.moveTo(abandoned);
        EXPECT_TRUE(near(rig.moveTo(committed), expected, 1e-12)) << script;
        rig.moveTo(abandoned);
        ASSERT_EQ(rig.domain().revertToLastCommit(), 0);
        EXPECT_TRUE(near(rig.element().getResistingForce(), expected, 1e-12)) << script;
        EXPECT_TRUE(near(rig.element().getTangentStiff(), tangent, 1e-9)) << script;
    }
}

/// A trial that slid and was abandoned leaves no slip behind: a later trial that sticks measures
/// its elastic force from the committed slip, and so does the commit after it.
TEST(SlidingBearings, StickingForgetsAnAbandonedSlip) {
    const std::string scripts[] = {
        inPlane + sliders + "element flatSliderBearing 1 1 2 1 1000 -P 4 -Mz 3",
        inSpace + sliders + "element flatSliderBearing 1 1 2 1 1000 -P 4 -T 2 -My 3 -Mz 2",
    };
    for (const std::string& script : scripts) {
        ElementRig rig(script.find("-T") == std::string::npos ? 2 : 3,
                       script.find("-T") == std::string::npos ? 3 : 6, script);
        const Vector rest(rig.numDOF());
        const Vector atRest = rig.moveTo(rest);
        const Vector far = 0.5 * scatter(rig.numDOF(), 1);
        rig.moveTo(far);
        rig.moveTo(0.001 * scatter(rig.numDOF(), 1));
        rig.commit();
        EXPECT_TRUE(near(rig.moveTo(rest), atRest, 1e-9)) << script;
    }
}

/// Upright on node 1 with a compression of 1000; node 2 moves along local y, which is -X.
const std::string upright = sliders + "uniaxialMaterial Elastic 2 500; node 1 0 0; node 2 0 1; ";

/// While a pendulum slides its shear stiffness is the pendulum's N/R alone.
TEST(SingleFPSimple2d, SlidesWithThePendulumStiffness) {
    ElementRig rig(2, 3, upright + "element singleFPBearing 1 1 2 1 2 5000 -P 4 -Mz 2");
    const double u = 0.3, slope = 0.08 + u / 2, N = 1000 / (1 - slope * u / 2);
    Vector displaced(6);
    displaced(3) = -u;
    const Vector force = rig.moveTo(displaced);
    EXPECT_NEAR(force(3), -N * slope, 1e-9);
    EXPECT_NEAR(rig.element().getTangentStiff()(3, 3), N / 2, 1e-9);
}

/// The post-slip bearing puts the axial force's moment on the drift at node J, and the shear's
/// at node I over the whole height.
TEST(RJWatsonEQS2d, StandsItsDriftMomentAtNodeJ) {
    ElementRig rig(2, 3, upright + "element RJWatsonEqsBearing 1 1 2 1 1000 10 0 2 -P 4 -Mz 2");
    const double u = 0.3, shear = 0.08 * 1000 + 10 * u;
    Vector displaced(6);
    displaced(3) = -u;
    const Vector force = rig.moveTo(displaced);
    EXPECT_NEAR(force(3), -shear, 1e-9);
    EXPECT_NEAR(force(2), -shear, 1e-9);
    EXPECT_NEAR(force(5), -1000 * u, 1e-9);
}

/// I0 at published points and where the branches of its evaluation meet.
TEST(BesselI0, AgreesWithItsPublishedValues) {
    EXPECT_EQ(besselI0(0), 1);
    const std::pair<double, double> points[] = {
        {1, 1.2660658777520082}, {8, 427.5641157218048}, {12.5, 30596.33515578515}};
    for (const auto& [x, value] : points) {
        EXPECT_NEAR(besselI0(x), value, 8 * std::numeric_limits<double>::epsilon() * value) << x;
        EXPECT_EQ(besselI0(-x), besselI0(x));
    }
    EXPECT_TRUE(std::isinf(besselI0(1000)));
    EXPECT_TRUE(std::isnan(besselI0(std::nan(""))));
}

/// An upright pendulum in space pressed by 1000, heating with a temperature factor, at rest.
const std::string heated =
    sliders + "uniaxialMaterial Elastic 2 500; node 1 0 0 0; node 2 0 0 1; "
              "element FPBearingPTV 1 1 2 0.1 0 0 1 1e-6 20 0 0 2.0 0.1 1000 4 2 2 2 0 0 1 0 1 0 "
              "0 0 0 25 1e-12 3";

Vector responseOf(Element& element, std::string_view word) {
    DummyStream nowhere;
    const auto response = element.setResponse({&word, 1}, nowhere);
    EXPECT_EQ(response->getResponse(), 0);
    return response->getInformation().vectorValue;
}

/// A step that failed and is tried again with a shorter one records its own time, not a time
/// gone back, so the heat history goes on.
TEST(FPBearingPTV, RevertDropsTheRecordsOfAnAbandonedStep) {
    ElementRig rig(3, 6, heated);
    Vector displaced(12);
    displaced(7) = 0.05;
    for (double time : {1.0, 2.0}) {
        rig.domain().setCurrentTime(time);
        displaced(7) = 0.05 * time;
        rig.moveTo(displaced);
        rig.commit();
    }
    rig.domain().setCurrentTime(3);
    displaced(7) = 0.2;
    rig.moveTo(displaced);
    ASSERT_EQ(rig.domain().revertToLastCommit(), 0);
    rig.domain().setCurrentTime(2.5);
    displaced(7) = 0.15;
    rig.moveTo(displaced);
    // The slider is out of the centre: the third record heats it.
    const Vector factors = responseOf(rig.element(), "MuFactors");
    EXPECT_LT(factors(1), 0.99969);
    EXPECT_GT(responseOf(rig.element(), "temperature")(0), 20);
}

/// Without an axial force the bearing carries nothing; at rest its rocking springs still turn.
TEST(FPBearingPTV, CarriesNothingWithoutAxialForceAndRocksAtRest) {
    ElementRig rig(3, 6, heated);
    Vector displaced(12);
    displaced(7) = 0.05;
    // About X, which is local -z.
    displaced(9) = 0.01;
    rig.moveTo(displaced);
    const Vector pressed = responseOf(rig.element(), "basicForce");
    EXPECT_NEAR(pressed(5), -500 * 0.01, 1e-12);
    EXPECT_GT(std::abs(pressed(1)), 1);
    // An axial deformation of 1 takes the initial compression away exactly.
    displaced(8) = 1;
    rig.moveTo(displaced);
    EXPECT_EQ(responseOf(rig.element(), "basicForce"), Vector(6));
}

/// A reverted bearing that does not move in shear stands at its committed z.
TEST(ElastomericBearingBoucWenMod3d, RevertsToItsCommittedHysteresis) {
    ElementRig rig(3, 6,
                   "node 1 0 0 0; node 2 0 0 1; element elastomericBearingBoucWenMod 1 1 2 100 10 "
                   "1 2000 0 0.5 0.002 0.01 10 0 0 2 2 0.5 0.5 -orient 0 0 1 0 1 0");
    Vector displaced(12);
    displaced(7) = 0.1;
    const Vector abandoned = rig.moveTo(displaced);
    EXPECT_GT(std::abs(abandoned(7)), 1);
    ASSERT_EQ(rig.domain().revertToLastCommit(), 0);
    EXPECT_EQ(rig.moveTo(Vector(12)), Vector(12));
    EXPECT_EQ(responseOf(rig.element(), "z"), Vector(2));
}

/// The shear block of the tangent of sliders in space, sliding obliquely, against differences of
/// the force: the circle of the flat slider and of the post-slip bearing. The pendulums' tangents
/// leave out how the radii and the normal force follow the shears; along one direction alone the
/// sliding tangent of the pressure-dependent one is its pendulum's N/Sy.
TEST(SlidingBearings, ShearTangentsMatchTheForce) {
    const std::string upright =
        sliders + "uniaxialMaterial Elastic 2 500; node 1 0 0 0; node 2 0 0 1; ";
    const std::string bearings[] = {
        "element flatSliderBearing 1 1 2 1 1000 -P 4 -T 2 -My 2 -Mz 2",
        "element RJWatsonEqsBearing 1 1 2 1 1000 50 20 1.5 -P 4 -T 2 -My 2 -Mz 2",
    };
    for (const std::string& bearing : bearings) {
        ElementRig rig(3, 6, upright + bearing);
        Vector displaced(12);
        displaced(6) = -0.3;
        displaced(7) = 0.4;
        rig.moveTo(displaced);
        const Matrix tangent = rig.element().getTangentStiff();
        const Matrix differences = rig.differenceTangent(displaced, 1e-7);
        for (int i : {6, 7})
            for (int j : {6, 7})
                EXPECT_NEAR(tangent(i, j), differences(i, j), 1e-5 * std::abs(tangent(7, 7)))
                    << bearing << " " << i << " " << j;
    }
    ElementRig rig(3, 6,
                   upright +
                       "element FPBearingPTV 1 1 2 0.08 0 0 0 1e-6 20 0 0 3 0.1 5000 4 2 2 2 0 "
                       "0 1 0 1 0 0 0 0 25 1e-12 3");
    Vector displaced(12);
    displaced(7) = 0.4;
    rig.moveTo(displaced);
    // Local y is Y: the slope of the sphere at 0.4, with N = 1000.
    EXPECT_NEAR(rig.element().getTangentStiff()(7, 7), 1000 / std::sqrt(9 - 0.16), 1e-9);
}

/// Sliders are drawn as two segments through a point near node I: moved by both nodes for the
/// flat slider, rigidly with node J for the pendulum.
TEST(SlidingBearings, AreDrawnInTwoSegments) {
    const std::pair<std::string, double> cases[] = {
        {"element flatSliderBearing 1 1 2 1 1000 -P 4 -Mz 2", 2 * 0.1},
        {"element singleFPBearing 1 1 2 1 2 5000 -P 4 -Mz 2", 2 * (0.1 + 0.2 * 1)},
    };
    for (const auto& [bearing, bend] : cases) {
        ElementRig rig(2, 3, upright + bearing);
        rig.moveTo({0, 0, 0, 0.1, 0, 0.2});
        rig.commit();
        RecordingRenderer renderer;
        EXPECT_EQ(rig.element().displaySelf(renderer, 0, 2, {}), 0);
        ASSERT_EQ(renderer.shapes.size(), 2u) << bearing;
        EXPECT_TRUE(near(renderer.shapes[0].points, Matrix{{0, 0, 0}, {bend, 0, 0}}, 1e-15));
        EXPECT_TRUE(near(renderer.shapes[1].points, Matrix{{bend, 0, 0}, {0.2, 1, 0}}, 1e-15));
    }
}

/// The triple pendulum is drawn from node I to the point of node I carried rigidly with node J
/// (its translation and its rotation over the height), then to node J; a mode the nodes lack draws
/// it undeformed.
TEST(TripleFrictionPendulum, IsDrawnInTwoSegments) {
    ElementRig rig(3, 6,
                   "frictionModel Coulomb 1 0.02; frictionModel Coulomb 2 0.05; "
                   "frictionModel Coulomb 3 0.1; node 1 0 0 0; node 2 0 0 0.5; "
                   "element TripleFrictionPendulum 1 1 2 1 2 3 0.4 2 3 0.2 0.3 0.3 1000 0.001 "
                   "1e5 1e3 0.1 1e-6");
    rig.moveTo({0.001, 0, 0, 0, 0, 0, 0.002, 0.001, 0, 0.004, 0.002, 0});
    rig.commit();
    RecordingRenderer renderer;
    EXPECT_EQ(rig.element().displaySelf(renderer, 0, 2, {}), 0);
    ASSERT_EQ(renderer.shapes.size(), 2u);
    EXPECT_TRUE(near(
        renderer.shapes[0].points,
        Matrix{{0.002, 0, 0}, {2 * (0.002 - 0.5 * 0.002), 2 * (0.001 + 0.5 * 0.004), 0}}, 1e-15));
    EXPECT_TRUE(
        near(renderer.shapes[1].points,
             Matrix{{2 * (0.002 - 0.5 * 0.002), 2 * (0.001 + 0.5 * 0.004), 0}, {0.004, 0.002, 0.5}},
             1e-15));
    RecordingRenderer undeformed;
    EXPECT_EQ(rig.element().displaySelf(undeformed, -1, 2, {}), 0);
    ASSERT_EQ(undeformed.shapes.size(), 2u);
    EXPECT_TRUE(near(undeformed.shapes[0].points, Matrix{{0, 0, 0}, {0, 0, 0}}, 1e-15));
    EXPECT_TRUE(near(undeformed.shapes[1].points, Matrix{{0, 0, 0}, {0, 0, 0.5}}, 1e-15));
}

/// Without rotations or axial deformation the end forces of a slider in space balance about every
/// axis in the displaced position: the axial force's moments over the drift and the shears'
/// torsion over it.
TEST(SlidingBearings, BalanceInTheirDisplacedPosition) {
    const std::string upright =
        sliders + "uniaxialMaterial Elastic 2 500; node 1 0 0 0; node 2 0 0 1; ";
    const std::string bearings[] = {
        "element flatSliderBearing 1 1 2 1 1000 -P 4 -T 2 -My 2 -Mz 2 -shearDist 0.3",
        "element RJWatsonEqsBearing 1 1 2 1 1000 50 20 1.5 -P 4 -T 2 -My 2 -Mz 2 -shearDist 0.3",
    };
    for (const std::string& bearing : bearings) {
        ElementRig rig(3, 6, upright + bearing);
        const Vector displaced{0, 0, 0, 0, 0, 0, -0.03, 0.5, 0, 0, 0, 0};
        const Vector force = rig.moveTo(displaced);
        const Vec3 positions[] = {{0, 0, 0}, {-0.03, 0.5, 1}};
        Vec3 moment{0, 0, 0};
        for (int end = 0; end < 2; ++end) {
            const Vec3 f{force(6 * end), force(6 * end + 1), force(6 * end + 2)};
            const Vec3 m{force(6 * end + 3), force(6 * end + 4), force(6 * end + 5)};
            moment = moment + crossProduct(positions[end], f) + m;
        }
        EXPECT_NEAR(moment.norm(), 0, 1e-9 * force.Norm()) << bearing;
    }
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

/// Node 2 of the triple pendulum, on 3 DOFs a node, moves to each point in turn and commits; the
/// forces of the steps, end to end.
Vector followTriplePendulum(ElementRig& rig, const std::vector<Vec3>& points, int first = 0) {
    Vector forces;
    for (std::size_t step = static_cast<std::size_t>(first); step < points.size(); ++step) {
        Vector displacements(6);
        for (int k = 0; k < 3; ++k)
            displacements(3 + k) = points[step][k];
        for (double value : rig.moveTo(displacements))
            forces[forces.Size()] = value;
        rig.commit();
    }
    return forces;
}

/// Out past the capacity of the inner surfaces and back, node 1 pressing down by 0.1.
std::vector<Vec3> triplePendulumPath(int direction) {
    std::vector<Vec3> points;
    for (double u : {0.002, 0.01, 0.03, 0.06, 0.1, 0.14, 0.1, 0.02, -0.05, -0.12, 0.0}) {
        Vec3 point{0, 0, -0.1};
        point[direction] = u;
        points.push_back(point);
    }
    return points;
}

TEST(TFP_Bearing, VerticalSpringCarriesCompressionOnly) {
    ElementRig rig(3, 3, triplePendulum);
    const Vector pressed = rig.moveTo({0, 0, 0.01, 0, 0, 0});
    EXPECT_NEAR(pressed(2), 1e4 * 0.01, 1e-9);
    EXPECT_NEAR(pressed(5), -1e4 * 0.01, 1e-9);
    EXPECT_EQ(rig.element().getTangentStiff()(2, 2), 1e4);
    EXPECT_EQ(rig.element().getTangentStiff()(2, 5), -1e4);

    const Vector lifted = rig.moveTo({0, 0, -0.01, 0, 0, 0});
    EXPECT_EQ(lifted(2), 0);
    EXPECT_EQ(lifted(5), 0);
    EXPECT_EQ(rig.element().getTangentStiff()(5, 5), 1e4 * 2.220446049250313e-16);
}

/// The round device answers a motion along Y as it answers the same motion along X, through
/// sliding and the restrainers of the inner surfaces.
TEST(TFP_Bearing, AnswersAlikeAlongXAndAlongY) {
    Vector alongX, alongY;
    {
        ElementRig rig(3, 3, triplePendulum);
        alongX = followTriplePendulum(rig, triplePendulumPath(0));
    }
    ElementRig rig(3, 3, triplePendulum);
    alongY = followTriplePendulum(rig, triplePendulumPath(1));
    ASSERT_EQ(alongX.Size(), alongY.Size());
    double largest = 0;
    for (int step = 0; step < alongX.Size() / 6; ++step) {
        const int at = 6 * step;
        EXPECT_NEAR(alongY(at + 1), alongX(at), 1e-9 * std::abs(alongX(at)) + 1e-12) << step;
        EXPECT_NEAR(alongY(at + 0), alongX(at + 1), 1e-9) << step;
        largest = std::max(largest, std::abs(alongX(at)));
    }
    // The path reaches well into sliding: more than the pendulum alone would give.
    EXPECT_GT(largest, 1);
}

/// A bearing saved in the middle of its history and restored goes on as if nothing happened; so
/// does one returned to its start, whose vertical force is the initial load again.
TEST(TFP_Bearing, KeepsItsHistoryWhenSavedAndForgetsItAtTheStart) {
    const std::vector<Vec3> path = triplePendulumPath(0);
    Vector expected;
    {
        ElementRig rig(3, 3, triplePendulum);
        expected = followTriplePendulum(rig, path);
    }
    {
        ElementRig rig(3, 3, triplePendulum);
        Vector whole = followTriplePendulum(rig, {path.begin(), path.begin() + 6});
        std::unique_ptr<Element> restored = roundTrip(rig.element());
        ASSERT_TRUE(restored);
        rig.domain().removeElement(1);
        ASSERT_TRUE(rig.domain().addElement(std::move(restored)));
        for (double value : followTriplePendulum(rig, path, 6))
            whole[whole.Size()] = value;
        EXPECT_TRUE(near(whole, expected, 1e-9 * expected.pNorm(0)));
    }

    // Pressed by 0.5 the bearing commits a vertical force of 5000; back at its start it takes
    // the initial load of 1000 again, as a fresh one does in its first step.
    ElementRig rig(3, 3, triplePendulum);
    followTriplePendulum(rig, {{0, 0, -0.5}, {0.05, 0, -0.5}});
    ASSERT_EQ(rig.domain().revertToStart(), 0);
    const Vector first = followTriplePendulum(rig, {path[0]});
    Vector expectedFirst(6);
    for (int k = 0; k < 6; ++k)
        expectedFirst(k) = expected(k);
    EXPECT_TRUE(near(first, expectedFirst, 1e-12 * expectedFirst.pNorm(0)));
}

/// An increment that would need more sub-steps than the bound fails the update.
TEST(TFP_Bearing, FailsAnIncrementOfTooManySubSteps) {
    ElementRig rig(3, 3, triplePendulum);
    // Out at 0.3 the inner surfaces bear on their restrainers, which calls for sub-steps of 1e-4.
    followTriplePendulum(rig, {{0.1, 0, 0}, {0.2, 0, 0}, {0.3, 0, 0}});
    rig.distribute({0, 0, 0, 12.3, 0, 0},
                   [](Node& node, const Vector& share) { node.setTrialDisp(share); });
    ErrorCapture messages;
    EXPECT_LT(rig.element().update(), 0);
    EXPECT_TRUE(messages.contains("more than 100000 sub-steps")) << messages.text();
}

} // namespace
} // namespace velmora

namespace velmora {
namespace {

/// The tangent of the biaxial rubber bearing is its initial stiffness whatever the state.
TEST(YamamotoBiaxialHDR, KeepsItsInitialStiffness) {
    ElementRig rig(3, 6, inSpace + "element YamamotoBiaxialHDR 1 1 2 1 0.05 0.002 0.02");
    const Matrix initial = rig.element().getInitialStiff();
    for (int step = 1; step <= 3; ++step) {
        rig.moveTo(0.02 * step * scatter(12, 1));
        rig.commit();
        EXPECT_TRUE(near(rig.element().getTangentStiff(), initial, 0));
    }
}

} // namespace
} // namespace velmora
