/*
 * Keeps a count of entries apart from the storage behind them, so that an array can have spare
 * room and clearing it only resets the count. Growth passes the old count to the storage before
 * the new one is set. The ordered operations rely on ascending entries and do not check for them.
 */
#include "core/ID.h"

#include "core/Error.h"

namespace velmora {

// A negative size counts as zero, and the room is never less than the size: ID(3, 8) has three
// entries and room for eight.
ID::ID(int size, int capacity) : length(std::max(size, 0)) {
    storage.resize(std::max(length, capacity), 0);
}

ID::ID(std::span<const int> values) : length(static_cast<int>(values.size())) {
    storage.assign(values.data(), values.size());
}

ID& ID::operator=(const ID& other) {
    if (this != &other) {
        storage.assign(other.data(), other.length);
        length = other.length;
    }
    return *this;
}

ID& ID::operator=(ID&& other) {
    // When either side wraps a caller's array, the entries are copied instead of the storage
    // changing hands. Otherwise the source is left empty.
    if (this == &other || storage.isBorrowed() || other.storage.isBorrowed())
        return *this = other;
    storage = std::move(other.storage);
    length = std::exchange(other.length, 0);
    return *this;
}

int ID::setData(int* data, int size) {
    if (size <= 0)
        report("ID::ID(int *, size) - size ", size, " specified <= 0\n");
    length = std::max(size, 0);
    // Wraps the array without copying, so the caller must keep it alive. A size of zero or less is
    // reported but still leaves an empty ID.
    storage = Storage<int>(data, length);
    return 0;
}

int ID::resize(int newSize) {
    if (newSize <= 0)
        return fail(-1, "ID::resize() - size specified ", newSize, " <= 0\n");
    storage.resize(newSize, length);
    length = newSize;
    return 0;
}

int& ID::operator[](int i) {
    if (i >= length) {
        storage.extend(i + 1, length);
        length = i + 1;
    }
    return (*this)(i);
}

bool ID::operator==(const ID& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

int ID::getLocation(int value) const {
    const int* found = std::find(begin(), end(), value);
    return found == end() ? -1 : static_cast<int>(found - begin());
}

int ID::getLocationOrdered(int value) const {
    const int* found = std::lower_bound(begin(), end(), value);
    // The bisection finds the first entry not below the value, which need not equal it: 6 in {2,
    // 5, 9} lands on 9 and gives -1.
    return found == end() || *found != value ? -1 : static_cast<int>(found - begin());
}

int ID::removeValue(int value) {
    int lastRemoved = -1;
    for (int i = 0; i < length; ++i) {
        if ((*this)(i) == value) {
            std::copy(begin() + i + 1, end(), begin() + i);
            --length;
            // The index counts in the array as already shortened: removing 4 from {4, 7, 4}
            // returns 1, not 2.
            lastRemoved = i;
        }
    }
    return lastRemoved;
}

int ID::insert(int value) {
    const auto place = static_cast<int>(std::lower_bound(begin(), end(), value) - begin());
    if (place < length && (*this)(place) == value)
        return 1;
    // The value goes to the end and is then rotated into place: 6 into {2, 5, 9} gives {2, 5, 9,
    // 6}, then {2, 5, 6, 9}. The place is kept as an index, which stays valid if appending moves
    // the storage.
    append(value);
    std::rotate(begin() + place, end() - 1, end());
    return 0;
}

VLM_Stream& operator<<(VLM_Stream& stream, const ID& id) {
    for (int entry : id)
        stream << entry << " ";
    return stream << "\n";
}

} // namespace velmora
