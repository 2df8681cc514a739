#include "reliability/RandomVariable.h"
#include "reliability/SampleSpread.h"
#include "reliability/outcrossing/OutCrossingResults.h"
#include "reliability/outcrossing/TimePoints.h"
#include "reliability/randomvibration/FOSeriesSimulation.h"
#include "reliability/randomvibration/RandomVibrationSimulation.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

// The classes write their files into the test's scratch directory.
using TimePointsTest = ::testing::Test;
using OutCrossingResultsTest = ::testing::Test;

TEST_F(TimePointsTest, GridOfStepsClampedToTheEnd) {
    const TimePoints points(1.0, 20.0, 1.0, 0.01, true);
    ASSERT_EQ(points.getNumTimePoints(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(points.getSteps()[static_cast<std::size_t>(i)], 100 * (i + 1));
        EXPECT_NEAR(points.getTimes()(i), i + 1.0, 1e-12);
        EXPECT_EQ(points.getOrder()[static_cast<std::size_t>(i)], i);
    }
    EXPECT_TRUE(std::filesystem::exists("TimePoints.txt"));

    // An interval that does not divide the span; a start at the end gives two points.
    const TimePoints uneven(0.0, 1.0, 0.3, 0.1, false);
    EXPECT_EQ(uneven.getSteps(), (std::vector<int>{0, 3, 6, 9, 10}));
    const TimePoints single(2.0, 2.0, 1.0, 0.5, false);
    EXPECT_EQ(single.getSteps(), (std::vector<int>{4, 4}));
}

TEST_F(TimePointsTest, RefusesASetUpWhoseGridNeverEnds) {
    ErrorCapture errors;
    EXPECT_THROW(TimePoints(1.0, 2.0, 1.0, 0.0, false), CommandAbandoned);
    EXPECT_THROW(TimePoints(1.0, 2.0, 0.001, 0.01, false), CommandAbandoned);
    EXPECT_THROW(TimePoints(1.0, 2.0, -1.0, 0.01, false), CommandAbandoned);
}

/// Fills every field of every point with a value of its own.
void fill(OutCrossingResults& store) {
    for (int k = 1; k <= store.getNumPoints(); ++k) {
        store.setLsf(k, k);
        store.setnumAna(k, 10 + k);
        store.setnumAnaIncSens(k, 20 + k);
        store.setnumLinSearch(k, 30 + k);
        store.setnumSteps(k, 40 + k);
        store.setiresult(k, -k);
        Vector v(store.getNumRV());
        for (int i = 0; i < v.Size(); ++i)
            v(i) = k + 0.1 * i;
        store.setDesPoints(k, v);
        store.setuDesPoints(k, 2.0 * v);
        store.setDesAlpha(k, 3.0 * v);
        store.setHfunc(k, 4.0 * v);
        store.setThresholdVal(k, 0.5 * k);
        store.setbeta(k, 1.5 * k);
        store.setpf(k, 1e-3 * k);
        store.setnu(k, 1e-4 * k);
        store.setTime(k, 0.25 * k);
        store.setCheck1Conv(k, 1e-6 * k);
        store.setCheck2Conv(k, 2e-6 * k);
        store.setCheck1Init(k, 7.0);
        store.setCheck2Init(k, 8.0);
    }
}

TEST_F(OutCrossingResultsTest, BinaryFileHoldsEveryPointAndReadsBack) {
    OutCrossingResults store(2, 3, 5, std::nullopt, false);
    store.reset(2, 3, 5);
    fill(store);
    ASSERT_EQ(store.writeBinaryFile(), 0);
    EXPECT_EQ(std::filesystem::file_size("designpoints.bin"), 1456U);

    // The first count and the first numSteps are where the layout puts them, little-endian.
    std::ifstream file("designpoints.bin", std::ios::binary);
    unsigned char bytes[20];
    file.read(reinterpret_cast<char*>(bytes), 20);
    EXPECT_EQ(bytes[0], 6);
    EXPECT_EQ(bytes[12], 5);
    EXPECT_EQ(bytes[16], 41);

    OutCrossingResults back(1, 1, 1, std::string("designpoints.bin"), false);
    ASSERT_EQ(back.readBinaryFile(), 0);
    ASSERT_EQ(back.getNumPoints(), 6);
    EXPECT_EQ(back.getNumLsf(), 2);
    EXPECT_EQ(back.getNumFragility(), 3);
    ASSERT_EQ(back.getNumRV(), 5);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(back.getLsf(k), k);
        EXPECT_EQ(back.getnumAna(k), 10 + k);
        EXPECT_EQ(back.getnumAnaIncSens(k), 20 + k);
        EXPECT_EQ(back.getnumLinSearch(k), 30 + k);
        EXPECT_EQ(back.getnumSteps(k), 40 + k);
        EXPECT_EQ(back.getiresult(k), -k);
        EXPECT_EQ(back.getThresholdVal(k), 0.5 * k);
        EXPECT_EQ(back.getbeta(k), 1.5 * k);
        EXPECT_EQ(back.getpf(k), 1e-3 * k);
        EXPECT_EQ(back.getnu(k), 1e-4 * k);
        EXPECT_EQ(back.getTime(k), 0.25 * k);
        EXPECT_EQ(back.getCheck1Conv(k), 1e-6 * k);
        EXPECT_EQ(back.getCheck2Conv(k), 2e-6 * k);
        EXPECT_EQ(back.getCheck1Init(k), 0.0);
        EXPECT_EQ(back.getCheck2Init(k), 0.0);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(back.getDesPoints(k)(i), store.getDesPoints(k)(i));
            EXPECT_EQ(back.getuDesPoints(k)(i), store.getuDesPoints(k)(i));
            EXPECT_EQ(back.getDesAlpha(k)(i), store.getDesAlpha(k)(i));
            EXPECT_EQ(back.getHfunc(k)(i), store.getHfunc(k)(i));
        }
    }
}

TEST_F(OutCrossingResultsTest, RewritingOnePointGivesTheWholeFile) {
    OutCrossingResults store(2, 2, 3, std::string("points.bin"), false);
    store.reset(2, 2, 3);
    ASSERT_EQ(store.writeBinaryFile(), 0);
    fill(store);
    for (int k = 1; k <= 4; ++k)
        ASSERT_EQ(store.writeBinaryPoint(k), 0);
    std::ifstream pieces("points.bin", std::ios::binary);
    const std::string piecewise{std::istreambuf_iterator<char>(pieces), {}};
    ASSERT_EQ(store.writeBinaryFile(), 0);
    std::ifstream whole("points.bin", std::ios::binary);
    EXPECT_EQ(piecewise, std::string(std::istreambuf_iterator<char>(whole), {}));
}

TEST_F(OutCrossingResultsTest, ShortOrMissingFileIsRefusedAndTheStoreKept) {
    OutCrossingResults store(1, 2, 2, std::string("short.bin"), false);
    ErrorCapture errors;
    EXPECT_EQ(store.readBinaryFile(), -1);
    EXPECT_TRUE(errors.contains("No file short.bin exists\n"));
    store.reset(1, 2, 2);
    fill(store);
    ASSERT_EQ(store.writeBinaryFile(), 0);
    std::filesystem::resize_file("short.bin", 16 + 80 * 2 + 32 * 2 * 2 - 1);
    EXPECT_EQ(store.readBinaryFile(), -1);
    EXPECT_EQ(store.getNumPoints(), 2);
    EXPECT_EQ(store.getLsf(2), 2);
}

TEST_F(OutCrossingResultsTest, ResetZeroesAndUnsetPointsPrintAsEmpty) {
    OutCrossingResults store(1, 2, 2, std::nullopt, false);
    fill(store);
    ErrorCapture errors;
    store.reset(1, 2, 2);
    EXPECT_EQ(errors.take(), "");
    std::ostringstream row;
    store.printSinglePoint(row, 1);
    EXPECT_TRUE(errors.contains("No results found for point1\n"));
    EXPECT_NE(row.str().find("10000000000.00"), std::string::npos);
    EXPECT_EQ(store.getDesPoints(1)(1), 0.0);

    store.reset(2, 2, 3);
    EXPECT_TRUE(errors.contains("Inconsistent numbers for theOutCrossingResults \n"));
    EXPECT_EQ(store.getNumPoints(), 4);
    EXPECT_EQ(store.getDesPoints(4).Size(), 3);
    EXPECT_THROW(store.setbeta(5, 1.0), CommandAbandoned);
    EXPECT_THROW(store.setHfunc(1, Vector(2)), CommandAbandoned);
    EXPECT_TRUE(errors.contains("Fail to put vector in hfuncs\nOutCrossingResults::setHfunc\n"
                                "indicator 1\nsize of vector 2\n"));
}

double Phi(double z) {
    return RandomVariable::standardNormalCDF(z);
}

/// Linear components in the plane of two standard normals.
struct SeriesSystem {
    Vector beta;
    std::vector<Vector> alpha, uDes;

    void add(double b, double a1, double a2) {
        Vector grown(beta.Size() + 1);
        for (int i = 0; i < beta.Size(); ++i)
            grown(i) = beta(i);
        grown(beta.Size()) = b;
        beta = grown;
        alpha.push_back(Vector{a1, a2});
        uDes.push_back(Vector{b * a1, b * a2});
    }
    void give(FOSeriesSimulation& simulation) const {
        simulation.setNrv(2);
        simulation.setNcomp(beta.Size());
        simulation.setBetaVec(beta);
        simulation.setAlphaVec(alpha);
        simulation.setuDesVec(uDes);
    }
};

TEST(FOSeriesSimulationTest, OneComponentConditionalSamplingIsExact) {
    SeriesSystem system;
    system.add(2.5, 0.6, 0.8);
    ErrorCapture errors;
    for (const bool twoSide : {false, true}) {
        FOSeriesSimulation simulation(1000, 10, 0.01, twoSide, 2, false);
        system.give(simulation);
        ASSERT_EQ(simulation.analyze1(), 0);
        const double expected = (twoSide ? 2.0 : 1.0) * Phi(-2.5);
        EXPECT_NEAR(simulation.getpf(), expected, 1e-12 * expected);
        EXPECT_LT(simulation.getcov(), 1e-6);
        // The c.o.v. of 0 stops the run at the first check after the least number of samples:
        // checks come every 10 from the twelfth.
        EXPECT_EQ(simulation.getNumSim(), 402);
    }
}

TEST(RandomVibrationSimulationTest, TheTargetWaitsForTheLeastNumberOfTrials) {
    // Half the trials fail: the c.o.v. of the estimate is 1 / sqrt(m), below 0.5 from the fifth.
    SimulationResultTable table(1, 1, 1, 0.5);
    for (int m = 1; m <= leastSamples; ++m) {
        table.add(0, 0, m % 2);
        EXPECT_EQ(table.check(0, 0, m), m == leastSamples ? 1 : 0) << "trial " << m;
    }
    EXPECT_NEAR(table.getProb(0, 0), 0.5, 1e-12);
}

TEST(FOSeriesSimulationTest, TwoIndependentComponentsByEveryType) {
    SeriesSystem system;
    system.add(1.0, 1.0, 0.0);
    system.add(1.5, 0.0, 1.0);
    const double expected = 1.0 - Phi(1.0) * Phi(1.5);
    ErrorCapture errors;
    // The draws start from a fixed seed, so that the test does not depend on the clock. Each
    // tolerance is the spread of its estimator where the stopping rule ends it, missed for less
    // than one seed in 10^9: the crude and the conditional samples take two values each, and
    // their laws at the checks are summed exactly; the importance estimate, a mean of some 13000
    // bounded samples, is near normal with the target c.o.v. as its spread. Checks come every 1000
    // samples: at the first check after 100, a conditional run with at most one sample failing both
    // components (one run in 2000) shows a c.o.v. below 0.005 and stops 4 to 5% high, near the sum
    // of the two probabilities, which the conditional tolerance stays below.
    struct Case {
        int type;
        double eps, tolerance;
    };
    for (const Case& c : {Case{0, 0.01, 0.07}, Case{1, 0.01, 0.07}, Case{2, 0.003, 0.025}}) {
        FOSeriesSimulation simulation(200000, 1000, c.eps, false, c.type, false);
        simulation.setSeed(20261229);
        system.give(simulation);
        ASSERT_EQ(simulation.analyze1(), 0);
        EXPECT_GT(simulation.getNumSim(), 0) << "type " << c.type;
        EXPECT_NEAR(simulation.getpf(), expected, c.tolerance * expected) << "type " << c.type;
        EXPECT_LE(simulation.getcov(), c.eps);
        EXPECT_NEAR(simulation.getbeta(),
                    -RandomVariable::standardNormalInverseCDF(simulation.getpf()), 1e-9);
    }
}

TEST(FOSeriesSimulationTest, SetUpCheckedAndUnconvergedRunsReported) {
    SeriesSystem system;
    system.add(1.0, 1.0, 0.0);
    ErrorCapture errors;
    FOSeriesSimulation unset(100, 10, 0.05, false, 0, false);
    EXPECT_THROW(unset.analyze1(), CommandAbandoned);
    EXPECT_TRUE(errors.contains("Numbero of Random Variablles : Nrv is zero\ncheck the data\n"));
    FOSeriesSimulation noEps(100, 10, 0.0, false, 0, false);
    system.give(noEps);
    EXPECT_THROW(noEps.analyze1(), CommandAbandoned);
    EXPECT_TRUE(errors.contains("Eps is not set yet\n"));

    // No check before the maximum: the results stay 0.
    FOSeriesSimulation brief(11, 10, 0.05, false, 0, false);
    system.give(brief);
    ASSERT_EQ(brief.analyze1(), 0);
    EXPECT_EQ(brief.getNumSim(), -11);
    EXPECT_EQ(brief.getpf(), 0.0);

    // Counts beyond what the containers hold are refused.
    FOSeriesSimulation tooMany(100, 10, 0.05, false, 0, false);
    system.give(tooMany);
    tooMany.setNcomp(3);
    EXPECT_THROW(tooMany.analyze1(), CommandAbandoned);
}

} // namespace
} // namespace velmora
