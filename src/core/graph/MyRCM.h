#pragma once

#include "core/graph/GraphNumberer.h"

namespace velmora {

/// Reverse Cuthill-McKee numbering that remembers its start vertex, and numbers a list of vertices
/// last, as one block.
class MyRCM final : public GraphNumberer {
public:
    static constexpr int classTag = 3;

    explicit MyRCM(int startVertexTag = noVertex)
        : GraphNumberer(classTag), startVertexTag(startVertexTag) {}

    const ID& number(Graph& graph, int lastVertex) override;
    const ID& number(Graph& graph, const ID& startVertices) override;

private:
    int startVertexTag;
};

} // namespace velmora
