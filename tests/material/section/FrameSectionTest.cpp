/*
 * Runs frame sections through checks of two kinds. The rows of a table feed the parameterised
 * suite SectionContract, each giving a way to build a section, deformation amplitudes, the
 * expected initial tangent and parameters with their present values. The separate tests cover how
 * composite sections store results, pick components and treat a component that occurs twice. Both
 * draw on a common script of materials and elastic sections, whose tags 2 and 3 are taken, so the
 * section under test has tag 1.
 */
#include "core/Information.h"
#include "material/section/composite/GenericSection1d.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/SectionContract.h"

namespace velmora {
namespace {

const std::string parts = "uniaxialMaterial Steel01 1 2 1000 0.1\n"
                          "uniaxialMaterial Steel01 2 1 400 0.2\n"
                          "section Elastic 2 200 3 5\n"
                          "section Elastic 3 100 2 7 40 0.5\n";

const SectionRow rows[] = {
    {.name = "Elastic2d",
     .script = "section Elastic 1 200 3 5",
     .amplitudes = {1, 1},
     .initialTangent = {{600, 1000}},
     .sensitiveTo = {{{"E"}, 200}, {{"A"}, 3}, {{"I"}, 5}},
     .hasTangentSensitivity = true,
     .revertRestoresForce = false},
    {.name = "ElasticShear2d",
     .script = "section Elastic 1 200 3 5 80 0.5",
     .amplitudes = {1, 1, 1},
     .initialTangent = {{600, 1000, 120}},
     .sensitiveTo = {{{"A"}, 3}, {{"G"}, 80}, {{"alpha"}, 0.5}},
     .hasTangentSensitivity = true,
     .revertRestoresForce = false},
    {.name = "Elastic3d",
     .ndm = 3,
     .script = "section Elastic 1 200 3 5 7 80 11",
     .amplitudes = {1, 1, 1, 1},
     .initialTangent = {{600, 1000, 1400, 880}},
     .sensitiveTo = {{{"E"}, 200}, {{"Iy"}, 7}, {{"J"}, 11}},
     .revertRestoresForce = false},
    {.name = "ElasticShear3d",
     .ndm = 3,
     .script = "section Elastic 1 200 3 5 7 80 11 0.5 0.25",
     .amplitudes = {1, 1, 1, 1, 1, 1},
     .initialTangent = {{600, 1000, 120, 1400, 60, 880}},
     .sensitiveTo = {{{"A"}, 3}, {{"Iz"}, 5}, {{"G"}, 80}, {{"alphaY"}, 0.5}, {{"alphaZ"}, 0.25}},
     .revertRestoresForce = false},
    // Radii of 2 and 1: A = 3π, I = 15π/4.
    {.name = "Tube",
     .ndm = 3,
     .script = "section ElasticTube 1 4 4 1 1",
     .amplitudes = {1, 1, 1, 1},
     .initialTangent = 3.14159 * Matrix{{12, 15, 15, 7.5}},
     .sensitiveTo = {{{"E"}, 4}, {{"d"}, 4}, {{"tw"}, 1}, {{"G"}, 1}},
     .revertRestoresForce = false},
    {.name = "ElasticWarping",
     .script = "section ElasticWarpingShear 1 200 3 5 80 0.5 7 0.25 2",
     .amplitudes = {1, 1, 1, 1, 1},
     .initialTangent = {{600, 0, 0, 0, 0},
                        {0, 1000, 0, 0, 0},
                        {0, 0, 120, 20, 0},
                        {0, 0, 20, 160, 0},
                        {0, 0, 0, 0, 1400}},
     .sensitiveTo =
         {{{"I"}, 5}, {{"G"}, 80}, {{"alpha"}, 0.5}, {{"J"}, 7}, {{"B"}, 0.25}, {{"C"}, 2}},
     .revertRestoresForce = false},
    {.name = "Generic1d",
     .script = parts,
     .amplitudes = {0.01},
     .initialTangent = {{1000}},
     .sensitiveTo = {{{"fy"}, 2}, {{"E"}, 1000}},
     .hasTangentSensitivity = true,
     .create =
         [] {
             // Dereferences the material with tag 1, so the script of this row must have run
             // before the section is created.
             return std::make_unique<GenericSection1d>(1, *getUniaxialMaterial(1), SectionCode::T);
         }},
    {.name = "Uniaxial",
     .script = parts + "section Uniaxial 1 1 Mz",
     .amplitudes = {0.01},
     .initialTangent = {{1000}},
     .sensitiveTo = {{{"E"}, 1000}},
     .hasTangentSensitivity = true},
    {.name = "NestedAggregators",
     .script = parts + "section Aggregator 4 1 Vy -section 2; section Aggregator 1 2 T -section 4",
     .amplitudes = {0.01, 0.01, 0.01, 0.01},
     .initialTangent = {{600, 1000, 1000, 400}},
     .sensitiveTo = {{{"material", "2", "fy"}, 1},
                     {{"section", "addition", "1", "E"}, 1000},
                     {{"section", "section", "I"}, 5}},
     .hasTangentSensitivity = true,
     .revertRestoresForce = false},
    {.name = "NestedParallel",
     .script =
         parts + "section Aggregator 4 1 Mz 2 P; section Parallel 5 4 2; section Parallel 1 3 5",
     .amplitudes = {0.01, 0.01, 0.01},
     .initialTangent = {{200 + 400 + 600, 700 + 1000 + 1000, 40}},
     .sensitiveTo = {{{"section", "3", "A"}, 2}, {{"material", "1", "fy"}, 2}},
     .revertRestoresForce = false},
};

INSTANTIATE_TEST_SUITE_P(Frame, SectionContract, testing::ValuesIn(rows), nameOfRow);

using CompositeSections = SectionFixture;

TEST_F(CompositeSections, KeepResultsOfTheirOwn) {
    for (const char* command : {"section Parallel 1 2 2", "section Aggregator 1 1 Vy -section 2"}) {
        const auto first = make(2, parts + command);
        const auto second = first->getCopy();
        Vector deformation(first->getOrder());
        deformation(0) = 1;
        first->setTrialSectionDeformation(deformation);
        // Held by reference on purpose: if the two copies shared storage for their results, the
        // update of the second would show through here. The next line takes a copy to compare
        // with.
        const Vector& force = first->getStressResultant();
        const Vector expected = force;
        // Only the first component is strained, and it is elastic in both composites, so twice the
        // deformation gives exactly twice the force: 2400 against 1200 for the parallel pair, 1200
        // against 600 for the aggregator.
        second->setTrialSectionDeformation(2 * deformation);
        EXPECT_EQ(second->getStressResultant(), 2 * expected);
        EXPECT_EQ(force, expected);
        EXPECT_EQ(first->getSectionDeformation(), deformation);
    }
}

TEST_F(CompositeSections, ParallelLeavesWarpingOut) {
    const auto section = make(2, "section ElasticWarpingShear 2 200 3 5 80 0.5 7 0.25 2\n"
                                 "section Parallel 1 2");
    EXPECT_EQ(section->getType(), (ID{SectionCode::P, SectionCode::Mz, SectionCode::Vy}));
    // The warping section couples shear to its fourth component with a stiffness of 20. That
    // component gets no deformation here, so the shear force stays at 120.
    section->setTrialSectionDeformation({1, 1, 1});
    EXPECT_EQ(section->getStressResultant(), (Vector{600, 1000, 120}));
}

TEST_F(CompositeSections, AggregatorSumsVariablesAndSurvivesASlackAddition) {
    const auto section =
        make(2, parts + "uniaxialMaterial ENT 3 10; section Aggregator 1 3 P -section 2");
    // The axial code occurs twice, in section 2 and in the addition, at positions 0 and 2. The
    // variable sums both, 1 + 4 = 5.
    section->setTrialSectionDeformation({1, 2, 4});
    Information info;
    EXPECT_EQ(section->getVariable("axialStrain", info), 0);
    EXPECT_EQ(info.doubleValue, 5);
    // Slack in tension, the addition stands in with a share of its initial stiffness, 10.
    EXPECT_EQ(section->getSectionFlexibility()(2, 2),
              1 / (SectionForceDeformation::singularStiffnessShare * 10));
    EXPECT_TRUE(section->isTangentSingular());
    // In compression the addition has its full stiffness of 10 again, hence the flexibility of 1 /
    // 10, and the singular flag must clear without a reset.
    section->setTrialSectionDeformation({1, 2, -4});
    EXPECT_EQ(section->getSectionFlexibility()(2, 2), 0.1);
    EXPECT_FALSE(section->isTangentSingular());
}

} // namespace
} // namespace velmora
