/*
 * Checks elements that leave their work to external routines, which exchange data with them
 * through pointer arguments and a shared common block. One bar model serves the direct tests: the
 * rig builds it from a script, moves its nodes and hands out the element, whose matrices and
 * forces are compared with values worked out by hand. Further tests fill the common block up to
 * and beyond its capacity, and ask for element types that have no routine. At the end an inclined
 * bar runs through the general element contract.
 */
#include "element/external/ElementRoutines.h"
#include "element/external/fElement.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/ElementContract.h"
#include "support/contract/ElementRig.h"

#include "domain/Node.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const char* horizontalBar = "node 1 0 0; node 2 2 0; element fTruss 1 1 2 1 100";

// A horizontal bar of length 2, area 1 and modulus 100.
TEST(fElmt02, TheRoutineGivesTheBarsStiffnessForceAndNoMass) {
    ElementRig rig(2, 2, horizontalBar);
    const Element& bar = rig.element();
    // EA/L is 100 · 1 / 2 = 50 and acts along x only, so the rows and columns of the y
    // displacements are zero.
    EXPECT_TRUE(near(bar.getTangentStiff(),
                     Matrix{{50, 0, -50, 0}, {0, 0, 0, 0}, {-50, 0, 50, 0}, {0, 0, 0, 0}}, 1e-12));
    EXPECT_TRUE(near(bar.getInitialStiff(), bar.getTangentStiff(), 0.0));
    EXPECT_TRUE(near(bar.getMass(), Matrix(4, 4), 0.0));
    // The elongation of 0.02 times the stiffness 50 gives the axial force.
    rig.moveTo({0, 0, 0.02, 0});
    // Axial force 1; the routine holds no inertia term either way.
    EXPECT_TRUE(near(bar.getResistingForce(), {-1, 0, 1, 0}, 1e-12));
    EXPECT_TRUE(near(bar.getResistingForceIncInertia(), {-1, 0, 1, 0}, 1e-12));
    EXPECT_EQ(bar.getNumDOF(), 4);
}

TEST(ElementCommon, HoldsAsManyHistoryValuesAsItsCapacity) {
    // One value more than the capacity, so that the oversized call further down still points at
    // memory that exists.
    std::vector<double> h(ElementCommon::historyCapacity + 1, 2.5);
    int nen = 2, tag = 7, channel = 0, base = 1, count = 3;
    double ignored = 0, factors[3] = {1, 0, 0};
    int size = ElementCommon::historyCapacity;
    fillCommon(&nen, &ignored, &tag, &channel, &channel, &base, &base, &base, &size, h.data(),
               factors, &count);
    EXPECT_EQ(elementCommon().historyValues.back(), 2.5);
    EXPECT_EQ(elementCommon().iterationCount, 3.0);
    std::vector<double> back(h.size());
    int nh1 = 0, nh3 = 0;
    getCommon(&nh1, &nh3, &size, back.data());
    EXPECT_EQ(back[static_cast<std::size_t>(size - 1)], 2.5);
    EXPECT_EQ(nh1, 1);

    // The capacity is 10000, so one more gives the 10001 of the message, and the call ends in an
    // exception.
    ++size;
    ErrorCapture errors;
    EXPECT_THROW(fillCommon(&nen, &ignored, &tag, &channel, &channel, &base, &base, &base, &size,
                            h.data(), factors, &count),
                 CommandAbandoned);
    EXPECT_TRUE(errors.contains("fillCommon - allocated common block of\nneeds to be of size: "
                                "10001"));
}

// Element types 3 and 4 call the same routine, which no program has supplied.
TEST(fElement, ARoutineThatIsMissingOnlyWarns) {
    struct Placeholder final : fElement {
        explicit Placeholder(int type) : fElement(3, 99, type, 0, std::array{1, 2}, 2, 2, 1, 0) {}
    };
    ElementRig rig(2, 2, horizontalBar);
    // Type 4 must name elmt03 because it shares the routine of type 3, while 9 matches no routine
    // and gets a message of its own.
    for (const auto& [type, message] :
         {std::pair{4, "WARNING: elmt03()-dummy subroutine, no elmt03() linked"},
          std::pair{1, "WARNING: elmt01()-dummy subroutine, no elmt01() linked"},
          std::pair{9, "fElement::invokefRoutine() unknown element type 9"}}) {
        Placeholder element(type);
        ASSERT_EQ(element.setDomain(&rig.domain()), 0);
        ErrorCapture errors;
        EXPECT_TRUE(near(element.getTangentStiff(), Matrix(4, 4), 0.0));
        EXPECT_TRUE(errors.contains(message)) << errors.text();
        // The element goes out of scope with each pass while the rig's domain lives on, so the two
        // are parted first.
        element.setDomain(nullptr);
    }
}

} // namespace

// The routine's bar is linear and massless; its damping is the routine's, without Rayleigh
// terms, and it has no record.
INSTANTIATE_TEST_SUITE_P(External, ElementContract,
                         testing::Values(ElementRow{.name = "fTruss",
                                                    .ndm = 2,
                                                    .ndf = 2,
                                                    .script = "node 1 0 0; node 2 1.2 1.6\n"
                                                              "element fTruss 1 1 2 1 100",
                                                    .amplitude = 1e-2,
                                                    .rigid = ElementRow::Rigid::Translation,
                                                    .hasRotations = false,
                                                    .takesRayleighDamping = false,
                                                    .restorable = false}),
                         nameOfRow);

} // namespace velmora
