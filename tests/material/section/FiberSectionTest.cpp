/*
 * Runs fiber sections through the shared section contract, one table row per case, then tests
 * further behaviour: derivatives by T-beam dimensions, unsymmetric materials, heating, and fibers
 * on their own. A row builds its section from a script, mostly over the common materials, and
 * states the initial tangent worked out by hand from areas and distances to the section's axis. A
 * fiber's axial strain is the section's axial strain minus height times curvature, which explains
 * the minus signs in the expected values. The last two tests also send fibers through a record, so
 * that what is checked is the restored object.
 */
#include "core/channel/Transfer.h"
#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/Response.h"
#include "interpreter/model/TclModelBuilder.h"
#include "material/section/CoupledMaterial.h"
#include "material/section/fiber/FiberSection2dThermal.h"
#include "material/section/fiber/NDFiberSections.h"
#include "material/section/fiber/single/NDFibers.h"
#include "material/section/fiber/single/UniaxialFibers.h"
#include "material/section/layout/WideFlangeSectionIntegration.h"
#include "material/uniaxial/elastic/ElasticMaterial.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/contract/SectionContract.h"

namespace velmora {
namespace {

// All have E = 1500, and the multi-dimensional ones G = 600. A beam fiber of the
// last is copied without its history.
const std::string materials = "uniaxialMaterial Steel01 1 3 1500 0.1\n"
                              "uniaxialMaterial Steel01 2 5 1500 0.05\n"
                              "nDMaterial ElasticIsotropic 1 1500 0.25\n"
                              "nDMaterial J2Plasticity 2 1000 600 3 4 10 100\n"
                              "nDMaterial J2BeamFiber 3 1500 0.25 2 10 5\n";

// Off the origin; A = 6, and the midpoint rule gives Iz = 4 and Iy = 1.5.
const std::string rectangle = " {patch rect 2 3 2 1 5 4 7}";
// Fibers of area 2 at ±1.5 and of area 0.5 at ±0.5: A = 5, I = 9.25.
const std::string wideFlange = " 4 0.5 2 1 2 1";
// Concrete of area 2 at 0.5 and 1.5 in the web, and of area 4 at 2.5 and 3.5 in the flange.
const std::string tBeam = " 4 2 4 2 0.5 1 1 1 1 1 1 1";

// Of the warping section's fibers of area 0.5 at y = 1, 2, 4 and 5, elastic or yielding.
const Matrix warpingTangent{{3000, 0, 0, 0, 0},
                            {0, 7500, 0, 0, -1500 * 0.625},
                            {0, 0, 1200, 600 * 1.275, 0},
                            {0, 0, 600 * 1.275, 600 * 1.445625, 0},
                            {0, -1500 * 0.625, 0, 0, 1500 * 0.190625}};

/// Nine heights from `bottom` to `top`, over which the temperature rises evenly.
std::vector<double> profile(double bottom, double top, double temperature, double rise) {
    // Nine pairs of temperature and height fill the first 18 of the 27 entries; the last nine stay
    // zero.
    std::vector<double> values(27);
    for (int k = 0; k < 9; ++k) {
        // Dividing by 8 puts k = 8 on `top`. With profile(1, 4, 100, 50), k = 4 gives 125 degrees
        // at height 2.5.
        values[2 * k] = temperature + rise * k / 8;
        values[2 * k + 1] = bottom + (top - bottom) * k / 8;
    }
    return values;
}

// The tangents can be checked by hand. In the rectangle, strips of area 2 at -1, 0 and 1 from the
// centroid give A = 6 and Iz = 4, hence 9000 and 6000 with E = 1500. The extra fiber of the planar
// row sits on the centroid at 2.5, so it adds area but no inertia: 7 and 4. Shear takes G = 600
// and a factor, 5/6 * 600 * 6 = 3000. An entry of `sensitiveTo` is the path of words to a
// parameter, with its present value.
const SectionRow rows[] = {
    {.name = "Planar",
     .script = materials + "section Fiber 1 {patch rect 2 3 2 1 5 4 7; fiber 2.5 0 1 1}",
     .amplitudes = {0.005, 0.01},
     .initialTangent = 1500 * Matrix{{7, 4}},
     .sensitiveTo = {{{"E"}, 1500},
                     {{"material", "2", "fy"}, 5},
                     {{"fiber", "3.4", "0", "2", "E"}, 1500}},
     .hasTangentSensitivity = true},
    {.name = "Spatial",
     .ndm = 3,
     .script = materials + "section Fiber 1 -GJ 70" + rectangle,
     .amplitudes = {0.005, 0.01, 0.01, 0.1},
     .initialTangent = {{9000, 6000, 2250, 70}},
     .sensitiveTo = {{{"material", "2", "fy"}, 5},
                     {{"material", "0", "E"}, 70},
                     {{"material", "2", "E"}, 1500}},
     .hasTangentSensitivity = true},
    {.name = "Thermal",
     .script = materials + "section FiberThermal 1" + rectangle,
     .amplitudes = {0.005, 0.01},
     .initialTangent = {{9000, 6000}},
     .sensitiveTo = {{{"E"}, 1500}},
     .hasTangentSensitivity = true,
     .temperatures = profile(1, 4, 100, 50)},
    // The thermal steel at ambient temperature, through the section's exchange of temperatures.
    {.name = "ThermalSteel",
     .script = "uniaxialMaterial Steel01Thermal 2 5 1500 0.05\nsection FiberThermal 1" + rectangle,
     .amplitudes = {0.005, 0.01},
     .initialTangent = {{9000, 6000}},
     .sensitiveTo = {{{"E"}, 1500}},
     .temperatures = profile(1, 4, 0, 0)},
    {.name = "WideFlange",
     .script = materials + "section WFSection2d 1 1" + wideFlange,
     .amplitudes = {0.005, 0.01},
     .initialTangent = 1500 * Matrix{{5, 9.25}},
     .sensitiveTo = {{{"d"}, 4}, {{"integration", "tw"}, 0.5}, {{"bf"}, 2}, {{"tf"}, 1}},
     .hasTangentSensitivity = true},
    // Concrete of area 4 at ±0.5 and ±1.5; steel of area 0.75 at ±1 and of 0.2 at 0.
    {.name = "RCRectangle",
     .script = materials + "section RCSection2d 1 1 1 2 4 4 1 0.25 0.25 0.1 2 1 3",
     .amplitudes = {0.005, 0.01},
     .initialTangent = 1500 * Matrix{{17.7, 21.5}},
     .sensitiveTo = {{{"d"}, 4},
                     {{"integration", "b"}, 4},
                     {{"cover"}, 1},
                     {{"Atop"}, 0.25},
                     {{"Abottom"}, 0.25},
                     {{"Aside"}, 0.1},
                     {{"As"}, 0.2}},
     .hasTangentSensitivity = true},
    // The concrete has A = 12, its centroid at 7/3 and I = 41/3. Bars of area 0.5 at 3 and of area
    // 1 at 1 move the centroid to 61/27.
    {.name = "TBeam",
     .script = materials + "section RCTBeamSectionUniMat2d 1 1 1 2" + tBeam + " 1 1",
     .amplitudes = {0.005, 0.01},
     .initialTangent = 1500 * Matrix{{13.5, 84.5 - 30.5 * 61 / 27}},
     .sensitiveTo = {{{"Atop"}, 0.5}, {{"flcov"}, 1}, {{"wcov"}, 1}},
     .hasTangentSensitivity = true},
    // Concrete and bars bend about the centroid of them all, as in the row above.
    {.name = "TBeamWithShear",
     .script = materials + "section RCTBeamSection2d 1 1 1 2" + tBeam + " 1 1",
     .amplitudes = {0.005, 0.01, 0.005},
     .initialTangent = 1500 * Matrix{{13.5, 0, 0}, {0, 421.0 / 27, 0}, {0, 0, 4}},
     .sensitiveTo = {{{"Abottom"}, 1}, {{"wcov"}, 1}},
     .revertRestoresForce = false},
    {.name = "PlanarND",
     .script = materials + "section NDFiber 1" + rectangle,
     .amplitudes = {0.005, 0.005, 0.005},
     .initialTangent = {{9000, 6000, 3000}},
     .copyKeepsState = false},
    {.name = "SpatialND",
     .ndm = 3,
     .script = materials + "section NDFiber 1" + rectangle,
     .amplitudes = Vector(6) + 0.004,
     .initialTangent = {{9000, 6000, 2250, 3000, 3000, 600 * 5.5}},
     .copyKeepsState = false},
    {.name = "SpatialElasticND",
     .ndm = 3,
     .script = materials + "section NDFiber 1 {patch rect 1 3 2 1 5 4 7}",
     .amplitudes = Vector(6) + 0.004,
     .initialTangent = {{9000, 6000, 2250, 3000, 3000, 600 * 5.5}},
     .sensitiveTo = {{{"alpha"}, 5.0 / 6}},
     .revertRestoresForce = false},
    {.name = "WideFlangeND",
     .script = materials + "section WFSection2d 1 1" + wideFlange + " -nd 0.4",
     .amplitudes = {0.005, 0.005, 0.005},
     .initialTangent = {{7500, 1500 * 9.25, 1200}},
     .sensitiveTo = {{{"alpha"}, 0.4}, {{"d"}, 4}, {{"tf"}, 1}, {{"material", "1", "E"}, 1500}},
     .revertRestoresForce = false},
    // At y = ±1 and ±2 the shape is ∓0.175 and ±0.4, and its slope 0.075 and 1.2.
    {.name = "Warping",
     .script = materials + "section NDFiberWarping 1 {foreach y {1 2 4 5} {fiber $y 0 0.5 2}}",
     .amplitudes = {0.005, 0.003, 0.003, 0.003, 0.005},
     .initialTangent = warpingTangent,
     .copyKeepsState = false},
    // The same fibers of a law that yields, whose warping enters its sensitivities too.
    {.name = "WarpingYielding",
     .script = materials + "section NDFiberWarping 1 {foreach y {1 2 4 5} {fiber $y 0 0.5 3}}",
     .amplitudes = {0.005, 0.003, 0.003, 0.003, 0.005},
     .initialTangent = warpingTangent,
     .sensitiveTo = {{{"sigmaY"}, 2}, {{"E"}, 1500}, {{"nu"}, 0.25}, {{"alpha"}, 1}},
     .hasTangentSensitivity = true,
     .copyKeepsState = false},
    // Flanges of area 2 at ±1, where the shape is ±0.4 and its slope 2.4, and a web of area 0.5,
    // where the slope is −0.6.
    {.name = "WideFlangeWarping",
     .script = materials + "section WFSection2d 1 1 3 0.5 2 1 1 1 -ndWarping 0.4",
     .amplitudes = {0.005, 0.005, 0.005, 0, 0},
     .initialTangent = {{1500 * 4.5, 0, 0, 0, 0},
                        {0, 1500 * 4, 0, 0, -1500 * 1.6},
                        {0, 0, 240 * 4.5, 240 * 9.3, 0},
                        {0, 0, 240 * 9.3, 240 * 23.22, 0},
                        {0, -1500 * 1.6, 0, 0, 1500 * 0.64}},
     .sensitiveTo = {{{"alpha"}, 0.4}, {{"d"}, 3}, {{"material", "1", "E"}, 1500}},
     .hasTangentSensitivity = true,
     .numExactComponents = 3,
     .revertRestoresForce = false},
};

INSTANTIATE_TEST_SUITE_P(Fiber, SectionContract, testing::ValuesIn(rows), nameOfRow);

using FiberSections = SectionFixture;

// Without bars the section's axis is the centroid of the gross concrete, which its derivatives
// follow; so they are compared with sections that are built anew.
TEST_F(FiberSections, TBeamSensitivitiesFollowItsCentroid) {
    const std::string_view names[] = {"d", "bw", "beff", "hf"};
    // In the order of `names`, which is also their order in the script, so parameter i has to
    // report dimension i.
    const Vector dimensions{4, 2, 4, 2};
    const auto bend = [&](const Vector& shape) {
        // to_string keeps six decimals, so a dimension changed by 1e-5 goes out as 4.000010. A
        // change too small for the sixth decimal would vanish and make the difference zero.
        std::string script = materials + "section RCTBeamSectionUniMat2d 1 1 2 2";
        for (const double value : shape)
            script += " " + std::to_string(value);
        auto section = make(2, script + " 0 0 0.5 0.5 2 2 3 5 0 0");
        // The outer fibers go past the yield strains of 3 / 1500 = 0.002 and 5 / 1500 = 0.0033, so
        // the derivatives are tested beyond the elastic range.
        section->setTrialSectionDeformation({0.001, 0.003});
        return section;
    };
    for (int i = 0; i < 4; ++i) {
        // Starts at zero, so one dimension moves at a time; the central difference then spans
        // 2e-5.
        Vector change(4);
        change(i) = 1e-5;
        // Stored by value, because the section built for it is gone at the end of the statement.
        const Vector above = bend(dimensions + change)->getStressResultant();
        const Vector difference = (above - bend(dimensions - change)->getStressResultant()) / 2e-5;
        const auto section = bend(dimensions);
        Parameter parameter(1);
        ASSERT_EQ(section->setParameter({&names[i], 1}, parameter), 0);
        EXPECT_EQ(parameter.getValue(), dimensions(i));
        // Comes before the sensitivity is read, since the derivative is taken with respect to the
        // active parameter.
        parameter.activate(true);
        EXPECT_TRUE(near(section->getStressResultantSensitivity(0, true), difference, 1e-6))
            << names[i];
    }
}

TEST_F(FiberSections, TangentIsTheDerivativeForUnsymmetricMaterials) {
    // The off-diagonal moduli differ in size and sign, 7 against -3, so a section that mirrored
    // half of its tangent or used transposed moduli would fail.
    const CoupledMaterial planar(Matrix{{100, 7}, {-3, 40}});
    const CoupledMaterial spatial(Matrix{{100, 7, 2}, {-3, 40, 5}, {1, -6, 30}});
    // Gives two web fibers of area 1 at ±0.5 and flanges of area 2 at ±1.5.
    const WideFlangeSectionIntegration layout(
        {.d = 4, .tw = 1, .bf = 2, .tf = 1, .Nfdw = 2, .Nftf = 1});
    const auto layers = layout.arrangeFibers<NDMaterial>(&planar);
    NDFiberSection2d plain(1, layers, layout, 0.5);
    NDFiberSectionWarping2d warping(1, layers, layout, 0.5);
    NDFiberSection3d solid(1);
    // The braces hold y, z and the area. Areas of 3 and 1 keep this section free of symmetry.
    solid.addFiber(NDFiber3d(0, spatial, {1, 2, 3}));
    solid.addFiber(NDFiber3d(1, spatial, {-1, 0, 1}));
    for (auto* section :
         std::initializer_list<SectionForceDeformation*>{&plain, &warping, &solid}) {
        // Declared inside the loop because resize cuts it to the order of the section at hand; the
        // next one needs the six entries again.
        Vector deformation{1, -2, 3, 5, -7, 11};
        deformation.resize(section->getOrder());
        section->setTrialSectionDeformation(deformation);
        // The material is linear and keeps no history, so the resultant equals the tangent times
        // the whole deformation and not just for a small increment.
        EXPECT_TRUE(
            near(section->getSectionTangent() * deformation, section->getStressResultant(), 1e-9));
    }
}

/// Its modulus falls from 1000 by 1 a degree, and it grows by 1e-5 a degree.
class HeatedMaterial final : public UniaxialLaw<HeatedMaterial, std::tuple<>> {
public:
    static constexpr int classTag = 0;
    static constexpr const char* classType = "HeatedMaterial";

    HeatedMaterial() = default;

    using UniaxialLaw::setTrialStrain;
    // The further arguments are dropped, as heat enters through getVariable alone. The using
    // declaration above keeps the one-argument overload visible, which this override would
    // otherwise hide.
    int setTrialStrain(double strain, double, double) override { return setTrialStrain(strain); }
    double getInitialTangent() const override { return E; }
    // A two-way exchange: the caller puts the temperature in values(0) and finds the modulus in
    // values(1) and the thermal strain in values(2). At 200 degrees these are 800 and 0.002. Other
    // names are refused with -1.
    int getVariable(std::string_view name, Information& info) override {
        if (name != "ElongTangent")
            return -1;
        Vector& values = info.vectorValue;
        // The modulus is also kept in the member, so later trials and getInitialTangent use the
        // heated value until another temperature arrives.
        E = values(1) = 1000 - values(0);
        values(2) = 1e-5 * values(0);
        return 0;
    }
    void determineState() { respond(E * trial.strain, E); }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

private:
    double E = 1000;
};

TEST_F(FiberSections, HeatedSectionExpandsFreelyAboutItsStiffnessCentroid) {
    FiberSection2dThermal section(1);
    for (const double y : {0.0, 0.3, 1.0})
        section.addFiber(UniaxialFiber2d(0, HeatedMaterial(), {.y = y, .area = 2}));
    // The fibers at 0, 0.3 and 1 are at 200, 350 and 700 degrees, with moduli of 800, 650 and 300.
    // Height 0.3 lies between the profile's points at 0.25 and 0.375, so interpolation is tested
    // too.
    const std::vector<double> temperatures = profile(0, 1, 200, 500);

    ErrorCapture messages;
    const Vector thermalForce = section.getTemperatureStress(temperatures);
    // Weighted by the moduli, as the equal areas cancel: 495 / 1750 = 0.283, against 0.433 for the
    // cold section.
    const double centroid = (650 * 0.3 + 300) / (800 + 650 + 300);
    EXPECT_NEAR(section.getCentroid(), centroid, 1e-14);
    // The factor is the area 2 times the expansion 1e-5, and the sum of modulus times temperature
    // is 597500, so the force is 11.95.
    EXPECT_NEAR(thermalForce(0), 2e-5 * (800 * 200 + 650 * 350 + 300 * 700), 1e-12);
    // At height y this gives a strain of 1e-5 * (200 + 500 * centroid) + 0.005 * (y - centroid) =
    // 1e-5 * (200 + 500 * y). That is the fiber's own thermal strain, so no fiber is stressed.
    const Vector free{1e-5 * (200 + 500 * centroid), -500e-5};
    EXPECT_TRUE(near(section.getSectionTangent() * free, thermalForce, 1e-12));

    // Held at zero deformation, the section answers with the whole thermal force reversed; once it
    // takes the free deformation, the force is gone.
    section.setTrialSectionDeformationTemperature({0, 0}, temperatures);
    EXPECT_TRUE(near(section.getStressResultant(), -1 * thermalForce, 1e-12));
    section.setTrialSectionDeformationTemperature(free, temperatures);
    EXPECT_TRUE(near(section.getStressResultant(), {0, 0}, 1e-12));
    EXPECT_EQ(messages.take(), "");

    // This profile begins at 0.1, above the fiber at 0, which has no temperature to take. The
    // failure outlasts the call: the next trial deformation is refused with -1.
    section.getTemperatureStress(profile(0.1, 1, 200, 500));
    EXPECT_TRUE(messages.contains("fiber loc is out of the section"));
    EXPECT_EQ(section.setTrialSectionDeformation(free), -1);
}

TEST_F(FiberSections, SingleFibersRespondAboutTheOriginAndAreRestored) {
    const ElasticMaterial material(4, 100.0);
    UniaxialFiber2d planar(7, material, {0.25, 9, 2});
    UniaxialFiber3d spatial(8, material, {0.25, -0.5, 2});
    // The height y enters the levers with a minus sign and z with its own sign. The planar fiber
    // was given z = 9, which has no part in its levers.
    const std::pair<Fiber*, Vector> cases[] = {{&planar, {1, -0.25}}, {&spatial, {1, -0.25, -0.5}}};
    for (const auto& [original, levers] : cases) {
        // Copied and then sent through a record, so the checks below run on the restored fiber and
        // not on the original.
        const auto fiber = roundTrip(*original->getCopy());
        ASSERT_TRUE(fiber);
        EXPECT_EQ(fiber->getTag(), original->getTag());
        // With the levers themselves as deformation, the strain is levers.dot(levers): 1.0625 for
        // the planar fiber and 1.3125 for the spatial one. The stiffness 100 * 2 = 200 makes the
        // forces 212.5 and 262.5 times the levers. These numbers are exact in binary, so no
        // tolerance is needed.
        fiber->setTrialFiberStrain(levers);
        EXPECT_EQ(fiber->getFiberTangentStiffContr(), 200 * levers.outerProduct(levers));

        DummyStream output;
        const std::string_view word = "force";
        const auto response = fiber->setResponse({&word, 1}, output);
        ASSERT_EQ(response->getResponse(), 0);
        EXPECT_EQ(response->getInformation().getData(), 200 * levers.dot(levers) * levers);
    }
}

TEST_F(FiberSections, SingleFibersFollowTheirParametersAndPrintWhatWasRestored) {
    // Run for the materials, which stay with the interpreter for the fibers below to fetch by tag.
    // The elastic section only gives `make` something to build and is not used.
    make(3, materials + "section Elastic 1 1 1 1 1 1 1");
    const NDMaterial& solid = *interpreter.builder()->getNDMaterial(1);
    UniaxialFiber2d uniaxial(7, *getUniaxialMaterial(2), {0.25, 9, 2});
    NDFiber2d planar(8, solid, {0.25, 9, 2});
    NDFiber3d spatial(9, solid, {0.25, 9, 2});
    // Pairs a fiber with the parameter that is set to 3 and the text expected afterwards: y = 3
    // prints as the lever -3, A as the area and z as the second coordinate.
    const std::tuple<Fiber*, std::string_view, const char*> cases[] = {
        {&uniaxial, "y",
         "\nUniaxialFiber2d, tag: 7\n\tArea: 2\n\tMatrix as: 1 -3\n\tMaterial, tag: 2\n"},
        {&planar, "A",
         "\nNDFiber2d, tag: 8\n\tArea: 3\n\tMatrix as: 1 -0.25\n\tMaterial, tag: 1\n"},
        {&spatial, "z",
         "\nNDFiber3d, tag: 9\n\tArea: 2\n\tLocation (y,z): 0.25 3\n\tMaterial, tag: 1\n"},
    };
    for (const auto& [fiber, word, text] : cases) {
        Parameter parameter(1);
        ASSERT_EQ(fiber->setParameter({&word, 1}, parameter), 0);
        parameter.update(3.0);
        // Recorded after the update, so the printed 3 shows that the record carries the changed
        // value and not the one from construction.
        const auto restored = roundTrip(*fiber);
        ASSERT_TRUE(restored);
        ErrorCapture messages;
        // Printed to the error stream, where the capture opened just before collects this text.
        restored->Print(theErrorStream, 0);
        EXPECT_EQ(messages.take(), text);
    }
}

} // namespace
} // namespace velmora
