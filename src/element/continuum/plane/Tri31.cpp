/*
 * Sets the three-node triangle on one-point kinematics and adapts `PlaneElement` to nodes of two
 * or three DOFs. `connect` admits just those counts, and `numDOFOfNode` reports what each node
 * really has, so both kinds may meet in one element.
 */
#include "element/continuum/plane/Tri31.h"

#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/Response.h"
#include "element/continuum/Isoparametric.h"

namespace velmora {

Tri31::Tri31(int tag, const NodeTags& nodeTags, const PlaneParameters& parameters)
    : PlaneElement(tag, classTag, nodeTags,
                   std::make_unique<Isoparametric<Tri3, quadrature::triangleCentre>>(),
                   parameters) {}

Tri31::Tri31(int tag, const NodeTags& nodeTags, const NDMaterial& material, std::string_view type,
             const PlaneParameters& parameters)
    : Tri31(tag, nodeTags, parameters) {
    takeMaterial(material, type);
}

int Tri31::connect() {
    // Each node is judged by itself: counts of 2, 3 and 2 pass, while a single node with 6 refuses
    // the element before the base connects.
    for (const Node* each : getNodePtrs())
        if (each->getNumberDOF() != 2 && each->getNumberDOF() != 3)
            return fail(-1, "WARNING Tri31::setDomain() element ", getTag(),
                        " does not have 2 or 3 DOF at node ", each->getTag(), "\n");
    return PlaneElement::connect();
}

int Tri31::numDOFOfNode(int index) const {
    return node(index).getNumberDOF();
}

int Tri31::addLoad(ElementalLoad& load, double loadFactor) {
    // Naming `IntegratedElement` steps over whatever `PlaneElement` does with a load; a call to
    // the nearer base could let the weight in.
    return IntegratedElement::addLoad(load, loadFactor);
}

std::unique_ptr<Response> Tri31::setResponse(Words words, VLM_Stream& output) {
    if (isOneOf(wordAt(words, 0), "strain", "strains"))
        return nullptr;
    return PlaneElement::setResponse(words, output);
}

int Tri31::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // The values are sized by the nodes, three, and not by the single material point, so that each
    // corner of the polygon has one.
    return renderer.drawPolygon(displayedPositions(displayMode, fact),
                                Vector(getNumExternalNodes()), 0, 0);
}

int Tri31::transfer(Transfer& io) {
    return transferPlane(io, 1);
}

} // namespace velmora
