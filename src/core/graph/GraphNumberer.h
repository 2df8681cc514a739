#pragma once

#include "core/ID.h"
#include "core/MovableObject.h"

namespace velmora {

class Graph;

/// Orders the vertices of a graph, and so decides the bandwidth, profile or fill of a matrix.
///
/// The result lists the vertex tags, the one to be numbered first at position 0. It belongs to the
/// numberer and holds until its next call.
class GraphNumberer : public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::GraphNumberer;
    static constexpr int noVertex = -1;

    using MovableObject::MovableObject;

    virtual const ID& number(Graph& graph, int lastVertex) = 0;
    virtual const ID& number(Graph& graph, const ID& startVertices) = 0;

    int transfer(Transfer&) override { return 0; }

protected:
    ID result;
};

} // namespace velmora
