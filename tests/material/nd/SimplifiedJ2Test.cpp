/*
 * Drives two J2 materials with kinematic and isotropic hardening through uniaxial stress and
 * compares them with the closed bilinear solution. `Triaxial::push` frees the lateral strains of
 * the solid and `pullPlaneStress` that of the plane-stress form. Both commit where they end, so
 * the strains have to be visited in the given order. The same definitions also go through the
 * NDContract suite.
 */
#include "material/nd/Triaxial.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

#include <cmath>

namespace velmora {

namespace {

// G 80, K 200 (E 219.18...), sig0 1, H_kin 30, H_iso 20.
constexpr const char* steel = "Simplified3DJ2 1 80 200 1 30 20";
const double E = 9 * 200 * 80 / (3 * 200 + 80.0);

std::vector<NDRow> simplifiedRows() {
    std::vector<NDRow> rows;
    for (const auto& [type, definition] :
         {std::pair{"ThreeDimensional", steel},
          {"PlaneStrain", steel},
          {"PlaneStress", "PlaneStressSimplifiedJ2 1 80 200 1 30 20"}}) {
        NDRow row{type, definition, type, 0.03};
        row.copyKeepsState = false;
        // The view compares characters; `type` is a `const char*`, so a plain `==` would compare
        // addresses.
        row.reportsGivenStrain = std::string_view(type) == "PlaneStress";
        rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SimplifiedJ2, NDContract, testing::ValuesIn(simplifiedRows()), nameOfRow);

/// The plane-stress point pulled along 11 with its 22 stress held at zero.
double pullPlaneStress(NDMaterial& material, double e11, double& e22) {
    for (int pass = 0; pass < 50; ++pass) {
        EXPECT_EQ(material.setTrialStrain(Vector{e11, e22, 0}), 0);
        const double r = material.getStress()(1);
        if (std::abs(r) < 1e-12)
            break;
        // A Newton step on the 22 stress. `e22` belongs to the caller, so the next pull starts
        // from the lateral strain found here.
        e22 -= r / material.getTangent()(1, 1);
    }
    EXPECT_EQ(material.commitState(), 0);
    return material.getStress()(0);
}

TEST_F(NDFixture, SimplifiedJ2HardensInUniaxialStressAndReversesAtItsKinematicCentre) {
    const double H = 50, ey = 1 / E;
    const auto solid = make(steel, "ThreeDimensional");
    const auto plane = make("PlaneStressSimplifiedJ2 1 80 200 1 30 20", "PlaneStress");
    // The second pass repeats the path after `revertToStart`, so plastic strain left behind would
    // show as a wrong stress.
    for (int pass = 0; pass < 2; ++pass) {
        Triaxial uniaxial{*solid, 0};
        double e22 = 0;
        for (const double e : {0.5 * ey, ey + 0.004, ey + 0.008}) {
            // Past yield dsig = H dep and de = dsig / E + dep, hence the slope E H / (E + H), with
            // H = 30 + 20.
            const double expected = e <= ey ? E * e : 1 + E * H / (E + H) * (e - ey);
            EXPECT_NEAR(uniaxial.push(e), expected, 1e-9);
            EXPECT_NEAR(pullPlaneStress(*plane, e, e22), expected, 1e-9);
        }
        // Back along the elastic line to reverse yield at H_kin ep - (sig0 + H_iso ep).
        const double ep = 0.008 * E / (E + H);
        // With ep about 0.0065 the peak is 1 + 50 ep = 1.32, and the elastic range around 30 ep
        // ends at 10 ep - 1 = -0.935.
        const double reverse = 30 * ep - (1 + 20 * ep);
        const double peak = 1 + E * H / (E + H) * 0.008;
        const double atReverse = ey + 0.008 - (peak - reverse) / E;
        EXPECT_NEAR(uniaxial.push(atReverse + 1e-9), reverse + E * 1e-9, 1e-7);
        EXPECT_NEAR(uniaxial.push(atReverse - 1e-4), reverse - E * H / (E + H) * 1e-4, 1e-9);
        solid->revertToStart();
        plane->revertToStart();
    }
}

} // namespace

} // namespace velmora
