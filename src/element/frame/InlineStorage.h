#pragma once

#include "element/frame/FrameLayout.h"

namespace velmora {

/// A `Vector` that holds its entries in itself, so that making or copying one allocates nothing.
/// It starts as zeros and keeps its size.
template <int Capacity>
class InlineVector : public Vector {
public:
    explicit InlineVector(int size) : Vector(entries, size) { assert(size <= Capacity); }
    InlineVector(const Vector& other) : InlineVector(other.Size()) {
        std::copy(other.begin(), other.end(), entries);
    }
    InlineVector(const InlineVector& other) : InlineVector(other.Size()) { *this = other; }
    InlineVector& operator=(const InlineVector& other) {
        std::copy_n(other.entries, Capacity, entries);
        return *this;
    }

private:
    double entries[Capacity] = {};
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
