#include "core/Information.h"
#include "domain/AlgorithmTangentFlag.h"
#include "support/Compare.h"
#include "support/RecordingRenderer.h"
#include "support/contract/ElementContract.h"

#include <cmath>

namespace velmora {

namespace {

const std::string sections = "section ElasticMembranePlateSection 1 300 0.25 0.5 2\n"
                             "nDMaterial J2 1 200 120 1 1.5 40 10\n"
                             "section PlateFiber 2 1 0.5\n";
// Of area 4.5.
const std::string flat = "node 1 0 0 0; node 2 2 0 0; node 3 3 2 0; node 4 0.5 2 0\n";
// The same quadrilateral with nodes in the middles of its sides and at its centre.
const std::string flat9 = flat + "node 5 1 0 0; node 6 2.5 1 0; node 7 1.75 2 0; node 8 0.25 1 0;"
                                 "node 9 1.375 1 0\n";
// `flat` stood up in the plane of x and z, whose normal is -y.
const std::string upright = "node 1 0 0 0; node 2 2 0 0; node 3 3 0 2; node 4 0.5 0 2\n";
const std::string inclined = "node 1 1 0 0; node 2 2.2 0 1.6; node 3 2.8 2 2.4; node 4 1.3 2 0.4\n";
// The corners of `flat`, 0.1 above and below its plane in turn.
const std::string warped = "node 1 0 0 0.1; node 2 2 0 -0.1; node 3 3 2 0.1; node 4 0.5 2 -0.1\n";
// `flat9` with its middle nodes lifted off the plane of its corners.
const std::string curved9 = flat + "node 5 1 0 0.1; node 6 2.5 1 0.2; node 7 1.75 2 0.1;"
                                   "node 8 0.25 1 0.2; node 9 1.375 1 0.3\n";

/// Axes that stay where they were: no small rotation strains the element, and its tangent is that
/// of its force.
ElementRow shell(const char* name, const std::string& script, double mass) {
    return {.name = name,
            .ndm = 3,
            .ndf = 6,
            .script = sections + script,
            .amplitude = 0.03,
            .totalMass = mass};
}

std::vector<ElementRow> rows() {
    std::vector<ElementRow> all{
        shell("Flat", flat + "element ShellMITC4 1 1 2 3 4 1", 4.5),
        shell("Upright", upright + "element ShellMITC4 1 1 2 3 4 1", 4.5),
        shell("Inclined", inclined + "element ShellMITC4 1 1 2 3 4 1", 4.5),
        shell("Plastic", inclined + "element ShellMITC4 1 1 2 3 4 2", 0),
        shell("Warped", warped + "element ShellMITC4 1 1 2 3 4 1", 4.5),
    };
    for (const auto& [name, nodes, section] : {std::tuple{"NineNode", flat9, "1"},
                                               {"NineNodePlastic", flat9, "2"},
                                               {"NineNodeCurved", curved9, "1"}}) {
        all.push_back(shell(name, nodes + "element ShellMITC9 1 1 2 3 4 5 6 7 8 9 " + section,
                            section == std::string("1") ? 4.5 : 0));
    }
    // The nonlinear shell's axes follow its nodes, and it takes the nodes' increments less the
    // rigid motion of its frame, so that no rotation of any size strains it; its force leaves out
    // the geometric term of its tangent.
    for (const char* type : {"ShellDKGQ", "ShellNLDKGQ"}) {
        const bool follows = type == std::string("ShellNLDKGQ");
        for (const auto& [shape, nodes, section] : {std::tuple{"Flat", flat, "1"},
                                                    {"Inclined", inclined, "1"},
                                                    {"Plastic", inclined, "2"},
                                                    {"Warped", warped, "1"}}) {
            ElementRow& row =
                all.emplace_back(shell((std::string(type) + shape).c_str(),
                                       nodes + "element " + type + " 1 1 2 3 4 " + section,
                                       section == std::string("1") ? 4.5 : 0));
            if (follows) {
                row.rigid = ElementRow::Rigid::FiniteRotation;
                row.tangent = ElementRow::Tangent::Initial;
            }
        }
    }
    const ElementRow::Patch membrane{1e-4 * Matrix{{1, 0, 0}, {0, 2, 0}, {0, 0, 0}},
                                     2.25e-4 * Matrix{{480, 0, 0}, {0, 720, 0}, {0, 0, 0}}};
    for (ElementRow& row : all)
        if (row.name == "Flat" || row.name == "NineNode" || row.name.ends_with("DKGQFlat"))
            row.patch = membrane;
    return all;
}

INSTANTIATE_TEST_SUITE_P(Shell, ElementContract, testing::ValuesIn(rows()), nameOfRow);

TEST(ShellMITC4, ItsStiffnessIgnoresRigidRotations) {
    ElementRig rig(3, 6, sections + inclined + "element ShellMITC4 1 1 2 3 4 1");
    const Vector turn = rig.collect([](const Node& node, Vector& share) {
        const Vector& x = node.getCrds();
        share = {2 * x(2) - 3 * x(1), 3 * x(0) - x(2), x(1) - 2 * x(0), 1, 2, 3};
    });
    EXPECT_TRUE(near(rig.element().getTangentStiff() * turn, Vector(24), 1e-10));
}

TEST(ShellMITC4, ReproducesAConstantTransverseShearOnATrapezoid) {
    ElementRig rig(3, 6, sections + flat + "element ShellMITC4 1 1 2 3 4 1");
    // w = 0.001 x + 0.002 y without rotations; the local axes are x and y.
    rig.moveTo(rig.collect([](const Node& node, Vector& share) {
        const Vector& x = node.getCrds();
        share = {0, 0, 1e-3 * x(0) + 2e-3 * x(1), 0, 0, 0};
    }));
    Information info;
    ASSERT_EQ(rig.element().getResponse(3, info), 0);
    for (int point = 0; point < 4; ++point) {
        EXPECT_NEAR(info.getData()(8 * point + 6), 1e-3, 1e-15) << "point " << point;
        EXPECT_NEAR(info.getData()(8 * point + 7), 2e-3, 1e-15) << "point " << point;
    }
}

TEST(ShellMITC9, IsDrawnThroughItsCornersWithItsForcesAndMoments) {
    ElementRig rig(3, 6, sections + flat9 + "element ShellMITC9 1 1 2 3 4 5 6 7 8 9 1");
    Vector d(54);
    for (int k = 0; k < 54; ++k)
        d(k) = 1e-3 * std::sin(k + 1.0);
    rig.moveTo(d);
    for (const int mode : {1, 6, 8}) {
        SCOPED_TRACE(mode);
        RecordingRenderer renderer;
        rig.element().displaySelf(renderer, mode, 1, {});
        ASSERT_EQ(renderer.shapes.size(), 1u);
        EXPECT_EQ(renderer.shapes[0].points.noRows(), 4);
        Information info;
        ASSERT_EQ(rig.element().getResponse(2, info), 0);
        Vector expected(4);
        for (int point = 0; point < 4 && mode <= 7; ++point)
            expected(point) = info.getData()(8 * point + mode - 1);
        EXPECT_TRUE(near(renderer.shapes[0].values, expected, 1e-6 * expected.Norm()));
    }
}

TEST(ShellNLDKGQ, ItsWholeTangentIsTheDerivativeOfItsForceAsItsFrameTurns) {
    ElementRig rig(3, 6, sections + warped + "element ShellNLDKGQ 1 1 2 3 4 1");
    // A turn by `angle` about (1, 2, 2) / 3 through the origin, with a strain that grows with it.
    const auto turned = [&](double angle) {
        const Vector n{1.0 / 3, 2.0 / 3, 2.0 / 3};
        return rig.collect([&](const Node& node, Vector& share) {
            const Vector& X = node.getCrds();
            const Vector nX{n(1) * X(2) - n(2) * X(1), n(2) * X(0) - n(0) * X(2),
                            n(0) * X(1) - n(1) * X(0)};
            const Vector RX =
                X * std::cos(angle) + nX * std::sin(angle) + n * (n.dot(X) * (1 - std::cos(angle)));
            const double tag = node.getTag();
            for (int i = 0; i < 3; ++i) {
                share(i) = RX(i) - X(i) + 0.01 * angle * std::sin(tag + 2.0 * i);
                share(3 + i) = angle * n(i) + 0.01 * angle * std::cos(tag + 3.0 * i);
            }
        });
    };
    rig.moveTo(turned(0.6));
    rig.commit();
    // Far from the committed state, so that the frame's turn in the step counts.
    const Vector u = turned(1.1);
    rig.moveTo(u);
    const Matrix symmetric = rig.element().getTangentStiff();
    Matrix whole;
    {
        const GradientTangent gradients;
        whole = rig.element().getTangentStiff();
    }
    const Matrix differences = rig.differenceTangent(u, 1e-7);
    EXPECT_TRUE(near(whole, differences, 1e-7 * largestMagnitude(differences)));
    // The turn of the frame is what the symmetric tangent leaves out.
    EXPECT_FALSE(near(symmetric, differences, 1e-2 * largestMagnitude(differences)));
}

TEST(ShellNLDKGQ, ItsHistoryIsTheCommittedDeformationOfItsPoints) {
    ElementRig rig(3, 6, sections + flat + "element ShellNLDKGQ 1 1 2 3 4 1");
    Element& shell = rig.element();
    Vector d(24);
    for (int k = 0; k < 24; ++k)
        d(k) = 1e-4 * std::sin(k + 1.0);
    const Vector once = rig.moveTo(d);
    const Matrix initial = shell.getInitialStiff();
    rig.commit();
    const Vector twice = rig.moveTo(2 * d);
    // Getters leave the frame and the state as they are.
    EXPECT_TRUE(near(shell.getInitialStiff(), initial, 0));
    EXPECT_TRUE(near(shell.getResistingForce(), twice, 0));
    // The committed deformation and that of the step from it add up.
    EXPECT_TRUE(near(twice, 2 * once, 1e-3 * once.Norm()));

    // A start from scratch forgets the trial deformations too: only the step from the nodes'
    // committed displacements counts.
    shell.revertToStart();
    shell.commitState();
    EXPECT_TRUE(near(rig.moveTo(2 * d), once, 1e-2 * once.Norm()));
}

} // namespace

} // namespace velmora
