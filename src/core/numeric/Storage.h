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
    Storage(T* borrowed, std::size_t count) : entries(borrowed), room(count) {}
    Storage(Storage&& other) noexcept { *this = std::move(other); }
    Storage& operator=(Storage&& other) noexcept {
        owned = std::move(other.owned);
        entries = std::exchange(other.entries, nullptr);
        room = std::exchange(other.room, 0);
        return *this;
    }

    T* data() const { return entries; }
    std::size_t capacity() const { return room; }
    bool isBorrowed() const { return entries != owned.get(); }

    /// Makes room for `count` entries, keeping the first `kept` and zeroing the others.
    void resize(std::size_t count, std::size_t kept) {
        if (count > room)
            reallocate(count, kept);
        else if (count > kept)
            std::fill(entries + kept, entries + count, T());
    }

    /// As `resize`, but at least doubles when it must grow, so that appending is cheap.
    void extend(std::size_t count, std::size_t kept) {
        resize(count > room ? std::max(count, 2 * room) : count, kept);
    }

    /// Copies `count` entries in, allocating only when they do not fit.
    void assign(const T* values, std::size_t count) {
        if (count > room)
            reallocate(count, 0);
        std::copy_n(values, count, entries);
    }

private:
    void reallocate(std::size_t count, std::size_t kept) {
        auto larger = std::make_unique<T[]>(count);
        std::copy_n(entries, kept, larger.get());
        owned = std::move(larger);
        entries = owned.get();
        room = count;
    }

    std::unique_ptr<T[]> owned;
    T* entries = nullptr;
    std::size_t room = 0;
};

} // namespace velmora
