#include "core/graph/AMD.h"

#include "core/Error.h"
#include "core/graph/Graph.h"
#include "core/stream/HeldMessages.h"

#include <suitesparse/amd.h>

namespace velmora {

AMD::AMD() : GraphNumberer(classTag) {
    reportProgress("AMD::AMD()\n");
}

const ID& AMD::number(Graph& graph, int) {
    result = ID(graph.getNumVertex());
    if (result.Size() == 0)
        return result;

    ID columnStart{0};
    ID rows(0, 1); // the library refuses a null array, even for a graph without edges
    for (const Vertex& vertex : graph.getVertices()) {
        for (int neighbour : vertex.getAdjacency())
            rows.append(graph.indexOf(neighbour));
        columnStart.append(rows.Size());
    }
    if (amd_order(result.Size(), columnStart.data(), rows.data(), result.data(), nullptr, nullptr) <
        AMD_OK)
        return result = ID();
    for (int& entry : result)
        entry = graph.getVertices()[entry].getTag();
    return result;
}

const ID& AMD::number(Graph&, const ID&) {
    report("WARNING:  AMD::number - Not implemented with startVertices");
    return result;
}

} // namespace velmora
