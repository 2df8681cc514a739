/*
 * Couples selected DOFs of the element's nodes to an outside controller through a stiffness
 * matrix. update opens the connection once and stores the trial displacements; getResistingForce
 * then lets the server take new targets, turns the gap between displacement and target into
 * forces, and leaves the measured values for the controller's next request. connect sizes the
 * buffers, so it has to run before forces and matrices are asked for. The matrix getters share one
 * buffer, work, so a result must be used or copied before the next getter runs.
 */
#include "element/experimental/Adapter.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

// The vectors take their length from dofs, which already knows its size before connect. This
// relies on dofs being declared ahead of them in the class.
Adapter::Adapter(int tag, const ID& nodes, std::vector<ID> dofLists, const Matrix& kb, int port,
                 bool addRayleigh, std::optional<Matrix> mb)
    : ExperimentalElement(tag, classTag, std::span(nodes.begin(), nodes.end())),
      dofs(std::move(dofLists)), kb(kb), addRayleigh(addRayleigh), mb(std::move(mb)),
      server("Adapter", static_cast<unsigned>(port)), modelDisp(dofs.size()), q(dofs.size()),
      targets(dofs.size()) {}

int Adapter::connect() {
    const int n = dofs.size();
    // Both matrices are indexed by basic DOF in the order of the lists: two nodes with lists of 1
    // and 2 DOFs need 3 x 3 terms.
    if (kb.noRows() != n || kb.noCols() != n || (mb && (mb->noRows() != n || mb->noCols() != n)))
        return fail(-1, "Adapter::setDomain() - the matrices of Adapter ele: ", getTag(),
                    " are not of ", n, " x ", n, " terms\n");
    if (const int result = dofs.locate(getNodePtrs(), getClassType(), getTag()); result < 0)
        return result;
    // These span all DOFs of the nodes, not just the basic ones, because the positions found by
    // locate index into them.
    work = Matrix(getNumDOF(), getNumDOF());
    force = Vector(getNumDOF());
    return 0;
}

int Adapter::update() {
    const int n = dofs.size();
    if (!server.isConnected()) {
        // A size of 0 means that the block is not used. The server's own check then refuses 0 for
        // ctrlDisp, daqDisp and daqForce, so of these four only ctrlForce can be 0 on a connection
        // that is kept.
        const auto accepts = [n](const ExperimentalDataSizes& sizes) {
            for (int size : {sizes.ctrlDisp, sizes.ctrlForce, sizes.daqDisp, sizes.daqForce})
                if (size != 0 && size != n) {
                    report("Adapter::setupConnection() - received data sizes are not equal to ",
                           "the number of basic dofs: ", n, "\n");
                    return false;
                }
            return true;
        };
        if (server.setUp(getTag(), accepts) != 0)
            return fail(-1, "Adapter::update() - ", "failed to setup connection\n");
    }
    dofs.gather(getNodePtrs(), &Node::getTrialDisp, modelDisp);
    return 0;
}

const Vector& Adapter::getResistingForce() const {
    // The exchange precedes the writing of the measured values, so a controller that asks for them
    // at a new time gets those of the previous evaluation, while the targets it sends already
    // apply to this one.
    server.exchange(getDomain()->getCurrentTime());
    const int n = dofs.size();
    // Here targets holds the differences u - target. For one DOF with kb = 1000, u = 0.02 and a
    // target of 0.05, the difference is -0.03, q is -30 and the measured force sent back is 30.
    for (int k = 0; k < n; ++k)
        targets(k) = modelDisp(k) - server.ctrlDisp(k);
    q.addMatrixVector(0.0, kb, targets, 1.0);
    force.Zero();
    for (int k = 0; k < n; ++k) {
        server.setDaqDisp(k, modelDisp(k));
        server.setDaqForce(k, -q(k));
        force(dofs.at()(k)) += q(k);
    }
    return force;
}

const Matrix& Adapter::getTangentStiff() const {
    work.Zero();
    work.Assemble(kb, dofs.at(), dofs.at(), 1.0);
    return work;
}

const Matrix& Adapter::getDamp() const {
    if (addRayleigh)
        work = Element::getDamp();
    else
        work.Zero();
    return work;
}

const Matrix& Adapter::getMass() const {
    work.Zero();
    if (mb)
        work.Assemble(*mb, dofs.at(), dofs.at(), 1.0);
    return work;
}

std::unique_ptr<Response> Adapter::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    const int n = dofs.size();
    // The shared ids run from GlobalForce to CtrlDisp, 2 to 5, so those enumerators must keep
    // their order.
    if (auto shared = sharedResponse(description, word, GlobalForce, n))
        return shared;
    if (isOneOf(word, "daqDisp", "daqDisplacement", "daqDisplacements"))
        return description.numberedColumns("dbm", n).vector(DaqDisp);
    return nullptr;
}

int Adapter::getResponse(int responseID, Information& info) {
    Vector block(dofs.size());
    switch (responseID) {
    case GlobalForce:
    // The element has no local axes, so both names give the same vector. Asking for it can trigger
    // an exchange if the domain's time has advanced, whereas BasicForce returns q as the last
    // evaluation left it.
    case LocalForce: return info.setVector(getResistingForce());
    case BasicForce: return info.setVector(q);
    case CtrlDisp:
        for (int k = 0; k < block.Size(); ++k)
            block(k) = server.ctrlDisp(k);
        return info.setVector(block);
    case DaqDisp:
        for (int k = 0; k < block.Size(); ++k)
            block(k) = server.daqDisp(k);
        return info.setVector(block);
    default: return -1;
    }
}

void Adapter::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "\n";
    out << "  type: Adapter";
    for (int i = 0; i < getNumExternalNodes(); ++i)
        out << ", Node" << i + 1 << ": " << externalNodes(i);
    out << "\n";
    out << "  kb: " << kb << "\n";
    out << "  ipPort: " << server.port() << "\n";
    out << "  addRayleigh: " << static_cast<int>(addRayleigh) << "\n";
    if (mb)
        out << "  mb: " << *mb << "\n";
    // The resisting force needs the domain's time and the buffers of connect, so it is left out
    // while there are no nodes.
    if (!getNodePtrs().empty())
        out << "  resisting force: " << getResistingForce() << "\n";
}

int Adapter::transfer(Transfer& io) {
    int numNodes = getNumExternalNodes();
    int port = static_cast<int>(server.port());
    bool hasMb = mb.has_value();
    const auto failed = [&] {
        return io.fail(-1, "Adapter::sendSelf() - failed to send data\n",
                       "Adapter::recvSelf() - failed to receive data\n");
    };
    if (io.vector(getDbTag(), tagField(), numNodes, port, addRayleigh, hasMb, rayleigh,
                  io.ensureDbTag(secondDbTag), io.ensureDbTag(thirdDbTag)) < 0 ||
        !io.resize(numNodes, externalNodes) || io.id(getDbTag(), externalNodes) < 0 ||
        dofs.transfer(io, numNodes, secondDbTag, thirdDbTag) < 0)
        return failed();
    // Taken only now because on receipt dofs.transfer replaces the lists and with them the size.
    const int n = dofs.size();
    if (io.receiving()) {
        server.setPort(static_cast<unsigned>(port));
        kb = Matrix(n, n);
        if (hasMb)
            mb = Matrix(n, n);
        else
            mb.reset();
    }
    // The receiver has mb only if the first record said so, which keeps the number of records
    // equal on both sides.
    if (io.matrix(getDbTag(), kb) < 0 || (mb && io.matrix(secondDbTag, *mb) < 0))
        return failed();
    if (io.receiving()) {
        modelDisp = Vector(n);
        q = Vector(n);
        targets = Vector(n);
    }
    return connectReceived(io);
}

} // namespace velmora
