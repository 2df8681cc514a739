/*
 * Places the plane bilinear quad in a three-dimensional model by finding, from the node
 * coordinates, the two global axes its kinematics works in. The local kinematics class picks those
 * axes in `measure`; `connect` puts the coordinates through the same test before it hands on to
 * `PlaneElement`, so that a bad quad is refused with a message. The remaining overrides turn away
 * strain requests and draw stresses over the displaced outline.
 */
#include "element/continuum/plane/FourNodeQuad3d.h"

#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/Response.h"
#include "element/continuum/Isoparametric.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

namespace {

constexpr int spaceDimension = 3;

/// Which global directions change from one node to the next.
std::array<bool, spaceDimension> varyingDirections(Kinematics::Nodes nodes) {
    // All entries start false, and the loop can only turn them on. The closing edge from the last
    // node to the first needs no look: a coordinate unchanged over the three steps before it is
    // the same at all four nodes.
    std::array<bool, spaceDimension> varies{};
    for (int k = 0; k < spaceDimension; ++k)
        for (std::size_t a = 1; a < nodes.size(); ++a)
            varies[k] = varies[k] || nodes[a]->getCrds()(k) != nodes[a - 1]->getCrds()(k);
    return varies;
}

/// The quad's kinematics in the two global directions that vary.
class QuadInSpace final : public Isoparametric<Quad4, quadrature::gauss2x2> {
public:
    bool measure(Nodes nodes, double thickness) override {
        const auto varies = varyingDirections(nodes);
        // A quad tilted to the axes varies in three directions and one collapsed onto an axis in
        // one; both end here with `axes` untouched.
        if (std::count(varies.begin(), varies.end(), true) != 2)
            return regular = false;
        // With two flags set, a false varies[0] leaves only 1 and 2. A quad in the x-z plane has
        // the flags {true, false, true} and gets the axes {0, 2}.
        axes = varies[0] ? std::array{0, varies[1] ? 1 : 2} : std::array{1, 2};
        return Isoparametric::measure(nodes, thickness);
    }

protected:
    bool keepsOperatorStiffness() const override { return true; }
};

} // namespace

FourNodeQuad3d::FourNodeQuad3d(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters)
    : PlaneElement(tag, classTag, nodeTags, std::make_unique<QuadInSpace>(), parameters) {}

FourNodeQuad3d::FourNodeQuad3d(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                               std::string_view type, const PlaneParameters& parameters)
    : FourNodeQuad3d(tag, nodeTags, parameters) {
    takeMaterial(material, type);
}

int FourNodeQuad3d::connect() {
    const auto refuse = [&](const char* need) {
        return fail(-1, "FATAL ERROR FourNodeQuad3d (tag: ", getTag(), " ) ", need, "\n");
    };
    // `numDOFOfNode` answers 3 without looking at the node, so the nodes' real count has to be
    // checked here.
    if (!nodesHaveDOF(spaceDimension))
        return refuse("needs ndf = 3");
    // This comes before `varyingDirections`, which reads the coordinates 0 to 2 of every node.
    for (const Node* each : getNodePtrs())
        if (each->getCrds().Size() != spaceDimension)
            return refuse("needs ndm = 3");
    const auto varies = varyingDirections(getNodePtrs());
    if (std::count(varies.begin(), varies.end(), true) != 2) {
        theErrorStream << "DIRNS: " << int(varies[0]) << " " << int(varies[1]) << " "
                       << int(varies[2]);
        for (Node* each : getNodePtrs())
            each->Print(theErrorStream, 0);
        return refuse("needs four nodes to be in x-y, y-z, or x-z plane");
    }
    return PlaneElement::connect();
}

std::unique_ptr<Response> FourNodeQuad3d::setResponse(Words words, VLM_Stream& output) {
    if (isOneOf(wordAt(words, 0), "strain", "strains"))
        return nullptr;
    return PlaneElement::setResponse(words, output);
}

int FourNodeQuad3d::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // Modes 1 to 3 select a stress component; any other mode draws with a fresh vector of one
    // entry per point.
    const Vector values = displayMode >= 1 && displayMode <= 3
                              ? componentAtPoints(&NDMaterial::getStress, displayMode)
                              : Vector(numPoints());
    return renderer.drawPolygon(displayedPositions(displayMode, fact), values, 0, 0);
}

} // namespace velmora
