/*
 * Manages the extra node that holds the pressure of a fluid node, and the lists of elements around
 * that node. Joining a domain through setDomain finds or creates the pressure node, and the
 * destructor removes it. A pTag equal to the constraint's own tag means that there is no pressure
 * node yet, and the methods that look for one depend on this convention.
 */
#include "domain/constraint/Pressure_Constraint.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"

namespace velmora {

Pressure_Constraint::Pressure_Constraint() : DomainComponent(0, classTag) {}

Pressure_Constraint::Pressure_Constraint(int nodeTag, int pressureNodeTag, int pndf)
    : DomainComponent(nodeTag, classTag), pTag(pressureNodeTag), pndf(pndf) {}

Pressure_Constraint::Pressure_Constraint(int nodeTag, int pndf)
    : Pressure_Constraint(nodeTag, nodeTag, pndf) {}

Pressure_Constraint::~Pressure_Constraint() {
    // Without a domain there is nothing to remove from, so a constraint that was detached first
    // leaves its pressure node in place.
    if (getDomain() && hasPressureNode())
        getDomain()->removeNode(pTag);
}

int Pressure_Constraint::setDomain(Domain* domain) {
    DomainComponent::setDomain(domain);
    if (!domain || pndf <= 0)
        return 0;
    // The new tag is one below the first node's, which is the lowest if the domain iterates in
    // ascending order: a first tag of 1 gives 0. A pTag given by the caller is kept, and a node
    // that already has it is used as it is.
    if (pTag == getTag())
        pTag = domain->getNodes().empty() ? -1 : domain->getNodes().begin()->getTag() - 1;
    else if (domain->getNode(pTag))
        return 0;
    const int result = makePressureNode(*domain);
    // Detaching after a failure also keeps the destructor from removing a node under pTag that
    // this constraint did not make.
    if (result < 0)
        DomainComponent::setDomain(nullptr);
    return result;
}

int Pressure_Constraint::makePressureNode(Domain& domain) {
    const char* where = " -- Pressure_Constraint::setDomain\n";
    const Node* node = domain.getNode(getTag());
    if (!node)
        return fail(-1, "WARNING: node ", getTag(), " does not exist", where);
    const int ndm = node->getCrds().Size();
    if (ndm != 2 && ndm != 3)
        return fail(-1, "WARNING: bad ndm ", ndm, " of node ", getTag(), where);
    if (node->getNumberDOF() < ndm)
        return fail(-1, "WARNING: wrong ndf of node ", getTag(), ": must be at least ", ndm, where);
    // The pressure node lies at the same coordinates as its fluid node but has pndf DOFs of its
    // own.
    if (!domain.addNode(std::make_unique<Node>(pTag, pndf, node->getCrds())))
        return fail(-1, "WARNING: failed to add node to domain", where);
    return 0;
}

bool Pressure_Constraint::checkDomain(const char* operation) const {
    if (!getDomain())
        report("WARNING: domain has not been set -- Pressure_Constraint::", operation, "\n");
    return getDomain() != nullptr;
}

Node* Pressure_Constraint::getPressureNode() const {
    if (!hasPressureNode() || !checkDomain("getPressureNode"))
        return nullptr;
    return getDomain()->getNode(pTag);
}

double Pressure_Constraint::getPressure(int last) const {
    if (pndf <= 0 || !checkDomain("getPressureNode"))
        return 0.0;
    const Node* node = getPressureNode();
    // The pressure is read from the first velocity component of the pressure node, not from its
    // displacement.
    return node && last == 1 && node->getNumberDOF() > 0 ? node->getVel()(0) : 0.0;
}

const ID& Pressure_Constraint::getFluidElementTags() const {
    checkDomain("getConnectedElement");
    return fluidEles;
}

const ID& Pressure_Constraint::getOtherElementTags() const {
    checkDomain("getConnectedElement");
    return otherEles;
}

void Pressure_Constraint::connect(int eleTag, bool fluid) {
    if (!checkDomain("connect"))
        return;
    // The order of calls matters: after connect(7, true), connect(7, false) changes nothing,
    // because an element listed as fluid is not added to the others.
    if (!getDomain()->getElement(eleTag))
        report("WARNING: element ", eleTag, " does not exist -- Pressure_Constraint::connect\n");
    else if (fluid)
        fluidEles.insert(eleTag);
    else if (fluidEles.getLocationOrdered(eleTag) < 0)
        otherEles.insert(eleTag);
}

int Pressure_Constraint::disconnectFluidElement(int eleTag) {
    return fluidEles.removeValue(eleTag);
}

void Pressure_Constraint::clearOtherElements() {
    otherEles.clear();
}

void Pressure_Constraint::Print(VLM_Stream& out, int /*flag*/) {
    out << "Pressure_Constraint: " << getTag() << "\npressure node -- " << pTag << "\n";
}

int Pressure_Constraint::transfer(Transfer& io) {
    // The element lists are not part of the message, so a receiver has to get them through
    // connect.
    if (io.id(getDbTag(), pTag, pndf, tagField()) >= 0)
        return 0;
    if (io.receiving())
        return fail(-1, "WARNING: PFEMElement2D::recvSelf - failed to receive idsize\n");
    return fail(-1, "WARNING: Pressure_Constraint::sendSelf - ", getTag(),
                " failed to send idsize\n");
}

} // namespace velmora
