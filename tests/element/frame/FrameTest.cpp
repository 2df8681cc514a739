/*
 * Tests the beam-column elements in two ways. A table of rows, each a model script with the
 * properties expected of it, is generated from combinations of element, transformation and
 * section, and every row runs through the shared element contract. Separate tests then cover what
 * the contract does not: sensitivities under member loads against finite differences, ground
 * motion inertia, allocations, drawing, thermal action and the warping shape functions. Most
 * expected numbers follow from the short models defined here, so a changed coordinate, section or
 * mass has to be carried through to the rows and tests that repeat its value.
 */
#include "core/stream/DummyStream.h"
#include "domain/loads/pattern/LoadPattern.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "element/frame/sectioned/WarpingShape.h"
#include "material/section/elastic/ElasticSections.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/LoggingRenderer.h"
#include "support/contract/ElementContract.h"

#include <cmath>
#include <sstream>

namespace velmora {
namespace {

using Rigid = ElementRow::Rigid;
using Tangent = ElementRow::Tangent;
using Quantities = std::vector<ElementRow::Quantity>;

// The members are 5 and 7 long. Section 1 yields; section 2 is elastic, and deforms in shear.
const std::string inPlane = R"(
    node 1 1 2; node 2 4 6
    uniaxialMaterial Steel01 1 2 1000 0.1
    section Fiber 1 { fiber 0.8 0 0.5 1; fiber 0.1 0 0.3 1; fiber -0.7 0 0.6 1 }
    section Elastic 2 1000 1.4 0.6 400 0.8
)";
// The nodes differ by (2, 3, 6), which gives the length of 7. Section 1 is the fiber section 3
// with an elastic torsional stiffness of 300 added, so its axial and bending parts yield but its
// torsion does not.
const std::string inSpace = R"(
    node 1 1 2 -1; node 2 3 5 5
    uniaxialMaterial Steel01 1 2 1000 0.1
    uniaxialMaterial Elastic 2 300
    section Fiber 3 { fiber 0.8 0.5 0.5 1; fiber 0.7 -0.6 0.3 1; fiber -0.7 0.4 0.6 1
                      fiber -0.6 -0.5 0.4 1 }
    section Aggregator 1 2 T -section 3
    section Elastic 2 1000 1.4 0.6 0.4 400 0.7 0.8 0.9
)";

// Its nodes warp. Section 1 couples shear and warping.
const std::string withWarping = R"(
    node 1 1 2; node 2 4 6
    section ElasticWarpingShear 1 1000 1.4 0.6 400 0.8 0.5 0.1 0.7
)";

// One element command together with the dimension of its model. The name is more than a label:
// rowOf and the drawing test compare it with fixed strings to choose what they expect, so renaming
// an entry can change its checks.
struct Beam {
    std::string name;
    int ndm;
    std::string words; ///< with transformation 1 and a mass of 3 per length
};

const Beam beams[] = {
    {"Elastic", 2, "elasticBeamColumn 1 1 2 1.4 1000 0.6 1 -mass 3 -cMass"},
    {"Elastic", 3, "elasticBeamColumn 1 1 2 1.4 1000 400 0.7 0.4 0.6 1 -mass 3 -cMass"},
    {"Modified", 2, "ModElasticBeam2d 1 1 2 1.4 1000 0.6 4.4 3.9 2.3 1 -rho 3"},
    {"Timoshenko", 2, "ElasticTimoshenkoBeam 1 1 2 1000 400 1.4 0.6 1.1 1 -mass 3 -cMass"},
    {"Timoshenko", 3,
     "ElasticTimoshenkoBeam 1 1 2 1000 400 1.4 0.7 0.4 0.6 1.1 1.2 1 -mass 3 -cMass"},
    {"Displacement", 2, "dispBeamColumn 1 1 2 3 1 1 -mass 3 -cMass"},
    {"Displacement", 3, "dispBeamColumn 1 1 2 3 1 1 -mass 3"},
    // A consistent mass is refused for a lumped one.
    {"DisplacementWithSensitivity", 2, "dispBeamColumnWithSensitivity 1 1 2 3 1 1 -mass 3 -cMass"},
    {"DisplacementWithSensitivity", 3, "dispBeamColumnWithSensitivity 1 1 2 3 1 1 -mass 3"},
    {"Force", 2, "forceBeamColumn 1 1 2 4 1 1 -mass 3 -iter 20 1e-20"},
    {"Force", 3, "forceBeamColumn 1 1 2 1 HingeRadau 1 0.5 1 0.6 2 -mass 3 -iter 20 1e-20"},
    {"CBDI", 2, "forceBeamColumnCBDI 1 1 2 4 2 1 -mass 3 -iter 50 1e-20"},
    {"CSBDI", 2, "forceBeamColumnCSBDI 1 1 2 4 2 1 -mass 3 -iter 50 1e-20"},
    {"ElasticForce", 2, "elasticForceBeamColumn 1 1 2 4 1 1 -mass 3"},
    {"ElasticForce", 3, "elasticForceBeamColumn 1 1 2 1 HingeRadau 1 0.5 1 0.6 2 -mass 3"},
};

// Builds the row of a beam under one transformation. The script defines nodes, materials and
// sections first, then transformation 1, then the element that refers to them. The expectations
// start from the linear case and are altered below for the other transformations.
ElementRow rowOf(const Beam& beam, const std::string& transformation) {
    const bool plane = beam.ndm == 2;
    // The name joins beam, dimension and transformation, as in "Elastic2dLinear", which keeps
    // beams that share a name apart. The masses are 3 per length times the member lengths: 3 · 5 =
    // 15 and 3 · 7 = 21.
    ElementRow row{.name = beam.name + std::to_string(beam.ndm) + "d" + transformation,
                   .ndm = beam.ndm,
                   .ndf = plane ? 3 : 6,
                   .script = (plane ? inPlane : inSpace) + "geomTransf " + transformation +
                             (plane ? " 1" : " 1 1 0 0") + "; element " + beam.words,
                   .amplitude = 0.02,
                   .totalMass = plane ? 15.0 : 21.0,
                   .restorable = beam.name != "ElasticForce",
                   .restoresExactly = true,
                   .replayTolerance = 1e-8};
    if (transformation == "Linear")
        return row;
    // The order of these tests matters. A linear Timoshenko beam has already returned with the
    // defaults, while a corotational one stops here and so is not asked to follow a finite
    // rotation.
    if (transformation == "PDelta" || beam.name == "Timoshenko") {
        row.tangent = Tangent::Initial;
        return row;
    }
    // Only corotational rows get this far. In space just the symmetric part of their tangent is
    // compared, and with a wider tolerance.
    row.rigid = Rigid::FiniteRotation;
    if (!plane) {
        row.tangent = Tangent::SymmetricPart;
        row.tangentTolerance = 1e-3;
    }
    return row;
}

// Starts from rowOf, so its choices by name and transformation hold here too, then replaces the
// mass, since some of these scripts give none, and adds the quantities to differentiate by. Each
// quantity carries the value that the script gives it.
ElementRow sensitivityRow(const Beam& beam, const std::string& transformation, double totalMass,
                          Quantities quantities) {
    ElementRow row = rowOf(beam, transformation);
    row.totalMass = totalMass;
    row.sensitiveTo = std::move(quantities);
    return row;
}

// Collects all rows of the contract: first the 15 beams under three transformations, 45 rows, then
// the rows with sensitivities, and after them the thermal, interaction and warping members, whose
// models differ too much for rowOf alone.
std::vector<ElementRow> rows() {
    std::vector<ElementRow> list;
    for (const Beam& beam : beams)
        for (const char* transformation : {"Linear", "PDelta", "Corotational"})
            list.push_back(rowOf(beam, transformation));

    // The values repeat the script: fy of Steel01 is 2, node 1 has x = 1 and node 2 has y = 6.
    const Quantities common{{"element 1 fy", 2}, {"node 1 coord 1", 1}, {"node 2 coord 2", 6}};
    // No section in the plane model has the tag 3, so "section 3" counts along the member. There
    // the hinge rule places the elastic section 2 with its G of 400.
    Quantities hinged = common;
    hinged.insert(
        hinged.end(),
        {{"element 1 integration lpI", 0.4}, {"element 1 section 3 G", 400}, {"element 1 rho", 3}});
    for (const char* transformation : {"Linear", "Corotational"}) {
        // This command has no -mass, hence the total mass of 0 in place of rowOf's 15.
        list.push_back(sensitivityRow({"DisplacementGradient", 2, "dispBeamColumn 1 1 2 3 1 1"},
                                      transformation, 0, common));
        list.push_back(sensitivityRow(
            {"ForceGradient", 2,
             "forceBeamColumn 1 1 2 1 HingeRadau 1 0.4 1 0.5 2 -mass 3 -iter 20 1e-22"},
            transformation, 15, hinged));
    }
    // The members that use this list have the elastic section 2 throughout, which has no yield
    // stress, so E takes the place of fy.
    const Quantities interpolated{{"element 1 E", 1000},
                                  {"node 1 coord 1", 1},
                                  {"node 2 coord 2", 6},
                                  {"element 1 integration lpI", 0.4},
                                  {"element 1 rho", 3}};
    // The first 15 letters, "forceBeamColumn", are cut off for the name, which leaves
    // "CBDIGradient" and "CSBDIGradient".
    for (const char* word : {"forceBeamColumnCBDI", "forceBeamColumnCSBDI"})
        for (const char* transformation : {"Linear", "Corotational"})
            list.push_back(sensitivityRow(
                {std::string(word).substr(15) + "Gradient", 2,
                 std::string(word) + " 1 1 2 1 HingeRadau 2 0.4 2 0.5 2 -mass 3 -iter 50 1e-22"},
                transformation, 15, interpolated));
    // Section 2 in space is elastic with Iy = 0.4, the fourth number after its tag. The command
    // gives no mass, so the total is 0.
    list.push_back(sensitivityRow({"DisplacementGradient", 3, "dispBeamColumn 1 1 2 3 2 1"},
                                  "Linear", 0, {{"element 1 section 2 Iy", 0.4}}));
    // Their sections are chosen by tag; the mass is lumped.
    const Quantities byTag{{"element 1 section 1 fy", 2},
                           {"element 1 rho", 3},
                           {"node 1 coord 1", 1},
                           {"node 2 coord 2", 6}};
    for (const char* transformation : {"Linear", "Corotational"})
        list.push_back(sensitivityRow(
            {"SensitivityGradient", 2, "dispBeamColumnWithSensitivity 1 1 2 3 1 1 -mass 3 -cMass"},
            transformation, 15, byTag));
    // In space no transformation follows the nodes' coordinates.
    list.push_back(sensitivityRow(
        {"SensitivityGradient", 3, "dispBeamColumnWithSensitivity 1 1 2 3 2 1 -mass 3"}, "Linear",
        21, {{"element 1 section 2 Iy", 0.4}, {"element 1 rho", 3}}));
    list.push_back(
        sensitivityRow({"LumpedDisplacementGradient", 2, "dispBeamColumn 1 1 2 3 1 1 -mass 3"},
                       "Linear", 15, {{"element 1 rho", 3}, {"node 1 coord 1", 1}}));
    list.push_back(sensitivityRow(
        {"ConsistentDisplacementGradient", 2, "dispBeamColumn 1 1 2 3 1 1 -mass 3 -cMass"},
        "Linear", 15, {{"element 1 rho", 3}}));

    // Its sections see no temperature, and no elongation from these materials.
    for (const char* transformation : {"Linear", "Corotational"}) {
        // Only the expectations of this row are kept. Its script refers to a section 3 that the
        // plane model does not define, so it is replaced below by one that defines the thermal
        // section before the element.
        ElementRow row = rowOf({"Thermal", 2, "dispBeamColumnThermal 1 1 2 3 3 1 -mass 3 -cMass"},
                               transformation);
        row.script = inPlane + R"(
            section FiberThermal 3 { fiber 0.8 0 0.5 1; fiber 0.1 0 0.3 1; fiber -0.7 0 0.6 1 }
            geomTransf )" +
                     transformation +
                     " 1; element dispBeamColumnThermal 1 1 2 3 3 1 -mass 3 -cMass";
        // The yield stress is that of the shared Steel01, which the fibers of the thermal section
        // use as well.
        row.sensitiveTo = {{"element 1 fy", 2}, {"element 1 rho", 3}};
        list.push_back(row);
    }

    // Strips of elastic concrete, then cracking concrete with steel along and across the member.
    const std::string strips = R"(
        node 1 1 2; node 2 4 6
        uniaxialMaterial Elastic 1 1000
        uniaxialMaterial Concrete01 2 -30 -0.002 -20 -0.006
        uniaxialMaterial Steel01 1001 400 200000 0.02
        section FiberInt 1 -NStrip 3 0.3 0 0 0 0 {fiber 0.3 0 0.5 1; fiber 0 0 0.4 1
                                                    fiber -0.3 0 0.5 1}
        section FiberInt 2 -NStrip 3 0.3 0 0 0 0 {
            fiber 0.3 0 0.02 2; fiber 0.3 0 0.001 1001; fiber 0 0 0.03 2
            fiber -0.3 0 0.02 2; fiber -0.3 0 0.001 1001; Hfiber 0 0 0.0005 1001 }
    )";
    // The joint offsets move the ends to (1.2, 2.1) and (3.7, 6.2), so the member spans 2.5 by 4.1
    // and its mass is 3 · 4.80 = 14.4. The cracking variant takes section 2 and a displacement 40
    // times smaller.
    for (const bool cracking : {false, true})
        list.push_back({.name = cracking ? "InteractionCracking" : "InteractionElastic",
                        .ndm = 2,
                        .ndf = 3,
                        .script = strips + "geomTransf LinearInt 1 -jntOffset 0.2 0.1 -0.3 0.2\n" +
                                  "element dispBeamColumnInt 1 1 2 3 " + (cracking ? "2" : "1") +
                                  " 1 0.4 -mass 3",
                        .amplitude = cracking ? 0.0005 : 0.02,
                        .totalMass = 3 * std::hypot(3.0 - 0.5, 4.0 + 0.1),
                        // The section gives its shear couplings transposed.
                        .tangent = cracking ? Tangent::Unchecked : Tangent::Exact,
                        .replayTolerance = 1e-8});

    // Offsets turn by small angles only; with these the member is 5.5 long.
    const std::string offsets = " -jntOffset 0.3 0.4 0.6 0.8";
    // The names are compared again below, where only "ForceWarping2d" is marked as restorable.
    const std::pair<std::string, std::string> warpingBeams[] = {
        {"ForceWarping2d", "forceBeamColumnWarping 1 1 2 5 1 1 -mass 3 -iter 20 1e-20"},
        {"ElasticForceWarping2d", "elasticForceBeamColumnWarping 1 1 2 5 1 1 -mass 3"},
    };
    // Each node has a fourth degree of freedom for the warping. The offsets lengthen the span from
    // (3, 4) to (3.3, 4.4), so the mass grows from 15 to 3 · 5.5 = 16.5, and the rigid motion
    // checked is reduced to a translation.
    for (const auto& [name, words] : warpingBeams)
        for (const bool offset : {false, true})
            list.push_back({.name = name + std::string(offset ? "WithOffsets" : ""),
                            .ndm = 2,
                            .ndf = 4,
                            .script = withWarping + "geomTransf Corotational 1" +
                                      (offset ? offsets : "") + "; element " + words,
                            .amplitude = 0.02,
                            .totalMass = offset ? 16.5 : 15,
                            .rigid = offset ? Rigid::Translation : Rigid::FiniteRotation,
                            .restorable = name == "ForceWarping2d",
                            .replayTolerance = 1e-8});
    // The same two geometries again, now with derivatives and a tighter tolerance for the
    // element's own iteration, 1e-22 against 1e-20.
    for (const bool offset : {false, true})
        list.push_back({.name = std::string("ForceWarpingGradient") + (offset ? "WithOffsets" : ""),
                        .ndm = 2,
                        .ndf = 4,
                        .script = withWarping + "geomTransf Corotational 1" +
                                  (offset ? offsets : "") +
                                  "; element forceBeamColumnWarping 1 1 2 5 1 1 -mass 3 -iter 20 "
                                  "1e-22",
                        .amplitude = 0.02,
                        .totalMass = offset ? 16.5 : 15,
                        .rigid = offset ? Rigid::Translation : Rigid::FiniteRotation,
                        .sensitiveTo = {{"element 1 I", 0.6},
                                        {"element 1 rho", 3},
                                        {"node 1 coord 1", 1},
                                        {"node 2 coord 2", 6}},
                        .replayTolerance = 1e-8});
    return list;
}

INSTANTIATE_TEST_SUITE_P(Frames, ElementContract, testing::ValuesIn(rows()), nameOfRow);

// Each pattern holds a single member load, so a parameter can reach it as elementLoad 1 of its
// pattern. The string is built from inPlane during start-up, which goes in order of definition
// within a file, so inPlane has to stay above it.
const std::string loadedBeam = inPlane + R"(
    geomTransf Linear 1
    element forceBeamColumn 1 1 2 1 HingeRadau 1 0.4 1 0.5 2 -iter 20 1e-22
    pattern Plain 1 Linear {eleLoad -ele 1 -type -beamUniform -0.2 0.05}
    pattern Plain 2 Linear {eleLoad -ele 1 -type -beamPoint 0.3 0.35 -0.1}
    pattern Plain 3 Linear {eleLoad -ele 1 -type -beamUniform 0.15 0.1 0.1 0.75}
)";

using Requests = std::vector<std::vector<std::string_view>>;

/// The end forces and some responses of a beam at load factor 2.5, or their derivatives.
Vector resultsOf(const std::string& script, const Requests& requests,
                 const ElementRow::Quantity& quantity, double change, bool differentiate) {
    // Every call builds a model of its own, so no yielding or load from an earlier evaluation
    // enters a difference.
    ElementRig rig(2, 3, script);
    rig.run("parameter 1 " + quantity.words);
    Parameter& parameter = *rig.domain().getParameter(1);
    // The changed value is set before any load or displacement, so the whole response belongs to
    // it. The value itself has to be the one in the script, or the derivative would be taken at
    // another point.
    parameter.update(quantity.value + change);
    parameter.activate(differentiate);
    rig.domain().applyLoad(2.5);

    // The node displacements are the same for every value of the parameter, so the derivatives are
    // those at fixed displacements. They include the way the member's internal state depends on
    // the parameter.
    Vector results = rig.moveTo({0, 0, 0.004, 0.002, -0.003, 0.006});
    if (differentiate)
        results = rig.element().getResistingForceSensitivity(0);
    // The words are copied because the last one may be replaced: a request for "section 3 force"
    // becomes "section 3 dsdh" when the derivative is wanted. Other requests keep their words and
    // are asked for their sensitivity instead.
    for (auto words : requests) {
        if (differentiate && words.front() == "section")
            words.back() = "dsdh";
        DummyStream nowhere;
        const auto response = rig.element().setResponse(words, nowhere);
        EXPECT_EQ(differentiate ? response->getResponseSensitivity(0) : response->getResponse(), 0);
        // Writing at the current size appends, so the six end forces are followed by the response
        // values in the order of the requests. Both kinds of result have the same layout and can
        // be compared entry by entry.
        for (double value : response->getInformation().getData())
            results[results.Size()] = value;
    }
    return results;
}

// Compares the element's own derivatives with central differences, (r(v + h) - r(v - h)) / 2h. The
// step is relative to the value, 1e-3 for an E of 1000, so a quantity with the value 0 cannot be
// used here.
void expectExactSensitivities(const std::string& script, const Requests& requests,
                              const Quantities& quantities) {
    for (const auto& quantity : quantities) {
        SCOPED_TRACE(quantity.words);
        const double h = 1e-6 * std::abs(quantity.value);
        const Vector differences = (resultsOf(script, requests, quantity, h, false) -
                                    resultsOf(script, requests, quantity, -h, false)) /
                                   (2 * h);
        // Guards against an empty check: if the quantity had no effect, both sides would be zero
        // and the comparison would pass without showing anything.
        EXPECT_GT(differences.Norm(), 1e-4);
        EXPECT_TRUE(near(resultsOf(script, requests, quantity, 0, true), differences,
                         1e-6 * differences.Norm()));
    }
}

// The quantities cover the load intensities, the position of the point load, the end of the
// partial load, a hinge length and a coordinate. At load factor 2.5 each load derivative has to
// carry the factor as well.
TEST(ForceBeamColumn, SensitivitiesUnderFactoredMemberLoadsMatchFiniteDifferences) {
    expectExactSensitivities(loadedBeam, {{"basicForce"}, {"section", "3", "force"}},
                             {{"loadPattern 1 elementLoad 1 wAxial", 0.05},
                              {"loadPattern 1 elementLoad 1 wTrans", -0.2},
                              {"loadPattern 2 elementLoad 1 P", 0.3},
                              {"loadPattern 2 elementLoad 1 x", 0.35},
                              {"loadPattern 3 elementLoad 1 bOverL", 0.75},
                              {"element 1 integration lpJ", 0.5},
                              {"node 2 coord 1", 4}});
}

// The first force-based member has the yielding section 1 and is varied by fy, the second has the
// elastic section 2 and is varied by E. The displacement-based one yields and is varied by both.
TEST(Frames, ResponseSensitivitiesMatchFiniteDifferences) {
    const std::string model = inPlane + "geomTransf Linear 1; element ";
    expectExactSensitivities(model + "forceBeamColumn 1 1 2 4 1 1 -iter 20 1e-22",
                             {{"plasticDeformation"}}, {{"element 1 fy", 2}});
    expectExactSensitivities(model + "forceBeamColumn 1 1 2 4 2 1 -iter 20 1e-22",
                             {{"plasticDeformation"}}, {{"element 1 E", 1000}});
    expectExactSensitivities(model + "dispBeamColumn 1 1 2 3 1 1", {{"section", "3", "force"}},
                             {{"element 1 fy", 2}, {"element 1 E", 1000}});
}

// Half of the length of 5 goes to each node, so the derivative of a nodal mass by rho is 2.5. The
// accelerations 2 in x and 4 in y then give 5 and 10, and the rotations have no share.
TEST(ForceBeamColumn, TheGradientHasTheInertiaOfEveryGroundMotion) {
    ElementRig rig(2, 3, inPlane + R"(
        geomTransf Linear 1
        element forceBeamColumn 1 1 2 3 2 1 -mass 3
        pattern UniformExcitation 1 1 -accel {Constant -factor 2}
        pattern UniformExcitation 2 2 -accel {Constant -factor 4}
        parameter 1 element 1 rho)");
    rig.domain().getParameter(1)->activate(true);
    rig.domain().applyLoad(1);
    // The second pass expects the same sums as the first, so the contributions of the two patterns
    // must add up within a step but not from one step to the next.
    for (int pass = 0; pass < 2; ++pass) {
        for (LoadPattern& pattern : rig.domain().getLoadPatterns())
            pattern.applyLoadSensitivity(1);
        EXPECT_TRUE(
            near(rig.element().getResistingForceSensitivity(0), {5, 10, 0, 5, 10, 0}, 1e-9));
        rig.element().commitSensitivity(0, 1);
    }
}

TEST(ElasticFrame, ANegativeLumpedMassHasInertiaButNoMatrix) {
    ElementRig rig(2, 3,
                   inPlane + "geomTransf Linear 1; element " +
                       "elasticBeamColumn 1 1 2 1.4 1000 0.6 1 -mass -2");
    // The velocities are zero. Each node has a mass of -2 · 5 / 2 = -5, which the accelerations 1
    // and 2 turn into -5 and -10, while the rotational acceleration of 3 gives no moment.
    rig.setRates(Vector(6), {1, 2, 3, 0, 0, 0});
    EXPECT_EQ(rig.element().getMass()(0, 0), 0);
    EXPECT_TRUE(near(rig.element().getResistingForceIncInertia(), {-5, -10, 0, 0, 0, 0}, 1e-12));
}

TEST(ForceBeamColumn, AStepUnderGrowingMemberLoadsAllocatesNothing) {
    ElementRig rig(2, 3, loadedBeam);
    double time = 0;
    // Time is captured by reference and grows with each call, so every step meets larger member
    // loads than the one before and has new work to do.
    const auto step = [&] {
        rig.domain().applyLoad(time += 1);
        rig.element().getResistingForce();
        rig.element().update();
        rig.element().commitState();
    };
    // The first step runs uncounted, so that storage set up on first use does not enter the count
    // of the second.
    step();
    EXPECT_EQ(countAllocations(step), 0);
}

TEST(Frames, AreDrawnDisplacedAndInTheirModeShapes) {
    for (const Beam& beam : beams) {
        ElementRig rig(beam.ndm, 3 * (beam.ndm - 1), rowOf(beam, "Linear").script);
        // Draws the element with a magnification of 100 into a fresh log and returns the text, so
        // each expectation sees the output of one call only.
        const auto drawn = [&](int displayMode, std::initializer_list<std::string_view> modes) {
            std::ostringstream log;
            LoggingRenderer renderer(&log);
            EXPECT_EQ(rig.element().displaySelf(renderer, displayMode, 100, modes), 0);
            return log.str();
        };
        // Both nodes move by 0.01 in y, which the magnification turns into 1: in the plane the
        // line from (1, 2) to (4, 6) is drawn from (1, 3) to (4, 7).
        const Vector sway = rig.collect([](const Node&, Vector& share) { share(1) = 0.01; });
        rig.moveTo(sway);
        rig.commit();
        // The one mode is -2 times the sway, so it is drawn 2 below the undeformed line. Each node
        // is told that it has a single mode before it receives its share.
        rig.distribute(-2 * sway, [](Node& node, const Vector& share) {
            node.setNumEigenvectors(1);
            node.setEigenvectors(1, share);
        });

        SCOPED_TRACE(beam.words);
        const bool plane = beam.ndm == 2;
        // Mode 1 shows the displaced member and -1 the first mode shape. There is no second mode,
        // so -2 gives the undeformed line.
        EXPECT_EQ(drawn(1, {}), plane ? "line 1 3 0 4 7 0; " : "line 1 3 -1 3 6 5; ");
        EXPECT_EQ(drawn(-1, {}), plane ? "line 1 0 0 4 4 0; " : "line 1 0 -1 3 3 5; ");
        EXPECT_EQ(drawn(-2, {}), plane ? "line 1 2 0 4 6 0; " : "line 1 2 -1 3 5 5; ");
        if (beam.name == "Elastic") {
            // The points lie on the displaced line, set in from its ends by a twentieth of the
            // member in the plane, 0.05 · (3, 4) = (0.15, 0.2), and by a tenth in space, 0.1 · (2,
            // 3, 6).
            EXPECT_EQ(drawn(0, {"endMoments"}), plane ? "point 1.15 3.2 0; point 3.85 6.8 0; "
                                                      : "point 1.2 3.3 -0.4; point 2.8 5.7 4.4; ");
        }
    }
}

// Section 3 carries axial force alone, so nothing gives the member a bending stiffness and its
// flexibility cannot be formed. The update has to report this as a failure and not return as if it
// had converged.
TEST(ForceBeamColumn, ASingularFlexibilityIsNeverTakenForConvergence) {
    ErrorCapture messages;
    ElementRig rig(2, 3, inPlane + R"(
        geomTransf Linear 1
        section Aggregator 3 1 P
        element forceBeamColumn 1 1 2 3 3 1)");
    EXPECT_EQ(rig.element().update(), -1);
    EXPECT_NE(messages.text().find("could not invert flexibility"), std::string::npos);
}

TEST(ForceBeamColumn, AnswersTheInfillWallCriterion) {
    ElementRig rig(3, 6, inSpace + R"(
        geomTransf Linear 1 1 0 0
        element forceBeamColumn 1 1 2 3 2 1
        node 11 0 0 0; node 12 1.5 2 1; node 13 3 4 2
        set file [file tempfile capacities]
        puts $file "0 4\n1 3\n3 1"
        close $file)");
    // In plan the wall runs along (0.6, 0.8). The product with (-2, 1.5) is zero, so this node
    // moves purely across it, while (-0.5, 1) gives -0.3 + 0.8 = 0.5 along it. The vertical 9 must
    // not show in the result.
    rig.domain().getNode(12)->setTrialDisp({-2, 1.5, 9, 0, 0, 0}); // 2.5 across the wall
    rig.domain().getNode(13)->setTrialDisp({-0.5, 1, 9, 0, 0, 0}); // 0.5 along it, 1 across

    DummyStream nowhere;
    const std::string_view word[] = {"getRemCriteria2"};
    const auto response = rig.element().setResponse(word, nowhere);
    Information& info = response->getInformation();
    // The request is passed in through the same Information that receives the answer: the three
    // wall nodes in order and, last, a 3 that matches the number of rows in the capacity file.
    info.idValue = {0, 7, 11, 12, 13, 3};
    info.text = testing::TempDir() + "infillCapacities.txt";
    // The script alone knows the name of its temporary file, so the file is moved to a path that
    // the test can also put into the request.
    rig.run("file rename -force $capacities " + info.text);
    EXPECT_EQ(response->getResponse(), 0);
    EXPECT_TRUE(near(info.vectorValue, {0.5, 2}, 1e-12));

    ErrorCapture messages;
    // The same response object is asked again without its file, which shows that the file is read
    // at each call and that a failure comes back as -1.
    rig.run("file delete " + info.text);
    EXPECT_EQ(response->getResponse(), -1);
    info.idValue(5) = 4;
    EXPECT_EQ(response->getResponse(), -1);
}

/// Elastic, and elongated by alpha per degree, as a thermal section asks of its fibers.
class HeatedElastic final : public UniaxialMaterial {
public:
    HeatedElastic(int tag, double E, double alpha) : UniaxialMaterial(tag, 0), E(E), alpha(alpha) {}

    // The strain rate is ignored. As stress follows from the trial strain alone, there is no
    // history, and commit and revert have nothing to store or restore.
    int setTrialStrain(double strain, double) override {
        trial = strain;
        return 0;
    }
    double getStrain() const override { return trial; }
    double getStress() const override { return E * trial; }
    double getTangent() const override { return E; }
    double getInitialTangent() const override { return E; }
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override {
        trial = 0;
        return 0;
    }
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        return std::make_unique<HeatedElastic>(*this);
    }
    // The caller passes the temperature in entry 0 and gets the modulus in entry 1 and the free
    // elongation in entry 2, so the vector needs at least three entries. A temperature of 100 with
    // an alpha of 1e-5 gives 1e-3. Any other name is refused with -1.
    int getVariable(std::string_view name, Information& info) override {
        if (name != "ElongTangent")
            return -1;
        info.vectorValue(1) = E;
        info.vectorValue(2) = alpha * info.vectorValue(0);
        return 0;
    }
    int transfer(Transfer&) override { return -1; }
    void Print(VLM_Stream&, int) override {}

private:
    double E, alpha, trial = 0;
};

/// A member 3 long whose four fibers of area 1/4 fill a depth of 1, fixed at node 1.
class ThermalBeam : public Workbench, public testing::Test {
protected:
    // The length repeats the x coordinate of node 2 in the script below, and the two have to
    // change together.
    static constexpr double E = 2000, alpha = 1e-5, L = 3;

    // Builds the model and runs one load step to time 1. It starts with a wipe, so a test may call
    // it several times with other supports, loads or algorithms.
    void build(const std::string& furtherSupports, const std::string& pattern,
               const char* algorithm = "Newton") {
        run("wipe; model basic -ndm 2 -ndf 3");
        // The material has no command in the script, so it is added directly, after the wipe that
        // would remove it and before the section that refers to its tag.
        addUniaxialMaterial(std::make_unique<HeatedElastic>(1, E, alpha));
        run(R"(
            section FiberThermal 1 { fiber -0.375 0 0.25 1; fiber -0.125 0 0.25 1
                                     fiber 0.125 0 0.25 1; fiber 0.375 0 0.25 1 }
            geomTransf Linear 1
            node 1 0 0; node 2 3 0
            element dispBeamColumnThermal 1 1 2 3 1 1
            fix 1 1 1 1
            )" +
            furtherSupports + "\n" + pattern + R"(
            constraints Plain; numberer RCM; system BandGeneral; test NormDispIncr 1e-12 20
            algorithm )" +
            algorithm + R"(
            integrator LoadControl 1; analysis Static
            analyze 1
        )");
        // The analysis is the last command of the script, so its return code is what the
        // interpreter holds here.
        ASSERT_EQ(interpreter.result(), "0");
    }
    Vector tip() const { return interpreter.domain().getNode(2)->getTrialDisp(); }
    double value(const std::string& command) { return values(command)(0); }
    // Runs a command and reads numbers from its result until a word is no number. A result without
    // numbers gives an empty vector, so value() needs a command that answers with at least one.
    Vector values(const std::string& command) {
        run(command);
        std::istringstream words{std::string(interpreter.result())};
        std::vector<double> list;
        for (double x = 0; words >> x;)
            list.push_back(x);
        Vector result(static_cast<int>(list.size()));
        for (int i = 0; i < result.Size(); ++i)
            result(i) = list[i];
        return result;
    }
};

// From 100 at the bottom to 0 at the top the free elongations are α(50 - 100 y): a mean strain
// of 50α and a curvature of 100α, which a free member takes without any force.
TEST_F(ThermalBeam, AFreeCantileverTakesTheLineThroughTheFreeElongations) {
    // With these numbers the strain is 5e-4 and the curvature 1e-3, so the tip moves by 0.0015
    // along the member and 0.0045 upward, and turns by 0.003. The bottom is hotter and longer,
    // which bends the member up.
    const double strain = 50 * alpha, curvature = 100 * alpha;
    const Vector expected{strain * L, curvature * L * L / 2, curvature * L};
    const std::string profile = "eleLoad -ele 1 -type -beamThermal 100 -0.5 0 0.5";
    // The Linear algorithm solves once without iterating, so the first solution must already be
    // exact, while Newton must stay at the same point.
    for (const char* algorithm : {"Linear", "Newton"}) {
        build("", "pattern Plain 1 Linear { " + profile + " }", algorithm);
        EXPECT_TRUE(near(tip(), expected, 1e-12)) << algorithm;
        EXPECT_TRUE(near(values("eleResponse 1 basicForce"), {0, 0, 0}, 1e-9)) << algorithm;
    }
    // A fire scales the temperature of each point by a series of its own.
    std::string fire = "pattern Fire 1";
    // All nine series have the factor 2 and the step ends at time 1, so every temperature doubles
    // and with it the tip displacement.
    for (int k = 0; k < 9; ++k)
        fire += " {Linear -factor 2}";
    build("", fire + " { " + profile + " }");
    EXPECT_TRUE(near(tip(), 2 * expected, 1e-12));
}

TEST_F(ThermalBeam, APropMemberUnderUniformHeatingIsPushedBackByItsSupport) {
    build("fix 2 1 0 0",
          "pattern Plain 1 Linear { eleLoad -ele 1 -type -beamThermal 100 -0.5 100 0.5 }");
    // The reactions have to be formed before nodeReaction can read them.
    run("reactions");
    // The support prevents the whole free strain of 1e-3, so the force is 2000 · 1 · 1e-3 = 2 and
    // pushes against both ends.
    const double force = E * 1.0 * alpha * 100;
    EXPECT_NEAR(value("nodeReaction 1 1"), force, 1e-9 * force);
    EXPECT_NEAR(value("nodeReaction 2 1"), -force, 1e-9 * force);
    EXPECT_NEAR(tip()(1), 0, 1e-15);
}

// Temperatures stay until the next thermal action, and a second action replaces the first.
TEST_F(ThermalBeam, ANewActionReplacesTheTemperaturesOfTheLast) {
    build("", "pattern Plain 1 Linear { eleLoad -ele 1 -type -beamThermal 100 -0.5 0 0.5 }");
    // The second step ends at time 2, where a Linear series would double the load, so this pattern
    // is Constant. The profile is turned over, which keeps the mean strain of 50α and reverses the
    // curvature.
    run("remove loadPattern 1; pattern Plain 2 Constant { eleLoad -ele 1 -type -beamThermal 0 "
        "-0.5 100 0.5 }; analyze 1");
    EXPECT_TRUE(near(tip(), {50 * alpha * L, -100 * alpha * L * L / 2, -100 * alpha * L}, 1e-12));
}

// It is kept between calls, and formed again when a parameter changes a section.
TEST(DispBeamColumn, TheInitialStiffnessFollowsAParameterOfItsSections) {
    ElementRig rig(2, 3,
                   "node 1 0 0; node 2 3 0; section Elastic 1 1000 2 0.5; geomTransf Linear 1\n"
                   "element dispBeamColumnWithSensitivity 1 1 2 3 1 1\n"
                   "parameter 1 element 1 E");
    // Taken as a copy, since the element is asked for the matrix again after the change. The first
    // entry is EA/L = 1000 · 2 / 3.
    const Matrix before = rig.element().getInitialStiff();
    EXPECT_NEAR(before(0, 0), 1000 * 2 / 3.0, 1e-9);
    rig.run("updateParameter 1 3000");
    // Every entry of the matrix is proportional to E, so a rise from 1000 to 3000 must triple all
    // of it, which an outdated stored matrix would not show.
    EXPECT_TRUE(near(rig.element().getInitialStiff(), 3 * before, 1e-9));
}

TEST(WarpingShape, DecayAndRowsFollowTheirDerivatives) {
    ElasticWarpingShearSection2d section(
        1, {.E = 1000, .A = 1.4, .Iz = 0.6, .G = 400, .J = 0.5, .alphaY = 0.8, .B = 0.1, .C = 0.7});
    const Matrix tangent = section.getSectionTangent();
    // A change of GC, of GA·alpha and of the coupling GB together.
    Matrix dTangent(5, 5);
    dTangent(3, 3) = 40;
    dTangent(2, 2) = 30;
    dTangent(2, 3) = dTangent(3, 2) = 25;
    const double h = 1e-6;
    // With GC = 280, GA·alpha = 448, GB = 40 and EJ = 500 the decay is √((280 · 448 - 40²) / (500
    // · 448)), about 0.744.
    const double kappa = warping::decayOf(section, tangent);
    EXPECT_NEAR(
        kappa,
        std::sqrt((400 * 0.7 * 400 * 1.4 * 0.8 - 40.0 * 40) / (1000 * 0.5) / (400 * 1.4 * 0.8)),
        1e-14);
    EXPECT_NEAR(warping::decaySensitivity(section, tangent, dTangent),
                (warping::decayOf(section, tangent + h * dTangent) -
                 warping::decayOf(section, tangent - h * dTangent)) /
                    (2 * h),
                1e-8);

    const auto rows = [](double k, double xi, double L) {
        SectionInterpolation::Coefficients c;
        warping::addRows(c, k, xi, L);
        return Vector{c.bimomentI, c.bimomentJ, c.warpingShearI, c.warpingShearJ};
    };
    // Decay, position and length change together at these rates, so moving all three by ±h yields
    // the total derivative, with the contributions of all of them in one comparison.
    const double dKappa = 0.3, xi = 0.3, dxi = -0.2, L = 2.5, dL = 0.7;
    SectionInterpolation::Coefficients d;
    warping::addRowSensitivities(d, kappa, dKappa, xi, dxi, L, dL);
    const Vector expected = (rows(kappa + h * dKappa, xi + h * dxi, L + h * dL) -
                             rows(kappa - h * dKappa, xi - h * dxi, L - h * dL)) /
                            (2 * h);
    EXPECT_TRUE(
        near(Vector{d.bimomentI, d.bimomentJ, d.warpingShearI, d.warpingShearJ}, expected, 1e-8));
    // At the ends the bimoment is -Q_I and Q_J, and its rate is the derivative.
    EXPECT_TRUE(
        near(rows(kappa, 0, L), {-1, 0, rows(kappa, 0, L)(2), rows(kappa, 0, L)(3)}, 1e-15));
    EXPECT_TRUE(near(rows(kappa, 1, L), {0, 1, rows(kappa, 1, L)(2), rows(kappa, 1, L)(3)}, 1e-15));
    // Without a shear rigidity, or with a coupling that leaves no decay, the rows are those of a
    // bending moment and its shear.
    Matrix noShear = tangent, overcoupled = tangent;
    // Without shear stiffness the quotient for the decay has no value. With a coupling of 1000 its
    // square exceeds 280 · 448 = 125440, and the term under the root turns negative.
    noShear(2, 2) = 0;
    overcoupled(2, 3) = 1000;
    for (const Matrix& degenerate : {noShear, overcoupled}) {
        const double smallest = warping::decayOf(section, degenerate);
        // Both cases fall back to the same smallest decay, a constant, so its derivative is zero
        // whatever the change of the tangent.
        EXPECT_EQ(smallest, warping::smallestDecay);
        EXPECT_EQ(warping::decaySensitivity(section, degenerate, dTangent), 0);
        // In this limit the bimoments are linear along the member, -0.7 and 0.3 at xi = 0.3, with
        // the constant slope 1 / 2.5 = 0.4.
        EXPECT_TRUE(near(rows(smallest, xi, L), {xi - 1, xi, 1 / L, 1 / L}, 1e-12));
    }

    // The slope is taken along the member and not along xi, hence the further division by L. It
    // has to equal the warping shear rows, entries 2 and 3.
    const Vector slope = (rows(kappa, xi + h, L) - rows(kappa, xi - h, L)) / (2 * h * L);
    EXPECT_NEAR(slope(0), rows(kappa, xi, L)(2), 1e-7);
    EXPECT_NEAR(slope(1), rows(kappa, xi, L)(3), 1e-7);
}

} // namespace
} // namespace velmora
