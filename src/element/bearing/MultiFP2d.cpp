/*
 * Models a friction pendulum bearing in a plane with a lateral and a vertical uniaxial material
 * between two nodes. Each update strains both materials by the differences of the nodal
 * displacements, then multiplies the lateral stress and tangent by a vertical load W to fill the
 * stored force and stiffness, which the getters return as they are. The lateral material therefore
 * works in force per unit of vertical load. In the committed case W is refreshed only at a commit,
 * so it stays fixed through the iterations of a step.
 */
#include "element/bearing/MultiFP2d.h"

#include "core/Information.h"
#include "core/channel/RefusedTransfer.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"
#include "material/uniaxial/elastic/ENTMaterial.h"
#include "material/uniaxial/hysteretic/MultiLinear.h"

namespace velmora {

MultiFP2d::MultiFP2d(int tag, std::array<int, 2> nodes, const UniaxialMaterial& lateral,
                     const UniaxialMaterial& vertical, double W0, AxialCase axialCase)
    : FixedNodeElement(tag, classTag, nodes), lateralMaterial(lateral.getCopy()),
      verticalMaterial(vertical.getCopy()), W0(W0), Wc(W0), axialCase(axialCase) {}

MultiFP2d::MultiFP2d(int tag, std::array<int, 2> nodes, const Triple& triple, double W0,
                     AxialCase axialCase)
    : FixedNodeElement(tag, classTag, nodes),
      verticalMaterial(std::make_unique<ENTMaterial>(2, ENTParameters{triple.kv, 0.0, 1.0})),
      W0(W0), Wc(W0), axialCase(axialCase) {
    const Backbone backbone = backboneOf(triple);
    Vector stresses(5), strains(5);
    for (int k = 0; k < 5; ++k) {
        stresses(k) = backbone.stresses[k];
        strains(k) = backbone.strains[k];
    }
    lateralMaterial = std::make_unique<MultiLinear>(1, stresses, strains);
}

// Past the first yield each strain step is the stress step times a sum of two effective radii R -
// h: 2 D1, then D1 + D2, D2 + D3 and D3 + D1. The strains rise only while the stresses do, for
// positive radii, so the friction coefficients must increase from mu1 to mu3.
MultiFP2d::Backbone MultiFP2d::backboneOf(const Triple& t) {
    const auto [mu1, mu2, mu3] = t.mu;
    const double D1 = t.R[0] - t.h[0], D2 = t.R[1] - t.h[1], D3 = t.R[2] - t.h[2];
    const double e1 = (mu2 - mu1) * D1 * 2.0;
    // A steep first branch stands in for rigid sticking. With mu1 = 0.02, mu2 = 0.06 and D1 = 0.4,
    // e1 is 0.032 and e0 is 0.00032, where the stress already reaches 0.02.
    const double e0 = e1 / 100.0;
    const double e2 = ((mu3 + mu2) - mu1 * 2.0) * D1 + (mu3 - mu2) * D2;
    const double a = (((t.D[1] - t.d[1]) * D2) / (t.R[1] * 2.0)) / D2;
    const double e3 = ((a + mu2) - mu3) * (D3 + D2) + e2;
    const double b = (((t.D[2] - t.d[2]) * D3) / (t.R[2] * 2.0)) / D3;
    const double e4 = (((b + mu3) - a) - mu2) * (D3 + D1) + e3;
    // The terms cancel to a + mu2 here and to b + mu3 for s4.
    const double s3 = ((a + mu3) + mu2) - mu3;
    const double s4 = (((b + s3) + mu3) - a) - mu2;
    return {{e0, e1, e2, e3, e4}, {mu1, mu2, mu3, s3, s4}};
}

int MultiFP2d::connect() {
    const int nodal = node(0).getNumberDOF();
    if ((nodal != 2 && nodal != 3) || node(1).getNumberDOF() != nodal)
        return fail(-1, "MultiFP2d::setDomain(): 2 or 3 dof required at nodes\n");
    // Sized for 4 or 6 degrees of freedom before update, which writes into both.
    stiffness = Matrix(2 * nodal, 2 * nodal);
    force = Vector(2 * nodal);
    return update();
}

void MultiFP2d::setSprings(Matrix& matrix, double lateral, double vertical) const {
    // The second node's entries start at g, 2 or 3. With 3 degrees of freedom a node the rotation
    // rows stay zero.
    const int g = getNumDOF() / 2;
    matrix.Zero();
    matrix(0, 0) = matrix(g, g) = lateral;
    matrix(0, g) = matrix(g, 0) = -lateral;
    matrix(1, 1) = matrix(g + 1, g + 1) = vertical;
    matrix(1, g + 1) = matrix(g + 1, 1) = -vertical;
}

int MultiFP2d::update() {
    const Vector& di = node(0).getTrialDisp();
    const Vector& dj = node(1).getTrialDisp();
    const int result = lateralMaterial->setTrialStrain(dj(0) - di(0), 0) +
                       verticalMaterial->setTrialStrain(dj(1) - di(1), 0);
    const double qF = lateralMaterial->getStress(), qV = verticalMaterial->getStress();
    // Compression is negative stress, so the sign is turned to make W positive under load. In the
    // trial case a vertical stress of -500 and a lateral stress of 0.06 give W = 500 and a lateral
    // force of 30.
    const double W = axialCase == AxialCase::Given       ? W0
                     : axialCase == AxialCase::Committed ? Wc
                                                         : -qV;
    const int g = getNumDOF() / 2;
    force.Zero();
    force(0) = -qF * W;
    force(1) = -qV;
    force(g) = qF * W;
    force(g + 1) = qV;
    setSprings(stiffness, lateralMaterial->getTangent() * W, verticalMaterial->getTangent());
    return result;
}

const Matrix& MultiFP2d::getInitialStiff() const {
    Matrix& initial = workMatrix();
    // The given W0 scales the lateral spring whatever the axial case, so the initial stiffness
    // does not change with the load history.
    setSprings(initial, lateralMaterial->getInitialTangent() * W0,
               verticalMaterial->getInitialTangent());
    return initial;
}

int MultiFP2d::commitState() {
    const int result =
        Element::commitState() + lateralMaterial->commitState() + verticalMaterial->commitState();
    // Read after the vertical material has committed; the next step scales with this value in the
    // committed case.
    Wc = -verticalMaterial->getStress();
    return result;
}

int MultiFP2d::revertToLastCommit() {
    // Wc needs no restoring, as no trial changes it.
    return lateralMaterial->revertToLastCommit() + verticalMaterial->revertToLastCommit();
}

int MultiFP2d::revertToStart() {
    Wc = W0;
    return lateralMaterial->revertToStart() + verticalMaterial->revertToStart();
}

std::unique_ptr<Response> MultiFP2d::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "globalForce", "globalForces"))
        return description.numberedColumns("P", getNumDOF()).vector(Force);
    // The words after the first go to the material, which interprets them itself.
    if (isOneOf(word, "friction", "frictionModel"))
        return lateralMaterial->setResponse(wordsAfter(words, 1), output);
    if (isOneOf(word, "vertical", "verticalModel"))
        return verticalMaterial->setResponse(wordsAfter(words, 1), output);
    return nullptr;
}

int MultiFP2d::getResponse(int responseID, Information& info) {
    if (responseID == Force)
        return info.setVector(getResistingForce());
    return responseID == -1 ? -1 : 0;
}

void MultiFP2d::Print(VLM_Stream& out, int flag) {
    out << "Element: " << getTag() << " type: MultiFP2d  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1) << "\n";
    out << "material for normalized lateral force displacement response\n";
    lateralMaterial->Print(out, flag);
    out << "material for vertical force displacement response\n";
    verticalMaterial->Print(out, flag);
}

int MultiFP2d::transfer(Transfer& io) {
    return refuseTransfer(io, getClassType());
}

} // namespace velmora
