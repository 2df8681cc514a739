#pragma once

#include "core/graph/Vertex.h"

#include <optional>
#include <span>
#include <vector>

namespace velmora {

/// An undirected graph, on which numberers order equations and systems lay out their storage.
///
/// The vertices lie side by side in ascending tag order; adding or removing one moves the others.
/// Adding in ascending order and finding among the tags 0 to n-1 take constant time. The lists that
/// `addCliques` forms lie end to end in one array of the graph's, which the vertices borrow; a list
/// that later outgrows its place moves to an array of its own.
class Graph {
public:
    Graph() = default;
    /// The copy's vertices own their lists.
    Graph(const Graph& other);
    Graph& operator=(const Graph& other);
    Graph(Graph&&) noexcept = default;
    Graph& operator=(Graph&&) noexcept = default;

    bool addVertex(Vertex vertex, bool checkAdjacency = true);
    void reserve(std::size_t numVertices) { myVertices.reserve(numVertices); }
    int addEdge(int vertexTag, int otherVertexTag);
    /// Joins every two vertices that one of the lists names, skipping tags that name none. Much
    /// cheaper than the same edges one by one.
    void addCliques(std::span<const ID* const> cliques);
    /// The neighbours go on listing the vertex; asking to remove its edges gives no vertex back.
    std::optional<Vertex> removeVertex(int tag, bool removeEdges = true);
    int merge(const Graph& other);

    Vertex* getVertex(int tag);
    const Vertex* getVertex(int tag) const;
    std::span<Vertex> getVertices() { return myVertices; }
    std::span<const Vertex> getVertices() const { return myVertices; }
    /// Where the vertex stands in `getVertices`, or -1.
    int indexOf(int tag) const;

    int getNumVertex() const { return static_cast<int>(myVertices.size()); }
    int getNumEdge() const { return numEdge; }
    int getFreeTag() const { return nextFreeTag; }

    void Print(VLM_Stream& stream, int flag = 0);

private:
    std::vector<Vertex>::const_iterator placeOf(int tag) const;

    // Declared before the vertices, so that it outlives them.
    std::vector<int> adjacencies;
    std::vector<Vertex> myVertices;
    int numEdge = 0;
    int nextFreeTag = 0;
};

} // namespace velmora
