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

    /// The numbers of the sets of the items below `count`, as `numberOf` of each in turn gives
    /// them. A set's parent is the lesser item, so that the one of an item is taken, and held by
    /// its least, before the item is: that one's root is then its parent, a step for each item
    /// where a walk to the root took some twenty instructions.
    void numberInOrder(int* numbers, int count) {
        for (int item = 0; item < count; ++item) {
            int held = parent[item];
            if (held != item)
                held = parent[item] = parent[held];
            int& set = number[held];
            if (set < 0)
                set = numSets++;
            numbers[item] = set;
        }
    }

    /// How many sets have been numbered.
    int count() const { return numSets; }

private:
    std::vector<int> parent, number;
    int numSets = 0;
};

} // namespace velmora
