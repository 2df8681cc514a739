#include "support/contract/ElementContract.h"

#include "core/numeric/Vec3.h"
#include "core/stream/DummyStream.h"
#include "domain/parameter/Parameter.h"
#include "support/AllocationCounter.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/RecordingRenderer.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int numSteps = 24;
constexpr int midway = 13;

testing::AssertionResult relativelyNear(const Vector& actual, const Vector& expected,
                                        double tolerance) {
    return near(actual, expected, tolerance * expected.pNorm(0));
}

testing::AssertionResult relativelyNear(const Matrix& actual, const Matrix& expected,
                                        double tolerance) {
    return near(actual, expected, tolerance * largestMagnitude(expected));
}

Matrix symmetricPart(const Matrix& matrix) {
    Matrix sum = matrix;
    sum.AssembleTranspose(matrix, 0, 0);
    return sum / 2;
}

void append(Vector& list, const Vector& values) {
    for (double value : values)
        list[list.Size()] = value;
}

/// A row's element and the path that it is taken along.
class Specimen : public ElementRig {
public:
    explicit Specimen(const ElementRow& row)
        : ElementRig(row.ndm, row.ndf, row.script, row.prepare), row(row) {}

    /// Two growing cycles, in which two shapes alternate so that the path is not proportional.
    Vector pathAt(int step) const {
        const double size = row.amplitude * (step + 1) / numSteps;
        const double phase = 0.53 * (step + 1);
        return size * std::sin(phase) * scatter(numDOF(), 1) +
               0.3 * size * std::cos(phase) * scatter(numDOF(), 2.4);
    }

    /// Commits the steps from `first` to before `end`, and gives their forces end to end.
    Vector follow(int first = 0, int end = numSteps) {
        Vector forces;
        for (int step = first; step < end; ++step) {
            append(forces, moveTo(pathAt(step)));
            commit();
        }
        return forces;
    }

    Vector translation(const Vec3& shift) const {
        return collect([&](const Node&, Vector& share) { setTranslations(share, shift); });
    }

    /// A turn about an axis through the origin, exact or to first order.
    Vector rotation(double angle, bool finite) const {
        const Vec3 axis = row.ndm == 3 ? Vec3(2, -3, 6) / 7 : Vec3(0, 0, 1);
        return collect([&](const Node& node, Vector& share) {
            const Vec3 swing = crossProduct(axis, Vec3::leading(node.getCrds()));
            setTranslations(share, finite ? std::sin(angle) * swing +
                                                (1 - std::cos(angle)) * crossProduct(axis, swing)
                                          : angle * swing);
            if (row.hasRotations && row.ndm == 2 && share.Size() >= 3)
                share(2) = angle;
            if (row.hasRotations && row.ndm == 3 && share.Size() >= 6)
                std::copy_n((angle * axis).begin(), 3, share.begin() + 3);
        });
    }

private:
    void setTranslations(Vector& share, const Vec3& values) const {
        std::copy_n(values.begin(), std::min(row.ndm, share.Size()), share.begin());
    }

    const ElementRow& row;
};

/// The forces along the path, then the mass times a vector; or the derivatives of the same.
struct History {
    Vector forces, inertia;
};

/// How the nodal displacements at a step are taken to depend on the parameter.
Vector displacementSensitivity(const Specimen& specimen, int step, double value) {
    return specimen.pathAt(step + 2) * (0.1 / (value != 0 ? value : 1));
}

Parameter& defineParameter(Specimen& specimen, const ElementRow::Quantity& quantity) {
    specimen.run("parameter 1 " + quantity.words);
    return *specimen.domain().getParameter(1);
}

History perturbedHistory(const ElementRow& row, const ElementRow::Quantity& quantity,
                         double change) {
    Specimen specimen(row);
    EXPECT_GE(defineParameter(specimen, quantity).update(quantity.value + change), 0);
    History history;
    for (int step = 0; step < numSteps; ++step) {
        const Vector du = displacementSensitivity(specimen, step, quantity.value);
        append(history.forces, specimen.moveTo(specimen.pathAt(step) + change * du));
        specimen.commit();
    }
    history.inertia = specimen.element().getMass() * scatter(specimen.numDOF(), 3);
    return history;
}

History differentiatedHistory(const ElementRow& row, const ElementRow::Quantity& quantity) {
    Specimen specimen(row);
    Element& element = specimen.element();
    defineParameter(specimen, quantity).activate(true);
    History history;
    for (int step = 0; step < numSteps; ++step) {
        specimen.moveTo(specimen.pathAt(step));
        const Vector du = displacementSensitivity(specimen, step, quantity.value);
        const Vector conditional = element.getResistingForceSensitivity(0);
        append(history.forces, conditional + element.getTangentStiff() * du);
        specimen.distribute(
            du, [](Node& node, const Vector& share) { node.saveDispSensitivity(share, 0, 1); });
        EXPECT_EQ(element.commitSensitivity(0, 1), 0);
        specimen.commit();
    }
    history.inertia = element.getMassSensitivity(0) * scatter(specimen.numDOF(), 3);
    return history;
}

} // namespace

TEST_P(ElementContract, RigidBodyMotionGivesNoForce) {
    using Rigid = ElementRow::Rigid;
    const ElementRow& row = GetParam();
    if (row.rigid == Rigid::None)
        return;
    Specimen specimen(row);
    const Vector atRest = specimen.moveTo(Vector(specimen.numDOF()));
    const double tolerance = 1e-10 * largestMagnitude(specimen.element().getInitialStiff());
    const Vector shift = specimen.translation({0.3, -0.7, 0.5});
    EXPECT_TRUE(near(specimen.moveTo(shift), atRest, tolerance));

    if (row.ndm == 1 || row.rigid == Rigid::Translation)
        return;
    if (row.rigid == Rigid::SmallRotation) {
        EXPECT_TRUE(near(specimen.moveTo(specimen.rotation(0.1, false)), atRest, tolerance));
        return;
    }
    for (double angle = 0.5; angle < 7.5; angle += 0.5) {
        EXPECT_TRUE(
            near(specimen.moveTo(shift + specimen.rotation(angle, true)), atRest, tolerance))
            << "angle " << angle;
        specimen.commit();
    }
}

// K·u formed again in extended precision is the tangent's product, and a motion as one body,
// given exactly, keeps of it no more than the round-off of that precision: in double precision a
// stiff element's tangent lends it forces of ε·‖K‖, which beside soft springs are theirs. Where the
// tangent itself moves under the motion (an axial force turning with the chord), the product is
// the tangent's. Both at rest and along the path.
TEST_P(ElementContract, ExtendedStiffnessProductIsTheTangentsAndLeavesARigidMotionAtRest) {
    const ElementRow& row = GetParam();
    Specimen specimen(row);
    const int n = specimen.numDOF();
    const Element& element = specimen.element();
    std::vector<Vector> motions{scatter(n, 1), scatter(n, 2.4)};
    if (row.rigid != ElementRow::Rigid::None && row.ndm > 1) {
        motions.push_back(specimen.translation({0.25, -0.75, 0.5}));
        if (row.rigid != ElementRow::Rigid::Translation)
            motions.push_back(specimen.collect([&](const Node& node, Vector& share) {
                share(0) = -node.getCrds()(1);
                share(1) = node.getCrds()(0);
                if (row.hasRotations && share.Size() >= (row.ndm == 2 ? 3 : 6))
                    share(row.ndm == 2 ? 2 : 5) = 1;
            }));
    }
    std::vector<long double> u;
    for (const Vector& motion : motions)
        u.insert(u.end(), motion.begin(), motion.end());
    for (const bool atRest : {true, false}) {
        if (!atRest)
            specimen.moveTo(specimen.pathAt(2));
        const Matrix& tangent = element.getTangentStiff();
        std::vector<long double> f(u.size());
        const bool offered = element.multiplyStiffnessExactly(u, f);
        EXPECT_TRUE(offered ||
                    !(row.multipliesStiffnessExactly || (atRest && row.multipliesExactlyAtRest)))
            << (atRest ? "at rest" : "");
        if (!offered)
            continue;
        const double scale = largestMagnitude(tangent);
        for (std::size_t m = 0; m < motions.size(); ++m) {
            const Vector product = tangent * motions[m];
            const bool rigid = m >= 2 && product.pNorm(0) <= 1e-12 * scale;
            for (int i = 0; i < n; ++i) {
                const auto exact = static_cast<double>(f[m * n + i]);
                if (rigid)
                    EXPECT_LE(std::abs(exact), 1e-17 * scale)
                        << "motion " << m << " DOF " << i << (atRest ? " at rest" : "");
                else
                    EXPECT_NEAR(exact, product(i), 1e-12 * scale)
                        << "motion " << m << " DOF " << i << (atRest ? " at rest" : "");
            }
        }
    }
}

TEST_P(ElementContract, TangentMatchesFiniteDifferences) {
    using Tangent = ElementRow::Tangent;
    const ElementRow& row = GetParam();
    if (row.tangent == Tangent::Unchecked)
        return;
    Specimen specimen(row);
    const auto check = [&](const Vector& displacements) {
        specimen.moveTo(displacements);
        Matrix tangent = specimen.element().getTangentStiff();
        Matrix differences = specimen.differenceTangent(displacements, 1e-6 * row.amplitude);
        if (row.tangent == Tangent::SymmetricPart) {
            tangent = symmetricPart(tangent);
            differences = symmetricPart(differences);
        }
        return relativelyNear(tangent, differences, row.tangentTolerance);
    };

    if (row.tangent == Tangent::Initial) {
        EXPECT_TRUE(check(Vector(specimen.numDOF())));
        return;
    }
    for (int step = 0; step < numSteps; ++step) {
        if (step % 3 == 0) {
            EXPECT_TRUE(check(specimen.pathAt(step))) << "step " << step;
        }
        specimen.follow(step, step + 1);
    }
}

TEST_P(ElementContract, InitialStiffnessIsTheFirstTangentAndStays) {
    Specimen specimen(GetParam());
    const Matrix initial = specimen.element().getInitialStiff();
    EXPECT_GT(largestMagnitude(initial), 0);
    if (!GetParam().startsAtInitialStiffness)
        return;
    EXPECT_TRUE(relativelyNear(specimen.element().getTangentStiff(), initial, 1e-9));
    specimen.follow(0, midway);
    EXPECT_TRUE(relativelyNear(specimen.element().getInitialStiff(), initial, 1e-9));
}

TEST_P(ElementContract, PassesThePatchTest) {
    const ElementRow& row = GetParam();
    if (!row.patch)
        return;
    Specimen specimen(row);
    const Vector forces = specimen.moveTo(specimen.collect([&](const Node& node, Vector& share) {
        share.Assemble(row.patch->strain * node.getCrds(), 0);
    }));
    Matrix moment(row.ndm, row.ndm);
    specimen.distribute(forces, [&](Node& node, const Vector& share) {
        moment += Vector(std::span(share.begin(), row.ndm)).outerProduct(node.getCrds());
    });
    EXPECT_TRUE(relativelyNear(moment, row.patch->stressTimesVolume, 1e-9));
}

TEST_P(ElementContract, MassSumsToTheTotal) {
    const ElementRow& row = GetParam();
    Specimen specimen(row);
    const Matrix mass = specimen.element().getMass();
    EXPECT_TRUE(relativelyNear(mass, symmetricPart(mass), 1e-12));
    for (int direction = 0; direction < row.ndm; ++direction) {
        Vec3 unit;
        unit[direction] = 1;
        const Vector shift = specimen.translation(unit);
        EXPECT_NEAR(shift.dot(mass * shift), row.totalMass, 1e-9 * row.totalMass);
    }
}

TEST_P(ElementContract, DynamicForceFollowsTheMassAndDampingMatrices) {
    const ElementRow& row = GetParam();
    Specimen specimen(row);
    Element& element = specimen.element();
    const Vector displacements = 0.01 * specimen.pathAt(0);
    const Vector staticForce = specimen.moveTo(displacements);
    const Matrix mass = element.getMass();

    Matrix dampedMass = mass;
    if (row.undampedMassDOF >= 0) {
        // At the nodes that have that DOF, which may be only some of them.
        int first = 0;
        for (const Node* node : element.getNodePtrs()) {
            if (const int i = first + row.undampedMassDOF;
                row.undampedMassDOF < node->getNumberDOF())
                for (int j = 0; j < specimen.numDOF(); ++j)
                    dampedMass(i, j) = dampedMass(j, i) = 0;
            first += node->getNumberDOF();
        }
    }
    Matrix rayleigh(mass.noRows(), mass.noCols());
    if (row.takesRayleighDamping) {
        rayleigh.addMatrix(1, dampedMass, 0.2);
        rayleigh.addMatrix(1, element.getTangentStiff(), 0.03);
        rayleigh.addMatrix(1, element.getInitialStiff(), 0.01);
    }
    const Matrix damping = element.getDamp() + rayleigh;
    element.setRayleighDampingFactors({.alphaM = 0.2, .betaK = 0.03, .betaK0 = 0.01});
    EXPECT_TRUE(relativelyNear(element.getDamp(), damping, 1e-12));

    const double speed = row.linearDamping ? 1e-3 * row.amplitude : 0;
    const Vector velocities = speed * scatter(specimen.numDOF(), 3);
    const Vector accelerations = row.amplitude * scatter(specimen.numDOF(), 4);
    specimen.setRates(velocities, accelerations);
    specimen.moveTo(displacements);
    EXPECT_TRUE(relativelyNear(element.getResistingForceIncInertia(),
                               staticForce + damping * velocities + mass * accelerations, 1e-6));
    // What the reactions and recorders report as Rayleigh damping is what the element applies,
    // except for the mass that Rayleigh damping leaves out, which the report counts.
    if (row.undampedMassDOF < 0) {
        EXPECT_TRUE(
            relativelyNear(element.getRayleighDampingForces(), rayleigh * velocities, 1e-5));
    }
}

TEST_P(ElementContract, GroundAccelerationLoadsTheMass) {
    const ElementRow& row = GetParam();
    if (!row.feelsGroundMotion || row.totalMass == 0)
        return;
    Specimen specimen(row);
    Element& element = specimen.element();
    for (Node* node : element.getNodePtrs()) {
        node->setNumColR(1);
        node->setR(0, 0, 1);
    }
    const Vector atRest = element.getResistingForceIncInertia();
    const Vector inertia = element.getMass() * specimen.translation({2.5});

    EXPECT_EQ(element.addInertiaLoadToUnbalance(Vector{2.5}), 0);
    EXPECT_TRUE(relativelyNear(element.getResistingForceIncInertia(), atRest + inertia, 1e-10));
    element.zeroLoad();
    EXPECT_TRUE(near(element.getResistingForceIncInertia(), atRest, 1e-10 * inertia.Norm()));
}

TEST_P(ElementContract, DiscardedTrialsPrintingAndDrawingLeaveNoTrace) {
    const ElementRow& row = GetParam();
    const Vector expected = Specimen(row).follow();

    Specimen specimen(row);
    DummyStream nowhere;
    RecordingRenderer renderer;
    ErrorCapture messages;
    Vector forces;
    for (int step = 0; step < numSteps; ++step) {
        const Vector stray = 0.2 * row.amplitude * scatter(specimen.numDOF(), step);
        specimen.moveTo(specimen.pathAt(step) + stray);
        EXPECT_EQ(specimen.domain().revertToLastCommit(), 0);
        specimen.element().Print(nowhere, step % 3);
        specimen.element().displaySelf(renderer, step % 4 - 1, 2, {});
        append(forces, specimen.follow(step, step + 1));
    }
    EXPECT_TRUE(relativelyNear(forces, expected, row.replayTolerance));
}

TEST_P(ElementContract, RevertToStartReplaysThePath) {
    Specimen specimen(GetParam());
    const Vector expected = specimen.follow();
    EXPECT_EQ(specimen.domain().revertToStart(), 0);
    // A first step that fails must not bring the old history back.
    specimen.moveTo(specimen.pathAt(1));
    EXPECT_EQ(specimen.domain().revertToLastCommit(), 0);
    EXPECT_TRUE(relativelyNear(specimen.follow(), expected, GetParam().replayTolerance));
}

TEST_P(ElementContract, GoesOnFromItsRecords) {
    const ElementRow& row = GetParam();
    if (!row.restorable)
        return;
    Vector expected;
    {
        Specimen original(row);
        original.follow(0, midway);
        expected = original.follow(midway);
    }

    Specimen specimen(row);
    specimen.follow(0, midway);
    specimen.element().setRayleighDampingFactors({.alphaM = 0.2, .betaK0 = 0.01});
    const Matrix damping = specimen.element().getDamp();
    const Matrix mass = specimen.element().getMass();

    std::unique_ptr<Element> restored = roundTrip(specimen.element());
    ASSERT_TRUE(restored);
    specimen.domain().removeElement(1);
    ASSERT_TRUE(specimen.domain().addElement(std::move(restored)));
    ASSERT_TRUE(specimen.domain().getElement(1));

    specimen.element().setRayleighDampingFactors({.alphaM = 0.2, .betaK0 = 0.01});
    // An initial stiffness that is the current one is taken anew at the restored state.
    if (row.startsAtInitialStiffness) {
        EXPECT_TRUE(relativelyNear(specimen.element().getDamp(), damping, 1e-12));
    }
    EXPECT_TRUE(relativelyNear(specimen.element().getMass(), mass, 1e-12));
    const Vector followed = specimen.follow(midway);
    if (row.restoresExactly)
        EXPECT_EQ(followed, expected);
    else
        EXPECT_TRUE(relativelyNear(followed, expected, row.replayTolerance));
}

TEST_P(ElementContract, SensitivitiesMatchFiniteDifferences) {
    const ElementRow& row = GetParam();
    for (const ElementRow::Quantity& quantity : row.sensitiveTo) {
        SCOPED_TRACE(quantity.words);
        const double scale = quantity.value != 0 ? std::abs(quantity.value) : 1;
        const double step = 1e-6 * scale;
        const History ahead = perturbedHistory(row, quantity, step);
        const History behind = perturbedHistory(row, quantity, -step);
        const History exact = differentiatedHistory(row, quantity);
        EXPECT_TRUE(near(exact.forces, (ahead.forces - behind.forces) / (2 * step),
                         1e-5 * ahead.forces.pNorm(0) / scale));
        EXPECT_TRUE(near(exact.inertia, (ahead.inertia - behind.inertia) / (2 * step),
                         1e-5 * ahead.inertia.pNorm(0) / scale));
    }
}

TEST_P(ElementContract, AnIterationAllocatesNothing) {
    Specimen specimen(GetParam());
    Element& element = specimen.element();
    element.setRayleighDampingFactors({0.2, 0.03, 0.01, 0.01});
    const auto iterate = [&] {
        element.update();
        element.getTangentStiff();
        element.getDamp();
        element.getMass();
        element.getResistingForce();
        element.getResistingForceIncInertia();
    };
    specimen.follow(0, midway);
    iterate();
    specimen.distribute(specimen.pathAt(midway),
                        [](Node& node, const Vector& share) { node.setTrialDisp(share); });
    EXPECT_EQ(countAllocations(iterate), 0);
}

} // namespace velmora
