/*
 * Orders the nodes of a graph in two ways, both from breadth-first levels. A shared helper records
 * which nodes are numbered and builds levels among the others alone, from a root far out in its
 * component. One ordering numbers a separator, then returns to what is left until nothing is, and
 * reverses the whole so that separators come last. The other numbers each component breadth-first
 * from such a root and reverses it by itself.
 */
#include "core/graph/Graph.h"
#include "system/cholesky/Orderings.h"

#include <iostream>

namespace velmora {
namespace {

/// The nodes of a component in breadth-first order, and where each level starts.
struct LevelStructure {
    std::vector<int> nodes;
    // Ends with the number of nodes once the structure is complete, so that level i runs from
    // start[i] to start[i + 1].
    std::vector<int> start{0};

    int numLevels() const { return static_cast<int>(start.size()) - 1; }
    std::span<const int> level(int i) const {
        return {nodes.begin() + start[i], nodes.begin() + start[i + 1]};
    }
};

/// What is left of a graph while its nodes are numbered.
class Remainder {
public:
    explicit Remainder(const Graph& graph) : graph(graph), numbered(graph.getNumVertex()) {}

    const ID& neighbours(int node) const { return graph.getVertices()[node].getAdjacency(); }
    bool contains(int node) const { return !numbered[node]; }

    int degree(int node) const {
        const ID& all = neighbours(node);
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [this](int other) { return contains(other); }));
    }

    void number(int node) {
        numbered[node] = true;
        order.push_back(node);
    }

    // The root must not be numbered yet. The marks of numbered nodes serve as marks of visited
    // ones during the search and are cleared again before it returns, as `degree` and the next
    // search rely on them. The path 0-1-2 searched from 1 gives the nodes {1, 0, 2} and the starts
    // {0, 1, 3}.
    LevelStructure levelsFrom(int root) {
        LevelStructure levels{.nodes = {root}};
        numbered[root] = true;
        while (levels.start.back() < std::ssize(levels.nodes)) {
            const int first = levels.start.back();
            levels.start.push_back(static_cast<int>(levels.nodes.size()));
            for (int i = first; i < levels.start.back(); ++i) {
                for (int neighbour : neighbours(levels.nodes[i])) {
                    if (contains(neighbour)) {
                        numbered[neighbour] = true;
                        levels.nodes.push_back(neighbour);
                    }
                }
            }
        }
        for (int node : levels.nodes)
            numbered[node] = false;
        return levels;
    }

    /// The level structure of a pseudo-peripheral node of the component of `node`.
    LevelStructure deepLevels(int node) {
        LevelStructure levels = levelsFrom(node);
        // With one node in each level, no root can give more levels.
        while (levels.numLevels() < std::ssize(levels.nodes)) {
            const auto last = levels.level(levels.numLevels() - 1);
            // A root in the last level gives at least as many levels, since the old root lies that
            // far from it where adjacency is symmetric. The search goes on only while the number
            // grows, so it ends.
            LevelStructure candidate = levelsFrom(*std::min_element(
                last.begin(), last.end(), [this](int a, int b) { return degree(a) < degree(b); }));
            if (candidate.numLevels() == levels.numLevels())
                return candidate;
            levels = std::move(candidate);
        }
        return levels;
    }

    std::vector<int> order;

private:
    const Graph& graph;
    std::vector<bool> numbered;
};

void numberSeparator(Remainder& remainder, const LevelStructure& levels) {
    constexpr int mostLevelsKeptWhole = 6;
    if (levels.numLevels() <= mostLevelsKeptWhole) {
        for (int node : levels.nodes)
            remainder.number(node);
        return;
    }
    // The middle is the first level after the root's with at least half of the nodes ahead of the
    // last level before it. A path of 7 nodes has half = 3 and middle = 3, so the node of level 2
    // is numbered, which leaves parts of 2 and 4 nodes.
    const int half = levels.start[levels.numLevels() - 1] / 2;
    int middle = 1;
    while (levels.start[middle] < half)
        ++middle;
    std::vector<int> beyond(levels.level(middle).begin(), levels.level(middle).end());
    std::sort(beyond.begin(), beyond.end());
    // Only nodes that touch the middle level are needed to cut it off. There is at least one, as
    // each node of that level was reached from this one, so every call numbers something.
    for (int node : levels.level(middle - 1)) {
        const ID& neighbours = remainder.neighbours(node);
        if (std::any_of(neighbours.begin(), neighbours.end(), [&](int other) {
                return std::binary_search(beyond.begin(), beyond.end(), other);
            }))
            remainder.number(node);
    }
}

} // namespace

std::vector<int> separatorOrdering(const Graph& graph) {
    const int n = graph.getNumVertex();
    Remainder remainder(graph);
    for (int node = 0; node < n; ++node) {
        // Each round may cut the component of this node again, until the node itself is numbered;
        // parts cut off from it wait for a later node.
        while (remainder.contains(node))
            numberSeparator(remainder, remainder.deepLevels(node));
        if (std::ssize(remainder.order) == n) {
            std::cout << "breaking out at i " << node << " nums " << n << " neqns " << n
                      << std::endl;
            break;
        }
    }
    return {remainder.order.rbegin(), remainder.order.rend()};
}

std::vector<int> reverseCuthillMcKee(const Graph& graph) {
    Remainder remainder(graph);
    std::vector<int>& order = remainder.order;
    const auto byDegree = [&](int a, int b) {
        return remainder.neighbours(a).Size() < remainder.neighbours(b).Size();
    };
    for (int node = 0; node < graph.getNumVertex(); ++node) {
        if (!remainder.contains(node))
            continue;
        const auto first = std::ssize(order);
        remainder.number(remainder.deepLevels(node).nodes.front());
        // The order is its own queue: nodes numbered here are visited in turn, by index, as the
        // array may move while it grows.
        for (auto next = first; next < std::ssize(order); ++next) {
            const auto firstChild = std::ssize(order);
            for (int neighbour : remainder.neighbours(order[next]))
                if (remainder.contains(neighbour))
                    remainder.number(neighbour);
            // Only the children of this one node are sorted, by their full number of neighbours,
            // numbered ones included; ties keep the order of adjacency.
            std::stable_sort(order.begin() + firstChild, order.end(), byDegree);
        }
        std::reverse(order.begin() + first, order.end());
    }
    return order;
}

} // namespace velmora
