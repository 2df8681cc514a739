/*
 * Turns a domain into vertex arrays, labels and a legend that can be drawn without it. Nodes come
 * first, coloured by their constraints; then the elements draw themselves into a
 * `PrimitiveCollector`, which leaves plain values where colours belong. Only when the elements are
 * done can `colourValues` turn the values of lines and faces into colours, since it needs their
 * whole range. Clipping is decided here, point by point, and not by OpenGL.
 */
#include "ide/view/ModelPicture.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/display/ElementDisplay.h"
#include "ide/view/HotColdCMap.h"
#include "ide/view/PrimitiveCollector.h"

#include <unordered_map>
#include <unordered_set>

namespace velmora {
namespace {

constexpr Triple red{1, 0, 0}, orange{1, 0.5, 0}, magenta{1, 0, 1}, green{0, 1, 0};

/// Adds the node's movement in a mode, counted from 0, if it has that mode.
void addModeShape(Vector& position, const Node& node, int mode, double factor) {
    if (!node.hasEigenvectors() || mode >= node.getEigenvectors().noCols())
        return;
    // Only movements along axes count: a plane node with 2 coordinates and 3 DOFs gets min(3, 2,
    // 3) = 2 entries, and its rotation is left out.
    const int numAxes = std::min({position.Size(), node.getCrds().Size(), node.getNumberDOF()});
    for (int axis = 0; axis < numAxes; ++axis)
        position(axis) += factor * node.getEigenvectors()(axis, mode);
}

/// Where the elements draw their ends: in the deformed shape, or in a mode shape.
Triple displayPosition(const Node& node, const DisplaySettings& settings) {
    double entries[3] = {};
    Vector position(entries, 3);
    // Mode -1 means eigenvector column 0, and -3 column 2. The factor then scales the mode shape,
    // so the displayed coordinates are asked for with factor 0.
    const bool showsMode = settings.displayMode < 0;
    node.getDisplayCrds(position, showsMode ? 0 : settings.displayFactor);
    if (showsMode)
        addModeShape(position, node, -settings.displayMode - 1, settings.displayFactor);
    return tripleOf(position);
}

/// In single precision, so that a node on a bound that was typed in decimals counts as inside.
bool isClipped(const Triple& point, const ClipSettings& settings) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto [min, max] = settings.clipRange[axis];
        // As a float, 0.1 is about 0.1000000015, which would lie beyond a bound of 0.1 held as a
        // double.
        if (settings.clipAxis[axis] &&
            (point[axis] < static_cast<float>(min) || point[axis] > static_cast<float>(max)))
            return true;
    }
    return false;
}

void addNodes(ModelPicture& picture, const Domain& domain, const DisplaySettings& settings) {
    // Counts the constraints on each node, those of load patterns included. A node with 3 DOFs is
    // orange with two of them and red with three.
    std::unordered_map<int, int> numFixed;
    for (const SP_Constraint* sp : domain.getDomainAndLoadPatternSPs())
        ++numFixed[sp->getNodeTag()];
    std::unordered_set<int> followers;
    for (const MP_Constraint& mp : domain.getMPs())
        followers.insert(mp.getNodeConstrained());

    for (const Node& node : domain.getNodes()) {
        const int tag = node.getTag();
        Triple colour = followers.contains(tag) ? magenta : green;
        // Fixity overrides the magenta of a follower.
        if (const auto fixed = numFixed.find(tag); fixed != numFixed.end())
            colour = fixed->second == node.getNumberDOF() ? red : orange;
        const Triple position = displayPosition(node, settings);
        picture.nodes.add(position, colour, tag);
        // The clip range holds back only the tag; the node's point is already in the picture.
        if (!isClipped(position, settings))
            picture.nodeTags.push_back({position, std::to_string(tag)});
    }
}

// The tag stands at the mean of the displayed node positions; a single clipped node is enough to
// drop it.
void addElementTag(ModelPicture& picture, const Element& element, const DisplaySettings& settings) {
    const std::span<Node* const> nodes = element.getNodePtrs();
    Triple centre{};
    for (const Node* node : nodes) {
        const Triple position = displayPosition(*node, settings);
        if (isClipped(position, settings))
            return;
        for (int axis = 0; axis < 3; ++axis)
            centre[axis] += position[axis] / static_cast<float>(nodes.size());
    }
    picture.elementTags.push_back({centre, std::to_string(element.getTag())});
}

// Judges by the nodes' own coordinates, so a change of display factor or mode does not change
// which elements are drawn. One clipped node hides the whole element.
bool isDrawn(const Element& element, const DisplaySettings& settings) {
    const int tag = element.getTag();
    if (settings.eleRangeMax != 0 && (tag < settings.eleRangeMin || tag > settings.eleRangeMax))
        return false;
    return std::ranges::none_of(element.getNodePtrs(), [&](const Node* node) {
        return isClipped(tripleOf(node->getCrds()), settings);
    });
}

void addElements(ModelPicture& picture, const Domain& domain, const DisplaySettings& settings) {
    // These views point into the strings of `settings` and copy no text.
    const std::vector<std::string_view> words(settings.displayWords.begin(),
                                              settings.displayWords.end());
    PrimitiveCollector collector(picture);
    for (Element& element : domain.getElements()) {
        addElementTag(picture, element, settings);
        if (!isDrawn(element, settings))
            continue;
        // Must come before the element draws, or its primitives would be picked as the previous
        // element.
        collector.setOwner(element.getTag());
        displayElement(element, collector, settings.displayMode, settings.displayFactor, words);
    }
}

void colourValues(ModelPicture& picture) {
    HotColdCMap map;
    // One call for all three arrays, so that equal values get equal colours on lines and faces.
    map.mapValues(
        {picture.lines.colours, picture.triangles.colours, picture.quadrilaterals.colours});
    // Read before the second `mapValues`, which overwrites the range. With a single value, or
    // none, there is no legend.
    const auto [min, max] = map.getMinMax();
    if (min >= max)
        return;
    ModelPicture::Legend legend{min, max, {}};
    // The entries 0, -1 down to -49 serve as evenly spaced values, so mapping them gives red first
    // and blue last.
    for (int entry = 0; entry < ModelPicture::numLegendColours; ++entry)
        legend.colours[entry][0] = static_cast<float>(-entry);
    map.mapValues({legend.colours});
    picture.legend = legend;
}

} // namespace

// The three arrays grow together and share one index. Tag 66051 becomes the bytes 3, 2, 1, as 3 +
// 2 * 256 + 65536; a tag outside the range gets white.
void VertexArrays::add(const Triple& position, const Triple& colour, int tag) {
    const int code = 0 <= tag && tag < noTag ? tag : noTag;
    const auto byte = [code](int index) { return static_cast<unsigned char>(code >> 8 * index); };
    positions.push_back(position);
    colours.push_back(colour);
    pickColours.push_back({byte(0), byte(1), byte(2)});
}

ModelPicture ModelPicture::of(const Domain& domain, const DisplaySettings& settings) {
    ModelPicture picture;
    // Leaves `bounds` unset, which tells the frame that there is nothing to draw.
    if (domain.getNumNodes() == 0 && domain.getNumElements() == 0)
        return picture;
    const Vector& bounds = domain.getPhysicalBounds();
    // The vector holds the three minima first and then the three maxima.
    picture.bounds = Box{{{bounds(0), bounds(3)}, {bounds(1), bounds(4)}, {bounds(2), bounds(5)}}};
    addNodes(picture, domain, settings);
    try {
        addElements(picture, domain, settings);
    } catch (const CommandAbandoned&) {
        // An element has said why it cannot go on. A picture is mostly built while a window
        // paints, with no command to abandon.
    }
    // Needed even after an abandoned build, because the elements collected so far still hold
    // values instead of colours.
    colourValues(picture);
    return picture;
}

} // namespace velmora
