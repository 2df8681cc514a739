#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <gtest/gtest.h>

namespace velmora {

/// Whether the shapes agree and no entry differs by more than `tolerance`, for `EXPECT_TRUE`.
testing::AssertionResult near(const Vector& actual, const Vector& expected, double tolerance);
testing::AssertionResult near(const Matrix& actual, const Matrix& expected, double tolerance);

double largestMagnitude(const Matrix& matrix);

/// Entries of order one, no two alike, in which a misplaced one shows.
Vector scatter(int size, double seed);

void PrintTo(const ID& id, std::ostream* stream);
void PrintTo(const Vector& vector, std::ostream* stream);
void PrintTo(const Matrix& matrix, std::ostream* stream);

} // namespace velmora
