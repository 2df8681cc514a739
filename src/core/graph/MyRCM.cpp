/*
 * Numbers a graph through `LevelNumbering`, either from one remembered start vertex or from the
 * best of a list, and warns once for each restart.
 */
#include "core/graph/MyRCM.h"

#include "core/Error.h"
#include "core/graph/LevelNumbering.h"

namespace velmora {
namespace {

void reportRestarts(const LevelNumbering& numbering, const char* ending) {
    for (int i = 0; i < numbering.getNumRestarts(); ++i)
        report("WARNING:  MyRCM::number - Disconnected graph", ending);
}

} // namespace

const ID& MyRCM::number(Graph& graph, int lastVertex) {
    if (graph.getNumVertex() == 0)
        return result = ID();
    // Passing `noVertex` keeps the start of an earlier call.
    if (lastVertex != noVertex)
        startVertexTag = lastVertex;
    const Vertex& start = LevelNumbering::startVertex(graph, startVertexTag, "MyRCM");
    // A different tag means that the first vertex stood in, so the missing tag is forgotten rather
    // than warned of again.
    if (start.getTag() != startVertexTag)
        startVertexTag = noVertex;

    const LevelNumbering numbering(graph, start);
    reportRestarts(numbering, "\n");
    result = numbering.apply(graph);
    graph.Print(theErrorStream, 3);
    report(result);
    return result;
}

const ID& MyRCM::number(Graph& graph, const ID& startVertices) {
    if (graph.getNumVertex() == 0)
        return result = ID();
    // The list serves twice, as the candidate starts and as the block placed last.
    const auto numbering = LevelNumbering::best(graph, startVertices, startVertices, "MyRCM");
    reportRestarts(numbering, " ");
    return result = numbering.apply(graph);
}

} // namespace velmora
