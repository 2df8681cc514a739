#pragma once

#include <vector>

namespace velmora {

class Graph;

/// An elimination order, cut into blocks of consecutive positions. Each block is a chain of the
/// elimination tree, so a later row that enters a block fills it to its end.
struct BlockPartition {
    /// The equations in their own order, as one block.
    static BlockPartition unordered(int n);
    /// The postorder of the elimination tree of `perm`, which has the same fill.
    static BlockPartition postordered(const Graph& graph, const std::vector<int>& perm);

    int size() const { return static_cast<int>(perm.size()); }
    int numBlocks() const { return static_cast<int>(blockExit.size()); }

    std::vector<int> perm;       ///< position to equation
    std::vector<int> newIndex;   ///< equation to position
    std::vector<int> blockOfRow; ///< position to block
    std::vector<int> blockStart; ///< the first position of each block, then n
    std::vector<int> blockExit;  ///< the parent of each block's last position; n for a root
};

} // namespace velmora
