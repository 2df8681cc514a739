#include "system/eigen/ArpackSolver.h"

#include "analysis/equations/LinearSOE.h"
#include "core/Error.h"
#include "core/ID.h"
#include "core/numeric/Lapack.h"
#include "core/stream/HeldMessages.h"
#include "system/eigen/ArpackSOE.h"
#include "system/eigen/LanczosProgress.h"

#include <algorithm>
#include <arpack/arpack.hpp>
#include <cmath>
#include <limits>
#include <vector>

namespace velmora {
namespace {

/// What ARPACK asks its caller to compute.
enum Request { FirstCall = 0, StartOperator = -1, Operator = 1, MassProduct = 2 };

constexpr int noFactorization = -9999;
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

    static constexpr double tol = 0.0; ///< machine precision
    /// The tolerance that `tol` stands for, and the smallest eigenvalue of the operator that the
    /// test of convergence measures an estimate against.
    static constexpr double precision = std::numeric_limits<double>::epsilon() / 2;
    static inline const double smallestScale = std::cbrt(precision * precision);
    static constexpr int exactShifts = 1, maxRestarts = 1000, shiftInvertMode = 3, givenStart = 1;

    arpack::which which;
    int n, nev, ncv;
    int ido = FirstCall;
    int info = 0;
    int iparam[11] = {exactShifts, 0, maxRestarts, 1, 0, 0, shiftInvertMode};
    int ipntr[11] = {};
    Vector resid, workd, workl;
    Matrix v;
};

int ArpackSolver::findModes(int numModes, bool generalized, bool findSmallest) {
    if (!generalized)
        return fail(-1, "ArpackSolver::solve() - at moment only solves generalized problem\n");
    const LinearSOE* system = theArpackSOE->theSOE;
    if (!system)
        return fail(-1, "ArpackSolver::setSize() - no LinearSOE set\n");
    if (system->isDiagonal())
        return fail(-1, "ArpackSolver::solve() - a diagonal system cannot hold the stiffness\n");
    const int n = theArpackSOE->size;
    if (n <= 0 || numModes <= 0 || numModes >= n)
        return reportIterationError(n <= 0 ? -1 : numModes <= 0 ? -2 : -3);

    // There are no more independent Lanczos vectors than equations with mass.
    const int withMass = theArpackSOE->numEquationsWithMass();
    const int ncv = std::min({2 * numModes, numModes + 8, withMass});
    if (ncv <= numModes)
        return fail(reportIterationError(-3), "ArpackSolver::solve() - ", numModes,
                    " modes need more equations with mass than the model's ", ncv, "\n");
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

    theArpackSOE->theSOE->expectManySolutions();
    theArpackSOE->theSOE->takeRoundOffPivots();
    Lanczos lanczos(n, numModes, ncv, findSmallest);
    int result = 0;
    for (std::size_t attempt = 0; attempt < sizes.size(); ++attempt) {
        const bool last = attempt + 1 == sizes.size();
        if (attempt > 0) {
            Lanczos wider(n, numModes, sizes[attempt], findSmallest);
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
    lanczos.extract(eigenvalues, eigenvectors, theArpackSOE->shift);
    if (lanczos.info != 0)
        return fail(-std::abs(lanczos.info), "ArpackSolver::Error with dseupd_", lanczos.info,
                    extractionErrorText(lanczos.info));
    if (const int result = purifyModes(findSmallest); result < 0)
        return result;
    return checkModesExist();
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
// that were not found would grow, and the shapes stay as the iteration gives them.
int ArpackSolver::purifyModes(bool findSmallest) {
    if (!findSmallest)
        return 0;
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

// Multipliers leave a model fewer modes than it has equations with mass. Asked for more, the
// iteration makes them up from round-off, with either sign and far beyond any true one.
int ArpackSolver::checkModesExist() const {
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
    if (numFound == eigenvalues.Size())
        return 0;
    return fail(-1, "ArpackSolver::solve() - ", eigenvalues.Size(),
                " modes were requested, but the model has only ", numFound, "\n");
}

int ArpackSolver::iterate(Lanczos& lanczos, bool giveUpOnStall) {
    ProcessGroup& processes = theArpackSOE->processes;
    LanczosProgress progress(Lanczos::precision, Lanczos::maxRestarts, lanczos.ncv);
    for (;;) {
        lanczos.advance();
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

    if (lanczos.info < 0)
        return reportIterationError(lanczos.info, lanczos.numConverged());
    if (lanczos.info == 1)
        report("ArpackSolver::Maximum number of iteration reached.\n");
    else if (lanczos.info == 3)
        report("ArpackSolver::No Shifts could be applied during implicit,",
               "Arnoldi update, try increasing NCV.\n");
    if (lanczos.numConverged() < lanczos.nev)
        return fail(stalled, "ArpackSolver::solve() - only ", lanczos.numConverged(), " of ",
                    lanczos.nev, " modes converged after ", lanczos.numRestarts(),
                    " restarts of a subspace of ", lanczos.ncv, " vectors\n");
    return 0;
}

int ArpackSolver::serve(Lanczos& lanczos) {
    Vector y = lanczos.operand(1);
    if (lanczos.ido == Operator)
        y = lanczos.operand(2); // M·x is at hand already
    else if (theArpackSOE->multiplyByMass(lanczos.operand(0), y) < 0)
        return -1;
    return lanczos.ido == MassProduct ? 0 : theArpackSOE->solveShifted(y);
}

double ArpackSolver::reportMissingMode(int, Query query) const {
    if (query == Query::Value)
        report("ArpackSOE::getEigenvalue() - mode is out of range(1 - nev)");
    return -1.0;
}

} // namespace velmora
