/*
 * Finds the forces of a bearing modelled by a shear spring and a rotational spring, with
 * equilibrium taken in the displaced position. determineState() solves five equations by Newton's
 * method: linearise() calls updateShearSpring() for the current iterate and fills residual and
 * matrix, and the inverse of that matrix also yields the tangent. The unknowns stay in the trial
 * state and serve as the starting point of the iteration.
 */
#include "material/section/nonlinear/Isolator2spring.h"

#include "core/ID.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int numUnknowns = 5;
constexpr int maxIterations = 20;

// Positions in the list of unknowns; they have to match the order in which linearise() unpacks
// them and lays out its columns.
enum Unknown { HorizontalForce, Compression, Slip };
// The rows of the residual in which the imposed displacements appear.
enum Equation { HorizontalCompatibility = 3, VerticalCompatibility = 4 };

} // namespace

Isolator2spring::Isolator2spring(int tag, const Isolator2springParameters& parameters)
    : SectionLaw(tag), parameters(parameters) {
    revertToStart();
}

const ID& Isolator2spring::getType() const {
    static const ID codes{SectionCode::P, SectionCode::Vy, SectionCode::Mz};
    return codes;
}

Isolator2springState Isolator2spring::initialState() const {
    State state;
    state.tangent = getInitialTangent();
    return state;
}

const Matrix& Isolator2spring::getInitialTangent() const {
    static Matrix elastic(3, 3);
    elastic(0, 0) = parameters.k1;
    elastic(1, 1) = parameters.kv;
    return elastic;
}

double Isolator2spring::hardeningModulus() const {
    // Chosen so that k1 and this modulus in series give k2: k1 = 10 and k2 = 2 give 2.5, and 10 *
    // 2.5 / 12.5 = 2. It requires k1 and k2 to differ.
    return parameters.k1 * parameters.k2 / (parameters.k1 - parameters.k2);
}

Isolator2spring::Spring Isolator2spring::updateShearSpring() {
    constexpr double smallestPo = 1e-10;
    const double k1 = parameters.k1;
    double strength = parameters.Fy;
    // The strength grows with compression towards Fy and is zero under tension. A Po below the
    // threshold switches this off, which also keeps it out of the divisor.
    if (parameters.Po >= smallestPo)
        strength *= 1 - std::exp(-std::max(trial.unknowns[Compression], 0.0) / parameters.Po);

    // Each iterate starts again from the committed history, so slip from earlier iterates does not
    // pile up.
    trial.plasticSlip = committed.plasticSlip;
    trial.backForce = committed.backForce;
    const double elasticForce = k1 * (trial.unknowns[Slip] - trial.plasticSlip);
    const double relative = elasticForce - trial.backForce;
    const double excess = std::abs(relative) - strength;
    if (excess <= 0)
        return {elasticForce, k1};

    const double H = hardeningModulus();
    // With k1 = 10, k2 = 2, a strength of 5 and a first slip of 1, the excess is 5 and the plastic
    // part 0.4; the force is 10 - 4 = 6, which is 5 plus 2 times the 0.5 beyond yield.
    const double slip = (relative < 0 ? -excess : excess) / (k1 + H);
    trial.plasticSlip += slip;
    trial.backForce += H * slip;
    return {elasticForce - k1 * slip, parameters.k2};
}

void Isolator2spring::linearise(Vector& residual, Matrix& jacobian) {
    const auto [F, kt] = updateShearSpring();
    const auto [Q, P, s, theta, v] = trial.unknowns;
    const double h = parameters.hb;
    const double Pe = parameters.Pe;
    const double sway = s + h * theta;
    residual = {
        Q - F + P * theta,                 // horizontal equilibrium
        P * sway + h * Q - Pe * h * theta, // moment equilibrium
        P - parameters.kv * v,
        trial.deformation(0) - sway,
        -trial.deformation(1) - s * theta - h * theta * theta / 2 - v,
    };
    // Row i holds the derivatives of residual i with respect to Q, P, s, theta and v, so a change
    // to an equation above needs the matching change here.
    const double rows[numUnknowns][numUnknowns] = {
        {1, theta, -kt, P, 0}, {h, sway, P, (P - Pe) * h, 0}, {0, 1, 0, 0, -parameters.kv},
        {0, 0, -1, -h, 0},     {0, 0, -theta, -sway, -1},
    };
    for (int i = 0; i < numUnknowns; ++i)
        for (int j = 0; j < numUnknowns; ++j)
            jacobian(i, j) = rows[i][j];
}

int Isolator2spring::determineState() {
    // These buffers are shared by all objects; linearise() refills them at the start, so nothing
    // carries over from one call to the next.
    static Vector residual(numUnknowns);
    static Matrix jacobian(numUnknowns, numUnknowns), inverse(numUnknowns, numUnknowns);
    // The loop relies on x sharing its storage with the unknowns: linearise() reads them from the
    // trial state, not from x.
    Vector x(trial.unknowns.data(), numUnknowns);

    linearise(residual, jacobian);
    // Inverted even if the residual is already small, because the tangent is read from the
    // inverse.
    bool isRegular = jacobian.Invert(inverse) == 0;
    const auto hasConverged = [&] { return residual.Norm() <= parameters.tol; };
    int numIterations = 0;
    for (; isRegular && !hasConverged() && numIterations < maxIterations; ++numIterations) {
        x.addMatrixVector(1.0, inverse, residual, -1.0);
        linearise(residual, jacobian);
        isRegular = jacobian.Invert(inverse) == 0;
    }
    if (numIterations == maxIterations || !isRegular)
        report("WARNING! Iso2spring: Newton iteration failed. Norm Resid: ", residual.Norm(), "\n");
    // Without an inverse there is no tangent, so force and tangent stay as they were, while the
    // unknowns keep the last iterate.
    if (!isRegular)
        return -1;

    const double Q = x(HorizontalForce);
    const double P = x(Compression);
    // Half of the moment that the shear over the height and the compression over the horizontal
    // displacement produce together.
    trial.force = {Q, -P, (P * trial.deformation(0) + parameters.hb * Q) / 2};
    // Each displacement enters one equation, so the condensed tangent is a block of the inverse.
    trial.tangent(0, 0) = -inverse(HorizontalForce, HorizontalCompatibility);
    trial.tangent(0, 1) = inverse(HorizontalForce, VerticalCompatibility);
    trial.tangent(1, 0) = inverse(Compression, HorizontalCompatibility);
    trial.tangent(1, 1) = -inverse(Compression, VerticalCompatibility);
    // An iteration that ran out of steps still leaves its last force and tangent behind, but
    // reports failure.
    return hasConverged() ? 0 : -1;
}

void Isolator2spring::Print(VLM_Stream& stream, int) {
    stream << "Isolator2spring, tag: " << getTag() << "\n";
    stream << "\tol:    " << parameters.tol << "\n";
    stream << "\tk1:    " << parameters.k1 << "\n";
    stream << "\tFy:    " << parameters.Fy << "\n";
    stream << "\tk2:    " << parameters.k2 << "\n";
    stream << "\tkv:    " << parameters.kv << "\n";
    stream << "\th:     " << parameters.hb << "\n";
    stream << "\tPe:    " << parameters.Pe << "\n";
    stream << "\tPo:    " << parameters.Po << "\n";
}

int Isolator2spring::transfer(Transfer& io) {
    auto& [tol, k1, Fy, k2, kv, hb, Pe, Po] = parameters;
    const double criticalLoad = std::sqrt(k2 * Pe * hb);
    // The hardening modulus and the critical load follow from the parameters; they take up places
    // in the record, and no member is set from them on receipt.
    const int result = io.vector(getDbTag(), tagField(), tol, k1, Fy, k2, kv, hb, Pe, Po,
                                 committed.plasticSlip, committed.backForce, hardeningModulus(),
                                 criticalLoad, committed.unknowns, committed.point());
    if (result < 0)
        return io.fail(result, "Isolator2spring::sendSelf() - failed to send data\n",
                       "Isolator2spring::recvSelf() - failed to receive data\n");
    return io.receiving() ? revertToLastCommit() : 0;
}

} // namespace velmora
