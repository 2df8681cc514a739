#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <Eigen/Core>

#include <array>

namespace velmora {

// Fixed-size algebra over the framework's own containers, without copying. For source files only:
// Eigen is too slow to compile for a widely included header.

template <int N>
using FixedVector = Eigen::Matrix<double, N, 1>;
template <int Rows, int Cols = Rows>
using FixedMatrix = Eigen::Matrix<double, Rows, Cols>;

/// The first `Rows` x `Cols` entries of a `Vector`, `Matrix`, array or span, column by column.
template <int Rows, int Cols = 1, class Container>
auto view(Container& container) {
    using Fixed = FixedMatrix<Rows, Cols>;
    constexpr bool isConst = std::is_const_v<std::remove_pointer_t<decltype(container.data())>>;
    assert(container.end() - container.begin() >= Rows * Cols);
    return Eigen::Map<std::conditional_t<isConst, const Fixed, Fixed>>(container.data());
}

} // namespace velmora
