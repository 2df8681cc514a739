#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace velmora {

/// The ids of an object's quantities that the active parameter maps. A parameter that maps several
/// quantities of one object activates each of their ids in turn, so that the object differentiates
/// by all of them together; an activation of id 0 ends it.
///
/// Every element, law and section holds one, and most never see a parameter: it is one pointer, and
/// the ids' storage is made at the first activation. It stays once made, so that activating again
/// after a `clear` allocates nothing.
class ActiveParameters {
public:
    ActiveParameters() = default;
    ActiveParameters(const ActiveParameters& other) { *this = other; }
    ActiveParameters& operator=(const ActiveParameters& other) {
        if (this == &other)
            return *this;
        if (other.empty())
            clear();
        else if (ids)
            *ids = *other.ids;
        else
            ids = std::make_unique<std::vector<int>>(*other.ids);
        return *this;
    }
    ActiveParameters(ActiveParameters&&) noexcept = default;
    ActiveParameters& operator=(ActiveParameters&&) noexcept = default;

    /// Follows `activateParameter`: 0 leaves none active, any other id is active beside those
    /// activated since.
    void activate(int id) {
        if (id == 0)
            clear();
        else if (!contains(id)) {
            if (!ids)
                ids = std::make_unique<std::vector<int>>();
            ids->push_back(id);
        }
    }
    void clear() {
        if (ids)
            ids->clear();
    }

    bool contains(int id) const { return id != 0 && std::ranges::find(*this, id) != end(); }
    bool empty() const { return begin() == end(); }
    /// The derivative of the quantity of the id by the active parameter: 1 or 0.
    double derivative(int id) const { return contains(id) ? 1.0 : 0.0; }

    const int* begin() const { return ids ? ids->data() : nullptr; }
    const int* end() const { return ids ? ids->data() + ids->size() : nullptr; }

    bool operator==(const ActiveParameters& other) const {
        return std::ranges::equal(*this, other);
    }

private:
    std::unique_ptr<std::vector<int>> ids;
};

} // namespace velmora
