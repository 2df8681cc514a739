#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace velmora {

/// One reusable Vector or square Matrix for each size that is asked for.
template <class T>
class WorkArea {
public:
    /// The object of this size, as its last user left it.
    T& get(int size) {
        const auto index = static_cast<std::size_t>(size);
        if (index >= bySize.size() || !bySize[index]) [[unlikely]]
            make(size);
        return *bySize[index];
    }

    T& zeroed(int size) {
        T& object = get(size);
        object.Zero();
        return object;
    }

private:
    void make(int size) {
        const auto index = static_cast<std::size_t>(size);
        if (index >= bySize.size())
            bySize.resize(index + 1);
        if constexpr (std::is_same_v<T, Matrix>)
            bySize[index] = std::make_unique<Matrix>(size, size);
        else
            bySize[index] = std::make_unique<T>(size);
    }

    std::vector<std::unique_ptr<T>> bySize;
};

} // namespace velmora
