#pragma once

#include "core/graph/GraphNumberer.h"

namespace velmora {

/// Reverse Cuthill-McKee numbering: breadth first from the vertex that is numbered last. Of several
/// start vertices it keeps the one that gives the smallest profile.
class RCM final : public GraphNumberer {
public:
    static constexpr int classTag = 1;

    RCM() : GraphNumberer(classTag) {}

    const ID& number(Graph& graph, int lastVertex) override;
    const ID& number(Graph& graph, const ID& startVertices) override;
};

} // namespace velmora
