/*
 * Stands in for a structural element whose response is worked out by a program at the other end of
 * a socket. The first update opens the link, and later updates send the trial motion in one
 * command vector. The force and matrix getters reuse that vector, changing just its first slot to
 * the request code, and add the reply into element-sized arrays at the positions of the basic
 * DOFs. The const getters share the command and reply buffers, so one exchange has to finish
 * before the next begins.
 */
#include "element/experimental/GenericClient.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/TCP_Socket.h"
#include "core/channel/Transfer.h"
#include "core/channel/UDP_Socket.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

/// Longer than any address text.
constexpr int largestAddress = 255;

} // namespace

// The stored vectors take their length from dofs, not from the argument that has been moved from.
// This relies on dofs being declared ahead of them in the class. The element-sized arrays wait for
// connect, where the nodes are known.
GenericClient::GenericClient(int tag, const ID& nodes, std::vector<ID> dofLists,
                             Parameters parameters)
    : ExperimentalElement(tag, classTag, std::span(nodes.begin(), nodes.end())),
      dofs(std::move(dofLists)), given(std::move(parameters)), storedDisp(dofs.size()),
      storedVel(dofs.size()), storedAccel(dofs.size()) {}

GenericClient::~GenericClient() {
    // An element that was never updated has no link, and so no server to stop.
    if (channel) {
        command(0) = static_cast<double>(RemoteActionCode::DieNow);
        channel->sendVector(0, 0, command);
    }
}

// Locating the basic DOFs comes first, because it can fail and the sizes below depend on it. The
// matrices and forces span the element's whole DOF count, while motion spans the basic DOFs alone:
// with 6 element DOFs of which 2 are basic, the matrices are 6 x 6 and motion has 2 entries.
int GenericClient::connect() {
    if (const int result = dofs.locate(getNodePtrs(), getClassType(), getTag()); result < 0)
        return result;
    const int N = getNumDOF();
    for (Matrix* matrix : {&tangent, &damp, &initialStiff, &mass})
        *matrix = Matrix(N, N);
    force = Vector(N);
    forceIncInertia = Vector(N);
    motion = Vector(dofs.size());
    return 0;
}

// Opens the socket and announces the message sizes to the server. The socket stays in a local
// pointer until both steps succeed, so a failure leaves channel null and the next update tries
// again from the start.
int GenericClient::setupConnection() {
    if (given.ssl)
        return fail(-1, "GenericClient::setupConnection() - ",
                    "no secure connection can be made: the link would be plain text\n");
    const ExperimentalDataSizes wanted =
        ExperimentalDataSizes::ofClient(dofs.size(), given.dataSize);
    if (wanted.dataSize > ExperimentalDataSizes::largestDataSize)
        return fail(-1, "GenericClient::setupConnection() - a data size of ", wanted.dataSize,
                    " exceeds ", ExperimentalDataSizes::largestDataSize, "\n");
    std::unique_ptr<Channel> made;
    const unsigned port = static_cast<unsigned>(given.port);
    if (given.udp)
        made = std::make_unique<UDP_Socket>(port, given.address.c_str());
    else
        made = std::make_unique<TCP_Socket>(port, given.address.c_str(), false, 0);
    if (made->setUpConnection() != 0)
        return fail(-2, "GenericClient::setupConnection() ", "- failed to setup connection\n");

    // The sizes have to be the first message, since the vectors exchanged afterwards have the
    // length they announce.
    sizes = wanted;
    if (made->sendID(0, 0, sizes.toID()) < 0)
        return fail(-2, "GenericClient::setupConnection() ", "- failed to send the data sizes\n");
    given.dataSize = sizes.dataSize;
    // Messages in both directions have this one length, however few slots are in use. It must
    // cover the 3n + 2 slots that update writes and the n * n entries that fetchMatrix reads.
    command = Vector(sizes.dataSize);
    reply = Vector(sizes.dataSize);
    channel = std::move(made);
    return 0;
}

// Sends the trial motion and waits for no answer. With n = 2 basic DOFs the command holds the
// action code in slot 0, displacements in 1 and 2, velocities in 3 and 4, accelerations in 5 and
// 6, and the time in slot 7.
int GenericClient::update() {
    if (!channel && setupConnection() != 0)
        return fail(-1, "GenericClient::update() - ", "failed to setup connection\n");
    const int n = dofs.size();
    command(3 * n + 1) = getDomain()->getCurrentTime();
    // The order here is the order of the blocks in the message, and getResistingForce reads them
    // back by the same offsets.
    const std::array quantities{&Node::getTrialDisp, &Node::getTrialVel, &Node::getTrialAccel};
    for (int block = 0; block < 3; ++block) {
        dofs.gather(getNodePtrs(), quantities[block], motion);
        for (int k = 0; k < n; ++k)
            command(1 + block * n + k) = motion(k);
    }
    command(0) = static_cast<double>(RemoteActionCode::SetTrialResponse);
    if (channel->sendVector(0, 0, command) < 0)
        return fail(-1, "GenericClient::update() - failed to send the trial response of element ",
                    getTag(), "\n");
    return 0;
}

// Overwrites slot 0 and leaves the rest, so a request carries the motion of the last update along
// with it. Callers must have checked that channel exists. The matrix and force getters return
// references and have no error code to hand back, which is why a failed send ends the command
// here.
void GenericClient::sendCommand(RemoteActionCode action, const char* operation) const {
    command(0) = static_cast<double>(action);
    if (channel->sendVector(0, 0, command) < 0)
        fatalError("GenericClient::", operation, " - element ", getTag(),
                   " failed to send a command to its server\n");
}

// Adds to the matrix instead of replacing it, so the caller decides what it starts from: zeros, or
// the Rayleigh terms in getDamp. Without a link the matrix stays as the caller left it.
void GenericClient::fetchMatrix(RemoteActionCode action, const char* operation,
                                Matrix& into) const {
    if (!channel)
        return;
    sendCommand(action, operation);
    if (channel->recvVector(0, 0, reply) < 0)
        fatalError("GenericClient::", operation, " - element ", getTag(),
                   " failed to receive a matrix from its server\n");
    const ID& at = dofs.at();
    const int n = at.Size();
    // The reply is stored column by column. With n = 2, reply(2) is row 0 of column 1, and it
    // lands at row at(0), column at(1) of the element matrix.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            into(at(i), at(j)) += reply(i + j * n);
}

// The base class commits even when the send fails, and the two results are added, so a failed send
// with a base result of 0 gives -1.
int GenericClient::commitState() {
    int result = 0;
    if (channel) {
        command(0) = static_cast<double>(RemoteActionCode::CommitState);
        result = channel->sendVector(0, 0, command) < 0 ? -1 : 0;
    }
    return result + Element::commitState();
}

// Asks the server for the measured forces and spreads them over the element's DOFs; before the
// first connection the result is zero. The targets are copied from the command, not from the
// nodes, so that the recorded motion is the one sent with this request.
const Vector& GenericClient::getResistingForce() const {
    force.Zero();
    if (!channel)
        return force;
    sendCommand(RemoteActionCode::GetDaqResponse, "getResistingForce()");
    if (channel->recvVector(0, 0, reply) < 0)
        fatalError("GenericClient::getResistingForce() - element ", getTag(),
                   " failed to receive the measured values from its server\n");
    const int n = dofs.size();
    for (int k = 0; k < n; ++k) {
        storedDisp(k) = command(1 + k);
        storedVel(k) = command(1 + n + k);
        storedAccel(k) = command(1 + 2 * n + k);
        force(dofs.at()(k)) += reply(k);
    }
    return force;
}

// Fetched anew at each call. The matrix has to be cleared first because fetchMatrix accumulates.
const Matrix& GenericClient::getTangentStiff() const {
    tangent.Zero();
    fetchMatrix(RemoteActionCode::GetTangentStiff, "getTangentStiff()", tangent);
    return tangent;
}

// The flag is set after a completed fetch. A call made before the link exists returns the matrix
// as connect sized it, and leaves the request to a later call.
const Matrix& GenericClient::getInitialStiff() const {
    if (!initialStiffFetched && channel) {
        initialStiff.Zero();
        fetchMatrix(RemoteActionCode::GetInitialStiff, "getInitialStiff()", initialStiff);
        initialStiffFetched = true;
    }
    return initialStiff;
}

const Matrix& GenericClient::getMass() const {
    if (!massFetched && channel) {
        mass.Zero();
        fetchMatrix(RemoteActionCode::GetMass, "getMass()", mass);
        massFetched = true;
    }
    return mass;
}

const Matrix& GenericClient::getDamp() const {
    // The Rayleigh terms ask for the mass and stiffness, which are exchanges of their own.
    if (given.addRayleigh)
        damp = Element::getDamp();
    else
        damp.Zero();
    // This must follow the Rayleigh terms, whose own exchanges overwrite the shared command and
    // reply. The server's damping is added on top of them; without a link they are all that
    // remains.
    fetchMatrix(RemoteActionCode::GetDamp, "getDamp()", damp);
    return damp;
}

// Forms resisting force - applied load + C v + M a. The sum has a vector of its own, so force
// keeps the plain resisting force. getDamp already contains the Rayleigh terms where they are
// wanted, so they are not added separately.
const Vector& GenericClient::getResistingForceIncInertia() const {
    forceIncInertia = getResistingForce();
    forceIncInertia -= appliedLoad;
    const Matrix& M = getMass();
    const Vector& velocity = gather(&Node::getTrialVel);
    forceIncInertia.addMatrixVector(1.0, getDamp(), velocity, 1.0);
    forceIncInertia.addMatrixVector(1.0, M, gather(&Node::getTrialAccel), 1.0);
    return forceIncInertia;
}

int GenericClient::addInertiaLoadToUnbalance(const Vector& accel) {
    subtractInertiaLoad(appliedLoad, getMass(), accel);
    return 0;
}

// Words that the shared responses do not take are tried as control velocities or accelerations,
// with one column per basic DOF. Any other word gives null.
std::unique_ptr<Response> GenericClient::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    const int n = dofs.size();
    if (auto shared = sharedResponse(description, word, GlobalForce, n))
        return shared;
    if (isOneOf(word, "ctrlVel", "ctrlVelocity", "ctrlVelocities"))
        return description.numberedColumns("vb", n).vector(CtrlVel);
    if (isOneOf(word, "ctrlAccel", "ctrlAcceleration", "ctrlAccelerations"))
        return description.numberedColumns("ab", n).vector(CtrlAccel);
    return nullptr;
}

// The two force cases start a new exchange with the server. The control cases return what the last
// force request stored, without any traffic.
int GenericClient::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce:
    case LocalForce: return info.setVector(getResistingForce());
    case BasicForce: {
        Vector measured(dofs.size());
        // The reply gets its length in setupConnection, so the second bound covers a request made
        // before that.
        for (int k = 0; k < measured.Size() && k < reply.Size(); ++k)
            measured(k) = reply(k);
        return info.setVector(measured);
    }
    case CtrlDisp: return info.setVector(storedDisp);
    case CtrlVel: return info.setVector(storedVel);
    case CtrlAccel: return info.setVector(storedAccel);
    default: return -1;
    }
}

void GenericClient::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "\n";
    out << "  type: GenericClient"
        << "\n";
    for (int i = 0; i < getNumExternalNodes(); ++i)
        out << "  Node" << i + 1 << ": " << externalNodes(i);
    out << "\n";
    out << "  ipAddress: " << given.address << ", ipPort: " << given.port << "\n";
    out << "  addRayleigh: " << static_cast<int>(given.addRayleigh) << "\n";
    // Printing the force is itself a request to the server, and it refreshes the stored targets
    // too.
    out << "  resisting force: " << getResistingForce() << "\n";
}

// One body serves sending and receiving: the locals hold the values to send, or are overwritten by
// the values received. The order of the records is therefore part of the format, and numNodes must
// arrive before the node tags can be sized.
int GenericClient::transfer(Transfer& io) {
    int numNodes = getNumExternalNodes();
    int addressLength = static_cast<int>(given.address.size());
    if (io.vector(getDbTag(), tagField(), numNodes, given.port, addressLength, given.ssl, given.udp,
                  given.dataSize, given.addRayleigh, rayleigh, io.ensureDbTag(secondDbTag),
                  io.ensureDbTag(thirdDbTag)) < 0 ||
        !io.resize(numNodes, externalNodes) || io.id(getDbTag(), externalNodes) < 0 ||
        dofs.transfer(io, numNodes, secondDbTag, thirdDbTag) < 0)
        return io.fail(-1, "GenericClient::sendSelf() - failed to send data\n",
                       "GenericClient::recvSelf() - failed to receive data\n");
    // Checked before the resize below, where a negative length cast to an unsigned size would
    // become enormous.
    if (addressLength < 0 || addressLength > largestAddress)
        return io.fail(-1, "GenericClient::sendSelf() - the address is too long\n",
                       "GenericClient::recvSelf() - received an address of no possible length\n");
    if (io.receiving())
        given.address.resize(static_cast<std::size_t>(addressLength));
    if (addressLength > 0 && io.text(getDbTag(), given.address) < 0)
        return io.fail(-1, "GenericClient::sendSelf() - failed to send the address\n",
                       "GenericClient::recvSelf() - failed to receive the address\n");
    // The received DOF lists may differ in length from those the element was built with.
    if (io.receiving()) {
        storedDisp = Vector(dofs.size());
        storedVel = Vector(dofs.size());
        storedAccel = Vector(dofs.size());
    }
    // The socket is not part of the record, so a newly received element opens its own at its first
    // update.
    return connectReceived(io);
}

} // namespace velmora
