/*
 * Builds the matrix that ties a 3-DOF node to a 4-DOF joint node through a rigid arm, and renews
 * it as the nodes move. The constructor checks the nodes, chooses the DOF lists and then calls
 * fill, which takes the matrix size from those lists, so they must be set first. With a non-zero
 * largeDispFlag, applyConstraint refills the matrix from committed displacements; with 2,
 * getConstraint also moves the constrained node to restore the arm length stored at construction.
 * A default-constructed object has no matrix until transfer receives one.
 */
#include "domain/constraint/MP_Joint2D.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double tinyLength = 1e-12;

/// The arm from the retained to the constrained node, from coordinates plus `motion`.
Vector arm(const Node& retained, const Node& constrained, const Vector& (Node::*motion)() const) {
    // Only components 0 and 1, the translations, are read; rotations in the same displacement
    // vectors play no part. The member pointer selects the state: getDisp for committed
    // displacements, getTrialDisp for trial ones.
    Vector delta(2);
    for (int i = 0; i < 2; ++i)
        delta(i) = constrained.getCrds()(i) + (constrained.*motion)()(i) -
                   (retained.getCrds()(i) + (retained.*motion)()(i));
    return delta;
}

} // namespace

MP_Joint2D::MP_Joint2D() : MP_Constraint(classTag) {}

MP_Joint2D::MP_Joint2D(Domain& domain, int nodeRetained, int nodeConstrained, int mainDOF,
                       bool fixedEnd, int largeDispFlag)
    : MP_Constraint(classTag), mainDOF(mainDOF), fixedEnd(fixedEnd), largeDispFlag(largeDispFlag) {
    this->nodeRetained = nodeRetained;
    this->nodeConstrained = nodeConstrained;
    const Node* constrained = domain.getNode(nodeConstrained);
    if (!constrained)
        fatalError("MP_Joint2D::MP_Joint2D: nodeConstrained: ", nodeConstrained,
                   "does not exist in model\n");
    const Node* retained = domain.getNode(nodeRetained);
    if (!retained)
        fatalError("MP_Joint2D::MP_Joint2D: nodeRetained: ", nodeRetained,
                   "does not exist in model\n");
    if (retained->getNumberDOF() != 4 || constrained->getNumberDOF() != 3)
        fatalError("MP_Joint2D::MP_Joint2D - mismatch in numDOF\n DOF not supported by this type "
                   "of constraint");
    if (mainDOF != 2 && mainDOF != 3)
        fatalError("MP_Joint2D::MP_Joint2D - Wrong main degree of freedom");
    // The joint node's rotations are DOFs 2 and 3, so the one that does not turn the arm is the
    // other of the pair: mainDOF 2 gives 3, and 3 gives 2.
    auxiliaryDOF = mainDOF == 2 ? 3 : 2;
    if (retained->getCrds().Size() != 2 || constrained->getCrds().Size() != 2)
        fatalError("MP_Joint2D::MP_Joint2D - mismatch in dimnesion\n dimension not supported by "
                   "this type of constraint");
    // Displacements already committed count here, so a constraint made in a deformed model takes
    // its arm from the deformed shape. applyConstraint renews the matrix later but leaves
    // armLength alone.
    const Vector delta = arm(*retained, *constrained, &Node::getDisp);
    armLength = delta.Norm();
    if (armLength <= tinyLength)
        report("MP_Joint2D::MP_Joint2D - The constraint length is zero\n");

    // With a fixed end all four retained DOFs are listed, so a DOF's number is also its column.
    // Without one the auxiliary rotation is left out, and the main rotation takes column 2 even
    // when it is DOF 3.
    if (fixedEnd) {
        constrDOF = ID{0, 1, 2};
        retainDOF = ID{0, 1, 2, 3};
    } else {
        constrDOF = ID{0, 1};
        retainDOF = ID{0, 1, mainDOF};
    }
    fill(delta(0), delta(1));
}

void MP_Joint2D::fill(double dx, double dy) {
    // The columns are the retained DOFs: without a fixed end the arm's rotation is column 2.
    const int rotation = fixedEnd ? mainDOF : 2;
    // Only the non-zero entries are set below, so the matrix has to start from zero each time. For
    // an arm (3, 4) with a fixed end and mainDOF 3 the rows become (1, 0, 0, -4), (0, 1, 0, 3) and
    // (0, 0, 1, 0); without a fixed end they are (1, 0, -4) and (0, 1, 3).
    constraint = Matrix(constrDOF.Size(), retainDOF.Size());
    constraint(0, 0) = 1;
    constraint(0, rotation) = -dy;
    constraint(1, 1) = 1;
    constraint(1, rotation) = dx;
    if (fixedEnd)
        constraint(2, auxiliaryDOF) = 1;
}

int MP_Joint2D::applyConstraint(double /*time*/) {
    if (largeDispFlag == 0)
        return 0;
    Domain* domain = getDomain();
    const Node* retained = domain ? domain->getNode(nodeRetained) : nullptr;
    const Node* constrained = domain ? domain->getNode(nodeConstrained) : nullptr;
    // On this failure the matrix keeps its previous values.
    if (!retained || !constrained)
        return fail(-1, "MP_Joint2D::applyConstraint - the nodes are not in the domain\n");
    const Vector delta = arm(*retained, *constrained, &Node::getDisp);
    fill(delta(0), delta(1));
    return 0;
}

// With flag 2 this is more than a getter: a call changes the constrained node's trial
// displacement. The matrix returned still belongs to the positions last passed to fill, not to the
// trial ones.
const Matrix& MP_Joint2D::getConstraint() {
    if (constraint.noRows() == 0)
        fatalError("MP_Joint2D::getConstraint - no Matrix was set\n");
    if (largeDispFlag != 2)
        return constraint;
    Domain* domain = getDomain();
    Node* retained = domain ? domain->getNode(nodeRetained) : nullptr;
    Node* constrained = domain ? domain->getNode(nodeConstrained) : nullptr;
    if (!retained || !constrained)
        return constraint;
    Vector v = arm(*retained, *constrained, &Node::getTrialDisp);
    const double length = v.Norm();
    if (length < tinyLength) {
        // No direction to keep the arm along: the node stays where it is.
        report("MP_Joint2D::applyConstraint : length of rigid link is too small or zero");
        return constraint;
    }
    // Keeps the trial direction but restores the length. With armLength 2 and a trial arm (3, 4)
    // of length 5, v becomes (1.2, 1.6). For a retained node at (0, 0) displaced by (1, 0) and a
    // constrained node at (2, 0), Uc is then (0.2, 1.6). Uc starts as a copy so that the node's
    // rotation goes back unchanged.
    v *= armLength / length;
    const Vector& Ur = retained->getTrialDisp();
    Vector Uc(constrained->getTrialDisp());
    for (int i = 0; i < 2; ++i)
        Uc(i) = Ur(i) + v(i) + retained->getCrds()(i) - constrained->getCrds()(i);
    constrained->setTrialDisp(Uc);
    return constraint;
}

void MP_Joint2D::Print(VLM_Stream& out, int /*flag*/) {
    out << "MP_Joint2D: " << getTag() << "\n"
        << "\tConstrained Node: " << nodeConstrained << " Retained Node: " << nodeRetained
        << " Fixed end: " << (fixedEnd ? 1 : 0) << " Large Disp: " << largeDispFlag;
    if (constrDOF.Size() > 0)
        out << " constrained dof: " << constrDOF;
    if (retainDOF.Size() > 0)
        out << " retained dof: " << retainDOF;
    if (constraint.noRows() > 0)
        out << " constraint matrix: " << constraint << "\n";
}

int MP_Joint2D::transfer(Transfer& io) {
    // These counts are the object's own when sending and are overwritten by the sender's when
    // receiving, so the later steps test them and not the members.
    int numConstrained = constrDOF.Size();
    int numRetained = retainDOF.Size();
    int rows = constraint.noRows();
    int cols = constraint.noCols();
    // The tags are obtained before the first message because that message carries them to the
    // receiver, which needs them for the separate records.
    if (numConstrained > 0)
        io.ensureDbTag(constrainedDbTag);
    if (numRetained > 0)
        io.ensureDbTag(retainedDbTag);
    if (rows > 0)
        io.ensureDbTag(matrixDbTag);
    // After the constraint's own fields: the next constraint tag, so that restored and new
    // constraints keep apart, and the size of the initial gap, which goes with the DOF list.
    int next = nextTag();
    Vector gap = getInitialGap();
    int gapSize = gap.Size();
    int numMultipliers = getMultipliers().Size();
    if (const int result = io.vector(getDbTag(), tagField(), nodeRetained, nodeConstrained, mainDOF,
                                     auxiliaryDOF, fixedEnd, numConstrained, numRetained, rows,
                                     cols, constrainedDbTag, retainedDbTag, matrixDbTag,
                                     largeDispFlag, armLength, next, gapSize, numMultipliers);
        result < 0 || !io.resize(numConstrained, constrDOF) || !io.resize(numRetained, retainDOF) ||
        !io.resize(gapSize, gap) || rows < 0 || cols < 0 || rows > Transfer::largestCount ||
        cols > Transfer::largestCount)
        return io.fail(result < 0 ? result : -1,
                       "WARNING MP_Joint2D::sendSelf - error sending ID data\n",
                       "WARNING MP_Joint2D::recvSelf - error receiving ID data\n");
    // The matrix must have the sender's shape before io.matrix fills it; the row and column limits
    // were tested above because this allocation uses them.
    if (io.receiving()) {
        reachTag(next);
        constraint = rows > 0 && cols > 0 ? Matrix(rows, cols) : Matrix();
    }
    if (numConstrained > 0)
        if (const int result = io.id(constrainedDbTag, constrDOF); result < 0)
            return io.fail(result,
                           "WARNING MP_Joint2D::sendSelf - error sending constrained DOF data\n",
                           "WARNING MP_Joint2D::recvSelf - error receiving constrained data\n");
    if (numRetained > 0)
        if (const int result = io.id(retainedDbTag, retainDOF); result < 0)
            return io.fail(result,
                           "WARNING MP_Joint2D::sendSelf - error sending retained DOF data\n",
                           "WARNING MP_Joint2D::recvSelf - error receiving retained data\n");
    if (rows > 0 && cols > 0)
        if (const int result = io.matrix(matrixDbTag, constraint); result < 0)
            return io.fail(result,
                           "WARNING MP_Joint2D::sendSelf - error sending constraint Matrix data\n",
                           "WARNING MP_Joint2D::recvSelf - error receiving Matrix data\n");
    if (gapSize > 0) {
        if (const int result = io.vector(io.ensureDbTag(constrainedDbTag), gap); result < 0)
            return io.fail(result, "WARNING MP_Joint2D::sendSelf - error sending gap data\n",
                           "WARNING MP_Joint2D::recvSelf - error receiving gap data\n");
    }
    if (io.receiving())
        setInitialGap(gap);
    return transferMultipliers(io, io.ensureDbTag(retainedDbTag), numMultipliers);
}

} // namespace velmora
