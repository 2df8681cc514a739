/*
 * Tests the loading of a soil box by the domain reduction method, from velocity files on its faces
 * to forces on nodes. The fixture builds a brick mesh and writes the six files from a field that
 * is linear in position and time, so that interpolation and integration have exact results. The
 * tests then go up through the layers: finding boundary nodes and bricks, the motion of a brick's
 * nodes, the loads of a whole pattern, and the messages for input that does not fit. The files
 * must be written before a handler or pattern reads them, which the fixture's constructor ensures.
 */
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/loads/drm/DRMLoadPatternWrapper.h"
#include "domain/loads/drm/Mesh3DSubdomain.h"
#include "domain/loads/drm/PlaneDRMInputHandler.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/TextFiles.h"

namespace velmora {
namespace {

/// Couples every pair of nodes in each direction, with the stiffness 1, the damping 10 and the
/// mass 100.
class CouplingBrick final : public Element {
public:
    CouplingBrick(int tag, std::span<const int> nodes) : Element(tag, 56, nodes) {}

    const Matrix& getTangentStiff() const override { return coupling(1); }
    const Matrix& getInitialStiff() const override { return coupling(1); }
    const Matrix& getDamp() const override { return coupling(10); }
    const Matrix& getMass() const override { return coupling(100); }
    const Vector& getResistingForce() const override { return workVector(); }
    int revertToLastCommit() override { return 0; }
    void Print(VLM_Stream&, int) override {}
    int transfer(Transfer&) override { return -1; }

private:
    const Matrix& coupling(double value) const {
        Matrix& matrix = workMatrix();
        // A row meets the columns of its own direction: row 4 fills columns 1, 4, 7 and so on.
        // Four nodes that move alike thus give 4 * value times their motion.
        for (int row = 0; row < matrix.noRows(); ++row)
            for (int column = row % 3; column < matrix.noCols(); column += 3)
                matrix(row, column) = value;
        return matrix;
    }
};

/// A box of 4 by 4 by 2 unit bricks with a grid spacing of 2, in a free field whose velocity is
/// t (1 + x, 2 y, 3 z + x).
struct DRM : testing::Test {
    // Coordinates here are below 10, so each takes one decimal digit and the tags are unique. Node
    // (2, 1, 1) has the tag 211.
    static int nodeTag(int x, int y, int z) { return 100 * x + 10 * y + z; }
    static int brickTag(int x, int y, int z) { return 1000 + nodeTag(x, y, z); }
    static Vector shape(double x, double y, double z) { return {1 + x, 2 * y, 3 * z + x}; }

    DRM() {
        forEachPoint(5, 3, [&](int x, int y, int z) {
            domain.addNode(std::make_unique<Node>(nodeTag(x, y, z), 3, x, y, z));
        });
        forEachPoint(4, 2, [&](int x, int y, int z) {
            // The offsets go round the lower face and then round the upper one: 100 is a step in
            // x, 10 in y and 1 in z. The positions in this list are the node numbers used in the
            // cases further down.
            std::array nodes{0, 100, 110, 10, 1, 101, 111, 11};
            for (int& node : nodes)
                node += nodeTag(x, y, z);
            domain.addElement(std::make_unique<CouplingBrick>(brickTag(x, y, z), nodes));
        });
        // On the sides i runs along the face and j runs down from the top, z = 2, to the bottom.
        writeFace(0, 0, 6, [](int i, int j) { return shape(4, 2 * i, 2 - 2 * j); });
        writeFace(1, 0, 6, [](int i, int j) { return shape(0, 2 * i, 2 - 2 * j); });
        writeFace(2, 0, 6, [](int i, int j) { return shape(4 - 2 * i, 0, 2 - 2 * j); });
        writeFace(3, 0, 6, [](int i, int j) { return shape(4 - 2 * i, 4, 2 - 2 * j); });
        const auto bottom = [](int i, int j) { return shape(4 - 2 * i, 4 - 2 * j, 0); };
        // The nine points of the bottom are divided between two files, points 0 to 3 and points 4
        // to 8, to match numPoints5a and numPoints5b.
        writeFace(4, 0, 4, bottom);
        writeFace(5, 4, 9, bottom);
    }

    template <class Visit>
    static void forEachPoint(int across, int up, Visit visit) {
        // x runs fastest, then y, then z. With across = 5, n = 31 gives x = 1, y = 6 % 5 = 1 and z
        // = 1.
        for (int n = 0; n < across * across * up; ++n)
            visit(n % across, n / across % across, n / across / across);
    }

    template <class Shape>
    void writeFace(int file, int firstPoint, int endPoint, Shape shapeAt) {
        // A record holds three velocity components for each point, and the records are for the
        // times 0 to 1.9. The six decimals of to_string lose nothing, since the field is whole at
        // the grid points and the times are tenths.
        std::string text;
        for (int step = 0; step < input.numSteps; ++step)
            for (int point = firstPoint; point < endPoint; ++point)
                for (const double value : shapeAt(point % 3, point / 3))
                    text += std::to_string(value * step * input.dt) + "\n";
        writeFile(input.fileNames[file], text);
    }

    // The grid counts are intervals, not points: {2, 1} means 3 * 2 = 6 points for a side, and {2,
    // 2} means 9 for the bottom, which is 4 + 5.
    DRMInput input{.fileNames = {"f1", "f2", "f3", "f4", "f5a", "f5b"},
                   .grids = {{{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 2}}},
                   .numPoints5a = 4,
                   .numPoints5b = 5,
                   .spacing = {2, 2, 2},
                   .box = {{{{0, 4}, {0, 4}, {0, 2}}}},
                   .dt = 0.1,
                   .numSteps = 20,
                   .stepsCached = 1};
    Domain domain;
    ErrorCapture errors;
};

TEST_F(DRM, TheBoundaryIsTheSidesAndTheBottom) {
    // The bottom has 5 * 5 nodes, and each of the two levels above has 16 around its edge.
    EXPECT_EQ(Mesh3DSubdomain(domain).findBoundaryNodes(input.box).size(), 25U + 2 * 16);
    // All 16 bricks of the lower level touch the bottom, and 12 of the upper level touch a side.
    EXPECT_EQ(Mesh3DSubdomain(domain).findBoundaryLayerElements(input.box).size(), 16U + 12);
}

TEST_F(DRM, EachFaceGivesTheFreeFieldAtTimesInAnyOrder) {
    // The shape is that of the outer node's position. The inner node, one brick edge further in,
    // must get the same motion. Odd coordinates lie halfway between grid points, so they test the
    // interpolation.
    const struct {
        int brick, outerNode, innerNode;
        Vector shape;
    } cases[] = {
        {brickTag(3, 1, 1), 1, 0, shape(4, 1, 1)}, {brickTag(0, 2, 1), 7, 6, shape(0, 3, 2)},
        {brickTag(0, 0, 1), 1, 2, shape(1, 0, 1)}, {brickTag(2, 3, 1), 2, 1, shape(3, 4, 1)},
        {brickTag(0, 0, 0), 2, 6, shape(1, 1, 0)}, {brickTag(3, 3, 0), 2, 6, shape(4, 4, 0)},
    };
    PlaneDRMInputHandler handler(input);
    // The times jump ahead and go back from 1.7 to 0.2, while one step is cached, so the handler
    // has to return to earlier records and still integrate correctly.
    for (const double time : {0.1, 0.3, 0.7, 1.7, 0.2, 0.6}) {
        for (const auto& [brick, outerNode, innerNode, shape] : cases) {
            BrickMotion motion;
            ASSERT_EQ(handler.getMotions(*domain.getElement(brick), time, motion), 0);
            for (const int node : {outerNode, innerNode}) {
                // The velocity is shape * t, hence the displacement t * t / 2 and the constant
                // acceleration.
                EXPECT_TRUE(near(Vector(&motion.U[3 * node], 3), shape * (time * time / 2), 1e-9));
                EXPECT_TRUE(near(Vector(&motion.V[3 * node], 3), shape * time, 1e-9));
                EXPECT_TRUE(near(Vector(&motion.A[3 * node], 3), shape, 1e-9));
            }
        }
    }
}

TEST_F(DRM, TheLastRecordLastsToTheEndOfTheInputEvenWhenTheTimeOvershootsByRoundOff) {
    PlaneDRMInputHandler handler(input);
    double time = 0;
    for (int step = 0; step < input.numSteps; ++step)
        time += input.dt;
    // Adding 0.1 twenty times in floating point ends just above 2. The assertion makes sure that
    // the test really has this overshoot.
    ASSERT_GT(time, input.numSteps * input.dt);
    BrickMotion motion;
    ASSERT_EQ(handler.getMotions(*domain.getElement(brickTag(3, 1, 1)), time, motion), 0);
    // The velocity of the last record, 1.9, is held through the last step.
    EXPECT_TRUE(near(Vector(&motion.V[3], 3), shape(4, 1, 1) * 1.9, 1e-9));
    // Up to 1.9 the displacement is 1.9 * 1.9 / 2, and the last step adds 1.9 * 0.1 = 0.19 at
    // constant velocity.
    EXPECT_TRUE(near(Vector(&motion.U[3], 3), shape(4, 1, 1) * (1.9 * 1.9 / 2 + 0.19), 1e-9));
}

TEST_F(DRM, ARestoredPatternLoadsBothSidesOfTheLayer) {
    // Leaves one brick of the layer, with four nodes on the bottom and four inside.
    for (Element& brick : domain.getElements())
        if (brick.getTag() != brickTag(1, 1, 0))
            domain.removeElement(brick.getTag());
    DRMLoadPatternWrapper original(7, 2.0, input);
    // The domain gets the transferred copy, so the loads below also prove that the input survived
    // the transfer.
    ASSERT_TRUE(domain.addLoadPattern(roundTrip<LoadPattern>(original)));
    const Vector& outerLoad = domain.getNode(nodeTag(1, 1, 0))->getunbalLoad();
    const Vector& innerLoad = domain.getNode(nodeTag(2, 1, 1))->getunbalLoad();

    // Halfway through a step: U = 0.5 + 0.05 (1 + 1.1) / 2, V = 1.05, A = 1.
    const Vector force = shape(1.5, 1.5, 0) * (2.0 * 4 * (0.5525 + 10 * 1.05 + 100));
    // Each side has four nodes whose shapes add up to 4 * shape(1.5, 1.5, 0), and 2.0 is the
    // pattern's factor. Stiffness, damping and mass give 0.5525 + 10.5 + 100 = 111.0525. The load
    // is positive on the outer nodes and negative on the inner ones.
    EXPECT_EQ(domain.applyLoad(1.05), 0);
    EXPECT_TRUE(near(outerLoad, force, 1e-9));
    EXPECT_TRUE(near(innerLoad, force * -1, 1e-9));

    EXPECT_EQ(domain.applyLoad(2.0), 0);
    // The input ends at 20 * 0.1 = 2. After that the pattern loads nothing, and this is no
    // failure.
    EXPECT_EQ(domain.applyLoad(2.01), 0);
    EXPECT_EQ(outerLoad.Norm(), 0);
    domain.removeElement(brickTag(1, 1, 0));
    // The pattern must also cope with its brick having been removed since the last step.
    EXPECT_EQ(domain.applyLoad(1.0), 0);
}

TEST_F(DRM, FilesOfManyMoreRecordsThanTheStepsReadAreNamed) {
    // Files of a grid of fewer points than the counts give would hold as many more records.
    DRMInput fewerSteps = input;
    // The files still hold 20 records. The surplus is reported, but the load is applied all the
    // same.
    fewerSteps.numSteps = 5;
    DRMLoadPatternWrapper pattern(1, 1.0, fewerSteps);
    pattern.setDomain(&domain);
    EXPECT_EQ(pattern.applyLoad(0.1), 0);
    EXPECT_NE(errors.take().find("f1 and the other face files hold 20 records of their grids' "
                                 "points, of which 8 are read for 5 steps; check the grid counts"),
              std::string::npos);
    DRMLoadPatternWrapper allRead(2, 1.0, input);
    allRead.setDomain(&domain);
    EXPECT_EQ(allRead.applyLoad(0.1), 0);
    EXPECT_EQ(errors.take(), "");
}

TEST_F(DRM, UnusableInputFailsTheStep) {
    const auto expectFailure = [&](const DRMInput& faulty, double time, const char* message) {
        // Each case gets a new pattern, so that nothing read for one input can serve the next.
        DRMLoadPatternWrapper pattern(1, 1.0, faulty);
        pattern.setDomain(&domain);
        EXPECT_LT(pattern.applyLoad(time), 0);
        EXPECT_NE(errors.take().find(message), std::string::npos) << message;
    };
    DRMInput missing = input;
    missing.fileNames[5] = "absent";
    expectFailure(missing, 0, " Bad file 5b ");
    DRMInput tooShort = input;
    tooShort.numSteps = 21;
    // The files end with record 20, so the 21st is missing once the time comes near the end.
    expectFailure(tooShort, 1.9, "could not read step 21 of 21");
    // A grid count too small for its file would misread every record.
    DRMInput fewerPoints = input;
    // {2, 0} makes 3 points instead of 6, so the 360 numbers of f1 look like 40 records of 9.
    fewerPoints.grids[0] = {2, 0};
    expectFailure(fewerPoints, 0, "f2 holds 20 records where f1 holds 40; check the grid counts");
    DRMInput splitWrongly = input;
    // The sum is still the 9 points of the grid, but f5a holds 20 * 4 * 3 = 240 numbers, which 3 *
    // 3 does not divide.
    splitWrongly.numPoints5a = 3;
    splitWrongly.numPoints5b = 6;
    expectFailure(splitWrongly, 0, "f5a holds 240 numbers, not whole records of 9");
    DRMInput smallGrid = input;
    // Two intervals of 1 cover x from 0 to 2 only, while the box reaches 4.
    smallGrid.spacing[0] = 1;
    expectFailure(smallGrid, 0, "outside the grid");
    // Left out of the command, the box is a point that no brick lines.
    DRMInput noBox = input;
    noBox.box.along.fill({0.7111722273337, 0.7111722273337});
    expectFailure(noBox, 0, "the DRM box must reach from a smaller to a larger value on each axis");
}

} // namespace
} // namespace velmora
