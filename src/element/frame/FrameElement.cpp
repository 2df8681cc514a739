/*
 * Holds what frame elements share whatever their formulation: checking and connecting the two
 * nodes, the lumped mass, and the lookup of responses and parameters by word. connect() validates
 * the nodes, initializes the element's own transformation and takes the length L from it, which
 * the later computations rely on. setResponse() turns a word into an id that getResponse() later
 * answers, and setParameter() and updateParameter() are paired in the same way through positions
 * in properties().
 */
#include "element/frame/FrameElement.h"

#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/parameter/Parameter.h"
#include "domain/response/ElementOutput.h"
#include "element/NodeLayout.h"
#include "element/transformation/CorotCrdTransf3d.h"

namespace velmora {

FrameElement::FrameElement(int tag, const Kind& kind, const Member& member)
    : FixedNodeElement(tag, kind.classTag, member.nodes), layout(kind.layout), rho(member.rho),
      cMass(member.cMass), identity(kind) {}

void FrameElement::copyTransformation(const CrdTransf& original, const char* messagePrefix,
                                      const char* message) {
    // The element works on its own copy, in the form for its dimension, because a transformation
    // holds the state of one member. A null copy ends in a fatal error.
    crdTransf = layout.inSpace() ? original.getCopy3d() : original.getCopy2d();
    if (!crdTransf)
        fatalError(messagePrefix, getClassType(), "::", getClassType(), message);
}

int FrameElement::refuse(Defect defect) const {
    reportDefect(defect);
    return -1;
}

int FrameElement::connect() {
    // DOF counts are checked before the transformation sees the nodes.
    if (node(0).getNumberDOF() != layout.numNodeDOF)
        return refuse(Defect::DOFsOfNodeI);
    if (node(1).getNumberDOF() != layout.numNodeDOF)
        return refuse(Defect::DOFsOfNodeJ);
    // The order matters: the pointer is tested before it is used, and initialize() runs last, once
    // coordinates and basic size are known to fit.
    if (!crdTransf || !nodesHaveCoordinates(layout.dimension) ||
        crdTransf->getNumBasic() != layout.numBasic ||
        crdTransf->initialize(&node(0), &node(1)) != 0)
        return refuse(Defect::Transformation);
    L = crdTransf->getInitialLength();
    // The length is a divisor in later computations, so a member with coinciding ends is refused.
    if (L == 0)
        return refuse(Defect::ZeroLength);
    hasGeometry = true;
    return 0;
}

int FrameElement::reconnect(const Transfer& io) {
    // Sending, or receiving an element that is not connected, needs no work and gives 0.
    return io.receiving() && isConnected() ? connect() : 0;
}

// The result refers either to a work vector shared by all frame elements or to `motion` itself.
// Use it before the next call and while `motion` still exists.
const Vector& FrameElement::stiffnessMotion(const Vector& motion) const {
    static WorkArea<Vector> rests;
    Vector& rest = rests.get(motion.Size());
    return NodeLayout{layout.dimension, layout.numNodeDOF}.lessCommonTranslation(motion, rest)
               ? rest
               : motion;
}

bool FrameElement::strainsNothing(const Vector& motion) const {
    return NodeLayout{layout.dimension, layout.numNodeDOF}.translatesAlike(motion, true);
}

const Matrix& FrameElement::lumpedMass(double total) const {
    Matrix& mass = workMatrix();
    // Half the mass goes to each translation of each node and none to the rotations: a total of 10
    // puts 5 on each. Other entries are not written, so workMatrix() must supply zeros.
    for (int first : {0, layout.numNodeDOF})
        for (int dof = first; dof < first + layout.dimension; ++dof)
            mass(dof, dof) = total / 2;
    return mass;
}

std::unique_ptr<Response> FrameElement::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output, describedType());
    for (const FrameResponse& row : responses()) {
        // Only the first word is compared, and the first row that lists it wins. Words found in no
        // row go on to setFurtherResponse().
        if (std::find(row.words.begin(), row.words.end(), wordAt(words, 0)) == row.words.end())
            continue;
        for (std::string_view label : row.labels)
            description.column(label);
        return newResponse(row.id, description);
    }
    return setFurtherResponse(words, output);
}

std::unique_ptr<Response> FrameElement::newResponse(FrameResponse::Id id,
                                                    const ElementOutput& description) {
    // The sizes chosen here must agree with what getResponse() stores for the same id: end forces
    // have one value per element DOF, basic quantities one per basic component.
    switch (id) {
    case FrameResponse::GlobalForce:
    case FrameResponse::LocalForce:
    case FrameResponse::RayleighForce: return description.vector(id, getNumDOF());
    case FrameResponse::BasicStiffness:
        return description.matrix(id, layout.numBasic, layout.numBasic);
    default: return description.vector(id, layout.numBasic);
    }
}

int FrameElement::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case FrameResponse::GlobalForce: return info.setVector(getResistingForce());
    case FrameResponse::LocalForce: return info.setVector(localForces());
    case FrameResponse::RayleighForce: return info.setVector(getRayleighDampingForces());
    default: return Element::getResponse(responseID, info);
    }
}

int FrameElement::setParameter(Words words, Parameter& parameter) {
    int id = 0;
    for (const Property& property : properties()) {
        // Ids count from 1 in the order of properties(), and updateParameter() indexes by them.
        // The second property gets id 2 and is found again at list[1], so the order must not
        // change between the calls.
        ++id;
        if (property.word == wordAt(words, 0))
            return parameter.addObject(id, *this, *property.value);
    }
    return -1;
}

int FrameElement::updateParameter(int parameterID, Information& info) {
    const std::vector<Property> list = properties();
    if (parameterID < 1 || parameterID > std::ssize(list))
        return -1;
    *list[parameterID - 1].value = info.doubleValue;
    return 0;
}

Vector FrameElement::displayedEnd(int end, int displayMode, double fact) const {
    Vector position(3);
    node(end).getDisplayCrds(position, displayMode < 0 ? 0 : fact);
    // For a negative mode the node's position is taken with factor 0, and the displacement is
    // added as the difference between the displaced and the undisplaced end.
    if (displayMode < 0)
        position += displayedPosition(end, displayMode, fact) - displayedPosition(end, 0, 0);
    return position;
}

int FrameElement::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return renderer.drawLine(displayedEnd(0, displayMode, fact), displayedEnd(1, displayMode, fact),
                             1.0f, 1.0f, getTag());
}

int FrameElement::drawUntaggedAxis(Renderer& renderer, int displayMode, double fact) const {
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), 1.0f, 1.0f);
}

bool FrameElement::turnsNodeTriads() const {
    // The cast gives null for other transformations and also for a missing one, so both answer
    // false.
    return dynamic_cast<const CorotCrdTransf3d*>(crdTransf.get()) != nullptr;
}

} // namespace velmora
