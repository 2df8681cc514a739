/*
 * Completes the corotational bar with a uniaxial material: it adds force sensitivities, display,
 * printing and the record that sends or restores the bar. The kinematics come from Bar, so the
 * sensitivity methods rely on the `trial` that update() stored last.
 */
#include "element/truss/CorotTruss.h"

#include "domain/Node.h"
#include "element/RecordFailure.h"

namespace velmora {

// Bar keeps a reference to this object, not a copy, so it has to outlive every bar of the class.
const Bar::Kind CorotTruss::kind{classTag, "CorotTruss", Kinematics::Corotational, "Truss",
                                 "localForces"};

CorotTruss::CorotTruss() : MaterialBar(kind) {}

CorotTruss::CorotTruss(int tag, const Parameters& parameters, double A,
                       const UniaxialMaterial& material)
    : MaterialBar(tag, kind, parameters, A, material) {}

void CorotTruss::reportUnsupportedDOF() const {
    report(" CorotTruss::setDomain -- nodal DOF ", node(0).getNumberDOF(),
           " not compatible with element\n");
}

// At fixed displacements the chord stays, and only the axial force moves.
const Vector& CorotTruss::getResistingForceSensitivity(int gradIndex) {
    return endForces(axialForceSensitivity(gradIndex) * trial.direction);
}

int CorotTruss::commitSensitivity(int gradIndex, int numGrads) {
    // The strain gradient is formed from the nodes' displacement sensitivities, so those must be
    // up to date for this gradIndex before the call.
    return material->commitSensitivity(strainSensitivity(gradIndex), gradIndex, numGrads);
}

int CorotTruss::displaySelf(Renderer& renderer, int, float fact, Words) {
    return drawAxis(renderer, 0, fact, 1, 0);
}

void CorotTruss::Print(VLM_Stream& out, int flag) {
    out << "\nCorotTruss, tag: " << getTag() << "\n";
    out << "\tConnected Nodes: " << externalNodes;
    out << "\tSection Area: " << A << "\n";
    printChord(out);
    if (material) {
        out << "\tAxial Force: " << axialForce() << "\n";
        out << "\tUniaxialMaterial, tag: " << material->getTag() << "\n";
        material->Print(out, flag);
    }
}

int CorotTruss::transfer(Transfer& io) {
    // The key travels in the first record and is needed by transferMaterial(), so the vector goes
    // first. Sending and receiving run the same lines, which makes the argument order the record's
    // layout.
    MemberKey key = io.keyOf(material);
    if (io.vector(getDbTag(), tagField(), dimension, getNumDOF(), A, key, rho, doRayleigh, cMass) <
        0)
        return failure(io).vector();
    if (const int result = transferNodes(io); result < 0)
        return result;
    return transferMaterial(
        io, key, {"failed to get a blank Material of type: ", " failed to receive its Material\n"});
}

} // namespace velmora
