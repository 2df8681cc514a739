/*
 * Runs truss elements through two tables of ElementContract rows, then checks single behaviours
 * against hand-worked numbers. A row carries a script that builds the nodes, laws and element,
 * along with the values expected of it. The other tests build an ElementRig from such a script,
 * move its nodes with moveTo and compare forces, responses or drawn shapes. Two of them use
 * TransverseProbe as the material: its copies write the strains they are given into one static
 * list, which has to be cleared before the move being measured.
 */
#include "domain/parameter/Parameter.h"
#include "material/uniaxial/TransverseStrainLaw.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"

#include <cmath>

namespace velmora {
namespace {

using Rigid = ElementRow::Rigid;

// The bars are 2, 5 and 7 long.
const std::string onLine = "node 1 3; node 2 1; ";
// The step from node 1 to node 2 is (3, 4), so the bar's direction is (0.6, 0.8), which the
// expected forces further down use.
const std::string inPlane = "node 1 1 2; node 2 4 6; ";
const std::string inSpace = "node 1 1 2 -1; node 2 3 5 5; ";
// Yields at a strain of 2 / 1000 = 0.002. It shares tag 1 with the viscous law, so a script holds
// one or the other, and the same element command works with either.
const std::string steel = "uniaxialMaterial Steel01 1 2 1000 0.1; ";
// Stiffness 1000 and damping 30. With an area of 0.5 the rigidity is 500, the same as that of
// twoChords, so planePatch fits both.
const std::string viscous = "uniaxialMaterial Elastic 1 1000 30; ";
/// Elastic up to a strain of 0.2, with bending between two axial entries whose rigidities sum to
/// 500.
const std::string twoChords =
    "uniaxialMaterial Elastic 2 200; uniaxialMaterial ElasticPP 3 300 0.2; "
    "section Aggregator 1 2 P 2 Mz 3 P; ";

// A strain of 1e-4 along x strains the plane bar by 0.36e-4: N L = 500 * 0.36e-4 * 5.
const ElementRow::Patch planePatch{{{1e-4, 0}, {0, 0}}, 0.09 * Matrix{{0.36, 0.48}, {0.48, 0.64}}};

// The numbers in a row follow from its script and must change with it. The mass is rho times the
// length: 3 * 2 = 6, 3 * 5 = 15 and 3 * 7 = 21. A sensitiveTo entry pairs a parameter with its
// value in the script. Rayleigh damping is switched off for the rows without -doRayleigh and for
// the one that gives it 2. The strings used here have to be defined above, since globals of one
// source file are initialised from top to bottom.
const ElementRow rows[] = {
    {.name = "TrussOnLine",
     .ndm = 1,
     .ndf = 1,
     .script = onLine + steel + "element truss 1 1 2 0.5 1 -rho 3",
     .amplitude = 0.1,
     .totalMass = 6,
     .takesRayleighDamping = false,
     .sensitiveTo = {{"node 2 coord 1", 1}},
     .multipliesExactlyAtRest = true},
    {.name = "TrussInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = inPlane + viscous + "element truss 1 1 2 0.5 1 -rho 3 -doRayleigh 1",
     .amplitude = 0.1,
     .totalMass = 15,
     .patch = planePatch,
     .multipliesExactlyAtRest = true},
    {.name = "TrussInSpace",
     .ndm = 3,
     .ndf = 3,
     .script = inSpace + steel + "element truss 1 1 2 0.5 1 -rho 3 -cMass 1 -doRayleigh 2",
     .amplitude = 0.1,
     .totalMass = 21,
     .takesRayleighDamping = false,
     .sensitiveTo = {{"element 1 A", 0.5},
                     {"element 1 rho", 3},
                     {"element 1 E", 1000},
                     {"element 1 material fy", 2},
                     {"node 1 coord 1", 1},
                     {"node 2 coord 3", 5}},
     .multipliesExactlyAtRest = true},
    {.name = "Truss2",
     .ndm = 2,
     .ndf = 2,
     .script = inPlane + steel +
               "node 3 4 2; node 4 1 6; element Truss2 1 1 2 3 4 0.5 1 -rho 3 -doRayleigh 1",
     .amplitude = 0.1,
     .totalMass = 15,
     .patch = planePatch,
     .sensitiveTo = {{"element 1 A", 0.5}, {"element 1 rho", 3}, {"node 1 coord 2", 2}},
     .multipliesExactlyAtRest = true},
    {.name = "CorotTrussInPlane",
     .ndm = 2,
     .ndf = 2,
     .script = inPlane + steel + "element corotTruss 1 1 2 0.5 1 -rho 3 -cMass 1",
     .amplitude = 1,
     .totalMass = 15,
     .rigid = Rigid::FiniteRotation,
     .takesRayleighDamping = false,
     .multipliesExactlyAtRest = true},
    {.name = "CorotTrussInSpaceFrame",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + viscous + "element corotTruss 1 1 2 0.5 1 -rho 3 -doRayleigh 1",
     .amplitude = 1,
     .totalMass = 21,
     .rigid = Rigid::FiniteRotation,
     .multipliesExactlyAtRest = true},
    {.name = "TrussSection",
     .ndm = 2,
     .ndf = 2,
     .script = inPlane + twoChords + "element truss 1 1 2 1 -rho 3 -cMass 1 -doRayleigh 1",
     .amplitude = 3,
     .totalMass = 15,
     .patch = planePatch,
     .multipliesExactlyAtRest = true},
    {.name = "CorotTrussSection",
     .ndm = 3,
     .ndf = 3,
     .script = inSpace + twoChords + "element corotTruss 1 1 2 1 -rho 3",
     .amplitude = 3,
     .totalMass = 21,
     .rigid = Rigid::FiniteRotation,
     .takesRayleighDamping = false,
     .multipliesExactlyAtRest = true},
};

// GoogleTest needs the names that nameOfRow returns to be unique within the suite and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bars, ElementContract, testing::ValuesIn(rows), nameOfRow);

// Panels of 3 by 4, with diagonals of 5.
const std::string flatPanel = "node 1 1 2; node 2 4 6; node 3 4 2; node 4 1 6; ";
// The same rectangle as flatPanel with node 1 moved to the origin, lying in the plane z = 0.
const std::string spacePanel = "node 1 0 0 0; node 2 3 4 0; node 3 3 0 0; node 4 0 4 0; ";

// N4BiaxialTruss has a bar along each diagonal and its mass counts both: 3 * (5 + 5) = 30, and 2 *
// 10 = 20 in space. CorotTruss2 has mass only between nodes 1 and 2, so 3 * 5 = 15 and 3 * 7 = 21;
// its nodes 3 and 4 add none.
const ElementRow panels[] = {
    {.name = "BiaxialTruss",
     .ndm = 2,
     .ndf = 2,
     .script = flatPanel + steel + "element N4BiaxialTruss 1 1 2 3 4 0.5 1 -rho 3",
     .amplitude = 0.1,
     .totalMass = 30,
     .takesRayleighDamping = false},
    {.name = "BiaxialTrussInFrame",
     .ndm = 2,
     .ndf = 3,
     .script = flatPanel + viscous + "element N4BiaxialTruss 1 1 2 3 4 0.5 1 -doRayleigh 1",
     .amplitude = 0.1},
    {.name = "BiaxialTrussInSpaceFrame",
     .ndm = 3,
     .ndf = 6,
     .script = spacePanel + steel + "element N4BiaxialTruss 1 1 2 3 4 0.5 1 -rho 2",
     .amplitude = 0.1,
     .totalMass = 20,
     .takesRayleighDamping = false},

    {.name = "CorotTruss2InPlane",
     .ndm = 2,
     .ndf = 2,
     .script =
         inPlane + steel + "node 3 4 2; node 4 1 6; element CorotTruss2 1 1 2 3 4 0.5 1 -rho 3",
     .amplitude = 1,
     .totalMass = 15,
     .rigid = Rigid::FiniteRotation,
     .multipliesExactlyAtRest = true},
    {.name = "CorotTruss2InSpaceFrame",
     .ndm = 3,
     .ndf = 6,
     .script = inSpace + viscous +
               "node 3 0 0 0; node 4 1 0 0; element CorotTruss2 1 1 2 3 4 0.5 1 -rho 3",
     .amplitude = 1,
     .totalMass = 21,
     .rigid = Rigid::FiniteRotation,
     .multipliesExactlyAtRest = true},
};

INSTANTIATE_TEST_SUITE_P(Panels, ElementContract, testing::ValuesIn(panels), nameOfRow);

/// An elastic law that notes each strain across it that it is given.
class TransverseProbe final : public UniaxialMaterial, public TransverseStrainLaw {
public:
    explicit TransverseProbe(int tag) : UniaxialMaterial(tag, 0) {}
    // A copy takes over only the tag, so its trial strain starts at 0 whatever the source was
    // strained to.
    TransverseProbe(const TransverseProbe& other) : UniaxialMaterial(other.getTag(), 0) {}

    // Leaves no trace in seen, which is how a test can tell that an element passed no strain
    // across.
    int setTrialStrain(double strain, double) override {
        trial = strain;
        return 0;
    }
    // The strain across is only recorded; the stress depends on the axial strain alone.
    int setTrialStrain(double strain, double across, double) override {
        seen.push_back(across);
        trial = strain;
        return 0;
    }
    double getStrain() const override { return trial; }
    double getStress() const override { return 100 * trial; }
    double getTangent() const override { return 100; }
    double getInitialTangent() const override { return 100; }
    // Commit and both reverts leave trial as it is, so the strain last set stays until the next
    // one.
    int commitState() override { return 0; }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override { return 0; }
    std::unique_ptr<UniaxialMaterial> getCopy() const override {
        return std::make_unique<TransverseProbe>(*this);
    }
    int transfer(Transfer&) override { return -1; }
    void Print(VLM_Stream&, int) override {}

    // Shared by all probes, because getCopy lets an element hold a law of its own that the test
    // has no pointer to. It grows until it is cleared, even across tests.
    static inline std::vector<double> seen;

private:
    double trial = 0;
};

// The expected strain across is the auxiliary line's strain less the bar's strain times cos θ,
// divided by sin θ, where θ is the angle between them. At 90° this leaves 2e-3; at 45° it gives
// 2.828e-3 - 1e-3 = 1.828e-3. A parallel line has sin θ = 0 and a coincident pair has no
// direction, so there the law must not be given a strain across.
TEST(AuxiliaryLineTrusses, GiveTheirLawTheStrainAcrossThem) {
    const auto probe = [] { addUniaxialMaterial(std::make_unique<TransverseProbe>(9)); };
    struct Case {
        const char* name;
        const char* auxNodes;
        double across; ///< what the law sees, or NaN for nothing
    };
    // A bar of 2 along x, stretched by 1e-3, and an auxiliary line stretched by 2e-3.
    const double none = std::nan("");
    const Case cases[] = {{"perpendicular", "node 3 1 -1; node 4 1 1; ", 2e-3},
                          // θ = 45°: (2e-3 - 1e-3 / √2) / (1 / √2)
                          {"inclined", "node 3 0 -1; node 4 2 1; ", 2e-3 * std::sqrt(2) - 1e-3},
                          {"parallel", "node 3 0 1; node 4 3 1; ", none},
                          {"parallel, the other way", "node 3 3 1; node 4 0 1; ", none},
                          {"coincident", "node 3 1 1; node 4 1 1; ", none}};
    for (const std::string type : {"Truss2", "CorotTruss2"}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(type + ", " + each.name);
            ElementRig rig(2, 2,
                           each.auxNodes + std::string("node 1 0 0; node 2 2 0; element ") + type +
                               " 1 1 2 3 4 1 9",
                           probe);
            // Drops what earlier cases or the building of the element may have left, so that the
            // size checked below counts one move.
            TransverseProbe::seen.clear();
            const Vector& a = rig.domain().getNode(3)->getCrds();
            const Vector& b = rig.domain().getNode(4)->getCrds();
            const double line = std::hypot(b(0) - a(0), b(1) - a(1));
            // Moved apart along their line by 2e-3 of its length
            for (const auto& [tag, sign] : {std::pair{3, -1.0}, {4, 1.0}})
                if (line > 0)
                    rig.domain().getNode(tag)->setTrialDisp(
                        Vector{sign * 1e-3 * (b(0) - a(0)), sign * 1e-3 * (b(1) - a(1))});
            // Holds the displacements of nodes 1 and 2 only, so the auxiliary nodes have to be
            // displaced before this call updates the element.
            rig.moveTo(Vector{0, 0, 2e-3, 0});
            // NaN is unequal even to itself, so the marker has to be found with isnan.
            if (std::isnan(each.across)) {
                EXPECT_TRUE(TransverseProbe::seen.empty());
                continue;
            }
            ASSERT_EQ(TransverseProbe::seen.size(), 1u);
            EXPECT_NEAR(TransverseProbe::seen[0], each.across, 1e-8);
        }
    }
}

// In each case a diagonal's own strain and the strain across it add up to ex + ey, being normal
// strains in perpendicular directions. Side a gives 0.12 u + 0.2133 u = u / 3, side b 0.16 u +
// 0.09 u = u / 4, and shear 0.12 u - 0.12 u = 0. A new case can be checked the same way.
TEST(N4BiaxialTruss, GivesEachDiagonalTheStrainAcrossIt) {
    const auto probe = [] { addUniaxialMaterial(std::make_unique<TransverseProbe>(9)); };
    // Sides of 3 along x (nodes 1 to 3) and 4 along y (nodes 1 to 4); diagonals of 5, so r = 3/5
    // and s = 4/5. Diagonal 1 points along (r, s), diagonal 2 along (-r, s).
    ElementRig rig(2, 2, flatPanel + "element N4BiaxialTruss 1 1 2 3 4 1 9", probe);
    struct Case {
        const char* name;
        Vector d;                ///< of nodes 1 to 4
        double axial1, axial2;   ///< the diagonals' strains
        double across1, across2; ///< the strains across them
    };
    const double u = 1e-3;
    // Diagonal 2 runs from node 3 to node 4. When node 3 moves by u along x, the step between them
    // changes by (-u, 0), which along (-0.6, 0.8) is a stretch of 0.6 u over a length of 5.
    const Case cases[] = {
        // ex = u / 3: across, s² ex
        {"stretch along side a",
         {0, 0, u, 0, u, 0, 0, 0},
         0.6 * u / 5,
         0.6 * u / 5,
         0.64 * u / 3,
         0.64 * u / 3},
        // ey = u / 4: across, r² ey
        {"stretch along side b",
         {0, 0, 0, u, 0, 0, 0, u},
         0.8 * u / 5,
         0.8 * u / 5,
         0.36 * u / 4,
         0.36 * u / 4},
        // γ = u / 4 from the top moving along x: across, ∓ r s γ
        {"shear", {0, 0, u, 0, 0, 0, u, 0}, 0.6 * u / 5, -0.6 * u / 5, -0.48 * u / 4, 0.48 * u / 4},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        TransverseProbe::seen.clear();
        // These are total displacements, so the cases do not add up although they share one rig.
        rig.moveTo(each.d);
        // One entry per diagonal, in the order of the diagonals, which the indices below rely on.
        ASSERT_EQ(TransverseProbe::seen.size(), 2u);
        EXPECT_NEAR(TransverseProbe::seen[0], each.across1, 1e-15);
        EXPECT_NEAR(TransverseProbe::seen[1], each.across2, 1e-15);
        Information info;
        // Response 3 gives the elongations: strain times the length of 5.
        ASSERT_EQ(rig.element().getResponse(3, info), 0);
        EXPECT_TRUE(near(info.getData(), Vector{5 * each.axial1, 5 * each.axial2}, 1e-15));
        // Response 2 gives the axial forces: the probe's stiffness of 100, times an area of 1,
        // times the strain.
        ASSERT_EQ(rig.element().getResponse(2, info), 0);
        EXPECT_TRUE(near(info.getData(), Vector{100 * each.axial1, 100 * each.axial2}, 1e-12));

        // Drawing shows the laws' strains, and sets nothing.
        RecordingRenderer renderer;
        EXPECT_EQ(rig.element().displaySelf(renderer, 2, 1, {}), 0);
        ASSERT_EQ(renderer.shapes.size(), 2u);
        EXPECT_NEAR(renderer.shapes[0].values(0), each.axial1, 1e-7);
        EXPECT_NEAR(renderer.shapes[1].values(0), each.axial2, 1e-7);
        EXPECT_TRUE(TransverseProbe::seen.size() == 2u);
    }
}

// A bar added to displaced nodes takes that state as its unstretched one. With node 2 moved by (3,
// 4) the new bar is 10 long, and going on to (3.6, 4.8) stretches it by 1, for a force of 500 * 1
// / 10 = 50. Measured from the undisplaced nodes it would be 500 * 6 / 5 = 600.
TEST(Truss, AddedToDisplacedNodesKeepsItsLengthThroughRecords) {
    ElementRig rig(2, 2, inPlane + viscous + "element truss 1 1 2 0.5 1");
    rig.moveTo({0, 0, 3, 4});
    rig.commit();
    rig.run("remove element 1; element truss 1 1 2 0.5 1");
    const Vector stretched{0, 0, 3.6, 4.8};
    const Vector expected = 500.0 / 10 * Vector{-0.6, -0.8, 0.6, 0.8};
    EXPECT_TRUE(near(rig.moveTo(stretched), expected, 1e-12));
    rig.commit();

    // The restored bar joins while node 2 is at the stretched position, so its length and starting
    // displacements have to come from the record. Taking them anew would make this state free of
    // force.
    auto restored = roundTrip(rig.element());
    // The old bar has to leave first, as the restored one carries the same tag.
    rig.domain().removeElement(1);
    ASSERT_TRUE(restored && rig.domain().addElement(std::move(restored)));
    EXPECT_TRUE(near(rig.moveTo(stretched), expected, 1e-12));
}

TEST(Truss, MovingANodeKeepsTheStrainAndMovingBothChangesNothing) {
    ElementRig rig(2, 2, inPlane + viscous + "element truss 1 1 2 0.5 1");
    const Vector stretched{0, 0, 0.6, 0.8};
    rig.moveTo(stretched);
    rig.commit();
    // The step between the nodes becomes (6, 8): same direction, but a length of 10 instead of 5.
    // The elongation of 1 now gives a force of 50, of which 0.8 * 50 = 40 is along y; with the old
    // length it would be 80.
    rig.domain().getNode(2)->setCrds(7, 10);
    EXPECT_NEAR(rig.moveTo(stretched)(3), 500.0 / 10 * 0.8, 1e-12);

    // One parameter drives the x of both nodes, which shifts the whole bar. The bar is still under
    // force, so the two nodes' shares have to cancel, and exactly, as the tolerance is 0.
    rig.run("parameter 1 node 1 coord 1; addToParameter 1 node 2 coord 1");
    rig.domain().getParameter(1)->activate(true);
    EXPECT_TRUE(near(rig.element().getResistingForceSensitivity(0), Vector(4), 0));
}

TEST(Truss, GroundInertiaSensitivityHasTheSignOfTheLoad) {
    ElementRig rig(1, 1, onLine + steel + "element truss 1 1 2 0.5 1 -rho 3");
    rig.run("parameter 1 element 1 rho");
    rig.domain().getParameter(1)->activate(true);
    for (Node* node : rig.element().getNodePtrs()) {
        node->setNumColR(1);
        node->setR(0, 0, 1);
    }
    // The residual gains rho L / 2 times the acceleration at each end.
    rig.element().addInertiaLoadSensitivityToUnbalance({5}, false);
    // The derivative by rho is L / 2 = 1, times the acceleration of 5.
    EXPECT_TRUE(near(rig.element().getResistingForceSensitivity(0), {5, 5}, 1e-12));
    // With true, the 5 is multiplied by the mass at each end, 3 * 2 / 2 = 3, which gives 15. The 5
    // from the first call is not added, or the result would be 20.
    rig.element().addInertiaLoadSensitivityToUnbalance({5}, true);
    EXPECT_TRUE(near(rig.element().getResistingForceSensitivity(0), {15, 15}, 1e-12));
}

// Displacements are drawn twice as large: (4, 6) + 2 * (0.3, 0.4) = (4.6, 6.8). A negative mode
// draws an eigenvector instead, (4, 6) + 2 * (1, -1) = (6, 4). Mode -2 asks for a second one,
// which node 2 does not have, so the bar is drawn undisplaced.
TEST(Bars, AreDrawnDisplacedAndColouredByTheirMode) {
    struct Case {
        const char* element;
        int displayMode;
        std::vector<std::string_view> modes;
        Vector endJ;
        double value;
    };
    const Vector displaced{4.6, 6.8, 0}, inFirstMode{6, 4, 0};
    // The bar stretches by 0.5 over 5, a strain of 0.1, hence a stress of 100 and a force of 50.
    // What a positive mode colours by depends on the type: trussSection shows the force in mode 1,
    // Truss2 the strain in mode 2. In mode 0 the list of words decides, and an unknown word is
    // passed over.
    const Case cases[] = {
        {"truss 1 1 2 0.5 1", 1, {}, displaced, 0},
        {"truss 1 1 2 0.5 1", 0, {"unknown", "materialStress"}, displaced, 100},
        {"truss 1 1 2 0.5 1", -1, {}, inFirstMode, 1},
        {"corotTruss 1 1 2 0.5 1", 2, {}, displaced, 1},
        {"trussSection 1 1 2 1", 1, {}, displaced, 50},
        {"Truss2 1 1 2 2 1 0.5 1", 2, {}, displaced, 0.1},
        {"Truss2 1 1 2 2 1 0.5 1", -1, {}, inFirstMode, 1},
        {"Truss2 1 1 2 2 1 0.5 1", -2, {}, {4, 6, 0}, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.element << " in mode " << each.displayMode);
        // Both sets of laws go into each script, so that elements with a material and those with a
        // section find theirs.
        ElementRig rig(2, 2, inPlane + viscous + twoChords + "element " + each.element);
        rig.moveTo({0, 0, 0.3, 0.4});
        rig.commit();
        rig.domain().getNode(2)->setNumEigenvectors(1);
        rig.domain().getNode(2)->setEigenvectors(1, {1, -1});

        RecordingRenderer renderer;
        rig.element().displaySelf(renderer, each.displayMode, 2, each.modes);
        ASSERT_EQ(renderer.shapes.size(), 1u);
        const Matrix ends{{1, 2, 0}, {each.endJ(0), each.endJ(1), each.endJ(2)}};
        EXPECT_TRUE(near(renderer.shapes[0].points, ends, 1e-12));
        EXPECT_TRUE(near(renderer.shapes[0].values, {each.value, each.value}, 1e-5));
    }
}

// The strain of 0.1 is below the 0.2 at which the second chord yields, so the chords carry 200 *
// 0.1 = 20 and 300 * 0.1 = 30, together 50.
TEST(SectionBars, ReportTheSumOfTheAxialEntries) {
    for (const std::string type : {"trussSection", "corotTrussSection"}) {
        ElementRig rig(2, 2, inPlane + twoChords + "element " + type + " 1 1 2 1");
        rig.moveTo({0, 0, 0.3, 0.4});
        const auto ask = [&](std::initializer_list<std::string_view> words) {
            // A request without an answer becomes an empty Vector rather than a null dereference.
            const Vector* result = rig.domain().getElementResponse(1, words);
            return result ? *result : Vector();
        };
        EXPECT_TRUE(near(ask({"axialForce"}), {50}, 1e-12)) << type;
        // Asked of the element, the deformation is the elongation of 0.5; asked of the section, it
        // is the strain of each entry.
        EXPECT_TRUE(near(ask({"deformation"}), {0.5}, 1e-12)) << type;
        EXPECT_TRUE(near(ask({"section", "deformation"}), {0.1, 0, 0.1}, 1e-12)) << type;
        if (type == "trussSection") {
            EXPECT_TRUE(near(ask({"section", "1", "force"}), {20, 0, 30}, 1e-12));
            // The rigidity of 500 over the length of 5.
            EXPECT_TRUE(near(ask({"basicStiffness"}), {100}, 1e-12));
        }
    }
}

} // namespace
} // namespace velmora
