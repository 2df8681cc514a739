#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

namespace velmora {

/// The entries of a `Vector`, `Matrix` or `ID`: an array that is either owned or borrowed from a
/// caller. Whoever outgrows a borrowed array leaves it alone and owns the new one.
template <class T>
class Storage {
public:
    Storage() = default;
    Storage(T* borrowed, std::size_t count) : entries(borrowed, Extent{count, true}) {}
    Storage(Storage&& other) noexcept { *this = std::move(other); }
    Storage& operator=(Storage&& other) noexcept {
        entries = std::exchange(other.entries, Entries(nullptr, Extent{}));
        return *this;
    }

    T* data() const { return entries.get(); }
    std::size_t capacity() const { return entries.get_deleter().room; }
    bool isBorrowed() const { return entries && entries.get_deleter().borrowed; }

    /// Makes room for `count` entries, keeping the first `kept` and zeroing the others.
    void resize(std::size_t count, std::size_t kept) {
        if (count > capacity())
            reallocate(count, kept);
        else if (count > kept)
            std::fill(data() + kept, data() + count, T());
    }

    /// As `resize`, but at least doubles when it must grow, so that appending is cheap.
    void extend(std::size_t count, std::size_t kept) {
        resize(count > capacity() ? std::max(count, 2 * capacity()) : count, kept);
    }

    /// Leaves a borrowed array to its owner from now on: the first `kept` entries move to storage
    /// of its own.
    void release(std::size_t kept) {
        if (isBorrowed())
            reallocate(kept, kept);
    }

    /// Copies `count` entries in, allocating only when they do not fit: a new array is written
    /// whole by the copy, and nothing fills it first.
    void assign(const T* values, std::size_t count) {
        if (count > capacity())
            entries =
                Entries(std::make_unique_for_overwrite<T[]>(count).release(), Extent{count, false});
        std::copy_n(values, count, data());
    }

private:
    /// The array's deleter, packed into one word: a large model has millions of small arrays.
    struct Extent {
        std::size_t room : 63;
        bool borrowed : 1;

        void operator()(T* array) const {
            if (!borrowed)
                std::default_delete<T[]>()(array);
        }
    };
    using Entries = std::unique_ptr<T[], Extent>;

    void reallocate(std::size_t count, std::size_t kept) {
        auto larger = std::make_unique<T[]>(count);
        std::copy_n(data(), kept, larger.get());
        entries = Entries(larger.release(), Extent{count, false});
    }

    Entries entries{nullptr, Extent{}};
};

} // namespace velmora
