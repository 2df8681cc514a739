#include "core/numeric/SymmetricEigen.h"

#include "core/numeric/Lapack.h"

#include <Eigen/Jacobi>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace velmora {

namespace {

/// The most rows that the rotations take in place; a larger matrix goes to the QR algorithm.
constexpr int fewRows = 8;
using FewMatrix =
    Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, fewRows, fewRows>;

} // namespace

bool symmetricEigen(Matrix& matrix, Vector& values, bool withVectors) {
    const int size = matrix.noRows();
    const char* job = withVectors ? "V" : "N";
    int lwork = -1, info = 0;
    double optimal = 0.0;
    values.resize(size);
    dsyev_(job, "U", &size, matrix.data(), &size, values.data(), &optimal, &lwork, &info);
    lwork = std::max(3 * size - 1, static_cast<int>(optimal));
    Vector work(lwork);
    dsyev_(job, "U", &size, matrix.data(), &size, values.data(), work.data(), &lwork, &info);
    return info == 0;
}

bool symmetricEigenOfFew(Matrix& matrix, Vector& values) {
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr int mostSweeps = 30;
    const int size = matrix.noRows();
    if (size > fewRows)
        return symmetricEigen(matrix, values);
    values.resize(size);
    // The upper triangle, made whole, becomes the rotated matrix; its rotations gather in
    // `vectors`.
    FewMatrix rotated(size, size);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i <= j; ++i) {
            const double entry = matrix(i, j);
            if (!std::isfinite(entry))
                return false;
            rotated(i, j) = rotated(j, i) = entry;
        }
    FewMatrix vectors = FewMatrix::Identity(size, size);
    bool settled = false;
    for (int sweep = 0; sweep < mostSweeps && !settled; ++sweep) {
        settled = true;
        for (int p = 0; p < size; ++p)
            for (int q = p + 1; q < size; ++q) {
                const double coupling = rotated(p, q);
                if (std::abs(coupling) <=
                    eps * std::sqrt(std::abs(rotated(p, p))) * std::sqrt(std::abs(rotated(q, q)))) {
                    rotated(p, q) = rotated(q, p) = 0.0;
                    continue;
                }
                settled = false;
                // The rotation of the smaller angle that takes the coupling to 0.
                Eigen::JacobiRotation<double> rotation;
                rotation.makeJacobi(rotated(p, p), coupling, rotated(q, q));
                rotated.applyOnTheLeft(p, q, rotation.adjoint());
                rotated.applyOnTheRight(p, q, rotation);
                vectors.applyOnTheRight(p, q, rotation);
                rotated(p, q) = rotated(q, p) = 0.0;
            }
    }
    if (!settled)
        return false;
    // Ascending, each value with its vector.
    std::vector<int> order(static_cast<std::size_t>(size));
    for (int k = 0; k < size; ++k)
        order[k] = k;
    std::sort(order.begin(), order.end(),
              [&](int i, int j) { return rotated(i, i) < rotated(j, j); });
    for (int k = 0; k < size; ++k) {
        values(k) = rotated(order[k], order[k]);
        for (int i = 0; i < size; ++i)
            matrix(i, k) = vectors(i, order[k]);
    }
    return true;
}

namespace {

/// The largest entry of a matrix that dsyevx solves as it stands, and the tolerance with it.
constexpr int largestGradedExponent = 250;

double largestEntry(const Matrix& matrix) {
    double largest = 0.0;
    for (const double entry : matrix)
        largest = std::max(largest, std::abs(entry));
    return largest;
}

} // namespace

bool gradedScaleChanges(const Matrix& matrix) {
    return largestEntry(matrix) > std::ldexp(1.0, largestGradedExponent);
}

namespace {

bool bisectGraded(Matrix& matrix, Vector& values, bool scaled);

/// The coordinate of the largest diagonal of `matrix` where it stands apart of the others so far
/// that its couplings shift none of theirs beyond ε² of it, or where `belowRoundOff` beyond their
/// round-off, and -1 elsewhere.
int standingApart(const Matrix& matrix, bool anyGap, bool belowRoundOff) {
    // The bisection works on the squares of the tridiagonal form's entries, which beyond a range
    // of some 1e150 underflow: a gap below 1e100 is left to it as it stands, but where `anyGap`.
    // There the tridiagonal form of two coordinates far above the rest mixes them, and bisection
    // leaves the rest round-off of their size: of a chain held apart beside a support's penalty
    // of 1e50 and a tie's of 1e50, it gave -6.6e33 2.2e33 for 17.78243 127.2306 and lost the
    // mode of a bar of 1e12, 2e12, where taken apart one by one they keep their digits. A
    // coupling that shifts the others below round-off of their entries leaves the rest, less
    // c·cᵀ/d, as it stands to its digits, and the lowest modes, far below d, move by a share
    // λ/d of that shift beyond: of a chain whose three nodes a tie's penalty of 1e30 and a bar
    // of 1.5e17 hold as one body, held apart, the tie's and the bar's differences couple to the
    // body's centre of mass by more than ε² of it, and the lowest mode, 1.428571e-4, was refused.
    constexpr double gap = 1e100, eps = std::numeric_limits<double>::epsilon();
    const int size = matrix.noRows();
    int stiff = 0;
    for (int i = 1; i < size; ++i)
        if (std::abs(matrix(i, i)) > std::abs(matrix(stiff, stiff)))
            stiff = i;
    const double d = matrix(stiff, stiff);
    if (!(d > 0.0) || !std::isfinite(d))
        return -1;
    for (int i = 0; i < size; ++i) {
        if (i == stiff)
            continue;
        const double a = std::abs(matrix(i, i)),
                     c = std::abs(matrix(std::min(i, stiff), std::max(i, stiff)));
        if (belowRoundOff ? !(c / d * c <= eps * a / size)
                          : !(anyGap || a * gap < d) || !(c / d * c <= eps * eps * a / size))
            return -1;
    }
    return stiff;
}

} // namespace

bool symmetricEigenGraded(Matrix& matrix, Vector& values, bool scaled, bool anyGap,
                          bool belowRoundOff) {
    const int size = matrix.noRows();
    values.resize(size);
    if (size == 0)
        return true;
    // A coordinate far stiffer than the rest, as a bar of 1e300 between nodes of masses 1 and 3
    // beside a tie's penalty of 1e6 on a chain of bars of 2 to 2e3, is its own mode, its value
    // its diagonal to round-off, and the others those of the rest, which its couplings shift by
    // c·cᵀ/d, far below round-off of their entries: left in, the bisection of the whole gave
    // 90761 and 244253 for the chain's 5.518 and 335008.6, its couplings lost to underflow.
    if (const int stiff = size > 1 ? standingApart(matrix, anyGap, belowRoundOff) : -1;
        stiff >= 0) {
        constexpr double eps = std::numeric_limits<double>::epsilon();
        const double d = matrix(stiff, stiff);
        std::vector<int> rest;
        for (int i = 0; i < size; ++i)
            if (i != stiff)
                rest.push_back(i);
        const int numRest = size - 1;
        const auto at = [&](int i, int j) { return matrix(std::min(i, j), std::max(i, j)); };
        Matrix soft(numRest, numRest);
        for (int j = 0; j < numRest; ++j)
            for (int i = 0; i < numRest; ++i)
                soft(i, j) = at(rest[i], rest[j]) - at(rest[i], stiff) / d * at(stiff, rest[j]);
        Vector softValues;
        if (!symmetricEigenGraded(soft, softValues, scaled, anyGap, belowRoundOff))
            return false;
        // Its couplings move the rest by c·cᵀ/(d - λ), which c·cᵀ/d stands for only for λ far
        // below d, or where the mode's coupling cᵀ·x leaves the difference, (cᵀ·x)²·λ/(d·(d - λ)),
        // below ε² of λ: a second coordinate as stiff, which it does not couple to, keeps its own.
        const auto couplingOf = [&](int k) {
            double coupling = 0.0;
            for (int i = 0; i < numRest; ++i)
                coupling += at(stiff, rest[i]) * soft(i, k);
            return coupling;
        };
        for (int k = 0; k < numRest; ++k) {
            const double value = softValues(k), coupling = couplingOf(k);
            if (!(std::abs(value) < 0.5 * d) &&
                !(coupling * coupling <= eps * eps * std::abs(value) * std::abs(d - value)))
                return bisectGraded(matrix, values, scaled);
        }
        Matrix vectors(size, size);
        std::vector<double> found(size);
        for (int k = 0; k < numRest; ++k) {
            for (int i = 0; i < numRest; ++i)
                vectors(rest[i], k) = soft(i, k);
            const double coupling = couplingOf(k);
            vectors(stiff, k) = coupling == 0.0 ? 0.0 : coupling / (softValues(k) - d);
            found[k] = softValues(k);
        }
        double shift = 0.0, norm = 1.0;
        for (int i = 0; i < numRest; ++i) {
            const double c = at(stiff, rest[i]), share = c / (d - at(rest[i], rest[i]));
            shift += c / d * c;
            vectors(rest[i], numRest) = share;
            norm += share * share;
        }
        vectors(stiff, numRest) = 1.0;
        norm = std::sqrt(norm);
        for (int i = 0; i < size; ++i)
            vectors(i, numRest) /= norm;
        found[numRest] = d + shift;
        // Ascending, as the bisection gives them.
        std::vector<int> order(size);
        for (int k = 0; k < size; ++k)
            order[k] = k;
        std::ranges::stable_sort(order, [&](int a, int b) { return found[a] < found[b]; });
        for (int k = 0; k < size; ++k) {
            values(k) = found[order[k]];
            for (int i = 0; i < size; ++i)
                matrix(i, k) = vectors(i, order[k]);
        }
        return true;
    }
    return bisectGraded(matrix, values, scaled);
}

namespace {

bool bisectGraded(Matrix& matrix, Vector& values, bool scaled) {
    const int size = matrix.noRows();
    // dsyevx scales a matrix whose largest entry lies beyond some 8e76 down to that size, and its
    // tolerance with it, which beyond some 1e93 falls to 0, where bisection takes ε times the
    // largest instead: beside a bar of 1e300 a chain's highest mode below it, 21.51388, came out
    // 0. Scaled here by a power of 2, exactly, the matrix is not scaled again, and the tolerance
    // stays that of the entries.
    const double largest = largestEntry(matrix);
    const int exponent = scaled && largest > std::ldexp(1.0, largestGradedExponent)
                             ? std::ilogb(largest) - largestGradedExponent + 1
                             : 0;
    if (exponent != 0)
        for (double& entry : matrix)
            entry = std::ldexp(entry, -exponent);
    const double unusedBound = 0.0, relative = 2.0 * std::numeric_limits<double>::min();
    const int first = 1;
    int numFound = 0, info = 0, lwork = -1;
    double optimal = 0.0;
    Matrix vectors(size, size);
    std::vector<int> iwork(5 * static_cast<std::size_t>(size)), ifail(size);
    dsyevx_("V", "A", "U", &size, matrix.data(), &size, &unusedBound, &unusedBound, &first, &size,
            &relative, &numFound, values.data(), vectors.data(), &size, &optimal, &lwork,
            iwork.data(), ifail.data(), &info);
    lwork = std::max(8 * size, static_cast<int>(optimal));
    Vector work(lwork);
    dsyevx_("V", "A", "U", &size, matrix.data(), &size, &unusedBound, &unusedBound, &first, &size,
            &relative, &numFound, values.data(), vectors.data(), &size, work.data(), &lwork,
            iwork.data(), ifail.data(), &info);
    if (info != 0 || numFound != size)
        return false;
    for (double& value : values)
        value = std::ldexp(value, exponent);
    matrix = std::move(vectors);
    return true;
}

} // namespace

} // namespace velmora
