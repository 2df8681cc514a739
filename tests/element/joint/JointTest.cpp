#include "support/contract/ElementContract.h"

namespace velmora {

namespace {

// A panel 2 high and 1 wide; the bar-slip and interface springs elastic, the panel's yielding.
const std::string springs = "uniaxialMaterial Elastic 1 5000\n"
                            "uniaxialMaterial Elastic 2 20000\n"
                            "uniaxialMaterial Steel01 3 2 800 0.05\n";
const std::string bars = " 1 1 2 1 1 2 1 1 2 1 1 2 3";

std::vector<ElementRow> rows() {
    const ElementRow tubular{.name = "ElasticTubularJoint",
                             .ndm = 2,
                             .ndf = 3,
                             .script =
                                 "node 1 0 0; node 2 30 100\n"
                                 "element elasticTubularJoint 1 1 2 250 60 200000 500 12.5 20",
                             .amplitude = 1e-4,
                             .tangentTolerance = 1e-5,
                             .feelsGroundMotion = false};
    ElementRow planar{.name = "BeamColumnJoint2d",
                      .ndm = 2,
                      .ndf = 3,
                      .script = springs + "node 1 0 0; node 2 0.5 1; node 3 0 2; node 4 -0.5 1\n" +
                                "element beamColumnJoint 1 1 2 3 4" + bars,
                      .amplitude = 2e-2,
                      .tangentTolerance = 1e-5,
                      .startsAtInitialStiffness = true,
                      .takesRayleighDamping = false,
                      .feelsGroundMotion = false,
                      .restorable = false,
                      .replayTolerance = 1e-8};
    ElementRow spatial = planar;
    spatial.name = "BeamColumnJoint3d";
    spatial.ndm = 3;
    spatial.ndf = 6;
    spatial.script = springs +
                     "node 1 0 0 0; node 2 0.3 0.4 1; node 3 0 0 2; node 4 -0.3 -0.4 1\n" +
                     "element beamColumnJoint 1 1 2 3 4" + bars;
    return {tubular, planar, spatial};
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Joint, ElementContract, testing::ValuesIn(rows()), nameOfRow);

} // namespace velmora
