/*
 * Tests sections with a history: a bidirectional plasticity section, an isolator whose shear and
 * axial responses interact, and a footing on soil. A table sends them through the shared
 * SectionContract suite, and the tests after it compare forces with hand calculations or reference
 * values. As the response depends on the path, steps are committed in order wherever a later one
 * builds on an earlier one. The footing tests share a fixture that first settles the footing under
 * its working load.
 */
#include "core/ID.h"
#include "material/section/nonlinear/SoilFootingSection2d.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/SectionContract.h"

#include <cmath>

namespace velmora {
namespace {

// The working load is Vult / FS = 400 / 4 = 100, the vertical force that the footing tests expect.
const SoilFootingParameters soil{
    .FS = 4, .Vult = 400, .L = 2, .Kv = 1e4, .Kh = 5e3, .Rv = 0.1, .deltaL = 0.0101};
// The working load over the vertical stiffness, 100 / 1e4. It must follow any change to FS, Vult
// or Kv above.
constexpr double staticSettlement = 0.01;

// The isolator orders its components as shear, axial, rotation, and the offset of -0.004 gives it
// a compression of 5000 · 0.004 = 20. The footing puts the vertical component first and starts
// from its static settlement. It has no script and is built directly from the soil parameters.
const SectionRow rows[] = {
    {.name = "Bidirectional",
     .script = "section Bidirectional 1 1000 2 30 70",
     .amplitudes = {0.01, 0.01},
     .initialTangent = {{1000, 1000}}},
    {.name = "Isolator",
     .script = "section Iso2spring 1 1e-11 100 1 10 5000 0.5 400",
     .amplitudes = {0.1, 0.002, 1},
     .initialTangent = {{100, 5000, 0}},
     .numExactComponents = 2,
     .offset = {0, -0.004, 0}},
    {.name = "IsolatorWithDecayingStrength",
     .script = "section Iso2spring 1 1e-9 100 1 10 5000 0.5 400 15",
     .amplitudes = {0.1, 0.002, 1},
     .initialTangent = {{100, 5000, 0}},
     .numExactComponents = 0,
     .offset = {0, -0.004, 0}},
    {.name = "Footing",
     .amplitudes = {0.001, 0.005, 0.02},
     .initialTangent = {{0, 0, 0}},
     .numExactComponents = 0,
     .offset = {staticSettlement, 0, 0},
     .copyKeepsState = false,
     .restorable = false,
     .create = [] { return std::make_unique<SoilFootingSection2d>(1, soil); }},
};

INSTANTIATE_TEST_SUITE_P(Nonlinear, SectionContract, testing::ValuesIn(rows), nameOfRow);

using NonlinearSections = SectionFixture;

// The tangent after yield is E H / (E + H) = 200. Unloading by 0.01 yields again after twice the
// radius, which isotropic hardening has grown from 5 to 5 + 100 * 0.008.
TEST_F(NonlinearSections, BidirectionalIsBilinearAlongAnyRay) {
    const auto section = make(2, "section Bidirectional 1 1000 5 100 150 My Mz");
    // A unit vector, so the scalar forces in the path are also the lengths of the force vectors.
    const Vector ray{0.6, -0.8};
    // Yield comes at 5 / 1000 = 0.005, so 0.015 gives 5 + 0.01 · 200 = 7 with a plastic strain of
    // 0.015 − 0.007 = 0.008. The radius is then 5.8, and unloading by 11.6 / 1000 ends at 0.0034
    // and 7 − 11.6 = −4.6. The last 0.005 follows the hardening branch down by 1.
    const std::pair<double, double> path[] = {
        {0.004, 4}, {0.015, 7}, {0.0034, -4.6}, {-0.0016, -5.6}};
    for (const auto& [deformation, force] : path) {
        section->setTrialSectionDeformation(deformation * ray);
        EXPECT_TRUE(near(section->getStressResultant(), force * ray, 1e-12)) << deformation;
        // The next point starts from this plastic strain and radius; without the commit the
        // reversal would not find the grown yield surface.
        section->commitState();
    }
    EXPECT_EQ(section->getType(), (ID{SectionCode::My, SectionCode::Mz}));
}

TEST_F(NonlinearSections, IsolatorSoftensUnderCompression) {
    const auto section = make(2, "section Iso2spring 1 1e-11 100 1 10 5000 0.5 400");
    const double P = 50;
    // The values give 15000 / 250 = 60. With P = 0 the same formula would give 20000 / 225, about
    // 89, so the load accounts for the drop.
    ASSERT_EQ(section->setTrialSectionDeformation({0, -P / 5000, 0}), 0);
    // ((Pe − P) k h − P²) / (Pe h + P h + k h²)
    EXPECT_NEAR(section->getSectionTangent()(0, 0), (350 * 50 - P * P) / (200 + 25 + 25), 1e-9);
    EXPECT_TRUE(near(section->getStressResultant(), {0, -P, 0}, 1e-10));
}

TEST_F(NonlinearSections, IsolatorStrengthFollowsTheAxialLoad) {
    // It is so stiff in rotation that only the shear spring moves.
    const auto section = make(2, "section Iso2spring 1 1e-9 100 1 10 5000 0.5 1e12 20");
    ASSERT_EQ(section->setTrialSectionDeformation({0.1, -0.004, 0}), 0);
    // The compression is 5000 · 0.004 = 20, equal to the last number of the script, which makes
    // the exponent −1. The 0.9 is 1 · (1 − 10 / 100), and the hardening part adds 10 · 0.1. The
    // moment below is half the sum of P times the shear displacement and h times Q.
    const double Q = 0.9 * (1 - std::exp(-1.0)) + 10 * 0.1;
    EXPECT_TRUE(near(section->getStressResultant(), {Q, -20, (20 * 0.1 + 0.5 * Q) / 2}, 1e-7));
}

TEST_F(NonlinearSections, IsolatorReportsAFailedIteration) {
    const auto section = make(2, "section Iso2spring 1 -1 100 1 10 5000 0.5 400");
    ErrorCapture messages;
    EXPECT_EQ(section->setTrialSectionDeformation({0.1, -0.004, 0}), -1);
    EXPECT_TRUE(messages.contains("Newton iteration failed"));
}

class Footing : public testing::Test {
protected:
    // The member footing is already constructed when this body runs, although it is declared last.
    Footing() { moveTo({staticSettlement, 0, 0}); }

    // Commits the step and returns the forces by value, so a result stays valid when the footing
    // moves on.
    Vector moveTo(const Vector& deformation) {
        EXPECT_EQ(footing.setTrialSectionDeformation(deformation), 0);
        footing.commitState();
        return footing.getStressResultant();
    }

    /// Rocks the footing while it settles so as to keep carrying its load.
    void rockTo(double rotation, int numSteps) {
        Vector deformation = footing.getSectionDeformation();
        const double step = (rotation - deformation(2)) / numSteps;
        for (int i = 0; i < numSteps; ++i) {
            deformation(2) += step;
            footing.setTrialSectionDeformation(deformation);
            // One correction with the elastic stiffness: at a force of 90 the settlement grows by
            // 10 / 1e4 = 0.001. The trial above is not committed, only the corrected state is, so
            // small rotation steps are needed to hold the load near 100.
            deformation(0) += (100 - footing.getStressResultant()(0)) / soil.Kv;
            moveTo(deformation);
        }
    }

    SoilFootingSection2d footing{1, soil};
};

TEST_F(Footing, SettlesAndSlidesUpToItsCapacity) {
    EXPECT_TRUE(near(footing.getStressResultant(), {100, 0, 0}, 1e-10));
    EXPECT_TRUE(near(moveTo({staticSettlement, 0.001, 0}), {100, 5, 0}, 1e-10));
    // The load ratio is 100 / 400 = 0.25, which gives about 77.3. A slide of −1 would take the
    // elastic spring far beyond that, so the force has to stop there.
    const double capacity = 400 * 0.32 * std::pow(0.25, 0.25) * std::pow(0.75, 0.55);
    EXPECT_TRUE(near(moveTo({staticSettlement, -1, 0}), {100, -capacity, 0}, 1e-10));
    EXPECT_NEAR(moveTo({1, 0, 0})(0), 0.99 * 400, 1e-10);
}

// At its ultimate pressure the soil carries the load on a quarter of the length, at an eccentricity
// of 3 L / 8.
TEST_F(Footing, RocksUpToTheMomentOfItsCriticalContactLength) {
    for (const double direction : {1, -1}) {
        // Puts the footing back before each direction, so the second does not inherit the soil
        // deformed by the first. The static settlement then has to be applied again.
        footing.revertToStart();
        moveTo({staticSettlement, 0, 0});
        // Steps of 0.001. With L = 2 the eccentricity is 0.75, and the load of 100 gives the
        // moment of 75 expected below.
        rockTo(direction * 0.3, 300);
        EXPECT_NEAR(footing.getStressResultant()(0), 100, 1e-6);
        EXPECT_NEAR(footing.getStressResultant()(2), direction * 75, 4);
        EXPECT_LT(footing.getSectionDeformation()(0), 0) << "the centre lifts";
    }
}

// The forces come from a separate program of the same equations. The path reverses, and in its
// fourth step the footing all but lifts off.
TEST_F(Footing, SlidesWhileItRocks) {
    const std::pair<Vector, Vector> path[] = {
        {{0.01, 0.002, 0.004}, {72.799854932, 8.692401810, 18.980117047}},
        {{0.009, 0.005, 0.01}, {61.599840532, 15.611765180, 37.509319511}},
        {{0.007, 0.009, 0.02}, {68.600740568, 20.187932830, 40.676832016}},
        {{0.009, 0.006, 0.008}, {4.0, 7.338452876, 24.685540584}},
        {{0.011, -0.001, -0.006}, {123.406494643, 2.303911691, -3.437725157}},
    };
    // Each row starts from the state committed by the row before, so the forces hold only in this
    // order and from the settled start.
    for (const auto& [deformation, force] : path)
        EXPECT_TRUE(near(moveTo(deformation), force, 1e-8)) << deformation(2);
}

} // namespace
} // namespace velmora
