/*
 * Forwards stiffness, damping, mass and force requests to another element, which connect looks up
 * by tag and holds on to. Tangent and damping are asked for anew each time and share one buffer,
 * while the initial stiffness and mass are kept after the first request. The copy's own update and
 * commit do nothing, so its response follows whatever state the source is in.
 */
#include "element/experimental/GenericCopy.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

GenericCopy::GenericCopy(int tag, const ID& nodes, int sourceTag)
    : ExperimentalElement(tag, classTag, std::span(nodes.begin(), nodes.end())), srcTag(sourceTag) {
}

// The source must already be in the domain. It is stored after the checks have passed, so a
// refused source is not used by the getters. Both counts must agree because the source's matrices
// are taken over entry by entry, with no mapping between DOFs: a copy with 6 DOFs needs a source
// whose matrices are 6 x 6.
int GenericCopy::connect() {
    Element* found = getDomain()->getElement(srcTag);
    if (!found)
        return fail(-1, "GenericCopy::setDomain() ", "- failed to get a pointer to the source ",
                    "element with tag ", srcTag, "\n");
    // A copy of itself would ask itself for every matrix without end.
    if (found == this)
        return fail(-1, "GenericCopy::setDomain() - element ", getTag(),
                    " cannot be the source of its own copy\n");
    if (getNumExternalNodes() != found->getNumExternalNodes())
        return fail(-1, "GenericCopy::setDomain() ", "- number of external nodes of copy do not ",
                    "agree with source\n");
    if (getNumDOF() != found->getNumDOF())
        return fail(-1, "GenericCopy::setDomain() ", "- number of DOFs of copy do not ",
                    "agree with source\n");
    source = found;
    const int N = getNumDOF();
    for (Matrix* matrix : {&work, &initialStiff, &mass})
        *matrix = Matrix(N, N);
    force = Vector(N);
    forceIncInertia = Vector(N);
    return 0;
}

// The result lies in the buffer that getDamp also writes, so a caller must use or copy it before
// asking for the damping.
const Matrix& GenericCopy::getTangentStiff() const {
    work.Zero();
    if (source)
        work = source->getTangentStiff();
    return work;
}

// Later changes in the source's initial stiffness do not reach the copy once the flag is set.
// Until a source is found the flag stays clear.
const Matrix& GenericCopy::getInitialStiff() const {
    if (!initialStiffFetched && source) {
        initialStiff = source->getInitialStiff();
        initialStiffFetched = true;
    }
    return initialStiff;
}

const Matrix& GenericCopy::getDamp() const {
    work.Zero();
    if (source)
        work = source->getDamp();
    return work;
}

const Matrix& GenericCopy::getMass() const {
    if (!massFetched && source) {
        mass = source->getMass();
        massFetched = true;
    }
    return mass;
}

// The displacements of the copy's own nodes play no part here.
const Vector& GenericCopy::getResistingForce() const {
    force.Zero();
    if (source)
        force = source->getResistingForce();
    return force;
}

const Vector& GenericCopy::getResistingForceIncInertia() const {
    forceIncInertia = getResistingForce();
    forceIncInertia -= appliedLoad;
    // The mass has storage of its own, so this reference stays valid while getDamp overwrites the
    // work matrix.
    const Matrix& M = getMass();
    forceIncInertia.addMatrixVector(1.0, getDamp(), gather(&Node::getTrialVel), 1.0);
    forceIncInertia.addMatrixVector(1.0, M, gather(&Node::getTrialAccel), 1.0);
    return forceIncInertia;
}

// The load goes to the copy's own vector; the source lends its mass and keeps its own loads.
int GenericCopy::addInertiaLoadToUnbalance(const Vector& accel) {
    subtractInertiaLoad(appliedLoad, getMass(), accel);
    return 0;
}

std::unique_ptr<Response> GenericCopy::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    return sharedResponse(description, wordAt(words, 0), GlobalForce, 0);
}

int GenericCopy::getResponse(int responseID, Information& info) {
    if (responseID == GlobalForce || responseID == LocalForce)
        return info.setVector(getResistingForce());
    return -1;
}

void GenericCopy::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "\n";
    out << "  type: GenericCopy";
    for (int i = 0; i < getNumExternalNodes(); ++i)
        out << ", Node" << i + 1 << ": " << externalNodes(i);
    out << "\n";
    out << "  source element: " << srcTag << "\n";
    out << "  resisting force: " << getResistingForce() << "\n";
}

// The source travels as a tag and is looked up again on the receiving side. The first record must
// come before the second, since it brings the node count and the database tag that the second one
// needs.
int GenericCopy::transfer(Transfer& io) {
    int numNodes = getNumExternalNodes();
    // The node tags have a record of their own, which may be as long as the first.
    if (io.id(getDbTag(), tagField(), numNodes, srcTag, io.ensureDbTag(secondDbTag)) < 0 ||
        !io.resize(numNodes, externalNodes) || io.id(secondDbTag, externalNodes) < 0)
        return io.fail(-1, "GenericCopy::sendSelf() - failed to send data\n",
                       "GenericCopy::recvSelf() - failed to receive data\n");
    return connectReceived(io);
}

} // namespace velmora
