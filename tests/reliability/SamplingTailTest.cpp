#include "interpreter/Interpreter.h"
#include "interpreter/reliability/ReliabilityState.h"
#include "reliability/RandomGenerators.h"
#include "reliability/RandomVariable.h"
#include "reliability/sampling/OrthogonalPlaneSamplingAnalysis.h"
#include "support/ErrorCapture.h"
#include "support/TextFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace velmora {
namespace {

/// The process-wide generator with every seed it is given moved by 7919 offset, so that an
/// analysis that seeds it with its own fixed start draws another stream for each offset.
class OffsetSeeds final : public RandomNumberGenerator {
public:
    int offset = 0;

    int generateStdNormalNumbers(int n, int seed) override {
        return inner.generateStdNormalNumbers(n, moved(seed));
    }
    int generateUniformNumbers(int n, double lower, double upper, int seed) override {
        return inner.generateUniformNumbers(n, lower, upper, moved(seed));
    }
    const Vector* getGeneratedNumbers() const override { return inner.getGeneratedNumbers(); }
    int getSeed() const override { return inner.getSeed(); }
    double generateSingleStdNormalNumber() override {
        return inner.generateSingleStdNormalNumber();
    }
    double generateSingleUniformNumber(double lower, double upper) override {
        return inner.generateSingleUniformNumber(lower, upper);
    }
    void setSeed(int seed) override { inner.setSeed(moved(seed)); }

private:
    int moved(int seed) const { return seed != 0 ? seed + 7919 * offset : 0; }
    CStdLibRandGenerator inner;
};

double reportValue(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return NAN;
    std::size_t i = at + label.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '.'))
        ++i;
    return std::strtod(text.c_str() + i, nullptr);
}

/// P(u1 > 3 or u2 beyond a second plane) of two independent standard normal variables, where
/// `beyond(u)` is the probability that u2 lies beyond the plane for u1 = u: P(u1 > 3) and, by
/// Simpson's rule over u1, P(u1 <= 3 and u2 beyond the plane).
double seriesWithThreeMinusU1(const std::function<double(double)>& beyond) {
    const int intervals = 4000;
    const double h = 13.0 / intervals;
    double second = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double u = -10.0 + i * h;
        const double simpson = i == 0 || i == intervals ? 1.0 : i % 2 == 1 ? 4.0 : 2.0;
        second += simpson * std::exp(-0.5 * u * u) / std::sqrt(2.0 * M_PI) * beyond(u);
    }
    return RandomVariable::standardNormalCDF(-3.0) + second * h / 3.0;
}

struct SamplingTail : ::testing::Test {
    /// Two independent standard normal variables, whose design point is (`start1`, `start2`),
    /// and the limit state `g` of them, $par(1) and $par(2).
    void define(double start1, double start2, const std::string& g) {
        std::ostringstream script;
        script << "wipeReliability\n"
               << "reliability\n"
               << "model basic -ndm 1 -ndf 1\n"
               << "randomVariable 1 normal -mean 0 -stdv 1 -startPoint " << start1 << "\n"
               << "randomVariable 2 normal -mean 0 -stdv 1 -startPoint " << start2 << "\n"
               << "parameter 1 randomVariable 1\n"
               << "parameter 2 randomVariable 2\n"
               << "performanceFunction 1 {" << g << "}\n"
               << "probabilityTransformation AllIndependent\n"
               << "functionEvaluator Tcl\n"
               << "randomNumberGenerator CStdLib\n";
        ASSERT_EQ(interpreter.evaluate(script.str()), 0) << interpreter.result();
        interpreter.state<ReliabilityState>().commands->setRandomNumberGenerator(generator);
    }

    /// The estimate of orthogonal-plane sampling of at most `maxNum` samples.
    double orthogonalPlaneEstimate(int maxNum, double targetCOV) {
        const std::string command =
            "runOrthogonalPlaneSamplingAnalysis -fileName ops.out -maxNum " +
            std::to_string(maxNum) + " -targetCOV " + std::to_string(targetCOV) + " -print 0";
        EXPECT_EQ(interpreter.evaluate(command), 0) << interpreter.result();
        ReliabilitySlots& slots = interpreter.state<ReliabilityState>().commands->slots();
        return dynamic_cast<SamplingAnalysis&>(*slots.theOrthogonalSamplingAnalysis)
            .getFailureProbability();
    }

    /// The root mean square over 200 streams of the relative errors of `estimate` against
    /// `exact`, as a share of `target`.
    double rootMeanSquareError(double exact, double target,
                               const std::function<double()>& estimate) {
        const int seeds = 200;
        double squares = 0.0;
        for (int seed = 1; seed <= seeds; ++seed) {
            generator->offset = seed;
            const double error = estimate() / exact - 1.0;
            squares += error * error;
        }
        capture.take();
        return std::sqrt(squares / seeds) / target;
    }

    Interpreter interpreter;
    ErrorCapture capture;
    std::shared_ptr<OffsetSeeds> generator = std::make_shared<OffsetSeeds>();
};

TEST_F(SamplingTail, ImportanceWeightsOfALongTailKeepTheTarget) {
    // g = 3 - u1 sampled about (3, 2): the design point moved 2 along the limit state. The
    // weights exp(2 - 3 u1 - 2 u2 + 4.5) of the failed samples are lognormal in u2 of log spread
    // 2, and their relative variance is 239, which few samples in hundreds carry. Stopped the
    // first time its c.o.v. fell below the target, the analysis drew some 1600 samples where
    // 6000 give the target, came out 14 % low on average and 1.38 target off in the root mean
    // square over these seeds (0.99 now).
    define(3, 2, "3 - $par(1)");
    const double rms = rootMeanSquareError(RandomVariable::standardNormalCDF(-3.0), 0.2, [&] {
        EXPECT_EQ(interpreter.evaluate("runImportanceSamplingAnalysis is.out -maxNum 1000000 "
                                       "-targetCOV 0.2"),
                  0)
            << interpreter.result();
        return reportValue(readFile("is.out"), "pf_sim:");
    });
    EXPECT_LE(rms, 1.15);
}

TEST_F(SamplingTail, OrthogonalPlaneContributionsOfALongTailKeepTheTarget) {
    // The series system of 3 - u1 and 3 - (u1 + u2) / sqrt 2, sampled on lines along u1 through
    // the design point (3, 0). The line at u2 = z meets the second plane at 3 sqrt 2 - z, and the
    // few lines of z beyond 2.5 contribute up to a hundred times the mean. Stopped the first time
    // its c.o.v. fell below the target, the analysis came out 5 % low on average and 1.2 target
    // off in the root mean square (1.21 over these seeds, 0.89 now), where runs of 20000 samples
    // are within 0.3 % of it on average.
    define(3, 0, "min(3 - $par(1), 3 - ($par(1) + $par(2)) / sqrt(2))");
    const double exact = seriesWithThreeMinusU1(
        [](double u) { return RandomVariable::standardNormalCDF(u - 3.0 * std::sqrt(2.0)); });
    const double rms =
        rootMeanSquareError(exact, 0.1, [&] { return orthogonalPlaneEstimate(1000000, 0.1); });
    EXPECT_LE(rms, 1.05);
}

TEST_F(SamplingTail, OrthogonalPlaneLinesFailingAtTheirFootCount) {
    // Series systems of 3 - u1 and a second plane, sampled on lines along u1 through (3, 0).
    // The line at u2 = z meets a second plane at 60 degrees at 6 - sqrt 3 z, below its foot for
    // z beyond 3.46, and fails along the whole of its length beyond the plane u2 = 3.5. Such
    // lines counted nothing, and the estimates came out 6.6 % and 14.7 % low on average.
    const double c = std::sqrt(3.0) / 2.0;
    const double p3 = RandomVariable::standardNormalCDF(-3.0);
    const double p35 = RandomVariable::standardNormalCDF(-3.5);
    const struct {
        const char* plane;
        double exact, bound;
    } cases[] = {
        // With 800000 samples the relative standard errors are 0.6 % and 1.1 %. A target below
        // 0 keeps both runs to the maximum: the second's c.o.v. is 0 until a line beyond 3.5.
        {"3 - ($par(1) / 2 + $par(2) * sqrt(3) / 2)", seriesWithThreeMinusU1([&](double u) {
             return RandomVariable::standardNormalCDF(-(3.0 - 0.5 * u) / c);
         }),
         0.03},
        {"3.5 - $par(2)", p3 + p35 - p3 * p35, 0.06},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.plane);
        generator->offset = 0;
        define(3, 0, std::string("min(3 - $par(1), ") + each.plane + ")");
        const double estimate = orthogonalPlaneEstimate(800000, -1);
        capture.take();
        EXPECT_NEAR(estimate / each.exact, 1.0, each.bound);
    }
}

} // namespace
} // namespace velmora
