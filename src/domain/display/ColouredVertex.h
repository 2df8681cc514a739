#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <algorithm>
#include <array>

namespace velmora {

/// A position or a colour in the precision that is drawn.
using Triple = std::array<float, 3>;

struct ColouredVertex {
    Triple position{}, rgb{};
};

/// The first three entries; those that are missing are 0.
inline Triple tripleOf(const Vector& vector) {
    Triple triple{};
    std::copy_n(vector.begin(), std::min(vector.Size(), 3), triple.begin());
    return triple;
}

inline Triple tripleOf(const Matrix& matrix, int row) {
    Triple triple{};
    for (int column = 0; column < std::min(matrix.noCols(), 3); ++column)
        triple[column] = static_cast<float>(matrix(row, column));
    return triple;
}

} // namespace velmora
