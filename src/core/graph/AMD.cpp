#include "core/graph/AMD.h"

#include "core/Error.h"
#include "core/graph/Graph.h"
#include "core/stream/HeldMessages.h"

#include <suitesparse/amd.h>

#include <algorithm>
#include <vector>

namespace velmora {

AMD::AMD() : GraphNumberer(classTag) {
    reportProgress("AMD::AMD()\n");
}

ID minimumDegreeOrder(Graph& graph) {
    ID order(graph.getNumVertex());
    if (order.Size() == 0)
        return order;

    // The adjacency by columns, sized before it is filled: grown entry by entry, it cost as much as
    // the order itself.
    const std::span<const Vertex> vertices = graph.getVertices();
    std::vector<int> columnStart(vertices.size() + 1, 0);
    for (std::size_t v = 0; v < vertices.size(); ++v)
        columnStart[v + 1] = columnStart[v] + vertices[v].getAdjacency().Size();
    // The library refuses a null array, even for a graph without edges.
    std::vector<int> rows(std::max(columnStart.back(), 1));
    // The vertices are sorted by tag: where the first is 0 and the last n - 1, each tag is its
    // place, as of a graph of the equations.
    const bool tagsArePlaces = vertices.front().getTag() == 0 &&
                               vertices.back().getTag() == static_cast<int>(vertices.size()) - 1;
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        int at = columnStart[v];
        for (const int neighbour : vertices[v].getAdjacency())
            rows[at++] = tagsArePlaces && neighbour >= 0 && neighbour < order.Size()
                             ? neighbour
                             : graph.indexOf(neighbour);
    }
    if (amd_order(order.Size(), columnStart.data(), rows.data(), order.data(), nullptr, nullptr) <
        AMD_OK)
        return ID();
    for (int& entry : order)
        entry = vertices[entry].getTag();
    return order;
}

const ID& AMD::number(Graph& graph, int) {
    return result = minimumDegreeOrder(graph);
}

const ID& AMD::number(Graph&, const ID&) {
    report("WARNING:  AMD::number - Not implemented with startVertices");
    return result;
}

} // namespace velmora
