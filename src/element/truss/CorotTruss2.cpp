/*
 * Extends the corotational bar with a second strain, measured along a line between two auxiliary
 * nodes and resolved across the bar. connect() fixes the line's length and its angle to the bar;
 * setTrialStrain(), reached through Bar::update(), combines both strains for a law that accepts a
 * transverse one. An `auxSin` of zero is the shared sign that no angle is usable, and the material
 * then gets the axial strain alone.
 */
#include "element/truss/CorotTruss2.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/RecordFailure.h"
#include "material/uniaxial/TransverseStrainLaw.h"

namespace velmora {

namespace {

/// The sine below which the auxiliary line counts as parallel to the bar.
constexpr double parallelTolerance = 1e-12;

} // namespace

// "basicForce" is a word that Bar::setResponse() accepts already, so it adds no further name for
// the axial force.
const Bar::Kind CorotTruss2::kind{classTag, "CorotTruss2", Kinematics::Corotational, "Truss",
                                  "basicForce"};

CorotTruss2::CorotTruss2() : MaterialBar(kind) {}

CorotTruss2::CorotTruss2(int tag, const Parameters& parameters, std::array<int, 2> auxNodeTags,
                         double A, const UniaxialMaterial& material)
    : MaterialBar(tag, kind, parameters, A, material), auxNodeTags(auxNodeTags) {
    // Its Rayleigh damping has no switch.
    doRayleigh = 1;
    // The mass is lumped whatever the parameters ask for.
    cMass = 0;
    // Taken from the bar's own member, not from the constructor argument of the same name, because
    // the member is the material whose state the bar drives. It is null for a law without
    // transverse strain.
    transverse = dynamic_cast<TransverseStrainLaw*>(this->material.get());
}

void CorotTruss2::reportUnsupportedDOF() const {
    report(" CorotTruss2::setDomain -- nodal DOF ", node(0).getNumberDOF(),
           " not compatible with element\n");
}

int CorotTruss2::connect() {
    std::array<const Node*, 2> auxNodes{};
    for (int end = 0; end < 2; ++end) {
        auxNodes[end] = getDomain()->getNode(auxNodeTags[end]);
        if (!auxNodes[end])
            return fail(-1, "Truss2::setDomain() - truss", getTag(), " node ", auxNodeTags[end],
                        " does not exist in the model\n");
    }
    // The angle below needs `directionCosines`, which the base sets here.
    if (const int result = MaterialBar::connect(); result < 0)
        return result;

    // Cleared first, so that an early return after a second connect() leaves no angle from the
    // previous one.
    auxCos = auxSin = 0;
    const Vec3 line = Vec3::leading(auxNodes[1]->getCrds(), dimension) -
                      Vec3::leading(auxNodes[0]->getCrds(), dimension);
    auxInitialLength = line.norm();
    // Still a success: the bar goes on working as a plain strut.
    if (auxInitialLength == 0) {
        report("WARNING CorotTruss2::setDomain() - truss ", getTag(),
               " has auxiliary nodes that are the same point\n");
        return 0;
    }
    // `directionCosines` has unit length, so dividing by the line's length alone gives the sine.
    // For a line (1, 1) and a bar along (1, 0) that is 1/√2, about 0.707.
    const double sine = crossProduct(line, directionCosines).norm() / auxInitialLength;
    if (sine <= parallelTolerance) {
        report("WARNING CorotTruss2::setDomain() - truss2 ", getTag(),
               " has theta = 0, disabling biaxial effects\n");
        return 0;
    }
    auxSin = sine;
    // The absolute value makes the result independent of the order in which the auxiliary nodes
    // are given.
    auxCos = std::abs(line.dot(directionCosines)) / auxInitialLength;
    return 0;
}

// Called only when `auxSin` is not zero, which implies an `auxInitialLength` that is not zero
// either. An auxiliary node that has left the domain makes the strain zero instead of an error.
double CorotTruss2::auxiliaryStrain() const {
    std::array<Vec3, 2> ends;
    for (int end = 0; end < 2; ++end) {
        const Node* aux = getDomain()->getNode(auxNodeTags[end]);
        if (!aux)
            return 0;
        ends[end] = Vec3::leading(aux->getCrds(), dimension) +
                    Vec3::leading(aux->getTrialDisp(), dimension);
    }
    return ((ends[1] - ends[0]).norm() - auxInitialLength) / auxInitialLength;
}

int CorotTruss2::setTrialStrain(double strain, double strainRate) {
    if (!transverse || auxSin == 0)
        return material->setTrialStrain(strain, strainRate);
    // With cosine 0.6, sine 0.8, an axial strain of 0.001 and an auxiliary strain of 0.003, this
    // is (0.003 - 0.0006) / 0.8 = 0.003. The angle stays the one from connect() while the bar
    // turns.
    const double across = (auxiliaryStrain() - auxCos * strain) / auxSin;
    return transverse->setTrialStrain(strain, across, strainRate);
}

int CorotTruss2::displaySelf(Renderer& renderer, int, float fact, Words) {
    return drawAxis(renderer, 0, fact, 1, 0);
}

void CorotTruss2::Print(VLM_Stream& out, int flag) {
    out << "\nCorotTruss2, tag: " << getTag() << "\n";
    out << "\tConnected Nodes: " << externalNodes;
    out << "\tSection Area: " << A << "\n";
    out << "\tUndeformed Length: " << length << "\n";
    out << "\tCurrent Length: " << trial.length << "\n";
    out << "\tMass Density/Length: " << rho << "\n";
    out << "\tRotation matrix: \n";
    if (material) {
        out << "\tAxial Force: " << axialForce() << "\n";
        out << "\tUniaxialMaterial, tag: " << material->getTag() << "\n";
        material->Print(out, flag);
    }
}

int CorotTruss2::transfer(Transfer& io) {
    MemberKey key = io.keyOf(material);
    if (io.vector(getDbTag(), tagField(), dimension, getNumDOF(), A, key, rho) < 0)
        return failure(io).vector();
    // One record of all four nodes: two of two under one tag would overwrite each other.
    if (io.id(getDbTag(), externalNodes, auxNodeTags) < 0)
        return failure(io).id();
    if (const int result = transferMaterial(
            io, key,
            {"failed to get a blank Material of type: ", " failed to receive its Material\n"});
        result < 0)
        return result;
    // Receiving can replace the material, so the pointer into it has to be taken again. The
    // damping setting is not part of the record and is set here as in the constructor.
    if (io.receiving()) {
        doRayleigh = 1;
        transverse = dynamic_cast<TransverseStrainLaw*>(material.get());
    }
    return connectReceived(io);
}

} // namespace velmora
