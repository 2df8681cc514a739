/*
 * Walks a graph breadth first and hands out positions from the last one down. `order` is both
 * result and queue: `spread` appends to it while reading it, first for the last block, then for
 * the whole graph. `best` repeats the walk for each start and compares profiles; `apply` turns the
 * indices into tags.
 */
#include "core/graph/LevelNumbering.h"

#include "core/Error.h"
#include "core/graph/GraphNumberer.h"

#include <numeric>

namespace velmora {

LevelNumbering::LevelNumbering(const Graph& graph, const Vertex& start, const ID& lastBlock)
    : order{graph.indexOf(start.getTag())} {
    std::vector<int> eligible;
    for (int tag : lastBlock)
        if (const int index = graph.indexOf(tag); index >= 0)
            eligible.push_back(index);
    // Only the block is eligible here, so its vertices directly follow the start. The restarts of
    // this pass are not counted.
    spread(graph, eligible);

    eligible.resize(graph.getNumVertex());
    std::iota(eligible.begin(), eligible.end(), 0);
    numRestarts = spread(graph, eligible);
}

// Expands `order` from its beginning on each call, so the second pass still reaches the neighbours
// of vertices that the first one placed.
int LevelNumbering::spread(const Graph& graph, const std::vector<int>& eligible) {
    std::vector<bool> waiting(graph.getNumVertex());
    for (int index : eligible)
        waiting[index] = true;
    for (int index : order)
        waiting[index] = false;
    const auto place = [&](int index) {
        waiting[index] = false;
        order.push_back(index);
    };

    int restarts = 0;
    auto restart = eligible.begin();
    for (std::size_t expanded = 0;; ++expanded) {
        if (expanded == order.size()) {
            restart = std::find_if(restart, eligible.end(), [&](int i) { return waiting[i]; });
            if (restart == eligible.end())
                return restarts;
            place(*restart);
            ++restarts;
        }
        for (int tag : graph.getVertices()[order[expanded]].getAdjacency()) {
            if (const int index = graph.indexOf(tag); index >= 0 && waiting[index]) {
                // Measured before the vertex is appended: three neighbours of a lone start add 1 +
                // 2 + 3 = 6.
                profile += static_cast<long>(order.size() - expanded);
                place(index);
            }
        }
    }
}

ID LevelNumbering::apply(Graph& target) const {
    ID tags(target.getNumVertex());
    // Of three vertices, the first in `order` gets scratch value 3 and place 2 in `tags`. The
    // indices fit only a target with the vertices of the numbered graph.
    for (int position = tags.Size(); int index : order) {
        Vertex& vertex = target.getVertices()[index];
        vertex.setTmp(position);
        tags(--position) = vertex.getTag();
    }
    return tags;
}

LevelNumbering LevelNumbering::best(const Graph& graph, const ID& startVertices,
                                    const ID& lastBlock, const char* numberer) {
    const auto from = [&](int tag) {
        return LevelNumbering(graph, startVertex(graph, tag, numberer), lastBlock);
    };
    LevelNumbering best = from(startVertices.Size() ? startVertices(0) : GraphNumberer::noVertex);
    // On equal profiles the earlier start stays.
    for (int i = 1; i < startVertices.Size(); ++i)
        if (LevelNumbering candidate = from(startVertices(i)); candidate.profile < best.profile)
            best = std::move(candidate);
    return best;
}

const Vertex& LevelNumbering::startVertex(const Graph& graph, int tag, const char* numberer) {
    if (tag != GraphNumberer::noVertex) {
        if (const Vertex* vertex = graph.getVertex(tag))
            return *vertex;
        report("WARNING:  ", numberer, "::number - No vertex with tag ", tag,
               "Exists - using first come from iter\n");
    }
    // Needs at least one vertex, so the numberers return early for an empty graph.
    return graph.getVertices().front();
}

} // namespace velmora
