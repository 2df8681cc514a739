#pragma once

#include "core/graph/GraphNumberer.h"

namespace velmora {

/// The tags of the vertices in an approximate minimum degree order (Amestoy, Davis and Duff), by
/// the AMD library; none where it fails.
ID minimumDegreeOrder(Graph& graph);

/// Approximate minimum degree ordering (Amestoy, Davis and Duff), by the AMD library.
class AMD final : public GraphNumberer {
public:
    static constexpr int classTag = 5;

    AMD();

    const ID& number(Graph& graph, int lastVertex) override;
    const ID& number(Graph& graph, const ID& startVertices) override;
};

} // namespace velmora
