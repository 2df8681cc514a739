/*
 * Turns rigid rods, beams and diaphragms into MP_Constraint objects between existing nodes. Each
 * public function checks its nodes, builds a matrix from the offset between them where rotations
 * matter, and hands it to tie, which adds the constraint to the domain. The rod and the beam make
 * one constraint or return -1; the diaphragm makes one for each node that fits and reports the
 * rest.
 */
#include "domain/constraint/RigidLinks.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"

#include <algorithm>
#include <numeric>

namespace velmora {

namespace {

Matrix identity(int size) {
    Matrix matrix(size, size);
    for (int i = 0; i < size; ++i)
        matrix(i, i) = 1.0;
    return matrix;
}

ID firstDOFs(int count) {
    ID dofs(count);
    std::iota(dofs.begin(), dofs.end(), 0);
    return dofs;
}

// The same DOF list serves both nodes, so C must be square with one row for each entry in it. The
// domain takes ownership of the constraint, and false means that it was not added.
bool tie(Domain& domain, int retained, int constrained, const Matrix& C, const ID& dofs) {
    return domain.addMP_Constraint(
        std::make_unique<MP_Constraint>(retained, constrained, C, dofs, dofs));
}

/// The checks that a rod and a beam share. Their messages differ in `prefix` and `beforeRetained`.
int checkLinkEnds(const Domain& domain, int nR, int nC, const char* prefix,
                  const char* beforeRetained) {
    const Node* retained = domain.getNode(nR);
    if (!retained)
        return fail(-1, prefix, "retained Node", nR, "not in domain\n");
    const Node* constrained = domain.getNode(nC);
    if (!constrained)
        return fail(-1, prefix, "constrained Node", nC, "not in domain\n");
    const auto mismatch = [&](const char* what) {
        return fail(-1, prefix, "mismatch in ", what, " between constrained Node ", nC,
                    beforeRetained, nR, "\n");
    };
    if (retained->getCrds().Size() != constrained->getCrds().Size())
        return mismatch("dimension");
    if (retained->getNumberDOF() != constrained->getNumberDOF())
        return mismatch("numDOF");
    // The links tie DOFs from 0 up to at least the dimension, so both nodes need that many; their
    // counts are equal by now.
    if (retained->getNumberDOF() < retained->getCrds().Size())
        return fail(-1, prefix, "numDOF at nodes ", nR, " and ", nC,
                    "must be >= dimension of problem\n");
    return 0;
}

/// The translations u = theta x offset of a point of a rigid body in space.
Matrix rigidBodyMatrix(const Vector& offset) {
    Matrix C = identity(6);
    C(0, 4) = offset(2);
    C(0, 5) = -offset(1);
    C(1, 3) = -offset(2);
    C(1, 5) = offset(0);
    C(2, 3) = offset(1);
    C(2, 4) = -offset(0);
    return C;
}

/// The rows and columns of that matrix for two translations and the rotation in their plane.
Matrix inPlaneMatrix(const Vector& offset, const ID& dofs) {
    // Taking entries from the full matrix gets the signs right for each plane. An offset (3, 4, 0)
    // with DOFs 0, 1, 5 gives -4 and 3 in the last column; an offset (3, 0, 5) with DOFs 0, 2, 4
    // gives 5 and -3.
    const Matrix full = rigidBodyMatrix(offset);
    Matrix C = identity(3);
    C(0, 2) = full(dofs(0), dofs(2));
    C(1, 2) = full(dofs(1), dofs(2));
    return C;
}

ID inPlaneDOFs(int perpDirn) {
    // The two translations in the plane come first and the rotation about its normal, DOF 3 +
    // perpDirn, last, as inPlaneMatrix expects. Any value other than 0 or 1 is treated as 2, so
    // callers check the range.
    return perpDirn == 0 ? ID{1, 2, 3} : perpDirn == 1 ? ID{0, 2, 4} : ID{0, 1, 5};
}

bool isFrameNodeInSpace(const Node& node) {
    return node.getNumberDOF() == 6 && node.getCrds().Size() == 3;
}

/// Returns why the node cannot join the diaphragm, or null when it has joined.
const char* joinDiaphragm(Domain& domain, const Node& retained, int nodeTag, int perpDirn) {
    const Node* node = domain.getNode(nodeTag);
    if (!node)
        return " as no node in domain\n";
    if (!isFrameNodeInSpace(*node))
        return ", not 3d node\n";
    const Vector offset = node->getCrds() - retained.getCrds();
    // The comparison is exact: a node even 1e-9 off the plane is turned away.
    if (offset(perpDirn) != 0.0)
        return perpDirn == 2 ? ", not in xy plane\n" : ", not in xz plane\n";
    const ID dofs = inPlaneDOFs(perpDirn);
    if (!tie(domain, retained.getTag(), nodeTag, inPlaneMatrix(offset, dofs), dofs))
        return ", failed to add\n";
    return nullptr;
}

} // namespace

int RigidRod(Domain& domain, int retainedNode, int constrainedNode) {
    const char* prefix = "RigidRod::RigidRod - ";
    if (checkLinkEnds(domain, retainedNode, constrainedNode, prefix, " and Retained node ") < 0)
        return -1;
    const int ndm = domain.getNode(retainedNode)->getCrds().Size();
    // Only translations are tied, and with an identity matrix they are equal at both nodes; any
    // further DOFs, such as rotations, stay independent.
    if (!tie(domain, retainedNode, constrainedNode, identity(ndm), firstDOFs(ndm)))
        return fail(-1, prefix, "for nodes ", constrainedNode, " and ", retainedNode,
                    " could not add to domain\n");
    return 0;
}

int RigidBeam(Domain& domain, int retainedNode, int constrainedNode) {
    const char* prefix = "RigidBeam::RigidBeam - ";
    if (checkLinkEnds(domain, retainedNode, constrainedNode, prefix, " and Retained node") < 0)
        return -1;
    const Node& retained = *domain.getNode(retainedNode);
    const Vector offset = domain.getNode(constrainedNode)->getCrds() - retained.getCrds();
    const int ndm = offset.Size();
    const int ndf = retained.getNumberDOF();

    Matrix C;
    // DOFs 0, 1, 5 here only pick entries from the matrix in space. The constraint itself uses
    // DOFs 0, 1, 2 from firstDOFs, since a plane node has its rotation at 2. Nodes with
    // translations alone, where ndm equals ndf, get an identity, and other pairs such as 2
    // dimensions with 4 DOFs are refused.
    if (ndm == 2 && ndf == 3)
        C = inPlaneMatrix(Vector{offset(0), offset(1), 0.0}, inPlaneDOFs(2));
    else if (ndm == 3 && ndf == 6)
        C = rigidBodyMatrix(offset);
    else if (ndm == ndf)
        C = identity(ndf);
    else
        return fail(-1, prefix, " for nodes ", retainedNode, "and ", constrainedNode,
                    "nodes do not have valid numDOF for their dimension\n");

    if (!tie(domain, retainedNode, constrainedNode, C, firstDOFs(ndf)))
        return fail(-1, prefix, "for nodes ", constrainedNode, " and ", retainedNode,
                    ", could not add to domain\n");
    return 0;
}

int RigidDiaphragm(Domain& domain, int retainedNode, const ID& constrainedNodes, int perpDirn) {
    const char* prefix = "RigidDiaphragm::RigidDiaphragm - ";
    if (perpDirn < 0 || perpDirn > 2)
        return fail(-1, prefix, "the dirn of perpendicular to constrained plane", perpDirn,
                    "not valid\n");
    // Without this test the retained node would be tied to itself. It and the other argument
    // checks come before the loop, so a -1 means that no constraint was added.
    if (constrainedNodes.getLocation(retainedNode) >= 0)
        return fail(-1, prefix, "retained node", retainedNode, "is in constrained node list\n");
    const Node* retained = domain.getNode(retainedNode);
    if (!retained)
        return fail(-1, prefix, "retained Node", retainedNode, "not in domain\n");
    if (!isFrameNodeInSpace(*retained))
        return fail(-1, prefix, "retained Node", retainedNode, "not in 3d space with 6 dof\n");

    // A node that cannot join does not stop the others, and the result is 0 even if none joined.
    for (int nodeTag : constrainedNodes)
        if (const char* reason = joinDiaphragm(domain, *retained, nodeTag, perpDirn))
            report(prefix, "ignoring constrained Node ", nodeTag, reason);
    return 0;
}

} // namespace velmora
