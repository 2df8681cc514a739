/*
 * Builds the mass, damping and residual of a linear fluid tetrahedron with pressure and
 * pressure-gradient DOFs. `update` derives J, six times the signed volume, and the shape
 * derivatives from the current node positions, and the remaining calculations use them. The
 * residual combines mass, viscous damping and body force, and checks its inputs for NaN on the
 * way.
 */
#include "element/pfem/PFEMElement3D.h"

#include "core/Error.h"
#include "domain/CurrentState.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int numNodes = 4;
constexpr int dim = 3;

double determinant3(const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[2][0] * m[1][2]) +
           m[0][2] * (m[1][0] * m[2][1] - m[2][0] * m[1][1]);
}

/// Whether the norm of M e, e all ones, is not a number: whether a row sum is not one.
bool rowSumIsNaN(const Matrix& M) {
    for (int i = 0; i < M.noRows(); ++i) {
        double sum = 0;
        for (int j = 0; j < M.noCols(); ++j)
            sum += M(i, j);
        if (std::isnan(sum))
            return true;
    }
    return false;
}

bool hasNaN(const Vector& vector) {
    for (double value : vector)
        if (std::isnan(value))
            return true;
    return false;
}

} // namespace

PFEMElement3D::PFEMElement3D(int tag, std::array<int, 4> nodes, const PFEMFluid& fluid)
    : PFEMElement(tag, classTag, nodes, 4), fluid(fluid) {}

// For nodes (0,0,0), (1,0,0), (0,1,0), (0,0,1), J is 1 and the first node's derivatives are (-1,
// -1, -1). Swapping two nodes swaps two rows of A and turns the sign of J.
int PFEMElement3D::update() {
    // Row a of A is (1, x_a, y_a, z_a); the shape derivatives are its cofactors over J.
    double A[numNodes][numNodes];
    for (int a = 0; a < numNodes; ++a) {
        A[a][0] = 1.0;
        for (int k = 0; k < dim; ++k)
            A[a][k + 1] = currentCoordinate(a, k);
    }
    double C[numNodes][numNodes];
    for (int r = 0; r < numNodes; ++r) {
        for (int c = 0; c < numNodes; ++c) {
            double minor[3][3];
            // Copies A without row r and column c; mi and mj advance only on kept entries, which
            // closes the gaps.
            for (int i = 0, mi = 0; i < numNodes; ++i) {
                if (i == r)
                    continue;
                for (int j = 0, mj = 0; j < numNodes; ++j)
                    if (j != c)
                        minor[mi][mj++] = A[i][j];
                ++mi;
            }
            C[r][c] = ((r + c) % 2 == 0 ? 1.0 : -1.0) * determinant3(minor);
        }
    }
    // Expansion along the first row reuses the cofactors, so no separate 4 by 4 determinant is
    // needed.
    J = 0;
    for (int c = 0; c < numNodes; ++c)
        J += C[0][c] * A[0][c];
    for (int a = 0; a < numNodes; ++a)
        for (int k = 0; k < dim; ++k)
            grad[a][k] = C[a][k + 1] / J;
    return 0;
}

double PFEMElement3D::tau() const {
    // h is the cube root of the volume; the absolute value keeps the logarithm defined for a
    // negative J. With J = 0.006 the volume is 0.001 and h is 0.1.
    const double h = std::exp(std::log(std::fabs(J / 6)) / 3);
    return 1.0 / (8 * fluid.mu / (3 * h * h) + fluid.rho / currentTimeStep);
}

const Matrix& PFEMElement3D::getMass() const {
    Matrix& K = workMatrix();
    for (int a = 0; a < numNodes; ++a)
        for (int k = 0; k < dim; ++k)
            K(v(a) + k, v(a) + k) = J * fluid.rho / 24;
    return K;
}

Matrix& PFEMElement3D::fillDamp() const {
    Matrix& K = workMatrix();
    const double t = tau();
    for (int a = 0; a < numNodes; ++a) {
        for (int b = 0; b < numNodes; ++b) {
            double gradDot = 0;
            for (int k = 0; k < dim; ++k) {
                // The dot product needs all three directions, so its entry is written after this
                // loop, while the couplings are complete per direction.
                gradDot += grad[a][k] * grad[b][k];
                K(v(a) + k, p(b)) = -grad[a][k] * J / 24;
                K(p(a), v(b) + k) = grad[b][k] * J / 24;
                K(p(a), p(b) + 1 + k) = t * grad[a][k] * J / 24;
                K(p(a) + 1 + k, p(b)) = t * grad[b][k] * J / 24;
            }
            K(p(a), p(b)) = t * J / 6 * gradDot;
        }
        for (int k = 0; k < dim; ++k)
            K(p(a) + 1 + k, p(a) + 1 + k) = t * J / 24;
    }
    return K;
}

const Matrix& PFEMElement3D::getDampWithK() const {
    Matrix& K = fillDamp();
    for (int a = 0; a < numNodes; ++a) {
        for (int b = 0; b < numNodes; ++b) {
            double gradDot = 0;
            for (int k = 0; k < dim; ++k)
                gradDot += grad[a][k] * grad[b][k];
            // For k equal to l the second product adds to the dot product, which gives the factor
            // 2 of the symmetric velocity gradient. The entries are assigned, as `fillDamp` leaves
            // this block at zero.
            for (int k = 0; k < dim; ++k)
                for (int l = 0; l < dim; ++l)
                    K(v(a) + k, v(b) + l) =
                        fluid.mu * J / 6 * ((k == l ? gradDot : 0.0) + grad[a][l] * grad[b][k]);
        }
    }
    return K;
}

const Vector& PFEMElement3D::getResistingForceIncInertia() const {
    const Rates rates = gatherRates(dim, 4, false);
    if (hasNaN(rates.W))
        report("v ", getTag(), "\n");
    if (hasNaN(rates.A))
        report("vdot ", getTag(), "\n");

    Vector& P = workVector();
    // Each matrix is checked as it is used, not built again for the check.
    const Matrix& M = getMass();
    if (rowSumIsNaN(M))
        report("mass ", getTag(), "\n");
    P.addMatrixVector(1.0, M, rates.A, 1.0);
    // A NaN here goes to `fatalError`, whereas one in the rates or the mass is reported and the
    // calculation goes on.
    const Matrix& C = getDampWithK();
    if (rowSumIsNaN(C))
        fatalError("damp ", getTag(), "\n");
    P.addMatrixVector(1.0, C, rates.W, 1.0);

    const double share = fluid.rho * J / 24;
    for (int a = 0; a < numNodes; ++a) {
        P(v(a)) -= fluid.b1 * share;
        P(v(a) + 1) -= fluid.b2 * share;
        P(v(a) + 2) -= fluid.b3 * share;
    }
    return P;
}

} // namespace velmora
