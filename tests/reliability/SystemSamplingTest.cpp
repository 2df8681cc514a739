#include "domain/Domain.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/system/SystemAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace velmora {
namespace {

/// A system of components given by their betas and correlations, as the beta and rho files hold
/// them, with its exact probability from one- and two-factor integrals in 40-digit arithmetic.
struct System {
    const char* name;
    int type;
    std::vector<double> betas;
    std::vector<std::vector<double>> rho;
    double exact;
    int Nmax;
    double tol;
};

const System systems[] = {
    {"two of correlation 0.999 in series",
     SystemAnalysis::series,
     {2, 2},
     {{1, 0.999}, {0.999, 1}},
     0.02371315695572332,
     400000,
     2.4e-4},
    {"two of correlation 0.999 in parallel",
     SystemAnalysis::parallel,
     {2, 2},
     {{1, 0.999}, {0.999, 1}},
     0.02178710694063509,
     400000,
     2.4e-4},
    {"four, two of them of correlation -0.999, in series",
     SystemAnalysis::series,
     {2, 2, 2.5, 3},
     {{1, -0.999, 0, 0}, {-0.999, 1, 0, 0}, {0, 0, 1, 0.5}, {0, 0, 0.5, 1}},
     0.05250514661994213,
     400000,
     2.4e-4},
    {"five of correlation 0.9 in parallel",
     SystemAnalysis::parallel,
     {4, 4.5, 5, 5.5, 6},
     {{1, .9, .9, .9, .9},
      {.9, 1, .9, .9, .9},
      {.9, .9, 1, .9, .9},
      {.9, .9, .9, 1, .9},
      {.9, .9, .9, .9, 1}},
     5.042117686418122e-10,
     100000,
     0.01},
    {"two of beta 9 in parallel",
     SystemAnalysis::parallel,
     {9, 9},
     {{1, 0.1}, {0.1, 1}},
     2.434510012494155e-35,
     0,
     0},
    {"two of beta 9 in series",
     SystemAnalysis::series,
     {9, 9},
     {{1, 0.5}, {0.5, 1}},
     2.257176640636999e-19,
     0,
     0},
    {"betas 7, 8 and 9 in series",
     SystemAnalysis::series,
     {7, 8, 9},
     {{1, .8, .8}, {.8, 1, .8}, {.8, .8, 1}},
     1.280307931692055e-12,
     0,
     0},
};

/// Phi_n(b; R) of correlations R_ij = a_i a_j + c_i c_j (i != j) of two standard normal factors
/// U and V: the integral over them of the product of Phi((b_i - a_i u - c_i v) / s_i), s_i^2 =
/// 1 - a_i^2 - c_i^2, by Simpson's rule on [-10, 10] in each.
double twoFactorProbability(const std::vector<double>& b,
                            const std::vector<std::array<double, 2>>& loadings) {
    const int intervals = 1000;
    const double h = 20.0 / intervals;
    auto simpson = [&](int k) { return k == 0 || k == intervals ? 1.0 : k % 2 == 1 ? 4.0 : 2.0; };
    auto density = [](double z) { return std::exp(-0.5 * z * z) / std::sqrt(2.0 * M_PI); };
    double sum = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double u = -10.0 + i * h;
        for (int j = 0; j <= intervals; ++j) {
            const double v = -10.0 + j * h;
            double f = simpson(i) * simpson(j) * density(u) * density(v);
            for (std::size_t k = 0; k < b.size(); ++k) {
                const auto [a, c] = loadings[k];
                f *= RandomVariable::standardNormalCDF((b[k] - a * u - c * v) /
                                                       std::sqrt(1.0 - a * a - c * c));
            }
            sum += f;
        }
    }
    return sum * h * h / 9.0;
}

struct SystemSamplingTest : ::testing::Test {
    Domain structure;
    ReliabilityDomain reliability{structure};
    const std::string betaFile = "beta.txt";
    const std::string rhoFile = "rho.txt";

    template <class Analysis>
    std::unique_ptr<Analysis> make(const System& system, int NmaxCap = 0) {
        std::ofstream beta(betaFile), rho(rhoFile);
        for (double value : system.betas)
            beta << value << " ";
        for (const std::vector<double>& row : system.rho) {
            for (double value : row)
                rho << value << " ";
            rho << "\n";
        }
        beta.close();
        rho.close();
        auto analysis = std::make_unique<Analysis>(
            reliability, nullptr, "", system.type, betaFile, rhoFile,
            NmaxCap > 0 ? std::min(system.Nmax, NmaxCap) : system.Nmax, system.tol);
        EXPECT_EQ(analysis->initialize(), 0);
        return analysis;
    }

    /// The system's probability as the analysis estimates it.
    static double probability(SampledSystemAnalysis& analysis, int type) {
        return type == SystemAnalysis::series
                   ? analysis.complementOfEstimate(analysis.getAllBetas(), analysis.getAllRhos(),
                                                   1.0)
                   : analysis.estimate(analysis.getAllBetas(), analysis.getAllRhos(), -1.0);
    }

    /// Over ten seeds each estimate lies within five of its standard errors of the exact value,
    /// and so does their mean within five of its own; Nmax at most the cap.
    template <class Analysis>
    void estimatesWithinTheirSpread(int NmaxCap) {
        for (const System& system : systems) {
            SCOPED_TRACE(system.name);
            std::unique_ptr<Analysis> analysis = make<Analysis>(system, NmaxCap);
            double sum = 0.0, variance = 0.0;
            const int seeds = 10;
            for (int seed = 1; seed <= seeds; ++seed) {
                analysis->setSeed(static_cast<unsigned>(seed) * 7919u);
                const double estimate = probability(*analysis, system.type);
                const double error = analysis->getStandardError();
                EXPECT_GT(error, 0.0);
                EXPECT_GE(analysis->getNumberOfSamples(), SampledSystemAnalysis::leastSamples);
                EXPECT_LE(std::fabs(estimate - system.exact), 5.0 * error + 1e-12 * system.exact)
                    << "seed " << seed << ": " << estimate << " for " << system.exact;
                sum += estimate;
                variance += error * error;
            }
            EXPECT_LE(std::fabs(sum / seeds - system.exact), 5.0 * std::sqrt(variance) / seeds)
                << sum / seeds << " for " << system.exact;
        }
    }
};

TEST_F(SystemSamplingTest, MultinormalEstimatesLieWithinTheirOwnSpread) {
    estimatesWithinTheirSpread<MVNcdf>(0);
}

TEST_F(SystemSamplingTest, ConditionedImportanceSamplingLiesWithinItsOwnSpread) {
    // A tolerance of the c.o.v. such as 2.4e-4 takes every sample up to Nmax.
    estimatesWithinTheirSpread<SCIS>(20000);
}

TEST_F(SystemSamplingTest, UncorrelatedComponentsNeedNoSamples) {
    const System independent{
        "independent", SystemAnalysis::series, {2, 3}, {{1, 0}, {0, 1}}, 0, 0, 0};
    std::unique_ptr<MVNcdf> mvn = make<MVNcdf>(independent);
    std::unique_ptr<SCIS> scis = make<SCIS>(independent);
    const double Phi2 = 0.97724986805182079, Phi3 = 0.99865010196837;
    for (SampledSystemAnalysis* analysis : {static_cast<SampledSystemAnalysis*>(mvn.get()),
                                            static_cast<SampledSystemAnalysis*>(scis.get())}) {
        EXPECT_NEAR(analysis->estimate(analysis->getAllBetas(), analysis->getAllRhos(), 1.0),
                    Phi2 * Phi3, 1e-14);
        EXPECT_NEAR(probability(*analysis, SystemAnalysis::series) / (1 - Phi2 * Phi3), 1.0, 1e-10);
        EXPECT_EQ(analysis->getNumberOfSamples(), 0);
        EXPECT_EQ(analysis->getStandardError(), 0.0);
    }
}

TEST_F(SystemSamplingTest, LongTailedWeightsKeepTheTolerance) {
    // Six components of beta 3 in parallel, of correlations from two factors with loadings of
    // both signs. Conditioned one after another, a few samples in thousands weigh hundreds of
    // times the mean, and until some are drawn the measured spread is short of the weights' own:
    // stopped the first time its c.o.v. fell below tol, SCIS drew some 2300 samples, came out 4 %
    // low on average and 1.2 tol off in the root mean square over these seeds.
    const std::vector<std::array<double, 2>> loadings = {
        {0.84, 0.15}, {0.26, 0.86}, {-0.52, 0.63}, {-0.61, 0.44}, {-0.05, 0.8}, {-0.75, -0.54}};
    System system{
        "two factors", SystemAnalysis::parallel, std::vector<double>(6, 3.0), {}, 0.0, 400000, 0.1};
    for (std::size_t i = 0; i < loadings.size(); ++i) {
        system.rho.emplace_back();
        for (std::size_t j = 0; j < loadings.size(); ++j)
            system.rho.back().push_back(
                i == j ? 1.0 : loadings[i][0] * loadings[j][0] + loadings[i][1] * loadings[j][1]);
    }
    const double exact = twoFactorProbability(std::vector<double>(6, -3.0), loadings);
    EXPECT_NEAR(exact / 5.3189450859e-39, 1.0, 1e-6);
    std::unique_ptr<SCIS> analysis = make<SCIS>(system);
    // The root mean square of the relative errors, the c.o.v. that tol promises, over 200
    // estimates: some 0.86 tol, whose own scatter over other seeds is some 7 per cent of it, so
    // that the bound of 1.1 tol is four of those above it.
    const int seeds = 200;
    double squares = 0.0;
    for (int seed = 1; seed <= seeds; ++seed) {
        analysis->setSeed(static_cast<unsigned>(seed) * 7919u);
        const double error = probability(*analysis, system.type) / exact - 1.0;
        squares += error * error;
    }
    EXPECT_LE(std::sqrt(squares / seeds), 1.1 * system.tol);
}

} // namespace
} // namespace velmora
