#include "analysis/driver/ModeCheck.h"
#include "analysis/driver/DirectIntegrationAnalysis.h"
#include "analysis/equations/GivenModesSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

/// A script of a chain of unit masses at x = 0 to 5, fixed at node 1, with trusses of `area` and
/// the stiffnesses of `bars` {node node stiffness ...}, followed by `rest`.
std::string chainScript(const std::string& bars, const std::string& area, const std::string& rest) {
    return "model basic -ndm 1 -ndf 1\n"
           "for {set node 1} {$node <= 6} {incr node} { node $node [expr {$node - 1}] -mass 1.0 }\n"
           "set tag 1\n"
           "foreach {a b stiffness} {" +
           bars +
           "} {\n"
           "    uniaxialMaterial Elastic $tag $stiffness\n"
           "    element truss $tag $a $b " +
           area +
           " $tag\n"
           "    incr tag\n"
           "}\n"
           "fix 1 1\n" +
           rest;
}

/// The lines of a script that set the analysis up, its `handler`, `numberer` and `system`, and ask
/// `eigen` with the arguments given, the error it may end with caught.
std::string analysisOf(const std::string& handler, const std::string& numberer,
                       const std::string& system, const std::string& eigen) {
    return "constraints " + handler + "\nnumberer " + numberer + "\nsystem " + system +
           "\ncatch {eigen " + eigen + "}\n";
}

/// The shapes of the columns given, a mode's entries in each.
Matrix shapesOf(const std::vector<std::vector<double>>& columns, int numEquations) {
    Matrix shapes(numEquations, static_cast<int>(columns.size()));
    for (int j = 0; j < shapes.noCols(); ++j)
        for (int i = 0; i < numEquations; ++i)
            shapes(i, j) = columns[j][i];
    return shapes;
}

/// Whether the check passes the modes given, as a solver of the whole pencil would have left
/// them, of the model that `script` builds and whose `eigen` it asks: `columns` are the shapes,
/// one vector of the equations each, of the highest modes or of the `lowest`. The first
/// eigenvalue goes to `first`.
bool checkPasses(const std::string& script, int numEquations, const Vector& values,
                 const std::vector<std::vector<double>>& columns, double& first,
                 bool lowest = false) {
    Interpreter interpreter;
    if (interpreter.evaluate(script.c_str()) != 0) {
        ADD_FAILURE() << interpreter.result();
        return true;
    }
    AnalysisModel& model = interpreter.state<AnalysisState>().getAnalysis()->getModel();
    if (model.getNumEqn() != numEquations) {
        ADD_FAILURE() << model.getNumEqn() << " equations";
        return true;
    }
    const int numModes = values.Size();
    GivenModesSOE system(values, shapesOf(columns, numEquations), "GivenSystem", false);
    if (system.solve(numModes, true, false) != 0) {
        ADD_FAILURE() << "the given modes were not taken";
        return true;
    }
    ModeCheck check(model, system, true, lowest);
    const bool passed = check.check(numModes, "Test");
    first = check.getEigenvalues()(0);
    return passed;
}

// A chain of unit masses held at node 2 by a penalty, bars of 1e6, 100, 1e200 and 2.5 from there:
// its highest four modes are 1000100.005, 3.8196601125e19, 2.61803398875e20 and 2e200. The first
// shape, as a graded solution by the QR algorithm gave it, holds 8.8e-4 of the free end's own
// motion, a mode of 2.4 below it that was not found; refined, its quotient is 1000099.23, 7.7e-7
// of itself off, which the round-off of the bar of 1e200 leaves within what it makes of 0.
TEST(ModeCheck, AHighestModeWithinTheStiffPartsRoundOffOfZeroKeepsNoMovedQuotient) {
    ErrorCapture messages;
    const std::string script = chainScript(
        "2 3 1e6 3 4 100 4 5 1e200 5 6 2.5", "1",
        "equalDOF 1 2 1\n" + analysisOf("Penalty 1e20 1e20", "AMD", "SparseSPD", "-findLargest 4"));
    const Vector values{985247.28094308043, 3.8196601125011218e+19, 2.6180339887498979e+20,
                        1.9999999999999999e+200};
    const std::vector<std::vector<double>> columns{
        {0.00087677969029359209, 9.9999999999999973e-199, 0, -1, -1.0271126584770277e-14,
         -2.0334090064319451e-14},
        {-9.0727151180896147e-18, 2.6576332665903893e-212, -0.0, -2.6576210335580791e-14,
         0.61803398874989768, 1},
        {1.7794951054847171e-17, -2.4723344718170749e-213, 0, 2.4723452384057106e-15, 1,
         -0.61803398874989701},
        {0, -1, 1, -9.9999999999999991e-199, 0, 0}};
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 6, values, columns, first)) << "passed " << first;
}

// A chain held by Lagrange multipliers, node 2 tied to its support, nodes 5 and 6 to each other,
// bars of 2e150, 5, 0.02, 2e200 and 200 from the support: its eigenvalues are 6.64e-3,
// 5.0200265956 and 3e200. Asked for the highest two, a graded solution by the QR algorithm gave
// 5.02 with the shape of node 3 alone, unbalanced at node 4 by 0.02: no count below it forms
// beside the bar of 1e200, and the gap to the mode found above, 3e200, is not the gap below.
TEST(ModeCheck, TheLowestOfTheHighestModesHasNoGapBelowThatNoCountProves) {
    ErrorCapture messages;
    const std::string script =
        chainScript("1 2 1e150 2 3 2.5 3 4 0.01 4 5 1e200 5 6 100", "2.0",
                    "equalDOF 1 2 1\n"
                    "equalDOF 5 6 1\n" +
                        analysisOf("Lagrange", "Plain", "SparseGeneral", "-findLargest 2"));
    const Vector values{5.0199999999999996, 2.9999999999999999e+200};
    const std::vector<std::vector<double>> columns{
        {0, 0, 1, 0, -1e-202, -1e-202, 0, 0, 0},
        {0, 0, -1.0000000000000001e-202, 1, -0.49999999999999994, -0.49999999999999994, 0, 0, 0}};
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 9, values, columns, first)) << "passed " << first;
}

// A pair of unit masses, nodes 2 and 4, tied by a bar of 1e200 and held by a spring of 1 at node
// 2, and a unit mass at node 3 on a spring of 0.5005, joined to node 2 by one of 0.001, beside a
// free pair on a bar of 1e200: its lowest eigenvalues are 0, 0.500133975 and 0.501866025. A shape
// of the second with a twentieth of the third in it has the quotient 0.5001383, 8.6e-6 of itself
// off: no count above it forms beside the bars, and the gap to the mode of 0 found below is not
// the gap to the one not found above. So too of springs of -1 and -0.5005, past buckling: the
// lowest two are -0.500207107 and -0.498792893, and a shape of the first with a twentieth of the
// second in it, -0.5002036, 7.1e-6 off, was bounded by a gap of its own size.
TEST(ModeCheck, TheHighestOfTheLowestModesHasNoGapAboveThatNoCountProves) {
    struct Case {
        const char* springs;
        const char* modes;
        Vector values;
        std::vector<std::vector<double>> columns;
    };
    const std::vector<Case> cases{
        {"1 1.001",
         "2",
         Vector{0.0, 0.5001382939249127},
         {{0, 0, 0, 1, 1}, {0.6117101510159609, 0.5041045350798389, 0.6117101510159609, 0, 0}}},
        {"-1 -1.001",
         "1",
         Vector{-0.5002035800640734},
         {{0.475, 0.7424621202458749, 0.475, 0, 0}}}};
    for (const Case& c : cases) {
        ErrorCapture messages;
        const std::string script =
            "model basic -ndm 1 -ndf 1\n"
            "node 1 0\n"
            "for {set node 2} {$node <= 6} {incr node} { node $node [expr {$node - 1}] -mass 1.0 }\n"
            "lassign {" +
            std::string(c.springs) +
            "} first second\n"
            "foreach {tag a b stiffness} [list 1 1 2 $first 2 2 4 2e200 3 2 3 0.001 4 1 3 $second \\\n"
            "        5 5 6 1e200] {\n"
            "    uniaxialMaterial Elastic $tag $stiffness\n"
            "    element truss $tag $a $b 1.0 $tag\n"
            "}\n"
            "fix 1 1\n" +
            analysisOf("Transformation", "Plain", "BandGeneral", c.modes);
        double first = 0.0;
        EXPECT_FALSE(checkPasses(script, 5, c.values, c.columns, first, true)) << c.springs;
    }
}

// A chain held by Lagrange multipliers, fixed at node 1, node 5 tied to node 4, free but for a
// bar of 0 to its support, with bars of 20 and 4 to a joint without mass, and of 4e53 and 2e61
// beyond the tie: its lowest modes are 0, 222.2222268 and 1.081081e55. Its first two, both
// within the stiff bars' round-off of 0, a dense solution may give as either part alone, and with
// 4 units of round-off of the largest motion in the shape of the part held still, which stretch
// the bar of 2e61: no factor of the elements' K forms beside the multipliers, and refined, the
// second came out 5.400598e+31 and passed unbounded.
TEST(ModeCheck, TheLowestModesBesideMultipliersThatNoFactorBoundsAreRefused) {
    ErrorCapture messages;
    const std::string script =
        "model basic -ndm 1 -ndf 1\n"
        "node 1 0 -mass 1.5e-3\n"
        "node 2 1 -mass 1.5e-2\n"
        "node 3 2\n"
        "node 4 3 -mass 2e-3\n"
        "node 5 4 -mass 3.5e-2\n"
        "node 6 5 -mass 2e-3\n"
        "node 7 6 -mass 7.25e5\n"
        "set tag 1\n"
        "foreach {a b stiffness} {1 2 0.0 2 3 1e1 3 4 2 5 6 2e53 6 7 1e61} {\n"
        "    uniaxialMaterial Elastic $tag $stiffness\n"
        "    element truss $tag $a $b 2 $tag\n"
        "    incr tag\n"
        "}\n"
        "fix 1 1\n"
        "equalDOF 5 4 1\n" +
        analysisOf("Lagrange", "Plain", "SparseGEN", "3");
    const Vector values{1.321250929055662e+39, -1.4648557137732524e+39, 1.0810811146318724e+55};
    const std::vector<std::vector<double>> columns{
        {0, -1.0000000000000002, -0.83333333333333326, -1.8626614998675076e-16,
         -3.4811232755313612e-16, -8.4817929928747424e-16, -6.4692203442382161e-16, 0, 0},
        {0, -4.3037847539304737e-16, 0.16666666666666599, 0.99999999999999822, 0.99999999999999922,
         1.0000000000000007, 1, 0, 0},
        {0, -2.198826867791918e-16, -0.16666666666666682, -1.0000000000000007, -0.99999999999999933,
         3.103448130735631e-08, 5.1034482828585258e-08, 0, 0}};
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 9, values, columns, first, true));
}

// A chain fixed at node 1 by a penalty of 1e50, bars of 1e300 and 1e50 from there, then one of 0
// to a free part of bars of 0.01 and 1000, masses of 1e-3, 0.1, 0.1, 1, 3 and 0.1: its lowest
// modes are 0, 0.01322581, 10333.33 and 3.809119e+50, all but the first stiff parts' within the
// round-off of the bar of 1e300. Given as a dense solution leaves them there, the free part's
// translation apart of its strain and the stiff part's motions at round-off, the fourth came out
// of the refinement 1.952551e+270, its shape beyond the translation, and passed as 0 with the
// quotient moved from the solver's -5.289478e+284.
TEST(ModeCheck, ALowestModeWithinTheStiffPartsRoundOffOfZeroKeepsNoMovedQuotientOfItsOwn) {
    ErrorCapture messages;
    const std::string script =
        "model basic -ndm 1 -ndf 1\n"
        "foreach {node mass} {1 1e-3 2 0.1 3 0.1 4 1.0 5 3.0 6 0.1} {\n"
        "    node $node [expr {$node - 1}] -mass $mass\n"
        "}\n"
        "set tag 1\n"
        "foreach {a b stiffness} {1 2 1e300 2 3 1e50 3 4 0.0 4 5 0.01 5 6 1000} {\n"
        "    uniaxialMaterial Elastic $tag $stiffness\n"
        "    element truss $tag $a $b 1.0 $tag\n"
        "    incr tag\n"
        "}\n"
        "fix 1 1\n" +
        analysisOf("Penalty 1e50 1e50", "AMD", "SparseSPD", "4");
    const Vector values{-5.2894780203522227e+284, 5.4563082021585959e+268, -7.8065035805695838e+268,
                        2.5819475997607882e+269};
    const std::vector<std::vector<double>> columns{
        {0, 0, 0, 0, -1.0000000000000004, -1.0000000000000009},
        {-0.99999999999851352, -0.99999999999851397, -1.0000000000000004, 0, 0, 0},
        {-0.3225810580386666, -0.32258063139920684, 0.99999999999999989, 0, 0, 0},
        {-0.99999999999999911, 0.033333344086034812, -3.2258105054093708e-08, 0, 0, 0}};
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 6, values, columns, first, true));
}

// A chain held by Lagrange multipliers, fixed at node 1, bars of 1e200, 2.5, 100 and 1 from there,
// masses of 1 at node 3 and 2 at node 5, node 6 tied to node 5: its two modes are 0.3394776 and
// 3.645671. As a dense solution may give them, 4 units of round-off of the largest motion at the
// joint without mass beside the bar of 1e200, their quotients came out of the refinement
// 2.812293e+168 and 1.994077e+169, and each passed as moved from 0 by the other's, with success.
TEST(ModeCheck, AHighestModeBesideMultipliersIsNotMovedFromZeroByAnotherUnprovenQuotient) {
    ErrorCapture messages;
    const std::string script =
        "model basic -ndm 1 -ndf 1\n"
        "for {set node 1} {$node <= 6} {incr node} { node $node $node }\n"
        "mass 3 1.0\n"
        "mass 5 2.0\n"
        "set tag 1\n"
        "foreach {a b stiffness} {1 2 1e200 2 3 2.5 3 4 100 4 5 1} {\n"
        "    uniaxialMaterial Elastic $tag $stiffness\n"
        "    element truss $tag $a $b 1 $tag\n"
        "    incr tag\n"
        "}\n"
        "fix 1 1\n"
        "equalDOF 5 6 1\n" +
        analysisOf("Lagrange", "RCM", "UmfPack", "-fullGenLapack -findLargest 2");
    const Vector values{0.33947764531273161, 3.6456708695387361};
    const std::vector<std::vector<double>> columns{
        {0, -1.0000000000000002, -0.99999999999999989, -0.32104470937453689, -0.31425515646828239,
         0, -6.4692203442382161e-16, 0},
        {0, -0.15712757823414142, -0.15712757823414153, 0.98854329130461172, 1.0000000000000002, 0,
         1.7178937522880762e-16, 0}};
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 8, values, columns, first)) << "passed " << first;
}

/// The modes given, with the difference u_first - u_second of each as a solution that held the
/// two equations apart would give it.
class HeldApartModes : public GivenModesSOE {
public:
    HeldApartModes(Vector values, Matrix shapes, int first, int second,
                   std::vector<double> differences)
        : GivenModesSOE(std::move(values), std::move(shapes), "HeldApartSystem", false),
          first(first), second(second), differences(std::move(differences)) {}

    bool heldPairsApart() const override { return true; }
    std::optional<double> heldDifference(int a, int b, int mode) const override {
        if (mode < 1 || mode > static_cast<int>(differences.size()))
            return std::nullopt;
        if (a == first && b == second)
            return differences[mode - 1];
        if (a == second && b == first)
            return -differences[mode - 1];
        return std::nullopt;
    }

private:
    int first, second;
    std::vector<double> differences;
};

// A chain of unit masses on a support's penalty of 1e6, a bar of 1e300 from there, then bars of
// 100, 1000, 0.01 and 100, nodes 3 and 4 tied: its highest two modes are 2002050.00791 and 2e300.
// In the first, the bar stretches by 3.3e-299 of the motion, which no shape in double precision
// keeps, and its force is of the mode's size. Given as the solution held it apart, the residual
// of the shape of that stretch balances the bar's ends and the modes pass; a stretch twice as
// large, or of the other sign, leaves them unbalanced by the mode's force, as a shape without it
// was, and is refused.
TEST(ModeCheck, AStiffPairHeldApartIsBalancedByTheDifferenceAsHeld) {
    const std::string script =
        chainScript("1 2 1e300 2 3 100 3 4 1000 4 5 0.01 5 6 100", "1",
                    "equalDOF 3 4 1\n" + analysisOf("Penalty 1e6 1e6", "RCM", "SparseSYM",
                                                    "-genBandArpack -findLargest 2"));
    const Vector values{2002050.0079130323, 1.9999999999999995e+300};
    const std::vector<std::vector<double>> columns{
        {-2.4950074988471582e-13, 4.994880282060145e-09, -0.99995005452960806, 1,
         -3.3288947893863835e-05, -3.3288947893863835e-05},
        {0, 0, 0, 5.0000000000000017e-299, -1, 1}};
    constexpr double stretch = 3.3357190500462781e-299;
    for (const auto& [held, passes] : std::vector<std::pair<double, bool>>{
             {stretch, true}, {2.0 * stretch, false}, {-stretch, false}}) {
        ErrorCapture messages;
        Interpreter interpreter;
        ASSERT_EQ(interpreter.evaluate(script.c_str()), 0) << interpreter.result();
        AnalysisModel& model = interpreter.state<AnalysisState>().getAnalysis()->getModel();
        ASSERT_EQ(model.getNumEqn(), 6);
        HeldApartModes system(values, shapesOf(columns, 6), 4, 5, {held, -2.0});
        ASSERT_EQ(system.solve(2, true, false), 0);
        ModeCheck check(model, system, true, false);
        check.judgeByElements();
        EXPECT_EQ(check.check(2, "Test"), passes) << "stretch " << held;
    }
}

// A chain of masses 3, 3, 0, 1e3, 0.1 and 3 fixed at node 1, bars of 20, 200, 2e30 and 0.02,
// nodes 2, 3 and 4 tied by penalties of 1e50: its lowest mode is 0.006656674. The factor of K in
// quadruple precision rounds the penalties' sums at node 4 by some 1e16, and node 5's pivot,
// whose own terms are a few of that size, came out 6.19e15 for some 20: by it, the residual of
// node 6's motion alone weighed 6.5e-20 for some 2e-5, and 0.006666667 passed with success.
TEST(ModeCheck, APivotThatInheritsThePenaltiesRoundOffBoundsNoMode) {
    ErrorCapture messages;
    const std::string script =
        "model basic -ndm 1 -ndf 1\n"
        "foreach {node mass} {1 3.0 2 3.0 3 0 4 1e3 5 0.1 6 3.0} {\n"
        "    if {$mass > 0} { node $node [expr {$node - 1}] -mass $mass } else {\n"
        "        node $node [expr {$node - 1}] }\n"
        "}\n"
        "set tag 1\n"
        "foreach {a b stiffness} {1 2 10 2 3 100 4 5 1e30 5 6 0.01} {\n"
        "    uniaxialMaterial Elastic $tag $stiffness\n"
        "    element truss $tag $a $b 2.0 $tag\n"
        "    incr tag\n"
        "}\n"
        "fix 1 1\n"
        "equalDOF 2 3 1\n"
        "equalDOF 3 4 1\n" +
        analysisOf("Penalty 1e50 1e50", "Plain", "BandGeneral", "-genBandArpack 1");
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 6, Vector{0.02 / 3}, {{0, 0, 0, 0, 0, 1}}, first, true))
        << "passed " << first;
}

// A truss of six nodes, two of them without mass, a bar of 3.5e98 between them: its highest mode
// is 1.414921e+50. Given as the largest double to the digits printed, 1.797693e+308, with the
// shape of those two DOFs alone, an infinite eigenvalue's, it passed as a mode with success.
TEST(ModeCheck, AFiniteEigenvalueWhoseShapeMovesNoMassIsRefused) {
    ErrorCapture messages;
    const std::string script =
        "model basic -ndm 2 -ndf 2\n"
        "node 1 0 0\n"
        "node 2 1 0\n"
        "node 3 2 0\n"
        "node 4 0 1\n"
        "node 5 1 1\n"
        "node 6 2 1\n"
        "mass 1 1 1\n"
        "mass 2 1.5e-8 1.5e-8\n"
        "mass 3 7.25e1 1e-6\n"
        "mass 5 5e-4 5e-4\n"
        "uniaxialMaterial Elastic 1 1.5e-3\n"
        "element truss 1 1 2 0.5 1\n"
        "uniaxialMaterial Elastic 2 7.25e4\n"
        "element truss 2 1 4 0.5 2\n"
        "uniaxialMaterial Elastic 3 2e47\n"
        "element truss 3 1 5 0.5 3\n"
        "uniaxialMaterial Elastic 4 2e-2\n"
        "element truss 4 2 3 0.5 4\n"
        "uniaxialMaterial Elastic 5 1.5e-5\n"
        "element truss 5 2 5 0.5 5\n"
        "uniaxialMaterial Elastic 6 3.5e98\n"
        "element truss 6 2 6 0.5 6\n"
        "uniaxialMaterial Elastic 7 2e-4\n"
        "element truss 7 3 6 0.5 7\n"
        "uniaxialMaterial Elastic 8 3.5e-2\n"
        "element truss 8 4 5 0.5 8\n"
        "uniaxialMaterial Elastic 9 5e-1\n"
        "element truss 9 5 6 0.5 9\n" +
        analysisOf("Penalty 1e8 1e12", "RCM", "FullGeneral", "-fullGenLapack -findLargest 1");
    const Vector values{1.797693e+308};
    const std::vector<std::vector<double>> columns{
        {1, -0.99999999999999967, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 12, values, columns, first)) << "passed " << first;
}

/// The modes given, each stiff pair's difference as `solved` held it apart.
class ModesHeldAsSolved : public GivenModesSOE {
public:
    ModesHeldAsSolved(Vector values, Matrix shapes, const EigenSOE& solved)
        : GivenModesSOE(std::move(values), std::move(shapes), "GivenSystem", false),
          solved(solved) {}

    bool heldPairsApart() const override { return solved.heldPairsApart(); }
    std::optional<double> heldDifference(int a, int b, int mode) const override {
        return solved.heldDifference(a, b, mode);
    }

private:
    const EigenSOE& solved;
};

// A free chain tied by equalDOF at its light end, beside bars of 1.5e49 and 5e92 to a joint
// without mass, whose highest two modes are 0.317965023848805 and 4.28571429e+46: where no factor
// of K keeps its digits, they are bounded by the factor that the stiff bars and the tie's
// multiplier border, as the dense solution held apart gives them, and passed. Given a shape of the
// first moved at one node by a share of its largest entry, or its eigenvalue 1e-5 of itself off,
// that factor passes no value that is not the model's: the modes are refused, or refined to it.
TEST(ModeCheck, TheHighestModesBesideMultipliersAreBoundedWithTheStiffBarsHeldApart) {
    const std::string script =
        "model basic -ndm 1 -ndf 1\n"
        "for {set node 1} {$node <= 8} {incr node} { node $node [expr {$node - 1}] }\n"
        "foreach {node m} {1 1.5 2 7.25e-2 3 3.5e2 4 3.5e11 6 2e1 7 1.5e3} { mass $node $m }\n"
        "set tag 1\n"
        "foreach {a b stiffness} {1 2 2e4 2 3 5e-1 3 4 1.5e49 4 5 5e92 5 6 2 6 7 2 7 8 1.5e-1} {\n"
        "    uniaxialMaterial Elastic $tag $stiffness\n"
        "    element truss $tag $a $b 1 $tag\n"
        "    incr tag\n"
        "}\n"
        "equalDOF 2 1 1\n" +
        analysisOf("Lagrange", "Plain", "FullGeneral", "-fullGenLapack -findLargest 2");
    const double expected[] = {0.317965023848805, 4.28571429e+46};
    struct Change {
        double valueShare;
        int node;
        double share;
    };
    for (const auto& [valueShare, node, share] : std::vector<Change>{{0.0, 1, 0.0},
                                                                     {1e-5, 1, 0.0},
                                                                     {0.0, 8, 1e-4},
                                                                     {0.0, 7, 1e-3},
                                                                     {0.0, 6, 1e-2},
                                                                     {0.0, 3, 1e-3}}) {
        bool anyPassed = false;
        for (const bool farBelow : {false, true}) {
            ErrorCapture messages;
            Interpreter interpreter;
            ASSERT_EQ(interpreter.evaluate(script.c_str()), 0) << interpreter.result();
            AnalysisState& state = interpreter.state<AnalysisState>();
            AnalysisModel& model = state.getAnalysis()->getModel();
            const int n = model.getNumEqn();
            ASSERT_EQ(n, 9);
            ASSERT_NE(state.getEigenSOE(), nullptr);
            EigenSOE& solved = *state.getEigenSOE();
            Vector values(2);
            Matrix shapes(n, 2);
            for (int mode = 1; mode <= 2; ++mode) {
                values(mode - 1) = solved.getEigenvalue(mode);
                const Vector& shape = solved.getEigenvector(mode);
                for (int k = 0; k < n; ++k)
                    shapes(k, mode - 1) = shape(k);
            }
            ASSERT_NEAR(values(0), expected[0], 1e-6 * expected[0]);
            values(0) *= 1.0 + valueShare;
            double largest = 0.0;
            for (int k = 0; k < n; ++k)
                largest = std::max(largest, std::abs(shapes(k, 0)));
            const int at = model.getDomain()->getNode(node)->getDOF_GroupPtr()->getID()(0);
            shapes(at, 0) += share * largest;
            ModesHeldAsSolved system(values, shapes, solved);
            ASSERT_EQ(system.solve(2, true, false), 0);
            ModeCheck check(model, system, true, false);
            check.judgeByElements();
            check.holdStiffBarsApartInFactor(farBelow);
            if (!check.check(2, "Test"))
                continue;
            anyPassed = true;
            for (int mode = 0; mode < 2; ++mode)
                EXPECT_NEAR(check.getEigenvalues()(mode), expected[mode], 1e-6 * expected[mode])
                    << "node " << node << " moved by " << share << ", the value by " << valueShare;
        }
        if (share == 0.0 && valueShare == 0.0) {
            EXPECT_TRUE(anyPassed) << "the modes as solved were refused";
        }
    }
}

// A shape of 0 balances every residual, whatever its eigenvalue, and strains nothing: the dense
// solution gave one for the first of a chain's modes of 0, and the call passed 0 0 0 for 0 0 200.
// Where the check refuses it by its residual first, that refusal stands, as the routes after it
// take it.
TEST(ModeCheck, AShapeOfZeroIsNoMode) {
    ErrorCapture messages;
    const std::string script =
        chainScript("1 2 100 2 3 100 3 4 100 4 5 100 5 6 100", "1.0",
                    analysisOf("Transformation", "Plain", "BandGeneral", "1"));
    const Vector values{0.0};
    const std::vector<std::vector<double>> columns{{0, 0, 0, 0, 0}};
    double first = 0.0;
    EXPECT_FALSE(checkPasses(script, 5, values, columns, first, true)) << "passed " << first;
    EXPECT_TRUE(messages.contains("residual |K·φ - λ·M·φ| of 0 of |K·φ|")) << messages.text();
}

// A square truss held at nodes 1 and 5, a bar of 7e56 from node 1 to node 3, which a bar of 7e8
// ties to node 4, and the nodes of `others` beside it; the supports are the handler's.
std::string tiedSquareTruss(const std::string& others) {
    return "model basic -ndm 2 -ndf 2\n"
           "node 1 0 0 -mass 1e-4 1.5e1\n"
           "node 2 1 0 -mass 5e8 5e8\n"
           "node 3 0 1 -mass 2e1 2e1\n"
           "node 4 1 1 -mass 1e-7 1e-7\n"
           "node 5 2 0 -mass 1 1\n" +
           others +
           "set tag 1\n"
           "foreach {a b E} {1 2 1  1 3 3.5e56  1 4 5e-5  2 4 1.5  3 4 3.5e8  4 5 1e-3} {\n"
           "    uniaxialMaterial Elastic $tag $E\n"
           "    element truss $tag $a $b 2 $tag\n"
           "    incr tag\n"
           "}\n"
           "fix 1 1 1\n"
           "fix 5 1 1\n";
}

// A square truss held at nodes 1 and 5 by penalties of 1e50, a bar of 7e56 from node 1 to node 3,
// which a bar of 7e8 ties to node 4; the pair moves together along x on bars of 3.5e-5 and 7e-4
// alone, the mode of 3.711559e-05, and node 2 on its own bar along x, the mode of 4e-9. Nothing
// moves without straining a bar, and no factor of K keeps its digits beside the bar of 7e56. The
// shape of 4e-9 given holds 1.7e-7 of its modal mass in the pair, its quotient 4.006238e-09: each
// DOF's own stiffness, 7e8 at the pair, weighed the residual there, and it passed with success.
TEST(ModeCheck, ALowestModeBesideAStiffTieIsWeighedAsKHoldsTheTie) {
    ErrorCapture messages;
    const std::string script =
        tiedSquareTruss("") +
        analysisOf("Penalty 1e50 1e50", "Plain", "SparseGeneral", "-genBandArpack 5");
    const Vector values{2.6936190987801055e-13, 4.00623845690578e-09, 3.711558806938878e-05,
                        30007424.621202465, 7000000035007425.0};
    const std::vector<std::vector<double>> columns{
        {6.734047990647722e-55, 6.734047990647722e-55, 6.734501495193926e-55, 1.0,
         0.9047212932607057, 6.734047990647722e-55, 0.9047212932607057, 0.9999551063483537,
         -6.734047503252807e-55, 6.734047503252807e-55},
        {-9.755744112552315e-51, 3.536325248801373e-55, -0.48780488725385973,
         -3.618885191141725e-08, 1.0, 3.536325248801373e-55, 0.9999999999989395,
         0.00022382556452280115, 7.069485126113207e-54, -7.069485126113207e-54},
        {3.536325248801373e-55, 3.536325248801373e-55, -3.81155906579841e-59,
         -3.618885191141725e-08, 1.0, 3.536325248801373e-55, 0.9999999999989395,
         0.00022382556452280115, 7.069485126113207e-54, -7.069485126113207e-54},
        {3.535533905932173e-55, 3.535533905932173e-55, -4.712878829906726e-71,
         -1.9995051477228596e-16, -1.1193087213049043e-12, 3.535533905932173e-55,
         -1.5966380466457762e-13, 1.0, -7.071067811866604e-54, 7.071067811866604e-54},
        {3.535533905929345e-55, 3.535533905929345e-55, -2.0203050789988146e-79,
         8.225527815770548e-37, -4.999999999994697e-09, 3.535533905929345e-55, 1.0,
         -9.596449166391396e-13, 7.07106781187226e-54, -7.07106781187226e-54},
    };
    Interpreter interpreter;
    ASSERT_EQ(interpreter.evaluate(script.c_str()), 0) << interpreter.result();
    AnalysisModel& model = interpreter.state<AnalysisState>().getAnalysis()->getModel();
    ASSERT_EQ(model.getNumEqn(), 10);
    GivenModesSOE system(values, shapesOf(columns, 10), "GivenSystem", false);
    ASSERT_EQ(system.solve(values.Size(), true, false), 0);
    ModeCheck check(model, system, true, true);
    if (!check.check(values.Size(), "Test"))
        return;
    const Vector expected{2.69361909878011e-13, 4e-9, 3.71155880693888e-5, 30007424.6212025,
                          7.00000003500742e+15};
    for (int mode = 0; mode < expected.Size(); ++mode)
        EXPECT_NEAR(check.getEigenvalues()(mode), expected(mode), 1e-6 * expected(mode)) << mode;
}

// A free frame whose highest pair, 888888888.889 and 889286614.734, lies 4.5e-4 apart: the shapes
// given turn each 0.4 rad toward the other, their residual along that other mode, on the DOFs of
// a column 1e7 times as stiff as the rest. Weighed by each DOF's own stiffness, it bounded the
// first 17.5 off where it is 32649 off, and 8.889215e+08 8.89254e+08 passed: the pair is refused,
// or given to its digits.
TEST(ModeCheck, AShapeTurnedTowardItsPartnerIsNotBoundedByTheDOFsOwnStiffness) {
    ErrorCapture messages;
    const std::string script = "model basic -ndm 2 -ndf 3\n"
                               "node 1 0 0\n"
                               "node 2 4.5 0\n"
                               "node 3 0 3\n"
                               "node 4 4.5 3\n"
                               "node 5 0 6\n"
                               "node 6 4.5 6\n"
                               "geomTransf Linear 1\n"
                               "element elasticBeamColumn 1 1 3 0.01 2e11 8e-6 1\n"
                               "element elasticBeamColumn 2 2 4 0.01 2e11 8e-6 1\n"
                               "element elasticBeamColumn 3 3 5 100000 2e11 80 1\n"
                               "element elasticBeamColumn 4 4 6 0.01 2e11 8e-6 1\n"
                               "element elasticBeamColumn 5 3 4 0.01 2e11 8e-6 1\n"
                               "element elasticBeamColumn 6 5 6 0.01 2e11 8e-6 1\n"
                               "element elasticBeamColumn 7 1 2 0.01 2e11 8e-6 1\n"
                               "mass 1 1 1 0.01\n"
                               "mass 2 1 1 0.01\n"
                               "mass 3 1 1 0.01\n"
                               "mass 4 1 1 0.01\n"
                               "mass 5 1 1 0.01\n"
                               "mass 6 1 1 0.01\n"
                               "constraints Transformation\n"
                               "numberer Plain\n"
                               "system ProfileSPD\n"
                               "catch {eigen -fullGenLapack -findLargest 8}\n";
    const Vector values{888888888.88914037, 889286614.73382902, 891089756.45927739,
                        1000275146.9902741, 2000226971.9487212, 1066666915555560.6,
                        3214222471270019,   13333333666877392};
    const std::vector<std::vector<double>> columns{
        {0.73211602511810914, -0.0011668020829424808, -0.050484439368832013, -0.73134146126836908,
         -7.7783340998286137e-05, -0.070670940661798951, 0.72247552850435715,
         0.00030313100839481007, -0.19537197176790189, -0.72136218451854273, 0.00011247330533532298,
         -0.32945718661797019, 1.3085914270742303, 0.00030313107763740805, -0.19537202482507091,
         -1.3104793349073969, 0.00052585003284775329, -0.20962794085831954},
        {0.83631521886634452, 0.0027597464505658494, 0.11940692771934937, -0.83814723465167185,
         0.00018397490241383243, 0.16715249260559986, 0.85911713644603349, -0.00071697225820027428,
         0.46209816879002213, -0.86175044260208589, -0.0002660243837937996, 0.77923952528217166,
         -0.52717733034479686, -0.00071697242197441989, 0.46209829428202787, 0.53164265228789498,
         -0.0012437522895851587, 0.49581670646853482},
        {-0.99996232198801449, 0.00077019696124524346, 0.40442262275720775, 1,
         0.00047839259641133423, -0.41033241372899915, 0.98234485872134603, -0.00026338526598590793,
         0.32157569068854286, -0.98357953567395162, -0.00015693322354717624, -0.34629374798378731,
         0.017617463733817694, -0.00026338533590023665, 0.32157595947980017, -0.0164204647908829,
         -0.00056488573237068547, 0.16639002967414182},
        {0.00031345289104906389, -1, -0.081623185831209213, -0.00019851170423756977,
         0.00055839324717533187, -0.074742274462089503, 0.00082748263829786285, 0.49998530189776447,
         0.00065613635619989519, -0.00089520182926050985, 0.00014799263910074485,
         0.048044082630957309, -0.0011409355163155205, 0.49998537689712458, 0.00065612853178343387,
         0.0010937135477446392, -0.00067706228815559192, 0.045164781354039785},
        {-1.5021592349534136e-05, 0.00011791050332946353, 0.014975596551703434,
         1.6768738200796937e-05, -0.50000387665748713, 0.013037485971733693,
         -4.3447843788069478e-05, -5.787755387008804e-05, -3.3934737089574107e-05,
         1.2879768508213791e-05, 1, -0.031233874545241121, 5.8469436137572372e-05,
         -5.7877587913913274e-05, -3.4002823511714337e-05, -2.9648506709001799e-05,
         -0.49999827870411279, 0.012380777375611399},
        {-1.0000001897019661e-09, 3.0905629210468493e-17, 1.0000000066610408e-07,
         3.490323603332742e-16, 2.3333561831843615e-16, 1.3332769074303751e-14,
         1.9900665954185205e-09, -3.864737706995643e-11, 0.99999990298013242,
         -7.6182323439307757e-16, -4.4444516066842899e-10, 6.6666673548193042e-08,
         -9.9006640758971813e-10, 3.8647309798248414e-11, -1, 4.1071336073668013e-16,
         4.4444492601102976e-10, -6.6666666685686621e-08},
        {-3.3038351139115894e-10, -2.9993623007030717e-17, 3.2964602971346404e-08,
         3.7598180601841519e-17, 2.5734282166103122e-17, 1.4940860013868819e-15,
         -0.0066666664126033889, 1.4749261803896067e-10, 1, 9.2182892168803136e-10,
         -1.4749264782357696e-10, 2.2123896715322881e-08, 0.0066666667429868993,
         1.4749263239450825e-10, 0.99999990099338087, -9.2182896033090557e-10,
         -1.4749260261724501e-10, 2.2123893025867512e-08},
        {-2.6911094739840821e-18, -5.0000001253576222e-08, -1.2767292597968e-16,
         1.0614748512956042e-18, -5.603698574079701e-17, 2.1900904987798207e-15,
         -4.7005395148063296e-18, 1, 3.8647343521472557e-09, -8.5249819047483013e-18,
         -1.5802494801001201e-11, 3.5555550502992212e-09, 5.5429036454444458e-19,
         -0.99999994999999864, -3.8647340410914094e-09, 6.2614798394216201e-19,
         1.5802481512893288e-11, -3.5555553779978418e-09},
    };
    double first = 0.0;
    if (checkPasses(script, 18, values, columns, first)) {
        EXPECT_NEAR(first, 888888888.889, 1e-8 * 888888888.889);
    }
}

// A heavy node of 5e12 on a bar of 1e11 from its pin, which a multiplier holds, and beside it on a
// bar of 5e5 a light chain of 2e-5, 0.035 and 3.5 joined by bars of 2e12 and 3.5e56: its lowest
// mode is 0.02, the chain moving with the heavy node. A dense solution may hold the chain still, as
// the round-off of the bar of 3.5e56 holds it: that shape's quotient, 0.0200001, is its own
// eigenvalue to what such a solution leaves of one, and passed with success.
TEST(ModeCheck, ALowestModeBesideMultipliersIsNotProvenByTheSolutionsOwnEigenvalue) {
    ErrorCapture messages;
    const std::string script = "model basic -ndm 1 -ndf 1\n"
                               "foreach {node mass} {1 0.725 2 5e12 3 2e-5 4 3.5e-2 5 3.5} {\n"
                               "    node $node [expr {$node - 1}] -mass $mass\n"
                               "}\n"
                               "set tag 1\n"
                               "foreach {a b stiffness} {1 2 1e11 2 3 5e5 3 4 2e12 4 5 3.5e56} {\n"
                               "    uniaxialMaterial Elastic $tag $stiffness\n"
                               "    element truss $tag $a $b 1.0 $tag\n"
                               "    incr tag\n"
                               "}\n"
                               "fix 1 1\n" +
                               analysisOf("Lagrange", "Plain", "FullGeneral", "-fullGenLapack 1");
    const Vector values{(1e11 + 5e5) / 5e12};
    for (const double multiplier : {1e11, -1e11}) {
        const std::vector<std::vector<double>> columns{{0, 1, 0, 0, 0, multiplier}};
        double first = 0.0;
        EXPECT_FALSE(checkPasses(script, 6, values, columns, first, true)) << "passed " << first;
    }
}

// The square truss tied by a bar of 7e8 beside a bar of 7e56, held at nodes 1 and 5 by penalties
// of 1e20, and elsewhere a lone node 7 of mass 1 on no element, whose two motions strain nothing.
// Its lowest modes are 0 0 2.693619e-13 4e-9 3.711559e-05. The shapes given of 2.693619e-13 and of
// 4e-9 hold 1e-6 and 1e-4 of the pair's mode of 3.711559e-05: their quotients, 2.699025e-13 and
// 4.000371e-09, passed with success, each DOF's own stiffness weighing their residuals at the
// pair, where the same shapes without the lone node were refused or refined.
TEST(ModeCheck, ALowestModeBesideAStiffTieIsWeighedAsKHoldsTheTieBesideAFreeNode) {
    ErrorCapture messages;
    const std::string script =
        tiedSquareTruss("node 7 5 0 -mass 1 1\n") +
        analysisOf("Penalty 1e20 1e20", "Plain", "FullGeneral", "-genBandArpack 5");
    const std::vector<double> node7x{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    const std::vector<double> node7y{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    const std::vector<double> first{6.734047990647721e-25,
                                    6.734047990647721e-25,
                                    6.734501495193927e-25,
                                    1.0,
                                    0.9047212932607057,
                                    6.734047990647721e-25,
                                    0.9047212932607057,
                                    0.9999551063483537,
                                    -6.734047503252808e-25,
                                    6.734047503252808e-25,
                                    0.0,
                                    0.0};
    const std::vector<double> second{1.9999823183740897e-20,
                                     -1.7681625910347291e-25,
                                     1.0,
                                     1.809442561425935e-08,
                                     -0.49999999056479394,
                                     -1.7681625910347291e-25,
                                     -0.4999999905642637,
                                     -0.00011191278014956025,
                                     -3.5347424963545545e-24,
                                     3.5347424963545545e-24,
                                     0.0,
                                     0.0};
    const std::vector<double> third{-3.5363252488013735e-25,
                                    -3.5363252488013735e-25,
                                    3.81155906579841e-29,
                                    3.618885191141725e-08,
                                    -1.0,
                                    -3.5363252488013735e-25,
                                    -0.9999999999989395,
                                    -0.00022382556452280115,
                                    -7.069485126113206e-24,
                                    7.069485126113206e-24,
                                    0.0,
                                    0.0};
    // The first with 1e-6 of the third mixed in.
    const std::vector<double> firstMixed{6.71636636323263e-25,
                                         6.71636636323263e-25,
                                         6.734503399754885e-25,
                                         1.0,
                                         0.8997212931104063,
                                         6.71636636323263e-25,
                                         0.8997212931104116,
                                         0.9999539870395979,
                                         -7.087521757392336e-25,
                                         7.087521757392336e-25,
                                         0.0,
                                         0.0};
    const Vector expected{0.0, 0.0, 2.69361909878011e-13, 4e-9, 3.71155880693888e-5};
    const struct {
        Vector values;
        std::vector<std::vector<double>> columns;
    } cases[] = {
        {{0.0, 0.0, 2.6936190987801055e-13, 4.000371115876983e-09, 3.711558806938878e-05},
         {node7x, node7y, first, second, third}},
        {{0.0, 0.0, 2.693990254658105e-13, 4e-09, 3.711558806938878e-05},
         {node7x, node7y, firstMixed, second, third}},
    };
    for (const auto& c : cases) {
        Interpreter interpreter;
        ASSERT_EQ(interpreter.evaluate(script.c_str()), 0) << interpreter.result();
        AnalysisModel& model = interpreter.state<AnalysisState>().getAnalysis()->getModel();
        ASSERT_EQ(model.getNumEqn(), 12);
        GivenModesSOE system(c.values, shapesOf(c.columns, 12), "GivenSystem", false);
        ASSERT_EQ(system.solve(c.values.Size(), true, false), 0);
        ModeCheck check(model, system, true, true);
        if (!check.check(c.values.Size(), "Test"))
            continue;
        for (int mode = 2; mode < expected.Size(); ++mode)
            EXPECT_NEAR(check.getEigenvalues()(mode), expected(mode), 1e-6 * expected(mode))
                << c.values(2) << " " << mode;
    }
}

// A lattice pinned at node 1 whose bars of 1e70, 2e67 and 1.5e38 sit among bars of 1e-3 to 7e4:
// its highest three modes are 5.00000375e31, 1.42788722933e68 and 3.53771591757e68 (to some 300
// digits). Routes of its dense solution gave 7.496401221e49 and 1.870722096e50 beside them, no
// eigenvalue of it. The counts about the values given prove the model's own and drop the rest,
// and take no other value in place of one missing, or of one 1e-5 of itself off.
TEST(ModeCheck, TheCountsAboutSolvedValuesProveTheModelsOwnAlone) {
    ErrorCapture messages;
    const std::string script =
        "model basic -ndm 2 -ndf 2\n"
        "foreach {node x y mx my} {1 0 0 7.25e-1 7.25e-1  2 1 0 3.5e1 7.25e1  3 2 0 3.5e1 7.25e-12\n"
        "    4 3 0 2e12 2e12  5 0 1 1.5e-8 1.5e-8  6 1 1 0 0  7 2 1 2e-2 2e-2\n"
        "    8 3 1 3.5e-1 1.5e6} {\n"
        "    node $node $x $y -mass $mx $my\n"
        "}\n"
        "foreach {tag a b k} {1 1 2 1e70  2 1 5 2e-3  3 1 6 7.25e-3  4 2 3 7.25e4  5 2 6 7.25e-3\n"
        "    6 2 7 2e67  7 3 4 7.25e-3  8 3 7 1.5e2  9 3 8 7.25e2  10 4 8 1.5e38  11 5 6 1e-2\n"
        "    12 6 7 3.5e-3  13 7 8 1.5e-3} {\n"
        "    uniaxialMaterial Elastic $tag $k\n"
        "    element truss $tag $a $b 0.5 $tag\n"
        "}\n"
        "fix 1 1 1\n" +
        analysisOf("Plain", "Plain", "SparseSPD", "-genBandArpack -findLargest 3");
    const double expected[] = {5.00000375e31, 1.42788722933e68, 3.53771591757e68};
    const double spurious[] = {7.496401221e49, 1.870722096e50};
    struct Case {
        std::vector<double> solved;
        bool proven;
    };
    for (const auto& [solved, proven] : std::vector<Case>{
             {{expected[0], spurious[0], spurious[1], expected[1], expected[2]}, true},
             {{spurious[0], spurious[1], expected[1], expected[2]}, false},
             {{expected[0] * (1.0 + 1e-5), expected[1], expected[2]}, false},
             {{expected[0], spurious[0], expected[1]}, false}}) {
        Interpreter interpreter;
        ASSERT_EQ(interpreter.evaluate(script.c_str()), 0) << interpreter.result();
        AnalysisState& state = interpreter.state<AnalysisState>();
        ASSERT_NE(state.getEigenSOE(), nullptr);
        ModeCheck check(state.getAnalysis()->getModel(), *state.getEigenSOE(), true, false);
        Vector values;
        Matrix found;
        std::vector<GivenStretch> stretches;
        std::vector<double> within;
        ASSERT_EQ(check.countedHighestModes(3, solved, values, found, stretches, within), proven)
            << "of " << solved.size() << " values, the first " << solved.front();
        for (int mode = 0; proven && mode < 3; ++mode) {
            EXPECT_LE(within[mode], 1e-7 * expected[mode]);
            EXPECT_NEAR(values(mode), expected[mode], within[mode] + 1e-11 * expected[mode]);
        }
    }
}

// Two like chains side by side, each fixed at its first node, whose bar of 1e50 joins masses of 1
// and 2 between bars of 100: each of its modes, 23.2408120735, 143.42585459 and 1.5e50 under the
// penalties of 1e12, comes twice. A window of the counts that holds two takes two shapes,
// M-orthonormal, whether the routes gave the value twice or once, and the lowest window as many
// as are asked for; a value that no route gave is taken from no window beside it.
TEST(ModeCheck, ACountedWindowTakesAShapeForEachEqualMode) {
    ErrorCapture messages;
    const std::string script =
        "model basic -ndm 1 -ndf 1\n"
        "foreach {node x m} {1 0 0  2 1 1  3 2 2  4 3 1  5 4 0  6 5 1  7 6 2  "
        "8 7 1} {\n"
        "    node $node $x -mass $m\n"
        "}\n"
        "foreach {tag a b k} {1 1 2 100  2 2 3 1e50  3 3 4 100  4 5 6 100  "
        "5 6 7 1e50  6 7 8 100} {\n"
        "    uniaxialMaterial Elastic $tag $k\n"
        "    element truss $tag $a $b 1.0 $tag\n"
        "}\n"
        "fix 1 1\n"
        "fix 5 1\n" +
        analysisOf("Penalty 1e12 1e12", "RCM", "BandSPD", "-findLargest 4");
    const double soft = 143.42585458986207, stiff = 1.5000000000000001e50;
    struct Case {
        int numModes;
        std::vector<double> solved;
        std::vector<double> expected;
    };
    for (const auto& [numModes, solved, expected] :
         std::vector<Case>{{4, {stiff, stiff, soft, soft}, {soft, soft, stiff, stiff}},
                           {4, {stiff, soft}, {soft, soft, stiff, stiff}},
                           {3, {stiff, soft * (1.0 - 1e-13)}, {soft, stiff, stiff}},
                           {2, {stiff * (1.0 - 4e-7), stiff}, {stiff, stiff}},
                           {3, {stiff, stiff}, {}},
                           {3, {stiff, soft * (1.0 + 1e-5)}, {}}}) {
        Interpreter interpreter;
        ASSERT_EQ(interpreter.evaluate(script.c_str()), 0) << interpreter.result();
        AnalysisState& state = interpreter.state<AnalysisState>();
        ASSERT_NE(state.getEigenSOE(), nullptr);
        AnalysisModel& model = state.getAnalysis()->getModel();
        ModeCheck check(model, *state.getEigenSOE(), true, false);
        Vector values;
        Matrix found;
        std::vector<GivenStretch> stretches;
        std::vector<double> within;
        const bool proven = !expected.empty();
        ASSERT_EQ(check.countedHighestModes(numModes, solved, values, found, stretches, within),
                  proven)
            << numModes << " modes of " << solved.size() << " values";
        if (!proven)
            continue;
        ASSERT_EQ(values.Size(), numModes);
        std::vector<double> mass(static_cast<std::size_t>(model.getNumEqn()), 0.0);
        Domain& domain = *model.getDomain();
        for (const int node : {2, 3, 4, 6, 7, 8})
            mass[static_cast<std::size_t>(domain.getNode(node)->getDOF_GroupPtr()->getID()(0))] =
                domain.getNode(node)->getMass()(0, 0);
        for (int mode = 0; mode < numModes; ++mode) {
            EXPECT_LE(within[mode], 1e-6 * expected[mode]);
            EXPECT_NEAR(values(mode), expected[mode], within[mode] + 1e-11 * expected[mode]);
            for (int other = 0; other <= mode; ++other) {
                double product = 0.0;
                for (int k = 0; k < found.noRows(); ++k)
                    product += mass[static_cast<std::size_t>(k)] * found(k, mode) * found(k, other);
                EXPECT_NEAR(product, other == mode ? 1.0 : 0.0, 1e-12) << mode << " " << other;
            }
        }
    }
}

} // namespace
} // namespace velmora
