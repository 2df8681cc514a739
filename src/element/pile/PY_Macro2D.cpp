/*
 * Advances a hysteretic spring explicitly and spreads its scalar force and stiffness over two
 * plane nodes. update() turns the trial displacements into an elongation, steps z from the
 * committed state, then derives force, tangent and strength in that order. The force and stiffness
 * methods only read the trial state through T, which connect() must have filled. commitState()
 * makes the trial state the start of the next step.
 */
#include "element/pile/PY_Macro2D.h"

#include "core/Information.h"
#include "domain/Domain.h"
#include "domain/response/ElementOutput.h"
#include "element/NodePair.h"
#include "element/RecordFailure.h"

namespace velmora {

namespace {

constexpr int numNodeDOF = 2;
constexpr double zLimitFactor = 0.67;
/// Of the Weibull curve along which dissipated energy takes strength away.
constexpr double lossExponent = 1.4;

/// Zero counts as negative.
double signum(double value) {
    return value > 0 ? 1 : -1;
}

} // namespace

int PY_Macro2D::connect() {
    for (int end : {0, 1})
        if (node(end).getNumberDOF() != numNodeDOF)
            return fail(-1, "WARNING PY_Macro2D::setDomain(): node ", end + 1, ": ",
                        externalNodes(end), " needs 2 dof\n ");
    const Vec3 chord = NodePair{node(0), node(1)}.chord();
    const double length = std::hypot(chord[0], chord[1]);
    // With zero length T stays zero, so the element gives neither force nor stiffness. A chord of
    // (0, 2) gives T = {0, -1, 0, 1}.
    T = {};
    if (length == 0)
        report("WARNING PY_Macro2D::setDomain() - PY_Macro2D ", getTag(), " has zero length\n");
    else
        T = {-chord[0] / length, -chord[1] / length, chord[0] / length, chord[1] / length};
    return 0;
}

double PY_Macro2D::hystereticSlope(double z, double du) const {
    const Parameters& p = parameters;
    // Grows from 0 at z = 0 to 1 at |z| = 1. With both shape factors 0.5, the slope at z = 1 is
    // then 0 while loading, which caps the force, and 1 while unloading.
    const double yielded = std::tanh(p.tanhRate * std::abs(z)) / std::tanh(p.tanhRate);
    return 1 - yielded * (signum(z * du) * p.shapeBeta + p.shapeGamma);
}

int PY_Macro2D::update() {
    const Parameters& p = parameters;
    const NodePair::Motion motion = NodePair{node(0), node(1)}.relative(&Node::getTrialDisp);
    trial.t = getDomain()->getCurrentTime();
    trial.u = motion[0] * T[2] + motion[1] * T[3];
    const double du = trial.u - committed.u;

    // From rest with kInit = 1000, pUlt = 100 and du = 0.01, z becomes 0.1 and the force 10, which
    // is kInit times du.
    trial.z = committed.z + hystereticSlope(committed.z, du) * (p.kInit / p.pUlt) * du;
    // The force takes the strength of the last commit, so what this step loses or recovers reaches
    // it in the next step.
    trial.F = trial.z * p.pUlt * committed.S;
    trial.kt = hystereticSlope(trial.z, du) * p.kInit * trial.S;
    // Comes last because it reads the trial time, z and force.
    updateStrength(du, node(0).getTrialDisp()(1));
    if (!std::isfinite(trial.F) || !std::isfinite(trial.S))
        return fail(-1, "WARNING PY_Macro2D::update() - element ", getTag(),
                    " has no finite state\n");
    return 0;
}

double PY_Macro2D::dissipate(double du) {
    const Parameters& p = parameters;
    const double dE = std::abs(trial.F * du) * p.kInit / (p.pUlt * p.pUlt);
    trial.E += dE;
    const double x = trial.E / p.energyRef;
    // The slope of 1 - exp(-x^1.4) at the energy reached, times the step's share dE / energyRef.
    // At x = 1 the loss is about 0.515 of that share.
    return std::exp(-std::pow(x, lossExponent)) * lossExponent * std::pow(x, lossExponent - 1) *
           dE / p.energyRef;
}

void PY_Macro2D::updateStrength(double du, double w) {
    const Parameters& p = parameters;
    const double zLimit = p.zLimitScale * zLimitFactor / p.zLimitDivisor;
    const double z = std::abs(trial.z);
    // Restarting from the committed energy counts a step once, however many iterations it takes.
    // Beyond zLimit no energy is added.
    trial.E = committed.E;
    const double loss = z <= zLimit ? dissipate(du) : 0;

    // The 0.01 keeps the divisor above zero when D has reached 1 - w.
    const double rate = p.recoveryRate / (std::abs(1 - w - committed.D) * 0.99 + 0.01);
    const double a = rate * std::pow(committed.S, p.recoveryExp) * (trial.t - committed.t);
    // For a of zero or more, a / (a + 1) stays below 1, so a long time step cannot overshoot the
    // gap. With a = 1, w = 0 and S = D = 0.6, D becomes 0.8 less the loss.
    trial.D = a / (a + 1) * (1 - w - committed.S) + committed.D - loss;

    const double radiusSquared = zLimit * zLimit + 1;
    // Both branches give D at z = zLimit, so S is continuous there. With zLimit = 0.67 and z = 1,
    // S is about 1.081 D. A z² above radiusSquared gives NaN, which update() reports as a failure.
    trial.S = z <= zLimit
                  ? trial.D
                  : radiusSquared * trial.D / (std::sqrt(radiusSquared - z * z) + z * zLimit);
}

int PY_Macro2D::commitState() {
    committed = trial;
    return 0;
}

int PY_Macro2D::revertToLastCommit() {
    trial = committed;
    return 0;
}

int PY_Macro2D::revertToStart() {
    // The members not named take their defaults, so S and D return to 1 and the rest to 0.
    trial = committed = {.kt = parameters.kInit};
    return 0;
}

const Matrix& PY_Macro2D::springMatrix(double k) const {
    Matrix& matrix = workMatrix();
    for (int col = 0; col < matrix.noCols(); ++col)
        for (int row = 0; row < matrix.noRows(); ++row)
            matrix(row, col) = k * (T[row] * T[col]);
    return matrix;
}

const Vector& PY_Macro2D::getResistingForce() const {
    Vector& forces = workVector();
    for (int dof = 0; dof < forces.Size(); ++dof)
        forces(dof) = T[dof] * trial.F;
    return forces;
}

std::unique_ptr<Response> PY_Macro2D::setResponse(Words words, VLM_Stream& output) {
    if (wordAt(words, 0) == "S")
        return ElementOutput(*this, output).column("S1").scalar(StrengthFactor);
    return Element::setResponse(words, output);
}

int PY_Macro2D::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case ReportValue: return info.setDouble(parameters.reportValue);
    case StrengthFactor: return info.setDouble(trial.S);
    case DampingForce: return info.setVector(workVector());
    default: return Element::getResponse(responseID, info);
    }
}

void PY_Macro2D::Print(VLM_Stream& out, int) {
    out << "Element: " << getTag() << " type: PY_Macro2D  iNode: " << externalNodes(0)
        << " jNode: " << externalNodes(1) << "\n";
}

int PY_Macro2D::transfer(Transfer& io) {
    // Only the committed state travels; the receiver copies it to the trial state, and connect()
    // forms T.
    if (io.vector(getDbTag(), tagField(), externalNodes, parameters, committed) < 0)
        return failure(io).vector();
    return io.receiving() ? revertToLastCommit() : 0;
}

} // namespace velmora
