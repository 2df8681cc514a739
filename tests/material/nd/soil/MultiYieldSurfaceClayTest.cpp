/*
 * Compares the clay with an independent calculation of its piecewise linear backbone. `shearTo`
 * walks a material through small committed steps and returns the shear stress, which the tests
 * compare with `backbone` on first loading and with its doubled form after a reversal. The
 * remaining tests cover the file written on construction, the sensitivity to G with its history,
 * and the state carried through a round trip of records.
 */
#include "material/nd/soil/MultiYieldSurfaceClay.h"
#include "domain/parameter/Parameter.h"
#include "support/Compare.h"
#include "support/MemoryChannel.h"
#include "support/contract/NDContract.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace velmora {

namespace {

// A clay of G = 60000, K = 120000, cohesion 30 and peak shear strain 0.1 on 20 surfaces.
const std::string clay = "MultiYieldSurfaceClay 1 2 2.0 60000 120000 30 0.1";
const std::string clay3D = "MultiYieldSurfaceClay 1 3 2.0 60000 120000 30 0.1";

std::vector<NDRow> clayRows() {
    std::vector<NDRow> rows;
    for (const auto& [name, definition, type] :
         {std::tuple{"PlaneStrain", clay, "PlaneStrain"},
          std::tuple{"ThreeDimensional", clay3D, "ThreeDimensional"}}) {
        NDRow row{name, definition, type, 0.004};
        row.sensitiveTo = {{"G", 60000}, {"cohesion", 30}, {"K", 120000}};
        rows.push_back(row);
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(MultiYieldSurfaceClay, NDContract, testing::ValuesIn(clayRows()),
                         nameOfRow);

/// The clay's backbone in simple shear: the points tau_i = sqrt(3/2) t_i, t_i = i c / 20, of the
/// hyperbola of peak c at gp, joined by its secants between its own points.
double backbone(double gamma) {
    const double G = 60000, c = 30, gp = 0.1;
    const int n = 20;
    // Chosen so that the hyperbola reaches c at gp: gr = 3 / 5970 = 5.025e-4, and e(30) comes out
    // as 0.1.
    const double gr = c * gp / (gp * G - c);
    const auto e = [&](double t) { return t * gr / (G * gr - t); };
    const double scale = std::sqrt(1.5);
    double tau = scale * c / n;
    // The first piece has the slope G, not a secant of the hyperbola: it ends at tau = 1.837 and
    // gamma = 3.06e-5.
    double at = tau / G;
    if (gamma <= at)
        return G * gamma;
    for (int i = 1; i < n; ++i) {
        const double t1 = i * c / n, t2 = t1 + c / n;
        const double slope = (t2 - t1) / (e(t2) - e(t1));
        // Stress and strain are both scaled by sqrt(3/2), which leaves the slope of the piece as
        // it was.
        const double next = at + scale * (t2 - t1) / slope;
        if (gamma <= next)
            return tau + slope * (gamma - at);
        tau += scale * (t2 - t1);
        at = next;
    }
    // Past the last point, at a strain of about 0.1225, the stress stays at sqrt(3/2) c = 36.74.
    return tau;
}

class MultiYieldSurfaceClayTest : public NDFixture {
protected:
    static double shearTo(NDMaterial& material, double from, double gamma, double step = 1e-5) {
        // Rounding keeps a quotient just below a whole number from losing a step. With `gamma`
        // equal to `from` there is no step, and the present stress is returned.
        const int steps = static_cast<int>(std::round(std::abs(gamma - from) / step));
        for (int k = 1; k <= steps; ++k) {
            // Interpolating from the two ends keeps rounding errors from adding up over thousands
            // of steps.
            material.setTrialStrain({0, 0, from + (gamma - from) * k / steps});
            material.commitState();
        }
        return material.getStress()(2);
    }
};

TEST_F(MultiYieldSurfaceClayTest, FollowsItsBackboneInSimpleShearAndMasingsRuleBack) {
    const auto material = make(clay, "PlaneStrain");
    double gamma = 0;
    // The target 0.1 still lies on the last sloping piece; 0.2 is on the flat part, which the
    // check after the loop relies on.
    for (const double target : {2e-4, 6e-4, 1.5e-3, 4e-3, 0.02, 0.1, 0.2}) {
        EXPECT_NEAR(shearTo(*material, gamma, target), backbone(target), 1e-7 * 30) << target;
        gamma = target;
    }
    EXPECT_NEAR(material->getStress()(2), std::sqrt(1.5) * 30, 1e-7);

    const auto reloaded = make(clay, "PlaneStrain");
    const double peak = shearTo(*reloaded, 0, 4e-3);
    double at = 4e-3;
    for (const double back : {4e-4, 2e-3, 6e-3}) {
        // After a turn the curve is the backbone at twice the size: going back by 4e-4 drops the
        // stress by 2 backbone(2e-4). The largest way back, 6e-3, stays short of the 8e-3 at which
        // the mirrored backbone is met.
        EXPECT_NEAR(peak - shearTo(*reloaded, at, 4e-3 - back), 2 * backbone(back / 2), 1e-7 * 30)
            << back;
        at = 4e-3 - back;
    }
}

TEST_F(MultiYieldSurfaceClayTest, WritesItsBackbone) {
    // Making the material writes the file into the working directory; the object itself is not
    // needed.
    make(clay, "PlaneStrain");
    std::ifstream file("init_surface.out");
    std::string header;
    std::getline(file, header);
    EXPECT_EQ(header, "strain             stress");
    std::vector<std::pair<double, double>> points;
    double strain = 0, stress = 0;
    while (file >> strain >> stress)
        points.emplace_back(strain, stress);
    ASSERT_EQ(points.size(), 20u);
    EXPECT_NEAR(points.back().first, 0.1, 1e-6);
    // One point per surface, on the hyperbola itself: the last is at gp and c, without the factor
    // sqrt(3/2) of simple shear.
    EXPECT_NEAR(points.back().second, 30, 1e-6);
}

TEST_F(MultiYieldSurfaceClayTest, RemembersItsSensitivityHistory) {
    const auto material = make(clay3D, "ThreeDimensional");
    const std::string_view word = "G";
    Parameter parameter(1);
    ASSERT_GE(material->setParameter(Words(&word, 1), parameter), 0);
    material->activateParameter(1);
    // Inside the innermost surface the shear stress is G times the strain.
    const Vector shear{0, 0, 0, 2e-5, 0, 0};
    // 2e-5 is below the 3.06e-5 where the first piece ends, so d(G gamma)/dG is gamma itself.
    material->setTrialStrain(shear);
    const Vector first = material->getStressSensitivity(0, true);
    EXPECT_TRUE(near(first, {0, 0, 0, 2e-5, 0, 0}, 1e-15));
    // A step that does not change the strain keeps the sensitivity of the last one, which its
    // history holds.
    material->commitSensitivity(Vector(6), 0, 1);
    material->commitState();
    material->setTrialStrain(shear);
    const Vector second = material->getStressSensitivity(0, true);
    EXPECT_TRUE(near(second, first, 1e-9 * first.pNorm(0)));
    // The sensitivity leaves the response as it was.
    const Vector stress = material->getStress();
    material->getStressSensitivity(0, true);
    EXPECT_EQ(material->getStress(), stress);
}

TEST_F(MultiYieldSurfaceClayTest, IsRestoredByTheBroker) {
    const auto material = make(clay, "PlaneStrain");
    shearTo(*material, 0, 2e-3, 1e-4);
    const auto restored = roundTrip(*material);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->getClassTag(), MultiYieldSurfaceClay::classTag);
    // Both go on from 2e-3 by the same ten steps. The stress depends on the path, so exact
    // equality needs the surfaces restored along with the stress.
    EXPECT_EQ(shearTo(*restored, 2e-3, 3e-3, 1e-4), shearTo(*material, 2e-3, 3e-3, 1e-4));
}

} // namespace

} // namespace velmora
