/*
 * Runs the shared ElementContract suite over a table of contact elements and adds tangent tests
 * for those whose rows switch that check off. Small builders turn a model script into a row:
 * penaltyRow and multiplierRow set the common expectations, and the beam variants then correct the
 * DOF count, the tolerance or the tangent check. The multiplier scripts are shared between the
 * table and the tests, so a change to their geometry affects both. The script constants have to
 * stay above the table, because namespace-scope objects are initialised in the order of their
 * definition. The tests move an ElementRig to a displaced state and compare its stiffness with
 * differences of its forces.
 */
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/contract/ElementContract.h"

#include <cmath>

namespace velmora {
namespace {

using Rigid = ElementRow::Rigid;
using Tangent = ElementRow::Tangent;

/// The bodies overlap a little at the start, and the path opens and closes the contact.
ElementRow penaltyRow(const char* name, int ndm, const std::string& script,
                      double tangentTolerance = 1e-6, Rigid rigid = Rigid::Translation) {
    // The amplitude of 1e-4 exceeds the starting overlaps, so the path can part the bodies. In
    // NodeInPlane, for example, the offset (3e-5, 4e-5) lies along the normal (3, 4) and has
    // length 5e-5. Beam rows overwrite ndf afterwards.
    return {.name = name,
            .ndm = ndm,
            .ndf = ndm,
            .script = script,
            .amplitude = 1e-4,
            .rigid = rigid,
            .tangentTolerance = tangentTolerance,
            .startsAtInitialStiffness = false,
            .takesRayleighDamping = false};
}

/// The multiplier moves like any other DOF, and the inert ones have a stiffness but no force.
ElementRow multiplierRow(const char* name, int ndm, const std::string& script) {
    // Tangent::Unchecked leaves the comparison with finite differences to the tests further down,
    // which pick the displacements and columns where it holds.
    return {.name = name,
            .ndm = ndm,
            .ndf = ndm,
            .script = script,
            .amplitude = 0.1,
            .rigid = Rigid::None,
            .tangent = Tangent::Unchecked,
            .startsAtInitialStiffness = false,
            .takesRayleighDamping = false};
}

// The chain runs along y = 0 from x = 3 to x = -1, and the slaves of both rows that use it start
// 3e-5 to 4e-5 below it. The trailing separator lets the element command be appended directly.
const std::string masterChain = "node 3 3 0; node 4 1.2 0; node 5 -1 0; ";
// Slip is measured against the middle of a segment, so only there is the tangent exact.
const std::string segment = "nDMaterial ContactMaterial2D 1 0.5 2 0.01 0.01; "
                            "node 1 1 2; node 2 5 5; node 3 3 3.5; node 4 0 0; "
                            "element SimpleContact2D 1 1 2 3 4 1 0.04 1e-9";
// The corner heights 0, 0.2, -0.3 and 0 keep the four master nodes out of one plane. Node 5 is the
// slave and node 6 carries the multiplier; the tests rely on this order to find both from the end
// of the DOF vector.
const std::string warpedPatch =
    "nDMaterial ContactMaterial3D 1 0.5 2 0.005 0.005; "
    "node 1 0 0 0; node 2 3 0.5 0.2; node 3 3.5 3 -0.3; node 4 -0.2 2 0; "
    "node 5 1 1 -0.05; node 6 0 0 0; "
    "element SimpleContact3D 1 1 2 3 4 5 6 1 1e-12 1e-9";

/// A beam segment with a slave near its surface, at an angle to the axes.
std::string beamSegment(const std::string& slaveY, const std::string& contact) {
    // Nodes 1 and 2 give no -ndf and take the rig's default, which must therefore include the
    // rotation. Node 4 carries the multiplier, and the penalty element simply does not name it.
    return "nDMaterial ContactMaterial2D 1 0.5 2 0.01 0.01; node 1 0 0; node 2 3 0.4; "
           "node 3 1.4 " +
           slaveY + " -ndf 2; node 4 0 0 -ndf 2; " + contact;
}
const std::string beamMultiplier =
    beamSegment("0.3", "element BeamContact2D 1 1 2 3 4 1 0.1 1e-10 1e-9");

// Translations plus rotations: two and one in the plane, three and three in space.
int beamNodeDOF(int ndm) {
    return ndm == 2 ? 3 : 6;
}

// The slave stands about 0.1125 from the line through nodes 1 and 2, just outside the radius of
// 0.1.
const std::string beam3D =
    "nDMaterial ContactMaterial3D 1 0.5 2 0.01 0.01; geomTransf Linear 1 0 0 1; "
    "node 1 0 0 0; node 2 3 0.4 0.2; node 3 1.4 0.3 0.1 -ndf 3; "
    "node 4 0 0 0 -ndf 3; element BeamContact3D 1 1 2 3 4 0.1 1 1 1e-10 1e-9";

/// The multiplier and its spare DOF are on a last node, which has no rotation.
ElementRow beamMultiplierRow(const char* name, int ndm, const std::string& script) {
    ElementRow row = multiplierRow(name, ndm, script);
    // This default reaches just the two beam nodes, since the scripts fix the slave and the
    // multiplier node with their own -ndf.
    row.ndf = beamNodeDOF(ndm);
    return row;
}

// The slaves of these rows start 3e-5 inside the beam's surface. In the plane, the slave is
// 0.05041 above the line at x = 1.4, which is 0.05041 * 3 / sqrt(9.16) = 0.04997 across it,
// against half the width, 0.05. In space the distance is 0.09997 against a radius of 0.1. The long
// decimals in the scripts keep this overlap, so rounding them would change where the contact
// opens.
ElementRow beamPenaltyRow(const char* name, int ndm, const std::string& script) {
    ElementRow row = penaltyRow(name, ndm, script, 1e-5);
    row.ndf = beamNodeDOF(ndm);
    return row;
}

/// The end node of a beam along (2, 0.3, 0.1) and a slave close to its face.
std::string beamEnd(const std::string& slave, const std::string& contact) {
    // The elements name node 2, the end in contact, before node 1, which gives the direction of
    // the axis. The penalty slave starts 3e-5 behind the face through node 2 and 0.2 from its
    // centre, within the radius of 0.5.
    return "node 1 0 0 0; node 2 2 0.3 0.1; node 3 " + slave + " -ndf 3; node 4 0 0 0 -ndf 3; " +
           contact;
}

/// The face turns with the end node, which its stiffness leaves out.
ElementRow beamEndRow(ElementRow row) {
    row.ndf = 6;
    // Multiplier rows come with this value already; it is the penalty row that needs it, having
    // kept the default.
    row.tangent = Tangent::Unchecked;
    return row;
}

const ElementRow rows[] = {
    penaltyRow("NodeInPlane", 2,
               "node 1 0 0; node 2 3e-5 4e-5; "
               "element zeroLengthContact2D 1 1 2 900 400 0.3 -normal 3 4"),
    penaltyRow(
        "NodeInSpace", 3,
        "node 1 0 0 0; node 2 0 4e-5 0; element zeroLengthContact3D 1 1 2 900 400 0.3 0.002 2"),
    [] {
        // The lambda is called on the spot, so a field without a parameter in penaltyRow can be
        // changed inside the array's initialiser.
        ElementRow row =
            penaltyRow("ImpactInSpace", 3,
                       "node 1 0 0 0; node 2 0 4e-5 0; "
                       "element zeroLengthImpact3D 1 1 2 2 0 0.3 400 900 90 6e-5 0.002");
        row.restorable = false;
        return row;
    }(),
    penaltyRow("NodeInCylinder", 3,
               "node 1 4.00003 6.00004 1; node 2 4 6 1; "
               "element zeroLengthContact3D 1 1 2 900 400 0.3 0.002 0 1 2",
               1e-3, Rigid::None),
    penaltyRow(
        "Segments", 2,
        "node 1 0 -4e-5; node 2 2 -3e-5; " + masterChain +
            "element zeroLengthContactNTS2D 1 -sNdNum 2 -mNdNum 3 -Nodes 1 2 3 4 5 900 400 20",
        1e-3),
    penaltyRow("Interface", 2,
               "node 1 0 -4e-5 -ndf 3; node 2 2 -3e-5 -ndf 3; " + masterChain +
                   "element zeroLengthInterface2D 1 -sNdNum 2 -mNdNum 3 -dof 3 2 -Nodes 1 2 3 4 5 "
                   "900 400 20",
               1e-3),
    multiplierRow("MultiplierOnSegment", 2, segment),
    multiplierRow("MultiplierOnPatch", 3, warpedPatch),
    beamMultiplierRow("MultiplierOnBeam", 2, beamMultiplier),
    beamPenaltyRow("PenaltyOnBeam", 2,
                   beamSegment("0.23707888767617102", "element BeamContact2Dp 1 1 2 3 1 0.1 1e4")),
    [] {
        // Both beam nodes lie outside the quad, at x = -0.5 and x = 1.8, so the beam crosses two
        // of its edges and the embedded part is shorter than the beam.
        ElementRow row = penaltyRow(
            "BeamInQuad", 2,
            "node 1 0 0 -ndf 2; node 2 1.2 0.1 -ndf 2; node 3 1.1 1 -ndf 2; node 4 -0.1 0.9 -ndf "
            "2; node 5 -0.5 0.31; node 6 1.8 0.71; "
            "element QuadBeamEmbedContact 1 1 2 3 4 5 6 0.1 0.3 1000 500");
        // Nodes 5 and 6 thereby get a rotation, while the quad's corners keep the two DOFs their
        // -ndf gives them.
        row.ndf = 3;
        // The length weight follows the beam's stretch, which the tangent leaves out.
        row.tangentTolerance = 1e-4;
        return row;
    }(),
    beamMultiplierRow("MultiplierOnBeamInSpace", 3, beam3D),
    beamPenaltyRow("PenaltyOnBeamInSpace", 3,
                   "nDMaterial ContactMaterial3D 1 0.5 2 0.01 0.01; geomTransf Linear 1 0 0 1; "
                   "node 1 0 0 0; node 2 3 0.4 0.2; "
                   "node 3 1.396787592902501 0.287093053231243 0.094 -ndf 3; "
                   "element BeamContact3Dp 1 1 2 3 0.1 1 1 1e4"),
    beamEndRow(
        multiplierRow("MultiplierOnBeamEnd", 3,
                      beamEnd("2.2 0.5 0.2", "element BeamEndContact3D 1 2 1 3 4 0.5 1e-10 1e-9"))),
    beamEndRow(penaltyRow("PenaltyOnBeamEnd", 3,
                          beamEnd("1.970302277526052 0.497782825790475 0.099998518405605",
                                  "element BeamEndContact3Dp 1 2 1 3 0.5 1e4"))),
};

// The row names become test names, so they must be unique within the table and consist of
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Contact, ElementContract, testing::ValuesIn(rows), nameOfRow);

TEST(MultiplierContact, TangentMatchesFiniteDifferencesAndForcesBalance) {
    ErrorCapture messages;
    for (const int ndm : {2, 3}) {
        // The friction coefficient 0.5 gives a strength near 5 under the force 10 and near 0.015
        // under 0.01, cohesion included. The same slave motion therefore sticks in one case and
        // slips in the other.
        for (const double normalForce : {10.0, 0.01}) {
            SCOPED_TRACE(testing::Message()
                         << ndm << "D, " << (normalForce > 1 ? "stick" : "slip"));
            ElementRig rig(ndm, ndm, ndm == 2 ? segment : warpedPatch);
            rig.commit();
            // The multiplier is the first DOF of the last node: 8 - 2 = 6 in the plane and 18 - 3
            // = 15 in space. The slave's DOFs come just before it, from multiplier - ndm on.
            const int multiplier = rig.numDOF() - ndm;
            Vector displaced(rig.numDOF());
            displaced(0) = -0.05;
            displaced(multiplier - ndm) = 0.2;
            displaced(multiplier - ndm + 1) = 0.1;
            displaced(multiplier) = normalForce;

            const Vector forces = rig.moveTo(displaced);
            // Guards against an open contact, whose zero forces would pass the balance below
            // without testing anything.
            EXPECT_GT(forces.Norm(), normalForce);
            for (int k = 0; k < ndm; ++k) {
                double sum = 0;
                // Stops before the last node, whose entries are not forces on the bodies.
                for (int dof = k; dof < multiplier; dof += ndm)
                    sum += forces(dof);
                EXPECT_NEAR(sum, 0, 1e-12);
            }

            Matrix tangent = rig.element().getTangentStiff();
            // The inert DOFs have a unit stiffness but no force, so the differences give zero
            // there and the 1 has to come off before the matrices are compared.
            for (int inert = multiplier + 1; inert < rig.numDOF(); ++inert)
                tangent(inert, inert) -= 1;
            EXPECT_TRUE(near(tangent, rig.differenceTangent(displaced, 1e-6), 1e-7));
        }
    }
}

// The gap and the slip of a beam follow its end rotations and, through the offset of its surface,
// the turn of its centre line.
TEST(BeamContact, TangentMatchesFiniteDifferences) {
    ErrorCapture messages;
    for (const int ndm : {2, 3}) {
        for (const double normalForce : {10.0, 0.01}) {
            SCOPED_TRACE(testing::Message()
                         << ndm << "D, " << (normalForce > 1 ? "stick" : "slip"));
            ElementRig rig(ndm, beamNodeDOF(ndm), ndm == 2 ? beamMultiplier : beam3D);
            rig.commit();
            const int multiplier = rig.numDOF() - ndm;
            Vector displaced(rig.numDOF());
            // Gives the beam's DOFs, rotations included, distinct values of at most 0.02, so the
            // bent and turned shape takes part in the comparison. The bound is 6 in the plane and
            // 12 in space, where the slave's DOFs begin.
            for (int dof = 0; dof < multiplier - ndm; ++dof)
                displaced(dof) = 0.02 * std::sin(dof + 1.0);
            displaced(multiplier - ndm) = 0.2;
            displaced(multiplier - ndm + 1) = 0.1;
            displaced(multiplier) = normalForce;

            rig.moveTo(displaced);
            Matrix tangent = rig.element().getTangentStiff();
            for (int inert = multiplier + 1; inert < rig.numDOF(); ++inert)
                tangent(inert, inert) -= 1;
            EXPECT_TRUE(near(tangent, rig.differenceTangent(displaced, 1e-6), 1e-7));
        }
    }
}

// The face turns with the end node, which the stiffness leaves out; the columns of the
// translations and of the multiplier are exact.
TEST(BeamEndContact, TangentMatchesFiniteDifferencesInTheTranslations) {
    ErrorCapture messages;
    // Columns 0 to 2 are the translations of the end node and 6 to 8 those of the slave; 9 is the
    // multiplier, which the penalty element lacks. Columns 3 to 5, the rotations, are skipped. The
    // penalty slave starts about 0.07 behind the face, so displacements of up to 0.01 do not open
    // the contact.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {beamEnd("2.2 0.5 0.2", "element BeamEndContact3D 1 2 1 3 4 0.5 1e-10 1e-9"),
         {0, 1, 2, 6, 7, 8, 9}},
        {beamEnd("1.9 0.5 0.1", "element BeamEndContact3Dp 1 2 1 3 0.5 1e4"), {0, 1, 2, 6, 7, 8}},
    };
    for (const auto& [script, columns] : cases) {
        SCOPED_TRACE(script);
        ElementRig rig(3, 6, script);
        rig.commit();
        Vector displaced(rig.numDOF());
        for (int dof = 0; dof < rig.numDOF(); ++dof)
            displaced(dof) = 0.01 * std::sin(dof + 1.0);
        rig.moveTo(displaced);
        const Matrix tangent = rig.element().getTangentStiff();
        const Matrix differences = rig.differenceTangent(displaced, 1e-7);
        for (const int column : columns)
            for (int row = 0; row < 9; ++row)
                EXPECT_NEAR(tangent(row, column), differences(row, column), 1e-5)
                    << row << ", " << column;
    }
}

TEST(SimpleContact3D, ACommitFailsWhenTheSlaveCannotBeProjected) {
    ElementRig rig(3, 3, warpedPatch);
    // Moves the four corners of the patch to the origin, which leaves no surface to project the
    // slave onto.
    Vector collapsed = rig.collect([](const Node& node, Vector& share) {
        if (node.getTag() <= 4)
            share = -1 * node.getCrds();
    });
    rig.moveTo(collapsed);
    ErrorCapture messages;
    EXPECT_LT(rig.element().commitState(), 0);
}

} // namespace
} // namespace velmora
