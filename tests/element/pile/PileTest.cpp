#include "support/Compare.h"
#include "support/contract/ElementContract.h"

namespace velmora {
namespace {

const ElementRow rows[] = {
    // The force is explicit in the committed state, so the tangent is its slope only at the start.
    {.name = "PY_Macro2D",
     .ndm = 2,
     .ndf = 2,
     .script = "node 1 1 2; node 2 4 6; "
               "element PY_Macro2D 1 1 2 100 5 2 0.5 0.5 1 1 20 1 0 0.1 0 0 0",
     .amplitude = 0.03,
     .tangent = ElementRow::Tangent::Initial,
     .takesRayleighDamping = false},
    {.name = "PileToe3D",
     .ndm = 3,
     .ndf = 6,
     .script = "node 1 0 0 0; node 2 0 0 2; geomTransf Corotational 1 1 0 0; "
               "element PileToe3D 1 1 1 2 0.5 1000 1",
     .amplitude = 0.1,
     .rigid = ElementRow::Rigid::None,
     .takesRayleighDamping = false},
};

INSTANTIATE_TEST_SUITE_P(Pile, ElementContract, testing::ValuesIn(rows), nameOfRow);

TEST(PileToe3D, BearsBeforeAnyStiffnessIsAskedFor) {
    ElementRig rig(3, 6, rows[1].script);
    EXPECT_TRUE(near(rig.moveTo({1, 1, 0.01, 0, 0, 1}), {0, 0, 7.853981634, 0, 0, 0}, 1e-9));
}

} // namespace
} // namespace velmora
