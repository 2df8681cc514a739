/*
 * Cuts an elimination order into blocks by way of its elimination tree. The tree is found from the
 * graph and the order, then walked in postorder, which puts each chain of only children in
 * consecutive positions. One pass over the postorder opens the blocks and composes the new order
 * with the given one. Node n stands above the roots throughout, so arrays indexed by a parent have
 * n + 1 entries.
 */
#include "system/cholesky/BlockPartition.h"

#include "core/graph/Graph.h"

#include <numeric>

namespace velmora {
namespace {

std::vector<int> inverseOf(const std::vector<int>& perm) {
    std::vector<int> inverse(perm.size());
    for (int position = 0; int entry : perm)
        inverse[entry] = position++;
    return inverse;
}

/// The parent of each position; n for the root of each unconnected part.
std::vector<int> eliminationTree(const Graph& graph, const std::vector<int>& perm) {
    const int n = graph.getNumVertex();
    const std::vector<int> positionOf = inverseOf(perm);
    std::vector<int> parent(n, n), ancestor(n, n);
    for (int i = 0; i < n; ++i) {
        for (int neighbour : graph.getVertex(perm[i])->getAdjacency()) {
            // Climbs from the neighbour to the root of its subtree so far, which becomes a child
            // of i. Each node passed is pointed straight at i, so later climbs are short; a link
            // of n or i ends the loop.
            for (int k = positionOf[neighbour]; k < i;) {
                if (ancestor[k] == n)
                    parent[k] = i;
                k = std::exchange(ancestor[k], i);
            }
        }
    }
    return parent;
}

/// Children before their parent, the highest-numbered child first.
std::vector<int> postorderOf(const std::vector<int>& parent) {
    const int n = static_cast<int>(parent.size());
    std::vector<int> subtreeSize(n + 1, 1);
    // A parent has a higher number than its children, so a node's size is complete when it is
    // added.
    for (int node = 0; node < n; ++node)
        subtreeSize[parent[node]] += subtreeSize[node];

    // Going down the tree, each subtree takes the next free stretch of its parent's.
    std::vector<int> nextFree(n + 1), order(n);
    for (int node = n - 1; node >= 0; --node) {
        nextFree[node] = nextFree[parent[node]];
        nextFree[parent[node]] += subtreeSize[node];
        // A node takes the last place of its stretch, after its descendants: parents {2, 2, 3}
        // give the order {1, 0, 2}.
        order[nextFree[node] + subtreeSize[node] - 1] = node;
    }
    return order;
}

} // namespace

BlockPartition BlockPartition::unordered(int n) {
    std::vector<int> identity(n);
    std::iota(identity.begin(), identity.end(), 0);
    return {identity, identity, std::vector<int>(n), {0, n}, {n}};
}

BlockPartition BlockPartition::postordered(const Graph& graph, const std::vector<int>& perm) {
    const int n = graph.getNumVertex();
    const std::vector<int> parent = eliminationTree(graph, perm);
    const std::vector<int> order = postorderOf(parent);
    const std::vector<int> positionOf = inverseOf(order);
    std::vector<int> numChildren(n + 1);
    for (int node : parent)
        ++numChildren[node];

    BlockPartition blocks;
    for (int node : order) {
        // In postorder an only child stands right before its parent, which then continues its
        // block. A leaf or a node with several children opens one; the first node is a leaf, so a
        // block is there to extend. Parents {2, 2, 3} give the starts {0, 1, 2, 3} and the exits
        // {2, 2, 3}.
        if (numChildren[node] != 1) {
            blocks.blockStart.push_back(blocks.size());
            blocks.blockExit.emplace_back();
        }
        blocks.blockExit.back() = parent[node] == n ? n : positionOf[parent[node]];
        blocks.blockOfRow.push_back(blocks.numBlocks() - 1);
        blocks.perm.push_back(perm[node]);
    }
    blocks.blockStart.push_back(n);
    blocks.newIndex = inverseOf(blocks.perm);
    return blocks;
}

} // namespace velmora
