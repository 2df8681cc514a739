#pragma once

#include "element/frame/FrameLayout.h"

#include <algorithm>

namespace velmora {

/// A `Vector` that holds its entries in itself, so that making or copying one allocates nothing.
/// It starts as zeros and keeps its size; only the entries in use are written. Assigned a shorter
/// one, it takes zeros for the entries that the other lacks.
template <int Capacity>
class InlineVector : public Vector {
public:
    explicit InlineVector(int size) : Vector(entries, size) {
        assert(size <= Capacity);
        std::fill_n(entries, size, 0.0);
    }
    InlineVector(const Vector& other) : Vector(entries, other.Size()) {
        assert(other.Size() <= Capacity);
        std::copy(other.begin(), other.end(), entries);
    }
    InlineVector(const InlineVector& other) : InlineVector(static_cast<const Vector&>(other)) {}
    InlineVector& operator=(const InlineVector& other) {
        const int shared = std::min(Size(), other.Size());
        std::copy_n(other.entries, shared, entries);
        std::fill(entries + shared, entries + Size(), 0.0);
        return *this;
    }

private:
    double entries[Capacity];
};

/// The same for a square `Matrix`.
template <int Capacity>
class InlineMatrix : public Matrix {
public:
    explicit InlineMatrix(int size) {
        assert(size <= Capacity);
        setData(entries, size, size);
    }
    InlineMatrix(const InlineMatrix& other) : InlineMatrix(other.noRows()) { *this = other; }
    InlineMatrix& operator=(const InlineMatrix& other) {
        std::copy(other.begin(), other.end(), entries);
        return *this;
    }

private:
    double entries[Capacity * Capacity] = {};
};

using BasicVector = InlineVector<FrameLayout::largestNumBasic>;
using BasicMatrix = InlineMatrix<FrameLayout::largestNumBasic>;
/// Over the DOFs of both ends.
using EndVector = InlineVector<FrameLayout::largestNumDOF>;

} // namespace velmora
