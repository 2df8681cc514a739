/*
 * Builds the 6 by 8 matrix that ties a 6-DOF node to a 9-DOF joint node in space, and renews it as
 * the nodes move. Both the constructor and applyConstraint check that all four nodes exist before
 * calling fill, which looks them up without a test of its own. The constructor stores the arm
 * length once, and getConstraint uses it with largeDispFlag 2 to correct the constrained node's
 * trial displacement.
 */
#include "domain/constraint/MP_Joint3D.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"

namespace velmora {

namespace {

constexpr double tinyLength = 1e-12;

Vector position(const Node& node, const Vector& (Node::*motion)() const) {
    Vector at(3);
    for (int i = 0; i < 3; ++i)
        at(i) = node.getCrds()(i) + (node.*motion)()(i);
    return at;
}

Vector cross(const Vector& a, const Vector& b) {
    return Vector{a(1) * b(2) - a(2) * b(1), a(2) * b(0) - a(0) * b(2), a(0) * b(1) - a(1) * b(0)};
}

/// The unit vector along `v`; a zero one stays zero.
Vector unit(Vector v) {
    // A vector no longer than tinyLength is returned as it came, which avoids a division by almost
    // zero.
    const double length = v.Norm();
    if (length > tinyLength)
        v /= length;
    return v;
}

} // namespace

MP_Joint3D::MP_Joint3D(Domain& domain, const Parameters& parameters)
    : MP_Constraint(classTag), parameters(parameters) {
    nodeRetained = parameters.nodeRetained;
    nodeConstrained = parameters.nodeConstrained;
    const std::pair<int, const char*> lookups[] = {
        {parameters.nodeConstrained, "MP_Joint3D::MP_Joint3D: nodeConstrained: "},
        {parameters.nodeRetained, "MP_Joint3D::MP_Joint3D: nodeRetained: "},
        {parameters.nodeRotation, "MP_Joint3D::MP_Joint3D: nodeRotation: "},
        {parameters.nodeDisplacement, "MP_Joint3D::MP_Joint3D: nodeDisplacement: "}};
    // All four nodes need three coordinates because fill takes positions from each of them. DOF
    // counts are tested only for the two nodes that are tied; the other two just give directions.
    for (const auto& [tag, message] : lookups) {
        const Node* node = domain.getNode(tag);
        if (!node)
            fatalError(message, tag, "does not exist in model\n");
        if (node->getCrds().Size() != 3)
            fatalError("MP_Joint3D::MP_Joint3D - mismatch in dimnesion\n dimension not supported "
                       "by this type of constraint");
    }
    if (domain.getNode(nodeRetained)->getNumberDOF() != 9 ||
        domain.getNode(nodeConstrained)->getNumberDOF() != 6)
        fatalError("MP_Joint3D::MP_Joint3D - mismatch in numDOF\n DOF not supported by this "
                   "type of constraint");
    const auto inRange = [](int dof) { return dof >= 6 && dof <= 8; };
    if (!inRange(parameters.rotationDOF) || !inRange(parameters.displacementDOF) ||
        parameters.rotationDOF == parameters.displacementDOF)
        fatalError("MP_Joint3D::MP_Joint3D - Wrong degrees of freedom");

    // The last two columns follow the order of this list, not the DOF numbers: column 6 is
    // rotationDOF and column 7 is displacementDOF, even when these are 8 and 6.
    constrDOF = ID{0, 1, 2, 3, 4, 5};
    retainDOF = ID{0, 1, 2, 3, 4, 5, parameters.rotationDOF, parameters.displacementDOF};
    // Before the nodes have moved, committed displacements are zero: positions are coordinates.
    fill(domain, &Node::getDisp);
    armLength = (position(*domain.getNode(nodeConstrained), &Node::getDisp) -
                 position(*domain.getNode(nodeRetained), &Node::getDisp))
                    .Norm();
    if (armLength <= tinyLength)
        report("MP_Joint3D::MP_Joint3D - The constraint length is zero\n");
}

void MP_Joint3D::fill(Domain& domain, const Vector& (Node::*motion)() const) {
    const auto at = [&](int tag) { return position(*domain.getNode(tag), motion); };
    const Vector retained = at(nodeRetained);
    const Vector delta = at(nodeConstrained) - retained;
    const Vector rotationAxis = at(parameters.nodeRotation) - retained;
    const Vector displacementAxis = at(parameters.nodeDisplacement) - retained;
    // This is only reported. The axis then stays almost zero, and so does its column in the
    // matrix, so that mode hardly moves the constrained node.
    if (rotationAxis.Norm() <= tinyLength || displacementAxis.Norm() <= tinyLength)
        report("MP_Joint3D::MP_Joint3D - the normal vector for the rotation mode or the "
               "displacement mode is zero\n");
    const Vector r = unit(rotationAxis);
    const Vector n = unit(displacementAxis);
    const Vector turned = cross(n, delta);

    Matrix& C = constraint;
    C = Matrix(6, 8);
    for (int i = 0; i < 6; ++i)
        C(i, i) = 1;
    // These six entries are the product θ × Δ written as a matrix. For Δ = (0, 0, 2) only C(0, 4)
    // = 2 and C(1, 3) = -2 are non-zero: a turn about y moves the node along x, and a turn about x
    // moves it along -y.
    const double dx = delta(0), dy = delta(1), dz = delta(2);
    C(0, 4) = dz;
    C(0, 5) = -dy;
    C(1, 3) = -dz;
    C(1, 5) = dx;
    C(2, 3) = dy;
    C(2, 4) = -dx;
    // Column 6 acts on the rotation rows and column 7 on the translation rows. With n = (1, 0, 0)
    // and Δ = (0, 0, 2), turned is (0, -2, 0). An arm parallel to n gives a zero column 7.
    for (int i = 0; i < 3; ++i) {
        C(3 + i, 6) = r(i);
        C(i, 7) = turned(i);
    }
}

int MP_Joint3D::applyConstraint(double /*time*/) {
    if (parameters.largeDispFlag == 0)
        return 0;
    Domain* domain = getDomain();
    if (!domain)
        return fail(-1, "MP_Joint3D::applyConstraint - the constraint is in no domain\n");
    // The nodes are tested again because the domain may have changed since construction. A missing
    // one returns -1 before fill touches the matrix.
    for (int tag :
         {nodeRetained, nodeConstrained, parameters.nodeRotation, parameters.nodeDisplacement})
        if (!domain->getNode(tag))
            return fail(-1, "MP_Joint3D::applyConstraint - node ", tag, " is not in the domain\n");
    fill(*domain, &Node::getDisp);
    return 0;
}

// With flag 2 a call also writes the constrained node's trial displacement, while the returned
// matrix stays as the last fill left it.
const Matrix& MP_Joint3D::getConstraint() {
    if (parameters.largeDispFlag != 2 || !getDomain())
        return constraint;
    Node* retained = getDomain()->getNode(nodeRetained);
    Node* constrained = getDomain()->getNode(nodeConstrained);
    Vector v =
        position(*constrained, &Node::getTrialDisp) - position(*retained, &Node::getTrialDisp);
    const double length = v.Norm();
    if (length < tinyLength) {
        // No direction to keep the arm along: the node stays where it is.
        report("MP_Joint3D::applyConstraint : length of rigid link is too small or zero");
        return constraint;
    }
    // The trial arm keeps its direction and gets its initial length back: with armLength 2, an arm
    // (0, 3, 4) becomes (0, 0.8, 1.2) + (0, 0, 0.4) = (0, 0.8 + 0.4, 1.6) = (0, 1.2, 1.6). Only
    // the three translations in U are replaced, so the node's rotations are kept.
    v *= armLength / length;
    Vector U(constrained->getTrialDisp());
    for (int i = 0; i < 3; ++i)
        U(i) =
            retained->getTrialDisp()(i) + v(i) + retained->getCrds()(i) - constrained->getCrds()(i);
    constrained->setTrialDisp(U);
    return constraint;
}

void MP_Joint3D::Print(VLM_Stream& out, int /*flag*/) {
    out << "MP_Joint3D: " << getTag() << "\n"
        << "\tConstrained Node: " << nodeConstrained << " Retained Node: " << nodeRetained
        << " Large Disp: " << parameters.largeDispFlag;
    out << " constrained dof: " << constrDOF << " retained dof: " << retainDOF
        << " constraint matrix: " << constraint << "\n";
}

int MP_Joint3D::transfer(Transfer& /*io*/) {
    return fail(-1, "MP_Joint3D::sendSelf - a joint constraint in space cannot be saved\n");
}

} // namespace velmora
