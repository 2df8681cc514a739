/*
 * Computes the trial end forces of a plane beam-column by adding to the last committed forces the
 * local tangent times the deformations since that commit. Connecting sets the geometry, zeroes the
 * forces and forms the first tangent; each update rebuilds tangent and forces for a trial, and a
 * commit makes that trial the base of the next increments. The current geometry gives the rotation
 * to global axes, the committed one the axes and length for increments, and the initial one is
 * what a restart restores. Subclasses supply the local stiffness and mass.
 */
#include "element/lumped/UpdatedLagrangianBeam2D.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "domain/response/ElementOutput.h"

#include <cmath>

namespace velmora {

UpdatedLagrangianBeam2D::UpdatedLagrangianBeam2D(int tag, int classTag, int nd1, int nd2,
                                                 bool isLinear)
    : FixedNodeElement(tag, classTag, {nd1, nd2}), isLinear(isLinear) {}

// Geometry and forces are set before formTangent, because the local stiffness may read the
// committed length and the geometric part reads the committed axial force. A refusal returns -1
// before either is touched.
int UpdatedLagrangianBeam2D::connect() {
    if (!nodesHaveDOF(3)) {
        report("WARNING (W_C_30) - UpdatedLagrangianBeam2D::setDomain() [", getTag(), "]\n",
               "node and/or node ", externalNodes(0), " ", externalNodes(1),
               " have/has incorrect number ", "of dof's at end for element\n ");
        Print(theErrorStream, 0);
        return -1;
    }
    if (!nodesHaveCoordinates(2))
        return fail(-1, "WARNING UpdatedLagrangianBeam2D::setDomain() [", getTag(),
                    "] - the nodes need 2 coordinates\n");
    const Vector& c1 = node(0).getCrds();
    const Vector& c2 = node(1).getCrds();
    const double dx = c2(0) - c1(0), dy = c2(1) - c1(1);
    Geometry g;
    g.L = std::hypot(dx, dy);
    // The length is 0 when the nodes coincide; the cosines then keep their default 0 instead of
    // becoming 0/0.
    if (g.L != 0) {
        g.cs = dx / g.L;
        g.sn = dy / g.L;
    } else {
        report("WARNING UpdatedLagrangianBeam2D::setDomain(): zero length\n");
    }
    initial = committed = current = g;
    eleForce.Zero();
    eleForce_hist.Zero();
    formTangent();
    return 0;
}

// getLocalStiff has to overwrite the whole matrix, since the geometric part is added on top and
// would otherwise pile up from call to call.
void UpdatedLagrangianBeam2D::formTangent() {
    getLocalStiff(Stiff);
    if (!isLinear)
        addGeometricStiffness(Stiff);
}

// Works from the original coordinates plus the total trial displacements, not from the last
// geometry, so repeated calls within a step do not accumulate.
void UpdatedLagrangianBeam2D::updateState() {
    const Node& n1 = node(0);
    const Node& n2 = node(1);
    const double dx =
        n2.getCrds()(0) + n2.getTrialDisp()(0) - n1.getCrds()(0) - n1.getTrialDisp()(0);
    const double dy =
        n2.getCrds()(1) + n2.getTrialDisp()(1) - n1.getCrds()(1) - n1.getTrialDisp()(1);
    current.L = std::hypot(dx, dy);
    // The length stays 0 while the cosines keep their last values; getResistingForce tests the
    // length and then returns zeros.
    if (current.L == 0) {
        report("WARNING (W_B_40) - UpdatedLagrangianBeam2D::updateState() [", getTag(), "\n",
               "L = 0\n");
        return;
    }
    current.cs = dx / current.L;
    current.sn = dy / current.L;
}

// Each rotation column is in equilibrium. With EI = 1000 and L = 10, a unit rotation at end 1
// gives moments 400 and 200 and shears 60 and -60, whose couple 60 * 10 balances the 600.
void UpdatedLagrangianBeam2D::elasticStiffness(Matrix& K, double EA, double EI, double length) {
    K.Zero();
    const double L = length, L2 = L * L, L3 = L2 * L;
    K(0, 0) = K(3, 3) = EA / L;
    K(0, 3) = K(3, 0) = -EA / L;
    K(1, 1) = K(4, 4) = 12 * EI / L3;
    K(1, 4) = K(4, 1) = -12 * EI / L3;
    K(1, 2) = K(2, 1) = K(1, 5) = K(5, 1) = 6 * EI / L2;
    K(2, 4) = K(4, 2) = K(4, 5) = K(5, 4) = -6 * EI / L2;
    K(2, 2) = K(5, 5) = 4 * EI / L;
    K(2, 5) = K(5, 2) = 2 * EI / L;
}

// Adds to what K already holds, so the elastic terms must be there first and this must run once
// per rebuild. N is the committed axial force at end 2, positive in tension: tension stiffens the
// member and compression softens it.
void UpdatedLagrangianBeam2D::addGeometricStiffness(Matrix& K) const {
    const double N = eleForce_hist(3), L = committed.L;
    if (L == 0)
        return;
    K(0, 0) += N / L;
    K(3, 3) += N / L;
    K(0, 3) -= N / L;
    K(3, 0) -= N / L;
    // With N = -50 and L = 10 this is 6 * -50 / (5 * 10) = -6, taken off the transverse stiffness
    // of both ends.
    const double shear = 6 * N / (5 * L);
    K(1, 1) += shear;
    K(4, 4) += shear;
    K(1, 4) -= shear;
    K(4, 1) -= shear;
    for (const auto& [i, j] : {std::pair{1, 2}, {2, 1}, {1, 5}, {5, 1}}) {
        K(i, j) += N / 10;
    }
    for (const auto& [i, j] : {std::pair{2, 4}, {4, 2}, {4, 5}, {5, 4}}) {
        K(i, j) -= N / 10;
    }
    K(2, 2) += 2 * N * L / 15;
    K(5, 5) += 2 * N * L / 15;
    K(2, 5) -= N * L / 30;
    K(5, 2) -= N * L / 30;
}

// The committed cosines are used even while the trial geometry turns, so that all trials of a step
// measure their increments in the same axes. Rotations are the same in local and global axes.
void UpdatedLagrangianBeam2D::getIncrLocalDisp(Vector& u) const {
    const double cs = committed.cs, sn = committed.sn;
    for (int i = 0; i < 2; ++i) {
        const Vector& trial = node(i).getTrialDisp();
        const Vector& last = node(i).getDisp();
        const double dx = trial(0) - last(0), dy = trial(1) - last(1);
        u(3 * i) = cs * dx + sn * dy;
        u(3 * i + 1) = cs * dy - sn * dx;
        u(3 * i + 2) = trial(2) - last(2);
    }
}

void UpdatedLagrangianBeam2D::getTrialLocalDisp(Vector& u) const {
    const double cs = current.cs, sn = current.sn;
    for (int i = 0; i < 2; ++i) {
        const Vector& trial = node(i).getTrialDisp();
        u(3 * i) = cs * trial(0) + sn * trial(1);
        u(3 * i + 1) = cs * trial(1) - sn * trial(0);
        u(3 * i + 2) = trial(2);
    }
}

// The chord rotation psi is taken out of both end rotations, so a rigid turn by psi leaves n(2)
// and n(5) at zero. Entries 0, 1 and 4 stay zero, and the stiffness columns 2, 3 and 5 alone give
// the six end forces.
void UpdatedLagrangianBeam2D::naturalDeformations(const Vector& u, Vector& n) const {
    const double Lh = committed.L;
    const double stretch = u(3) - u(0), drift = u(4) - u(1);
    const double psi = std::atan(drift / (u(3) + Lh - u(0)));
    n.Zero();
    n(2) = u(2) - psi;
    // The quadratic term adds the lengthening due to sideways drift. With Lh = 100, no axial
    // stretch and a drift of 10 it gives 100 / 200 = 0.5, close to the exact sqrt(10100) - 100 =
    // 0.499.
    n(3) = stretch + (stretch * stretch + drift * drift) / (2 * Lh);
    n(5) = u(5) - psi;
}

void UpdatedLagrangianBeam2D::getIncrNaturalDisp(Vector& n) const {
    getIncrLocalDisp(increment);
    naturalDeformations(increment, n);
}

void UpdatedLagrangianBeam2D::getTrialNaturalDisp(Vector& n) const {
    getTrialLocalDisp(increment);
    naturalDeformations(increment, n);
}

int UpdatedLagrangianBeam2D::update() {
    if (current.L == 0)
        return 0;
    if (!isLinear)
        updateState();
    getLocalStiff(Stiff);
    if (isLinear) {
        getIncrLocalDisp(natural);
    } else {
        addGeometricStiffness(Stiff);
        getIncrNaturalDisp(natural);
    }
    // Starting again from the committed force keeps the result independent of how many trials came
    // before it in the step.
    eleForce = eleForce_hist;
    eleForce.addMatrixVector(1.0, Stiff, natural, 1.0);
    return 0;
}

int UpdatedLagrangianBeam2D::commitState() {
    const int result = Element::commitState();
    if (result != 0)
        report("UpdatedLagrangianBeam2D::commitState () - failed in base class");
    // A failure of the base class is reported and returned, but geometry and forces are committed
    // all the same. The linear member keeps its geometry from connect.
    if (!isLinear) {
        updateState();
        committed = current;
    }
    eleForce_hist = eleForce;
    return result;
}

int UpdatedLagrangianBeam2D::revertToLastCommit() {
    current = committed;
    eleForce = eleForce_hist;
    return 0;
}

// The tangent is formed last, from the restored length and a zero axial force, so the geometric
// part adds nothing.
int UpdatedLagrangianBeam2D::revertToStart() {
    current = committed = initial;
    eleForce.Zero();
    eleForce_hist.Zero();
    formTangent();
    return 0;
}

const Matrix& UpdatedLagrangianBeam2D::toGlobal(const Matrix& local) const {
    Matrix& K = workMatrix();
    const double c = current.cs, s = current.sn;
    // T rotates the translations of each node: (x, y) local = (c X + s Y, -s X + c Y).
    const auto T = [c, s](int i, int j) {
        if (i / 3 != j / 3)
            return 0.0;
        const int a = i % 3, b = j % 3;
        if (a == 2 || b == 2)
            return a == b ? 1.0 : 0.0;
        if (a == b)
            return c;
        return a == 0 ? s : -s;
    };
    // Only the upper half is summed and then mirrored, which holds only for a symmetric local
    // matrix. The inner loops stay within one node's three DOFs, since T does not couple the
    // nodes.
    for (int i = 0; i < numDOF; ++i)
        for (int j = i; j < numDOF; ++j) {
            double sum = 0;
            for (int k = 3 * (i / 3); k < 3 * (i / 3) + 3; ++k)
                for (int l = 3 * (j / 3); l < 3 * (j / 3) + 3; ++l)
                    sum += T(k, i) * local(k, l) * T(l, j);
            K(i, j) = K(j, i) = sum;
        }
    return K;
}

const Matrix& UpdatedLagrangianBeam2D::getTangentStiff() const {
    return toGlobal(Stiff);
}

// Keeps a copy, because getTangentStiff returns a reference to a work matrix that later calls may
// overwrite. The copy is of the tangent at the first call, whenever that comes, and revertToStart
// does not renew it.
const Matrix& UpdatedLagrangianBeam2D::getInitialStiff() const {
    if (!Ki)
        Ki = std::make_unique<Matrix>(getTangentStiff());
    return *Ki;
}

void UpdatedLagrangianBeam2D::lumpedLocalMass(Matrix& M, const char* message) const {
    M.Zero();
    if (massDof < 0) {
        report(message);
        return;
    }
    for (int i = 0; i < numDOF; ++i)
        M(i, i) = massDof;
}

const Matrix& UpdatedLagrangianBeam2D::getMass() const {
    if (massDof == 0) {
        mass.Zero();
        return mass;
    }
    getLocalMass(mass);
    return toGlobal(mass);
}

// Applies the transpose of T with the current cosines. For an upright member (c = 0, s = 1) an
// axial force f(3) = 10 becomes P(4) = 10.
void UpdatedLagrangianBeam2D::toGlobalForce(Vector& P) const {
    const double c = current.cs, s = current.sn;
    const Vector& f = eleForce;
    P(0) = c * f(0) - s * f(1);
    P(1) = c * f(1) + s * f(0);
    P(2) = f(2);
    P(3) = c * f(3) - s * f(4);
    P(4) = s * f(3) + c * f(4);
    P(5) = f(5);
}

const Vector& UpdatedLagrangianBeam2D::getResistingForce() const {
    Vector& P = workVector();
    if (current.L == 0)
        P.Zero();
    else
        toGlobalForce(P);
    return P;
}

// For a uniform load these reduce to wL/2 and wL²/12: with w1 = w2 = 2 and L = 6 the shears are 6
// and the moments 6 and -6. The result is a member that the next call overwrites.
const Vector& UpdatedLagrangianBeam2D::getEquivalentLoad(double w1, double w2) {
    const double L = current.L;
    load(0) = load(3) = 0;
    load(1) = (7 * w1 + 3 * w2) * L / 20;
    load(2) = L * L * (3 * w1 + 2 * w2) / 60;
    load(4) = (3 * w1 + 7 * w2) * L / 20;
    load(5) = -L * L * (2 * w1 + 3 * w2) / 60;
    return load;
}

std::unique_ptr<Response> UpdatedLagrangianBeam2D::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (isOneOf(word, "force", "forces", "localForce"))
        return description.columns({"P1", "V1", "M1", "P2", "V2", "M2"}).vector(LocalForce);
    if (isOneOf(word, "disp", "displacements", "displacement"))
        return description.columns({"u1", "v1", "r1", "u2", "v2", "r2"}).vector(Displacement);
    if (word == "stiffness")
        return description.matrix(Stiffness, numDOF, numDOF);
    if (word == "forceDisp") {
        // Node and DOF are kept in the element, not in the response. A second word other than 1
        // selects node 2; a DOF that is unreadable or outside 0 to 2 leaves the earlier choice in
        // place.
        forceDispNode = toInt(wordAt(words, 1)) == 1 ? 1 : 2;
        if (const std::optional<int> dof = toInt(wordAt(words, 2)); dof && *dof >= 0 && *dof <= 2)
            forceDispDof = *dof;
        return description.columns({"disp", "P1", "V1", "M1", "P2", "V2", "M2"}).vector(ForceDisp);
    }
    if (word == "globalForce")
        return description.nodalColumns({"Px", "Py", "Mz"}).vector(GlobalForce);
    return nullptr;
}

int UpdatedLagrangianBeam2D::getResponse(int responseID, Information& info) {
    Vector values(responseID == ForceDisp ? numDOF + 1 : numDOF);
    switch (responseID) {
    case LocalForce: return info.setVector(eleForce);
    case Displacement: getTrialLocalDisp(values); return info.setVector(values);
    case Stiffness: return info.setMatrix(getTangentStiff());
    case ForceDisp:
        values(0) = node(forceDispNode == 1 ? 0 : 1).getDisp()(forceDispDof);
        for (int i = 0; i < numDOF; ++i)
            values(i + 1) = eleForce(i);
        return info.setVector(values);
    case GlobalForce: toGlobalForce(values); return info.setVector(values);
    default: return -1;
    }
}

int UpdatedLagrangianBeam2D::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    if (displayMode != 1 || getNodePtrs().empty())
        return 0;
    const Vector blue{0, 0, 1};
    return renderer.drawLine(displayedPosition(0, displayMode, fact),
                             displayedPosition(1, displayMode, fact), blue, blue);
}

Elastic2dGNL::Elastic2dGNL(int tag, double A, double E, double I, int nd1, int nd2, bool isLinear,
                           double rho)
    : UpdatedLagrangianBeam2D(tag, -1, nd1, nd2, isLinear), A(A), E(E), I(I) {
    // The length is not known yet.
    massDof = rho * A * current.L / 2;
}

int Elastic2dGNL::commitState() {
    const int result = UpdatedLagrangianBeam2D::commitState();
    // The tangent follows the committed length and axial force.
    formTangent();
    return result;
}

// The committed length keeps the elastic part constant through the trials of a step.
void Elastic2dGNL::getLocalStiff(Matrix& K) {
    elasticStiffness(K, E * A, E * I, committed.L);
}

void Elastic2dGNL::getLocalMass(Matrix& M) const {
    lumpedLocalMass(M, "Elastic2dGNL::getMass - Distributed mass not implemented\n");
}

void Elastic2dGNL::Print(VLM_Stream& stream, int) {
    stream << "\nElement No: " << getTag() << " type: Elastic2dGNL  iNode: " << externalNodes(0)
           << " jNode: " << externalNodes(1) << (isLinear ? "(1st-Order):\n" : "(2nd-Order):\n");
}

int Elastic2dGNL::transfer(Transfer& io) {
    report("WARNING (W_C_",
           io.sending() ? "10) - Elastic2dGNL::sendSelf(..) ["
                        : "20) - Elastic2dGNL::recvSelf(..) [",
           getTag(), "]\n", "method not implemented\n");
    return -1;
}

} // namespace velmora
