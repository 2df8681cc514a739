#include "core/graph/Graph.h"
#include "system/cholesky/Orderings.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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

/// A value for some of the nodes, which are all forgotten at once.
class NodeValues {
public:
    explicit NodeValues(int n) : entries(n) {}

    void forget() {
        if (stamp == INT_MAX) {
            std::ranges::fill(entries, Entry{});
            stamp = 0;
        }
        ++stamp;
    }

    /// The node's value, or null if it has none.
    int* find(int node) { return entries[node].stamp == stamp ? &entries[node].value : nullptr; }
    int& set(int node, int value) {
        entries[node] = {stamp, value};
        return entries[node].value;
    }

private:
    struct Entry {
        int stamp = 0, value = 0;
    };

    std::vector<Entry> entries;
    int stamp = 1;
};

/// Elimination on the quotient graph. An eliminated node becomes an element, which stands for the
/// clique of its neighbours; nodes that can no longer be told apart merge into one supernode.
///
/// A variable keeps its lists in the place that its neighbours took in the graph: its adjacent
/// variables from the front, its elements from the back, the first formed last. Each elimination
/// that gives a variable an element takes the eliminated node or an absorbed element from it, so
/// the place suffices; only a graph whose adjacency is not symmetric moves a list to a larger one.
/// The cliques of the elements lie end to end in a pool of their own, which sheds the cliques of
/// absorbed elements when it fills.
class MinimumDegree {
public:
    explicit MinimumDegree(const Graph& graph)
        : numNodes(graph.getNumVertex()), places(numNodes), size(numNodes, 1), mark(numNodes),
          status(numNodes, Status::Variable), cliqueOf(numNodes), waiting(numNodes),
          mergeTree(numNodes), cliqueWeight(numNodes), scratch(numNodes), numLeft(numNodes) {
        std::size_t total = 0;
        for (const Vertex& vertex : graph.getVertices())
            total += vertex.getAdjacency().Size();
        lists.reserve(total);
        for (const Vertex& vertex : graph.getVertices()) {
            const ID& adjacency = vertex.getAdjacency();
            places[vertex.getTag()] = {lists.size(), adjacency.Size(), adjacency.Size(), 0};
            lists.insert(lists.end(), adjacency.begin(), adjacency.end());
            waiting.insert(vertex.getTag(), vertex.getDegree());
        }
        cliques.resize(numNodes + 1); // grows as the cliques need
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
    enum class Status : std::uint8_t { Variable, Element, Gone };

    /// A variable's lists: `numNeighbours` variables from `start`, `numElements` elements back
    /// from `start` + `capacity`.
    struct Place {
        std::size_t start = 0;
        int capacity = 0, numNeighbours = 0, numElements = 0;
    };
    struct Clique {
        std::size_t start = 0;
        int length = 0;
    };
    /// A variable's degree beyond the clique whose degrees are being updated.
    struct Beyond {
        int variable = none, degree = 0;
    };
    /// A supernode's merged nodes, a chain through `next` in the order they merged.
    struct MergeLink {
        int first = none, last = none, next = none;
    };

    /// The equations of a variable's supernode weigh in the degrees; any other node weighs nothing,
    /// and so do the members of an element while their degrees are updated.
    bool isVariable(int node) const { return size[node] > 0; }

    std::span<int> neighboursOf(int variable) {
        return {lists.data() + places[variable].start,
                static_cast<std::size_t>(places[variable].numNeighbours)};
    }
    /// The last of them is the first element formed.
    std::span<int> elementsOf(int variable) {
        const Place& place = places[variable];
        return {lists.data() + place.start + place.capacity - place.numElements,
                static_cast<std::size_t>(place.numElements)};
    }
    std::span<int> cliqueOfElement(int element) {
        return {cliques.data() + cliqueOf[element].start,
                static_cast<std::size_t>(cliqueOf[element].length)};
    }

    int nextMark() {
        if (lastMark == INT_MAX) {
            std::ranges::fill(mark, 0);
            lastMark = 0;
        }
        return ++lastMark;
    }

    void eliminate(int pivot) {
        waiting.remove(pivot);
        status[pivot] = Status::Element;
        numLeft -= size[pivot];
        size[pivot] = 0;

        std::size_t bound = places[pivot].numNeighbours;
        for (int absorbed : elementsOf(pivot))
            bound += cliqueOf[absorbed].length;
        reserveClique(bound);

        const int inClique = nextMark();
        int* const clique = cliques.data() + cliquesEnd;
        int length = 0;
        const auto gather = [&](std::span<const int> candidates) {
            for (int node : candidates)
                if (isVariable(node) && std::exchange(mark[node], inClique) != inClique)
                    clique[length++] = node;
        };
        gather(neighboursOf(pivot));
        for (int absorbed : elementsOf(pivot) | std::views::reverse) {
            gather(cliqueOfElement(absorbed));
            status[absorbed] = Status::Gone;
        }
        cliqueOf[pivot] = {cliquesEnd, length};
        cliquesEnd += length;
        cliqueOwners.push_back(pivot);

        int weight = 0;
        for (int member : std::span(clique, length)) {
            waiting.remove(member);
            Place& place = places[member];
            const auto neighbours = neighboursOf(member);
            place.numNeighbours = static_cast<int>(
                std::ranges::remove_if(
                    neighbours,
                    [&](int other) { return !isVariable(other) || mark[other] == inClique; })
                    .begin() -
                neighbours.begin());
            // The elements are kept in the order they formed, back from the end of the place.
            int* const end = lists.data() + place.start + place.capacity;
            int numKept = 0;
            for (int k = 1; k <= place.numElements; ++k)
                if (status[end[-k]] != Status::Gone)
                    end[-++numKept] = end[-k];
            place.numElements = numKept;
            if (place.numNeighbours == 0 && numKept == 0) {
                numLeft -= size[member];
                merge(member, pivot);
            } else {
                if (place.numNeighbours + numKept == place.capacity)
                    enlarge(member);
                ++place.numElements;
                lists[place.start + place.capacity - place.numElements] = pivot;
                weight += size[member];
            }
        }
        // It stays while the element lasts: a variable that merges later lies in the same
        // cliques as the one it merges into.
        cliqueWeight[pivot] = weight;
    }

    /// Moves a variable's lists to the end of the array, in twice the place.
    void enlarge(int variable) {
        Place& place = places[variable];
        const std::size_t start = lists.size();
        const int capacity = 2 * place.capacity + 1;
        lists.resize(lists.size() + capacity);
        const auto neighbours = neighboursOf(variable);
        const auto elements = elementsOf(variable);
        std::ranges::copy(neighbours, lists.begin() + start);
        std::ranges::copy(elements, lists.begin() + start + capacity - place.numElements);
        place.start = start;
        place.capacity = capacity;
    }

    /// Makes room for a clique of up to `length` nodes at the end of the pool.
    void reserveClique(std::size_t length) {
        if (cliquesEnd + length <= cliques.size())
            return;
        std::erase_if(cliqueOwners,
                      [&](int element) { return status[element] != Status::Element; });
        std::size_t end = 0;
        for (int element : cliqueOwners) {
            Clique& clique = cliqueOf[element];
            std::copy_n(cliques.begin() + clique.start, clique.length, cliques.begin() + end);
            clique.start = end;
            end += clique.length;
        }
        cliquesEnd = end;
        if (2 * (cliquesEnd + length) > cliques.size())
            cliques.resize(2 * (cliquesEnd + length));
    }

    void merge(int node, int into) {
        status[node] = Status::Gone;
        if (isVariable(into))
            size[into] += size[node];
        size[node] = 0;
        MergeLink& tree = mergeTree[into];
        (tree.last == none ? tree.first : mergeTree[tree.last].next) = node;
        tree.last = node;
    }

    /// Nodes that lie in this element and in one other, the same, and have no further neighbour.
    void mergeIndistinguishable(int element) {
        NodeValues& firstBetween = scratch; // the first member seen that lies in the other too
        firstBetween.forget();
        for (int member : cliqueOfElement(element)) {
            if (!isVariable(member) || places[member].numNeighbours != 0 ||
                places[member].numElements != 2)
                continue;
            const auto elements = elementsOf(member);
            const int other = elements[elements[1] == element ? 0 : 1];
            if (const int* first = firstBetween.find(other))
                merge(member, *first);
            else
                firstBetween.set(other, member);
        }
    }

    void updateDegrees(int element) {
        Clique& clique = cliqueOf[element];
        const auto members = cliqueOfElement(element);
        clique.length = static_cast<int>(
            std::ranges::remove_if(members, [&](int node) { return !isVariable(node); }).begin() -
            members.begin());
        // The clique counts once for all of its members, which scan only what lies beyond it.
        memberSizes.clear();
        int cliqueSize = 0;
        for (int member : cliqueOfElement(element)) {
            memberSizes.push_back(std::exchange(size[member], 0));
            cliqueSize += memberSizes.back();
        }
        // The equations of each adjacent element beyond the clique.
        NodeValues& outside = scratch;
        outside.forget();
        for (std::size_t k = 0; int member : cliqueOfElement(element)) {
            const int memberSize = memberSizes[k++];
            for (int other : elementsOf(member)) {
                if (other == element)
                    continue;
                int* weight = outside.find(other);
                (weight ? *weight : outside.set(other, cliqueWeight[other])) -= memberSize;
            }
        }
        beginBeyond(clique.length);
        for (std::size_t k = 0; int member : cliqueOfElement(element)) {
            const int memberSize = memberSizes[k++];
            if (waiting.contains(member))
                continue;
            const int degree = cliqueSize - memberSize + degreeBeyond(member, element);
            waiting.insert(member, degree);
            leastDegree = std::min(leastDegree, degree);
        }
        for (std::size_t k = 0; int member : cliqueOfElement(element))
            size[member] = memberSizes[k++];
    }

    /// The equations that a variable reaches outside the clique of one of its elements, whose
    /// members weigh nothing meanwhile. Its adjacent variables, each listed once, lie in none of
    /// its elements, which they left when those formed; so variables with the same elements reach
    /// the same through them, and through one other element what it holds beyond the clique.
    int degreeBeyond(int variable, int element) {
        int degree = 0;
        for (int node : neighboursOf(variable))
            degree += size[node];
        const auto elements = elementsOf(variable);
        if (elements.size() == 1)
            return degree;
        if (elements.size() == 2)
            return degree + *scratch.find(elements[elements[1] == element ? 0 : 1]);
        Beyond& known = findBeyond(variable);
        if (known.variable == none) {
            const int counted = nextMark();
            int beyond = 0;
            for (int other : elements) {
                if (other == element)
                    continue;
                for (int node : cliqueOfElement(other)) {
                    if (mark[node] != counted) {
                        mark[node] = counted;
                        beyond += size[node];
                    }
                }
            }
            known = {variable, beyond};
        }
        return degree + known.degree;
    }

    /// An empty table for the degrees beyond the clique of an element of so many members.
    void beginBeyond(int numMembers) {
        std::size_t tableSize = 16;
        while (tableSize < 2 * static_cast<std::size_t>(numMembers))
            tableSize *= 2;
        beyondTable.assign(tableSize, Beyond{});
    }

    /// The entry of the variable's elements: one with its variable `none` if they are new.
    Beyond& findBeyond(int variable) {
        const auto elements = elementsOf(variable);
        std::size_t hash = elements.size();
        for (int element : elements)
            hash = hash * 1000003 + static_cast<std::size_t>(element);
        const std::size_t mask = beyondTable.size() - 1;
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Beyond& entry = beyondTable[slot];
            if (entry.variable == none || std::ranges::equal(elementsOf(entry.variable), elements))
                return entry;
        }
    }

    /// Merged nodes are numbered right after the root of their merge tree.
    std::vector<int> withMergedNodes(const std::vector<int>& roots) const {
        std::vector<int> perm;
        perm.reserve(numNodes);
        for (int root : roots) {
            std::size_t next = perm.size();
            for (perm.push_back(root); next < perm.size(); ++next)
                for (int node = mergeTree[perm[next]].first; node != none;
                     node = mergeTree[node].next)
                    perm.push_back(node);
        }
        return perm;
    }

    int numNodes;
    std::vector<int> lists;
    std::vector<Place> places;
    std::vector<int> size;
    std::vector<int> mark;
    std::vector<Status> status;
    std::vector<int> cliques;
    std::vector<Clique> cliqueOf;
    std::vector<int> cliqueOwners; ///< the elements, in the order of their cliques in the pool
    std::size_t cliquesEnd = 0;
    DegreeLists waiting;
    std::vector<MergeLink> mergeTree;
    std::vector<int> cliqueWeight; ///< of an element, the equations of its clique
    NodeValues scratch;
    std::vector<int> memberSizes;
    std::vector<Beyond> beyondTable;
    int numLeft;
    int leastDegree = 0;
    int lastMark = 0;
};

} // namespace

std::vector<int> multipleMinimumDegree(const Graph& graph) {
    return MinimumDegree(graph).order();
}

} // namespace velmora
