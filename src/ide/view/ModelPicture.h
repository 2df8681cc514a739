#pragma once

#include "domain/display/ColouredVertex.h"
#include "ide/view/DisplaySettings.h"

#include <optional>

namespace velmora {

class Domain;

/// The vertices of all primitives of one kind, as the arrays that OpenGL draws from.
struct VertexArrays {
    std::vector<Triple> positions, colours;
    /// The tag of the node or element, as red + 256 green + 65536 blue.
    std::vector<std::array<unsigned char, 3>> pickColours;

    /// White, the background's colour. Tags from here on, and negative ones, cannot be picked.
    static constexpr int noTag = 0xFFFFFF;

    void add(const Triple& position, const Triple& colour, int tag);
};

struct Label {
    Triple position;
    std::string text;
};

/// All that a frame of the model view shows of a domain. Once it is built it needs the domain no
/// more, so it can be turned, zoomed and painted in the middle of an analysis.
struct ModelPicture {
    static constexpr int numLegendColours = 50;

    struct Legend {
        float min, max;
        /// From the highest value to the lowest.
        std::array<Triple, numLegendColours> colours;
    };

    /// Nodes are red when all their DOFs are fixed and orange when some are, or else magenta when
    /// they follow another node and green when they are free. Elements draw themselves.
    static ModelPicture of(const Domain& domain, const DisplaySettings& settings);

    /// The domain's bounds; none while it has neither nodes nor elements.
    std::optional<Box> bounds;
    VertexArrays nodes, points, lines, triangles, quadrilaterals;
    std::vector<Label> nodeTags, elementTags, texts;
    /// None unless different values were drawn.
    std::optional<Legend> legend;
};

} // namespace velmora
