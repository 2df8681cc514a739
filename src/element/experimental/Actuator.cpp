/*
 * Models a two-node axial element whose force is exchanged with an external controller through a
 * server. `connect` fixes the length and geometry, `update` opens the connection if needed and
 * derives the deformation from the trial displacements, and `getResistingForce` exchanges data and
 * turns the basic force into nodal forces. Subclasses supply the geometry: `Actuator` keeps the
 * original direction, while `ActuatorCorot` follows the chord as it rotates. Its force direction
 * and tangent therefore rely on the state left by the last `deformation`.
 */
#include "element/experimental/Actuator.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/response/ElementOutput.h"

#include <cmath>

namespace velmora {

namespace {

using Vec3 = ActuatorElement::Vec3;
using Mat3 = ActuatorElement::Mat3;

double norm(const Vec3& v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

/// Rᵀ k R.
Mat3 rotated(const Mat3& R, const Mat3& k) {
    // The rows of `R` are the local axes in global components, so this takes a local matrix to the
    // global axes.
    Mat3 result{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    result[i][j] += R[a][i] * k[a][b] * R[b][j];
    return result;
}

} // namespace

ActuatorElement::ActuatorElement(int tag, int classTag, const char* className, int iNode, int jNode,
                                 const Parameters& parameters)
    : ExperimentalElement(tag, classTag, {iNode, jNode}), given(parameters),
      server(className, static_cast<unsigned>(parameters.port)) {}

void ActuatorElement::reportMissingNode(int index, int nodeTag) const {
    report(getClassType(), "::setDomain() - Nd", index + 1, ": ", nodeTag,
           "does not exist in the model for ", getClassType(), " ele: ", getTag(), "\n");
}

int ActuatorElement::connect() {
    // A failed connection leaves the length at 0, since it is set again only after the last check.
    L = 0;
    const int numDOF = node(0).getNumberDOF();
    if (numDOF != node(1).getNumberDOF())
        return fail(-1, getClassType(), "::setDomain(): nodes ", externalNodes(0), " and ",
                    externalNodes(1), "have differing dof at ends for element: ", getTag(), "\n");
    const int ndm = given.ndm;
    // Both nodes have the same DOF count, so the second node's entries start at half the element's
    // DOFs. Any rotations follow the translations and receive neither force nor stiffness.
    const bool handles = (ndm == 1 && numDOF == 1) || (ndm == 2 && (numDOF == 2 || numDOF == 3)) ||
                         (ndm == 3 && (numDOF == 3 || numDOF == 6));
    if (!handles)
        return fail(-1, getClassType(), "::setDomain() - can not handle ", numDOF,
                    " dofs at nodes in ", ndm, " d problem\n");
    if (!nodesHaveCoordinates(ndm))
        return fail(-1, getClassType(), "::setDomain() - element: ", getTag(),
                    " has nodes of fewer than ", ndm, " coordinates\n");

    // Components beyond `ndm` stay zero, which lets the geometry code work in three dimensions
    // throughout.
    Vec3 dx{};
    for (int i = 0; i < ndm; ++i)
        dx[i] = node(1).getCrds()(i) - node(0).getCrds()(i);
    const double length = norm(dx);
    if (length == 0.0)
        return fail(-1, getClassType(), "::setDomain() - element: ", getTag(),
                    " has zero length\n");
    // `setGeometry` divides by `L`, so the length must be stored first and must not be zero.
    L = length;
    setGeometry(dx);
    return 0;
}

int ActuatorElement::update() {
    if (!server.isConnected()) {
        const auto accepts = [this](const ExperimentalDataSizes& sizes) {
            // One actuator has a single displacement and a single force, so a controller that
            // announces more than one value of a kind is refused. A size of 0 is accepted.
            for (int size : {sizes.ctrlDisp, sizes.ctrlForce, sizes.daqDisp, sizes.daqForce})
                if (size > 1) {
                    report(getClassType(), "::setupConnection() - wrong data sizes > 1 received\n");
                    return false;
                }
            return true;
        };
        if (server.setUp(getTag(), accepts) != 0)
            return fail(-1, getClassType(), "::update() - failed to setup connection\n");
    }
    // Translations alone enter the deformation: with 3 DOFs per node in the plane, the third is
    // not read.
    Vec3 du{};
    for (int i = 0; i < given.ndm; ++i)
        du[i] = node(1).getTrialDisp()(i) - node(0).getTrialDisp()(i);
    db = deformation(du);
    return 0;
}

// Each call asks the server for an exchange, including those made by `getResponse` and `Print`.
// The exchange comes first, then `q`, and the measured values are set last, so they are not yet
// set when this call's exchange runs.
const Vector& ActuatorElement::getResistingForce() const {
    server.exchange(getDomain()->getCurrentTime());
    q = basicForce();
    server.setDaqDisp(0, db);
    server.setDaqForce(0, -q);
    Vector& force = workVector();
    force.Zero();
    const Vec3 direction = forceDirection();
    const int j = getNumDOF() / 2;
    // The ends get equal and opposite forces. With q = 10 and direction {0.6, 0.8}, the first node
    // gets {-6, -8} and the second {6, 8}.
    for (int i = 0; i < given.ndm; ++i) {
        force(i) = -q * direction[i];
        force(j + i) = q * direction[i];
    }
    return force;
}

const Matrix& ActuatorElement::stiffness(bool initial) const {
    // The initial stiffness is formed with zero force, and the current one with a basic force
    // computed now, not with the stored `q`.
    const Mat3 k = stiffnessBlock(initial, initial ? 0.0 : basicForce());
    Matrix& K = workMatrix();
    K.Zero();
    const int j = getNumDOF() / 2;
    for (int a = 0; a < given.ndm; ++a) {
        for (int b = 0; b < given.ndm; ++b) {
            // The energy depends on the relative displacement of the ends, hence k on the diagonal
            // blocks and -k off them; a rigid translation gives no force.
            K(a, b) = K(j + a, j + b) = k[a][b];
            K(a, j + b) = K(j + a, b) = -k[a][b];
        }
    }
    return K;
}

const Matrix& ActuatorElement::getDamp() const {
    Matrix& C = workMatrix();
    if (given.addRayleigh)
        C = Element::getDamp();
    else
        C.Zero();
    return C;
}

const Matrix& ActuatorElement::getMass() const {
    Matrix& M = workMatrix();
    M.Zero();
    if (hasMass()) {
        // Half the mass is lumped at each end: rho = 2 and L = 3 put 3 on every translation and
        // leave rotations without mass.
        const double m = given.rho * L / 2;
        const int j = getNumDOF() / 2;
        for (int i = 0; i < given.ndm; ++i)
            M(i, i) = M(j + i, j + i) = m;
    }
    return M;
}

// Uses the same lumped mass as `getMass`, so the load matches the element's inertia. Both nodes
// must return one acceleration per DOF, or nothing is added.
int ActuatorElement::addInertiaLoadToUnbalance(const Vector& accel) {
    if (!hasMass())
        return 0;
    const Vector& Raccel1 = node(0).getRV(accel);
    const Vector& Raccel2 = node(1).getRV(accel);
    const int j = getNumDOF() / 2;
    if (Raccel1.Size() != j || Raccel2.Size() != j)
        return fail(-1, getClassType(), "::addInertiaLoadToUnbalance() - ",
                    "matrix and vector sizes are incompatible\n");
    const double m = given.rho * L / 2;
    for (int i = 0; i < given.ndm; ++i) {
        appliedLoad(i) -= m * Raccel1(i);
        appliedLoad(j + i) -= m * Raccel2(i);
    }
    return 0;
}

std::unique_ptr<Response> ActuatorElement::setResponse(Words words, VLM_Stream& output) {
    ElementOutput description(*this, output);
    const std::string_view word = wordAt(words, 0);
    if (auto shared = sharedResponse(description, word, GlobalForce, 1))
        return shared;
    if (isOneOf(word, "daqDisp", "daqDisplacement", "daqDisplacements"))
        return description.column("dbm1").vector(DaqDisp);
    return nullptr;
}

int ActuatorElement::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case GlobalForce: return info.setVector(getResistingForce());
    case LocalForce: {
        // The local force uses the `q` kept from the last `getResistingForce` and makes no
        // exchange, unlike the global force above. The axial entries are the first of each node.
        Vector& force = workVector();
        force.Zero();
        force(0) = -q;
        force(getNumDOF() / 2) = q;
        return info.setVector(force);
    }
    case BasicForce: return info.setVector(Vector{q});
    case CtrlDisp: return info.setVector(Vector{server.ctrlDisp(0)});
    case DaqDisp: return info.setVector(Vector{server.daqDisp(0)});
    default: return -1;
    }
}

void ActuatorElement::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    out << "Element: " << getTag() << "\n";
    out << "  type: " << getClassType() << ", iNode: " << externalNodes(0)
        << ", jNode: " << externalNodes(1) << "\n";
    out << "  EA: " << given.EA << ", L: " << L;
    printLengths(out);
    out << "\n";
    out << "  ipPort: " << given.port << "\n";
    out << "  addRayleigh: " << static_cast<int>(given.addRayleigh) << "\n";
    out << "  mass per unit length: " << given.rho << "\n";
    // The force needs the nodes and the domain, so it is left out for an element that has not been
    // connected.
    if (!getNodePtrs().empty())
        out << "  resisting force: " << getResistingForce() << "\n";
}

int ActuatorElement::transfer(Transfer& io) {
    if (io.vector(getDbTag(), tagField(), given.ndm, getNumDOF(), given.EA, given.port,
                  given.addRayleigh, given.rho, rayleigh) < 0 ||
        io.id(getDbTag(), externalNodes) < 0)
        return fail(-1, getClassType(),
                    io.pick("::sendSelf() - failed to send data\n",
                            "::recvSelf() - failed to receive data\n"));
    // The server was built with the port known at construction, so it has to be given the received
    // one.
    if (io.receiving())
        server.setPort(static_cast<unsigned>(given.port));
    return connectReceived(io);
}

void Actuator::setGeometry(const Vec3& dx) {
    for (int i = 0; i < 3; ++i)
        cosines[i] = dx[i] / L;
}

// Projects the relative displacement on the original axis, so motion across it counts as no
// deformation. With cosines {0.6, 0.8, 0} and du = {0.01, 0.02, 0}, the result is 0.006 + 0.016 =
// 0.022.
double Actuator::deformation(const Vec3& du) {
    return du[0] * cosines[0] + du[1] * cosines[1] + du[2] * cosines[2];
}

// Both arguments are ignored because the direction is fixed, so the initial and current stiffness
// are the same.
Mat3 Actuator::stiffnessBlock(bool, double) const {
    Mat3 k{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            k[i][j] = given.EA / L * cosines[i] * cosines[j];
    return k;
}

void ActuatorCorot::setGeometry(const Vec3& dx) {
    Ln = L;
    const Vec3 x{dx[0] / L, dx[1] / L, dx[2] / L};
    R[0] = x;
    // The second axis is perpendicular to the first, and the third is their cross product. For an
    // element along z, the first form would give {0, 0, 0} as second axis and the scaling below
    // would divide by zero; the other branch gives {0, -1, 0} and {1, 0, 0}.
    if (std::fabs(x[0]) > 0.0) {
        R[1] = {-x[1], x[0], 0.0};
        R[2] = {-x[0] * x[2], -x[1] * x[2], x[0] * x[0] + x[1] * x[1]};
    } else {
        R[1] = {0.0, -x[2], x[1]};
        R[2] = {1.0, 0.0, 0.0};
    }
    for (int row = 1; row < 3; ++row) {
        const double size = norm(R[row]);
        for (double& entry : R[row])
            entry /= size;
    }
    d21 = {L, 0.0, 0.0};
}

double ActuatorCorot::deformation(const Vec3& du) {
    // Starting again from the undeformed chord keeps repeated trial updates from piling up. With L
    // = 4 and a local transverse displacement of 3, `d21` is {4, 3, 0}, `Ln` is 5 and the
    // deformation is 1, where the fixed-direction `Actuator` would give 0.
    d21 = {L, 0.0, 0.0};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < given.ndm; ++b)
            d21[a] += R[a][b] * du[b];
    Ln = norm(d21);
    return Ln - L;
}

Vec3 ActuatorCorot::forceDirection() const {
    // qg = Rᵀ (q d21 / Ln).
    Vec3 direction{};
    for (int i = 0; i < 3; ++i)
        for (int a = 0; a < 3; ++a)
            direction[i] += R[a][i] * d21[a] / Ln;
    return direction;
}

Mat3 ActuatorCorot::stiffnessBlock(bool initial, double q) const {
    const double EA = given.EA;
    Mat3 kl{};
    if (initial) {
        kl[0][0] = EA / L;
    } else {
        // EA/(Ln² L) d21 d21ᵀ + q/Ln I - q/Ln³ d21 d21ᵀ
        const double outer = EA / (Ln * Ln * L) - q / (Ln * Ln * Ln);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b)
                kl[a][b] = outer * d21[a] * d21[b];
            kl[a][a] += q / Ln;
        }
    }
    return rotated(R, kl);
}

void ActuatorCorot::printLengths(VLM_Stream& out) const {
    out << ", Ln: " << Ln;
}

} // namespace velmora
