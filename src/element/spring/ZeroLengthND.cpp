/*
 * Turns the relative motion of two nodes at one point into strains for a multi-dimensional
 * material and an optional spring, then carries their stresses back to the nodes. One matrix,
 * strainTransformation, serves both ways: its rows give the strains in update(), and its transpose
 * gives the forces and the stiffness. connect() builds that matrix from the local axes and the
 * material's order, so it has to run before update() or any assembly. The history lives in the two
 * materials, so commits and reverts are forwarded to them. transfer() rebuilds the same state on a
 * receiving element, which starts without a material.
 */
#include "element/spring/ZeroLengthND.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

constexpr NodeLayout planeFrame{2, 3};
constexpr NodeLayout spaceFrame{3, 6};
// Local directions count from 0, so this is local z. An order-2 law takes directions 0 and 1,
// which leaves this one free for the spring.
constexpr int springAxis = 2;

} // namespace

ZeroLengthND::ZeroLengthND() : FixedNodeElement(0, classTag, {0, 0}) {}

// The element owns copies of both materials, so their state is separate from that of the objects
// passed in. A null spring is valid and means that the law works alone.
ZeroLengthND::ZeroLengthND(int tag, const Parameters& parameters, const NDMaterial& original,
                           const UniaxialMaterial* originalSpring)
    : FixedNodeElement(tag, classTag, parameters.nodes), dimension(parameters.dimension),
      law(original.getCopy()) {
    if (!law)
        fatalError("ZeroLengthND::zeroLengthND-- failed to get copy of NDMaterial\n");
    order = law->getOrder();
    if (originalSpring) {
        spring = originalSpring->getCopy();
        if (!spring)
            fatalError("ZeroLengthNDZeroLengthND -- failed to get copy of UniaxialMaterial\n");
        // The spring's strain takes the row after the law's and acts along local z. An order-3 law
        // already covers local z with its own third row, so a spring is accepted with order 2
        // alone.
        if (order != 2)
            fatalError("ZeroLengthND::ZeroLengthND-- NDMaterial not of order 2\n");
    } else if (order < 2 || order > 3) {
        fatalError("ZeroLengthND::  -- NDMaterial not of order 2 or 3\n");
    }
    const auto axes = LocalAxes::from(parameters.orientation);
    if (!axes)
        fatalError("ZeroLengthND::setUP -- invalid vectors to constructor\n");
    transformation = *axes;
    strain = Vector(order);
}

// Checks that the nodes suit the element and sizes the strain matrix for them. A gap between the
// nodes is reported but does not stop the connection, whereas unsuitable DOFs return -1.
int ZeroLengthND::connect() {
    if (!ends().haveEqualDOF())
        return fail(-1, "ZeroLengthND::setDomain -- nodes have differing dof's at end\n");
    const int ndf = node(0).getNumberDOF();
    if (ndf != planeFrame.numDOF && ndf != spaceFrame.numDOF)
        return fail(-1, "ZeroLengthND::setDomain -  element only works for 3 (2d) or 6 (3d) dof "
                        "per node\n");
    if (ends().areApart())
        report("ZeroLengthND::setDomain -- Element has L=, which is greater than the tolerance\n");
    // The DOF count picks the layout; `dimension` has no part in it.
    const NodeLayout layout = ndf == planeFrame.numDOF ? planeFrame : spaceFrame;
    // One row per strain and one column per DOF of both nodes. An order-2 law with a spring
    // between nodes of 6 DOFs gives a 3 by 12 matrix.
    strainTransformation = Matrix(numStrains(), getNumDOF());
    for (int row = 0; row < order; ++row)
        transformation.setRelativeMotion(strainTransformation, row, row, layout);
    if (spring)
        transformation.setRelativeMotion(strainTransformation, order, springAxis, layout);
    return 0;
}

// Works from trial displacements, so it can be repeated within a step without touching committed
// state. The return codes of law and spring are added, which gives 0 when both succeed.
int ZeroLengthND::update() {
    const NodePair::Motion motion = ends().relative(&Node::getTrialDisp);
    for (int row = 0; row < order; ++row)
        strain(row) = deformationOf(strainTransformation, row, motion);
    int result = law->setTrialStrain(strain);
    if (spring) {
        // Kept as a member because fillStrains() reports it later without asking the spring.
        springStrain = deformationOf(strainTransformation, order, motion);
        result += spring->setTrialStrain(springStrain, 0.0);
    }
    return result;
}

int ZeroLengthND::commitState() {
    const int result = Element::commitState();
    return result + law->commitState() + (spring ? spring->commitState() : 0);
}

int ZeroLengthND::revertToLastCommit() {
    return law->revertToLastCommit() + (spring ? spring->revertToLastCommit() : 0);
}

int ZeroLengthND::revertToStart() {
    return law->revertToStart() + (spring ? spring->revertToStart() : 0);
}

// Forms the transformed tangent in the lower triangle first and mirrors it at the end. The entries
// are summed with +=, so workMatrix() has to hand over a zeroed matrix. `springTangent` is ignored
// when there is no spring.
const Matrix& ZeroLengthND::assemble(const Matrix& tangent, double springTangent) const {
    Matrix& stiffness = workMatrix();
    const int size = getNumDOF();
    for (int a = 0; a < order; ++a)
        for (int b = 0; b < order; ++b) {
            const double d = tangent(a, b);
            // A zero entry adds nothing, and skipping it saves a pass over the triangle, which has
            // 78 entries for 12 DOFs. A diagonal order-2 tangent skips two of its four entries
            // this way.
            if (d == 0)
                continue;
            for (int row = 0; row < size; ++row)
                for (int col = 0; col <= row; ++col)
                    stiffness(row, col) +=
                        strainTransformation(a, row) * d * strainTransformation(b, col);
        }
    // The spring is not coupled to the law, so its row enters as a product with itself and no
    // cross terms arise.
    if (spring)
        for (int row = 0; row < size; ++row)
            for (int col = 0; col <= row; ++col)
                stiffness(row, col) += springTangent * strainTransformation(order, row) *
                                       strainTransformation(order, col);
    // Has to follow both sums, since it copies the finished lower triangle into the upper one.
    for (int row = 0; row < size; ++row)
        for (int col = row + 1; col < size; ++col)
            stiffness(row, col) = stiffness(col, row);
    return stiffness;
}

const Matrix& ZeroLengthND::getTangentStiff() const {
    return assemble(law->getTangent(), spring ? spring->getTangent() : 0.0);
}

const Matrix& ZeroLengthND::getInitialStiff() const {
    return assemble(law->getInitialTangent(), spring ? spring->getInitialTangent() : 0.0);
}

// Applies the transpose of the strain matrix to the stresses. If a row holds -1 at a DOF of node 1
// and +1 at the matching DOF of node 2, a stress of 5 gives forces of -5 and +5, so the ends stay
// in balance.
const Vector& ZeroLengthND::getResistingForce() const {
    Vector& force = workVector();
    const Vector& stress = law->getStress();
    const int size = getNumDOF();
    for (int row = 0; row < order; ++row)
        for (int dof = 0; dof < size; ++dof)
            force(dof) += strainTransformation(row, dof) * stress(row);
    if (spring)
        for (int dof = 0; dof < size; ++dof)
            force(dof) += strainTransformation(order, dof) * spring->getStress();
    return force;
}

int ZeroLengthND::addLoad(ElementalLoad&, double) {
    return fail(-1, "ZeroLengthND::addLoad - load type unknown for ZeroLengthND\n");
}

// Resizes the target first, so the caller may pass a vector of any size. The law's strains come
// first and the spring's last, matching the rows of strainTransformation and the numbered columns
// announced in setResponse().
void ZeroLengthND::fillStrains(Vector& values) const {
    values.resize(numStrains());
    for (int row = 0; row < order; ++row)
        values(row) = law->getStrain()(row);
    if (spring)
        values(order) = springStrain;
}

void ZeroLengthND::fillStresses(Vector& values) const {
    values.resize(numStrains());
    for (int row = 0; row < order; ++row)
        values(row) = law->getStress()(row);
    if (spring)
        values(order) = spring->getStress();
}

// Describes the output columns and returns a response carrying the ID that getResponse() later
// switches on. Unknown words give null.
std::unique_ptr<Response> ZeroLengthND::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForces", "globalforces")) {
        // Half of the DOFs belong to each node, so 12 DOFs give six P1_ columns followed by six
        // P2_ columns.
        const int count = getNumDOF() / 2;
        description.numberedColumns("P1_", count).numberedColumns("P2_", count);
        return description.vector(GlobalForce);
    }
    if (isOneOf(word, "basicForce", "basicForces"))
        return description.numberedColumns("P", numStrains()).vector(BasicForce);
    if (isOneOf(word, "defo", "deformations", "deformation"))
        return description.numberedColumns("e", numStrains()).vector(Deformation);
    if (word == "material") {
        // The law is asked first and the spring gets the words when the law has no answer. A
        // request that both understand is therefore answered by the law.
        if (auto response = law->setResponse(wordsAfter(words, 1), output))
            return response;
        if (spring)
            return spring->setResponse(wordsAfter(words, 1), output);
    }
    return nullptr;
}

int ZeroLengthND::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case BasicForce: fillStresses(info.vectorValue); return 0;
    case Deformation: fillStrains(info.vectorValue); return 0;
    default: return -1;
    }
}

int ZeroLengthND::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    // Without nodes or with another display mode there is nothing to draw, which counts as
    // success.
    if (getNodePtrs().empty() || (displayMode != 1 && displayMode != 2))
        return 0;
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), 0.0f, 0.0f);
}

void ZeroLengthND::Print(VLM_Stream& out, int) {
    out << "ZeroLengthND, tag: " << getTag() << "\n";
    out << "\tConnected Nodes: " << externalNodes << "\n";
    out << "\tNDMaterial, tag: " << law->getTag() << "\n";
    if (spring)
        out << "\tUniaxialMaterial, tag: " << spring->getTag() << "\n";
}

// The same calls serve sending and receiving, so the order of fields here is the data format for
// both sides. The keys go with the first record because the materials cannot be recreated before
// their class is known.
int ZeroLengthND::transfer(Transfer& io) {
    MemberKey lawKey = io.keyOf(law);
    MemberKey springKey = io.keyOf(spring);
    // The order is tested after the exchange, so received values meet the same limits as in the
    // constructor: 2 or 3, and exactly 2 when a spring is present.
    if (io.id(getDbTag(), tagField(), dimension, order, externalNodes, lawKey, springKey) < 0 ||
        order < 2 || order > 3 || (springKey.classTag != MemberKey::noMember && order != 2))
        return io.fail(-1, "ZeroLengthND::sendSelf() -- failed to send ID data\n",
                       "ZeroLengtHND::recvSelf -- failed to receive ID data\n");
    if (transformation.transfer(io, getDbTag()) < 0)
        return io.fail(-1, "ZeroLengthND::sendSelf -- failed to send transformation Matrix\n",
                       "zeroLengthND::revbSelf -- failed to receive transformation Matrix\n");
    if (!io.recreate(law, lawKey))
        return fail(-1, "ZeroLengthND::  -- failed to allocate new NDMaterial\n");
    if (io.member(law, lawKey) < 0)
        return io.fail(-1, "ZeroLengthND::  -- failed to send NDMaterial\n",
                       "ZeroLengthND::  -- failed to receive NDMaterial\n");
    if (io.optionalMember(spring, springKey) < 0)
        return io.fail(-1, "ZeroLengthND::sendSelf-- failed to send UniaxialMaterial",
                       "ZeroLengthND::  -- failed to receive UniaxialMaterial\n");
    // An element made by the default constructor has an unsized strain vector, and update() writes
    // into it by index.
    if (io.receiving())
        strain = Vector(order);
    // Comes last because connect() reads the order, the spring and the axes received above.
    return connectReceived(io);
}

} // namespace velmora
