#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace velmora {

/// The ids of an object's quantities that the active parameter maps. A parameter that maps several
/// quantities of one object activates each of their ids in turn, so that the object differentiates
/// by all of them together; an activation of id 0 ends it.
///
/// Every law, section and element holds one, and most never see a parameter: the ids are made at
/// the first activation, so that the holder grows by a pointer only, and are kept, so that those
/// that follow allocate nothing.
class ActiveParameters {
public:
    ActiveParameters() = default;
    ActiveParameters(const ActiveParameters& other)
        : held(other.held ? std::make_unique<Held>(*other.held) : nullptr) {}
    ActiveParameters(ActiveParameters&&) noexcept = default;
    ActiveParameters& operator=(const ActiveParameters& other) {
        if (this == &other)
            return *this;
        if (other.empty()) {
            clear();
        } else {
            ids() = other.held->ids;
            held->changed = true;
        }
        return *this;
    }
    ActiveParameters& operator=(ActiveParameters&&) noexcept = default;

    /// Follows `activateParameter`: 0 leaves none active, any other id is active beside those
    /// activated since.
    void activate(int id) {
        if (id == 0) {
            clear();
        } else if (!contains(id)) {
            ids().push_back(id);
            held->changed = true;
        }
    }
    void clear() {
        if (!empty()) {
            held->ids.clear();
            held->changed = true;
        }
    }

    bool contains(int id) const { return id != 0 && std::find(begin(), end(), id) != end(); }
    bool empty() const { return !held || held->ids.empty(); }
    /// The derivative of the quantity of the id by the active parameter: 1 or 0.
    double derivative(int id) const { return contains(id) ? 1.0 : 0.0; }
    /// Whether the ids have changed since the last time this was asked, for a holder that keeps
    /// what it derives from them; a copy has changed where the original had.
    bool changedSinceAsked() const { return held && std::exchange(held->changed, false); }

    const int* begin() const { return held ? held->ids.data() : nullptr; }
    const int* end() const { return held ? held->ids.data() + held->ids.size() : nullptr; }

    bool operator==(const ActiveParameters& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    struct Held {
        std::vector<int> ids;
        bool changed = false;
    };

    std::vector<int>& ids() {
        if (!held)
            held = std::make_unique<Held>();
        return held->ids;
    }

    std::unique_ptr<Held> held;
};

} // namespace velmora
