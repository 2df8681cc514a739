#pragma once

#include "core/graph/GraphNumberer.h"

namespace velmora {

/// Leaves the vertices in ascending tag order.
class SimpleNumberer final : public GraphNumberer {
public:
    static constexpr int classTag = 2;

    SimpleNumberer() : GraphNumberer(classTag) {}

    const ID& number(Graph& graph, int lastVertex) override;
    const ID& number(Graph& graph, const ID& startVertices) override;
};

} // namespace velmora
