/*
 * Takes the largest tag differences over all adjacencies: vertex 7 with neighbour 4 needs three
 * superdiagonals; without edges both stay 0.
 */
#include "system/ColumnStorage.h"

#include "core/graph/Graph.h"

namespace velmora {

Bandwidths::Bandwidths(const Graph& graph) {
    for (const Vertex& vertex : graph.getVertices()) {
        for (int neighbour : vertex.getAdjacency()) {
            numSuperD = std::max(numSuperD, vertex.getTag() - neighbour);
            numSubD = std::max(numSubD, neighbour - vertex.getTag());
        }
    }
}

} // namespace velmora
