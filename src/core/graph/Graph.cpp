#include "core/graph/Graph.h"

#include "core/Error.h"

#include <numeric>

namespace velmora {

bool Graph::addVertex(Vertex vertex, bool checkAdjacency) {
    for (int neighbour : vertex.getAdjacency()) {
        if (checkAdjacency && indexOf(neighbour) < 0) {
            report("WARNING Graph::addVertex - vertex with adjacent vertex not in graph\n");
            return false;
        }
    }
    const int tag = vertex.getTag();
    if (indexOf(tag) >= 0) {
        Print(theErrorStream);
        theErrorStream << "BAD VERTEX\n: " << vertex << "WARNING Graph::addVertex"
                       << " - vertex could not be stored in TaggedObjectStorage object\n";
        return false;
    }
    myVertices.insert(placeOf(tag), std::move(vertex));
    nextFreeTag = std::max(nextFreeTag, tag + 1);
    return true;
}

int Graph::addEdge(int vertexTag, int otherVertexTag) {
    Vertex* vertex = getVertex(vertexTag);
    Vertex* other = getVertex(otherVertexTag);
    if (!vertex || !other)
        return fail(-1, "WARNING Graph::addEdge() - one or both of the vertices ", vertexTag, " ",
                    otherVertexTag, " not in Graph\n");
    if (vertex->addEdge(otherVertexTag) != 0)
        return 0;
    if (other->addEdge(vertexTag) != 0) {
        report(" WARNING Graph::addEdge() - ", vertexTag, " added to ", otherVertexTag,
               " adjacency - but already there in otherVertexTag!.\n");
        Print(theErrorStream);
        fatalError();
    }
    ++numEdge;
    return 0;
}

void Graph::addCliques(std::span<const ID* const> cliques) {
    const auto forEachMember = [this](const ID& clique, auto&& visit) {
        for (int tag : clique)
            if (const int index = indexOf(tag); index >= 0)
                visit(index);
    };

    // The cliques of vertex i are cliquesOf[start[i]] up to cliquesOf[start[i + 1]].
    std::vector<std::size_t> start(myVertices.size() + 1);
    for (const ID* clique : cliques)
        forEachMember(*clique, [&](int index) { ++start[index]; });
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<const ID*> cliquesOf(start.back());
    for (const ID* clique : cliques)
        forEachMember(*clique, [&](int index) { cliquesOf[--start[index]] = clique; });

    std::vector<int> listedBy(myVertices.size(), -1);
    ID neighbours;
    long newEnds = 0;
    for (int i = 0; i < getNumVertex(); ++i) {
        const auto list = [&](int index) {
            if (std::exchange(listedBy[index], i) != i && index != i)
                neighbours.append(myVertices[index].getTag());
        };
        ID& adjacency = myVertices[i].myAdjacency;
        neighbours.clear();
        forEachMember(adjacency, list);
        for (std::size_t k = start[i]; k < start[i + 1]; ++k)
            forEachMember(*cliquesOf[k], list);
        std::sort(neighbours.begin(), neighbours.end());
        newEnds += neighbours.Size() - adjacency.Size();
        adjacency = neighbours;
    }
    numEdge += static_cast<int>(newEnds / 2);
}

std::optional<Vertex> Graph::removeVertex(int tag, bool removeEdges) {
    const int index = indexOf(tag);
    if (index < 0)
        return std::nullopt;
    Vertex removed = std::move(myVertices[index]);
    myVertices.erase(myVertices.begin() + index);
    if (!removeEdges)
        return removed;
    report("Graph::removeVertex(int tag, bool flag = true) - no code to remove edges yet\n");
    return std::nullopt;
}

int Graph::merge(const Graph& other) {
    for (const Vertex& vertex : other.myVertices)
        if (indexOf(vertex.getTag()) < 0)
            addVertex(Vertex(vertex.getTag(), vertex.getRef()));
    for (const Vertex& vertex : other.myVertices)
        for (int neighbour : vertex.getAdjacency())
            if (addEdge(vertex.getTag(), neighbour) < 0)
                return fail(-2, "Graph::merge - could not add an edge!\n");
    return 0;
}

Vertex* Graph::getVertex(int tag) {
    const int index = indexOf(tag);
    return index < 0 ? nullptr : &myVertices[index];
}

const Vertex* Graph::getVertex(int tag) const {
    const int index = indexOf(tag);
    return index < 0 ? nullptr : &myVertices[index];
}

int Graph::indexOf(int tag) const {
    // The vertices are sorted by tag, so in a graph of the tags 0 to n-1 each sits at its tag.
    if (tag >= 0 && tag < getNumVertex() && myVertices[tag].getTag() == tag)
        return tag;
    const auto place = placeOf(tag);
    return place != myVertices.end() && place->getTag() == tag
               ? static_cast<int>(place - myVertices.begin())
               : -1;
}

std::vector<Vertex>::const_iterator Graph::placeOf(int tag) const {
    if (myVertices.empty() || tag > myVertices.back().getTag())
        return myVertices.end();
    if (tag <= myVertices.front().getTag())
        return myVertices.begin();
    if (tag >= 0 && tag < getNumVertex() && myVertices[tag].getTag() == tag)
        return myVertices.begin() + tag;
    return std::partition_point(myVertices.begin(), myVertices.end(),
                                [tag](const Vertex& vertex) { return vertex.getTag() < tag; });
}

void Graph::Print(VLM_Stream& stream, int flag) {
    for (Vertex& vertex : myVertices)
        vertex.Print(stream, flag);
}

} // namespace velmora
