/*
 * Checks a wrapper that starts a material at a given initial stress by finding the strain that
 * produces it, to which later trial strains are added. Rows of hardening, elastic and yielding
 * laws go through the shared contract. The other tests compare the starting state with Hooke's
 * law, the gradients with materials rebuilt from changed parameters, and the search for the
 * initial strain at the scale of pascals.
 */
#include "domain/parameter/Parameter.h"
#include "material/nd/Isotropic.h"
#include "material/nd/adapter/InitStressNDMaterial.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/NDContract.h"

#include <functional>
#include <sstream>

namespace velmora {

namespace {

std::vector<NDRow> initStressRows() {
    std::vector<NDRow> rows;
    for (const char* type : {"ThreeDimensional", "PlaneStress", "BeamFiber"}) {
        NDRow row{std::string("J2") + type, "J2 2 200 120 1 1.5 40 10\nInitStress 1 2 -0.5", type,
                  0.03};
        row.copyKeepsState = false;
        // The wrapper reports the given strain plus its initial strain, so the contract must not
        // expect the given one back.
        row.reportsGivenStrain = false;
        rows.push_back(row);
    }
    // The initial strain moves with the parameters, and a yielding law starts its sensitivity
    // history there.
    for (const char* type : {"ThreeDimensional", "PlaneStress"}) {
        NDRow elastic{std::string("Elastic") + type,
                      "ElasticIsotropic 2 300 0.25\nInitStress 1 2 -100", type, 0.03};
        elastic.sensitiveTo = {{"E", 300}, {"nu", 0.25}};
        NDRow yielding{std::string("Yielding") + type,
                       "TruncatedDP 2 3 2000 5e9 1e10\nInitStress 1 2 -2e6", type, 0.006};
        yielding.sensitiveTo = {{"G", 5e9}, {"alpha", 2.6614e7}};
        // The loop goes through pointers so that the flags are set on the two rows themselves
        // before they are copied into the list.
        for (NDRow* row : {&elastic, &yielding}) {
            row->copyKeepsState = false;
            row->reportsGivenStrain = false;
            rows.push_back(*row);
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(InitStress, NDContract, testing::ValuesIn(initStressRows()), nameOfRow);

TEST_F(NDFixture, InitStressStartsAnElasticMaterialAtItsInitialStress) {
    const auto material =
        make("ElasticIsotropic 2 300 0.25 1.5\nInitStress 1 2 -100", "ThreeDimensional");
    // Equal normal stresses need the strain s (1 - 2 nu) / E in each direction: -100 * 0.5 / 300,
    // about -0.167.
    const double normal = -100 * (1 - 2 * 0.25) / 300;
    EXPECT_TRUE(near(material->getStress(), Vector{-100, -100, -100, 0, 0, 0}, 1e-10));
    EXPECT_TRUE(near(material->getStrain(), Vector{normal, normal, normal, 0, 0, 0}, 1e-14));
    EXPECT_EQ(material->getOrder(), 6);
    EXPECT_EQ(material->getRho(), 1.5);

    // A further strain adds Hooke's stress.
    EXPECT_EQ(material->setTrialStrain(Vector{0.01, 0, 0, 0, 0, 0.02}), 0);
    // With stiffness terms 360, 120 and 120 the strain adds (3.6, 1.2, 1.2) to the normal stresses
    // and 2.4 to the last shear.
    EXPECT_TRUE(near(material->getStress(), Vector{-96.4, -98.8, -98.8, 0, 0, 2.4}, 1e-10));
    // Trial strains are totals measured from the initial state, so zero strain must bring back the
    // initial stress.
    EXPECT_EQ(material->setTrialStrain(Vector(6)), 0);
    EXPECT_TRUE(near(material->getStress(), Vector{-100, -100, -100, 0, 0, 0}, 1e-10));
}

// Built with another value of a parameter, the wrapper starts at another initial strain, which a
// gradient must take in, along a path that yields and turns back.
TEST_F(NDFixture, InitStressGradientsMatchRebuiltMaterials) {
    // Holds a parameter word, its nominal value, and a function that writes the definitions for
    // any value of it.
    struct Case {
        std::string_view word;
        double value;
        std::function<std::string(double)> definition;
    };
    const auto written = [](const char* before, double value, const char* after) {
        std::ostringstream text;
        // Seventeen digits carry a double through text exactly. At the default six, 300.0003 would
        // be written as 300 and the difference would vanish.
        text.precision(17);
        text << before << value << after;
        return text.str();
    };
    const Case cases[] = {
        {"E", 300,
         [&](double E) { return written("ElasticIsotropic 2 ", E, " 0.25\nInitStress 1 2 -100"); }},
        {"G", 5e9,
         [&](double G) {
             return written("TruncatedDP 2 3 2000 ", G, " 1e10\nInitStress 1 2 -2e6");
         }},
        {"G", 6e4,
         [&](double G) {
             return written("MultiYieldSurfaceClay 2 3 2.0 ", G,
                            " 120000 30 0.1\nInitStress 1 2 -50");
         }},
        {"K", 1.2e5,
         [&](double K) {
             return written("MultiYieldSurfaceClay 2 3 2.0 60000 ", K,
                            " 30 0.1\nInitStress 1 2 -50");
         }},
    };
    constexpr double change = 1e-6;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.word);
        // Each perturbed material is built anew, so it finds its own initial strain, and it then
        // keeps its own history along the whole path.
        const auto below = make(each.definition(each.value * (1 - change)), "ThreeDimensional");
        const auto above = make(each.definition(each.value * (1 + change)), "ThreeDimensional");
        const auto material = make(each.definition(each.value), "ThreeDimensional");
        Parameter parameter(1);
        ASSERT_GE(material->setParameter({&each.word, 1}, parameter), 0);
        parameter.activate(true);
        // The path loads up to 0.006, unloads to 0.002, reverses to -0.004 and ends at zero shear.
        for (const double shear : {0.001, 0.004, 0.006, 0.002, -0.004, 0.0}) {
            SCOPED_TRACE(shear);
            // The normal strains add up to shear / 8, so the volume changes along with the shape
            // and K gets a gradient as well.
            const Vector strain{shear / 4, -shear / 8, 0, shear, 0, 0};
            // Their stresses may share one vector of the class.
            const auto stressAt = [&](NDMaterial& specimen) {
                // The lambda returns a value, and ASSERT macros need a void function, hence
                // EXPECT.
                EXPECT_EQ(specimen.setTrialStrain(strain), 0);
                return Vector(specimen.getStress());
            };
            const Vector difference =
                (stressAt(*above) - stressAt(*below)) / (2 * change * each.value);
            // Stress over parameter value has the unit of the gradient, so one relative tolerance
            // fits E = 300 and G = 5e9. This call also sets the trial state that the next line's
            // gradient needs.
            const double scale = stressAt(*material).pNorm(0) / each.value;
            EXPECT_TRUE(near(material->getStressSensitivity(0, true), difference, 1e-5 * scale));
            // The strain gradient is zero because the strains are prescribed, whatever the
            // parameter. The sensitivity history is stored while the step is still a trial; the
            // loop below then commits all three materials together, so that they stay on the same
            // step.
            ASSERT_EQ(material->commitSensitivity(Vector(6), 0, 1), 0);
            for (NDMaterial* specimen : {below.get(), above.get(), material.get()})
                specimen->commitState();
        }
    }
}

TEST_F(NDFixture, InitStressFindsItsStrainInPascalsWithoutAWarning) {
    // The capture must exist before make, since the search for the initial strain runs while the
    // wrapper is being built.
    ErrorCapture messages;
    const auto material =
        make("ElasticIsotropic 2 2e10 0.2\nInitStress 1 2 -3e5", "ThreeDimensional");
    EXPECT_FALSE(messages.contains("could not find initStrain"));
    // The strain to be found is only -3e5 * 0.6 / 2e10 = -9e-6, yet the stress must match within
    // 1e-6, about 3e-12 of its size.
    EXPECT_NEAR(material->getStress()(1), -3e5, 1e-6);
}

} // namespace

} // namespace velmora
