/*
 * Keeps the numbering of least profile among the given starts, without a last block; an empty
 * graph gives an empty result.
 */
#include "core/graph/RCM.h"

#include "core/graph/LevelNumbering.h"

namespace velmora {

const ID& RCM::number(Graph& graph, int lastVertex) {
    return number(graph, ID{lastVertex});
}

const ID& RCM::number(Graph& graph, const ID& startVertices) {
    if (graph.getNumVertex() == 0)
        return result = ID();
    return result = LevelNumbering::best(graph, startVertices, ID(), "RCM").apply(graph);
}

} // namespace velmora
