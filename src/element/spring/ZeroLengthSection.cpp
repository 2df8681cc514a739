/*
 * Places a section's force-deformation law between two nodes at one point. setTransformation()
 * links each section deformation to the relative motion along or about a local axis, and it runs
 * from connect() once the nodes are accepted. update() sends the resulting deformations to the
 * section, and the toNodes() pair maps its forces and matrices back through the same
 * transformation. Sensitivities take the same route. Material history stays in the section, which
 * the element owns as a copy.
 */
#include "element/spring/ZeroLengthSection.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

constexpr NodeLayout planeFrame{2, 3};
constexpr NodeLayout spaceFrame{3, 6};

/// The local direction in which a stress resultant acts, if such a frame has it.
std::optional<int> directionOfResultant(int code, NodeLayout layout) {
    constexpr std::array codes{SectionCode::P, SectionCode::Vy, SectionCode::Vz,
                               SectionCode::T, SectionCode::My, SectionCode::Mz};
    for (int dof = 0; dof < layout.numDOF; ++dof)
        if (codes[layout.directionOf(dof)] == code)
            return layout.directionOf(dof);
    return std::nullopt;
}

} // namespace

ZeroLengthSection::ZeroLengthSection() : FixedNodeElement(0, classTag, {0, 0}) {}

// A failed copy or unusable axes are fatal here, so later methods use `section` without a null
// test.
ZeroLengthSection::ZeroLengthSection(int tag, const Parameters& parameters,
                                     const SectionForceDeformation& original)
    : FixedNodeElement(tag, classTag, parameters.nodes), dimension(parameters.dimension),
      doRayleigh(parameters.doRayleigh), section(original.getCopy()) {
    if (!section)
        fatalError("ZeroLengthSection::ZeroLengthSection -- failed to get copy of section\n");
    const auto axes = LocalAxes::from(parameters.orientation);
    if (!axes)
        fatalError("ZeroLengthSection::setUp -- invalid vectors to constructor\n");
    transformation = *axes;
}

int ZeroLengthSection::connect() {
    if (!ends().haveEqualDOF())
        return fail(-1, "ZeroLengthSection::setDomain() -- nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for ZeroLengthSection ", getTag(),
                    "\n");
    // Three DOFs per node are ambiguous, so `dimension` decides: with dimension 3 they are refused
    // rather than treated as a plane frame. Nodes with 6 DOFs get the space layout whatever the
    // dimension.
    const bool isPlane = nodesHaveDOF(planeFrame.numDOF) && dimension != spaceFrame.dimension;
    if (!isPlane && !nodesHaveDOF(spaceFrame.numDOF))
        return fail(-1, "ZeroLengthSection::setDomain() -- element only works for 3 (2d) or 6 (3d) "
                        "dof per node\n");
    // A gap is reported and the connection goes on, so the element then behaves as if the nodes
    // coincided.
    if (ends().areApart())
        report("ZeroLengthSection::setDomain() -- Element ", getTag(),
               "has L= ", ends().chord().norm(), ", which is greater than the tolerance\n");
    setTransformation(isPlane ? planeFrame : spaceFrame);
    return 0;
}

// Sizes both members from the section's order, so the section must exist and the DOF count must be
// settled first.
void ZeroLengthSection::setTransformation(NodeLayout layout) {
    const int order = section->getOrder();
    const ID& codes = section->getType();
    sectionTransformation = Matrix(order, getNumDOF());
    sectionDeformation = Vector(order);
    for (int row = 0; row < order; ++row)
        if (const auto direction = directionOfResultant(codes(row), layout))
            transformation.setRelativeMotion(sectionTransformation, row, *direction, layout);
}

// Overwrites the member sectionDeformation and returns a reference to it, so the result holds
// until the next call. update(), the deformation response and commitSensitivity() share this
// storage.
const Vector& ZeroLengthSection::deformationsUnder(const NodePair::Motion& motion) {
    for (int row = 0; row < sectionDeformation.Size(); ++row)
        sectionDeformation(row) = deformationOf(sectionTransformation, row, motion);
    return sectionDeformation;
}

// Uses trial displacements and passes on the section's return code unchanged.
int ZeroLengthSection::update() {
    return section->setTrialSectionDeformation(
        deformationsUnder(ends().relative(&Node::getTrialDisp)));
}

int ZeroLengthSection::commitState() {
    const int result = Element::commitState();
    return result + section->commitState();
}

// Forms the transposed transformation times the section matrix times the transformation. A section
// of order 3 between nodes of 3 DOFs turns a 3 by 3 matrix into a 6 by 6 one. The result is a
// reference to the work matrix, not a copy.
const Matrix& ZeroLengthSection::toNodes(const Matrix& sectionMatrix) const {
    Matrix& matrix = workMatrix();
    // The leading 0 drops the old contents of the work matrix and the final 1 leaves the product
    // unscaled.
    matrix.addMatrixTripleProduct(0, sectionTransformation, sectionMatrix, 1);
    return matrix;
}

// The transpose spreads each resultant over the DOFs that produced its deformation, with opposite
// effects on the two nodes for a translation.
const Vector& ZeroLengthSection::toNodes(const Vector& resultants) const {
    Vector& forces = workVector();
    forces.addMatrixTransposeVector(0, sectionTransformation, resultants, 1);
    return forces;
}

const Matrix& ZeroLengthSection::getTangentStiff() const {
    return toNodes(section->getSectionTangent());
}

const Matrix& ZeroLengthSection::getInitialStiff() const {
    return toNodes(section->getInitialTangent());
}

const Vector& ZeroLengthSection::getResistingForce() const {
    return toNodes(section->getStressResultant());
}

// Every elemental load is refused with -1.
int ZeroLengthSection::addLoad(ElementalLoad&, double) {
    return fail(-1,
                "ZeroLengthSection::addLoad - load type unknown for ZeroLengthSection with tag: ",
                getTag(), "\n");
}

std::unique_ptr<Response> ZeroLengthSection::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    // The columns run through the DOFs of both nodes with one numbering, so 12 DOFs give 12
    // columns under the prefix P.
    if (isOneOf(word, "force", "forces", "globalForces", "globalforces"))
        return description.numberedColumns("P", getNumDOF()).vector(GlobalForce);
    if (isOneOf(word, "basicForce", "basicForces", "localForce", "localForces"))
        return description.numberedColumns("P", section->getOrder()).vector(BasicForce);
    if (isOneOf(word, "defo", "deformations", "deformation"))
        return description.numberedColumns("e", section->getOrder()).vector(Deformation);
    if (word == "section") {
        // The leading word "section" is removed before the rest is examined. If no words for the
        // section result, the request gives null and the section is not asked.
        const std::optional<Words> sectionWords = wordsOfOnlySection(wordsAfter(words, 1));
        return sectionWords ? section->setResponse(*sectionWords, output) : nullptr;
    }
    return nullptr;
}

int ZeroLengthSection::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case BasicForce: return info.setVector(section->getStressResultant());
    case Deformation:
        // Computed again from the present trial displacements, so the answer does not depend on
        // what last wrote to sectionDeformation.
        return info.setVector(deformationsUnder(ends().relative(&Node::getTrialDisp)));
    default: return -1;
    }
}

// The words go to the section whole, with no leading word removed. An empty request is refused
// before it gets there.
int ZeroLengthSection::setParameter(Words words, Parameter& parameter) {
    return words.empty() ? -1 : section->setParameter(words, parameter);
}

// The transformation is treated as independent of the parameter, so mapping the section's
// derivative is enough.
const Vector& ZeroLengthSection::getResistingForceSensitivity(int gradIndex) {
    return toNodes(section->getStressResultantSensitivity(gradIndex, true));
}

const Matrix& ZeroLengthSection::getInitialStiffSensitivity(int gradIndex) {
    const Matrix& dks = section->getInitialTangentSensitivity(gradIndex);
    // A section without the sensitivity answers a single zero.
    return dks.noRows() == section->getOrder() ? toNodes(dks) : workMatrix();
}

// The shared vector holds derivatives of the deformations after this call, until
// deformationsUnder() next refills it.
int ZeroLengthSection::commitSensitivity(int gradIndex, int numGrads) {
    return section->commitSensitivity(deformationsUnder(ends().relativeDispSensitivity(gradIndex)),
                                      gradIndex, numGrads);
}

int ZeroLengthSection::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // Missing nodes or another display mode draw nothing and still return 0.
    if (getNodePtrs().empty() || (displayMode != 1 && displayMode != 2))
        return 0;
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), 0.0f, 0.0f);
}

void ZeroLengthSection::Print(VLM_Stream& out, int flag) {
    out << "ZeroLengthSection, tag: " << getTag() << "\n";
    out << "\tConnected Nodes: " << externalNodes << "\n";
    out << "\tSection, tag: " << section->getTag() << "\n";
    section->Print(out, flag);
}

int ZeroLengthSection::transfer(Transfer& io) {
    MemberKey key = io.keyOf(section);
    // A receiving element has no section yet, hence the guard that puts 0 in place of the order.
    // setTransformation() later asks the recreated section for its order.
    if (io.id(getDbTag(), tagField(), dimension, getNumDOF(), section ? section->getOrder() : 0,
              externalNodes, key, doRayleigh) < 0)
        return io.fail(-1, "ZeroLengthSection::sendSelf -- failed to send ID data\n",
                       "ZeroLengthSection::recvSelf -- failed to receive ID data\n");
    if (transformation.transfer(io, getDbTag()) < 0)
        return io.fail(-1, "ZeroLengthSection::sendSelf -- failed to send transformation Matrix\n",
                       "ZeroLengthSection::recvSelf -- failed to receive transformation Matrix\n");
    // The object has to exist before its data can be received into it, so this precedes the
    // exchange of the section's contents.
    if (!io.recreate(section, key))
        return fail(-1, "ZeroLengthSection::recvSelf -- failed to allocate new Section\n");
    if (io.member(section, key) < 0)
        return io.fail(-1, "ZeroLengthSection::sendSelf -- failed to send Section\n",
                       "ZeroLengthSection::recvSelf -- failed to receive Section\n");
    // Left to the end because connect() reads the section's order and codes as well as the axes.
    return connectReceived(io);
}

} // namespace velmora
