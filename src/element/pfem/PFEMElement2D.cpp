/*
 * Builds the mass, damping and residual of two linear fluid triangles that share their geometry,
 * viscous terms and residual. `update` has to run after the nodes move, because it sets J and the
 * shape derivatives that the matrices and the residual read. The residual gets its matrices
 * through virtual calls, so each class shapes its equations by overriding the mass and the
 * damping. Matrices come back in shared work storage, so each has to be used before the next is
 * built.
 */
#include "element/pfem/PFEMElement2D.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/CurrentState.h"

namespace velmora {

namespace {

constexpr int numNodes = 3;

} // namespace

PFEMTriangle::PFEMTriangle(int tag, int classTag, std::array<int, 3> nodes, const PFEMFluid& fluid,
                           double thickness, int pressureDOFs)
    : PFEMElement(tag, classTag, nodes, pressureDOFs), fluid(fluid), thickness(thickness) {}

// Works from edge differences of the current coordinates. For nodes (0,0), (1,0), (0,1) and
// thickness 1, J is 1, gradX is (-1, 1, 0) and gradY is (-1, 0, 1). Each set sums to zero, so a
// uniform field has no gradient.
int PFEMTriangle::update() {
    double x[numNodes], y[numNodes];
    for (int a = 0; a < numNodes; ++a) {
        x[a] = currentCoordinate(a, 0);
        y[a] = currentCoordinate(a, 1);
    }
    J = ((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0])) * thickness;
    gradX = {(y[1] - y[2]) / J, (y[2] - y[0]) / J, (y[0] - y[1]) / J};
    gradY = {(x[2] - x[1]) / J, (x[0] - x[2]) / J, (x[1] - x[0]) / J};
    return 0;
}

int PFEMTriangle::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    return drawTriangle(renderer, displayMode, fact);
}

// `put` receives row, column and value, which leaves it to the caller whether an entry is assigned
// or added. The block is symmetric: the mu and c parts of the mixed x-y entries use opposite
// pairings of the derivatives, and both lines must keep them so.
template <class Put>
void PFEMTriangle::putViscousBlock(Put put, double c) const {
    const double mu = fluid.mu, Jh = J / 2;
    for (int a = 0; a < numNodes; ++a) {
        for (int b = 0; b < numNodes; ++b) {
            const double bxa = gradX[a], bya = gradY[a], bxb = gradX[b], byb = gradY[b];
            put(v(a), v(b), mu * Jh * (2 * bxa * bxb + bya * byb) + c * bxa * bxb);
            put(v(a), v(b) + 1, mu * Jh * bya * bxb + c * bxa * byb);
            put(v(a) + 1, v(b), mu * Jh * bxa * byb + c * bya * bxb);
            put(v(a) + 1, v(b) + 1, mu * Jh * (2 * bya * byb + bxa * bxb) + c * bya * byb);
        }
    }
}

const Vector& PFEMTriangle::getResistingForceIncInertia() const {
    const int pressureRates = numPressureDOFs();
    // With three pressure DOFs the pressure accelerations are left out; that element's mass has no
    // pressure entries to multiply them.
    const Rates rates = gatherRates(2, pressureRates, pressureRates == 1);
    Vector& P = workVector();
    // The mass product is finished before `residualDamping` is called, since that call refills the
    // matrix that `getMass` returned.
    P.addMatrixVector(1.0, getMass(), rates.A, 1.0);
    P.addMatrixVector(1.0, residualDamping(), rates.W, 1.0);
    const double share = fluid.rho * J / 2 / 3;
    for (int a = 0; a < numNodes; ++a) {
        P(v(a)) -= fluid.b1 * share;
        P(v(a) + 1) -= fluid.b2 * share;
    }
    return P;
}

int PFEMTriangle::transfer(Transfer& io) {
    // Thickness and bulk modulus are not in the record.
    ID layout = dofLayout().Size() > 0 ? dofLayout() : ID(2 * numNodes + 1);
    // One field list serves sending and receiving, so its order is the record format. An element
    // outside a domain has an empty layout; the blank one of 2 * 3 + 1 = 7 entries keeps the
    // record length the same.
    if (io.vector(getDbTag(), tagField(), fluid.rho, fluid.mu, fluid.b1, fluid.b2, gradX, gradY, J,
                  externalNodes, layout) < 0) {
        if (io.sending())
            return fail(-1, "WARNING: ", getClassType(), "::sendSelf - ", getTag(),
                        " failed to send vector\n");
        return fail(-1, "WARNING: ", getClassType(), "::recvSelf - failed to receive vector\n");
    }
    if (io.receiving())
        setDofLayout(layout);
    return 0;
}

PFEMElement2D::PFEMElement2D(int tag, std::array<int, 3> nodes, const PFEMFluid& fluid,
                             double thickness)
    : PFEMTriangle(tag, classTag, nodes, fluid, thickness, 3) {}

// Needs the step of the running analysis. With rho = 1000, dt = 0.01 and mu = 0 it gives 1 /
// 100000 = 1e-5; viscosity matters more as the triangle shrinks.
double PFEMElement2D::tau() const {
    return 1.0 / (fluid.rho / currentTimeStep + fluid.mu / (J / 2));
}

// Lumped: each node takes a third of the element's mass in both directions, and the pressure rows
// stay zero.
const Matrix& PFEMElement2D::getMass() const {
    Matrix& K = workMatrix();
    const double m = fluid.rho * J / 2 / 3;
    for (int a = 0; a < numNodes; ++a)
        K(v(a), v(a)) = K(v(a) + 1, v(a) + 1) = m;
    return K;
}

Matrix& PFEMElement2D::fillDamp() const {
    Matrix& K = workMatrix();
    const double Jh = J / 2, t = tau();
    for (int a = 0; a < numNodes; ++a) {
        for (int b = 0; b < numNodes; ++b) {
            // The pressure-velocity and velocity-pressure couplings are transposes with opposite
            // signs, while the pressure block below is symmetric. The velocity block is left at
            // zero.
            K(p(a), v(b)) = gradX[b] * Jh / 3;
            K(p(a), v(b) + 1) = gradY[b] * Jh / 3;
            K(v(a), p(b)) = -gradX[a] * Jh / 3;
            K(v(a) + 1, p(b)) = -gradY[a] * Jh / 3;
            K(p(a), p(b)) = t * Jh * (gradX[a] * gradX[b] + gradY[a] * gradY[b]);
            K(p(a), p(b) + 1) = t * Jh * gradX[a] / 3;
            K(p(a), p(b) + 2) = t * Jh * gradY[a] / 3;
            K(p(a) + 1, p(b)) = t * Jh * gradX[b] / 3;
            K(p(a) + 2, p(b)) = t * Jh * gradY[b] / 3;
        }
        K(p(a) + 1, p(a) + 1) = K(p(a) + 2, p(a) + 2) = t * Jh / 3;
    }
    return K;
}

const Matrix& PFEMElement2D::getDampWithK() const {
    Matrix& K = fillDamp();
    // Plain assignment is enough here because `fillDamp` writes nothing between velocity DOFs.
    putViscousBlock([&K](int row, int col, double value) { K(row, col) = value; }, 0.0);
    return K;
}

PFEMElement2DCompressible::PFEMElement2DCompressible(int tag, std::array<int, 3> nodes,
                                                     const PFEMFluid& fluid, double thickness,
                                                     double kappa)
    : PFEMTriangle(tag, classTag, nodes, fluid, thickness, 1), kappa(kappa) {}

const Matrix& PFEMElement2DCompressible::getMass() const {
    Matrix& K = workMatrix();
    const double Jh = J / 2;
    for (int a = 0; a < numNodes; ++a) {
        for (int b = 0; b < numNodes; ++b) {
            // Consistent mass: a row sums to (2 + 1 + 1) / 12 = 1/3 of the element's mass. The
            // same factors add up on the pressure diagonal to Jh / (3 * kappa), so kappa must not
            // be zero.
            const double factor = a == b ? 2.0 : 1.0;
            const double m = factor * fluid.rho * Jh / 12;
            K(v(a), v(b)) = m;
            K(v(a) + 1, v(b) + 1) = m;
            // The compressibility is lumped on the pressure diagonal.
            K(p(a), p(a)) += factor * Jh / (12 * kappa);
        }
    }
    return K;
}

const Matrix& PFEMElement2DCompressible::getDamp() const {
    Matrix& K = workMatrix();
    const double Jh = J / 2;
    // With this c the coefficient of bxa * bxb becomes mu * Jh * (2 - 2/3) = 4/3 * mu * Jh.
    putViscousBlock([&K](int row, int col, double value) { K(row, col) += value; },
                    -2.0 / 3.0 * fluid.mu * Jh);
    for (int a = 0; a < numNodes; ++a) {
        for (int b = 0; b < numNodes; ++b) {
            K(v(a), p(b)) += -gradX[a] * Jh / 3;
            K(v(a) + 1, p(b)) += -gradY[a] * Jh / 3;
            K(p(a), v(b)) += gradX[b] * Jh / 3;
            K(p(a), v(b) + 1) += gradY[b] * Jh / 3;
        }
    }
    return K;
}

} // namespace velmora
