/*
 * Follows loads from their time series and parameters to the unbalanced load of a node, mostly one
 * with unit mass so that forces equal accelerations. The tests cover base excitation, nodal and
 * elemental loads, their sensitivities and what happens when a pattern is held constant or a node
 * is removed. Nodes add up the loads they are given, so a test clears the node before it applies a
 * pattern again.
 */
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/elemental/BeamLoads.h"
#include "domain/loads/elemental/ThermalLoads.h"
#include "domain/loads/motion/GroundMotion.h"
#include "domain/loads/pattern/UniformExcitation.h"
#include "domain/loads/series/AnalyticSeries.h"
#include "domain/parameter/Parameter.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"

namespace velmora {
namespace {

/// The factor p t, whose parameter is p = 5.
struct ParametricRamp final : AnalyticSeries {
    ParametricRamp() : AnalyticSeries(0, 0, 5) {}
    std::unique_ptr<TimeSeries> getCopy() const override { return nullptr; }
    double getFactor(double time) const override { return cFactor * time; }
    // The derivative of p t with respect to p is t, whatever the value of p.
    double getFactorSensitivity(double time) const override { return time; }
    void Print(VLM_Stream&, int) override {}
};

Node& addUnitMass(Domain& domain, int ndof, const Vector& position) {
    domain.addNode(std::make_unique<Node>(1, ndof, position));
    Matrix mass(ndof, ndof);
    for (int dof = 0; dof < ndof; ++dof)
        mass(dof, dof) = 1;
    // The mass goes in through the domain, so the node must have been added first. The returned
    // reference is to the domain's own node and ends with it.
    domain.setMass(mass, 1);
    return *domain.getNode(1);
}

TEST(UniformExcitation, LoadAndSensitivityFollowTheRigidMotionOfTheBase) {
    // A translation moves its own DOF by 1. A unit rotation moves the node by the cross product of
    // the axis and its position: in the plane, (2, 3) moves by (-3, 2) and turns by 1.
    const struct {
        Vector position;
        int direction;
        Vector influence;
    } cases[] = {
        {{2, 3}, 1, {0, 1, 0}},
        {{2, 3}, 2, {-3, 2, 1}},
        {{2, 3, 5}, 2, {0, 0, 1, 0, 0, 0}},
        {{2, 3, 5}, 3, {0, -5, 3, 1, 0, 0}},
        {{2, 3, 5}, 4, {5, 0, -2, 0, 1, 0}},
        {{2, 3, 5}, 5, {-3, 2, 0, 0, 0, 1}},
    };
    for (const auto& [position, direction, influence] : cases) {
        Domain domain;
        // The length of the influence vector also sets the number of DOFs: 3 in the plane and 6 in
        // space.
        Node& node = addUnitMass(domain, influence.Size(), position);
        UniformExcitation pattern(1,
                                  std::make_shared<GroundMotion>(GroundMotion::Definition{
                                      .accel = std::make_unique<ParametricRamp>()}),
                                  {.direction = direction, .factor = 2});
        pattern.setDomain(&domain);
        pattern.applyLoad(1);
        // The inertia load opposes the motion: the excitation factor 2 times 5 * 1 from the series
        // gives -10.
        EXPECT_TRUE(near(node.getunbalLoad(), influence * -10, 1e-12));

        node.zeroUnbalancedLoad();
        pattern.activateParameter(1);
        pattern.applyLoadSensitivity(1);
        // By the parameter the series changes by t = 1, and the factor 2 still applies.
        EXPECT_TRUE(near(node.getunbalLoad(), influence * -2, 1e-12));

        node.zeroUnbalancedLoad();
        pattern.setLoadConst();
        // A held pattern repeats the load of time 1 at time 7, where the ramp alone would give
        // -70. It must do so without allocating memory.
        EXPECT_EQ(countAllocations([&] { pattern.applyLoad(7); }), 0);
        EXPECT_TRUE(near(node.getunbalLoad(), influence * -10, 1e-12));
    }
}

TEST(LoadPattern, SensitivityLeavesTheFactorAloneAndSkipsWhatIsConstant) {
    Domain domain;
    Node& node = addUnitMass(domain, 1, {0});
    LoadPattern pattern(1, 2.0);
    pattern.setDomain(&domain);
    pattern.setTimeSeries(std::make_unique<ParametricRamp>());
    pattern.addNodalLoad(std::make_unique<NodalLoad>(0, 1, Vector{1}));
    pattern.addNodalLoad(std::make_unique<NodalLoad>(1, 1, Vector{100}, true));
    // A pointer to the member function lets both kinds of load start from a cleared node and be
    // checked alike.
    const auto loadFrom = [&](int (LoadPattern::*apply)(double), double time) {
        node.zeroUnbalancedLoad();
        EXPECT_EQ((pattern.*apply)(time), 0);
        return node.getunbalLoad()(0);
    };
    // The series gives 5 * 3 = 15 and the pattern doubles it to 30. The load of 100 is marked
    // constant and is added without any factor.
    EXPECT_EQ(loadFrom(&LoadPattern::applyLoad, 3), 130);
    // This is 2 * 3 * 1; the constant load has no share in it.
    EXPECT_EQ(loadFrom(&LoadPattern::applyLoadSensitivity, 3), 6);
    pattern.setLoadConst();
    EXPECT_EQ(loadFrom(&LoadPattern::applyLoadSensitivity, 4), 0);
    // The held load is still 130, not 140, so the sensitivity calls have left the stored factor as
    // it was.
    EXPECT_EQ(loadFrom(&LoadPattern::applyLoad, 4), 130);
}

TEST(LoadPattern, ParametersReachTheLoadsThatAreStillThere) {
    LoadPattern pattern(1);
    pattern.setTimeSeries(std::make_unique<LinearSeries>());
    // All three nodal loads act on node 4 and all three elemental loads on element 9. One of each
    // is then removed, so a parameter that names the node or the element has to reach the two that
    // are left.
    for (const int tag : {0, 1, 2}) {
        pattern.addNodalLoad(std::make_unique<NodalLoad>(tag, 4, Vector{0, 0}));
        pattern.addElementalLoad(std::make_unique<Beam2dPartialUniformLoad>(tag, 1, 2, 0, 1, 9));
    }
    pattern.removeNodalLoad(2);
    pattern.removeElementalLoad(0);
    // No parameter is active yet, so the answer is a single zero.
    EXPECT_TRUE(near(pattern.getExternalForceSensitivity(0), Vector(1), 0));

    // The DOF is counted from 1 in the command, so "2" is entry 1 of the load vector.
    const std::string_view nodal[] = {"loadAtNode", "4", "2"};
    const std::string_view elemental[] = {"elementLoad", "9", "a"};
    Parameter parameter(1, &pattern, nodal);
    EXPECT_EQ(parameter.addComponent(&pattern, elemental), 0);
    parameter.update(0.25);
    parameter.activate(true);

    int type = 0;
    const ElementalLoad& load = *pattern.getElementalLoads().getComponentPtr(1);
    // The value 0.25 has replaced the start a = 0 in the third entry and left the others alone.
    EXPECT_TRUE(near(load.getData(type, 1), {1, 2, 0.25, 1}, 0));
    EXPECT_TRUE(near(load.getSensitivityData(0), {0, 0, 1, 0}, 0));
    EXPECT_TRUE(near(pattern.getNodalLoads().getComponentPtr(1)->getLoad(), {0, 0.25}, 0));
    // The answer names the node and the DOF, the latter counted from 1 again.
    EXPECT_TRUE(near(pattern.getExternalForceSensitivity(0), {4, 2}, 0));

    pattern.clearAll();
    // The parameter must let go of loads that no longer exist, or its next update would reach
    // destroyed objects.
    EXPECT_EQ(parameter.getNumObjects(), 0);
}

TEST(NodalLoad, ForgetsARemovedNode) {
    ErrorCapture errors;
    Domain domain;
    addUnitMass(domain, 1, {0});
    NodalLoad load(0, 1, Vector{3});
    load.setDomain(&domain);
    load.applyLoad(1);
    // The returned pointer keeps the node alive, so its load can still be read: it stays at 3,
    // where a second application would have made it 6.
    const auto removed = domain.removeNode(1);
    load.applyLoad(1);
    EXPECT_EQ(removed->getunbalLoad()(0), 3);
    EXPECT_TRUE(errors.contains("No associated Node"));
}

TEST(Beam2dThermalAction, FillsInThePointsBetweenFive) {
    const Beam2dThermalAction load(0, {10, 0, 30, 2, 30, 4, 0, 8, 8, 10}, 1);
    int type = 0;
    // The input is pairs of temperature and position. Each gap gets its midpoint, as (20, 1)
    // between (10, 0) and (30, 2), so five pairs become nine.
    EXPECT_TRUE(near(load.getData(type, 1),
                     {10, 0, 20, 1, 30, 2, 30, 3, 30, 4, 15, 6, 0, 8, 4, 9, 8, 10}, 0));
}

} // namespace
} // namespace velmora
