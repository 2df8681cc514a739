#include "core/graph/AMD.h"

#include "core/Error.h"
#include "core/graph/Graph.h"
#include "core/stream/HeldMessages.h"

#include <suitesparse/amd.h>

namespace velmora {

AMD::AMD() : GraphNumberer(classTag) {
    reportProgress("AMD::AMD()\n");
}

ID minimumDegreeOrder(Graph& graph) {
    ID order(graph.getNumVertex());
    if (order.Size() == 0)
        return order;

    ID columnStart{0};
    ID rows(0, 1); // the library refuses a null array, even for a graph without edges
    for (const Vertex& vertex : graph.getVertices()) {
        for (int neighbour : vertex.getAdjacency())
            rows.append(graph.indexOf(neighbour));
        columnStart.append(rows.Size());
    }
    if (amd_order(order.Size(), columnStart.data(), rows.data(), order.data(), nullptr, nullptr) <
        AMD_OK)
        return ID();
    for (int& entry : order)
        entry = graph.getVertices()[entry].getTag();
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
