/*
 * Compares vectors and matrices within a tolerance, makes test values and prints them for
 * GoogleTest. A failed comparison builds its message with `PrintToString`, which finds the
 * `PrintTo` overloads below because they share the namespace of the types they print.
 */
#include "support/Compare.h"

#include <cmath>

namespace velmora {
namespace {

template <class Values>
testing::AssertionResult compare(const Values& actual, const Values& expected, double tolerance) {
    // A difference equal to the tolerance passes; NaN fails, even against NaN.
    const auto close = [=](double a, double b) { return std::abs(a - b) <= tolerance; };
    // Given both ends, `std::equal` also rejects ranges of different lengths.
    if (std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), close))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "\n  actual   " << testing::PrintToString(actual) << "\n  expected "
           << testing::PrintToString(expected) << "\n  within   " << tolerance;
}

} // namespace

testing::AssertionResult near(const Vector& actual, const Vector& expected, double tolerance) {
    return compare(actual, expected, tolerance);
}

testing::AssertionResult near(const Matrix& actual, const Matrix& expected, double tolerance) {
    // The entries are compared as one flat range, in which 2 by 3 and 3 by 2 both have six.
    if (actual.noRows() != expected.noRows())
        return testing::AssertionFailure() << actual.noRows() << " rows, not " << expected.noRows();
    return compare(actual, expected, tolerance);
}

double largestMagnitude(const Matrix& matrix) {
    return Vector(std::span(matrix.begin(), matrix.end())).pNorm(0);
}

Vector scatter(int size, double seed) {
    Vector values(size);
    // The square term makes the steps uneven: seed 0 gives the sines of 0, 2.01 and 4.64.
    for (int i = 0; i < size; ++i)
        values(i) = std::sin(seed + 1.7 * i + 0.31 * i * i);
    return values;
}

void PrintTo(const ID& id, std::ostream* stream) {
    for (int entry : id)
        *stream << entry << ' ';
}

void PrintTo(const Vector& vector, std::ostream* stream) {
    stream->precision(12);
    for (double entry : vector)
        *stream << entry << ' ';
}

void PrintTo(const Matrix& matrix, std::ostream* stream) {
    stream->precision(9);
    for (int i = 0; i < matrix.noRows(); ++i) {
        *stream << "\n    ";
        for (int j = 0; j < matrix.noCols(); ++j)
            *stream << matrix(i, j) << ' ';
    }
}

} // namespace velmora
