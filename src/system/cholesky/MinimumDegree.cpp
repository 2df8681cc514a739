#include "core/graph/Graph.h"
#include "system/cholesky/Orderings.h"

#include <map>
#include <ranges>
#include <span>

namespace velmora {
namespace {

constexpr int none = -1;

/// The nodes that wait for elimination, in one doubly linked list for each degree.
class DegreeLists {
public:
    explicit DegreeLists(int n) : head(n + 1, none), links(n) {}

    int first(int degree) const { return degree < std::ssize(head) ? head[degree] : none; }

    void insert(int node, int degree) {
        links[node] = {degree, none, head[degree]};
        if (head[degree] != none)
            links[head[degree]].previous = node;
        head[degree] = node;
    }

    bool contains(int node) const { return links[node].degree != none; }

    void remove(int node) {
        if (!contains(node))
            return;
        const auto [degree, previous, next] = std::exchange(links[node], {});
        (previous == none ? head[degree] : links[previous].next) = next;
        if (next != none)
            links[next].previous = previous;
    }

private:
    struct Link {
        int degree = none, previous = none, next = none;
    };

    std::vector<int> head;
    std::vector<Link> links;
};

/// Elimination on the quotient graph. An eliminated node becomes an element, which stands for the
/// clique of its neighbours; nodes that can no longer be told apart merge into one supernode.
class MinimumDegree {
public:
    explicit MinimumDegree(const Graph& graph)
        : nodes(graph.getNumVertex()), states(graph.getNumVertex()), waiting(graph.getNumVertex()),
          numLeft(graph.getNumVertex()) {
        for (const Vertex& vertex : graph.getVertices()) {
            const ID& adjacency = vertex.getAdjacency();
            nodes[vertex.getTag()].neighbours.assign(adjacency.begin(), adjacency.end());
            waiting.insert(vertex.getTag(), vertex.getDegree());
        }
    }

    std::vector<int> order() {
        // Independent nodes within this much of the least degree go before degrees are updated.
        constexpr int delta = 1;
        std::vector<int> eliminated;
        while (numLeft > 0) {
            while (waiting.first(leastDegree) == none)
                ++leastDegree;
            const std::size_t firstNew = eliminated.size();
            for (int degree = leastDegree; degree <= leastDegree + delta; ++degree) {
                for (int node; (node = waiting.first(degree)) != none;) {
                    eliminate(node);
                    eliminated.push_back(node);
                }
            }
            // The elements of the pass, the last eliminated first.
            const auto newElements = std::views::reverse(std::span(eliminated).subspan(firstNew));
            for (int element : newElements)
                mergeIndistinguishable(element);
            for (int element : newElements)
                updateDegrees(element);
        }
        return withMergedNodes(eliminated);
    }

private:
    enum class Status { Variable, Element, Gone };

    struct Node {
        std::vector<int> neighbours; ///< the adjacent variables; of an element, its clique
        std::vector<int> elements;
        std::vector<int> merged;
    };
    /// What the scans over neighbours ask of each, apart from the lists, which keeps it at hand.
    struct State {
        long mark = 0;
        int size = 1; ///< the equations of the supernode
        Status status = Status::Variable;
    };

    bool isVariable(int node) const { return states[node].status == Status::Variable; }

    void eliminate(int pivot) {
        Node& element = nodes[pivot];
        waiting.remove(pivot);
        states[pivot].status = Status::Element;
        numLeft -= states[pivot].size;

        const long inClique = ++lastMark;
        std::vector<int> clique;
        const auto gather = [&](const std::vector<int>& candidates) {
            for (int node : candidates)
                if (isVariable(node) && std::exchange(states[node].mark, inClique) != inClique)
                    clique.push_back(node);
        };
        gather(element.neighbours);
        for (int absorbed : std::exchange(element.elements, {})) {
            gather(std::exchange(nodes[absorbed].neighbours, {}));
            states[absorbed].status = Status::Gone;
        }

        for (int member : clique) {
            Node& node = nodes[member];
            waiting.remove(member);
            std::erase_if(node.neighbours, [&](int other) {
                return !isVariable(other) || states[other].mark == inClique;
            });
            std::erase_if(node.elements,
                          [&](int other) { return states[other].status == Status::Gone; });
            if (node.neighbours.empty() && node.elements.empty()) {
                numLeft -= states[member].size;
                merge(member, pivot);
            } else {
                node.elements.push_back(pivot);
            }
        }
        element.neighbours = std::move(clique);
    }

    void merge(int node, int into) {
        states[node].status = Status::Gone;
        states[into].size += states[node].size;
        nodes[into].merged.push_back(node);
    }

    /// Nodes that lie in this element and in one other, the same, and have no further neighbour.
    void mergeIndistinguishable(int element) {
        std::map<int, int> firstBetween;
        for (int member : nodes[element].neighbours) {
            const Node& node = nodes[member];
            if (!isVariable(member) || !node.neighbours.empty() || node.elements.size() != 2)
                continue;
            const int other = node.elements[node.elements[0] == element ? 1 : 0];
            if (const auto [first, isNew] = firstBetween.emplace(other, member); !isNew)
                merge(member, first->second);
        }
    }

    void updateDegrees(int element) {
        std::vector<int>& clique = nodes[element].neighbours;
        std::erase_if(clique, [&](int node) { return !isVariable(node); });
        // The clique counts once for all of its members, which scan only what lies beyond it.
        const long inClique = ++lastMark;
        int cliqueSize = 0;
        for (int member : clique) {
            states[member].mark = inClique;
            cliqueSize += states[member].size;
        }
        for (int member : clique) {
            if (waiting.contains(member))
                continue;
            const int degree =
                cliqueSize - states[member].size + degreeBeyond(member, element, inClique);
            waiting.insert(member, degree);
            leastDegree = std::min(leastDegree, degree);
        }
    }

    /// The equations that a variable reaches outside the clique of one of its elements.
    int degreeBeyond(int variable, int element, long inClique) {
        const long counted = ++lastMark;
        int degree = 0;
        const auto count = [&](const std::vector<int>& candidates) {
            for (int node : candidates) {
                State& state = states[node];
                if (state.status == Status::Variable && state.mark != inClique &&
                    state.mark != counted) {
                    state.mark = counted;
                    degree += state.size;
                }
            }
        };
        count(nodes[variable].neighbours);
        for (int other : nodes[variable].elements)
            if (other != element)
                count(nodes[other].neighbours);
        return degree;
    }

    /// Merged nodes are numbered right after the root of their merge tree.
    std::vector<int> withMergedNodes(const std::vector<int>& roots) const {
        std::vector<int> perm;
        for (int root : roots) {
            std::size_t next = perm.size();
            for (perm.push_back(root); next < perm.size(); ++next) {
                const std::vector<int>& merged = nodes[perm[next]].merged;
                perm.insert(perm.end(), merged.begin(), merged.end());
            }
        }
        return perm;
    }

    std::vector<Node> nodes;
    std::vector<State> states;
    DegreeLists waiting;
    int numLeft;
    int leastDegree = 0;
    long lastMark = 0;
};

} // namespace

std::vector<int> multipleMinimumDegree(const Graph& graph) {
    return MinimumDegree(graph).order();
}

} // namespace velmora
