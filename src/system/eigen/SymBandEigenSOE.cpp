#include "system/eigen/SymBandEigenSOE.h"

#include "core/graph/Graph.h"
#include "core/numeric/Lapack.h"
#include "core/numeric/SymmetricEigen.h"
#include "core/stream/HeldMessages.h"
#include "system/eigen/BandInertia.h"
#include "system/eigen/FullGenEigenSOE.h"
#include "system/eigen/LapackEigenSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

namespace velmora {

class SymBandEigenSolver final : public LapackEigenSolver {
public:
    explicit SymBandEigenSolver(SymBandEigenSOE* system)
        : LapackEigenSolver(3, "SymBandEigenSolver", "--"), theSOE(system) {}

private:
    int findModes(int numModes, bool generalized, bool findSmallest) override {
        if (generalized)
            return fail(-1, "SymBandEigenSolver::solve() - only does standard problem\n");
        const int n = theSOE->A.size();
        if (numModes <= 0 || numModes > n)
            return checkNumModes(numModes, n);
        const std::vector<double> original(theSOE->A.data(),
                                           theSOE->A.data() + (theSOE->numSuperD + 1) * n);
        // Where the count finds modes missed, or values of no mode among them, they are sought
        // once more on the whole spectrum: dsbevx's bisection beside a penalty of 1e100 gave 701
        // and ten of 943 for the lowest of a cluster of springs, 12.5 and ten of 138 below them,
        // and the iteration from those shapes, which hold none of the ten, found 12.5 and 943.
        // So of the highest: beside a bar of 1e30 it gave the two highest of a chain as 469549
        // and 1e30 for 10000100 and 1e30.
        // Where the check refused the highest modes that the count could not prove, as beside a
        // tie's penalty of 1e89 that left the count no digits, the graded dense matrix gives them:
        // of a chain beside a support's penalty of 1e38 dsbevx gave 1e8 for it. So it gives the
        // lowest modes where the check refused them or the model by them: beside a support's
        // penalty of 1e100 the factor's iteration left a panel's two motions that strain nothing
        // unbalanced at the support.
        if (theSOE->graded) {
            HeldMessages graded;
            if (solveGraded(original, numModes, findSmallest) == 0)
                return 0;
        }
        HeldMessages refusal;
        const int result = solveModes(original, numModes, findSmallest, false);
        if (result == 0 || !missedByCount) {
            refusal.release();
            return result;
        }
        {
            HeldMessages retry;
            if (solveModes(original, numModes, findSmallest, true) == 0 ||
                (!findSmallest && solveGraded(original, numModes, false) == 0))
                return 0;
        }
        refusal.release();
        return result;
    }

    /// The highest modes, or the lowest where `lowest`, of A as a dense matrix, its equations
    /// ordered by their diagonals, the largest last, checked by the count; as the count's refusal
    /// where A is beyond `largestGradedSize` equations. The reduction of the upper triangle to a
    /// tridiagonal matrix, from the last column, keeps the digits of the modes far below ‖A‖ where
    /// A is graded so: beside a bar of 1e30 the band's QR and the factor's iteration both lost
    /// 2000050 and 2e9 of the highest ten of a lattice, whose soft modes lie near 300, where the
    /// graded order gives them to 3e-10 of themselves, and the order of the largest first 1.5e8
    /// for 2e9. The QR algorithm on that tridiagonal matrix has them to some ε·‖A‖ still, and
    /// bisection, where `bisected`, to their own digits: beside penalties of 1e50 on a chain's
    /// support and tie the QR algorithm gave the third highest, a bar's own 2e17, as 2.07692e+34.
    /// Either puts the motion of a stiff bar's nodes as one, whose stiffness the bar's round-off
    /// ate, at some ε times the bar's, above or below the modes asked for as it falls, and each is
    /// judged.
    int solveGraded(const std::vector<double>& original, int numModes, bool lowest) {
        const int n = theSOE->A.size(), kd = theSOE->numSuperD;
        const std::size_t ldab = static_cast<std::size_t>(kd) + 1;
        if (n > largestGradedSize)
            return -3;
        const auto entry = [&](int i, int j) { return original[kd + i - j + j * ldab]; };
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return entry(a, a) < entry(b, b); });
        std::vector<int> place(n);
        for (int p = 0; p < n; ++p)
            place[order[p]] = p;
        Matrix dense(n, n);
        for (int j = 0; j < n; ++j)
            for (int i = std::max(0, j - kd); i <= j; ++i)
                dense(place[i], place[j]) = dense(place[j], place[i]) = entry(i, j);
        Vector values(n);
        if (theSOE->bisected)
            theSOE->gradedBeyondScale = gradedScaleChanges(dense);
        if (theSOE->bisected ? !symmetricEigenGraded(dense, values, theSOE->scaledGraded)
                             : !symmetricEigen(dense, values))
            return failToSolve(-1,
                               theSOE->bisected ? "LAPACK dsyevx failed" : "LAPACK dsyev failed");
        eigenvalues.resize(numModes);
        eigenvectors.resize(n, numModes);
        const int first = lowest ? 0 : n - numModes;
        for (int mode = 0; mode < numModes; ++mode) {
            eigenvalues(mode) = values(first + mode);
            for (int p = 0; p < n; ++p)
                eigenvectors(order[p], mode) = dense(p, first + mode);
        }
        return lowest ? certifyLowest(original, numModes) : certifyHighest(original, numModes);
    }

    /// The modes asked for, by the iteration or by dsbevx, the lowest of the whole spectrum where
    /// `whole`, checked by the count where it can be made.
    int solveModes(const std::vector<double>& original, int numModes, bool findSmallest,
                   bool whole) {
        const int n = theSOE->A.size();
        missedByCount = false;
        bool definite = true;
        if (findSmallest && findRefinedLowest(numModes, definite, whole))
            return certifyLowest(original, numModes);
        // The highest modes that stand below dsbevx's round-off, some ε·‖A‖, keep their digits
        // only by the factor's iteration, which then refines every mode: beside a bar of 1e30
        // the QR algorithm on the whole spectrum lost 2000050 and 2e9 of the highest ten of a
        // lattice, whose soft modes lie near 300.
        if (!findSmallest && whole) {
            const bool refined = findRefinedLowest(n, definite, true);
            theSOE->singularAtZero = false;
            if (refined) {
                keepHighest(numModes);
                return certifyHighest(original, numModes);
            }
        }

        // Bisection finds the eigenvalues of given numbers to round-off of the largest, and where
        // that round-off spans several of them, as beside a penalty on a free body, it gives
        // others of the span: 138, 262 and 362 for the lowest three of a free chain, 0, 38 and
        // 138, beside a penalty of 1e100 on the support that it left. The QR algorithm on the
        // whole spectrum keeps them apart where the penalty stands apart of them.
        whole = whole || (findSmallest && !definite);
        const int first = findSmallest || whole ? 1 : n - numModes + 1;
        const int count = whole ? n : numModes;
        std::vector<double> band(original);
        int numComputed = 0;
        if (const int info = computeModes(band.data(), first, count, numComputed); info != 0)
            return info;
        if (whole && !findSmallest)
            keepHighest(numModes);
        eigenvectors.resize(n, numModes);
        eigenvalues.resize(numModes);
        if (findSmallest)
            return definite ? certifyLowest(original, numModes) : 0;
        return numModes < n ? certifyHighest(original, numModes) : 0;
    }

    /// The highest `numModes` of the modes of the whole spectrum, ascending, in the first places.
    void keepHighest(int numModes) {
        const int n = theSOE->A.size();
        for (int mode = 0; mode < numModes; ++mode) {
            eigenvalues(mode) = eigenvalues(n - numModes + mode);
            std::copy_n(eigenvectors.column(n - numModes + mode), n, eigenvectors.column(mode));
        }
        eigenvectors.resize(n, numModes);
        eigenvalues.resize(numModes);
    }

    /// The number of eigenvalues of the band `upper`, as A was, below σ, by the inertia of A - σ·I;
    /// nothing where a pivot of its factors lost its sign to round-off.
    std::optional<int> countBelow(const std::vector<double>& upper, double sigma) const {
        const int n = theSOE->A.size(), kd = theSOE->numSuperD;
        const std::size_t ldab = static_cast<std::size_t>(kd) + 1;
        std::vector<double> lower(ldab * n, 0.0), rowScale(n, 0.0);
        for (int j = 0; j < n; ++j)
            for (int i = j; i <= std::min(n - 1, j + kd); ++i) {
                const double entry = upper[kd + j - i + i * ldab] - (i == j ? sigma : 0.0);
                lower[i - j + j * ldab] = entry;
                rowScale[i] = std::max(rowScale[i], std::abs(entry));
                rowScale[j] = std::max(rowScale[j], std::abs(entry));
            }
        return countNegativePivots(lower, n, kd, rowScale);
    }

    /// σ below the lowest eigenvalue of the band `upper`, as A was, by no more than some 1/16 of
    /// that eigenvalue, where the count proves one below 0; none where it does not. Each σ is
    /// one where the count finds none below it, the first Gershgorin's bound of A: beside
    /// penalties of 1e100 that bound is their round-off, some -1e84, and the bisection goes by the
    /// logarithm first.
    std::optional<double> shiftBelowLowest(const std::vector<double>& upper) const {
        const int n = theSOE->A.size(), kd = theSOE->numSuperD;
        const std::size_t ldab = static_cast<std::size_t>(kd) + 1;
        const std::optional<int> belowZero = countBelow(upper, 0.0);
        if (!belowZero || *belowZero == 0)
            return std::nullopt;
        std::vector<double> beside(n, 0.0);
        for (int j = 0; j < n; ++j)
            for (int i = std::max(0, j - kd); i < j; ++i) {
                const double entry = std::abs(upper[kd + i - j + j * ldab]);
                beside[i] += entry;
                beside[j] += entry;
            }
        double bound = 0.0;
        for (int j = 0; j < n; ++j)
            bound = std::min(bound, upper[kd + j * ldab] - beside[j]);
        if (!(bound < 0.0) || !std::isfinite(bound))
            return std::nullopt;
        const auto noneBelow = [&](double size) {
            const std::optional<int> count = countBelow(upper, -size);
            return count && *count == 0;
        };
        // The lowest lies between -high, below which none does, and -low.
        constexpr int logarithmicSteps = 12, linearSteps = 4;
        double high = -bound, low = std::ldexp(high, -1000);
        if (!noneBelow(high))
            return std::nullopt;
        if (noneBelow(low))
            return -low;
        for (int step = 0; step < logarithmicSteps && high > 2.0 * low; ++step) {
            const double middle = std::sqrt(high) * std::sqrt(low);
            (noneBelow(middle) ? high : low) = middle;
        }
        for (int step = 0; step < linearSteps; ++step) {
            const double middle = low + (high - low) / 2.0;
            (noneBelow(middle) ? high : low) = middle;
        }
        return -high;
    }

    // The lowest modes of a positive definite A, however found, are those where no eigenvalue lies
    // below the highest of them but those found: the subspace iteration beside a penalty of 1e100
    // gave the highest modes below the penalty's as the lowest, each a mode of A, with a round-off
    // test that passed anything. The count is made a little below the highest, of the shapes'
    // Rayleigh quotients, which the checks after take for the eigenvalues and which stand where a
    // value of the iteration is off but its shape is not; its margin widens to 1e-3 of it where a
    // pivot there is of round-off, as where the shift falls on a mode, or where the count
    // disagrees, as round-off of a penalty of 1e14 moves the highest of a pair 2e-6 of itself past
    // the other. Where no count can be made, as where round-off ate a stiffness beside a spring of
    // 1e20, and where the values are off, the checks of the residuals refuse them, naming the DOF.
    int certifyLowest(const std::vector<double>& upper, int numModes) {
        return certify(upper, numModes, true);
    }

    // The highest modes are those where no eigenvalue lies above the lowest of them but those
    // found: beside a penalty of 1e100, dsbevx gave the penalty's modes and, for the highest of a
    // brick below them, values of its round-off, 2.3e6 where the highest but ten is 5.1e6, each
    // with success. The count is made a little above the lowest, by the same rule.
    int certifyHighest(const std::vector<double>& upper, int numModes) {
        return certify(upper, numModes, false);
    }

    /// Whether the eigenvalues of A beyond σ, a little inside the last of the modes returned
    /// (the highest where `lowest`, else the lowest), are as many as the modes beyond it; the
    /// refusal, naming the mode missed, where they are not.
    int certify(const std::vector<double>& upper, int numModes, bool lowest) {
        // The Rayleigh quotients of the shapes, which the checks after take for the eigenvalues.
        const int n = theSOE->A.size(), kd = theSOE->numSuperD;
        const std::size_t ldab = static_cast<std::size_t>(kd) + 1;
        std::vector<double> quotients(numModes);
        for (int mode = 0; mode < numModes; ++mode) {
            double energy = 0.0, length = 0.0;
            for (int j = 0; j < n; ++j) {
                const double at = eigenvectors(j, mode);
                length += at * at;
                for (int i = std::max(0, j - kd); i <= j; ++i)
                    energy += (i == j ? 1.0 : 2.0) * eigenvectors(i, mode) *
                              upper[kd + i - j + j * ldab] * at;
            }
            quotients[mode] = energy / length;
        }
        std::sort(quotients.begin(), quotients.end());
        const double last = lowest ? quotients[numModes - 1] : quotients[0];
        if (!std::isfinite(last))
            return 0;
        // A stiffness has no negative eigenvalue: a lowest of the highest below 0 is round-off of
        // a rigid-body mode, as of a free frame, and so are the signs of A - σ·I beside it.
        if (!lowest && !(last > 0.0))
            return 0;
        bool counted = false;
        int beyond = 0, foundBeyond = 0;
        double sigma = last;
        for (double margin = 1e-6; margin <= 1.001e-3; margin *= 10.0) {
            sigma = last + (lowest ? -margin : margin) * std::abs(last);
            const std::optional<int> count = countBelow(upper, sigma);
            if (!count)
                continue;
            counted = true;
            beyond = lowest ? *count : n - *count;
            foundBeyond = 0;
            for (const double quotient : quotients)
                foundBeyond += lowest ? quotient < sigma : quotient > sigma;
            if (beyond == foundBeyond)
                return 0;
        }
        if (!counted)
            return 0;
        const char* side = lowest ? " below " : " above ";
        const char* lie = beyond == 1 ? " eigenvalue lies" : " eigenvalues lie";
        missedByCount = true;
        // More found beyond σ than lie there are values of no mode, as those of the round-off of
        // a penalty of 1e100 between it and the soft modes, not a mode missed.
        if (foundBeyond > beyond) {
            const int spurious = foundBeyond - beyond;
            return failToSolve(-3, foundBeyond, foundBeyond == 1 ? " mode was" : " modes were",
                               " found", side, sigma, " where ", beyond, lie, side, "it: at least ",
                               spurious,
                               spurious == 1 ? " of them is not a mode" : " of them are not modes",
                               " of the model");
        }
        const int missed = lowest ? foundBeyond + 1 : std::max(1, numModes - foundBeyond);
        return failToSolve(-3, "mode ", missed, " was missed: ", beyond, lie, side, sigma,
                           " where ", foundBeyond, foundBeyond == 1 ? " was" : " were", " found",
                           side, "it");
    }

    /// The modes `first`, from 1, to `first` + `count` - 1 of the band A, which they spoil, by
    /// dsbevx; the result of its failure, after a message.
    int computeModes(double* band, int first, int count, int& numComputed) {
        const int n = theSOE->A.size(), kd = theSOE->numSuperD, ldab = kd + 1;
        const int last = first + count - 1;
        const double unusedBound = 0.0, defaultTolerance = -1.0;
        Matrix q(n, n);
        Vector work(7 * n);
        ID iwork(5 * n), ifail(n);
        eigenvalues.resize(n);
        eigenvectors.resize(n, count);
        int info = 0;
        dsbevx_("V", "I", "U", &n, &kd, band, &ldab, q.data(), &n, &unusedBound, &unusedBound,
                &first, &last, &defaultTolerance, &numComputed, eigenvalues.data(),
                eigenvectors.data(), &n, work.data(), iwork.data(), ifail.data(), &info);
        if (info < 0)
            return failToSolve(info, "invalid argument number ", -info, " passed to LAPACK dsbevx");
        if (info > 0)
            return failToSolve(-info, "LAPACK dsbevx returned error code ", info);
        if (numComputed < count)
            return failToSolve(-1, "LAPACK dsbevx only computed ", numComputed, " eigenvalues, ",
                               count, "were requested");
        return 0;
    }

    // dsbevx has each eigenvalue to round-off of the largest, some ε·‖A‖, which beside a penalty
    // of 1e15 was 16 % of the lowest mode of a frame. Subspace iteration with the Cholesky factor
    // of A, from the modes that dsbevx finds with the next ones beside them, has the lowest ones
    // to round-off of the solutions by that factor, as a shift-invert iteration has them: with
    // Y = A⁻¹·X, the Ritz values of Yᵀ·X over Yᵀ·Y, which never multiplies by A. False, with A as
    // it was, where A is not positive definite, as of a free body, and where the iteration leaves
    // dsbevx's round-off or the positive values, as beside a stiffness that round-off of the sums
    // ate: dsbevx alone finds those modes.
    bool findRefinedLowest(int numModes, bool& definite, bool whole) {
        constexpr double eps = std::numeric_limits<double>::epsilon();
        /// How far above dsbevx's round-off a mode's eigenvalue stands for its digits to be its
        /// own.
        constexpr double resolvedUnits = 1e10;
        const int n = theSOE->A.size(), kd = theSOE->numSuperD, ldab = kd + 1;
        const int numFound = std::min(n, 2 * numModes + 8);
        std::vector<double> factor(theSOE->A.data(), theSOE->A.data() + ldab * n);
        double largest = 0.0;
        for (const double entry : factor)
            largest = std::max(largest, std::abs(entry));
        const double roundOff = n * eps * (2 * kd + 1) * largest;
        int info = 0, numComputed = 0;
        if (!std::isfinite(roundOff))
            return false;
        dpbtrf_("U", &n, &kd, factor.data(), &ldab, &info);
        definite = info == 0;
        // Where A is not definite, as a tangent past buckling is not, and the count proves an
        // eigenvalue below 0, the iteration is of A - σ·I, σ just below the lowest: beside
        // penalties of 1e20 or 1e100 on the supports of a leaning portal dsbevx gave -31990 or
        // -1.6e84 for -11291, which no check could mend.
        double shift = 0.0;
        if (!definite) {
            const std::vector<double> original(theSOE->A.data(), theSOE->A.data() + ldab * n);
            const std::optional<double> below = shiftBelowLowest(original);
            if (!below)
                return false;
            shift = *below;
            factor = original;
            for (int j = 0; j < n; ++j)
                factor[kd + static_cast<std::size_t>(j) * ldab] -= shift;
            dpbtrf_("U", &n, &kd, factor.data(), &ldab, &info);
            if (info != 0)
                return false;
        }
        std::vector<double> band(theSOE->A.data(), theSOE->A.data() + ldab * n);
        if (computeModes(band.data(), 1, whole ? n : numFound, numComputed) != 0)
            return false;
        eigenvectors.resize(n, numFound);
        // Where A is singular to its round-off, as beside a bar that swings freely from a frame,
        // the solutions by its factor are those of its motions of 0, far larger than the rest,
        // which keep that much less of their digits: the fourth mode of such a frame, 1346.636,
        // was left a residual of 2.4e-7 of its K·φ. σ below 0 by the lowest eigenvalue above
        // that round-off holds them apart. It is taken only where the modes by the factor at 0
        // were refused: beside penalties of 1e100 the soft modes lie below their round-off, and
        // only that factor keeps them. So where A is not definite by that round-off alone: a
        // lattice left free to turn about its pin beside a bar of 1e9, its rotation at -1e-9,
        // kept a residual of 2e-6 of K·φ in its fourth mode by the factor just below that.
        theSOE->singularAtZero = false;
        if (std::abs(shift) <= roundOff && std::abs(eigenvalues(0)) <= roundOff) {
            int above = 1;
            while (above < numComputed && !(eigenvalues(above) > roundOff))
                ++above;
            theSOE->singularAtZero = above < numComputed;
            if (theSOE->singularAtZero && theSOE->belowRoundOff) {
                std::vector<double> shifted(theSOE->A.data(), theSOE->A.data() + ldab * n);
                const double below = -eigenvalues(above);
                for (int j = 0; j < n; ++j)
                    shifted[kd + static_cast<std::size_t>(j) * ldab] -= below;
                dpbtrf_("U", &n, &kd, shifted.data(), &ldab, &info);
                if (info == 0) {
                    factor = std::move(shifted);
                    shift = below;
                }
            }
        }

        // The Ritz values of a positive definite A - σ·I are positive.
        const auto accepted = [&](const Vector& values, int count) {
            for (int mode = 0; mode < count; ++mode)
                if (!(values(mode) - shift > 0.0 &&
                      std::abs(values(mode) - eigenvalues(mode)) <= roundOff))
                    return false;
            return true;
        };
        // Where the solutions that are round-off of the others leave a Gram matrix that is not
        // definite, as beside springs grounded by penalties of 1e100, where the lowest six of ten
        // were refused as missing one, the span of Y without the directions in which Yᵀ·Y is its
        // round-off, those of the stiff modes, holds the soft ones.
        const auto refine = [&](int count, int numShapes, Matrix& shapes, Vector& values) {
            shapes = eigenvectors;
            shapes.resize(n, numShapes);
            if (iterate(factor, shift, count, false, shapes, values) && accepted(values, count))
                return true;
            shapes = eigenvectors;
            shapes.resize(n, numShapes);
            return iterate(factor, shift, count, true, shapes, values) && accepted(values, count);
        };
        // Where the shapes span the whole spectrum, those of a penalty's modes among them, the
        // Ritz values of Y = A⁻¹·X that stand for the penalty's are its round-off: beside a
        // penalty of 1e100 on a support, all four modes of a star of springs came from dsbevx as
        // -6.5e83 for 26.79 where the penalty's mode, 1e100, spoilt the iteration, and of six,
        // the lowest five were refused as missing one. The modes that dsbevx has to its own
        // digits, far above its round-off, are taken as it gives them, and the iteration
        // refines the others alone. Tried first where the modes were refused by the count,
        // else last, for the penalty's round-off in the solutions has held soft modes that the
        // bisection's shapes had missed.
        int numSoft = 0;
        while (numSoft < numFound && !(eigenvalues(numSoft) > resolvedUnits * roundOff))
            ++numSoft;
        const int numRefined = std::min(numModes, numSoft);
        const auto refineSoft = [&](Matrix& shapes, Vector& values) {
            if (numSoft == numFound ||
                (numRefined > 0 && !refine(numRefined, numSoft, shapes, values)))
                return false;
            Matrix all(n, numModes);
            Vector allValues(numModes);
            for (int mode = 0; mode < numModes; ++mode) {
                const bool soft = mode < numRefined;
                allValues(mode) = soft ? values(mode) : eigenvalues(mode);
                std::copy_n(soft ? shapes.column(mode) : eigenvectors.column(mode), n,
                            all.column(mode));
            }
            shapes = std::move(all);
            values = std::move(allValues);
            return true;
        };
        Matrix shapes;
        Vector values;
        if (!(whole && refineSoft(shapes, values)) && !refine(numModes, numFound, shapes, values) &&
            !(!whole && refineSoft(shapes, values)))
            return false;
        eigenvalues = values;
        eigenvalues.resize(numModes);
        eigenvectors = shapes;
        eigenvectors.resize(n, numModes);
        return true;
    }

    /// Subspace iteration from `shapes` by the Cholesky factor of A - σ·I, σ the `shift`, to the
    /// Ritz pairs of A, each step by `ritzPairs` or, where `withinSpan`, by
    /// `ritzPairsWithinSpan`; false where a step fails or leaves fewer than `numModes`.
    bool iterate(const std::vector<double>& factor, double shift, int numModes, bool withinSpan,
                 Matrix& shapes, Vector& values) const {
        constexpr int mostSteps = 100;
        constexpr double eps = std::numeric_limits<double>::epsilon();
        const int n = theSOE->A.size(), kd = theSOE->numSuperD, ldab = kd + 1;
        Vector last = eigenvalues;
        Matrix solutions;
        double lastChange = std::numeric_limits<double>::infinity();
        for (int step = 0; step < mostSteps; ++step) {
            solutions = shapes;
            int size = solutions.noCols(), info = 0;
            dpbtrs_("U", &n, &kd, &size, factor.data(), &ldab, solutions.data(), &n, &info);
            if (info != 0 ||
                !(withinSpan ? ritzPairsWithinSpan(solutions, shapes, values)
                             : ritzPairs(solutions, shapes, values, numModes)) ||
                values.Size() < numModes)
                return false;
            for (int mode = 0; mode < values.Size(); ++mode)
                values(mode) += shift;
            // The eigenvalues settle, or their changes stop shrinking at round-off.
            double change = 0.0;
            for (int mode = 0; mode < numModes; ++mode)
                change = std::max(change, std::abs(values(mode) - last(mode)) /
                                              std::abs(values(mode) - shift));
            last = values;
            if (!(change > 4 * eps && change < lastChange))
                break;
            lastChange = change;
        }
        return true;
    }

    /// The Ritz pairs of A over the span of Y = A⁻¹·X, X the `shapes`, in their place, with their
    /// values ascending; false where LAPACK fails. A Gram matrix that is not definite is met
    /// again without the solutions that are round-off of the others, while `numModes` stay.
    static bool ritzPairs(Matrix& solutions, Matrix& shapes, Vector& values, int numModes) {
        Matrix projected;
        int info = ritzValues(solutions, shapes, projected, values);
        if (int numFound = solutions.noCols(); info > numFound) {
            const int numBefore = numFound;
            if (!keepIndependent(solutions, shapes, numFound) || numFound < numModes ||
                numFound == numBefore)
                return false;
            info = ritzValues(solutions, shapes, projected, values);
        }
        if (info != 0)
            return false;
        shapes.addMatrixProduct(0.0, solutions, projected, 1.0);
        return true;
    }

    /// The Ritz values of Yᵀ·X over Yᵀ·Y, and their vectors in `projected`; the result of dsygv.
    static int ritzValues(const Matrix& solutions, const Matrix& shapes, Matrix& projected,
                          Vector& values) {
        const int size = solutions.noCols(), itype = 1, lwork = std::max(1, 3 * size - 1);
        Matrix gram(size, size);
        projected.resize(size, size);
        projected.addMatrixTransposeProduct(0.0, solutions, shapes, 1.0);
        gram.addMatrixTransposeProduct(0.0, solutions, solutions, 1.0);
        symmetrize(projected);
        Vector work(lwork);
        values.resize(size);
        int info = 0;
        dsygv_(&itype, "V", "U", &size, projected.data(), &size, gram.data(), &size, values.data(),
               work.data(), &lwork, &info);
        return info;
    }

    // A solution A⁻¹·x that is round-off of the others holds no direction of its own: beside a
    // penalty of 1e100, that of the penalty's mode, 1e-100, was some ε·1e4 of the soft mode's,
    // and the Gram matrix of the solutions was not definite, so that the lowest modes were left
    // to the bisection, which missed them. Such columns leave the subspace; false where none
    // is left but such. Where the Gram matrix is definite they stay: beside a bar of 1e11 the
    // round-off of the soft modes in them held the lowest mode that the bisection's shapes
    // had missed.
    static bool keepIndependent(Matrix& solutions, Matrix& shapes, int& numFound) {
        constexpr double roundOffUnits = 1e3;
        constexpr double eps = std::numeric_limits<double>::epsilon();
        const int n = solutions.noRows();
        std::vector<double> lengths(numFound);
        double longest = 0.0;
        for (int j = 0; j < numFound; ++j) {
            double sum = 0.0;
            for (int i = 0; i < n; ++i)
                sum += solutions(i, j) * solutions(i, j);
            lengths[j] = std::sqrt(sum);
            longest = std::max(longest, lengths[j]);
        }
        if (!(longest > 0.0) || !std::isfinite(longest))
            return false;
        std::vector<int> kept;
        for (int j = 0; j < numFound; ++j)
            if (lengths[j] > roundOffUnits * eps * longest)
                kept.push_back(j);
        const int numKept = static_cast<int>(kept.size());
        if (numKept == numFound)
            return true;
        Matrix keptSolutions(n, numKept), keptShapes(n, numKept);
        for (int c = 0; c < numKept; ++c)
            for (int i = 0; i < n; ++i) {
                keptSolutions(i, c) = solutions(i, kept[c]);
                keptShapes(i, c) = shapes(i, kept[c]);
            }
        solutions = std::move(keptSolutions);
        shapes = std::move(keptShapes);
        numFound = numKept;
        return numKept > 0;
    }

    /// As `ritzPairs`, over the span of Y less the directions in which Yᵀ·Y is round-off of its
    /// largest eigenvalue, those of modes some 1e7 times the lowest: the orthonormal basis
    /// B = Y·V·W^(-1/2) of the eigenvalues W of Yᵀ·Y kept and their vectors V. Its pairs are as
    /// many as the basis.
    static bool ritzPairsWithinSpan(const Matrix& solutions, Matrix& shapes, Vector& values) {
        constexpr double eps = std::numeric_limits<double>::epsilon(), roundOffUnits = 10.0;
        const int n = solutions.noRows(), size = solutions.noCols();
        Matrix gram(size, size), projected(size, size);
        gram.addMatrixTransposeProduct(0.0, solutions, solutions, 1.0);
        projected.addMatrixTransposeProduct(0.0, solutions, shapes, 1.0);
        symmetrize(projected);
        Vector weights(size);
        if (!symmetricEigen(gram, weights))
            return false;
        int first = 0;
        while (first < size && !(weights(first) > roundOffUnits * size * eps * weights(size - 1)))
            ++first;
        const int kept = size - first;
        Matrix basis(size, kept), half(size, kept), reduced(kept, kept);
        for (int j = 0; j < kept; ++j)
            for (int i = 0; i < size; ++i)
                basis(i, j) = gram(i, first + j) / std::sqrt(weights(first + j));
        half.addMatrixProduct(0.0, projected, basis, 1.0);
        reduced.addMatrixTransposeProduct(0.0, basis, half, 1.0);
        symmetrize(reduced);
        values.resize(kept);
        if (!symmetricEigen(reduced, values))
            return false;
        half.addMatrixProduct(0.0, basis, reduced, 1.0);
        shapes.resize(n, kept);
        shapes.addMatrixProduct(0.0, solutions, half, 1.0);
        return true;
    }

    static void symmetrize(Matrix& matrix) {
        for (int j = 0; j < matrix.noCols(); ++j)
            for (int i = 0; i < j; ++i)
                matrix(i, j) = matrix(j, i) = (matrix(i, j) + matrix(j, i)) / 2;
    }

    /// The most equations that `solveGraded` takes as a dense matrix.
    static constexpr int largestGradedSize = 2000;

    SymBandEigenSOE* theSOE;
    bool missedByCount = false; ///< whether the count refused the modes last solved for
};

SymBandEigenSOE::SymBandEigenSOE()
    : EigenSOE(classTag, std::make_unique<SymBandEigenSolver>(this)) {}

bool SymBandEigenSOE::solveRefusedHighestAnew() {
    if (bisected) {
        if (scaledGraded || !gradedBeyondScale)
            return false;
        scaledGraded = true;
        return true;
    }
    bisected = graded;
    graded = true;
    return true;
}

bool SymBandEigenSOE::solveRefusedLowestAnew() {
    if (graded)
        return false;
    graded = true;
    return true;
}

std::unique_ptr<EigenSOE> SymBandEigenSOE::makeDenseStandardSystem() const {
    constexpr int largestDenseSize = 2000;
    if (A.size() > largestDenseSize)
        return nullptr;
    auto dense = std::make_unique<FullGenEigenSOE>();
    dense->takeStandardProblem();
    return dense;
}

bool SymBandEigenSOE::lowerShiftOfRefusedModes() {
    if (belowRoundOff || !singularAtZero)
        return false;
    belowRoundOff = true;
    return true;
}

int SymBandEigenSOE::setSize(const Graph& graph) {
    numSuperD = Bandwidths(graph).numSuperD;
    A.layOutBand(graph.getNumVertex(), 0, numSuperD, numSuperD + 1);
    return 0;
}

int SymBandEigenSOE::addA(const Matrix& m, const ID& id, double fact) {
    if (fact == 0.0)
        return 0;
    if (id.Size() != m.noRows() || id.Size() != m.noCols())
        return fail(-1, "SymBandEigenSOE::addA() -- Matrix and ID not of similar sizes,\n");
    A.assemble(m, id, fact);
    return 0;
}

} // namespace velmora
