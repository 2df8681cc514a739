#include "core/graph/Graph.h"

#include "core/Error.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace velmora {

Graph::Graph(const Graph& other)
    : myVertices(other.myVertices), numEdge(other.numEdge), nextFreeTag(other.nextFreeTag) {}

Graph& Graph::operator=(const Graph& other) {
    if (this != &other)
        *this = Graph(other);
    return *this;
}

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
    // The members of clique c, as positions in `myVertices`, are members[first[c]] up to
    // members[first[c + 1]].
    std::vector<int> members;
    std::vector<std::size_t> first{0};
    first.reserve(cliques.size() + 1);
    for (const ID* clique : cliques) {
        for (int tag : *clique)
            if (const int index = indexOf(tag); index >= 0)
                members.push_back(index);
        first.push_back(members.size());
    }

    // The cliques of vertex i are cliquesOf[start[i]] up to cliquesOf[start[i + 1]].
    std::vector<std::size_t> start(myVertices.size() + 1);
    for (int index : members)
        ++start[index];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<int> cliquesOf(start.back());
    for (std::size_t c = 0; c < cliques.size(); ++c)
        for (std::size_t k = first[c]; k < first[c + 1]; ++k)
            cliquesOf[--start[members[k]]] = static_cast<int>(c);

    const auto sameCliques = [&](int i, int j) {
        return std::equal(cliquesOf.begin() + start[i], cliquesOf.begin() + start[i + 1],
                          cliquesOf.begin() + start[j], cliquesOf.begin() + start[j + 1]);
    };

    // The tags that vertex i lists, itself among them when one of its cliques holds it. Vertices
    // that have no edges yet and lie in the same cliques, such as the DOFs of one node, share it.
    // Each vertex's list goes to store[offset[i]] up to store[offset[i + 1]]: every member of a
    // clique at most lists every member, so reserving that much moves nothing, and the pages
    // that stay unused are never touched.
    std::size_t bound = 0;
    for (std::size_t c = 0; c < cliques.size(); ++c)
        bound += (first[c + 1] - first[c]) * (first[c + 1] - first[c]);
    for (const Vertex& vertex : myVertices)
        bound += vertex.myAdjacency.Size();
    std::vector<int> store;
    store.reserve(bound);
    std::vector<std::size_t> offset(myVertices.size() + 1);
    std::vector<int> listedBy(myVertices.size(), -1);
    std::vector<int> listed;
    bool shared = false;
    long newEnds = 0;
    for (int i = 0; i < getNumVertex(); ++i) {
        const ID& adjacency = myVertices[i].myAdjacency;
        const bool alone = adjacency.Size() == 0;
        if (!(shared && alone && sameCliques(i, i - 1))) {
            const auto list = [&](int index) {
                if (std::exchange(listedBy[index], i) != i)
                    listed.push_back(myVertices[index].getTag());
            };
            listed.clear();
            for (int tag : adjacency)
                if (const int index = indexOf(tag); index >= 0)
                    list(index);
            for (std::size_t k = start[i]; k < start[i + 1]; ++k) {
                const int c = cliquesOf[k];
                for (std::size_t m = first[c]; m < first[c + 1]; ++m)
                    list(members[m]);
            }
            std::sort(listed.begin(), listed.end());
        }
        shared = alone;
        const int tag = myVertices[i].getTag();
        const auto self = std::lower_bound(listed.begin(), listed.end(), tag);
        const bool listsSelf = self != listed.end() && *self == tag;
        offset[i] = store.size();
        store.insert(store.end(), listed.begin(), self);
        store.insert(store.end(), listsSelf ? self + 1 : self, listed.end());
        newEnds += static_cast<long>(store.size() - offset[i]) - adjacency.Size();
    }
    offset.back() = store.size();
    numEdge += static_cast<int>(newEnds / 2);

    // The former lists, some of them in the former store, are read no more. A borrowed list's
    // assignment would copy into its old place, so each is made anew on the new store.
    adjacencies.swap(store);
    for (std::size_t i = 0; i < myVertices.size(); ++i) {
        ID& adjacency = myVertices[i].myAdjacency;
        std::destroy_at(&adjacency);
        std::construct_at(&adjacency, adjacencies.data() + offset[i],
                          static_cast<int>(offset[i + 1] - offset[i]));
    }
}

std::optional<Vertex> Graph::removeVertex(int tag, bool removeEdges) {
    const int index = indexOf(tag);
    if (index < 0)
        return std::nullopt;
    // A copy, whose list is its own rather than borrowed from this graph.
    Vertex removed = myVertices[index];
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
