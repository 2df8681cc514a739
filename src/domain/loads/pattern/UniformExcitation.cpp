#include "domain/loads/pattern/UniformExcitation.h"

#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/motion/GroundMotion.h"

namespace velmora {
namespace {

/// Whether some node of the domain has the degree of freedom.
bool moves(const Domain& domain, int dof) {
    for (const Node& node : domain.getNodes())
        if (node.getNumberDOF() > dof)
            return true;
    return false;
}

} // namespace

UniformExcitation::UniformExcitation(int tag, std::shared_ptr<GroundMotion> motion,
                                     const Parameters& parameters)
    : EarthquakePattern(tag, classTag), parameters(parameters) {
    if (motion)
        appendMotion(std::move(motion));
}

std::unique_ptr<LoadPattern> UniformExcitation::getCopy() const {
    return std::make_unique<UniformExcitation>(getTag(),
                                               motions.empty() ? nullptr : motions.front(),
                                               Parameters{.direction = parameters.direction});
}

GroundMotion* UniformExcitation::getGroundMotion() const {
    return motions.empty() ? nullptr : motions.front().get();
}

int UniformExcitation::setDomain(Domain* domain) {
    if (const int result = LoadPattern::setDomain(domain); result < 0)
        return result;
    if (!domain || restored || parameters.vel0 == 0)
        return 0;
    giveInitialVelocity(*domain);
    domain->velocitiesGiven();
    return 0;
}

void UniformExcitation::revertToStart() {
    if (Domain* domain = getDomain(); domain && parameters.vel0 != 0)
        giveInitialVelocity(*domain);
}

void UniformExcitation::giveInitialVelocity(Domain& domain) const {
    std::set<int> fixedNodes;
    for (const SP_Constraint& sp : domain.getSPs())
        if (sp.getDOF_Number() == parameters.direction)
            fixedNodes.insert(sp.getNodeTag());
    for (Node& node : domain.getNodes())
        if (node.getNumberDOF() > parameters.direction && !fixedNodes.contains(node.getTag()))
            node.setInitialVel(parameters.vel0, parameters.direction);
}

// A rigid motion of the ground moves each node through those of its degrees of freedom that it
// has: a node without rotations follows a turn of the ground by its translations alone, and a
// node that has not the direction at all stays out of the excitation.
void UniformExcitation::setInfluence(Node& node) const {
    const int direction = parameters.direction;
    const double factor = parameters.factor;
    const Vector& position = node.getCrds();
    const int ndm = position.Size();
    const int numRotations = ndm * (ndm - 1) / 2;
    const int numDOF = node.getNumberDOF();
    const auto influence = [&](int row, double value) {
        if (row < numDOF)
            node.setR(row, 0, value);
    };

    node.setNumColR(1);
    if (ndm > 3 || (ndm != 1 && direction >= ndm + numRotations))
        return;
    if (ndm > 1 && direction >= ndm) {
        // A unit rotation moves the node by axis x position; in the plane the axis is z.
        const int axis = ndm == 2 ? 2 : direction - ndm;
        const int first = (axis + 1) % 3;
        const int second = (axis + 2) % 3;
        influence(first, -position(second) * factor);
        influence(second, position(first) * factor);
    }
    influence(direction, factor);
}

int UniformExcitation::setInfluenceMatrices() const {
    Domain* domain = getDomain();
    if (!domain)
        return 0;
    // Nodes may come after the pattern, and the ones that came may all lack its direction.
    if (!domain->getNodes().empty() && !moves(*domain, parameters.direction))
        return fail(-1, "UniformExcitation::applyLoad() - no node has the direction ",
                    parameters.direction + 1, " of pattern ", getTag(),
                    ", which would shake nothing\n");
    for (Node& node : domain->getNodes())
        setInfluence(node);
    return 0;
}

int UniformExcitation::setParameter(Words words, Parameter& parameter) {
    return motions.empty() ? -1 : motions.front()->setParameter(words, parameter);
}

void UniformExcitation::Print(VLM_Stream& out, int) {
    out << "UniformExcitation  " << getTag() << " - Not Printing the GroundMotion\n";
}

int UniformExcitation::transfer(Transfer& io) {
    MemberKey key = io.keyOf(getGroundMotion());
    if (io.vector(getDbTag(), tagField(), parameters.direction, parameters.vel0, key,
                  parameters.factor, followsTime, currentTime, applied) < 0)
        return io.fail(-1, "UniformExcitation::sendSelf() - channel failed to send data\n",
                       "UniformExcitation::recvSelf() - channel failed to recv data\n");
    restored = restored || io.receiving();

    std::shared_ptr<GroundMotion> motion = motions.empty() ? nullptr : motions.front();
    if (!io.recreate(motion, key))
        return fail(-3, "UniformExcitation::recvSelf() - could not create a grond motion\n");
    motions.clear();
    appendMotion(motion);
    if (const int result = motion->transfer(io); result < 0)
        return io.fail(result, "UniformExcitation::sendSelf() - ground motion to send self\n",
                       "UniformExcitation::recvSelf() - motion could not receive itself \n");
    return 0;
}

} // namespace velmora
