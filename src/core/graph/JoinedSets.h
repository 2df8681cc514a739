#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace velmora {

/// Items joined into sets pair by pair, each set held by its least item. The sets are numbered in
/// the order that they are first asked for.
class JoinedSets {
public:
    explicit JoinedSets(int count) : parent(count), number(count, -1) {
        std::iota(parent.begin(), parent.end(), 0);
    }

    /// The least item of the set that holds `item`.
    int root(int item) {
        while (parent[item] != item)
            item = parent[item] = parent[parent[item]];
        return item;
    }

    void join(int a, int b) {
        a = root(a);
        b = root(b);
        if (a != b)
            parent[std::max(a, b)] = std::min(a, b);
    }

    /// The number of the set that holds `item`; a set not asked for before takes the next one.
    int numberOf(int item) {
        int& set = number[root(item)];
        if (set < 0)
            set = numSets++;
        return set;
    }

    /// How many sets have been numbered.
    int count() const { return numSets; }

private:
    std::vector<int> parent, number;
    int numSets = 0;
};

} // namespace velmora
