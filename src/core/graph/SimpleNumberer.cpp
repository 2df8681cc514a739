/*
 * Copies the vertex tags in their stored order, which is ascending, and ignores any requested
 * start or last vertex.
 */
#include "core/graph/SimpleNumberer.h"

#include "core/Error.h"
#include "core/graph/Graph.h"

namespace velmora {

const ID& SimpleNumberer::number(Graph& graph, int lastVertex) {
    if (lastVertex != noVertex)
        report("WARNING:  SimpleNumberer::number - - does not deal with lastVertex");
    result.clear();
    for (Vertex& vertex : graph.getVertices()) {
        result.append(vertex.getTag());
        // Read after the append, the size counts from 1.
        vertex.setTmp(result.Size());
    }
    return result;
}

const ID& SimpleNumberer::number(Graph& graph, const ID&) {
    return number(graph, noVertex);
}

} // namespace velmora
