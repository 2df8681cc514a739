#pragma once

#include "core/numeric/Storage.h"

#include <cassert>
#include <initializer_list>
#include <span>

namespace velmora {

class VLM_Stream;

/// A growable array of integers: tags, degrees of freedom, equation numbers, positions. A value
/// type that may wrap a caller's array. `ID(3)` is three zeros, `ID{3}` the single value 3.
class ID {
public:
    ID() = default;
    explicit ID(int size) : ID(size, size) {}
    ID(int size, int capacity);
    ID(std::initializer_list<int> values) : ID(std::span(values.begin(), values.size())) {}
    /// Copies the values.
    explicit ID(std::span<const int> values);
    /// Wraps the caller's array.
    ID(int* data, int size) : storage(data, size), length(size) {}

    ID(const ID& other) { *this = other; }
    ID(ID&& other)
    noexcept : storage(std::move(other.storage)), length(std::exchange(other.length, 0)) {}
    ID& operator=(const ID& other);
    ID& operator=(ID&& other);
    ~ID() = default;

    int setData(int* data, int size);
    /// Keeps the leading entries; new ones are zero. Refuses 0, which is `clear`.
    int resize(int newSize);
    void clear() { length = 0; }
    void append(int value) { (*this)[length] = value; }

    int Size() const { return length; }
    int* data() { return storage.data(); }
    const int* data() const { return storage.data(); }
    int* begin() { return data(); }
    int* end() { return data() + length; }
    const int* begin() const { return data(); }
    const int* end() const { return data() + length; }

    int& operator()(int i) {
        assert(i >= 0 && i < length);
        return data()[i];
    }
    int operator()(int i) const {
        assert(i >= 0 && i < length);
        return data()[i];
    }
    /// Grows the array when `i` is past its end.
    int& operator[](int i);
    int operator[](int i) const { return (*this)(i); }

    void Zero() { std::fill(begin(), end(), 0); }
    bool operator==(const ID& other) const;

    /// The first index that holds the value, or -1.
    int getLocation(int value) const;
    /// The same by bisection, for ascending entries.
    int getLocationOrdered(int value) const;
    /// Removes the value (of two equal neighbours only the first); the index of the last removal,
    /// or -1.
    int removeValue(int value);
    /// Inserts into ascending entries: 0, or 1 when the value is there already.
    int insert(int value);

private:
    Storage<int> storage;
    int length = 0;
};

VLM_Stream& operator<<(VLM_Stream& stream, const ID& id);

} // namespace velmora
