/*
 * Represents a tubular joint by a constant 6 by 6 stiffness between two nodes. `setDomain` checks
 * the nodes, derives the geometry and calls `formStiffness` once; `update` then needs only a
 * matrix-vector product to get the end forces. A length of zero marks an element that has not been
 * set up, and drawing is skipped for it.
 */
#include "element/joint/ElasticTubularJoint.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

// Node tags of 0 are placeholders until `transfer` receives the real ones.
ElasticTubularJoint::ElasticTubularJoint() : Element(0, classTag, {0, 0}) {}

ElasticTubularJoint::ElasticTubularJoint(int tag, const Parameters& parameters)
    : Element(tag, classTag, {parameters.iNode, parameters.jNode}), parameters(parameters) {}

int ElasticTubularJoint::setDomain(Domain* domain) {
    // Cleared before any check, so that a failed or repeated call leaves no length or stiffness
    // from an earlier domain.
    length = 0;
    stiffness.Zero();
    if (const int result = Element::setDomain(domain); result < 0 || !domain)
        return result;
    // Each failure below first detaches the element again, since the base class has already
    // attached it to its nodes.
    if (!nodesHaveDOF(3)) {
        Element::setDomain(nullptr);
        return fail(-1, "  3 dof required at each nodes \n");
    }
    const auto planar = [](const Node* each) { return each->getCrds().Size() >= 2; };
    if (!std::ranges::all_of(getNodePtrs(), planar)) {
        Element::setDomain(nullptr);
        return fail(-1, "WARNING ElasticTubularJoint ", getTag(),
                    " - 2 coordinates required at each node\n");
    }
    // Reads the second coordinate, which the check above has ensured.
    const double dx = node(1).getCrds()(0) - node(0).getCrds()(0);
    const double dy = node(1).getCrds()(1) - node(0).getCrds()(1);
    length = std::hypot(dx, dy);
    if (length == 0) {
        // Without a lever arm the joint has no stiffness: refused rather than built empty.
        Element::setDomain(nullptr);
        return fail(-1, " \n ElasticTubularJoint ", getTag(), " has zero length\n");
    }
    cosine = dx / length;
    sine = dy / length;
    // A chord along the x axis, chordAngle = 0, gives alpha = 90 degrees.
    alpha = (90 - parameters.chordAngle) * std::numbers::pi / 180;
    theta = parameters.braceAngle * std::numbers::pi / 180;
    formStiffness();
    return 0;
}

void ElasticTubularJoint::formStiffness() {
    // The brace must be narrower than the chord: at beta = 1 the axial flexibility is zero and
    // cannot be inverted, and above it the power of a negative base is not a number. With d = 200,
    // D = 400 and T = 10, beta is 0.5 and gamma is 20.
    const double beta = parameters.braceDiameter / parameters.chordDiameter;
    const double gamma = parameters.chordDiameter / (2 * parameters.chordThickness);
    const double E = parameters.E, D = parameters.chordDiameter;
    axialFlexibility = 1.95 * std::pow(std::sin(theta), 0.19) * std::pow(1 - beta, 1.3) *
                       std::pow(gamma, 2.15) / (E * D);
    bendingFlexibility = 134 * std::pow(std::sin(theta), 1.22) * std::pow(gamma, 1.73) *
                         std::exp(-4.52 * beta) / (E * D * D * D);
    // The flexibility of the rigid direction, as small as the tangent of a right angle allows.
    const double w = 1 / std::tan(std::numbers::pi / 2);
    // In double precision pi / 2 falls just short of a right angle, so w is about 6e-17 rather
    // than zero and 1 / w stays finite.
    const double fa = axialFlexibility;
    const double sa = std::sin(alpha), ca = std::cos(alpha);
    // The stiffnesses 1 / w along the chord and 1 / fa across it, turned into global axes. For a
    // chord along x, sa = 1 and ca is nearly 0, so k11 is about 1 / w and k22 about 1 / fa.
    const double k11 = sa * sa / w + ca * ca / fa;
    const double k22 = ca * ca / w + sa * sa / fa;
    const double k12 = ((fa - w) / (w * fa)) * sa * ca;
    const double kt = 1 / bendingFlexibility;
    // The arm turns with the first node: a rotation r there moves its far end by (-L s r, L c r),
    // which gives the terms in row and column 3.
    const double L = length, c = cosine, s = sine;

    Matrix& K = stiffness;
    K.Zero();
    // Takes indices from 1 and writes both halves, which keeps the matrix symmetric. Pairs not set
    // below, such as (1, 6), stay zero: the second node's rotation meets only the bending spring.
    const auto set = [&](int i, int j, double value) {
        K(i - 1, j - 1) = value;
        K(j - 1, i - 1) = value;
    };
    set(1, 1, k11);
    set(4, 4, k11);
    set(2, 2, k22);
    set(5, 5, k22);
    set(1, 2, k12);
    set(4, 5, k12);
    set(1, 4, -k11);
    set(2, 5, -k22);
    set(1, 5, -k12);
    set(2, 4, -k12);
    set(1, 3, L * (k12 * c - k11 * s));
    set(2, 3, L * (k22 * c - k12 * s));
    set(3, 4, L * (k11 * s - k12 * c));
    set(3, 5, L * (k12 * s - k22 * c));
    set(3, 3, L * L * ((k11 * s - k12 * c) * s + (k22 * c - k12 * s) * c) + kt);
    set(3, 6, -kt);
    set(6, 6, kt);
}

int ElasticTubularJoint::update() {
    for (int n = 0; n < 2; ++n)
        for (int i = 0; i < 3; ++i)
            displacement(3 * n + i) = node(n).getTrialDisp()(i);
    // The factor 0.0 drops the old force. It depends on the total trial displacements alone, so
    // there is no history to commit or revert.
    force.addMatrixVector(0.0, stiffness, displacement, 1.0);
    return 0;
}

int ElasticTubularJoint::displaySelf(Renderer& renderer, int displayMode, float fact,
                                     Words /*modes*/) {
    if (length == 0)
        return 0;
    Vector ends[2] = {Vector(3), Vector(3)};
    // A negative display mode asks for an eigenvector: -2 draws mode 2, which is column 1.
    const int mode = -displayMode;
    for (int n = 0; n < 2; ++n) {
        for (int i = 0; i < 2; ++i)
            ends[n](i) = node(n).getCrds()(i);
        if (displayMode < 0) {
            // Without that eigenvector the nodes are drawn where they stand.
            const auto has = [&](int k) {
                return node(k).hasEigenvectors() && node(k).getEigenvectors().noCols() >= mode;
            };
            if (has(0) && has(n))
                for (int i = 0; i < 2; ++i)
                    ends[n](i) += fact * node(n).getEigenvectors()(i, mode - 1);
        } else {
            for (int i = 0; i < 2; ++i)
                ends[n](i) += fact * node(n).getDisp()(i);
        }
    }
    return renderer.drawLine(ends[0], ends[1], 1.0F, 1.0F, 0, 0, 1);
}

void ElasticTubularJoint::Print(VLM_Stream& stream, int /*flag*/) {
    const double sinTheta = std::sin(theta);
    // The axial flexibility acts across the chord, so the division by sin² θ refers it to the
    // brace's axis: at θ = 90 degrees it prints 1 / f_a, at 45 degrees 2 / f_a.
    stream << " Element tag:" << getTag() << "\n"
           << "  iNode : " << externalNodes(0) << "\n"
           << "  jNode : " << externalNodes(1) << "\n"
           << "  E : " << parameters.E << "\n"
           << "   Axial Stiffness =" << 1 / (sinTheta * sinTheta * axialFlexibility)
           << " In Plane Bending Stiffness = " << 1 / bendingFlexibility << "\n"
           << " End 1 Forces (P,V,M) : "
           << " (" << force(0) << " , " << force(1) << " , " << force(2) << " )"
           << "\n"
           << " End 2 Forces (P,V,M) :"
           << " (" << force(3) << " ," << force(4) << " ," << force(5) << " )"
           << "\n";
}

int ElasticTubularJoint::transfer(Transfer& io) {
    // The angles as given, in degrees: the converted ones follow from them in `setDomain`.
    if (io.vector(getDbTag(), tagField(), parameters.iNode, parameters.jNode,
                  parameters.braceDiameter, parameters.braceAngle, parameters.E,
                  parameters.chordDiameter, parameters.chordThickness, parameters.chordAngle) < 0)
        return io.fail(-1, " ElasticTubularJoint::sendSlef--could not send data vector \n ",
                       " Tubular Joint Element ::recvself-- could not receive data vector \n ");
    // The base class holds its own node tags, which must match the received ones before
    // `setDomain` looks the nodes up.
    if (io.receiving()) {
        externalNodes(0) = parameters.iNode;
        externalNodes(1) = parameters.jNode;
    }
    return 0;
}

} // namespace velmora
