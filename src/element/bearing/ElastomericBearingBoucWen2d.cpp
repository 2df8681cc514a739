/*
 * Models a bearing in the plane whose single shear follows a Bouc-Wen hysteresis with hardening.
 * `updateLaw` resets `trial` to `committed`, takes the shear deformation from `ub(1)` and calls
 * `integrate` if it has moved. `integrate` fills the trial z, slope, force and tangent, and
 * `showShear` copies the last two into the frame's `qb` and `kb`. A commit state is thus the base
 * of each new trial, and a revert returns to it.
 */
#include "element/bearing/ElastomericBearingBoucWen2d.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericBearingBoucWen2d", .dimension = 2};

} // namespace

ElastomericBearingBoucWen2d::ElastomericBearingBoucWen2d() : BearingFrame(classTag, frame) {}

ElastomericBearingBoucWen2d::ElastomericBearingBoucWen2d(
    int tag, const ShearStrength::Parameters& parameters, const BoucWen& hysteresis,
    Geometry geometry, std::span<const UniaxialMaterial* const> materials)
    : BearingFrame(tag, classTag, frame, std::move(geometry), materials),
      strength(ShearStrength::from(parameters)), hysteresis(hysteresis) {
    // Has to follow the initialisers, since the starting tangent is computed from `strength` and
    // `hysteresis`.
    start();
}

// Entry 1 of the basic system is the shear; this is the same A k0 + k2 that `startLaw` uses as the
// first tangent.
void ElastomericBearingBoucWen2d::setInitialLawStiffness(Matrix& stiffness) const {
    stiffness(1, 1) = hysteresis.A * strength.k0 + strength.k2;
}

void ElastomericBearingBoucWen2d::startLaw() {
    const double A = hysteresis.A;
    // Both states get the same values, so an update without movement or a revert before the first
    // commit finds the initial tangent.
    trial = committed = {.dzdu = A, .tangent = A * strength.k0 + strength.k2};
    showShear();
}

void ElastomericBearingBoucWen2d::revertLaw() {
    trial = committed;
    // Without this `qb` and `kb` would still hold the abandoned trial.
    showShear();
}

void ElastomericBearingBoucWen2d::showShear() {
    qb(1) = trial.force;
    kb(1, 1) = trial.tangent;
}

int ElastomericBearingBoucWen2d::updateLaw() {
    // A step that leaves the shear where it was committed keeps the committed shear state.
    trial = committed;
    trial.u = ub(1);
    // Measured from the committed deformation, so the result does not depend on the trials tried
    // before within the step.
    const double du = trial.u - committed.u;
    // There is no tolerance here: an increment of exactly 0 skips the solution, and any other is
    // integrated.
    const int result = std::abs(du) > 0 ? integrate(du) : 0;
    showShear();
    return result;
}

int ElastomericBearingBoucWen2d::integrate(double du) {
    const auto step = hysteresis.step(committed.z, du, strength.qYield / strength.k0);
    // Both failures return before z, force and tangent are written, so `trial` keeps the committed
    // ones beside the new `trial.u`. The codes tell them apart: -1 for a zero derivative, -2 for
    // too many iterations.
    if (step.outcome == BoucWen::Outcome::SingularJacobian)
        return fail(-1, "WARNING: ElastomericBearingBoucWen2d::update() - ",
                    "zero derivative in Newton-Raphson scheme for ",
                    "hysteretic evolution parameter z.\n");
    if (step.outcome == BoucWen::Outcome::NotConverged)
        return fail(-2, "WARNING: ElastomericBearingBoucWen2d::update() - ",
                    "did not find the hysteretic evolution parameter z after ", step.iterations,
                    " iterations and norm: ", step.correction, "\n");

    const double z = step.z[0];
    const auto& [A, eta, beta, gamma] =
        std::tie(hysteresis.A, hysteresis.eta, hysteresis.beta, hysteresis.gamma);
    trial.z = z;
    // For z = 0.5, A = 1, eta = 2, beta = 0.5 and gamma = 0.5 the slope is 1 - 0.25 * 1 = 0.75
    // while du is positive, and 1 - 0.25 * 0 = 1 once du turns negative.
    trial.dzdu = A - std::pow(std::abs(z), eta) * (sign(z * du) * beta + gamma);
    trial.force = strength.qYield * z + strength.hardening(trial.u);
    // The slope still carries the yield displacement as a factor, so k0 rather than `qYield` turns
    // it into a stiffness.
    trial.tangent = strength.k0 * trial.dzdu + strength.hardeningTangent(trial.u);
    return 0;
}

std::unique_ptr<Response> ElastomericBearingBoucWen2d::setLawResponse(std::string_view word,
                                                                      ElementOutput& description) {
    if (isOneOf(word, "hystereticParameter", "hystParameter", "hystereticParam", "hystParam", "z"))
        return description.column("z").scalar(HystereticParameter);
    if (word == "dzdu")
        return description.column("dzdu").scalar(Dzdu);
    // The label counts from 1: "kb22" is `kb(1, 1)`.
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return description.column("kb22").scalar(BasicStiffness);
    return nullptr;
}

int ElastomericBearingBoucWen2d::getLawResponse(int responseID, Information& info) {
    switch (responseID) {
    case HystereticParameter: return info.setDouble(trial.z);
    case Dzdu: return info.setDouble(trial.dzdu);
    case BasicStiffness: return info.setDouble(kb(1, 1));
    default: return -1;
    }
}

void ElastomericBearingBoucWen2d::Print(VLM_Stream& out, int flag) {
    // Only flag 0 prints; any other flag leaves the stream untouched.
    if (flag != 0)
        return;
    printHead(out);
    out << "  k0: " << strength.k0 << "  qYield: " << strength.qYield << "  k2: " << strength.k2
        << "\n";
    out << "  k3: " << strength.k3 << "  mu: " << strength.mu << "\n";
    out << "  eta: " << hysteresis.eta << "  beta: " << hysteresis.beta
        << "  gamma: " << hysteresis.gamma << "\n";
    printMaterials(out);
    printGeometry(out);
    out << "  maxIter: " << hysteresis.maxIter << "  tol: " << hysteresis.tol << "\n";
    printForce(out);
}

int ElastomericBearingBoucWen2d::transfer(Transfer& io) {
    // The strength constants go before those of the hysteresis, in one fixed order for sending and
    // receiving. Of the two states only `committed` is passed.
    if (const int result =
            transferBearing(io, std::tuple_cat(strength.fields(), hysteresis.fields()),
                            std::tie(hysteresis.maxIter, hysteresis.tol), committed);
        result < 0)
        return result;
    // A received bearing takes the committed state as its trial, while a sending one keeps its own
    // trial.
    if (io.receiving())
        trial = committed;
    return 0;
}

} // namespace velmora
