#include "element/frame/LocalMatrix.h"

namespace velmora {

namespace {

// For entries off the diagonal: with `row` equal to `col` the value would be added twice.
void addSymmetric(Matrix& matrix, int row, int col, double value) {
    matrix(row, col) += value;
    matrix(col, row) += value;
}

} // namespace

void addUncoupledTerms(Matrix& local, int dof, double near, double far) {
    const int atJ = dof + local.noRows() / 2;
    local(dof, dof) += near;
    local(atJ, atJ) += near;
    addSymmetric(local, dof, atJ, far);
}

// Linear shape functions give a third of the total at each end and a sixth across. For a total of
// 6 the block is 2, 1, 1, 2, which sums to 6 again.
void addLinearInertia(Matrix& local, int dof, double total) {
    addUncoupledTerms(local, dof, total / 3, total / 6);
}

void addBendingTerms(Matrix& local, const BendingPlane& plane, double factor,
                     const BendingTerms& terms) {
    const int v = plane.translation;
    const int r = plane.rotation;
    addUncoupledTerms(local, v, factor * terms.translation, factor * terms.translationFar);
    addUncoupledTerms(local, r, factor * terms.rotation, factor * terms.rotationFar);

    // The plane's sign enters the coupling terms alone, since they hold one rotation; terms with
    // two rotations or none keep their sign when the rotation is reversed.
    const int j = local.noRows() / 2;
    const double near = plane.sign * factor * terms.coupling;
    const double far = plane.sign * factor * terms.couplingFar;
    addSymmetric(local, v, r, near);
    addSymmetric(local, j + v, j + r, -near);
    addSymmetric(local, v, j + r, far);
    addSymmetric(local, j + v, r, -far);
}

} // namespace velmora
