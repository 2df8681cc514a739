/*
 * Gives one pile toe node a constant diagonal stiffness and the matching linear force. springs()
 * derives the diagonal from radius and k at each call, and both the stiffness and the force read
 * it, so the two cannot drift apart. Beside this, follow() hands updates, commits and reverts to
 * the beam's transformation, but only once connect() has found both beam nodes.
 */
#include "element/pile/PileToe3D.h"

#include "core/Information.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementResponse.h"
#include "element/RecordFailure.h"

namespace velmora {

// A blank toe for transfer() to fill. Its transformation is null, which follow() never touches
// while the beam nodes are unset.
PileToe3D::PileToe3D() : FixedNodeElement(0, classTag, {0}) {}

PileToe3D::PileToe3D(int tag, const Parameters& parameters, const CrdTransf& original)
    : FixedNodeElement(tag, classTag, {parameters.toeNode}), beamNodeTags(parameters.beamNodes),
      radius(parameters.radius), k(parameters.k), transformation(original.getCopy3d()) {
    // The other methods use the transformation without a check for null, so a failed copy must end
    // here.
    if (!transformation)
        fatalError("Error: PileToe3D:PileToe3D: could not create copy of coordinate transformation "
                   "object\n");
}

int PileToe3D::connect() {
    for (std::size_t end = 0; end < beamNodes.size(); ++end) {
        // Looked up anew at each connection. After the first success a missing node only leaves
        // its pointer null, which switches follow() off while the springs work on.
        beamNodes[end] = getDomain()->getNode(beamNodeTags[end]);
        if (!beamNodes[end] && needsBeamNodes)
            return fail(-1, "PileToe3D::setDomain() - no beam node with tag: ", beamNodeTags[end],
                        "\n");
    }
    if (!nodesHaveDOF(numToeDOF))
        return fail(-1, "PileToe3D::setDomain() - node ", externalNodes(0), " needs 6 dof\n");
    // Cleared only after the checks, so a toe that failed to connect still demands its beam nodes
    // at the next try.
    needsBeamNodes = false;
    // The springs do without a transformation that rejects the beam.
    if (hasBeam() && transformation->initialize(beamNodes[0].get(), beamNodes[1].get()) < 0)
        beamNodes = {};
    return 0;
}

int PileToe3D::follow(int (CrdTransf::*operation)()) {
    return hasBeam() ? (*transformation.*operation)() : 0;
}

int PileToe3D::update() {
    // The springs keep no state, so there is nothing else to update, and the transformation's
    // result does not stop the analysis.
    follow(&CrdTransf::update);
    return 0;
}

int PileToe3D::commitState() {
    const int result = Element::commitState();
    return result + follow(&CrdTransf::commitState);
}

std::array<double, PileToe3D::numToeDOF> PileToe3D::springs() const {
    // π cut after 13 decimals; a fuller constant would shift the stiffnesses by about 3 parts in
    // 10^14.
    constexpr double shortPi = 3.1415926535897;
    const double A = shortPi * radius * radius;
    const double I = A * radius * radius / 4;
    // The zeros leave sliding along X and Y and twist about Z free; other elements must restrain
    // them.
    return {0, 0, k * A, k * I, k * I, 0};
}

const Matrix& PileToe3D::getTangentStiff() const {
    const auto diagonal = springs();
    Matrix& stiffness = workMatrix();
    for (int dof = 0; dof < numToeDOF; ++dof)
        stiffness(dof, dof) = diagonal[dof];
    return stiffness;
}

const Vector& PileToe3D::getResistingForce() const {
    const auto diagonal = springs();
    Vector& forces = workVector();
    for (int dof = 0; dof < numToeDOF; ++dof)
        forces(dof) = diagonal[dof] * node(0).getTrialDisp()(dof);
    return forces;
}

std::unique_ptr<Response> PileToe3D::setResponse(Words words, VLM_Stream&) {
    if (isOneOf(wordAt(words, 0), "reaction", "reactions"))
        return std::make_unique<ElementResponse>(*this, Reaction, Vector(numToeDOF));
    report("BeamContact3D::setResponse(const char **argv, int argc, VLM_Stream &eleInfo): ",
           wordAt(words, 0), " unknown request\n");
    return nullptr;
}

int PileToe3D::getResponse(int responseID, Information& info) {
    if (responseID != Reaction)
        return fail(-1, "PileToe3D::getResponse(int responseID=", responseID,
                    ", Information &eleInfo):  unknown request\n");
    info.setVector(getResistingForce());
    // The reaction opposes the resisting force: -7.854 is reported as 7.854.
    info.vectorValue *= -1;
    return 0;
}

void PileToe3D::Print(VLM_Stream& out, int) {
    out << "PileToe3D, element id:  " << getTag()
        << "\n   Connected external nodes:  " << externalNodes(0) << " ";
}

int PileToe3D::transfer(Transfer& io) {
    const auto failure = [&] { return RecordFailure{io, "PileToe3D", getTag()}; };
    MemberKey key = io.keyOf(transformation);
    if (io.vector(getDbTag(), tagField(), radius, k, std::as_const(radius), key) < 0)
        return failure().vector();
    if (io.id(getDbTag(), externalNodes) < 0 || io.id(getDbTag(), beamNodeTags) < 0)
        return failure().saying(-2, io.pick(" failed to send Vector\n", " failed to receive ID\n"));
    // The key arrives with the vector above, and the object it describes must exist before
    // member() can fill it.
    if (!io.recreate(transformation, key))
        return failure().saying(-3, " failed to get a blank CrdTransf of type ", key.classTag,
                                "\n");
    if (io.member(transformation, key) < 0)
        return io.sending() ? failure().saying(-4, " failed to send its crdTransf\n")
                            : failure().saying(-3, "failed to receive its Material\n");
    // A received toe has been connected before, so its beam nodes may already be gone from the
    // model.
    needsBeamNodes = false;
    return 0;
}

} // namespace velmora
