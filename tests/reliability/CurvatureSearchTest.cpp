#include "interpreter/Interpreter.h"
#include "interpreter/reliability/ReliabilityState.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/analysis/FindCurvatures.h"
#include "support/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(RotationMatrix, IsOrthonormalWithAlphaLastWhereverAlphaLies) {
    const double r = std::sqrt(0.5);
    const std::vector<std::vector<double>> alphas = {
        {1, 0, 0},  {0, 1, 0},       {0, 0, 1},    {0, -1, 0},           {r, r, 0},
        {r, 0, -r}, {0.6, 0.8, 0.0}, {1e-9, 1, 0}, {0.5, 0.5, 0.5, 0.5}, {0, 0, 0, 1, 0, 0},
    };
    for (const std::vector<double>& entries : alphas) {
        const int n = static_cast<int>(entries.size());
        Vector alpha(n);
        double length = 0.0;
        for (int j = 0; j < n; ++j)
            length += entries[j] * entries[j];
        for (int j = 0; j < n; ++j)
            alpha(j) = entries[j] / std::sqrt(length);
        Matrix R;
        FindCurvatures::computeRotationMatrix(alpha, R);
        SCOPED_TRACE(::testing::PrintToString(entries));
        ASSERT_EQ(R.noRows(), n);
        ASSERT_EQ(R.noCols(), n);
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(R(n - 1, j), alpha(j), 1e-15);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < n; ++k) {
                double dot = 0.0;
                for (int j = 0; j < n; ++j)
                    dot += R(i, j) * R(k, j);
                EXPECT_NEAR(dot, i == k ? 1.0 : 0.0, 1e-14) << "rows " << i << " and " << k;
            }
    }
}

/// Standard normal variables 1 ... n and g = 3 - q_0.u + sum kappa_j (q_j.u)^2 / 2, the q_j the
/// columns of the reflection I - 2 w w^T / w.w, w = (1, 2, ..., n): its design point is 3 q_0 and
/// its principal curvatures are the kappa_j along the q_j, turned against every variable. FORM
/// runs with forward-difference gradients.
struct TurnedSurface {
    explicit TurnedSurface(std::vector<double> curvatures)
        : curvatures(std::move(curvatures)), n(static_cast<int>(this->curvatures.size()) + 1) {}

    double q(int i, int j) const {
        const double ww = n * (n + 1) * (2.0 * n + 1) / 6.0;
        return (i == j) - 2.0 * (i + 1) * (j + 1) / ww;
    }

    std::string script() const {
        std::string s = "reliability\nmodel basic -ndm 1 -ndf 1\n";
        for (int k = 1; k <= n; ++k)
            s += "randomVariable " + std::to_string(k) + " normal -mean 0 -stdv 1\nparameter " +
                 std::to_string(k) + " randomVariable " + std::to_string(k) + "\n";
        const auto along = [&](int j) {
            std::string terms = "(0";
            for (int i = 0; i < n; ++i)
                terms += " + " + std::to_string(q(i, j)) + " * $par(" + std::to_string(i + 1) + ")";
            return terms + ")";
        };
        std::string g = "3 - " + along(0);
        for (int j = 1; j < n; ++j)
            g += " + 0.5 * " + std::to_string(curvatures[j - 1]) + " * " + along(j) + "**2";
        return s + "performanceFunction 1 {" + g + "}\n" + R"(
            startPoint Mean
            functionEvaluator Tcl
            gradientEvaluator FiniteDifference
            searchDirection iHLRF
            stepSizeRule Fixed
            reliabilityConvergenceCheck Standard -print 0 -e1 1e-6 -e2 1e-4
            findDesignPoint StepSearch
            runFORMAnalysis form.out
            hessianEvaluator FiniteDifference
        )";
    }

    std::vector<double> curvatures;
    int n;
};

struct CurvatureSearch : ::testing::Test {
    /// The finder that the command makes, run on limit-state function 1; the g evaluations it
    /// cost in `evaluations`.
    FindCurvatures& run(const std::string& command, int& evaluations) {
        EXPECT_EQ(interpreter.evaluate(command), 0) << interpreter.result();
        ReliabilitySlots& slots = interpreter.state<ReliabilityState>().commands->slots();
        slots.theGFunEvaluator->initializeNumberOfEvaluations();
        interpreter.state<ReliabilityState>().domain()->setTagOfActiveLimitStateFunction(1);
        EXPECT_EQ(slots.theFindCurvatures->computeCurvatures(), 0);
        evaluations = slots.theGFunEvaluator->getNumberOfEvaluations();
        return *slots.theFindCurvatures;
    }

    Interpreter interpreter;
    ErrorCapture capture;
};

TEST_F(CurvatureSearch, FindsTheTurnedAxesAndCostsLessThanAHessianForFewCurvatures) {
    struct Case {
        std::vector<double> curvatures;
        /// Whether two curvatures must cost fewer evaluations of g than the Hessian of curvature
        /// fitting: the search pays n + 1 for a gradient, the Hessian about n^2 / 2.
        bool cheaper;
    };
    const Case cases[] = {
        {{0.3, -0.1}, false},
        {{0.3, -0.1, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        const TurnedSurface surface(c.curvatures);
        const int n = surface.n;
        SCOPED_TRACE(n);
        ASSERT_EQ(interpreter.evaluate("wipe; wipeReliability"), 0);
        ASSERT_EQ(interpreter.evaluate(surface.script()), 0) << interpreter.result();
        int searched = 0, fitted = 0;
        const FindCurvatures& search = run("findCurvatures bySearchAlgorithm 2", searched);
        const Vector& kappa = search.getCurvatures();
        const Vector& axes = search.getPrincipalAxes();
        ASSERT_EQ(kappa.Size(), 2);
        ASSERT_EQ(axes.Size(), 2 * n);
        for (int k = 0; k < 2; ++k) {
            // FORM's forward-difference gradient costs the fifth digit.
            EXPECT_NEAR(kappa(k), c.curvatures[k], 1e-4);
            double along = 0.0, normal = 0.0, largest = 0.0;
            for (int i = 0; i < n; ++i) {
                const double a = axes(k * n + i);
                along += a * surface.q(i, k + 1);
                normal += a * surface.q(i, 0);
                if (std::abs(a) > std::abs(largest))
                    largest = a;
            }
            // In the tangent plane of FORM's alpha, which its gradient turns by some 1e-4.
            EXPECT_NEAR(std::abs(along), 1.0, 1e-6);
            EXPECT_NEAR(normal, 0.0, 1e-3);
            EXPECT_GT(largest, 0.0);
        }
        run("findCurvatures curvatureFitting", fitted);
        if (c.cheaper) {
            EXPECT_LT(searched, fitted);
        }
    }
}

} // namespace
} // namespace velmora
