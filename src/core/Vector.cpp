/*
 * Does the arithmetic of dense vectors whose entries are either owned or borrowed from a caller's
 * array. Operators that return a new vector copy this one and apply the in-place form, and adding
 * or subtracting a vector in place ends in addVector. Whatever changes the size must keep the
 * length and the storage in step, and must settle first whether a borrowed array may still be
 * used. Size mismatches are asserted in the arithmetic but reported with -1 by the assembling
 * methods.
 */
#include "core/Vector.h"

#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"

#include <cmath>

namespace velmora {
namespace {

// Given to every entry divided by zero, whatever its value or sign, so 0/0 yields this number and
// not a NaN.
constexpr double quotientByZero = 1e200;

int reportPositionOutside() {
    return fail(-1, "WARNING: Vector::Assemble(const Vector &V, int init_pos, double fact): ",
                "position outside bounds \n");
}

} // namespace

// A negative size gives an empty vector.
Vector::Vector(int size) : length(std::max(size, 0)) {
    storage.resize(length, 0);
}

Vector::Vector(std::initializer_list<double> values) {
    *this = values;
}

Vector::Vector(std::span<const double> values) {
    assign(values.data(), static_cast<int>(values.size()));
}

Vector::Vector(const Vector& other) {
    assign(other.data(), other.length);
}

Vector& Vector::operator=(const Vector& other) {
    if (this != &other)
        assign(other.data(), other.length);
    return *this;
}

// When either side is borrowed, `*this = other` copies: a named rvalue reference is an lvalue, so
// the call picks the copying operator and does not recurse.
Vector& Vector::operator=(Vector&& other) {
    // Assignment never makes or breaks a tie to a caller's array.
    if (this == &other || storage.isBorrowed() || other.storage.isBorrowed())
        return *this = other;
    storage = std::move(other.storage);
    // The source must not keep a length for entries that it has handed over.
    length = std::exchange(other.length, 0);
    return *this;
}

Vector& Vector::operator=(std::initializer_list<double> values) {
    assign(values.begin(), static_cast<int>(values.size()));
    return *this;
}

// With an equal count the values go into the present storage, a borrowed array included. With
// another count the borrowed array is let go first and keeps its contents.
void Vector::assign(const double* values, int count) {
    if (count != length && storage.isBorrowed())
        storage = {};
    storage.assign(values, count);
    length = count;
}

// A size of zero or less is only reported: the vector becomes empty and the result is still 0.
int Vector::setData(double* data, int size) {
    if (size <= 0)
        report(" Vector::Vector(double *, size) - size specified: ", size, " <= 0\n");
    length = std::max(size, 0);
    storage = Storage<double>(data, length);
    return 0;
}

int Vector::resize(int newSize) {
    if (newSize < 0)
        return fail(-1, "Vector::resize) - size specified ", newSize, " <= 0\n");
    // A caller's array is written only within the entries in use, even after a shrink.
    if (newSize > length)
        storage.release(length);
    storage.resize(newSize, length);
    length = newSize;
    return 0;
}

// Index 5 on a vector of length 3 makes the length 6. Growing may move the entries, so pointers
// and references taken earlier must not be used afterwards. A negative index does not grow the
// vector and meets the assertion in operator().
double& Vector::operator[](int i) {
    if (i >= length) {
        storage.release(length);
        storage.extend(i + 1, length);
        length = i + 1;
    }
    return (*this)(i);
}

Vector Vector::operator()(const ID& positions) const {
    // Starts as zeros, so an invalid position is reported and leaves 0 in its place.
    Vector result(positions.Size());
    for (int k = 0; k < positions.Size(); ++k) {
        const int p = positions(k);
        if (p >= 0 && p < length)
            result(k) = (*this)(p);
        else
            report("Vector::()(ID) - invalid location ", p, " outside range [0, ", length - 1,
                   "]\n");
    }
    return result;
}

Vector& Vector::operator+=(double value) {
    for (double& entry : *this)
        entry += value;
    return *this;
}

Vector& Vector::operator*=(double factor) {
    for (double& entry : *this)
        entry *= factor;
    return *this;
}

// The divisor is taken by value, so dividing by one of the vector's own entries works although
// that entry changes on the way.
Vector& Vector::operator/=(double divisor) {
    for (double& entry : *this)
        entry = divisor == 0.0 ? quotientByZero : entry / divisor;
    return *this;
}

Vector& Vector::operator+=(const Vector& other) {
    addVector(1.0, other, 1.0);
    return *this;
}

Vector& Vector::operator-=(const Vector& other) {
    addVector(1.0, other, -1.0);
    return *this;
}

int Vector::addVector(double thisFact, const Vector& other, double otherFact) {
    // Nothing would change, so the call ends before the sizes are even asserted.
    if (thisFact == 1.0 && otherFact == 0.0)
        return 0;
    // A longer `other` is allowed; its surplus entries are ignored.
    assert(other.length >= length);
    double* x = data();
    const double* y = other.data();
    // A separate branch is needed because 0 times a NaN or an infinity is a NaN, which would let
    // bad old entries survive.
    if (thisFact == 0.0) {
        for (int i = 0; i < length; ++i)
            x[i] = otherFact * y[i];
    } else {
        for (int i = 0; i < length; ++i)
            x[i] = thisFact * x[i] + otherFact * y[i];
    }
    return 0;
}

// Adds up the columns of m, each scaled by its entry of v, so the inner loop runs along contiguous
// memory. With columns (1, 3) and (2, 4), v = (5, 6) and factors 0 and 1, the result is 5·(1, 3) +
// 6·(2, 4) = (17, 39). `v` must not be this vector, which is rescaled before v is read.
int Vector::addMatrixVector(double thisFact, const Matrix& m, const Vector& v, double otherFact) {
    if (thisFact == 1.0 && otherFact == 0.0)
        return 0;
    assert(m.noRows() >= length && m.noCols() >= v.length);
    if (thisFact == 0.0)
        Zero();
    else if (thisFact != 1.0)
        *this *= thisFact;
    double* x = data();
    for (int j = 0; j < v.length; ++j) {
        const double factor = otherFact * v(j);
        const double* column = m.column(j);
        for (int i = 0; i < length; ++i)
            x[i] += factor * column[i];
    }
    return 0;
}

// Entry i is the dot product of column i with v. `v` must not be this vector, since entries
// already overwritten would enter the later sums.
int Vector::addMatrixTransposeVector(double thisFact, const Matrix& m, const Vector& v,
                                     double otherFact) {
    if (thisFact == 1.0 && otherFact == 0.0)
        return 0;
    assert(m.noCols() >= length && m.noRows() >= v.length);
    for (int i = 0; i < length; ++i) {
        const double* column = m.column(i);
        double sum = 0.0;
        for (int k = 0; k < v.length; ++k)
            sum += column[k] * v(k);
        (*this)(i) = (thisFact == 0.0 ? 0.0 : thisFact * (*this)(i)) + otherFact * sum;
    }
    return 0;
}

// A zero vector stays as it is and gives -1. Otherwise (3, 4), of norm 5, becomes (0.6, 0.8).
int Vector::Normalize() {
    const double norm = Norm();
    if (norm == 0.0)
        return -1;
    *this *= 1.0 / norm;
    return 0;
}

// A bad position does not stop the loop: the valid terms are still added although the result is
// -1. Repeated positions add up, so v = (1, 5, 4) at positions (2, -1, 2) adds 5 to entry 2.
int Vector::Assemble(const Vector& v, const ID& positions, double fact) {
    int result = 0;
    for (int k = 0; k < positions.Size(); ++k) {
        const int p = positions(k);
        if (p < 0)
            continue;
        if (p < length && k < v.length)
            (*this)(p) += fact * v(k);
        else
            result = fail(-1, "Vector::Assemble() ", p, " out of range [1, ",
                          (p < length ? length : v.length) - 1, "]\n");
    }
    return result;
}

int Vector::Assemble(const Vector& v, int position, double fact) {
    // Checked before anything is written, so a refused call changes nothing. With length 6 and a v
    // of 3 entries, positions 0 to 3 pass; a longer v makes the limit negative and no position
    // passes. Subtracting also avoids the overflow that position + v.length could bring.
    if (position < 0 || position > length - v.length)
        return reportPositionOutside();
    for (int k = 0; k < v.length; ++k)
        (*this)(position + k) += fact * v(k);
    return 0;
}

// The mirror of Assemble: here v is the longer vector, and the entries are overwritten, not added
// to.
int Vector::Extract(const Vector& v, int position, double fact) {
    if (position < 0 || position > v.length - length)
        return reportPositionOutside();
    for (int k = 0; k < length; ++k)
        (*this)(k) = fact * v(position + k);
    return 0;
}

Vector Vector::operator+(double value) const {
    Vector result(*this);
    result += value;
    return result;
}

Vector Vector::operator*(double factor) const {
    Vector result(*this);
    result *= factor;
    return result;
}

Vector Vector::operator/(double divisor) const {
    // Only a warning; the division still runs and fills the result with the substitute for a zero
    // divisor.
    if (divisor == 0.0)
        report("Vector::operator/(double fact) - divide-by-zero error coming\n");
    Vector result(*this);
    result /= divisor;
    return result;
}

Vector Vector::operator+(const Vector& other) const {
    Vector result(*this);
    result += other;
    return result;
}

Vector Vector::operator-(const Vector& other) const {
    Vector result(*this);
    result -= other;
    return result;
}

// A matrix that is not square is solved through the normal equations, mᵀm·x = mᵀ·this, whose
// matrix is square with one row for each entry of x.
Vector Vector::operator/(const Matrix& m) const {
    Vector x(m.noCols());
    if (m.noRows() == m.noCols())
        m.Solve(*this, x);
    else
        m.transposeTimes(m).Solve(m.transposeTimes(*this), x);
    return x;
}

// Vectors of different sizes are unequal, and one that holds a NaN is unequal even to itself.
bool Vector::operator==(const Vector& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

// True for an empty vector.
bool Vector::operator==(double value) const {
    return std::all_of(begin(), end(), [value](double entry) { return entry == value; });
}

double Vector::dot(const Vector& other) const {
    assert(other.length >= length);
    const double* x = data();
    const double* y = other.data();
    // One sum, its terms in order: unrolled, the loop's count and test are shared by four terms.
    double sum = 0.0;
#pragma GCC unroll 4
    for (int i = 0; i < length; ++i)
        sum += x[i] * y[i];
    return sum;
}

double Vector::Norm() const {
    return std::sqrt(dot(*this));
}

double Vector::pNorm(int p) const {
    if (p == 2)
        return Norm();
    double result = 0.0;
    for (double entry : *this) {
        const double magnitude = std::abs(entry);
        // For (3, -4), p = 1 gives 7, p = 3 the cube root of 27 + 64, and p = 0 gives 4. Once the
        // maximum is a NaN it stays one, since no magnitude compares greater than it.
        if (p > 0)
            result += p == 1 ? magnitude : std::pow(magnitude, p);
        else if (magnitude > result || std::isnan(magnitude)) // a NaN must never look small
            result = magnitude;
    }
    return p > 1 ? std::pow(result, 1.0 / p) : result;
}

// Relies on IEEE arithmetic: compiler options that assume finite values could fold the products to
// 0 and make this true for everything. An empty vector counts as finite.
bool Vector::isFinite() const {
    // x·0 is ±0 for a finite x and NaN for an infinite one or a NaN: a sum of such terms, in any
    // order, is 0 only where every entry is finite. Four sums take the entries without a branch
    // each.
    const double* x = data();
    double sums[4] = {};
    int i = 0;
    for (; i + 4 <= length; i += 4)
#pragma GCC unroll 4
        for (int lane = 0; lane < 4; ++lane)
            sums[lane] += x[i + lane] * 0.0;
    // Takes the entries left over from the groups of four; with length 10 these are entries 8 and
    // 9.
    for (; i < length; ++i)
        sums[0] += x[i] * 0.0;
    return (sums[0] + sums[1]) + (sums[2] + sums[3]) == 0.0;
}

// The result is square in this vector's length, so `other` needs at least as many entries; any
// beyond that are ignored.
Matrix Vector::outerProduct(const Vector& other) const {
    Matrix result(length, length);
    for (int j = 0; j < length; ++j)
        for (int i = 0; i < length; ++i)
            result(i, j) = (*this)(i)*other(j);
    return result;
}

Vector operator*(double factor, const Vector& vector) {
    return vector * factor;
}

VLM_Stream& operator<<(VLM_Stream& stream, const Vector& vector) {
    return stream.write(vector.data(), vector.Size());
}

} // namespace velmora
