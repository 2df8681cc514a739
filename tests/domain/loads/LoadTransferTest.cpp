/*
 * Sends series, patterns and motions through channels and checks that what arrives behaves like
 * what was sent. Two kinds of channel are used: a store, from which any saved commit can be read
 * again, and a queue, from which messages are taken in turn. Objects are compared by their factors
 * over time, by their printed text or by the loads and motions they give a node. The motion tests
 * share a domain with one node of unit mass.
 */
#include "core/stream/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/elemental/BeamLoads.h"
#include "domain/loads/elemental/ContinuumLoads.h"
#include "domain/loads/motion/GroundMotionRecord.h"
#include "domain/loads/motion/ImposedMotionSP.h"
#include "domain/loads/pattern/MultiSupportPattern.h"
#include "domain/loads/pattern/UniformExcitation.h"
#include "domain/loads/series/DravikMotion.h"
#include "domain/loads/series/PathTimeSeries.h"
#include "domain/loads/series/PeriodicSeries.h"
#include "support/Compare.h"
#include "support/ErrorCapture.h"
#include "support/MemoryChannel.h"
#include "support/QueueChannel.h"
#include "support/TextFiles.h"

namespace velmora {
namespace {

std::string printed(TaggedObject& object) {
    // The capture has to exist before Print is called, as it collects what goes to the error
    // stream.
    ErrorCapture capture;
    object.Print(theErrorStream, 1);
    return capture.text();
}

void expectSameFactors(const TimeSeries& actual, const TimeSeries& expected) {
    // The step of 0.37 lands mostly between the points of the series, so interpolation is compared
    // as well as the stored values. Equality is exact, since a transfer must not round.
    for (double time = 0; time < 6; time += 0.37)
        EXPECT_EQ(actual.getFactor(time), expected.getFactor(time)) << expected.getClassType();
}

TEST(LoadTransfer, EverySeriesComesBackFromEveryStore) {
    const PeriodicSeries::Parameters wave{1, 5, 1.5, 0.2, 3, 0.5};
    const std::unique_ptr<TimeSeries> all[] = {
        std::make_unique<ConstantSeries>(1, 2),
        std::make_unique<LinearSeries>(1, 2),
        std::make_unique<RectangularSeries>(1, 2, 3, 4),
        std::make_unique<TrigSeries>(1, wave),
        std::make_unique<PulseSeries>(1, wave, 0.3),
        std::make_unique<TriangleSeries>(1, wave),
        std::make_unique<PathSeries>(1, Vector{1, 2, 3, 4, 5, 7},
                                     PathSeries::Parameters{0.5, 2, true, true, 1}),
        std::make_unique<PathTimeSeries>(1, Vector{1, 5, 2}, Vector{1, 2, 4},
                                         PathTimeSeries::Parameters{2, true}),
        std::make_unique<DravikRQVMotion>(1, Vector{1, 5, 2}, 1.5, 2),
    };
    for (const auto& series : all) {
        expectSameFactors(*series->getCopy(), *series);
        // The series is saved twice and read from the later commit. Whatever the second save
        // leaves out because the first one stored it must still be found.
        for (const int firstCommit : {1, 5}) {
            MemoryChannel store;
            ASSERT_EQ(series->sendSelf(firstCommit, store), 0);
            ASSERT_EQ(series->sendSelf(9, store), 0);
            // The broker makes an empty series from the class tag alone, so all its data must come
            // from recvSelf.
            const auto restored = theBroker().getNew<TimeSeries>(series->getClassTag());
            ASSERT_EQ(restored->recvSelf(9, store, theBroker()), 0);
            expectSameFactors(*restored, *series);
        }
    }
}

void addOneOfEachLoad(LoadPattern& pattern) {
    // The series has a factor other than 1, and the values within a load differ from each other
    // where there are several, so a swapped or lost number shows in the printed text.
    pattern.setTimeSeries(std::make_unique<LinearSeries>(0, 3));
    pattern.addNodalLoad(std::make_unique<NodalLoad>(1, 7, Vector{1, 2, 3}));
    pattern.addSP_Constraint(std::make_unique<SP_Constraint>(7, 1, 0.5, false));
    pattern.addElementalLoad(std::make_unique<Beam2dUniformLoad>(1, 2, 3, 11));
    pattern.addElementalLoad(std::make_unique<Beam2dPartialUniformLoad>(2, 3, 4, 0.1, 0.7, 12));
    pattern.addElementalLoad(std::make_unique<Beam2dPointLoad>(3, 4, 0.5, 13, 6));
    pattern.addElementalLoad(std::make_unique<Beam3dUniformLoad>(4, 5, 6, 7, 14));
    pattern.addElementalLoad(std::make_unique<Beam3dPointLoad>(5, 6, 7, 0.8, 15, 9));
    pattern.addElementalLoad(std::make_unique<SelfWeight>(6, 7, 8, 9, 16));
    pattern.addElementalLoad(std::make_unique<BrickSelfWeight>(7, 17));
}

TEST(LoadTransfer, APatternTravelsOverAConnection) {
    LoadPattern pattern(4, 2.0);
    addOneOfEachLoad(pattern);
    QueueChannel connection;
    LoadPattern received;
    ASSERT_EQ(pattern.sendSelf(0, connection), 0);
    ASSERT_EQ(received.recvSelf(0, connection, theBroker()), 0);
    // The receiver must take exactly as many messages as were sent; a message left over would be
    // read as the start of the next object.
    EXPECT_EQ(connection.numWaiting(), 0U);
    EXPECT_EQ(printed(received), printed(pattern));
}

TEST(LoadTransfer, APatternGoesBackToEachSavedState) {
    LoadPattern pattern(4, 2.0);
    addOneOfEachLoad(pattern);
    MemoryChannel store;
    // Both saves go under this one tag and differ in their commit numbers.
    pattern.setDbTag(store.getDbTag());
    const std::string first = printed(pattern);
    ASSERT_EQ(pattern.sendSelf(1, store), 0);
    // One load goes and another comes between the saves, so a restore has to bring back a removed
    // load and drop an added one.
    pattern.removeElementalLoad(2);
    pattern.addElementalLoad(std::make_unique<Beam2dUniformLoad>(9, 1, 1, 11));
    const std::string second = printed(pattern);
    ASSERT_EQ(pattern.sendSelf(2, store), 0);
    // The second save must not replace data of the first, or commit 1 could no longer be restored.
    EXPECT_EQ(store.numOverwritten(), 0);

    // This load is the same in both states. The pointer must still be set after the two restores,
    // so the pattern has to keep the object and not make a new one.
    const ComponentPtr<NodalLoad> unchanged = pattern.getNodalLoads().getComponentPtr(1);
    ASSERT_EQ(pattern.recvSelf(1, store, theBroker()), 0);
    EXPECT_EQ(printed(pattern), first);
    ASSERT_EQ(pattern.recvSelf(2, store, theBroker()), 0);
    EXPECT_EQ(printed(pattern), second);
    EXPECT_TRUE(unchanged);
}

struct MotionTransfer : testing::Test {
    /// Motion 8: a linear acceleration, integrated by Simpson's rule.
    static void addShake(MultiSupportPattern& pattern) {
        // The acceleration is 6 t, so the velocity is 3 t^2 and the displacement t^3: 12 and 8 at
        // time 2. Simpson's rule is exact for polynomials this low.
        pattern.addMotion(std::make_shared<GroundMotion>(GroundMotion::Definition{
                              .accel = std::make_unique<LinearSeries>(),
                              .integrator = std::make_unique<SimpsonTimeSeriesIntegrator>(),
                              .dtIntegration = 0.5,
                              .factor = 6}),
                          8);
    }

    MotionTransfer() {
        domain.addNode(std::make_unique<Node>(1, 1, 0.0));
        Matrix mass(1, 1);
        mass(0, 0) = 1;
        domain.setMass(mass, 1);
    }

    ErrorCapture errors;
    Domain domain;
};

TEST_F(MotionTransfer, AHeldRecordStaysHeldAndLeavesVelocitiesAlone) {
    writeFile("record.txt", "0 1 2 3");
    // The record has a step of 1 and a factor of 2, so at 1.5 it gives 3, and the excitation's
    // factor makes it 15.
    UniformExcitation pattern(1, GroundMotionRecord::fromFile("record.txt", 1, 2),
                              {.vel0 = 9, .factor = 5});
    // The pattern has no domain yet. This call is there to fix the factor that setLoadConst then
    // holds.
    pattern.applyLoad(1.5);
    pattern.setLoadConst();
    ASSERT_TRUE(domain.addLoadPattern(roundTrip<LoadPattern>(pattern)));
    domain.applyLoad(2.5);
    // The load is that of time 1.5, although the domain asks for 2.5, where a moving record would
    // give -25.
    EXPECT_EQ(domain.getNode(1)->getunbalLoad()(0), -15);
    // The initial velocity of 9 belongs to the start of the motion, so a restored pattern must not
    // impose it on the nodes.
    EXPECT_EQ(domain.getNode(1)->getVel()(0), 0);
}

TEST_F(MotionTransfer, SupportsGoOnMovingAfterTheirMotionWasIntegrated) {
    MultiSupportPattern pattern(3);
    addShake(pattern);
    pattern.addSP_Constraint(std::make_unique<ImposedMotionSP>(1, 0, 3, 8));
    // The motion is integrated up to time 1 before it is sent. The restored one must not stop
    // there, as the domain goes on to time 2.
    pattern.getMotion(8)->getDisp(1);
    ASSERT_TRUE(domain.addLoadPattern(roundTrip<LoadPattern>(pattern)));
    EXPECT_EQ(domain.applyLoad(2), 0);
    EXPECT_NEAR(domain.getLoadPattern(3)->getSPs().begin()->getValue(), 8, 1e-12);
    EXPECT_NEAR(domain.getNode(1)->getTrialVel()(0), 12, 1e-12);
}

TEST_F(MotionTransfer, ASupportImposingOnlyTheDisplacementStaysThatKind) {
    MultiSupportPattern pattern(3);
    addShake(pattern);
    pattern.addSP_Constraint(std::make_unique<ImposedMotionSP1>(1, 0, 3, 8));
    ASSERT_TRUE(domain.addLoadPattern(roundTrip<LoadPattern>(pattern)));
    EXPECT_EQ(domain.applyLoad(2), 0);
    const SP_Constraint& support = *domain.getLoadPattern(3)->getSPs().begin();
    // The class tag must survive, because the ordinary kind would also impose the velocity 12,
    // where this one leaves it at 0.
    EXPECT_EQ(support.getClassTag(), ImposedMotionSP1::classTag);
    EXPECT_NEAR(support.getValue(), 8, 1e-12);
    EXPECT_EQ(domain.getNode(1)->getTrialVel()(0), 0);
}

} // namespace
} // namespace velmora
