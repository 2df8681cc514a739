#include "material/nd/contact/ContactMaterial3D.h"
#include "support/Compare.h"
#include "support/contract/NDContract.h"

namespace velmora {
namespace {

// The path presses, slides and lifts the point off; it is in contact while the normal force, the
// last strain, is above -0.2.
const NDRow rows[] = {
    {.name = "ContactMaterial2D",
     .definitions = "ContactMaterial2D 1 0.5 2 0.1 0.2",
     .type = "ContactMaterial2D",
     .amplitude = 0.5,
     .initialTangent = Matrix{{0, 0, 1}, {0, 2, 0}, {1, 0, 0}},
     .points = {{{0.1, 0.05, 1}, {1, 0.1, 0.1}},
                {{0.1, 0.5, 1}, {1, 0.6, 0.1}},
                {{0.1, -0.1, 0.2}, {0.2, 0.2, 0.1}},
                {{0.3, 0.1, -0.3}, {-0.3, 0, 0.3}},
                {{0, 0.1, 0}, {0, 0.1, 0}}},
     // Its record holds the last trial, which its element refreshes from the committed slip.
     .restorable = false,
     .revertShowsCommitted = false},
};

INSTANTIATE_TEST_SUITE_P(Contact, NDContract, testing::ValuesIn(rows), nameOfRow);

TEST(ContactMaterial3D, ReturnsToTheFrictionCircleOfItsMetric) {
    ContactMaterial3D material(1, {.mu = 0.5, .G = 1});
    material.setMetricTensor({{4, 0}, {0, 1}});
    ASSERT_EQ(material.setTrialStrain({0.25, 1.5, 4, 1}), 0);
    // A slip of (3, 4) in length, returned to 0.5; the first traction is per unit of two lengths.
    EXPECT_TRUE(near(material.getStress(), {1, 0.6, 0.4, 0.25}, 1e-10));
    EXPECT_TRUE(material.isSliding());

    ASSERT_EQ(material.setTrialStrain({0.25, 1.5, 4, 0}), 0);
    EXPECT_TRUE(near(material.getStress(), {0, 0, 0, 0.25}, 0));
    EXPECT_FALSE(material.getCopy("ThreeDimensional"));
}

} // namespace
} // namespace velmora
