/*
 * Computes the failure probability of a parallel, series or cut-set system from its components'
 * reliability indices and correlations, each system being reduced to multivariate normal
 * probabilities. initialize() fills allBeta, allPf1, allRho and allPf2 from FORM results or from
 * two data files, and analyze() reads them, so it has to come second. analyze() finds bounds, then
 * asks an estimator for the probability that the components all stay below their limits, with the
 * limits -beta for joint failure and +beta for joint survival. PCM and IPCM condition one
 * component after another in closed form, while MVNcdf and SCIS average samples until a tolerance
 * or Nmax is met. IPCM's estimate() returns the complement of what the others return, which
 * givesComplement() tells the callers.
 */
#include "reliability/system/SystemAnalysis.h"

#include "core/Error.h"
#include "reliability/Components.h"
#include "reliability/FunctionEvaluator.h"
#include "reliability/RandomGenerators.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"
#include "reliability/transformation/MatrixOperations.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace velmora {

namespace {

// The margin within which a correlation counts as exactly 1 or -1, the angle below which the
// integrand is cut off, and the smallest tolerance that sampling accepts.
constexpr double epsilon = DBL_EPSILON;

double Phi(double z) {
    return RandomVariable::standardNormalCDF(z);
}
double inversePhi(double p) {
    return RandomVariable::standardNormalInverseCDF(p);
}
// The standard normal density. Divided by Phi(c) it gives the ratio a = phi(c) / Phi(c) on which
// both conditioning methods rest.
double phi(double z) {
    return std::exp(-0.5 * z * z) / std::sqrt(2.0 * M_PI);
}

// The clock counts whole seconds here, so two calls within one second return the same value;
// nextSeed() adds a running count for that reason.
int clockSeed() {
    return static_cast<int>(std::time(nullptr));
}

/// R with its diagonal set to 1.
Matrix unitDiagonal(const Matrix& rho) {
    // Correlations built from FORM results are written off the diagonal only, while the samplers
    // factor or invert the whole matrix, so they work on this corrected copy and leave the
    // caller's matrix alone.
    Matrix result = rho;
    for (int i = 0; i < result.noRows(); ++i)
        result(i, i) = 1.0;
    return result;
}

/// The correlation update after conditioning on variable k of the working matrix.
void updateCorrelations(Matrix& M, int k, double delta) {
    // Row k supplies the correlations with the variable just conditioned on, and only entries
    // above the diagonal in later rows are rewritten; the lower triangle holds conditioned limits
    // and must stay untouched. With three correlations of 0.5 and delta = 0.637, the entry becomes
    // (0.5 - 0.159) / (1 - 0.159) = 0.405.
    const int n = M.noRows();
    for (int i = k + 1; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            M(i, j) =
                (M(i, j) - M(k, i) * M(k, j) * delta) /
                std::sqrt((1.0 - M(k, j) * M(k, j) * delta) * (1.0 - M(k, i) * M(k, i) * delta));
}

/// ln Phi(z), as ln(1 - Phi(-z)) where Phi(z) is near 1.
double logPhi(double z) {
    // For z = 9, Phi(z) rounds to 1 and its logarithm to 0, whereas log1p(-Phi(-9)) keeps about
    // -1.1e-19. A series system of large betas has its whole probability in such terms.
    return z > 0.0 ? std::log1p(-Phi(-z)) : std::log(Phi(z));
}

/// ln Phi(b1) + the sum of ln Phi of the conditioned limits.
double logProduct(const Matrix& M) {
    // The first limit is never conditioned and stays on the diagonal; component j has its final
    // limit in column j - 1, after j conditioning steps. For three components the factors are
    // M(0,0), M(1,0) and M(2,1).
    double sum = logPhi(M(0, 0));
    for (int j = 1; j < M.noRows(); ++j)
        sum += logPhi(M(j, j - 1));
    return sum;
}

/// Where the quantile of a conditional probability is taken from its complement.
constexpr double upperQuantiles = 0.85;

/// Phi_n(s beta; R) of one or two components, or its complement in its own form: the
/// probability that a component exceeds its limit.
double smallSystem(const Vector& beta, const Matrix& rho, double sign, bool complement) {
    // The sign multiplies both limits, so the correlation of the pair keeps its own sign. The
    // caller must pass one or two components; larger systems go through conditioning.
    const double z1 = sign * beta(0);
    if (beta.Size() == 1)
        return complement ? Phi(-z1) : Phi(z1);
    const double z2 = sign * beta(1);
    const CorrelatedStandardNormal pair(rho(1, 0));
    if (!complement)
        return pair.getCDF(z1, z2);
    // P(Z1 > z1 or Z2 > z2) by inclusion and exclusion of the upper tails, which keeps the digits
    // of a small result where 1 minus the joint probability would lose them. With both limits 0
    // and no correlation it is 0.5 + 0.5 - 0.25 = 0.75. The clamp takes off rounding beyond [0,
    // 1].
    return std::clamp(Phi(-z1) + Phi(-z2) - pair.getCDF(-z1, -z2), 0.0, 1.0);
}

/// R with its diagonal replaced by the limits s beta.
Matrix workingMatrix(const Vector& beta, const Matrix& rho, double sign) {
    // One matrix serves as three tables: correlations above the diagonal, the given limits on it,
    // and below it the conditioned limits that the conditioning loops write over the copied
    // correlations. The caller's rho is not changed.
    Matrix M = rho;
    for (int i = 0; i < beta.Size(); ++i)
        M(i, i) = sign * beta(i);
    return M;
}

/// Every word of a data file as a number; a word that is not one fails with its place.
int readNumbers(std::istream& file, const std::string& name, const char* what,
                std::vector<double>& numbers) {
    // Numbers are split at white space alone, so line breaks carry no meaning and a matrix may be
    // laid out in any way that keeps its row order.
    for (std::string word; file >> word;) {
        double value = 0;
        // std::from_chars takes no leading plus sign, so one is skipped: "+0.5" reads as 0.5.
        // "+-0.5" keeps its plus and is refused, as is a lone "+".
        const char* begin =
            word.data() + (word.size() > 1 && word[0] == '+' && word[1] != '-' ? 1 : 0);
        const char* end = word.data() + word.size();
        const auto [stop, error] = std::from_chars(begin, end, value);
        // The test on `stop` refuses words with a numeric start such as "1.5x", and the error code
        // refuses those out of range such as "1e999". A NaN parses as a number and is turned away
        // separately; an infinity passes here and is caught by checkSystem().
        if (error != std::errc() || stop != end || std::isnan(value))
            return fail(-1, "SystemAnalysis::initialize ERROR - word ", numbers.size() + 1,
                        " of the ", what, " file ", name, ", ", word, ", is not a number", "\n");
        numbers.push_back(value);
    }
    return 0;
}

/// A reliability index beyond this has no probability that a double holds, and its square
/// leaves the range of one in the estimators.
constexpr double largestBeta = 1e6;
/// How far a read correlation may stray from symmetry, a unit diagonal and [-1, 1]: the digits
/// that a file written with 12 or more of them rounds.
constexpr double correlationTolerance = 1e-12;

/// Whether R + tolerance I has a Cholesky factor: R is positive semidefinite, fully correlated
/// components included. Gives the row at which it fails, or -1.
int notSemidefiniteRow(const Matrix& R) {
    // A row-by-row Cholesky factorisation that reads only the lower triangle. With the
    // correlations 0.9, 0.9 and -0.9 among three components, the third radicand is about 1 - 0.81
    // - 15.39 = -15.2, so index 2 is returned.
    const int n = R.noRows();
    // Without this shift two components of correlation 1 would leave a pivot of 0 and be refused;
    // with it the second pivot is about 2e-10 and passes.
    constexpr double jitter = 1e-10;
    Matrix L(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < i; ++j) {
            double sum = R(i, j);
            for (int k = 0; k < j; ++k)
                sum -= L(i, k) * L(j, k);
            // The divisor is positive, since a row whose radicand is not positive has already
            // ended the function.
            L(i, j) = sum / L(j, j);
        }
        double radicand = R(i, i) + jitter;
        for (int k = 0; k < i; ++k)
            radicand -= L(i, k) * L(i, k);
        // Written as a negation so that a NaN radicand also counts as a failure.
        if (!(radicand > 0))
            return i;
        L(i, i) = std::sqrt(radicand);
    }
    return -1;
}

/// The betas and correlations of a system's files are those of one: finite indices and a
/// symmetric correlation matrix of unit diagonal, entries in [-1, 1], positive semidefinite.
int checkSystem(const Vector& beta, const Matrix& rho, const std::string& betaFile,
                const std::string& rhoFile) {
    // The negated comparisons below reject NaN and infinity along with values that are too large,
    // because a comparison with NaN is false.
    const int n = beta.Size();
    for (int i = 0; i < n; ++i)
        if (!(std::fabs(beta(i)) <= largestBeta))
            return fail(-1, "SystemAnalysis::initialize ERROR - beta ", i + 1, " of the beta file ",
                        betaFile, ", ", beta(i),
                        ", is not a reliability index: it must be finite and at most ", largestBeta,
                        " in magnitude", "\n");
    // Builds the start of a message, with row and column counted from 1. It is called only within
    // the failing branches, so a good matrix costs no formatting.
    const auto entry = [&](int i, int j) {
        std::ostringstream text;
        text << "entry (" << i + 1 << ", " << j + 1 << ") of the rho file " << rhoFile << ", "
             << rho(i, j) << ", ";
        return text.str();
    };
    // Each pair is visited once, from the lower triangle, and compared with its mirror entry. This
    // bounds the upper triangle too, to within twice the tolerance.
    for (int i = 0; i < n; ++i) {
        if (!(std::fabs(rho(i, i) - 1) <= correlationTolerance))
            return fail(-1, "SystemAnalysis::initialize ERROR - ", entry(i, i),
                        "must be 1, the correlation of a component with itself", "\n");
        for (int j = 0; j < i; ++j) {
            if (!(std::fabs(rho(i, j)) <= 1 + correlationTolerance))
                return fail(-1, "SystemAnalysis::initialize ERROR - ", entry(i, j),
                            "lies outside [-1, 1]", "\n");
            if (!(std::fabs(rho(i, j) - rho(j, i)) <= correlationTolerance))
                return fail(-1, "SystemAnalysis::initialize ERROR - ", entry(i, j),
                            "differs from entry (", j + 1, ", ", i + 1, "), ", rho(j, i),
                            ": the matrix is not symmetric", "\n");
        }
    }
    // This check comes last because it reads the lower triangle alone and relies on the symmetry
    // and the range established above.
    if (const int row = notSemidefiniteRow(rho); row >= 0)
        return fail(-1, "SystemAnalysis::initialize ERROR - the rho file ", rhoFile,
                    " is not a correlation matrix: it is not positive semidefinite, as the ",
                    "correlations of component ", row + 1, " contradict those of the components ",
                    "before it", "\n");
    return 0;
}

} // namespace

void CorrelatedStandardNormal::setCorrelation(double value) {
    // A dot product of unit vectors can stray just past 1 by rounding, so an excess of up to 1e-12
    // is pulled back: 1 + 5e-13 becomes 1. A value such as 1.01 is reported and replaced by 0, and
    // the calculation goes on as if the pair were uncorrelated.
    if (value > 1.0 || value < -1.0) {
        if (std::fabs(value) - 1.0 <= 1e-12) {
            value = value > 0.0 ? 1.0 : -1.0;
        } else {
            report("Warning: correlation coefficient in CorrelatedStandardNormal must be [-1,1], "
                   "setting to zero",
                   "\n");
            value = 0.0;
        }
    }
    rho = value;
}

// exp(-(h^2 + k^2 - 2 h k cos t) / (2 sin^2 t)), where the correlation enters only through the
// lower end of the range of t. The cut at tiny t avoids dividing by a sine of 0. At the upper end
// the sine of the rounded pi is about 1.2e-16 and not 0, so h = k = 0 correctly gives 1 there.
double CorrelatedStandardNormal::integrand(double h, double k, double t) {
    if (t <= epsilon)
        return 0.0;
    const double s = std::sin(t);
    return std::exp(-0.5 / (s * s) * (h * h + k * k - std::cos(t) * 2.0 * h * k));
}

// P(Z1 > h, Z2 > k) for limits of 0 or more, as the integral over the angle from acos(rho) to pi,
// divided by 2 pi. With h = k = 0 the integrand is 1 and the result (pi - acos(rho)) / (2 pi),
// which is 0.25 for rho = 0 and 1/3 for rho = 0.5.
double CorrelatedStandardNormal::integrateSheppard(double rho, double h, double k) {
    const double pi = std::acos(-1.0);
    const double a = std::acos(rho);
    // Simpson's rule needs an even number of intervals; its weights are 4 at the odd points, 2 at
    // the even ones and 1 at the two ends.
    const int intervals = 1600;
    const double d = (pi - a) / intervals;
    double odd = 0.0, even = 0.0;
    for (int i = 1; i < intervals; ++i) {
        const double value = integrand(h, k, a + i * d);
        (i % 2 == 1 ? odd : even) += value;
    }
    const double sum = integrand(h, k, a) + 4.0 * odd + 2.0 * even + integrand(h, k, pi);
    return d / 3.0 * sum * 0.5 / pi;
}

// 1 - Phi(-z) is written Phi(z), which keeps its digits where z is far below 0.
double CorrelatedStandardNormal::getCDFSheppard(double z1, double z2) const {
    // The integral takes limits of 0 or more, so each quadrant is turned into that form. Here the
    // joint upper tail is added back after both single tails are subtracted, as they count it
    // twice.
    if (z1 >= 0.0 && z2 >= 0.0)
        return integrateSheppard(rho, z1, z2) + 1.0 - Phi(-z1) - Phi(-z2);
    // P(Z2 <= z2) less the part with Z1 > z1. Replacing Z2 by -Z2 makes its limit -z2 positive and
    // changes the sign of the correlation.
    if (z1 >= 0.0)
        return Phi(z2) - integrateSheppard(-rho, z1, -z2);
    // Reversing both variables leaves their correlation as it is, so the joint lower tail equals
    // the joint upper tail at -z1 and -z2.
    if (z2 < 0.0)
        return integrateSheppard(rho, -z1, -z2);
    // The mirror image of the second case, with Z1 as the reversed variable.
    return Phi(z1) - integrateSheppard(-rho, -z1, z2);
}

double CorrelatedStandardNormal::getCDF(double z1, double z2) const {
    double value;
    // Correlations of 1 and -1 are treated apart, since the pair then depends on a single variable
    // and the probability follows directly from Phi.
    if (1.0 - rho <= epsilon) {
        // One variable: the smaller limit decides.
        value = Phi(std::min(z1, z2));
    } else if (rho + 1.0 > epsilon) {
        value = getCDFSheppard(z1, z2);
    } else {
        // Z2 = -Z1: between -z2 and z1.
        if (z1 + z2 < 0.0)
            return 0.0;
        // Both forms equal Phi(z1) - Phi(-z2); the choice keeps small tails small instead of
        // deriving them from values near 1. With z1 = z2 = 1 the second gives 1 - 0.1587 - 0.1587
        // = 0.683.
        value = z1 < 0.0 ? Phi(z1) - Phi(-z2) : 1.0 - Phi(-z1) - Phi(-z2);
    }
    // Integration and rounding errors can push a tiny probability slightly below 0 or a large one
    // above 1, and callers divide by these results and take quantiles of them.
    return std::clamp(value, 0.0, 1.0);
}

SystemAnalysis::SystemAnalysis(ReliabilityDomain& domain,
                               std::shared_ptr<FunctionEvaluator> evaluator, std::string fileName,
                               int analysisType, std::string B_fileName, std::string R_fileName)
    : theReliabilityDomain(domain), theFunctionEvaluator(std::move(evaluator)),
      fileName(std::move(fileName)), analysisType(analysisType), R_fileName(std::move(R_fileName)),
      B_fileName(std::move(B_fileName)) {}

// Column k of A collects the alpha vector of one limit-state function, and the correlation of two
// components is the dot product of their columns. This presumes alpha vectors of unit length.
int SystemAnalysis::initializeFromFORM() {
    ReliabilityDomain& domain = theReliabilityDomain;
    const int n = domain.getNumberOfLimitStateFunctions();
    const int nrv = domain.getNumberOfRandomVariables();
    numberOfComponents = n;
    allBeta = Vector(n);
    allPf1 = Vector(n);
    Matrix A(nrv, n);
    for (const LimitStateFunction& function : domain.getLimitStateFunctions()) {
        const int t = function.getTag();
        // Results are stored by the domain's index of the function and not by loop position,
        // because signedData() later looks components up by that index.
        const int k = domain.getLimitStateFunctionIndex(t);
        allBeta(k) = theFunctionEvaluator->getResponseVariable("betaFORM", t);
        allPf1(k) = Phi(-allBeta(k));
        // A NaN stands for a missing result; a single one among beta and the alphas is enough to
        // refuse the whole system.
        bool known = !std::isnan(allBeta(k));
        for (int r = 0; r < nrv; ++r) {
            A(r, k) = theFunctionEvaluator->getResponseVariable(
                "alphaFORM", t, domain.getRandomVariablePtrFromIndex(r)->getTag());
            known = known && !std::isnan(A(r, k));
        }
        // Without a FORM analysis of every function the components are unknown.
        if (!known)
            return fail(-1, "SystemAnalysis::initialize ERROR - no FORM results for the ",
                        "limit-state function ", t, "\n");
    }
    // Only entries off the diagonal are written. Later steps supply the diagonal themselves:
    // unitDiagonal() sets it to 1, workingMatrix() puts limits there and signedData() uses 1 for a
    // component met twice.
    allRho = Matrix(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            // For the alpha vectors (0.6, 0.8) and (1, 0) the correlation is 0.6.
            double sum = 0.0;
            for (int r = 0; r < nrv; ++r)
                sum += A(r, i) * A(r, j);
            allRho(i, j) = allRho(j, i) = sum;
        }
    return 0;
}

int SystemAnalysis::initializeFromFiles() {
    std::ifstream betaFile(B_fileName);
    if (!betaFile)
        return fail(-1, "SystemAnalysis::initialize ERROR - could not open beta file ", B_fileName,
                    "\n");
    std::ifstream rhoFile(R_fileName);
    if (!rhoFile)
        return fail(-1, "SystemAnalysis::initialize ERROR - could not open rho file ", R_fileName,
                    "\n");
    std::vector<double> betas, rhos;
    // The beta file is read first, and the rho file is not parsed if a word of the first fails.
    if (readNumbers(betaFile, B_fileName, "beta", betas) < 0 ||
        readNumbers(rhoFile, R_fileName, "rho", rhos) < 0)
        return -1;
    const std::size_t n = betas.size();
    if (n == 0)
        return fail(-1, "SystemAnalysis::initialize ERROR - the beta file ", B_fileName,
                    " holds no betas", "\n");
    // The correlation matrix is read row by row: a beta file of another length would pair the
    // betas with the rows of another system.
    if (rhos.size() != n * n)
        return fail(-1,
                    "SystemAnalysis::initialize ERROR - rho file does not contain the same data "
                    "size as the beta file: ",
                    n, " betas need ", n, " x ", n, " correlations, and ", R_fileName, " holds ",
                    rhos.size(), "\n");
    numberOfComponents = static_cast<int>(n);
    allBeta = Vector(std::span<const double>(betas));
    allPf1 = Vector(numberOfComponents);
    allRho = Matrix(numberOfComponents, numberOfComponents);
    for (int i = 0; i < numberOfComponents; ++i) {
        // A component fails when its standard normal variable falls below -beta, so beta = 0 gives
        // 0.5 and larger betas give smaller probabilities.
        allPf1(i) = Phi(-allBeta(i));
        for (int j = 0; j < numberOfComponents; ++j)
            allRho(i, j) = rhos[static_cast<std::size_t>(i) * n + static_cast<std::size_t>(j)];
    }
    // The check runs on the filled fields, so after a failure they hold the rejected values; the
    // return code alone tells whether they may be used.
    return checkSystem(allBeta, allRho, B_fileName, R_fileName);
}

int SystemAnalysis::initialize() {
    if ((fileMode() ? initializeFromFiles() : initializeFromFORM()) < 0)
        return -1;
    const int n = numberOfComponents;
    // A cut-set analysis passes with no components, because setCutsetComponents() checks each name
    // that a cut set uses.
    if (n == 0 && analysisType != cutsets)
        return fail(-1, "SystemAnalysis::initialize ERROR - a system of no components: the ",
                    "reliability domain holds no limit-state function", "\n");
    // Entry (i, j) is the probability that components i and j both fail, used by the series
    // bounds. Two betas of 0 with a correlation of 0.5 give 1/3. The diagonal is not written, and
    // computeBounds() pairs distinct components only.
    allPf2 = Matrix(n, n);
    CorrelatedStandardNormal pair(0.0);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            pair.setCorrelation(allRho(i, j));
            allPf2(i, j) = allPf2(j, i) = pair.getCDF(-allBeta(i), -allBeta(j));
        }
    return 0;
}

// Gives 1 for 0 and 1, and -1 for a negative argument. The result is an int, so n has to stay at
// or below 12: 12! = 479001600 is the last factorial that 32 bits hold.
int SystemAnalysis::factorial(int n) {
    if (n < 0)
        return -1;
    int result = 1;
    for (int i = 2; i <= n; ++i)
        result *= i;
    return result;
}

// The argument order is k first, then n. Using the smaller of k and n - k shortens the product,
// and each division is exact because every partial result is itself a binomial coefficient. For 3
// out of 5, k becomes 2 and the result goes 1, 4, 4 * 5 / 2 = 10. A result beyond the range of int
// is returned as INT_MAX.
int SystemAnalysis::nchoosek(int k, int n) {
    if (n < k)
        return fail(-1, "k must be less than n for n choose k permutations", "\n");
    k = std::min(k, n - k);
    long long result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return static_cast<int>(std::min<long long>(result, INT_MAX));
}

// Rounds n uniform numbers on [0, n - 1] to indices and replaces a repeated index by the lowest
// one still free, so the result is a permutation whatever the draws are. For n = 3 the draws 1.2,
// 0.8 and 1.9 round to 1, 1 and 2 and give the order 1, 0, 2.
void SystemAnalysis::randomPermutation(int n, RandomNumberGenerator& generator, ID& order) {
    order.resize(n);
    generator.generateUniformNumbers(n, 0.0, n - 1.0, 0);
    const Vector& u = *generator.getGeneratedNumbers();
    std::vector<bool> taken(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        int idx = std::clamp(static_cast<int>(u(i) + 0.5), 0, n - 1);
        if (taken[static_cast<std::size_t>(idx)])
            idx = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
        order(i) = idx;
        taken[static_cast<std::size_t>(idx)] = true;
    }
}

// Lists the choices of k elements in the order of their positions, one per row: the elements 1, 2,
// 3 with k = 2 give (1, 2), (1, 3), (2, 3). A k below 1 or above the number of elements gives no
// rows.
void SystemAnalysis::getCombinations(const Vector& elements, int k, Matrix& combinations) {
    std::vector<std::vector<double>> rows;
    std::vector<double> current;
    // The lambda receives itself as an argument because it cannot name itself. Starting each level
    // at i + 1 keeps an element from being chosen twice and a set from appearing in two orders.
    auto choose = [&](auto& self, int from) -> void {
        if (static_cast<int>(current.size()) == k) {
            rows.push_back(current);
            return;
        }
        for (int i = from; i < elements.Size(); ++i) {
            current.push_back(elements(i));
            self(self, i + 1);
            current.pop_back();
        }
    };
    if (k >= 1)
        choose(choose, 0);
    combinations = Matrix(static_cast<int>(rows.size()), std::max(k, 1));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < k; ++c)
            combinations(static_cast<int>(r), c) = rows[r][static_cast<std::size_t>(c)];
}

// Bounds that need no estimator. The parallel pair uses single failure probabilities only, the
// series pair joint probabilities of two components as well. Another type leaves the stored bounds
// as they were.
int SystemAnalysis::computeBounds(int type) {
    const int n = numberOfComponents;
    if (type == parallel) {
        double sum = 0.0, smallest = 1.0;
        for (int i = 0; i < n; ++i) {
            sum += allPf1(i);
            smallest = std::min(smallest, allPf1(i));
        }
        // Component probabilities of 0.9 and 0.8 must overlap by at least 0.9 + 0.8 - 1 = 0.7, and
        // their joint probability cannot exceed the smaller, 0.8.
        minLowBound = std::max(sum - (n - 1), 0.0);
        maxUpBound = std::min(smallest, 1.0);
    } else if (type == series) {
        CStdLibRandGenerator generator;
        // These first numbers are not used themselves; randomPermutation() draws a new set for
        // each ordering from the same generator.
        if (generator.generateUniformNumbers(n, 0.0, n - 1.0, clockSeed()) < 0)
            report("SystemAnalysis::computeBounds() - could not generate random numbers for "
                   "simulation.",
                   "\n");
        // min(500 n, (n + 1)!), without overflow.
        long long orderings = 1;
        // The product stops as soon as it reaches the cap, which keeps it small for any n. Three
        // components use 4! = 24 orderings, six use 3000 because 7! = 5040 is above the cap.
        const long long cap = 500LL * n;
        for (int i = 2; i <= n + 1 && orderings < cap; ++i)
            orderings *= i;
        orderings = std::min(orderings, cap);
        // Each ordering gives valid bounds: keep the narrowest pair met.
        minLowBound = 0.0;
        maxUpBound = 1.0;
        ID order(n);
        for (long long m = 0; m < orderings; ++m) {
            randomPermutation(n, generator, order);
            // For one ordering, each further component adds at least its probability less all its
            // overlaps with earlier ones, and at most its probability less the largest overlap.
            // Two components of 0.1 with a joint probability of 0.02 give 0.18 for both bounds.
            // With three or more the result depends on the ordering, which is why many are tried.
            double lower = allPf1(order(0)), upper = allPf1(order(0));
            for (int i = 1; i < n; ++i) {
                const int oi = order(i);
                double joint = 0.0, largest = 0.0;
                for (int j = 0; j < i; ++j) {
                    joint += allPf2(oi, order(j));
                    largest = std::max(largest, allPf2(oi, order(j)));
                }
                lower += std::max(0.0, allPf1(oi) - joint);
                upper += allPf1(oi) - largest;
            }
            if (lower > minLowBound && lower >= 0.0)
                minLowBound = lower;
            if (upper < maxUpBound && upper <= 1.0)
                maxUpBound = upper;
        }
    }
    return 0;
}

// Builds limits and correlations for a list of signed limit-state tags, where a negative tag means
// the complement of that event. A component of beta 2 listed as negative enters with -2, and its
// correlations with positive ones change sign. Callers must check first that each tag has an
// index, since the index is used here without a test.
void SystemAnalysis::signedData(const Vector& components, Vector& beta, Matrix& rho) const {
    const int m = components.Size();
    beta = Vector(m);
    rho = Matrix(m, m);
    std::vector<int> position(static_cast<std::size_t>(m)), sign(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const int t = static_cast<int>(components(i));
        position[static_cast<std::size_t>(i)] =
            theReliabilityDomain.getLimitStateFunctionIndex(std::abs(t));
        sign[static_cast<std::size_t>(i)] = signum(t);
    }
    for (int i = 0; i < m; ++i) {
        const int ki = position[static_cast<std::size_t>(i)];
        const int si = sign[static_cast<std::size_t>(i)];
        beta(i) = si * allBeta(ki);
        // A limit state meets itself, of the other sign in a union of cut sets, with the
        // correlation 1 that the diagonal of allRho does not hold.
        for (int j = 0; j < m; ++j) {
            const int kj = position[static_cast<std::size_t>(j)];
            rho(j, i) = sign[static_cast<std::size_t>(j)] * si * (kj == ki ? 1.0 : allRho(kj, ki));
        }
    }
}

// Gives each cut set its own betas and correlations, which analyze() reads for the single cut-set
// terms; it must therefore run before that sum.
int SystemAnalysis::setCutsetComponents() {
    for (Cutset& cutset : theReliabilityDomain.getCutsets()) {
        const Vector& c = cutset.getComponents();
        const int m = c.Size();
        Vector b(m);
        Matrix r(m, m);
        // With data files a component number is a position in the beta file counted from 1. Zero
        // and negative numbers are refused, so complements of components can be named only when
        // the data come from FORM results.
        if (fileMode()) {
            for (int i = 0; i < m; ++i) {
                const int p = static_cast<int>(c(i)) - 1;
                if (p < 0 || p >= numberOfComponents)
                    return fail(-1, "SystemAnalysis::setCutsetComponents() - cut set ",
                                cutset.getTag(), " names component ", c(i),
                                " which the beta file does not hold", "\n");
            }
            for (int i = 0; i < m; ++i) {
                b(i) = allBeta(static_cast<int>(c(i)) - 1);
                for (int j = 0; j < m; ++j)
                    r(j, i) = allRho(static_cast<int>(c(j)) - 1, static_cast<int>(c(i)) - 1);
            }
        } else {
            // signedData() indexes allBeta without a test of its own, so the tags are checked
            // before it is called.
            for (int i = 0; i < m; ++i)
                if (theReliabilityDomain.getLimitStateFunctionIndex(
                        std::abs(static_cast<int>(c(i)))) < 0)
                    return fail(-1, "SystemAnalysis::setCutsetComponents() - cut set ",
                                cutset.getTag(), " names the limit-state function ",
                                std::abs(static_cast<int>(c(i))), " which does not exist", "\n");
            signedData(c, b, r);
        }
        cutset.setComponentBetas(b);
        cutset.setComponentCorrelations(r);
    }
    return 0;
}

// Fills comboTable with the choices of k cut sets, numbered from 1. It returns -1 in file mode, so
// there analyze() ends with a failure once a domain holds two or more cut sets.
int SystemAnalysis::setCutsetPermutations(int k, int numCutsets) {
    if (fileMode())
        return -1;
    Vector numbers(numCutsets);
    for (int i = 0; i < numCutsets; ++i)
        numbers(i) = i + 1;
    getCombinations(numbers, k, comboTable);
    return 0;
}

// The joint failure of several cut sets is the joint failure of the union of their components, so
// a repeated component is taken once: {1, 2} and {2, 3} give {1, 2, 3}. Components 2 and -2 are
// different events and both stay, with a correlation of -1. Needs the comboTable that
// setCutsetPermutations() made for the same k.
int SystemAnalysis::setPermutedBetaRho(int k, int row) {
    std::vector<double> gathered;
    for (int c = 0; c < k; ++c) {
        const Cutset* cutset =
            theReliabilityDomain.getCutsetPtrFromIndex(static_cast<int>(comboTable(row, c)) - 1);
        if (cutset == nullptr)
            return fail(-1, "error getting theCutset", "\n");
        const Vector& components = cutset->getComponents();
        for (int i = 0; i < components.Size(); ++i)
            if (std::find(gathered.begin(), gathered.end(), components(i)) == gathered.end())
                gathered.push_back(components(i));
    }
    Vector union_(static_cast<int>(gathered.size()));
    for (std::size_t i = 0; i < gathered.size(); ++i)
        union_(static_cast<int>(i)) = gathered[i];
    for (int i = 0; i < union_.Size(); ++i)
        if (theReliabilityDomain.getLimitStateFunctionIndex(std::abs(static_cast<int>(union_(i)))) <
            0)
            return fail(-1, "error getting theCutset", "\n");
    signedData(union_, permutedBeta, permutedRho);
    return 0;
}

// The probability that all components fail, which means each variable lies below -beta. For an
// estimator whose estimate() gives the complement, the other method gives the joint probability
// directly, without a subtraction from 1.
double SystemAnalysis::parallelProbability(const Vector& beta, const Matrix& rho) {
    return givesComplement() ? complementOfEstimate(beta, rho, -1.0) : estimate(beta, rho, -1.0);
}

void SystemAnalysis::warning(const char* reason) const {
    report(className(), "::analyze WARNING - ", reason, "\n");
}

int SystemAnalysis::analyze() {
    report(progressLine(), "\n");
    // The report is opened before the calculation, so a file that cannot be opened ends the run
    // before any sampling starts.
    std::unique_ptr<ReliabilityReport> output = ReliabilityReport::open(fileName, className());
    if (!output)
        return -1;
    double probability = 0.0, lower = 0.0, upper = 0.0;
    if (analysisType == parallel || analysisType == series) {
        computeBounds(analysisType);
        lower = minLowBound;
        upper = maxUpBound;
        if (analysisType == parallel) {
            probability = parallelProbability(allBeta, allRho);
        } else {
            // A series system fails unless all its components survive, so its probability is the
            // complement of the joint probability with limits +beta.
            probability = givesComplement() ? estimate(allBeta, allRho, 1.0)
                                            : complementOfEstimate(allBeta, allRho, 1.0);
            // A sampled estimate of every component's safety rounds to 1 where the system's
            // probability lies below some 1e-16: its complement is then lost, far below the
            // bound that a sample's scatter could cross.
            if (probability < 0.5 * lower)
                warning(
                    "the series estimate lies below its lower bound: the estimator's complement "
                    "of a probability near 1 has lost its digits; PCM and IPCM keep them");
        }
    } else {
        const int numCutsets = theReliabilityDomain.getNumberOfCutsets();
        if (numCutsets < 1)
            warning("not enough cutsets available in domain");
        if (setCutsetComponents() < 0)
            return -1;
        // The sum over single cut sets is the first term of the inclusion-exclusion series. It
        // counts overlaps more than once and is therefore kept as the upper bound before the
        // corrections begin.
        for (const Cutset& cutset : theReliabilityDomain.getCutsets())
            probability +=
                parallelProbability(cutset.getComponentBetas(), cutset.getComponentCorrelations());
        upper = probability;
        if (std::string_view(className()) == "MVNcdf")
            report("MVN upper bound = ", upper, "\n");
        // Joint probabilities of pairs are subtracted, those of triples added, and so on. Three
        // cut sets need 3 single terms, 3 pairs and 1 triple; in general there are 2^n - 1 terms,
        // so the work doubles with each further cut set.
        for (int i = 2; i <= numCutsets; ++i) {
            // This count has to equal the number of rows that setCutsetPermutations() writes to
            // comboTable, because the inner loop uses it as the row limit.
            const int count = nchoosek(i, numCutsets);
            if (setCutsetPermutations(i, numCutsets) < 0) {
                warning("failed to set permutations of cut sets");
                return -1;
            }
            const double sign = i % 2 == 0 ? -1.0 : 1.0;
            for (int j = 0; j < count; ++j) {
                if (setPermutedBetaRho(i, j) < 0) {
                    warning("failed to set permuted beta and rho");
                    return -1;
                }
                probability += sign * parallelProbability(permutedBeta, permutedRho);
            }
        }
    }

    using R = ReliabilityReport;
    output->rule();
    output->blank();
    output->framed("SYSTEM ANALYSIS RESULTS");
    output->blank();
    output->labelled(estimateLabel(analysisType), R::format("%-12.5e", probability));
    if (analysisType == parallel) {
        output->labelled("#  Lower parallel probability bound: .................. ",
                         R::format("%-12.5e", lower));
        output->labelled("#  Upper parallel probability bound: .................. ",
                         R::format("%-12.5e", upper));
    } else if (analysisType == series) {
        output->labelled("#  Lower series probability bound: .................... ",
                         R::format("%-12.5e", lower));
        output->labelled("#  Upper series probability bound: .................... ",
                         R::format("%-12.5e", upper));
    } else {
        output->labelled("#  General upper probability bound: ................... ",
                         R::format("%-12.5e", upper));
    }
    reportDetails(*output);
    output->blank();
    output->rule();
    output->empty();
    output->empty();
    // Destroys the report object before completion is announced.
    output.reset();
    report("System reliability analysis completed.", "\n");
    return 0;
}

namespace {

// Any type other than parallel and series takes the general label.
const char* label(int type, const char* parallelLabel, const char* seriesLabel,
                  const char* generalLabel) {
    return type == SystemAnalysis::parallel ? parallelLabel
           : type == SystemAnalysis::series ? seriesLabel
                                            : generalLabel;
}

} // namespace

const char* PCM::estimateLabel(int type) const {
    return label(type, "#  Parallel probability failure estimate (PCM): ....... ",
                 "#  Series probability failure estimate (PCM): ......... ",
                 "#  General probability failure estimate (PCM): ........ ");
}

const char* IPCM::estimateLabel(int type) const {
    return label(type, "#  Parallel probability failure estimate (IPCM): ...... ",
                 "#  Series probability failure estimate (IPCM): ........ ",
                 "#  General probability failure estimate (IPCM): ....... ");
}

const char* MVNcdf::estimateLabel(int type) const {
    return label(type, "#  Parallel probability failure estimate (MVN): ....... ",
                 "#  Series probability failure estimate (MVN): ......... ",
                 "#  General probability failure estimate (MVN): ........ ");
}

const char* SCIS::estimateLabel(int type) const {
    return label(type, "#  Parallel probability failure estimate (SCIS): ...... ",
                 "#  Series probability failure estimate (SCIS): ........ ",
                 "#  General probability failure estimate (SCIS): ....... ");
}

// One and two components are computed directly; conditioning starts at three. The product is
// formed as a sum of logarithms so that its complement can be found from the same number.
double PCM::estimate(const Vector& beta, const Matrix& rho, double sign) {
    if (beta.Size() <= 2)
        return smallSystem(beta, rho, sign, false);
    return std::exp(conditionedLog(beta, rho, sign));
}

double PCM::complementOfEstimate(const Vector& beta, const Matrix& rho, double sign) {
    if (beta.Size() <= 2)
        return smallSystem(beta, rho, sign, true);
    // expm1 keeps the digits of a small complement: a logarithm of -1e-20 gives 1e-20, where 1 -
    // exp(-1e-20) would be 0.
    return -std::expm1(conditionedLog(beta, rho, sign));
}

// Replaces the joint probability by a product of one-dimensional ones. After each step the
// remaining variables are treated as normal again, with shifted limits and reduced correlations,
// which makes the result an approximation. The logarithm is returned so that both callers can use
// it without loss.
double PCM::conditionedLog(const Vector& beta, const Matrix& rho, double sign) {
    const int n = beta.Size();
    Matrix M = workingMatrix(beta, rho, sign);
    for (int k = 0; k < n - 1; ++k) {
        const double c = k == 0 ? M(0, 0) : M(k, k - 1);
        // A factor of 0 makes the product 0, where phi / Phi of it is not a number.
        if (Phi(c) == 0.0)
            return -INFINITY;
        // a is minus the mean of a standard normal variable known to lie below c, and delta is how
        // much that knowledge reduces its variance; for c = 0 they are 0.798 and 0.637. A
        // remaining limit of 0 with correlation 0.5 becomes 0.399 / sqrt(1 - 0.159) = 0.435, whose
        // Phi of 0.668 is close to the exact conditional probability 2/3.
        const double a = phi(c) / Phi(c);
        const double delta = a * (a + c);
        for (int j = k + 1; j < n; ++j) {
            const double r = M(k, j);
            const double limit = k == 0 ? M(j, j) : M(j, k - 1);
            M(j, k) = (limit + r * a) / std::sqrt(1.0 - r * r * delta);
        }
        updateCorrelations(M, k, delta);
    }
    return logProduct(M);
}

// The roles are reversed compared with PCM: this method gives 1 minus the product and
// complementOfEstimate() gives the product. Code that calls either one directly must take account
// of that, as parallelProbability() and the series branch of analyze() do.
double IPCM::estimate(const Vector& beta, const Matrix& rho, double sign) {
    if (beta.Size() <= 2)
        return smallSystem(beta, rho, sign, true);
    return -std::expm1(conditionedLog(beta, rho, sign));
}

double IPCM::complementOfEstimate(const Vector& beta, const Matrix& rho, double sign) {
    if (beta.Size() <= 2)
        return smallSystem(beta, rho, sign, false);
    return std::exp(conditionedLog(beta, rho, sign));
}

// Follows the same steps as PCM but finds each conditioned limit from the two-dimensional
// probability: the limit is set so that Phi of it equals the conditional probability q. The
// correlations are then updated by the same formula.
double IPCM::conditionedLog(const Vector& beta, const Matrix& rho, double sign) {
    const int n = beta.Size();
    Matrix M = workingMatrix(beta, rho, sign);
    CorrelatedStandardNormal pair(0.0);
    for (int k = 0; k < n - 1; ++k) {
        const double c = k == 0 ? M(0, 0) : M(k, k - 1);
        const double B = Phi(c);
        if (B == 0.0)
            return -INFINITY;
        for (int j = k + 1; j < n; ++j) {
            const double h = k == 0 ? M(j, j) : M(j, k - 1);
            // q = P(X_k <= c, X_j <= h) / B and tail = 1 - q, each as a joint probability of its
            // own: as differences of probabilities near 1 they lose their digits once B is small,
            // as in a parallel system of large betas. The quantile of a q near 1 is taken from the
            // tail.
            pair.setCorrelation(M(k, j));
            // With c = h = 0 and a correlation of 0.5, q = (1/3) / 0.5 = 2/3, where PCM's shifted
            // limit gives 0.668.
            const double q = pair.getCDF(c, h) / B;
            double tail = 0.0;
            if (c >= 0.0 && h >= 0.0) {
                // P(X_k <= c, X_j > h) = Phi(-h) - P(X_k > c, X_j > h), of two small terms where
                // c and h are large: beside 1 - Phi(h) it is lost to rounding.
                tail = std::max(Phi(-h) - pair.getCDF(-c, -h), 0.0) / B;
            } else {
                // With a limit below 0, the tail is found by reversing X_j, which changes the sign
                // of the correlation. The pair keeps this sign until the next pass sets it again,
                // so q has to be computed first.
                pair.setCorrelation(-M(k, j));
                tail = pair.getCDF(c, -h) / B;
            }
            if (std::isnan(q)) {
                if (k == 0)
                    report("SystemAnalysis::IPCM WARNING illegal norminv value input (nan): ",
                           "cdfc1 = ", B, " and c2 = ", -h, "\n");
                else
                    report("SystemAnalysis::IPCM WARNING illegal norminv value input (nan)", "\n",
                           "   cdfc1 = ", B, " and c2 = ", -h, "\n");
            }
            // A conditional probability of 0 is a factor of 0, where the quantile's clamp
            // would make it the probability of a limit near -8.
            if (q == 0.0)
                return -INFINITY;
            // Up to 0.85 the quantile of q is accurate. Above it the tail carries the information:
            // a tail of 1e-20 is still distinct from 0, while the matching q rounds to 1.
            if (!(q > upperQuantiles))
                M(j, k) = inversePhi(q);
            else if (tail > 0.0)
                M(j, k) = -inversePhi(tail);
            else
                // A complement below the least double is a factor of 1 to a double's precision.
                // The quantile of q, rounded to 1, is clamped near 8: a factor of 1 - 4.4e-16,
                // which outweighs the probability of a series of large betas.
                M(j, k) = -inversePhi(std::numeric_limits<double>::denorm_min());
        }
        const double a = phi(c) / B;
        updateCorrelations(M, k, a * (a + c));
    }
    return logProduct(M);
}

namespace {

/// The checks of the sample count and the tolerance of the sampling estimators.
void checkSampling(const char* prefix, const char* word, int defaultNmax, int& Nmax, double& tol) {
    // Corrects the two arguments in place. An Nmax of 1 or less selects the caller's default,
    // since a spread needs more than one sample.
    if (Nmax >= INT_MAX) {
        report(prefix, word, " Nmax input must be smaller than ", INT_MAX, "\n");
        Nmax = INT_MAX;
    } else if (Nmax <= 1) {
        Nmax = defaultNmax;
    }
    // A tolerance strictly between epsilon and 1 is kept as given, hence the empty branch. One
    // that is positive but too small is reported and raised to 2 epsilon; the rest, 0, negative
    // values and those of 1 or more, silently become 1e-6.
    if (tol > epsilon && tol < 1.0) {
    } else if (tol > 0.0 && tol <= epsilon) {
        report(prefix, word, " tol input must be greater than ", epsilon, "\n");
        tol = 2.0 * epsilon;
    } else {
        tol = 1e-6;
    }
}

/// Pivots at or below this are taken as 0: the component is fixed by the ones before it.
constexpr double singularPivot = 1e-12;

/// The lower Cholesky factor of a positive semi-definite R, whose zero pivots leave their column
/// 0. Returns -1 where R is singular, -2 where it is not semi-definite, else 0.
int semiDefiniteCholesky(const Matrix& R, Matrix& L) {
    // Works column by column and goes on after a zero pivot, so the remaining components still get
    // their rows. Two components of correlation 1 give L(1,0) = 1 and L(1,1) = 0 with the result
    // -1: the second has no randomness of its own.
    const int n = R.noRows();
    L = Matrix(n, n);
    int result = 0;
    for (int j = 0; j < n; ++j) {
        double radicand = R(j, j);
        for (int k = 0; k < j; ++k)
            radicand -= L(j, k) * L(j, k);
        if (radicand > singularPivot) {
            L(j, j) = std::sqrt(radicand);
            for (int i = j + 1; i < n; ++i) {
                double sum = R(i, j);
                for (int k = 0; k < j; ++k)
                    sum -= L(i, k) * L(j, k);
                L(i, j) = sum / L(j, j);
            }
        } else {
            // Rounding can leave a pivot slightly below 0, so only one below -1e-8 counts as a
            // real contradiction. The minimum lets -2 prevail over -1 wherever it occurs.
            result = std::min(result, radicand < -1e-8 ? -2 : -1);
        }
    }
    return result;
}

/// b and R with the components in increasing order of b, the most restrictive limits first:
/// sequential conditioning then draws the rare values first, and the weights of its samples stay
/// close together (the variable ordering of Gibson, Glasbey and Elston). The probability is the
/// same in any order; its estimate from a few hundred samples, with the rare limits last, would
/// be carried by a few samples that such a run seldom draws.
void mostRestrictiveFirst(Vector& b, Matrix& R) {
    const int n = b.Size();
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    // Equal limits keep their given order, which makes the result repeatable. Limits 3, -1, 2 are
    // taken in the order 1, 2, 0 and become -1, 2, 3.
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) { return b(i) < b(j); });
    // The copies are needed because both arguments are overwritten while their old values are
    // still being read. Rows and columns of R follow the same order, so each correlation stays
    // with its pair.
    const Vector bGiven = b;
    const Matrix RGiven = R;
    for (int i = 0; i < n; ++i) {
        const int oi = order[static_cast<std::size_t>(i)];
        b(i) = bGiven(oi);
        for (int j = 0; j < n; ++j)
            R(i, j) = RGiven(oi, order[static_cast<std::size_t>(j)]);
    }
}

} // namespace

SampledSystemAnalysis::SampledSystemAnalysis(ReliabilityDomain& domain,
                                             std::shared_ptr<FunctionEvaluator> evaluator,
                                             std::string fileName, int analysisType,
                                             std::string B_fileName, std::string R_fileName,
                                             int Nmax, double tol, int defaultNmax,
                                             const char* prefix, const char* word)
    : SystemAnalysis(domain, std::move(evaluator), std::move(fileName), analysisType,
                     std::move(B_fileName), std::move(R_fileName)),
      Nmax(Nmax), tol(tol) {
    // The parameters hide the fields of the same names; `this->` makes the check correct the
    // stored values and not the arguments.
    checkSampling(prefix, word, defaultNmax, this->Nmax, this->tol);
    tolerance = this->tol;
}

int SampledSystemAnalysis::analyze() {
    // These counts and flags belong to one run. They are cleared before the base class starts to
    // draw, so that a second run warns and counts anew.
    estimatesAtLimit = 0;
    singularSaid = false;
    tolerance = tol;
    return SystemAnalysis::analyze();
}

bool SampledSystemAnalysis::converged(const SampleSpread& spread, double error) const {
    // Below Nmax the test is made only at selected sample counts, since testing after every sample
    // would give chance many more occasions to end a run early. At Nmax it is always made, and a
    // false result there is what record() counts as a missed tolerance.
    if (spread.count < leastSamples || (spread.count < Nmax && !isStoppingLook(spread.count)))
        return false;
    if (spread.exact())
        return true;
    // An error of 0 is not taken as convergence unless the spread itself reports an exact result:
    // equal first samples may just have missed the rare ones.
    return error > 0.0 && spread.cautiousError(error) <= tolerance;
}

// A seed of 0 means the clock. The count gives each estimate of a run its own seed, even within
// one second: a fixed seed of 100 leads to 100, 101, 102. complementOfEstimate() relies on this
// when it adds variances.
unsigned SampledSystemAnalysis::nextSeed() {
    const unsigned start = seed != 0 ? seed : static_cast<unsigned>(clockSeed());
    return start + estimates++;
}

// Uncorrelated components are independent, so the product of their probabilities is exact and no
// sampling is needed. A single component has no pairs and always ends here, which lets the
// samplers assume at least two. One nonzero correlation gives an empty result.
std::optional<double> SampledSystemAnalysis::exactEstimate(const Vector& b, const Matrix& R) {
    const int n = b.Size();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            if (R(i, j) != 0.0 || R(j, i) != 0.0)
                return std::nullopt;
    double product = 1.0;
    for (int i = 0; i < n; ++i)
        product *= Phi(b(i));
    return product;
}

// Leaves the sample count and standard error of the latest estimate in fields, where
// complementOfEstimate() collects them after each term.
void SampledSystemAnalysis::record(int samples, double error, bool metTolerance) {
    numberOfSamples = samples;
    standardError = error;
    if (!metTolerance)
        ++estimatesAtLimit;
}

void SampledSystemAnalysis::sayFactored(int factored) {
    // One warning per run is enough, as a cut-set analysis may factor many matrices with the same
    // defect.
    if (factored >= 0 || singularSaid)
        return;
    singularSaid = true;
    report(className(), "::analyze WARNING - ",
           factored == -1
               ? "the correlations of a set of components are singular (a component and its "
                 "complement, or a correlation of +-1): a component that the others fix fails "
                 "or not with them"
               : "the correlations of a set of components are not positive semi-definite: the "
                 "estimate is not meaningful",
           "\n");
}

double SampledSystemAnalysis::complementOfEstimate(const Vector& beta, const Matrix& rho,
                                                   double sign) {
    const int n = beta.Size();
    const double saved = tolerance;
    // estimate() reads its stopping limit from this field, so the field is changed for the terms
    // of the sum and put back at the end.
    tolerance = termTolerance(n);
    double sum = 0.0, variance = 0.0;
    int samples = 0;
    const int before = estimatesAtLimit;
    for (int k = 0; k < n; ++k) {
        // -Z_k <= -b_k with Z_1 ... Z_{k-1} <= b_1 ... b_{k-1}: the rare event conditions first.
        Vector b(k + 1);
        // The first diagonal entry is not set here, because estimate() puts 1 on the whole
        // diagonal.
        Matrix r(k + 1, k + 1);
        b(0) = -sign * beta(k);
        for (int i = 0; i < k; ++i) {
            b(i + 1) = sign * beta(i);
            // The component that fails enters with its sign reversed, which reverses its
            // correlations with the earlier ones; those among the earlier ones stay as given.
            r(0, i + 1) = r(i + 1, 0) = -rho(k, i);
            for (int j = 0; j < k; ++j)
                r(i + 1, j + 1) = rho(i, j);
        }
        sum += estimate(b, r, 1.0);
        samples += numberOfSamples;
        // The terms draw from different seeds and are treated as independent, so their variances
        // add and the standard error is the root of the sum.
        variance += standardError * standardError;
    }
    // The series is one estimate, at the limit where any of its terms is.
    estimatesAtLimit = std::min(estimatesAtLimit, before + 1);
    tolerance = saved;
    numberOfSamples = samples;
    standardError = std::sqrt(variance);
    return sum;
}

void SampledSystemAnalysis::reportDetails(ReliabilityReport& output) {
    // Writes nothing when every estimate met its tolerance, so the extra line in the report marks
    // a result less precise than asked for.
    if (estimatesAtLimit == 0)
        return;
    report(className(), "::analyze WARNING - ", estimatesAtLimit,
           estimatesAtLimit == 1 ? " estimate" : " estimates", " drew all Nmax = ", Nmax,
           " samples before its ", errorMeasure(), " fell below tol = ", tol, "\n");
    output.labelled("#  Estimates that drew Nmax samples before the tol: ... ",
                    ReliabilityReport::format("%-12d", estimatesAtLimit));
}

// An Nmax of 1 or less stands for 200000 samples here and for 10000 in SCIS.
MVNcdf::MVNcdf(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
               std::string fileName, int analysisType, std::string B_fileName,
               std::string R_fileName, int Nmax, double tol)
    : SampledSystemAnalysis(domain, std::move(evaluator), std::move(fileName), analysisType,
                            std::move(B_fileName), std::move(R_fileName), Nmax, tol, 200000,
                            "MVNcdf::MVNcdf WARNING - ", "MVN") {}

SCIS::SCIS(ReliabilityDomain& domain, std::shared_ptr<FunctionEvaluator> evaluator,
           std::string fileName, int analysisType, std::string B_fileName, std::string R_fileName,
           int Nmax, double tol)
    : SampledSystemAnalysis(domain, std::move(evaluator), std::move(fileName), analysisType,
                            std::move(B_fileName), std::move(R_fileName), Nmax, tol, 10000,
                            "SCIS::SCIS WARNING - ", "SCIS") {}

// Writes the correlated variables as L times independent ones and draws them one after another,
// each within its limit given the earlier draws. A sample is the product of the conditional
// probabilities, and their mean is the estimate. No sample is rejected, so small probabilities can
// be reached.
double MVNcdf::estimate(const Vector& beta, const Matrix& rho, double sign) {
    const int n = beta.Size();
    Vector b = beta * sign;
    Matrix R = unitDiagonal(rho);
    if (const std::optional<double> exact = exactEstimate(b, R)) {
        record(0, 0.0, true);
        return *exact;
    }
    mostRestrictiveFirst(b, R);
    Matrix L;
    sayFactored(semiDefiniteCholesky(R, L));
    // About 3.09: the error compared with the tolerance is this many standard errors, an absolute
    // measure, where SCIS uses a relative one.
    const double alpha = inversePhi(std::nextafter(0.999, 1.0));
    // A component that the ones before it fix, of pivot 0, holds or fails with them.
    auto conditional = [&](int k, double t) {
        return L(k, k) > 0.0 ? Phi((b(k) - t) / L(k, k)) : (b(k) - t >= 0.0 ? 1.0 : 0.0);
    };
    // The first component depends on no draw, so its factor is the same in all samples. The last
    // needs no value of its own, which is why n - 1 uniform numbers are enough.
    const double e1 = conditional(0, 0.0);

    CStdLibRandGenerator generator;
    if (generator.generateUniformNumbers(n - 1, 0.0, 1.0, static_cast<int>(nextSeed())) < 0)
        report("SystemAnalysis::MVNcdf() - could not generate random numbers for simulation.",
               "\n");
    Vector y(n);
    SampleSpread spread;
    double err = 2.0 * tolerance;
    bool done = false;
    while (!done && spread.count < Nmax) {
        generator.generateUniformNumbers(n - 1, 0.0, 1.0, 0);
        const Vector& w = *generator.getGeneratedNumbers();
        double e = e1, f = e1;
        // A factor of 0 fixes the product at 0, so the remaining components need not be drawn.
        for (int k = 1; k < n && f > 0.0; ++k) {
            // A uniform number scaled by e lies below the probability of the limit, so its
            // quantile lies below the limit: with e = 0.5 and w = 0.5 the value is the quantile of
            // 0.25, -0.674. For a component of pivot 0 the value has no effect, as its column of L
            // is 0.
            y(k - 1) = inversePhi(w(k - 1) * e);
            double t = 0.0;
            for (int l = 0; l < k; ++l)
                t += L(k, l) * y(l);
            e = conditional(k, t);
            f *= e;
        }
        spread.add(f);
        err = alpha * spread.standardError();
        done = converged(spread, err);
    }
    // The plain standard error is stored, without the factor alpha, so that it can be squared as a
    // variance later.
    record(spread.count, spread.standardError(), done);
    return spread.mean;
}

// Samples by the same sequential conditioning as MVNcdf, but takes conditional means and
// deviations from inverted blocks of R and judges convergence by the coefficient of variation.
double SCIS::estimate(const Vector& beta, const Matrix& rho, double sign) {
    const int n = beta.Size();
    Vector b = beta * sign;
    Matrix R = unitDiagonal(rho);
    if (const std::optional<double> exact = exactEstimate(b, R)) {
        record(0, 0.0, true);
        return *exact;
    }
    mostRestrictiveFirst(b, R);
    sharedGenerator::seed(nextSeed());

    // The conditional moments of Z_j given the values drawn before it, from the inverses of the
    // leading blocks of R: mu_j = -sum P(j, m) y_m / P(j, j), sigma_j = 1 / sqrt(P(j, j)). Where a
    // block is singular, from the semi-definite Cholesky factor instead, in which a component that
    // the ones before it fix has sigma_j = 0 and holds or fails with them.
    Matrix P(n, n), L;
    bool singular = false;
    for (int j = 0; j < n && !singular; ++j) {
        Matrix block(j + 1, j + 1), inverse(j + 1, j + 1);
        for (int r = 0; r <= j; ++r)
            for (int c = 0; c <= j; ++c)
                block(r, c) = R(r, c);
        // The last diagonal entry of the inverse is 1 over the conditional variance. A block is
        // refused if it cannot be inverted, if this entry is not positive, or if the variance is
        // 1e-12 or less. The test is negated so that a NaN is refused as well.
        if (block.Invert(inverse) < 0 || !(inverse(j, j) > 0.0) ||
            !(inverse(j, j) < 1.0 / singularPivot)) {
            singular = true;
            break;
        }
        for (int c = 0; c <= j; ++c)
            P(j, c) = inverse(j, c);
    }
    if (singular) {
        const int factored = semiDefiniteCholesky(R, L);
        // The inversion has already found the matrix singular, so the warning is given even if the
        // factorisation met no small pivot.
        sayFactored(factored < 0 ? factored : -1);
    }

    Vector y(n);
    SampleSpread spread;
    bool done = false;
    while (!done && spread.count < Nmax) {
        double w = 1.0;
        for (int j = 0; j < n; ++j) {
            double mu = 0.0, sigma = 0.0;
            if (singular) {
                for (int m = 0; m < j; ++m)
                    mu += L(j, m) * y(m);
                sigma = L(j, j);
            } else {
                // For two components with a correlation of 0.5, P(1,1) = 1.333 and P(1,0) =
                // -0.667, so the mean is 0.5 times the first value and sigma is 0.866.
                for (int m = 0; m < j; ++m)
                    mu -= P(j, m) * y(m);
                mu /= P(j, j);
                sigma = 1.0 / std::sqrt(P(j, j));
            }
            const double q =
                sigma > 0.0 ? Phi((b(j) - mu) / sigma) : (b(j) - mu >= 0.0 ? 1.0 : 0.0);
            // The weight gathers the probability of each limit given the values before it; the
            // draw below then stays inside that limit, so no sample is wasted.
            w *= q;
            const double z = sigma > 0.0 ? inversePhi(sharedGenerator::nextUniform() * q) : 0.0;
            // The factor's rows combine standardised values, the inverses' the values themselves.
            y(j) = singular ? z : mu + sigma * z;
        }
        spread.add(w);
        // The error is relative to the mean, so small probabilities are held to the same number of
        // digits as large ones. A mean of 0 gives the largest double, which no tolerance accepts.
        const double cov = spread.mean > 0.0 ? spread.standardError() / spread.mean : DBL_MAX;
        done = converged(spread, cov);
    }
    record(spread.count, spread.standardError(), done);
    return spread.mean;
}

} // namespace velmora
