#pragma once

#include <algorithm>
#include <vector>

namespace velmora {

/// The ids of an object's quantities that the active parameter maps. A parameter that maps several
/// quantities of one object activates each of their ids in turn, so that the object differentiates
/// by all of them together; an activation of id 0 ends it.
class ActiveParameters {
public:
    /// Follows `activateParameter`: 0 leaves none active, any other id is active beside those
    /// activated since.
    void activate(int id) {
        if (id == 0)
            ids.clear();
        else if (!contains(id))
            ids.push_back(id);
    }
    void clear() { ids.clear(); }

    bool contains(int id) const { return id != 0 && std::ranges::find(ids, id) != ids.end(); }
    bool empty() const { return ids.empty(); }
    /// The derivative of the quantity of the id by the active parameter: 1 or 0.
    double derivative(int id) const { return contains(id) ? 1.0 : 0.0; }

    auto begin() const { return ids.begin(); }
    auto end() const { return ids.end(); }

    bool operator==(const ActiveParameters&) const = default;

private:
    std::vector<int> ids;
};

} // namespace velmora
