/*
 * Checks four PFEM fluid elements on the smallest meshes whose matrices can be worked out by hand:
 * a unit triangle and a unit tetrahedron. The fixtures own a domain, hand their elements over to
 * it and keep plain references or pointers for the tests. An element lists fluid and pressure
 * nodes alternately, and the pressure is read from the trial velocity of its pressure node, so the
 * tests set states through nodes. Sensitivities are compared with central differences of the
 * residual. The global currentTimeStep carries over from one test to the next, so a test whose
 * expected values rest on it has to set it first.
 */
#include "support/AllocationCounter.h"
#include "support/ErrorCapture.h"
#include "support/QueueChannel.h"

#include "core/Error.h"
#include "core/Information.h"
#include "domain/CurrentState.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "element/pfem/PFEMElement2DBubble.h"
#include "element/pfem/PFEMElement3D.h"
#include "persistence/FEM_ObjectBrokerAllClasses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {

namespace {

constexpr double rho = 1000, mu = 0.5, kappa = 2e9;
// The last three entries are the body force components b1, b2 and b3. They differ, so that a
// mix-up of directions shows.
const PFEMFluid water{rho, mu, 0.3, -9.81, 0};

/// The unit right triangle (0,0), (1,0), (0,1), on nodes of two DOFs.
struct Triangle {
    Domain domain;
    Triangle() {
        domain.addNode(std::make_unique<Node>(1, 2, 0.0, 0.0));
        domain.addNode(std::make_unique<Node>(2, 2, 1.0, 0.0));
        domain.addNode(std::make_unique<Node>(3, 2, 0.0, 1.0));
    }
    // Builds an element on the given fluid nodes and gives it to the domain. The reference is
    // taken before the move and holds only as long as the domain keeps the element. The options
    // follow the fluid in the constructor of T.
    template <class T, class... Options>
    T& add(int tag, std::array<int, 3> nodes, const Options&... options) {
        auto owned = std::make_unique<T>(tag, nodes, water, options...);
        T& element = *owned;
        EXPECT_TRUE(domain.addElement(std::move(owned)));
        return element;
    }
};

TEST(PFEMElement2D, HasTheShapeDerivativesAndLumpedMassOfTheUnitTriangle) {
    Triangle model;
    // An element outside a domain has no DOFs yet; the count of 15 below comes with joining one.
    PFEMElement2D unattached(9, {1, 2, 3}, water);
    EXPECT_EQ(unattached.getNumDOF(), 0);

    auto& element = model.add<PFEMElement2D>(1, {1, 2, 3});
    EXPECT_EQ(element.getNumExternalNodes(), 6);
    EXPECT_EQ(element.getNumDOF(), 15);
    // Entry i is the first DOF of node i and the last entry is the total. The steps alternate
    // between 2 for a fluid node and 3 for its pressure node, which makes 3 * (2 + 3) = 15.
    EXPECT_EQ(element.dofLayout(), (ID{0, 2, 5, 7, 10, 12, 15}));
    EXPECT_DOUBLE_EQ(element.jacobian(), 1.0);
    EXPECT_EQ(element.shapeDerivativesX(), (std::array{-1.0, 1.0, 0.0}));
    EXPECT_EQ(element.shapeDerivativesY(), (std::array{-1.0, 0.0, 1.0}));
    const Matrix& M = element.getMass();
    // A third of the mass of the triangle: rho * 0.5 / 3. DOF 11 is the y velocity of the third
    // corner, whose DOFs start at 10, and DOF 2 is the first pressure, which has no mass.
    EXPECT_DOUBLE_EQ(M(0, 0), rho / 6);
    EXPECT_DOUBLE_EQ(M(11, 11), rho / 6);
    EXPECT_DOUBLE_EQ(M(2, 2), 0.0);

    // Without a transient step the stabilisation vanishes; the viscous block is in the residual
    // only.
    currentTimeStep = 0;
    const Matrix C = element.getDamp();
    EXPECT_DOUBLE_EQ(C(2, 2), 0.0);
    EXPECT_DOUBLE_EQ(C(3, 3), 0.0);
    EXPECT_DOUBLE_EQ(C(0, 0), 0.0);
    // The shape derivative -1 times a third of the area, 0.5 / 3. The transposed entry has the
    // opposite sign, so the coupling of velocity and pressure is antisymmetric.
    EXPECT_DOUBLE_EQ(C(2, 0), -1.0 / 6);
    EXPECT_DOUBLE_EQ(C(0, 2), 1.0 / 6);
    // With mu = 0.5 this is 0.75: mu times the area 0.5 times 2 * (-1)^2 + (-1)^2 from the
    // derivatives at the first corner.
    EXPECT_DOUBLE_EQ(element.getDampWithK()(0, 0), mu * 0.5 * 3);
}

TEST(PFEMElement2DCompressible, HasAConsistentVelocityMassAndALumpedPressureMass) {
    Triangle model;
    auto& element = model.add<PFEMElement2DCompressible>(1, {1, 2, 3}, 1.0, kappa);
    EXPECT_EQ(element.dofLayout(), (ID{0, 2, 3, 5, 6, 8, 9}));
    const Matrix M = element.getMass();
    // First velocity DOF of each corner; the pressure follows two places later, as each corner
    // takes 2 + 1 DOFs.
    const int v[] = {0, 3, 6};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            // The consistent mass of a linear triangle, rho * area / 12 off the diagonal and twice
            // that on it. A row adds up to rho * 4 / 24 = rho / 6, the lumped value of the element
            // above.
            EXPECT_DOUBLE_EQ(M(v[a], v[b]), rho / 24 * (a == b ? 2 : 1));
            EXPECT_DOUBLE_EQ(M(v[a] + 1, v[b] + 1), rho / 24 * (a == b ? 2 : 1));
        }
        EXPECT_DOUBLE_EQ(M(v[a] + 2, v[a] + 2), 1 / (6 * kappa));
    }
    const Matrix C = element.getDamp();
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            // DOFs with remainder 2 are pressures. Only the velocity block is held to symmetry.
            if (i % 3 != 2 && j % 3 != 2) {
                EXPECT_DOUBLE_EQ(C(i, j), C(j, i));
            }
        }
    EXPECT_DOUBLE_EQ(C(2, 5), 0.0);
}

TEST(PFEMElement2D, SharesPressureNodesAndLeavesTheirConstraints) {
    Triangle model;
    model.domain.addNode(std::make_unique<Node>(4, 2, 1.0, 1.0));
    auto& first = model.add<PFEMElement2D>(1, {1, 2, 3});
    auto& second = model.add<PFEMElement2D>(2, {2, 4, 3});
    // Both entries are the pressure node of fluid node 2, the second corner of the first element
    // and the first corner of the second. Six corners on four distinct fluid nodes therefore give
    // four constraints.
    EXPECT_EQ(first.getExternalNodes()(3), second.getExternalNodes()(1));
    EXPECT_EQ(model.domain.getPCs().getNumComponents(), 4);
    const Pressure_Constraint& shared = *model.domain.getPressure_Constraint(2);
    EXPECT_EQ(shared.getFluidElementTags(), (ID{1, 2}));

    model.domain.removeElement(1);
    EXPECT_EQ(shared.getFluidElementTags(), (ID{2}));

    // A missing fluid node is found before any pressure node is made.
    ErrorCapture errors;
    PFEMElement2D missing(3, {1, 4, 7}, water);
    // Called directly, so the domain does not own this element. Nodes 1 and 4 exist and only 7 is
    // missing, so pressure nodes made corner by corner would show in the counts below.
    EXPECT_LT(missing.setDomain(&model.domain), 0);
    EXPECT_TRUE(errors.contains("WARNING: node 7 does not exist in PFEMElement2D - setDomain() 3"));
    EXPECT_EQ(model.domain.getPCs().getNumComponents(), 4);
    // Four fluid nodes and their four pressure nodes. The constraint of node 1 is still counted
    // although element 1, its only user, has gone.
    EXPECT_EQ(model.domain.getNodes().getNumComponents(), 8);

    // The domain takes its constraints away before the element that holds them goes.
    auto kept = model.domain.removeElement(2);
    // Holding the element in `kept` lets it outlive the constraints, so its destructor runs when
    // they no longer exist and must not reach for them.
    model.domain.clearAll();
    kept.reset();
}

TEST(PFEMElement2D, SendsItsGeometryAndLayout) {
    Triangle model;
    auto& sent = model.add<PFEMElement2D>(1, {1, 2, 3});
    QueueChannel out, in;
    out.connect(in);
    ASSERT_EQ(sent.sendSelf(0, out), 0);
    // Starts with another tag, other nodes and a default fluid, and joins no domain, so whatever
    // matches below came through the channel.
    PFEMElement2D received(0, {4, 5, 6}, PFEMFluid{});
    ASSERT_EQ(received.recvSelf(0, in, theBroker()), 0);
    EXPECT_EQ(received.getTag(), 1);
    EXPECT_EQ(received.getExternalNodes(), sent.getExternalNodes());
    EXPECT_EQ(received.dofLayout(), sent.dofLayout());
    EXPECT_EQ(received.shapeDerivativesX(), sent.shapeDerivativesX());
    EXPECT_DOUBLE_EQ(received.jacobian(), 1.0);
}

/// The residual of the bubble element at a state of nonzero rates and pressures.
struct BubbleState {
    Triangle model;
    PFEMElement2DBubble* element = nullptr;

    explicit BubbleState(double viscosity) {
        PFEMFluid fluid = water;
        fluid.mu = viscosity;
        auto owned =
            std::make_unique<PFEMElement2DBubble>(1, std::array{1, 2, 3}, fluid, 0.7, kappa);
        element = owned.get();
        model.domain.addElement(std::move(owned));
        currentTimeStep = 0.01;
        const double speeds[] = {0.3, -0.2, 0.1, 0.4, -0.5, 0.2};
        for (int a = 0; a < 3; ++a) {
            Node& fluidNode = *model.domain.getNode(a + 1);
            fluidNode.setTrialVel(Vector{speeds[2 * a], speeds[2 * a + 1]});
            // Each acceleration is its velocity turned by a right angle: (0.3, -0.2) gives (-0.2,
            // -0.3). Inertia and velocity terms thus do not simply scale with each other.
            fluidNode.setTrialAccel(Vector{speeds[2 * a + 1], -speeds[2 * a]});
            Node& pressure = *model.domain.getNode(element->getExternalNodes()(2 * a + 1));
            // Pressures of 100, 200 and 300, given as the rate of the single DOF of the pressure
            // node.
            pressure.setTrialVel(Vector{100.0 * (a + 1)});
        }
    }
    Vector residual() const { return element->getResistingForceIncInertia(); }
};

TEST(PFEMElement2DBubble, HasTheAreaDerivativesOfTheUnitTriangle) {
    Triangle model;
    auto& element = model.add<PFEMElement2DBubble>(1, {1, 2, 3}, 1.0, 0.0);
    EXPECT_DOUBLE_EQ(element.jacobian(), 1.0);
    EXPECT_EQ(element.areaDerivatives(), (std::array{-1.0, -1.0, 1.0, 0.0, 0.0, 1.0}));
    const Matrix M = element.getMass();
    EXPECT_DOUBLE_EQ(M(0, 0), 0.24166666666666664 * rho);
    EXPECT_DOUBLE_EQ(M(2, 2), 0.0);
    const Matrix& C = element.getDamp();
    const double d[] = {-1, -1, 1, 0, 0, 1};
    for (int b = 0; b < 3; ++b) {
        EXPECT_DOUBLE_EQ(C(2, 3 * b), d[2 * b] / 6);
        EXPECT_DOUBLE_EQ(C(2, 3 * b + 1), d[2 * b + 1] / 6);
    }

    ErrorCapture errors;
    // Moves node 3 from (0, 1) to (1, 0), onto node 2, so that the area is zero.
    model.domain.getNode(3)->setTrialDisp(Vector{1.0, -1.0});
    EXPECT_EQ(element.update(), -1);
    EXPECT_TRUE(errors.contains("WARING: area is nearly zero -- PFEMElement2DBubble::update"));
}

TEST(PFEMElement2DBubble, ResistingForceSensitivitiesMatchDifferences) {
    const char* names[] = {"mu", "rho", "bx", "by"};
    for (int id = 1; id <= 4; ++id) {
        BubbleState state(mu);
        const double values[] = {mu, rho, water.b1, water.b2};
        // The step is relative for large values and absolute for small ones: 1e-3 for rho = 1000,
        // 1e-6 for mu = 0.5.
        const double h = 1e-6 * std::max(1.0, std::fabs(values[id - 1]));
        Information info;
        info.doubleValue = values[id - 1] + h;
        state.element->updateParameter(id, info);
        const Vector up = state.residual();
        info.doubleValue = values[id - 1] - h;
        state.element->updateParameter(id, info);
        const Vector down = state.residual();
        // The nominal value must be back before the sensitivity is taken, or it would belong to
        // the state shifted by -h.
        info.doubleValue = values[id - 1];
        state.element->updateParameter(id, info);
        state.element->activateParameter(id);
        const Vector sensitivity = state.element->getResistingForceSensitivity(0);
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(sensitivity(i), (up(i) - down(i)) / (2 * h),
                        1e-6 * (1 + std::fabs(sensitivity(i))))
                << names[id - 1] << " entry " << i;
    }

    // Without viscosity the coordinates enter only through J and d, which the sensitivity follows.
    BubbleState state(0.0);
    const Vector direction{0.2, -0.1, 0.3, 0.05, -0.25, 0.15};
    const double h = 1e-6;
    const auto moved = [&](double step) {
        for (int a = 0; a < 3; ++a)
            state.model.domain.getNode(a + 1)->setTrialDisp(
                Vector{step * direction(2 * a), step * direction(2 * a + 1)});
        state.element->update();
        return state.residual();
    };
    const Vector up = moved(h), down = moved(-h);
    // Puts the geometry back to the undeformed triangle, the midpoint of the two differences.
    moved(0);
    for (int a = 0; a < 3; ++a) {
        state.model.domain.getNode(a + 1)->saveDispSensitivity(
            Vector{direction(2 * a), direction(2 * a + 1)}, 0, 1);
    }
    // None of the parameters 1 to 4 is active, which leaves the displacement sensitivities saved
    // at the nodes as the only source of change.
    state.element->activateParameter(0);
    const Vector sensitivity = state.element->getResistingForceSensitivity(0);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(sensitivity(i), (up(i) - down(i)) / (2 * h),
                    1e-5 * (1 + std::fabs(sensitivity(i))))
            << "coordinates, entry " << i;
}

TEST(PFEMElement2DBubble, BindsItsParameters) {
    BubbleState state(mu);
    state.element->activateParameter(3);
    for (int a = 0; a < 3; ++a)
        state.model.domain.getNode(a + 1)->saveDispSensitivity(Vector{0.0, 0.0}, 0, 1);
    const Vector sensitivity = state.element->getResistingForceSensitivity(0);
    const double J = state.element->jacobian();
    for (int a = 0; a < 3; ++a) {
        // The residual holds minus the body force, shared equally by the corners: -1000 * 1 * 0.7
        // / 6 = -116.67, with 0.7 the factor given to the constructor in BubbleState. Parameter 3
        // acts along x, so the y entries stay zero.
        EXPECT_DOUBLE_EQ(sensitivity(3 * a), -rho * J * 0.7 / 6);
        EXPECT_DOUBLE_EQ(sensitivity(3 * a + 1), 0.0);
    }
}

/// The unit tetrahedron (0,0,0), (1,0,0), (0,1,0), (0,0,1), on nodes of three DOFs.
struct Tetrahedron {
    Domain domain;
    PFEMElement3D* element = nullptr;
    Tetrahedron() {
        domain.addNode(std::make_unique<Node>(1, 3, 0.0, 0.0, 0.0));
        domain.addNode(std::make_unique<Node>(2, 3, 1.0, 0.0, 0.0));
        domain.addNode(std::make_unique<Node>(3, 3, 0.0, 1.0, 0.0));
        domain.addNode(std::make_unique<Node>(4, 3, 0.0, 0.0, 1.0));
        auto owned = std::make_unique<PFEMElement3D>(1, std::array{1, 2, 3, 4}, water);
        element = owned.get();
        EXPECT_TRUE(domain.addElement(std::move(owned)));
    }
};

TEST(PFEMElement3D, HasTheShapeDerivativesAndMassOfTheUnitTetrahedron) {
    Tetrahedron model;
    const PFEMElement3D& element = *model.element;
    // Each corner takes 3 velocity DOFs and then 4 pressure DOFs, so the starts advance by 7 per
    // corner up to 28.
    EXPECT_EQ(element.dofLayout(), (ID{0, 3, 7, 10, 14, 17, 21, 24, 28}));
    EXPECT_DOUBLE_EQ(element.jacobian(), 1.0);
    const double expected[4][3] = {{-1, -1, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 4; ++a)
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(element.shapeDerivative(a, k), expected[a][k]);
    const Matrix& M = element.getMass();
    // A quarter of the mass of the tetrahedron, whose volume is 1/6.
    EXPECT_DOUBLE_EQ(M(0, 0), rho / 24);
    EXPECT_DOUBLE_EQ(M(3, 3), 0.0);

    // The fourth entry of a pressure node's rate is the gradient along z.
    currentTimeStep = 0.01;
    Node& pressure = *model.domain.getNode(element.getExternalNodes()(1));
    pressure.setTrialVel(Vector{0, 0, 0, 1.0});
    // The length in the stabilisation factor is the cube root of the volume. Here rho / 0.01 = 1e5
    // outweighs the viscous term of about 4.4, so tau is nearly 1e-5 and the expected entry about
    // 4.17e-7, hence the tiny tolerance. Entry 6 is the z gradient row of the first pressure node,
    // which starts at DOF 3; b3 is zero in `water`.
    const double h = std::cbrt(1.0 / 6);
    const double tau = 1 / (8 * mu / (3 * h * h) + rho / 0.01);
    EXPECT_NEAR(model.element->getResistingForceIncInertia()(6), tau / 24 - rho * water.b3 / 24,
                1e-15);
}

TEST(PFEMElement3D, AFlatTetrahedronFailsTheRunningCommand) {
    Tetrahedron model;
    // Drops node 4 onto node 1, which leaves no volume. The capture begins only after update(), so
    // the message checked comes from the residual, which throws instead of returning a value.
    model.domain.getNode(4)->setTrialDisp(Vector{0, 0, -1.0});
    model.element->update();
    ErrorCapture errors;
    EXPECT_THROW(model.element->getResistingForceIncInertia(), CommandAbandoned);
    EXPECT_TRUE(errors.contains("damp 1"));
}

TEST(PFEMElement, AnIterationAllocatesNothing) {
    Triangle triangles;
    triangles.domain.addNode(std::make_unique<Node>(4, 2, 1.0, 1.0));
    triangles.add<PFEMElement2D>(1, {1, 2, 3});
    triangles.add<PFEMElement2DCompressible>(2, {2, 4, 3});
    BubbleState bubble(mu);
    Tetrahedron tetrahedron;
    std::vector<Element*> elements{triangles.domain.getElement(1), triangles.domain.getElement(2),
                                   bubble.element, tetrahedron.element};
    currentTimeStep = 0.01;
    const auto iterate = [&] {
        for (Element* element : elements) {
            element->update();
            element->getTangentStiff();
            element->getDamp();
            element->getMass();
            element->getResistingForce();
            element->getResistingForceIncInertia();
        }
        bubble.element->getResistingForceSensitivity(0);
    };
    // A first pass outside the count lets storage that is set up once come into being; only the
    // repeated pass has to do without allocations.
    iterate();
    EXPECT_EQ(countAllocations(iterate), 0);
}

} // namespace

} // namespace velmora
