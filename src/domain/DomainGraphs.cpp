// The mesh of a Domain as an element graph and a node graph.

#include "domain/Domain.h"

#include "core/graph/Graph.h"
#include "domain/Element.h"
#include "domain/Node.h"

#include <unordered_map>

namespace velmora {

namespace {

/// Adds a vertex for each component, and returns the vertex numbers by component tag.
template <class T>
std::unordered_map<int, int> addVertices(Graph& graph, const MapOfTaggedObjects<T>& store) {
    std::unordered_map<int, int> vertexOf;
    for (const T& component : store) {
        const int number = static_cast<int>(vertexOf.size());
        graph.addVertex(Vertex(number, component.getTag()));
        vertexOf.emplace(component.getTag(), number);
    }
    return vertexOf;
}

/// Joins the vertices of every two of the components.
template <class T>
void joinAll(Graph& graph, const std::unordered_map<int, int>& vertexOf,
             std::span<T* const> components) {
    for (const T* first : components) {
        const int a = vertexOf.at(first->getTag());
        for (const T* second : components)
            if (const int b = vertexOf.at(second->getTag()); b < a)
                graph.addEdge(a, b);
    }
}

} // namespace

int Domain::buildEleGraph(Graph& graph) const {
    const auto vertexOf = addVertices(graph, elements);
    for (const Node& node : nodes)
        joinAll(graph, vertexOf, node.getElements());
    return 0;
}

int Domain::buildNodeGraph(Graph& graph) const {
    const auto vertexOf = addVertices(graph, nodes);
    for (const Element& element : elements)
        joinAll(graph, vertexOf, element.getNodePtrs());
    return 0;
}

Graph& Domain::getElementGraph() {
    if (!elementGraph.built) {
        elementGraph.graph = std::make_unique<Graph>();
        elementGraph.built = buildEleGraph(*elementGraph.graph) == 0;
    }
    return *elementGraph.graph;
}

Graph& Domain::getNodeGraph() {
    if (!nodeGraph.built) {
        nodeGraph.graph = std::make_unique<Graph>();
        nodeGraph.built = buildNodeGraph(*nodeGraph.graph) == 0;
    }
    return *nodeGraph.graph;
}

void Domain::clearElementGraph() {
    elementGraph = {};
}

void Domain::clearNodeGraph() {
    nodeGraph = {};
}

} // namespace velmora
