#pragma once

#include "core/graph/Graph.h"

namespace velmora {

/// The kernel of the reverse Cuthill-McKee numberers: hands out positions from the last one down,
/// breadth first, to the neighbours of each placed vertex in ascending tag order.
class LevelNumbering {
public:
    /// Numbers `graph` from `start`. The vertices of `lastBlock`, if any, are placed before all
    /// others and so get the last positions.
    LevelNumbering(const Graph& graph, const Vertex& start, const ID& lastBlock = ID());

    /// How often the search had to start anew in a part of the graph not reached before.
    int getNumRestarts() const { return numRestarts; }
    /// The tags in their order. Leaves each vertex's position, counted from 1, in its scratch
    /// value.
    ID apply(Graph& target) const;

    /// The numbering with the smallest profile among those from each of the start vertices.
    static LevelNumbering best(const Graph& graph, const ID& startVertices, const ID& lastBlock,
                               const char* numberer);
    /// The vertex of that tag; the first one for -1 or, after a warning, for a tag that is missing.
    static const Vertex& startVertex(const Graph& graph, int tag, const char* numberer);

private:
    /// Places every vertex of `eligible`, which lists indices in the order in which to restart.
    int spread(const Graph& graph, const std::vector<int>& eligible);

    std::vector<int> order; ///< vertex indices, the last position first
    /// The sum of the distances from each vertex to the one that reached it.
    long profile = 0;
    int numRestarts = 0;
};

} // namespace velmora
