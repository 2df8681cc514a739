/*
 * Runs the parameterized ElementContract tests on two fiber overlay elements, a four-node quad in
 * the plane and an eight-node brick in space. Each row carries the script of its model and an
 * amplitude, one loop sets the flags that both rows share, and the finished rows become the values
 * of the suite.
 */
#include "support/contract/ElementContract.h"

namespace velmora {

namespace {

// Both element commands name material 1, so this line has to come first in each script.
const std::string steel = "uniaxialMaterial Steel01 1 1 1000 0.02\n";

std::vector<ElementRow> overlayRows() {
    ElementRow quad{.name = "Quad4FiberOverlay",
                    .ndm = 2,
                    .ndf = 2,
                    .script = steel + "node 1 0 0; node 2 2 0; node 3 3 2; node 4 0.5 2\n"
                                      "element Quad4FiberOverlay 1 1 2 3 4 1 0.5 4.25 2.5",
                    .amplitude = 0.03};
    ElementRow brick{.name = "Brick8FiberOverlay",
                     .ndm = 3,
                     .ndf = 3,
                     .script = steel +
                               "node 1 0 0 0; node 2 2 0 0; node 3 2 2 0; node 4 0 2 0\n"
                               "node 5 1 0.3 3; node 6 2 0.3 3; node 7 2 1.3 3; node 8 1 1.3 3\n"
                               "element Brick8FiberOverlay 1 1 2 3 4 5 6 7 8 1 0.5 0.3 0.6 0.7 0.2",
                     .amplitude = 0.03};
    std::vector<ElementRow> rows{quad, brick};
    for (ElementRow& row : rows) {
        // A fiber has no mass, and its initial stiffness is its current tangent.
        row.feelsGroundMotion = false;
        row.startsAtInitialStiffness = false;
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Overlay, ElementContract, testing::ValuesIn(overlayRows()), nameOfRow);

} // namespace

} // namespace velmora
