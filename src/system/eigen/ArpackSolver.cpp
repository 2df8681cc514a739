#include "system/eigen/ArpackSolver.h"

#include "analysis/equations/LinearSOE.h"
#include "core/Error.h"
#include "core/ID.h"
#include "core/numeric/DotProduct.h"
#include "core/numeric/Lapack.h"
#include "core/numeric/SymmetricEigen.h"
#include "core/stream/HeldMessages.h"
#include "system/eigen/ArpackSOE.h"
#include "system/eigen/BandInertia.h"
#include "system/eigen/ConstrainedSpace.h"
#include "system/eigen/LanczosProgress.h"

#include <algorithm>
#include <arpack/arpack.hpp>
#include <array>
#include <cmath>
#include <cstdint>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif
#include <limits>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

namespace velmora {
namespace {

/// What ARPACK asks its caller to compute.
enum Request { FirstCall = 0, StartOperator = -1, Operator = 1, MassProduct = 2 };

constexpr int noFactorization = -9999;
/// What ARPACK gives where the M-norm of its start is 0.
constexpr int startVectorZero = -9;
/// What `iterate` gives where it ran out of restarts before all the modes converged.
constexpr int stalled = -2;

const char* iterationErrorText(int info) {
    switch (info) {
    case -1: return "N must be positive.\n";
    case -2: return "NEV must be positive.\n";
    case -3: return "NCV must be greater than NEV and less than or equal to N.\n";
    case -4: return "The maximum number of Arnoldi update iterations allowed";
    case -5: return "WHICH must be one of 'LM', 'SM', 'LA', 'SA' or 'BE'.\n";
    case -6: return "BMAT must be one of 'I' or 'G'.\n";
    case -7: return "Length of private work array WORKL is not sufficient.\n";
    case -8:
        return "Error return from trid. eigenvalue calculation"
               "Informatinal error from LAPACK routine dsteqr.\n";
    case -9: return "Starting vector is zero.\n";
    case -10: return "IPARAM(7) must be 1,2,3,4,5.\n";
    case -11: return "IPARAM(7) = 1 and BMAT = 'G' are incompatable.\n";
    case -12: return "IPARAM(1) must be equal to 0 or 1.\n";
    case -13: return "NEV and WHICH = 'BE' are incompatable.\n";
    default: return "unrecognised return value\n";
    }
}

const char* extractionErrorText(int info) {
    switch (info) {
    case -1: return " N must be positive.\n";
    case -2: return " NEV must be positive.\n";
    case -3: return " NCV must be greater than NEV and less than or equal to N.\n";
    case -5: return " WHICH must be one of 'LM', 'SM', 'LA', 'SA' or 'BE'.\n";
    case -6: return " BMAT must be one of 'I' or 'G'.\n";
    case -7: return " Length of private work WORKL array is not sufficient.\n";
    case -8:
        return " Error return from trid. eigenvalue calculation"
               "Information error from LAPACK routine dsteqr.\n";
    case -9: return " Starting vector is zero.\n";
    case -10: return " IPARAM(7) must be 1,2,3,4,5.\n";
    case -11: return " IPARAM(7) = 1 and BMAT = 'G' are incompatibl\n";
    case -12: return " NEV and WHICH = 'BE' are incompatible.\n";
    case -14: return " DSAUPD did not find any eigenvalues to sufficient accuracy.\n";
    case -15: return " HOWMNY must be one of 'A' or 'S' if RVEC = .true.\n";
    case -16: return " HOWMNY = 'S' not yet implemented\n";
    default: return "";
    }
}

int reportIterationError(int info, int factorizationSize = 0) {
    report("ArpackSolver::Error with _saupd info = ", info, "\n");
    if (info != noFactorization)
        return fail(info, iterationErrorText(info));
    return fail(info, "Could not build an Arnoldi factorization.",
                "IPARAM(5) the size of the current Arnoldi factorization: is ", factorizationSize,
                "factorization. The user is advised to check that",
                "enough workspace and array storage has been allocated.\n");
}

/// Orders `equations` so that a symmetric matrix over them, of which row i has the columns in
/// [start[i], start[i + 1]) of `columns`, lies in a narrow band: the order given or the reverse of
/// Cuthill-McKee's from an equation of least degree in each component, whichever is narrower. The
/// numberers that cut the fill of the whole matrix, as minimum degree, spread any part of it wide.
std::vector<int> narrowBandOrder(const std::vector<int>& equations, const std::vector<int>& start,
                                 std::span<const int> columns) {
    const int size = static_cast<int>(equations.size());
    std::vector<int> positionOf(start.empty() ? 0 : start.size() - 1, -1);
    for (int k = 0; k < size; ++k)
        positionOf[equations[k]] = k;
    const auto neighbours = [&](int k, auto&& visit) {
        const int row = equations[k];
        for (int place = start[row]; place < start[row + 1]; ++place)
            if (const int other = positionOf[columns[place]]; other >= 0 && other != k)
                visit(other);
    };
    const auto width = [&](const std::vector<int>& order) {
        std::vector<int> at(size);
        for (int k = 0; k < size; ++k)
            at[order[k]] = k;
        int widest = 0;
        for (int k = 0; k < size; ++k)
            neighbours(k,
                       [&](int other) { widest = std::max(widest, std::abs(at[k] - at[other])); });
        return widest;
    };
    std::vector<int> degree(size, 0);
    for (int k = 0; k < size; ++k)
        neighbours(k, [&](int) { ++degree[k]; });
    std::vector<int> byDegree(size);
    std::iota(byDegree.begin(), byDegree.end(), 0);
    std::stable_sort(byDegree.begin(), byDegree.end(),
                     [&](int a, int b) { return degree[a] < degree[b]; });
    std::vector<int> order;
    order.reserve(size);
    std::vector<bool> placed(size, false);
    for (const int root : byDegree) {
        if (placed[root])
            continue;
        placed[root] = true;
        order.push_back(root);
        // Each equation's neighbours not yet placed follow, those of least degree first.
        for (std::size_t next = order.size() - 1; next < order.size(); ++next) {
            const std::size_t first = order.size();
            neighbours(order[next], [&](int other) {
                if (!placed[other]) {
                    placed[other] = true;
                    order.push_back(other);
                }
            });
            std::stable_sort(order.begin() + first, order.end(),
                             [&](int a, int b) { return degree[a] < degree[b]; });
        }
    }
    std::reverse(order.begin(), order.end());
    std::vector<int> given(size);
    std::iota(given.begin(), given.end(), 0);
    if (width(order) >= width(given))
        return equations;
    std::vector<int> reordered(size);
    for (int k = 0; k < size; ++k)
        reordered[k] = equations[order[k]];
    return reordered;
}

/// The lowest Rayleigh-Ritz pair of a few vectors, of `stiffness` and `mass` their Gram
/// matrices: its value, the combination of the vectors of unit modal mass that gives it, and the
/// smallest eigenvalue of the mass Gram matrix over the directions kept, which divides the
/// round-off of the value. Directions whose share of it is below `dependent` of the largest are
/// left out: they hold round-off alone. Not formed where the rotations do not settle or a value is
/// not finite.
struct LowestRitzPair {
    bool formed = false;
    double value = 0.0, smallestShare = 0.0;
    std::vector<double> combination;
};

LowestRitzPair lowestRitzPair(Matrix stiffness, Matrix mass) {
    constexpr double dependent = 1e-8;
    int size = mass.noRows();
    LowestRitzPair lowest;
    Vector shares(size);
    if (!symmetricEigenOfFew(mass, shares) || !shares.isFinite() || !(shares(size - 1) > 0.0))
        return lowest;
    // The directions kept, each scaled to unit modal mass.
    int kept = 0;
    for (int k = 0; k < size; ++k)
        if (shares(k) > dependent * shares(size - 1)) {
            const double scale = 1.0 / std::sqrt(shares(k));
            for (int i = 0; i < size; ++i)
                mass(i, kept) = mass(i, k) * scale;
            lowest.smallestShare = kept == 0 ? shares(k) : lowest.smallestShare;
            ++kept;
        }
    Matrix projected(kept, kept);
    for (int a = 0; a < kept; ++a)
        for (int b = 0; b < kept; ++b) {
            double sum = 0.0;
            for (int i = 0; i < size; ++i)
                for (int j = 0; j < size; ++j)
                    sum += mass(i, a) * stiffness(i, j) * mass(j, b);
            projected(a, b) = sum;
        }
    Vector values(kept);
    if (!symmetricEigenOfFew(projected, values) || !values.isFinite())
        return lowest;
    lowest.value = values(0);
    lowest.combination.assign(size, 0.0);
    for (int i = 0; i < size; ++i)
        for (int a = 0; a < kept; ++a)
            lowest.combination[i] += mass(i, a) * projected(a, 0);
    lowest.formed = true;
    return lowest;
}

/// A seed of LAPACK's uniform random numbers, as ARPACK starts its own.
using Seed = std::array<int, 4>;
constexpr Seed firstSeed{1, 3, 5, 7};
/// The seed of ARPACK's own random vectors as its draws so far in this process have left it.
Seed arpackSeed = firstSeed;
/// The seed of the vectors that replace those draws, which each request for modes starts where
/// ARPACK starts its own, and which the systems that the request solves in turn draw on from.
Seed requestSeed = firstSeed;

} // namespace

/// The arguments that ARPACK keeps its state in, under its own names.
struct ArpackSolver::Lanczos {
    Lanczos(int n, int nev, int ncv, bool findSmallest)
        // The operator's eigenvalues are 1/(λ - σ), so its largest belong to the smallest λ.
        : which(findSmallest ? arpack::which::largest_magnitude
                             : arpack::which::smallest_magnitude),
          n(n), nev(nev), ncv(ncv), resid(n), workd(3 * n), workl(ncv * (ncv + 8)), v(n, ncv) {
        startAtRandom();
    }

    /// The iteration in M⁻¹·K itself, whose largest eigenvalues are the highest λ.
    static Lanczos ofStiffness(int n, int nev, int ncv) {
        Lanczos lanczos(n, nev, ncv, true);
        lanczos.which = arpack::which::largest_algebraic;
        lanczos.iparam[6] = regularMode;
        lanczos.iparam[2] = maxRegularRestarts;
        return lanczos;
    }

    bool isRegular() const { return iparam[6] == regularMode; }

    /// The largest Ritz value of the last restart, a lower bound of the largest eigenvalue of the
    /// operator; NaN before the first.
    double largestRitzValue() const {
        if (ipntr[5] <= 0)
            return std::numeric_limits<double>::quiet_NaN();
        const double* ritz = workl.data() + ipntr[5] - 1;
        return *std::max_element(ritz, ritz + ncv);
    }

    void advance() {
        arpack::saupd(ido, arpack::bmat::generalized, n, which, nev, tol, resid.data(), ncv,
                      v.data(), n, iparam, ipntr, workd.data(), workl.data(), workl.Size(), info);
    }

    void extract(Vector& values, Matrix& vectors, double sigma) {
        ID select(ncv);
        values.resize(nev);
        vectors.resize(n, nev);
        arpack::seupd(true, arpack::howmny::ritz_vectors, select.data(), values.data(),
                      vectors.data(), n, sigma, arpack::bmat::generalized, n, which, nev, tol,
                      resid.data(), ncv, v.data(), n, iparam, ipntr, workd.data(), workl.data(),
                      workl.Size(), info);
    }

    /// Starts from the random vector that ARPACK draws at its first call in a process. Its own
    /// draw goes on from the seed that the calls before left, so that one model's modes, and
    /// whether one of them converged to the round-off of the check, hung on the eigen requests
    /// that came before it.
    void startAtRandom() {
        constexpr int uniformOfMinusOneToOne = 2;
        int seed[4] = {1, 3, 5, 7};
        dlarnv_(&uniformOfMinusOneToOne, seed, &n, resid.data());
        info = givenStart;
    }

    /// Where the iteration breaks down in an invariant subspace, ARPACK goes on from a random
    /// vector that it draws from a seed of its own, kept for the whole process, so that every
    /// breakdown before, in any request on any model, moved it on: a mode found alone was
    /// refused after other requests, and one refused alone was found. Its draw is known by the
    /// seed that `arpackSeed` follows; it is replaced by one from `requestSeed`, both in ARPACK's
    /// copy and in the vector it asks to be taken.
    void replaceDraw() {
        constexpr int uniformOfMinusOneToOne = 2;
        if (!started) {
            started = true; // the start given, not a draw
            return;
        }
        if (ido != StartOperator && ido != MassProduct)
            return;
        Seed next = arpackSeed;
        int one = 1;
        double first = 0.0;
        dlarnv_(&uniformOfMinusOneToOne, next.data(), &one, &first);
        if (first != resid(0))
            return;
        Vector draw(n);
        next = arpackSeed;
        dlarnv_(&uniformOfMinusOneToOne, next.data(), &n, draw.data());
        for (int i = 0; i < n; ++i)
            if (draw(i) != resid(i))
                return;
        arpackSeed = next;
        dlarnv_(&uniformOfMinusOneToOne, requestSeed.data(), &n, resid.data());
        operand(0) = resid;
    }

    /// Starts from the vectors that a stalled iteration kept, which hold the wanted modes as far as
    /// it found them, where a random start would have to find them again.
    void startFrom(const Lanczos& stalled) {
        Vector start(n);
        for (int mode = 0; mode < nev; ++mode)
            for (int i = 0; i < n; ++i)
                start(i) += stalled.v(i, mode);
        if (start.isFinite() && start.Norm() > 0.0)
            resid = start;
    }

    /// Keeps how far the operator's first product `y` of the start `x` is from it.
    void takeStartGrowth(const Vector& x, const Vector& y) {
        if (startGrowth != 0.0 || ido != StartOperator)
            return;
        const double given = x.pNorm(0), made = y.pNorm(0);
        if (given > 0.0 && made > 0.0)
            startGrowth = made / given;
    }
    /// Whether the squares of the operator's products, of which the iteration's M-norms are
    /// made, fall beyond the range of double precision, as about a shift of -1e290, that a free
    /// model beside bars of 1e300 is solved at: the start's M-norm underflowed to 0, and ARPACK
    /// said "Starting vector is zero".
    bool productOutOfRange() const {
        constexpr double farthest = 0x1p-300;
        return startGrowth != 0.0 && (startGrowth < farthest || startGrowth > 1.0 / farthest);
    }

    /// A view of the vector that ARPACK points at.
    Vector operand(int pointer) { return Vector(&workd(ipntr[pointer] - 1), n); }
    int numConverged() const { return iparam[4]; }
    int numRestarts() const { return iparam[2]; }

    /// The largest error estimate of the wanted modes as the last restart left them, relative to
    /// their eigenvalues as the iteration's test of convergence takes it; 0 before the first.
    double wantedEstimate() const {
        if (ipntr[5] <= 0 || ipntr[6] <= 0)
            return 0.0;
        // The Ritz values and their estimates, each ncv of them, are sorted so that the wanted
        // ones come last.
        const double* ritz = workl.data() + ipntr[5] - 1;
        const double* bounds = workl.data() + ipntr[6] - 1;
        double largest = 0.0;
        for (int i = ncv - nev; i < ncv; ++i)
            largest = std::max(largest, bounds[i] / std::max(smallestScale, std::abs(ritz[i])));
        return largest;
    }

    /// Machine precision, and the smallest eigenvalue of the operator that the test of
    /// convergence measures an estimate against.
    static constexpr double precision = std::numeric_limits<double>::epsilon() / 2;
    static inline const double smallestScale = std::cbrt(precision * precision);
    /// The tolerance of the test of convergence, given as it stands: ARPACK puts machine precision
    /// in place of a tolerance of 0 at its first call alone, which it takes as its own variable,
    /// and the binding passes a copy at each call, so that every later test took 0 and an estimate
    /// had to vanish to pass. The ten modes of a block of bricks took 15 restarts and 87
    /// solutions, where machine precision takes 10 and 56. An iteration taken to the end, where
    /// that one's modes were refused, tests by 0.
    double tol = precision;
    static constexpr int exactShifts = 1, maxRestarts = 1000, shiftInvertMode = 3, givenStart = 1,
                         regularMode = 2;
    /// The restarts of an iteration in M⁻¹·K, beyond which the highest modes are sought about a
    /// shift above them: where they lie so close together, it would need thousands.
    static constexpr int maxRegularRestarts = 150;

    arpack::which which;
    int n, nev, ncv;
    int ido = FirstCall;
    int info = 0;
    /// Whether the iteration has taken its start, which is given and no draw of ARPACK's.
    bool started = false;
    /// How far the operator's first product, of the start, is from the start's own size: 0 until
    /// it is made.
    double startGrowth = 0.0;
    int iparam[11] = {exactShifts, 0, maxRestarts, 1, 0, 0, shiftInvertMode};
    int ipntr[11] = {};
    Vector resid, workd, workl;
    Matrix v;
};

double ArpackSolver::tolerance() const {
    return theArpackSOE->iteratesToTheEnd ? 0.0 : Lanczos::precision;
}

void ArpackSolver::startRequest() {
    requestSeed = firstSeed;
    if (theArpackSOE)
        theArpackSOE->iteratesToTheEnd = false;
}

int ArpackSolver::findModes(int numModes, bool generalized, bool findSmallest) {
    if (!generalized)
        return fail(-1, "ArpackSolver::solve() - at moment only solves generalized problem\n");
    const LinearSOE* system = theArpackSOE->theSOE;
    if (!system)
        return fail(-1, "ArpackSolver::setSize() - no LinearSOE set\n");
    theArpackSOE->solvedShift = theArpackSOE->shift;
    lanczosBasis = Matrix();
    highestOfProducts = Vector();
    highestShapesOfProducts = Matrix();
    const int n = theArpackSOE->size;
    // A model whose every DOF is fixed has no mode, where ARPACK said "N must be positive".
    if (n <= 0 && numModes > 0)
        return refuseMoreModesThan(numModes, 0);
    if (n <= 0 || numModes <= 0)
        return reportIterationError(n <= 0 ? -1 : -2);

    // There are no more independent Lanczos vectors than equations with mass, nor more of those
    // than equations: as many modes as equations are refused as needing more equations with mass,
    // as fewer equations with mass are, where ARPACK's own words were all that was said.
    int withMass = theArpackSOE->numEquationsWithMass();
    // The operator's vectors move only as the constraints let them, and a Lagrange vector beyond
    // the modes that those leave holds round-off alone. Its Ritz value, near 0, is what the search
    // for the highest modes takes first, as an infinite mode: "4 modes were requested, but the
    // model has only 3" of a chain of seven masses tied once, which has six.
    if (!findSmallest)
        withMass -= theArpackSOE->numConstraintsOfMass();
    // Asked before the subspace is sized, so that no count asked for overflows its sizes. More
    // modes than the model has are refused as the dense solution refuses them, naming the count
    // the constraints leave; as many as it has, as needing the one vector more. ARPACK's own code,
    // "info = -3", was said before, and under multipliers the count of the equations with mass.
    if (withMass <= numModes) {
        // A model without any mass is told what it lacks.
        if (const int modelModes = countModesOfModel(); modelModes > 0 && numModes > modelModes)
            return refuseMoreModesThan(numModes, modelModes);
        return fail(-3, "ArpackSolver::solve() - ", numModes,
                    " modes need more equations with mass than the model's ", withMass, "\n");
    }
    // A diagonal system cannot hold the stiffness that the iteration factors, and leaves the modes
    // to the dense solution; a count that the model cannot give is refused first, in the words
    // of every other system: "4 modes need more equations with mass than the model's 4" was
    // said as "a diagonal system cannot hold the stiffness".
    if (system->isDiagonal())
        return fail(-1, "ArpackSolver::solve() - a diagonal system cannot hold the stiffness\n");
    const int ncv = std::min({2 * numModes, numModes + 8, withMass});
    // With one or two vectors beyond the modes asked for, a restart cannot part the last of them
    // from the next where the two are equal or nearly so, as the two sways of a symmetric frame
    // are: the estimates stall, and the iteration is given up as soon as they are seen to. Three
    // more vectors, or as many more as the modes where those are more, part such a pair at a cost
    // near that of asking for the pair; twenty more, or as many again as the modes, part the
    // triples of a symmetric node that three more leave "no shifts" to apply.
    std::vector<int> sizes{ncv, ncv + std::max(numModes, 3), numModes + std::max(numModes, 20)};
    for (int& size : sizes)
        size = std::min(size, withMass);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    // M's null space, the motions of the DOFs without mass alone, holds the operator's eigenvalues
    // of 0, the highest modes' 1/(λ - σ) far beside them: an iteration over all the DOFs took up
    // round-off there, with eigenvalues of 1e21 to 1e47 in models whose highest was 5e5. The
    // highest modes are sought among the motions of the DOFs with mass, on which M is definite:
    // the operator there is the DOFs' share of (A - σ·M)⁻¹·M, that of the condensed problem.
    // Beside Lagrange multipliers it is not: the motions that M turns into the forces of the
    // constraints give 0 there too.
    searchSpace.clear();
    const bool alone = theArpackSOE->processes.getProcessID() < 0;
    if (!findSmallest && alone && theArpackSOE->hasMultipliers) {
        int modelModes = -1;
        if (findHighestConstrained(numModes, modelModes))
            return checkModesExist(modelModes);
        if (modelModes >= 0 && numModes > modelModes)
            return refuseMoreModesThan(numModes, modelModes);
    }
    if (!findSmallest && !theArpackSOE->hasMultipliers && alone)
        searchAmongMassive();
    const int dimension = searchSpace.empty() ? n : static_cast<int>(searchSpace.size());
    whole.resize(n);
    wholeProduct.resize(n);

    if (!findSmallest && !theArpackSOE->hasMultipliers && alone &&
        findHighestOfStiffness(numModes, withMass))
        return finishModes(findSmallest);
    theArpackSOE->theSOE->expectManySolutions();
    theArpackSOE->theSOE->takeRoundOffPivots();
    Lanczos lanczos(dimension, numModes, ncv, findSmallest);
    lanczos.tol = tolerance();
    int result = 0;
    for (std::size_t attempt = 0; attempt < sizes.size(); ++attempt) {
        const bool last = attempt + 1 == sizes.size();
        if (attempt > 0) {
            Lanczos wider(dimension, numModes, sizes[attempt], findSmallest);
            wider.tol = tolerance();
            if (result == stalled)
                wider.startFrom(lanczos);
            lanczos = std::move(wider);
        }
        HeldMessages held;
        result = iterate(lanczos, !last);
        // A factorisation that cannot be built is a stall too: where the estimates stop in the
        // round-off, the iteration goes on restarting until a new vector of round-off is lost in
        // the others.
        if (last || (result != stalled && result != noFactorization)) {
            held.release();
            break;
        }
    }
    if (result < 0)
        return result;
    if (findSmallest)
        keepRitzPairsBeyond(lanczos);
    lanczos.extract(eigenvalues, eigenvectors, theArpackSOE->shift);
    if (lanczos.info != 0)
        return fail(-std::abs(lanczos.info), "ArpackSolver::Error with dseupd_", lanczos.info,
                    extractionErrorText(lanczos.info));
    if (!findSmallest)
        takeMissedHighest();
    if (findSmallest && alone && theArpackSOE->shift <= 0.0)
        if (const int found = findModesBelowShift(numModes, withMass); found < 0)
            return found;
    return finishModes(findSmallest);
}

int ArpackSolver::finishModes(bool findSmallest) {
    const int n = theArpackSOE->size, numModes = eigenvalues.Size();
    if (!searchSpace.empty()) {
        Matrix shapes(n, numModes);
        for (int mode = 0; mode < numModes; ++mode)
            for (std::size_t k = 0; k < searchSpace.size(); ++k)
                shapes(searchSpace[k], mode) = eigenvectors(static_cast<int>(k), mode);
        eigenvectors = std::move(shapes);
    }
    if (const int result = purifyModes(findSmallest); result < 0)
        return result;
    // About a shift above 0 the modes nearest it are sought, not the lowest.
    if (findSmallest && theArpackSOE->processes.getProcessID() < 0 && theArpackSOE->shift <= 0.0)
        if (const int result = findMissedModes(); result < 0)
            return result;
    return checkModesExist();
}

// The iteration ends with a Lanczos factorisation of the operator over its basis V, of which the
// Ritz pairs of the tridiagonal T beyond the wanted ones approximate the modes just above the
// highest found. A Ritz vector y of value θ and residual r holds of a mode of the operator's
// value μ a share of |r| / |θ - μ| at most: one whose residual is small beside its distance from
// every value of a mode below the highest found holds next to nothing of a copy that the
// iteration missed there, which, in round-off, the rest of the basis may hold.
void ArpackSolver::keepRitzPairsBeyond(const Lanczos& lanczos) {
    lanczosBasis = Matrix();
    beyondShares = Matrix();
    beyondValues.clear();
    beyondBounds.clear();
    const int n = theArpackSOE->size, ncv = lanczos.ncv, beyond = ncv - lanczos.nev;
    if (beyond <= 0 || lanczos.isRegular() || lanczos.v.noRows() != n ||
        lanczos.v.noCols() != ncv || lanczos.ipntr[4] <= 0 || lanczos.ipntr[5] <= 0 ||
        lanczos.resid.Size() != n)
        return;
    // T's subdiagonal is in the first column of ARPACK's ncv x 2 array from its second row, the
    // diagonal in the second.
    const double* t = lanczos.workl.data() + lanczos.ipntr[4] - 1;
    Matrix tridiagonal(ncv, ncv);
    for (int j = 0; j < ncv; ++j) {
        tridiagonal(j, j) = t[ncv + j];
        if (j > 0)
            tridiagonal(j, j - 1) = tridiagonal(j - 1, j) = t[j];
    }
    int size = ncv, info = 0;
    Vector values(ncv), work(3 * ncv);
    const int lwork = work.Size();
    dsyev_("V", "U", &size, tridiagonal.data(), &size, values.data(), work.data(), &lwork, &info);
    if (info != 0 || !values.isFinite())
        return;
    // The same values as the iteration's own, or T is not what it was taken for.
    std::vector<double> ritz(lanczos.workl.data() + lanczos.ipntr[5] - 1,
                             lanczos.workl.data() + lanczos.ipntr[5] - 1 + ncv);
    std::sort(ritz.begin(), ritz.end());
    double largest = 0.0;
    for (int j = 0; j < ncv; ++j)
        largest = std::max(largest, std::abs(values(j)));
    constexpr double sameValue = 1e-10;
    for (int j = 0; j < ncv; ++j)
        if (!(std::abs(ritz[j] - values(j)) <= sameValue * largest))
            return;
    // The residual's norm of M; the wanted values are the operator's largest in magnitude.
    Vector ofMass(n);
    if (theArpackSOE->multiplyByMass(lanczos.resid, ofMass) < 0)
        return;
    const double residualMass = lanczos.resid.dot(ofMass);
    if (!(residualMass >= 0.0) || !std::isfinite(residualMass))
        return;
    const double residualNorm = std::sqrt(residualMass);
    std::vector<int> order(ncv);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return std::abs(values(a)) < std::abs(values(b)); });
    // The factorisation holds to some ε·|T| of round-off, which each bound takes in.
    const double roundOff = 1e2 * ncv * std::numeric_limits<double>::epsilon() * largest;
    beyondShares.resize(ncv, beyond);
    for (int k = 0; k < beyond; ++k) {
        const int j = order[k];
        for (int i = 0; i < ncv; ++i)
            beyondShares(i, k) = tridiagonal(i, j);
        beyondValues.push_back(values(j));
        beyondBounds.push_back(residualNorm * std::abs(tridiagonal(ncv - 1, j)) + roundOff);
    }
    lanczosBasis = lanczos.v;
    beyondShift = theArpackSOE->shift;
}

namespace {

constexpr std::uint64_t counterStep = 0x9e3779b97f4a7c15u, firstMix = 0xbf58476d1ce4e5b9u,
                        secondMix = 0x94d049bb133111ebu;

/// The number that the counter's value `z` gives.
[[gnu::always_inline]] inline double uniformOf(std::uint64_t z) {
    z = (z ^ (z >> 30)) * firstMix;
    z = (z ^ (z >> 27)) * secondMix;
    z ^= z >> 31;
    // The 53 highest bits, a multiple of 2⁻⁵² in [0, 2), less 1.
    return static_cast<double>(z >> 11) * 0x1p-52 - 1.0;
}

#if defined(__x86_64__) && defined(__GNUC__)
/// The low 64 bits of a·b in each lane, of three products of 32-bit halves.
[[gnu::target("avx2")]] inline __m256i multiplyLanes(__m256i a, __m256i b, __m256i bHigh) {
    const __m256i low = _mm256_mul_epu32(a, b);
    const __m256i cross =
        _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), b), _mm256_mul_epu32(a, bHigh));
    return _mm256_add_epi64(low, _mm256_slli_epi64(cross, 32));
}

/// Four numbers at once, each the same to the last bit: the integers are those of the scalar
/// steps, and the 53 bits become a double exactly, as the sum of their two halves, each laid into
/// the bits of a double of its own exponent.
[[gnu::target("avx2")]] void drawUniformWide(double* into, int count, std::uint64_t& state) {
    const __m256i first = _mm256_set1_epi64x(static_cast<long long>(firstMix)),
                  firstHigh = _mm256_set1_epi64x(static_cast<long long>(firstMix >> 32)),
                  second = _mm256_set1_epi64x(static_cast<long long>(secondMix)),
                  secondHigh = _mm256_set1_epi64x(static_cast<long long>(secondMix >> 32)),
                  step = _mm256_set1_epi64x(static_cast<long long>(4 * counterStep)),
                  lowBits = _mm256_set1_epi64x(0xffffffffLL),
                  lowExponent = _mm256_set1_epi64x(0x4330000000000000LL),
                  highExponent = _mm256_set1_epi64x(0x4530000000000000LL);
    const __m256d offset = _mm256_set1_pd(0x1p84 + 0x1p52), unit = _mm256_set1_pd(0x1p-52),
                  one = _mm256_set1_pd(1.0);
    __m256i z = _mm256_set_epi64x(static_cast<long long>(state + 4 * counterStep),
                                  static_cast<long long>(state + 3 * counterStep),
                                  static_cast<long long>(state + 2 * counterStep),
                                  static_cast<long long>(state + counterStep));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m256i mixed =
            multiplyLanes(_mm256_xor_si256(z, _mm256_srli_epi64(z, 30)), first, firstHigh);
        mixed = multiplyLanes(_mm256_xor_si256(mixed, _mm256_srli_epi64(mixed, 27)), second,
                              secondHigh);
        mixed = _mm256_srli_epi64(_mm256_xor_si256(mixed, _mm256_srli_epi64(mixed, 31)), 11);
        const __m256d low =
            _mm256_castsi256_pd(_mm256_or_si256(_mm256_and_si256(mixed, lowBits), lowExponent));
        const __m256d high =
            _mm256_castsi256_pd(_mm256_or_si256(_mm256_srli_epi64(mixed, 32), highExponent));
        const __m256d value = _mm256_add_pd(_mm256_sub_pd(high, offset), low);
        _mm256_storeu_pd(into + i, _mm256_sub_pd(_mm256_mul_pd(value, unit), one));
        z = _mm256_add_epi64(z, step);
    }
    state += static_cast<std::uint64_t>(i) * counterStep;
    for (; i < count; ++i)
        into[i] = uniformOf(state += counterStep);
}
#endif

/// `count` numbers uniform on [-1, 1), of the counter from `state` on.
void drawUniform(double* into, int count, std::uint64_t& state) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool hasWideVectors = __builtin_cpu_supports("avx2");
    if (hasWideVectors)
        return drawUniformWide(into, count, state);
#endif
    for (int i = 0; i < count; ++i)
        into[i] = uniformOf(state += counterStep);
}

/// Σ x[i]·y[i] in eight partial sums, in the widest vectors where the processor has them: the
/// search's products of its iterates, which a sum in order took 3.5 instructions an entry.
#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::flatten, gnu::target("avx2")]] double dotProductWide(const double* x, const double* y,
                                                            int count) {
    return dotProduct(x, y, count);
}
#endif

double searchDot(const Vector& x, const Vector& y) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool hasWideVectors = __builtin_cpu_supports("avx2");
    if (hasWideVectors)
        return dotProductWide(x.data(), y.data(), x.Size());
#endif
    return dotProduct(x.data(), y.data(), x.Size());
}

/// to[i] = factor·from[i], `to` and `from` the same or apart, in the widest vectors where the
/// processor has them; each entry's product is the same in either.
void scaleInto(double* to, const double* from, double factor, int count) {
    for (int i = 0; i < count; ++i)
        to[i] = factor * from[i];
}

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::flatten, gnu::target("avx2")]] void scaleIntoWide(double* to, const double* from,
                                                         double factor, int count) {
    scaleInto(to, from, factor, count);
}
#endif

void searchScale(double* to, const double* from, double factor, int count) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool hasWideVectors = __builtin_cpu_supports("avx2");
    if (hasWideVectors)
        return scaleIntoWide(to, from, factor, count);
#endif
    scaleInto(to, from, factor, count);
}

} // namespace

// Lanczos sees one copy of each eigenvalue in exact arithmetic; the others enter by round-off
// alone, and a restart can converge before one has: a star of eight equal arms, whose 7-fold mode
// is 19.10095, gave six copies and then 91.2 for its lowest eight under one numbering. Inverse
// iteration from a random vector kept M-orthogonal to the modes found converges to the lowest
// mode outside them, and its Rayleigh quotient bounds that mode from above: where it falls below
// the highest found beyond its round-off, a mode was missed. The iteration then goes on until the
// quotient settles, and Rayleigh-Ritz over the found shapes and its last vectors takes the lowest
// modes. The quotient of a vector beside modes all found settles above the highest in a few steps.
// The Krylov space of the iteration's start holds, in exact arithmetic, no share of a copy that it
// missed, but in round-off it may hold most of it; of its Ritz vectors beyond the wanted ones,
// those whose residuals are small beside their distance from the highest found hold next to none of
// it, and they are most of the modes just above the highest, which the search's steps must
// otherwise outgrow: a start taken from them as well keeps the copy and little of those. In a model
// of the search over spectra of i to i⁴ of 3,000 equations, 2 to 21 modes found and a copy planted
// at the lowest, the middle or the one below the highest, one to half the modes beyond taken, 400
// random starts each, two steps from such starts, and a third only where the lowest Ritz value of
// the two lies within three times the highest's distance from the shift, found as many as three
// steps from starts taken from the modes alone, and more where those missed many: 245 for 169 where
// 10 modes of a spectrum of i were found, 286 for 175 where 21 of i²; where none was missed, they
// took 2 to 3 solutions for 3. Within two times that distance they took fewer, but found fewer as
// well: 1942 for 1978 of 2000 where 2 modes of i were found. A copy that round-off brings in is one
// of an eigenvalue found, and a missed mode counts only below the highest found: where none found
// lies clearly below the highest, as where one mode was asked for, no copy can be missed, and the
// search is not made. A lower eigenvalue that is no copy is the operator's largest, which the
// iteration's random start holds and each of its steps raises above the others, as the search's
// steps would.
int ArpackSolver::findMissedModes() {
    ArpackSOE& system = *theArpackSOE;
    const int n = system.size, numModes = eigenvalues.Size();
    constexpr double below = 1e-9;
    // The highest mode less its round-off: a quotient below it is a missed mode's.
    const auto thresholdBelow = [&](double roundOff) {
        const double highest = eigenvalues(numModes - 1);
        return highest - std::max(below * std::abs(highest), roundOff);
    };
    const auto anyFoundBelow = [&](double threshold) {
        return std::any_of(eigenvalues.begin(), eigenvalues.end(),
                           [threshold](double value) { return value < threshold; });
    };
    if (numModes == 0 || !anyFoundBelow(thresholdBelow(0.0)))
        return 0;
    constexpr int mostSteps = 3, mostStepsOnceMissed = 60, shortSteps = 2;
    constexpr double farBeyond = 3.0, heldShare = 1e-2;
    constexpr double settled = 1e-2, balanced = 1e-13, stalling = 0.9, clear = 1e-3;
    // The first steps' iterates x₁..x₃, each of unit modal mass, and the mass products that the
    // steps took, M·x₀..M·x₃, x₀ the start; K·x₁..K·x₃ where they are formed; M·Φ; M·x and K·x
    // of the step at hand. Every entry is written before it is read, and none is filled first.
    const auto place = [n](int column) { return static_cast<std::size_t>(n) * column; };
    const auto space =
        std::make_unique_for_overwrite<double[]>(place(2 * mostSteps + 3 + numModes));
    Matrix iterates(space.get(), n, mostSteps),
        loads(space.get() + place(mostSteps), n, mostSteps + 1),
        massOfModes(space.get() + place(2 * mostSteps + 1), n, numModes), stiffnessOfIterates;
    std::vector<bool> stiffnessFormed(mostSteps);
    std::vector<double> scales(mostSteps);
    Vector x, load, ofMass, ofStiffness;
    ofMass.setData(space.get() + place(2 * mostSteps + 1 + numModes), n);
    ofStiffness.setData(space.get() + place(2 * mostSteps + 2 + numModes), n);
    // The operator's shift, of A - σ·M as the linear system holds it.
    const double shift = system.assembledShift;
    // The random start, uniform on [-1, 1), of a generator that mixes the bits of a counter
    // (splitmix64), where LAPACK's took some 180 instructions a number.
    std::uint64_t state = 0x9e3779b97f4a7c15u;
    const auto drawAtRandom = [&](Vector& into) { drawUniform(into.data(), into.Size(), state); };
    const auto takeMassOfModes = [&] {
        if (!system.multiplyByMass(eigenvectors, massOfModes))
            return false;
        system.keepMassOf(eigenvectors, massOfModes);
        return true;
    };
    // v - Φ·(M·Φ)ᵀ·v, `passes` times; `removed` the sum of the Φᵀ·M·v.
    Vector along(numModes), removed(numModes);
    const int one = 1;
    const double unit = 1.0, none = 0.0, less = -1.0;
    const auto deflate = [&](Vector& v, int passes) {
        removed.Zero();
        for (int pass = 0; pass < passes; ++pass) {
            dgemv_("T", &n, &numModes, &unit, massOfModes.data(), &n, v.data(), &one, &none,
                   along.data(), &one);
            dgemv_("N", &n, &numModes, &less, eigenvectors.data(), &n, along.data(), &one, &unit,
                   v.data(), &one);
            removed += along;
        }
    };
    if (!takeMassOfModes())
        return -1;
    // The start is not taken from the whole of the iteration's Krylov space, which in exact
    // arithmetic holds no share of a copy that it missed: in round-off it may hold most of it.
    // Under RCM in UmfPack, of a star of seven equal arms, the iteration gave six copies and
    // 93.68, and a start taken from that space left the seventh copy out of every step. It is
    // taken from the Ritz vectors beyond the wanted ones that hold at most `heldShare` of any mode
    // below the threshold; where some are, two steps whose lowest Ritz value lies three times as
    // far from the shift as the threshold and more take no third.
    const int basisWidth = lanczosBasis.noRows() == n ? lanczosBasis.noCols() : 0;
    Matrix takenShares;
    int numTaken = 0;
    const auto takeRitzPairsBeyond = [&](double threshold) {
        numTaken = 0;
        const int beyond = static_cast<int>(beyondValues.size());
        if (basisWidth == 0 || beyondShares.noRows() != basisWidth || !(threshold > beyondShift))
            return;
        // The operator's value of the threshold: every mode below it has one above this, or
        // below 0 where it lies below the shift.
        const double ofThreshold = 1.0 / (threshold - beyondShift);
        takenShares.resize(basisWidth, beyond);
        for (int k = 0; k < beyond; ++k) {
            const double value = beyondValues[k];
            const double apart = std::min(ofThreshold - value, value);
            if (!(apart > 0.0) || !(beyondBounds[k] <= heldShare * apart))
                continue;
            for (int i = 0; i < basisWidth; ++i)
                takenShares(i, numTaken) = beyondShares(i, k);
            ++numTaken;
        }
    };
    Vector basisShares(basisWidth), takenAlong(std::max(1, beyondShares.noCols()));
    const auto takeFromRitzPairs = [&](Vector& v) {
        if (numTaken == 0)
            return true;
        if (system.multiplyByMass(v, ofMass) < 0)
            return false;
        // v - V·S·Sᵀ·Vᵀ·M·v, S the shares of the Ritz vectors taken.
        dgemv_("T", &n, &basisWidth, &unit, lanczosBasis.data(), &n, ofMass.data(), &one, &none,
               basisShares.data(), &one);
        dgemv_("T", &basisWidth, &numTaken, &unit, takenShares.data(), &basisWidth,
               basisShares.data(), &one, &none, takenAlong.data(), &one);
        dgemv_("N", &basisWidth, &numTaken, &unit, takenShares.data(), &basisWidth,
               takenAlong.data(), &one, &none, basisShares.data(), &one);
        dgemv_("N", &n, &basisWidth, &less, lanczosBasis.data(), &n, basisShares.data(), &one,
               &unit, v.data(), &one);
        return true;
    };
    // A quotient keeps some ε·|K| / |M| of round-off: among the rigid-body modes of a free body,
    // which are 0 to that, none is missed.
    const double roundOff =
        1e2 * std::numeric_limits<double>::epsilon() * system.highestModeScale();
    // Rayleigh-Ritz over the iterates of the steps so far finds a missed mode that the last
    // quotient alone does not show, at no more solutions: where a copy of the mode just below the
    // highest was missed, the quotient of the third step fell below the highest in 5 to 130 of
    // 200 random starts of model spectra, the lowest Ritz value in 70 to 160. Of x_j = (A - σ·M)⁻¹
    // ·M·x_{j-1} taken from the modes, (A - σ·M)·x_j is M·x_{j-1} to the modes' residuals, so that
    // the Gram matrix of A - σ·M follows from the mass products; where its lowest value is not
    // clearly above the highest mode, it is formed of K·x, and only a value below the highest by
    // more than its round-off, which the iterates' dependence magnifies, is a missed mode's. That
    // one becomes x, and the iteration goes on from it. Empty where a product fails.
    double clearlyAbove = 0.0, threshold = 0.0, quotient = 0.0, scale = 1.0, lowestOfSteps = 0.0;
    // x_a·M·x_c of the kept iterates, a ≤ c: the Gram matrix of M, and x₁·M·x₀ at (1, 0).
    Matrix ofMassProducts(mostSteps + 1, mostSteps + 1);
    const auto ritzBelow = [&](int count) -> std::optional<bool> {
        const Vector newest(loads.column(count), n);
        for (int a = 1; a <= count; ++a)
            ofMassProducts(a, count) = searchDot(Vector(iterates.column(a - 1), n), newest);
        if (count == 1)
            ofMassProducts(1, 0) =
                searchDot(Vector(iterates.column(0), n), Vector(loads.column(0), n));
        if (count < 2)
            return false;
        Matrix mass(count, count), stiffness(count, count);
        for (int b = 1; b <= count; ++b)
            for (int a = 1; a <= b; ++a) {
                mass(a - 1, b - 1) = mass(b - 1, a - 1) = ofMassProducts(a, b);
                // Of unit mass x_b is scale_b·(A - σ·M)⁻¹·M·x_{b-1}: x_a·A·x_b is scale_b·x_a·M·
                // x_{b-1}.
                const double before = a < b    ? ofMassProducts(a, b - 1)
                                      : b == 1 ? ofMassProducts(1, 0)
                                               : ofMassProducts(b - 1, b);
                stiffness(a - 1, b - 1) = stiffness(b - 1, a - 1) =
                    scales[b - 1] * before + shift * mass(a - 1, b - 1);
            }
        const auto margin = [&](const LowestRitzPair& ritz) {
            return count *
                   (roundOff +
                    1e2 * std::numeric_limits<double>::epsilon() * std::abs(ritz.value)) /
                   ritz.smallestShare;
        };
        LowestRitzPair ritz = lowestRitzPair(stiffness, mass);
        lowestOfSteps = ritz.formed ? ritz.value : -std::numeric_limits<double>::infinity();
        if (!ritz.formed || ritz.value > clearlyAbove + margin(ritz))
            return false;
        stiffnessOfIterates.resize(n, mostSteps);
        for (int j = 0; j < count; ++j)
            if (!stiffnessFormed[j]) {
                Vector product(stiffnessOfIterates.column(j), n);
                if (system.multiplyByK(Vector(iterates.column(j), n), product) < 0)
                    return std::nullopt;
                stiffnessFormed[j] = true;
            }
        for (int b = 0; b < count; ++b)
            for (int a = 0; a <= b; ++a)
                stiffness(a, b) = stiffness(b, a) = searchDot(
                    Vector(iterates.column(a), n), Vector(stiffnessOfIterates.column(b), n));
        ritz = lowestRitzPair(stiffness, mass);
        lowestOfSteps = ritz.formed ? ritz.value : -std::numeric_limits<double>::infinity();
        if (!ritz.formed || !(ritz.value < threshold - margin(ritz)))
            return false;
        // x, M·x and K·x become the Ritz vector's, of unit modal mass.
        Vector combined(n);
        ofMass.Zero();
        ofStiffness.Zero();
        for (int j = 0; j < count; ++j) {
            const double share = ritz.combination[j];
            combined.addVector(1.0, Vector(iterates.column(j), n), share);
            ofMass.addVector(1.0, Vector(loads.column(j + 1), n), share);
            ofStiffness.addVector(1.0, Vector(stiffnessOfIterates.column(j), n), share);
        }
        x = combined;
        quotient = ritz.value;
        scale = 1.0;
        return true;
    };
    // Each missed copy is found in turn.
    for (int missed = 0; missed < numModes; ++missed) {
        const double highest = eigenvalues(numModes - 1);
        threshold = thresholdBelow(roundOff);
        if (!anyFoundBelow(threshold))
            return 0;
        clearlyAbove = threshold + clear * std::abs(highest) + roundOff;
        // The start is taken from the modes once: its first solution is taken from them twice.
        Vector& start = ofStiffness;
        drawAtRandom(start);
        takeRitzPairsBeyond(threshold);
        if (!takeFromRitzPairs(start))
            return -1;
        deflate(start, 1);
        std::fill(stiffnessFormed.begin(), stiffnessFormed.end(), false);
        double lastResidual = std::numeric_limits<double>::infinity();
        quotient = std::numeric_limits<double>::infinity();
        scale = 1.0;
        bool found = false;
        for (int step = 0; step < (found ? mostStepsOnceMissed : mostSteps); ++step) {
            // The first steps keep their iterates, and each its M·x as the load of the next.
            const bool kept = !found;
            if (kept) {
                x.setData(iterates.column(step), n);
                load.setData(loads.column(step), n);
            }
            if (step == 0) {
                if (system.multiplyByMass(start, load) < 0)
                    return -1;
            } else if (!kept) {
                // M·x of the step before, x since scaled to unit modal mass.
                searchScale(load.data(), ofMass.data(), scale, n);
            }
            x = load;
            if (system.solveShifted(x) < 0)
                return fail(-1, "ArpackSolver::solve() - the linear system failed to solve\n");
            const double solvedEnergy = searchDot(x, load);
            deflate(x, 2);
            if (system.multiplyByMass(x, ofMass) < 0)
                return -1;
            // xᵀ·M·x holds a term of every entry of x, of a row without mass as well: an entry that
            // is not finite leaves it so.
            const double modalMass = searchDot(x, ofMass);
            if (!(modalMass > 0.0) || !std::isfinite(modalMass))
                return 0;
            // With z = (K - σ·M)⁻¹·M·y and x = z - Φ·a, xᵀ·(K - σ·M)·x is zᵀ·M·y less what Φ·a
            // took, aᵀ·(Λ - σ)·a, to the modes' residuals: the quotient without a product by K.
            // Where it is not clearly above the highest mode, it is formed of K·x, which the
            // iteration needs once a mode is missed, so that what is found is as before.
            double energy = solvedEnergy;
            for (int mode = 0; mode < numModes; ++mode)
                energy -= removed(mode) * removed(mode) * (eigenvalues(mode) - shift);
            double estimate = energy / modalMass + shift;
            const bool exact = found || !(estimate > clearlyAbove);
            if (exact) {
                if (system.multiplyByK(x, ofStiffness) < 0)
                    return -1;
                estimate = searchDot(x, ofStiffness) / modalMass;
            }
            const double previous = std::exchange(quotient, estimate);
            scale = 1.0 / std::sqrt(modalMass);
            searchScale(x.data(), x.data(), scale, n);
            found = found || quotient < threshold;
            if (kept && !found) {
                scales[step] = scale;
                searchScale(loads.column(step + 1), ofMass.data(), scale, n);
                if (exact) {
                    stiffnessOfIterates.resize(n, mostSteps);
                    searchScale(stiffnessOfIterates.column(step), ofStiffness.data(), scale, n);
                    stiffnessFormed[step] = true;
                }
                const std::optional<bool> below = ritzBelow(step + 1);
                if (!below)
                    return -1;
                found = *below;
                if (!found && numTaken > 0 && step + 1 == shortSteps && threshold > shift &&
                    lowestOfSteps - shift >= farBeyond * (threshold - shift))
                    break;
            }
            if (!found) {
                if (std::abs(previous - quotient) < settled * std::abs(quotient))
                    break;
                continue;
            }
            // Once a mode is missed, the iteration goes on until its residual stops falling.
            const double stiffnessNorm = ofStiffness.Norm();
            ofStiffness.addVector(1.0, ofMass, -quotient);
            const double residual = ofStiffness.Norm();
            if (residual <= balanced * stiffnessNorm || residual > stalling * lastResidual)
                break;
            lastResidual = residual;
        }
        if (!found)
            return 0;
        const int width = numModes + 1;
        Matrix basis(n, width), stiffness(n, width), mass(n, width);
        for (int column = 0; column < width; ++column) {
            const double* from = column < numModes ? eigenvectors.column(column) : x.data();
            std::copy(from, from + n, basis.column(column));
            Vector shape(basis.column(column), n), ofK(stiffness.column(column), n),
                ofM(mass.column(column), n);
            if (system.multiplyByK(shape, ofK) < 0 || system.multiplyByMass(shape, ofM) < 0)
                return -1;
        }
        if (!ritzPairs(basis, stiffness, mass, width, false) || !takeMassOfModes())
            return 0;
    }
    return 0;
}

// The iteration orthogonalises in the inner product of M, which does not see the DOFs without
// mass: a shape can take up round-off there that nothing removes, as the massless supports of a
// model under penalties moved by 1e9 in the shapes of factors in single precision. One more
// application of the operator, z = (K - σ·M)⁻¹·M·x, is x / (λ - σ) at the DOFs with mass and gives
// the others what K makes of them. It also multiplies what x holds of another mode k by
// (λ - σ) / (λ_k - σ): at a shift just below 0, the round-off of a free frame's rigid-body motion
// in its first elastic mode came out a third of that mode's mass. The products are made
// M-orthonormal again, each against the lower ones, which takes that out; a sum of products still
// has at the DOFs without mass what K makes of it. Where the modes are the highest, the lower ones
// that were not found grow, and they are refined otherwise.
int ArpackSolver::purifyModes(bool findSmallest) {
    return findSmallest ? applyOperator() : refineHighestModes();
}

int ArpackSolver::applyOperator() {
    const int n = theArpackSOE->size;
    Vector product(n);
    for (int mode = 0; mode < eigenvalues.Size(); ++mode) {
        Vector shape(eigenvectors.column(mode), n);
        if (theArpackSOE->multiplyByMass(shape, product) < 0)
            return -1;
        const Vector massOfShape = product;
        if (theArpackSOE->solveShifted(product) < 0)
            return fail(-1, "ArpackSolver::solve() - the linear system failed to solve\n");
        // z keeps the sign of x where λ - σ is round-off below 0.
        const double sign = massOfShape.dot(product) < 0.0 ? -1.0 : 1.0;
        if (product.isFinite())
            shape.addVector(0.0, product, sign);
    }
    return orthonormalizeModes();
}

// K's rows and columns at the DOFs without mass, K₀₀, factored in a band by LU with partial
// pivoting, as the multipliers' rows leave it indefinite: what K makes of a shape there, given it
// at the DOFs with mass, x₀ = -K₀₀⁻¹·K₀ₘ·xₘ, to the round-off of K₀₀ alone.
class ArpackSolver::MasslessStiffness {
public:
    /// False where K₀₀ is singular or its band too wide to factor at a cost near the iteration's.
    bool factor(ArpackSOE& system, const std::vector<bool>& hasMass) {
        const int n = system.size;
        equations.clear();
        for (int i = 0; i < n; ++i)
            if (!hasMass[i])
                equations.push_back(i);
        size = static_cast<int>(equations.size());
        system.K.makeRows(n);
        equations = narrowBandOrder(equations, system.K.start, system.K.columns);
        positionOf.assign(n, -1);
        for (int k = 0; k < size; ++k)
            positionOf[equations[k]] = k;
        lower = upper = 0;
        for (const int row : equations)
            for (int place = system.K.start[row]; place < system.K.start[row + 1]; ++place)
                if (const int column = positionOf[system.K.columns[place]]; column >= 0) {
                    lower = std::max(lower, positionOf[row] - column);
                    upper = std::max(upper, column - positionOf[row]);
                }
        constexpr double largestWork = 1e9;
        if (static_cast<double>(size) * (lower + 1) * (lower + upper + 1) > largestWork)
            return false;
        leading = 2 * lower + upper + 1;
        band.assign(static_cast<std::size_t>(leading) * size, 0.0);
        for (const int row : equations)
            for (int place = system.K.start[row]; place < system.K.start[row + 1]; ++place)
                if (const int column = positionOf[system.K.columns[place]]; column >= 0)
                    band[lower + upper + positionOf[row] - column +
                         static_cast<std::size_t>(column) * leading] += system.K.values[place];
        pivots.assign(size, 0);
        int info = 0;
        dgbtrf_(&size, &size, &lower, &upper, band.data(), &leading, pivots.data(), &info);
        return info == 0;
    }

    /// Gives x at the DOFs without mass what K makes of it at the others.
    int extend(ArpackSOE& system, Vector& x) {
        for (const int i : equations)
            x(i) = 0.0;
        product.resize(x.Size());
        if (system.multiplyByAddedStiffness(x, product) < 0)
            return -1;
        load.resize(size);
        for (int k = 0; k < size; ++k)
            load[k] = -product(equations[k]);
        const int one = 1;
        int info = 0;
        dgbtrs_("N", &size, &lower, &upper, &one, band.data(), &leading, pivots.data(), load.data(),
                &size, &info);
        if (info != 0)
            return -1;
        for (int k = 0; k < size; ++k)
            x(equations[k]) = load[k];
        return 0;
    }

private:
    std::vector<int> equations, positionOf, pivots;
    std::vector<double> band, load;
    Vector product;
    int size = 0, lower = 0, upper = 0, leading = 1;
};

// K - σ·M over some of the equations, factored as L·D·Lᵀ in a band without pivoting: by Sylvester's
// law of inertia its negative pivots are as many as its negative eigenvalues, which tells how many
// modes lie below σ.
class ArpackSolver::ShiftedBand {
public:
    /// False where the band is too wide to factor in `mostWork` operations, or a pivot is too small
    /// beside its row for its sign to be trusted. The equations are ordered in a narrow band, or
    /// taken in their order where `ordered`.
    bool factor(ArpackSOE& system, std::vector<int> equations, double sigma, bool ordered = false,
                double mostWork = 1e10) {
        const int n = system.size;
        system.K.makeRows(n);
        system.M.makeRows(n);
        size = static_cast<int>(equations.size());
        order = ordered ? std::move(equations)
                        : narrowBandOrder(equations, system.K.start, system.K.columns);
        positionOf.assign(n, -1);
        for (int k = 0; k < size; ++k)
            positionOf[order[k]] = k;
        width = 0;
        for (const ArpackSOE::AddedMatrix* m : {&system.K, &system.M})
            for (const int row : order)
                for (int place = m->start[row]; place < m->start[row + 1]; ++place)
                    if (const int column = positionOf[m->columns[place]]; column >= 0)
                        width = std::max(width, std::abs(positionOf[row] - column));
        if (static_cast<double>(size) * (width + 1) * (width + 1) > mostWork)
            return false;
        leading = width + 1;
        band.assign(static_cast<std::size_t>(leading) * size, 0.0);
        std::vector<double> rowScale(size, 0.0);
        for (const auto& [m, fact] : {std::pair{&system.K, 1.0}, std::pair{&system.M, -sigma}})
            for (const int row : order)
                for (int place = m->start[row]; place < m->start[row + 1]; ++place)
                    if (const int column = positionOf[m->columns[place]]; column >= 0) {
                        const int i = positionOf[row];
                        rowScale[i] = std::max(rowScale[i], std::abs(fact * m->values[place]));
                        if (i >= column)
                            at(i, column) += fact * m->values[place];
                    }
        const std::optional<int> count = countNegativePivots(band, size, width, rowScale);
        numNegative = count.value_or(0);
        return count.has_value();
    }

    int numNegativePivots() const { return numNegative; }

    /// y = (K - σ·M)⁻¹·y over the equations factored; y has all of them.
    void solve(Vector& y) {
        load.resize(size);
        for (int k = 0; k < size; ++k)
            load[k] = y(order[k]);
        // L is unit lower triangular, D on its diagonal.
        const int one = 1;
        dtbsv_("L", "N", "U", &size, &width, band.data(), &leading, load.data(), &one);
        for (int j = 0; j < size; ++j)
            load[j] /= at(j, j);
        dtbsv_("L", "T", "U", &size, &width, band.data(), &leading, load.data(), &one);
        for (int k = 0; k < size; ++k)
            y(order[k]) = load[k];
    }

private:
    double& at(int i, int j) { return band[i - j + static_cast<std::size_t>(j) * leading]; }

    std::vector<int> order, positionOf;
    std::vector<double> band, load;
    int size = 0, width = 0, leading = 1, numNegative = 0;
};

// The highest modes of K·x = λ·M·x, condensed to the DOFs with mass where M is definite, are the
// largest eigenvalues of M⁻¹·K there, K's share that of x with x₀ = -K₀₀⁻¹·K₀ₘ·xₘ at the DOFs
// without mass. The iteration in that operator reaches them by products alone: the shift-inverted
// one parts them by 1/(λ - σ), which bunches the highest modes of a frame of many equal members
// closer than the round-off of its estimates, and it ran out of restarts on a frame of ten storeys
// by five bays.
class ArpackSolver::CondensedPencil {
public:
    /// False where K₀₀ or M over the DOFs with mass cannot be factored at a cost near the
    /// iteration's. `space` lists the DOFs with mass, or is empty where all have it.
    bool setUp(ArpackSOE& soe, const std::vector<int>& space, const std::vector<bool>& hasMass) {
        system = &soe;
        searchSpace = &space;
        const int n = soe.size;
        whole.resize(n);
        product.resize(n);
        return (space.empty() || massless.factor(soe, hasMass)) && factorMass();
    }

    /// Factors K - σ·M over all the equations, for `serve` to solve by; false where it cannot, as
    /// `ShiftedBand::factor`. `numBelow` is then the number of modes below σ, K₀₀ being definite.
    bool shiftTo(double sigma, int& numBelow) {
        std::vector<int> all(system->size);
        std::iota(all.begin(), all.end(), 0);
        if (!shifted.factor(*system, std::move(all), sigma))
            return false;
        numBelow = shifted.numNegativePivots();
        return true;
    }

    /// Whether K₀₀ is definite, as it is where K restrains each DOF without mass.
    bool masslessDefinite() {
        if (searchSpace->empty())
            return true;
        std::vector<int> massless;
        for (int i = 0, k = 0; i < system->size; ++i)
            if (k < static_cast<int>(searchSpace->size()) && (*searchSpace)[k] == i)
                ++k;
            else
                massless.push_back(i);
        ShiftedBand stiffness;
        return stiffness.factor(*system, std::move(massless), 0.0) &&
               stiffness.numNegativePivots() == 0;
    }

    /// y = M⁻¹·K·x with x overwritten by K·x, or y = M·x, as the iteration asks; about the shift,
    /// y = (K - σ·M)⁻¹·M·x.
    int serve(Lanczos& lanczos) {
        Vector x = lanczos.operand(0), y = lanczos.operand(1);
        if (lanczos.ido == MassProduct || (!lanczos.isRegular() && lanczos.ido == StartOperator)) {
            scatter(x);
            if (system->multiplyByMass(whole, product) < 0)
                return -1;
            gather(y);
            if (lanczos.ido == MassProduct)
                return 0;
        }
        if (!lanczos.isRegular()) {
            if (lanczos.ido == Operator)
                y = lanczos.operand(2);
            scatter(y);
            shifted.solve(whole);
            if (!whole.isFinite())
                return -1;
            for (int k = 0; k < y.Size(); ++k)
                y(k) = whole(equationOf(k));
            return 0;
        }
        scatter(x);
        if ((!searchSpace->empty() && massless.extend(*system, whole) < 0) ||
            system->multiplyByAddedStiffness(whole, product) < 0)
            return -1;
        gather(y);
        x = y;
        return solveMass(y);
    }

private:
    int dimension() const {
        return searchSpace->empty() ? system->size : static_cast<int>(searchSpace->size());
    }
    int equationOf(int k) const { return searchSpace->empty() ? k : (*searchSpace)[k]; }
    void scatter(const Vector& x) {
        if (searchSpace->empty()) {
            whole = x;
            return;
        }
        whole.Zero();
        for (int k = 0; k < x.Size(); ++k)
            whole((*searchSpace)[k]) = x(k);
    }
    void gather(Vector& y) const {
        for (int k = 0; k < y.Size(); ++k)
            y(k) = product(equationOf(k));
    }

    /// M over the DOFs with mass: its diagonal where it has no other entries, else the Cholesky
    /// factor of its band.
    bool factorMass() {
        const int n = system->size, size = dimension();
        ArpackSOE::AddedMatrix& mass = system->M;
        mass.makeRows(n);
        std::vector<int> equations(size);
        for (int k = 0; k < size; ++k)
            equations[k] = equationOf(k);
        std::vector<int> positionOf(n, -1);
        for (int k = 0; k < size; ++k)
            positionOf[equations[k]] = k;
        bool diagonalOnly = true;
        for (const int row : equations)
            for (int place = mass.start[row]; place < mass.start[row + 1]; ++place)
                diagonalOnly =
                    diagonalOnly && (mass.columns[place] == row || mass.values[place] == 0.0);
        if (!diagonalOnly) {
            equations = narrowBandOrder(equations, mass.start, mass.columns);
            for (int k = 0; k < size; ++k)
                positionOf[equations[k]] = k;
        }
        bandOf.resize(size);
        for (int k = 0; k < size; ++k)
            bandOf[k] = positionOf[equationOf(k)];
        width = 0;
        for (const int row : equations)
            for (int place = mass.start[row]; place < mass.start[row + 1]; ++place)
                if (mass.values[place] != 0.0)
                    width = std::max(width,
                                     std::abs(positionOf[row] - positionOf[mass.columns[place]]));
        constexpr double largestWork = 1e9;
        if (static_cast<double>(size) * (width + 1) * (width + 1) > largestWork)
            return false;
        leading = width + 1;
        band.assign(static_cast<std::size_t>(leading) * size, 0.0);
        for (const int row : equations)
            for (int place = mass.start[row]; place < mass.start[row + 1]; ++place) {
                const int i = positionOf[row], j = positionOf[mass.columns[place]];
                if (i >= j)
                    band[i - j + static_cast<std::size_t>(j) * leading] += mass.values[place];
            }
        int info = 0;
        if (width == 0) {
            // M is definite there where each of its diagonal entries is above 0.
            for (const double value : band)
                if (!(value > 0.0) || !std::isfinite(value))
                    return false;
            return true;
        }
        dpbtrf_("L", &size, &width, band.data(), &leading, &info);
        return info == 0;
    }

    int solveMass(Vector& y) {
        const int size = dimension();
        load.resize(size);
        for (int k = 0; k < size; ++k)
            load[bandOf[k]] = y(k);
        if (width == 0) {
            for (int k = 0; k < size; ++k)
                load[k] /= band[k];
        } else {
            const int one = 1;
            int info = 0;
            dpbtrs_("L", &size, &width, &one, band.data(), &leading, load.data(), &size, &info);
            if (info != 0)
                return -1;
        }
        for (int k = 0; k < size; ++k)
            y(k) = load[bandOf[k]];
        return y.isFinite() ? 0 : -1;
    }

    ArpackSOE* system = nullptr;
    const std::vector<int>* searchSpace = nullptr;
    MasslessStiffness massless;
    ShiftedBand shifted;
    Vector whole, product;
    std::vector<int> bandOf;
    std::vector<double> band, load;
    int width = 0, leading = 1;
};

namespace {
/// The largest error, relative to an eigenvalue, that the iterations for the highest modes are
/// trusted with.
constexpr double largestValueError = 1e-10;
} // namespace

void ArpackSolver::searchAmongMassive() {
    const int n = theArpackSOE->size;
    const std::vector<bool> hasMass = theArpackSOE->equationsWithMass();
    searchSpace.clear();
    for (int i = 0; i < n; ++i)
        if (hasMass[i])
            searchSpace.push_back(i);
    if (static_cast<int>(searchSpace.size()) == n)
        searchSpace.clear();
}

bool ArpackSolver::findHighestByProducts(int numModes) {
    const int withMass = theArpackSOE->numEquationsWithMass();
    if (withMass <= numModes)
        return false;
    searchAmongMassive();
    whole.resize(theArpackSOE->size);
    wholeProduct.resize(theArpackSOE->size);
    HeldMessages held;
    if (!findHighestOfStiffness(numModes, withMass) || finishModes(false) < 0)
        return false;
    held.release();
    return true;
}

// Beside Lagrange multipliers K₀₀ holds the multipliers' rows, singular where the constraints tie
// DOFs with mass alone, and the iteration in M⁻¹·K has no condensed problem over the bordered
// matrix: a frame of 4 storeys by 170 bays whose floors equalDOF ties ran the shift-inverted one
// out of its Arnoldi factorization in 20 s. The highest modes of the bordered pencil are those of
// Tᵀ·K·T and Tᵀ·M·T over the motions u = T·q that the constraints leave, as under constraints
// Transformation: the iteration runs there, and its shapes are taken back to all the equations,
// the multipliers 0, as the check judges the DOFs alone.
bool ArpackSolver::findHighestConstrained(int numModes, int& modelModes) {
    ArpackSOE& system = *theArpackSOE;
    const int n = system.size;
    system.K.makeRows(n);
    system.M.makeRows(n);
    const auto rowsOf = [](const ArpackSOE::AddedMatrix& m) {
        return ConstrainedSpace::Rows{m.start, m.columns, m.values};
    };
    ConstrainedSpace space;
    const Vector massDiagonal = system.massDiagonal();
    if (!system.K.complete || !space.form(n, system.multipliers, rowsOf(system.K),
                                          std::span(massDiagonal.begin(), massDiagonal.end())))
        return false;
    ArpackSOE constrained;
    constrained.size = space.size();
    for (auto [from, into] :
         {std::pair{&system.K, &constrained.K}, std::pair{&system.M, &constrained.M}})
        for (const auto& [row, column, value] : space.project(rowsOf(*from)))
            into->add(row, column, value);
    constrained.K.forEachAdded([&](int row, int column, double value) {
        if (row == column)
            constrained.largestStiffness = std::max(constrained.largestStiffness, std::abs(value));
    });
    // A floor whose mass is on the nodes that a rigid diaphragm ties has three modes, of its
    // master's coordinates, however many of its equations have mass: asked for four, the search
    // gave -3.6e33 for the first.
    modelModes = coordinatesWithMass(constrained);
    if (numModes > modelModes)
        return false;
    ArpackSolver solver(&constrained);
    if (!solver.findHighestByProducts(numModes))
        return false;
    eigenvalues = solver.eigenvalues;
    eigenvectors.resize(n, numModes);
    // The multipliers are the constraints' forces, which balance the modes at the DOFs that they
    // hold: left 0, a support's reaction stood unbalanced, and beside bars 1e12 apart the check
    // took it for round-off that held the support, refusing a chain's modes.
    Matrix residuals(n, numModes);
    Vector ofMass(n);
    for (int mode = 0; mode < numModes; ++mode) {
        Vector shape(eigenvectors.column(mode), n), residual(residuals.column(mode), n);
        space.expand(solver.eigenvectors.column(mode), shape.data());
        if (system.multiplyByAddedStiffness(shape, residual) < 0 ||
            system.multiplyByMass(shape, ofMass) < 0)
            return false;
        residual.addVector(1.0, ofMass, -eigenvalues(mode));
    }
    return space.balance(rowsOf(system.K), residuals.data(), eigenvectors.data(), numModes);
}

// About a shift σ the iteration finds the modes nearest it, which are the lowest only where no
// eigenvalue lies below σ. A model that leans past its buckling load under its own weight has a
// tangent that is not definite: of a column on soft springs, -6.708 lies below 0 and 0.05034 is
// the mode nearest it. The negative pivots of an L·D·Lᵀ of K - σ·M count the
// eigenvalues below σ; each Lagrange multiplier adds one to those of the constraints' modes. They
// are counted where some element's stiffness is not semi-definite, and where there are some, the
// modes are sought again about a shift below them all, lowered until the factors at it show none
// below.
int ArpackSolver::findModesBelowShift(int numModes, int withMass) {
    ArpackSOE& system = *theArpackSOE;
    if (system.stiffnessSemidefinite || !system.K.complete)
        return 0;
    const double sigma = system.assembledShift;
    int numMultipliers = 0;
    const std::vector<int> all = orderAfterTiedEquations(numMultipliers);
    const bool ordered = !system.multipliers.empty();
    ShiftedBand shifted;
    // A band too wide, or a pivot of round-off, as of a free body at 0, leaves the count unknown.
    // A count of a space frame of 2,000 equations takes a fifth of the time of its lowest mode; one
    // of some tenth of a second bounds it. Where the iteration's own factors tell, they count.
    constexpr double mostWork = 1e9;
    const int numBelow = countBelowShiftByFactors();
    if (numBelow == 0 || (numBelow < 0 && (!shifted.factor(system, all, sigma, ordered, mostWork) ||
                                           shifted.numNegativePivots() - numMultipliers <= 0)))
        return 0;
    // A mode below σ that was not found lies farther from σ than every mode found.
    double lowest = sigma, farthest = 0.0;
    for (const double value : eigenvalues) {
        lowest = std::min(lowest, value);
        farthest = std::max(farthest, std::abs(value - sigma));
    }
    // The first step is the farthest mode found, and only where that is 0 some round-off of the
    // highest mode: beside supports held by penalties of 1e100 that round-off is 1e88, and a
    // shift so far below the modes left them no digit. Steps from the farthest mode go on until
    // they reach as low as those from the round-off would.
    constexpr double roundOff = 1e-12;
    const double roundOffStep = roundOff * system.highestModeScale();
    double step = std::max(farthest, std::abs(sigma));
    if (!(step > 0.0))
        step = roundOffStep;
    // Forty steps lower the shift by 1e24 times the first, after those that reach the round-off.
    constexpr double growth = 4.0;
    constexpr int mostExtraTrials = 200;
    int mostTrials = 40;
    if (step < roundOffStep && std::isfinite(roundOffStep))
        mostTrials += static_cast<int>(std::min<double>(
            mostExtraTrials, std::ceil(std::log(roundOffStep / step) / std::log(growth))));
    double below = sigma;
    bool noneBelow = false;
    for (int trial = 0; trial < mostTrials && !noneBelow; ++trial, step *= growth) {
        below = lowest - step;
        noneBelow = shifted.factor(system, all, below, ordered, mostWork) &&
                    shifted.numNegativePivots() == numMultipliers;
    }
    if (!noneBelow)
        return fail(-1, "ArpackSolver::solve() - the stiffness is not positive definite, and no "
                        "shift below its lowest mode was found\n");
    const int ncv = std::min(withMass, numModes + std::max(numModes, 20));
    Lanczos lanczos(system.size, numModes, ncv, true);
    lanczos.tol = tolerance();
    belowAll = &shifted;
    heldByMultiplier.assign(system.size, true);
    for (const int equation : all)
        heldByMultiplier[equation] = false;
    const int result = iterate(lanczos, false);
    belowAll = nullptr;
    if (result < 0)
        return result;
    lanczosBasis = Matrix();
    lanczos.extract(eigenvalues, eigenvectors, below);
    if (lanczos.info != 0)
        return fail(-std::abs(lanczos.info), "ArpackSolver::Error with dseupd_", lanczos.info,
                    extractionErrorText(lanczos.info));
    return 0;
}

// The linear system factored K - σ·M for the iteration. Where its factors are an L·D·Lᵀ, their
// pivots count the eigenvalues below σ as the band's would, each sign trusted by the same test.
// Under Lagrange the count would hold the multipliers' own, which the band leaves out.
int ArpackSolver::countBelowShiftByFactors() {
    ArpackSOE& system = *theArpackSOE;
    const int n = system.size;
    std::vector<double> pivots;
    if (!system.multipliers.empty() || !system.theSOE || system.theSOE->getNumEqn() != n ||
        !system.theSOE->symmetricPivots(pivots))
        return -1;
    system.K.makeRows(n);
    system.M.makeRows(n);
    std::vector<double> rowScale(n, 0.0);
    for (const auto& [m, fact] :
         {std::pair{&system.K, 1.0}, std::pair{&system.M, -system.assembledShift}})
        for (int row = 0; row < n; ++row)
            for (int place = m->start[row]; place < m->start[row + 1]; ++place)
                rowScale[row] = std::max(rowScale[row], std::abs(fact * m->values[place]));
    int numNegative = 0;
    for (int i = 0; i < n; ++i) {
        if (!isTrustedPivot(pivots[i], rowScale[i]))
            return -1;
        numNegative += pivots[i] < 0.0;
    }
    return numNegative;
}

// A multiplier's row is 0 on the diagonal, which a factor without pivoting cannot take first. A
// support's multiplier holds one DOF at 0: the two leave the modes of the others, as a fixed DOF
// does, and are left out. Any other multiplier is factored after the DOFs that its constraint
// ties, where what their pivots leave there is the constraint's own stiffness.
std::vector<int> ArpackSolver::orderAfterTiedEquations(int& numMultipliers) {
    ArpackSOE& system = *theArpackSOE;
    const int n = system.size;
    std::vector<int> all(n);
    std::iota(all.begin(), all.end(), 0);
    numMultipliers = 0;
    if (system.multipliers.empty())
        return all;
    system.K.makeRows(n);
    std::vector<bool> isMultiplier(n, false), held(n, false);
    for (const int equation : system.multipliers)
        if (equation >= 0 && equation < n)
            isMultiplier[equation] = true;
    const auto tiedBy = [&](int row, auto&& visit) {
        for (int place = system.K.start[row]; place < system.K.start[row + 1]; ++place)
            if (const int column = system.K.columns[place]; !isMultiplier[column])
                visit(column);
    };
    for (int i = 0; i < n; ++i)
        if (isMultiplier[i]) {
            int numTied = 0, tied = -1;
            tiedBy(i, [&](int column) { ++numTied, tied = column; });
            if (numTied == 1 && !held[tied])
                held[i] = held[tied] = true;
            else
                ++numMultipliers;
        }
    std::vector<int> free;
    for (int i = 0; i < n; ++i)
        if (!isMultiplier[i] && !held[i])
            free.push_back(i);
    free = narrowBandOrder(free, system.K.start, system.K.columns);
    std::vector<int> key(n, 0);
    for (int k = 0; k < static_cast<int>(free.size()); ++k)
        key[free[k]] = 2 * k;
    all.clear();
    for (int i = 0; i < n; ++i)
        if (!held[i]) {
            all.push_back(i);
            if (isMultiplier[i])
                tiedBy(i, [&](int column) { key[i] = std::max(key[i], key[column] + 1); });
        }
    std::stable_sort(all.begin(), all.end(), [&](int a, int b) { return key[a] < key[b]; });
    return all;
}

bool ArpackSolver::findHighestOfStiffness(int numModes, int withMass) {
    CondensedPencil condensed;
    if (!condensed.setUp(*theArpackSOE, searchSpace, theArpackSOE->equationsWithMass()))
        return false;
    const int dimension =
        searchSpace.empty() ? theArpackSOE->size : static_cast<int>(searchSpace.size());
    // Products cost little beside the solutions of the shifted iteration, and a wide subspace
    // parts the bunched highest modes in few restarts.
    const int ncv = std::min(withMass, std::max(2 * numModes + 1, numModes + 40));
    if (ncv <= numModes)
        return false;
    Lanczos lanczos = Lanczos::ofStiffness(dimension, numModes, ncv);
    lanczos.tol = tolerance();
    // The messages of an iteration given up for the shifted one are not shown.
    HeldMessages held;
    pencil = &condensed;
    int result = iterate(lanczos, true);
    pencil = nullptr;
    if (result == stalled)
        return findHighestBelowShift(condensed, numModes, withMass, lanczos.largestRitzValue());
    if (result < 0)
        return false;
    Vector values;
    Matrix shapes;
    lanczos.extract(values, shapes, 0.0);
    if (lanczos.info != 0 || !values.isFinite())
        return false;
    // The products err by some ε·|M⁻¹·K|, near ε times the highest mode, in each eigenvalue: a
    // portal whose stiff beam turned at 4.8e13 gave its mode of 16177.335 six digits. Modes so far
    // below the highest are left to the shifted iteration, which errs in them by their own share.
    const double highest = *std::max_element(values.begin(), values.end());
    for (const double value : values)
        if (!(highest * Lanczos::precision <= largestValueError * std::abs(value))) {
            highestOfProducts = std::move(values);
            highestShapesOfProducts = std::move(shapes);
            return false;
        }
    eigenvalues = std::move(values);
    eigenvectors = std::move(shapes);
    held.release();
    return true;
}

// About 0 the shifted iteration's operator has the highest modes' 1/λ within its own round-off,
// some ε·|K⁻¹·M|, of 0, where the products of M⁻¹·K part them by far: of a lattice pinned at one
// node, whose bars of 1e9 beside bars of 100 gave modes of 5e8 and 1e9 above 249.4 and 7e-8
// below, the highest five came out 83.44 132.5 164.6 249.4 5e8 with success, the mode of 1e9 lost.
// A mode of the products above the lowest that the shifted iteration found, whose shape is
// M-orthogonal to all it found, was missed there; its eigenvalue and shape are the products' own,
// which err by some ε times the highest mode, and the highest of all are kept, for the check to
// judge. Only where that error leaves the mode its digits: beside a bar of 1e30, whose mode is
// 2e30, the products gave a lattice's mode of 1.00000011e9 as 1.000414e9, and the check took that
// for a highest mode that the shifted iteration gave right.
void ArpackSolver::takeMissedHighest() {
    const int numModes = eigenvalues.Size(), rows = eigenvectors.noRows();
    if (highestOfProducts.Size() == 0 || numModes == 0 || highestShapesOfProducts.noRows() != rows)
        return;
    // The share of a shape's modal mass that the modes found may hold of it, each M-orthonormal.
    constexpr double apartShare = 1e-2;
    const double lowestFound = *std::min_element(eigenvalues.begin(), eigenvalues.end());
    double highest = 0.0;
    for (const double value : highestOfProducts)
        highest = std::max(highest, std::abs(value));
    // Where the products' round-off leaves the lowest found no digit, as beside a stiff part
    // beyond the digits of a double, their modes are not taken: the check's refinement of the
    // others beside them takes their round-off up.
    if (!(highest * Lanczos::precision < lowestFound))
        return;
    const int n = theArpackSOE->size;
    Vector x(n), product(n);
    // Each mode as its value and the column of its shape, of the shifted iteration (first) or of
    // the products (second).
    std::vector<std::pair<double, std::pair<int, int>>> modes;
    for (int mode = 0; mode < numModes; ++mode)
        modes.push_back({eigenvalues(mode), {0, mode}});
    for (int j = 0; j < highestOfProducts.Size(); ++j) {
        const double value = highestOfProducts(j);
        if (!(value > lowestFound) ||
            !(highest * Lanczos::precision <= largestValueError * std::abs(value)))
            continue;
        x.Zero();
        for (int k = 0; k < rows; ++k)
            x(searchSpace.empty() ? k : searchSpace[k]) = highestShapesOfProducts(k, j);
        if (theArpackSOE->multiplyByMass(x, product) < 0)
            return;
        const auto at = [&](int k) { return searchSpace.empty() ? k : searchSpace[k]; };
        double held = 0.0, own = 0.0;
        std::vector<double> along(numModes, 0.0);
        for (int mode = 0; mode < numModes; ++mode) {
            for (int k = 0; k < rows; ++k)
                along[mode] += eigenvectors(k, mode) * product(at(k));
            held += along[mode] * along[mode];
        }
        for (int k = 0; k < rows; ++k)
            own += highestShapesOfProducts(k, j) * product(at(k));
        if (!(held < apartShare * own))
            continue;
        // Kept M-orthogonal to the modes found, the shape takes up what round-off left of them
        // in it, which the orthonormalization of the check would otherwise take from theirs: a
        // share of 1e-12 of a mode of 2e30 in one of 1e9 moves its quotient by 2e-3.
        double* shape = highestShapesOfProducts.column(j);
        for (int mode = 0; mode < numModes; ++mode)
            for (int k = 0; k < rows; ++k)
                shape[k] -= along[mode] * eigenvectors(k, mode);
        const double scale = 1.0 / std::sqrt(own - held);
        for (int k = 0; k < rows; ++k)
            shape[k] *= scale;
        modes.push_back({value, {1, j}});
    }
    if (static_cast<int>(modes.size()) == numModes)
        return;
    std::stable_sort(modes.begin(), modes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Vector values(numModes);
    Matrix shapes(rows, numModes);
    const int first = static_cast<int>(modes.size()) - numModes;
    for (int mode = 0; mode < numModes; ++mode) {
        const auto& [value, from] = modes[static_cast<std::size_t>(first + mode)];
        values(mode) = value;
        const Matrix& source = from.first == 0 ? eigenvectors : highestShapesOfProducts;
        std::copy_n(source.column(from.second), rows, shapes.column(mode));
    }
    eigenvalues = std::move(values);
    eigenvectors = std::move(shapes);
}

// About a shift σ above the highest mode, the operator (K - σ·M)⁻¹·M of the condensed problem has
// the largest eigenvalues in magnitude, 1/(λ - σ), at the highest modes, parted by far more than
// M⁻¹·K parts them: a shift 1e-3 above a gap of 1e-4 of the highest makes of it a gap of a tenth.
// The shift is raised above the largest Ritz value of the iteration in M⁻¹·K until the factors of
// K - σ·M show no mode above it, and the modes found are those of the model where the factors at a
// shift just below the lowest of them show as many modes above as were found: none was missed.
bool ArpackSolver::findHighestBelowShift(CondensedPencil& condensed, int numModes, int withMass,
                                         double estimate) {
    if (!std::isfinite(estimate) || !condensed.masslessDefinite())
        return false;
    const double scale = estimate != 0.0 ? std::abs(estimate) : theArpackSOE->highestModeScale();
    double sigma = estimate;
    int numBelow = -1;
    for (double margin = 1e-3; numBelow != withMass; margin *= 10.0) {
        constexpr double widestMargin = 10.0;
        if (margin > widestMargin)
            return false;
        sigma = estimate + margin * scale;
        // A pivot of round-off, where σ falls on a mode, leaves the count unknown.
        if (!condensed.shiftTo(sigma, numBelow))
            numBelow = -1;
        else if (numBelow > withMass)
            return false;
    }
    const int dimension =
        searchSpace.empty() ? theArpackSOE->size : static_cast<int>(searchSpace.size());
    // Where more modes lie above the lowest found than were asked for, as where it is one of two
    // equal ones, as many are sought again as the factors show there, once, and the highest of
    // them kept: any of equal modes is one of the highest.
    int wanted = numModes;
    for (int attempt = 0;; ++attempt) {
        const int ncv = std::min(withMass, wanted + std::max(wanted, 20));
        if (ncv <= wanted)
            return false;
        Lanczos lanczos(dimension, wanted, ncv, true);
        lanczos.tol = tolerance();
        pencil = &condensed;
        const int result = iterate(lanczos, true);
        pencil = nullptr;
        if (result < 0)
            return false;
        Vector values;
        Matrix shapes;
        lanczos.extract(values, shapes, sigma);
        if (lanczos.info != 0 || !values.isFinite())
            return false;
        // The solutions err by some ε / (σ - λ₁) in 1/(λ - σ), λ₁ the highest mode, and so by
        // ε·(σ - λ)² / (σ - λ₁) in λ.
        const double highest = *std::max_element(values.begin(), values.end());
        for (const double value : values)
            if (!(Lanczos::precision * (sigma - value) * (sigma - value) <=
                  largestValueError * std::abs(value) * (sigma - highest)))
                return false;
        // A mode of the operator is a mode of the model to the round-off of the factors.
        constexpr double below = 1e-8;
        const double lowest = *std::min_element(values.begin(), values.end());
        int numBelowLowest = -1;
        if (!condensed.shiftTo(lowest - below * std::abs(sigma), numBelowLowest))
            return false;
        const int numAbove = withMass - numBelowLowest;
        if (numAbove == wanted) {
            std::vector<int> order(wanted);
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&values](int i, int j) { return values(i) < values(j); });
            eigenvalues.resize(numModes);
            eigenvectors.resize(dimension, numModes);
            for (int mode = 0; mode < numModes; ++mode) {
                const int from = order[wanted - numModes + mode];
                eigenvalues(mode) = values(from);
                std::copy_n(shapes.column(from), dimension, eigenvectors.column(mode));
            }
            return true;
        }
        // The count factored K - σ·M at its own shift.
        constexpr int mostMoreModes = 8;
        if (attempt > 0 || numAbove < wanted || numAbove > numModes + mostMoreModes ||
            !condensed.shiftTo(sigma, numBelow))
            return false;
        wanted = numAbove;
    }
}

// The highest modes are the operator's smallest eigenvalues, 1/(λ - σ): the solutions that the
// iteration makes err by some ε·‖A‖ in the directions of the lowest modes, which the operator
// magnifies, and its shapes keep that error. Beside a beam a thousand times as stiff as the
// columns, the highest mode of a portal kept 1e-8 of its modal mass in the sway, which weighs
// ten thousand times as much. What a shape φ holds of a mode k far below it, eₖ, is in its residual
// r = K·φ - λ·M·φ as (λₖ - λ)·eₖ·M·φₖ, near -λ·eₖ·M·φₖ, and r is a product, accurate to the
// round-off of the highest modes: t = D⁻¹·r / λ, D the diagonal of M, is that error, where a
// solution would magnify it with its own. Each step takes as the modes the highest Rayleigh-Ritz
// pairs of K and M over the shapes, their t and the t of the steps before, a block Davidson
// iteration, each vector given at the DOFs without mass what K makes of it there: otherwise K·x
// there is no part of the pencil's, and a highest pair takes it up.
int ArpackSolver::refineHighestModes() {
    // Processes that share a model share its products and solutions, and refine nothing alone.
    ArpackSOE& system = *theArpackSOE;
    if (system.processes.getProcessID() >= 0)
        return 0;
    const int n = system.size, numModes = eigenvalues.Size();
    const std::vector<bool> hasMass = system.equationsWithMass();
    const bool someWithoutMass = std::find(hasMass.begin(), hasMass.end(), false) != hasMass.end();
    MasslessStiffness massless;
    // The iteration over all the DOFs gives what K makes of a shape at the DOFs without mass.
    if (someWithoutMass && !massless.factor(system, hasMass))
        return searchSpace.empty() ? 0 : applyOperator();
    for (int mode = 0; mode < numModes && someWithoutMass; ++mode) {
        Vector shape(eigenvectors.column(mode), n);
        if (massless.extend(system, shape) < 0)
            return -1;
    }
    const Vector diagonal = system.massDiagonal();
    // Each step leaves of an error in mode k some λₖ / λ.
    constexpr int mostSteps = 8;
    constexpr double settled = 1e-13;
    // The corrections of the steps before are kept beside the new ones, up to `keptSteps` of
    // them: where the highest modes lie close together, each step's corrections alone part them
    // by no more than their ratio, 0.98 for the two highest of a free portal.
    constexpr int keptSteps = 2;
    const int width = (2 + keptSteps) * numModes;
    const std::size_t block = static_cast<std::size_t>(n) * numModes;
    Matrix basis(n, width), stiffness(n, width), mass(n, width);
    Matrix kept(n, keptSteps * numModes), keptStiffness(n, keptSteps * numModes),
        keptMass(n, keptSteps * numModes);
    int numKept = 0;
    const Vector found = eigenvalues;
    const Matrix foundShapes = eigenvectors;
    const auto withProducts = [&](int column) {
        Vector x(basis.column(column), n), ofStiffness(stiffness.column(column), n),
            ofMass(mass.column(column), n);
        if (someWithoutMass && massless.extend(system, x) < 0)
            return -1;
        if (system.multiplyByAddedStiffness(x, ofStiffness) < 0 ||
            system.multiplyByMass(x, ofMass) < 0)
            return -1;
        return 0;
    };
    // The modes are those of the step that leaves the largest residual, |K·φ - λ·M·φ| over |K·φ|,
    // least: a step from shapes balanced to round-off takes up the round-off of their residuals as
    // errors, which may take a mode apart again, and the first from shapes of two modes that the
    // iteration left mixed may raise it before the next lowers it.
    double bestShare = std::numeric_limits<double>::infinity();
    Vector bestValues;
    Matrix bestShapes;
    for (int step = 0;; ++step) {
        double share = 0.0;
        for (int j = 0; j < numModes; ++j) {
            std::copy_n(eigenvectors.column(j), n, basis.column(j));
            if (withProducts(j) < 0)
                return -1;
            const Vector shape(basis.column(j), n), ofStiffness(stiffness.column(j), n),
                ofMass(mass.column(j), n);
            const double quotient = shape.dot(ofStiffness) / shape.dot(ofMass);
            Vector error(basis.column(numModes + j), n);
            for (int i = 0; i < n; ++i)
                error(i) = diagonal(i) > 0.0
                               ? (ofStiffness(i) - quotient * ofMass(i)) / (diagonal(i) * quotient)
                               : 0.0;
            if (!std::isfinite(quotient) || !error.isFinite())
                error.Zero();
            Vector residual = ofStiffness;
            residual.addVector(1.0, ofMass, -quotient);
            share = std::max(share, residual.Norm() / ofStiffness.Norm());
            if (withProducts(numModes + j) < 0)
                return -1;
        }
        if (share < bestShare) {
            bestShare = share;
            bestValues = eigenvalues;
            bestShapes = eigenvectors;
        }
        if (share <= settled || step == mostSteps)
            break;
        // The earlier corrections follow the new ones, and the new ones take the first place of
        // those kept.
        const std::size_t earlier = block * numKept;
        for (auto [from, into] : {std::pair{&kept, &basis}, std::pair{&keptStiffness, &stiffness},
                                  std::pair{&keptMass, &mass}}) {
            std::copy_n(from->data(), earlier, into->column(2 * numModes));
            std::copy_backward(from->data(), from->data() + block * (keptSteps - 1),
                               from->data() + block * keptSteps);
            std::copy_n(into->column(numModes), block, from->data());
        }
        const int used = (2 + numKept) * numModes;
        numKept = std::min(numKept + 1, keptSteps);
        if (!ritzPairs(basis, stiffness, mass, used))
            break;
    }
    if (bestShare < std::numeric_limits<double>::infinity()) {
        eigenvalues = bestValues;
        eigenvectors = bestShapes;
    }
    // The steps take each shape to the mode nearest it, and the iteration, converged, left its
    // shapes nearest the highest: modes balanced to round-off are kept, as those of a free portal
    // whose iteration gave 936936 for its highest mode, 677642. Short of that, the Rayleigh-Ritz
    // values lie above the iteration's eigenvalues: one far below was no mode of the model, as an
    // eigenvalue of 1e47 of a shape that the DOFs without mass carried, and the iteration's own is
    // kept for the check to judge. From the vectors of an iteration that stalled, the steps found
    // the lowest modes of frames, balanced to round-off, in place of the highest.
    constexpr double balanced = 1e-10, largestFall = 1e-3;
    for (int mode = 0; mode < numModes && !(bestShare <= balanced); ++mode)
        if (!(eigenvalues(mode) >= found(mode) - largestFall * std::abs(found(mode)))) {
            eigenvalues = found;
            eigenvectors = foundShapes;
            break;
        }
    return 0;
}

// Modified Gram-Schmidt in the inner product of M, twice, makes the columns M-orthonormal; the
// products follow, as they are linear in the columns. A column that those before it hold to
// round-off is dropped.
bool ArpackSolver::ritzPairs(Matrix& basis, Matrix& stiffness, Matrix& mass, int width,
                             bool highest) {
    const int n = basis.noRows(), numModes = eigenvalues.Size();
    constexpr double dependent = 1e-10;
    int kept = 0;
    for (int j = 0; j < width; ++j) {
        Vector column(basis.column(j), n), ofMass(mass.column(j), n),
            ofStiffness(stiffness.column(j), n);
        const double before = column.dot(ofMass);
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < kept; ++i) {
                const double share = Vector(basis.column(i), n).dot(ofMass);
                column.addVector(1.0, Vector(basis.column(i), n), -share);
                ofMass.addVector(1.0, Vector(mass.column(i), n), -share);
                ofStiffness.addVector(1.0, Vector(stiffness.column(i), n), -share);
            }
        const double own = column.dot(ofMass);
        if (!(own > dependent * dependent * before) || !std::isfinite(own))
            continue;
        const double scale = 1.0 / std::sqrt(own);
        for (Matrix* m : {&basis, &mass, &stiffness}) {
            const double* from = m->column(j);
            double* into = m->column(kept);
            for (int k = 0; k < n; ++k)
                into[k] = scale * from[k];
        }
        ++kept;
    }
    if (kept < numModes)
        return false;
    Matrix projected(kept, kept);
    for (int j = 0; j < kept; ++j)
        for (int i = 0; i <= j; ++i) {
            const double a = Vector(basis.column(i), n).dot(Vector(stiffness.column(j), n));
            const double b = Vector(basis.column(j), n).dot(Vector(stiffness.column(i), n));
            projected(i, j) = projected(j, i) = 0.5 * (a + b);
        }
    Vector values(kept), work(std::max(1, 3 * kept));
    const int lwork = work.Size();
    int info = 0;
    dsyev_("V", "U", &kept, projected.data(), &kept, values.data(), work.data(), &lwork, &info);
    if (info != 0 || !values.isFinite())
        return false;
    for (int mode = 0; mode < numModes; ++mode) {
        const int ritz = highest ? kept - numModes + mode : mode;
        eigenvalues(mode) = values(ritz);
        Vector shape(eigenvectors.column(mode), n);
        shape.Zero();
        for (int i = 0; i < kept; ++i)
            shape.addVector(1.0, Vector(basis.column(i), n), projected(i, ritz));
    }
    return true;
}

// Modified Gram-Schmidt in the inner product of M, twice, which leaves each shape orthogonal to the
// lower ones to round-off whatever share of them it held.
int ArpackSolver::orthonormalizeModes() {
    const int n = theArpackSOE->size, numModes = eigenvalues.Size();
    Matrix massOfModes(n, numModes);
    for (int mode = 0; mode < numModes; ++mode) {
        Vector shape(eigenvectors.column(mode), n);
        for (int pass = 0; pass < 2; ++pass)
            for (int lower = 0; lower < mode; ++lower)
                shape.addVector(1.0, Vector(eigenvectors.column(lower), n),
                                -Vector(massOfModes.column(lower), n).dot(shape));
        Vector massOfShape(massOfModes.column(mode), n);
        if (theArpackSOE->multiplyByMass(shape, massOfShape) < 0)
            return -1;
        const double modalMass = shape.dot(massOfShape);
        if (!(modalMass > 0.0) || !std::isfinite(modalMass))
            continue;
        const double scale = 1.0 / std::sqrt(modalMass);
        shape *= scale;
        massOfShape *= scale;
    }
    return 0;
}

// The coordinates of the projected mass that have some: the modes that the motions the
// constraints leave hold.
int ArpackSolver::coordinatesWithMass(const ArpackSOE& constrained) {
    std::vector<bool> hasMass(constrained.size, false);
    constrained.M.forEachAdded([&](int row, int column, double value) {
        if (row == column && value != 0.0 && row >= 0 && row < constrained.size)
            hasMass[row] = true;
    });
    return static_cast<int>(std::count(hasMass.begin(), hasMass.end(), true));
}

int ArpackSolver::countModesOfModel() const {
    ArpackSOE& system = *theArpackSOE;
    if (system.processes.getProcessID() >= 0)
        return -1;
    if (system.multipliers.empty())
        return system.numEquationsWithMass();
    const int n = system.size;
    system.K.makeRows(n);
    const auto rowsOf = [](const ArpackSOE::AddedMatrix& m) {
        return ConstrainedSpace::Rows{m.start, m.columns, m.values};
    };
    ConstrainedSpace space;
    const Vector massDiagonal = system.massDiagonal();
    if (!system.K.complete || !space.form(n, system.multipliers, rowsOf(system.K),
                                          std::span(massDiagonal.begin(), massDiagonal.end())))
        return -1;
    ArpackSOE constrained;
    constrained.size = space.size();
    for (const auto& [row, column, value] : space.project(rowsOf(system.M)))
        constrained.M.add(row, column, value);
    return coordinatesWithMass(constrained);
}

int ArpackSolver::refuseMoreModesThan(int numModes, int modelModes) {
    return fail(-1, "ArpackSolver::solve() - ", numModes,
                " modes were requested, but the model has only ", modelModes, "\n");
}

// Multipliers leave a model fewer modes than it has equations with mass. Asked for more, the
// iteration makes them up from round-off, with either sign and far beyond any true one. The modes
// that the model has are counted from its mass and constraints: those found within that bound
// said "7 modes were requested, but the model has only 2" of a floor that has three. Where no
// more were asked for than the model has, the values beyond are the iteration's round-off.
int ArpackSolver::checkModesExist(int modelModes) const {
    constexpr double widestSpread = 1e12;
    constexpr double scaleMargin = 1e4;
    double smallest = std::abs(eigenvalues(0));
    for (const double value : eigenvalues)
        smallest = std::min(smallest, std::abs(value));
    const double limit =
        std::max(widestSpread * smallest, scaleMargin * theArpackSOE->highestModeScale());
    const auto exists = [limit](double value) { return std::abs(value) <= limit; };
    const int numFound =
        static_cast<int>(std::count_if(eigenvalues.begin(), eigenvalues.end(), exists));
    const int numModes = eigenvalues.Size();
    if (numFound == numModes)
        return 0;
    if (modelModes < 0)
        modelModes = countModesOfModel();
    if (modelModes >= 0 && numModes > modelModes)
        return refuseMoreModesThan(numModes, modelModes);
    const int beyond = numModes - numFound;
    return fail(-1, "ArpackSolver::solve() - ", beyond, " of the ", numModes, " eigenvalues found ",
                beyond == 1 ? "lies" : "lie",
                " far beyond the others, of no mode of the model: the iteration's round-off\n");
}

int ArpackSolver::iterate(Lanczos& lanczos, bool giveUpOnStall) {
    ProcessGroup& processes = theArpackSOE->processes;
    LanczosProgress progress(Lanczos::precision, Lanczos::maxRestarts, lanczos.ncv);
    for (;;) {
        lanczos.advance();
        lanczos.replaceDraw();
        if (!processes.allAgreeOn(lanczos.ido))
            return fail(-1, "ArpackSolver::solve - ido values not the same .. ido, processID: ",
                        lanczos.ido, " ", processes.getProcessID(), "\n");
        if (lanczos.ido != StartOperator && lanczos.ido != Operator && lanczos.ido != MassProduct)
            break;
        if (giveUpOnStall && lanczos.ido == Operator && progress.stallsAt(lanczos.wantedEstimate()))
            return fail(stalled, "ArpackSolver::solve() - the iteration stalled after ",
                        progress.getNumRestarts(), " restarts of a subspace of ", lanczos.ncv,
                        " vectors\n");
        if (serve(lanczos) < 0)
            return fail(-1, "ArpackSolver::solve() - the linear system failed to solve\n");
    }

    if (lanczos.info == startVectorZero && lanczos.productOutOfRange())
        return fail(startVectorZero, "ArpackSolver::solve() - the solutions that the iteration ",
                    "takes about the shift ", theArpackSOE->shift, " are ", lanczos.startGrowth,
                    " times its vectors, whose squares lie beyond the range of double precision: "
                    "keep the stiffnesses within some 1e150 times the masses\n");
    // Beside multipliers the operator's products vanish where the constraints leave no motion
    // with mass: ARPACK said only "Starting vector is zero" of a bar tied to its supports. The
    // modes that the model has are counted then, and named where fewer than asked.
    if (lanczos.info == startVectorZero && theArpackSOE->hasMultipliers)
        if (const int modelModes = countModesOfModel(); modelModes >= 0 && lanczos.nev > modelModes)
            return refuseMoreModesThan(lanczos.nev, modelModes);
    if (lanczos.info < 0)
        return reportIterationError(lanczos.info, lanczos.numConverged());
    // Where modes did not converge, the count of those that did and of the restarts says what
    // ARPACK's own words, of its restarts' limit or of no shifts left to apply, said before it.
    if (lanczos.numConverged() < lanczos.nev)
        return fail(stalled, "ArpackSolver::solve() - only ", lanczos.numConverged(), " of ",
                    lanczos.nev, " modes converged after ", lanczos.numRestarts(),
                    " restarts of a subspace of ", lanczos.ncv, " vectors\n");
    if (lanczos.info == 1)
        report("ArpackSolver::Maximum number of iteration reached.\n");
    else if (lanczos.info == 3)
        report("ArpackSolver::No Shifts could be applied during implicit,",
               "Arnoldi update, try increasing NCV.\n");
    return 0;
}

int ArpackSolver::serve(Lanczos& lanczos) {
    if (pencil)
        return pencil->serve(lanczos);
    if (belowAll) {
        Vector y = lanczos.operand(1);
        if (lanczos.ido == Operator)
            y = lanczos.operand(2);
        else if (theArpackSOE->multiplyByMass(lanczos.operand(0), y) < 0)
            return -1;
        if (lanczos.ido == MassProduct)
            return 0;
        belowAll->solve(y);
        for (int i = 0; i < y.Size(); ++i)
            if (heldByMultiplier[i])
                y(i) = 0.0;
        return y.isFinite() ? 0 : -1;
    }
    Vector y = lanczos.operand(1);
    if (searchSpace.empty()) {
        if (lanczos.ido == Operator)
            y = lanczos.operand(2); // M·x is at hand already
        else if (theArpackSOE->multiplyByMass(lanczos.operand(0), y) < 0)
            return -1;
        if (lanczos.ido == MassProduct)
            return 0;
        if (theArpackSOE->solveShifted(y) < 0)
            return -1;
        lanczos.takeStartGrowth(lanczos.operand(0), y);
        return 0;
    }
    // The rows without mass of M·x are 0.
    const auto scatter = [this](const Vector& from, Vector& into) {
        into.Zero();
        for (std::size_t k = 0; k < searchSpace.size(); ++k)
            into(searchSpace[k]) = from(static_cast<int>(k));
    };
    const auto gather = [this](const Vector& from, Vector& into) {
        for (std::size_t k = 0; k < searchSpace.size(); ++k)
            into(static_cast<int>(k)) = from(searchSpace[k]);
    };
    if (lanczos.ido == Operator) {
        y = lanczos.operand(2);
    } else {
        scatter(lanczos.operand(0), whole);
        if (theArpackSOE->multiplyByMass(whole, wholeProduct) < 0)
            return -1;
        gather(wholeProduct, y);
    }
    if (lanczos.ido == MassProduct)
        return 0;
    scatter(y, whole);
    if (theArpackSOE->solveShifted(whole) < 0)
        return -1;
    gather(whole, y);
    lanczos.takeStartGrowth(lanczos.operand(0), y);
    return 0;
}

double ArpackSolver::reportMissingMode(int, Query query) const {
    if (query == Query::Value)
        report("ArpackSOE::getEigenvalue() - mode is out of range(1 - nev)");
    return -1.0;
}

} // namespace velmora
