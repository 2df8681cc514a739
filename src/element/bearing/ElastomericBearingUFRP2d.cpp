#include "element/bearing/ElastomericBearingUFRP2d.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"
#include "element/bearing/Sign.h"

#include <cmath>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericBearingUFRP2d", .dimension = 2};

} // namespace

ElastomericBearingUFRP2d::ElastomericBearingUFRP2d() : BearingFrame(classTag, frame) {}

ElastomericBearingUFRP2d::ElastomericBearingUFRP2d(
    int tag, const Parameters& parameters, const BoucWen& hysteresis, Geometry geometry,
    std::span<const UniaxialMaterial* const> materials)
    : BearingFrame(tag, classTag, frame, std::move(geometry), materials), parameters(parameters),
      hysteresis(hysteresis) {
    start();
}

void ElastomericBearingUFRP2d::setInitialLawStiffness(Matrix& stiffness) const {
    stiffness(1, 1) = hysteresis.A * parameters.b / parameters.uy + parameters.c + parameters.a1;
}

void ElastomericBearingUFRP2d::startLaw() {
    trial = committed = {.dzdu = hysteresis.A / parameters.uy, .tangent = kbInitial(1, 1)};
    showShear();
}

void ElastomericBearingUFRP2d::revertLaw() {
    trial = committed;
    showShear();
}

void ElastomericBearingUFRP2d::showShear() {
    qb(1) = trial.force;
    kb(1, 1) = trial.tangent;
}

int ElastomericBearingUFRP2d::updateLaw() {
    // A step that leaves the shear where it was committed keeps the committed shear state.
    trial = committed;
    trial.u = ub(1);
    const double du = trial.u - committed.u;
    const int result = std::abs(du) > 0 ? integrate(du, ubRate(1)) : 0;
    showShear();
    return result;
}

int ElastomericBearingUFRP2d::integrate(double du, double rate) {
    const auto step = hysteresis.step(committed.z, du, parameters.uy);
    if (step.outcome == BoucWen::Outcome::SingularJacobian)
        return fail(-1, "WARNING: ElastomericBearingUFRP2d::update() - ",
                    "zero derivative in Newton-Raphson scheme for ",
                    "hysteretic evolution parameter z.\n");
    if (step.outcome == BoucWen::Outcome::NotConverged)
        return fail(-2, "WARNING: ElastomericBearingUFRP2d::update() - ",
                    "did not find the hysteretic evolution parameter z after ", step.iterations,
                    " iterations and norm: ", step.correction, "\n");

    const double z = step.z[0];
    const auto& [A, eta, beta, gamma] =
        std::tie(hysteresis.A, hysteresis.eta, hysteresis.beta, hysteresis.gamma);
    const auto& [uy, a1, a2, a3, a4, a5, b, c] = parameters;
    const double u = trial.u, magnitude = std::abs(u);
    const double softening = gamma / A * std::pow(std::abs(z), eta);
    trial.z = z;
    trial.dzdu = (A - std::pow(std::abs(z), eta) * (sign(z * du) * beta + gamma)) / uy;
    trial.force = b * z * (1 - softening) + c * rate + a1 * u + a2 * magnitude * u +
                  a3 * u * u * u + a4 * magnitude * u * u * u + a5 * u * u * u * u * u;
    // The rate term enters as its secant over the increment.
    trial.tangent = b * trial.dzdu * (1 - (eta + 1) * softening) + c * rate / du + a1 +
                    2 * a2 * magnitude + 3 * a3 * u * u +
                    4 * a4 * magnitude * magnitude * magnitude + 5 * a5 * u * u * u * u;
    return 0;
}

std::unique_ptr<Response> ElastomericBearingUFRP2d::setLawResponse(std::string_view word,
                                                                   ElementOutput& description) {
    if (isOneOf(word, "hystereticParameter", "hystParameter", "hystereticParam", "hystParam", "z"))
        return description.column("z").scalar(HystereticParameter);
    return nullptr;
}

int ElastomericBearingUFRP2d::getLawResponse(int responseID, Information& info) {
    return responseID == HystereticParameter ? info.setDouble(trial.z) : -1;
}

void ElastomericBearingUFRP2d::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    const auto& [uy, a1, a2, a3, a4, a5, b, c] = parameters;
    printHead(out);
    out << "  uy: " << uy << "\n";
    out << "  a1: " << a1 << "  a2: " << a2 << "  a3: " << a3 << "  a4: " << a4 << "  a5: " << a5
        << "\n";
    out << "  b: " << b << "  c: " << c << "\n";
    out << "  eta: " << hysteresis.eta << "  beta: " << hysteresis.beta
        << "  gamma: " << hysteresis.gamma << "\n";
    printMaterials(out);
    printGeometry(out);
    out << "  maxIter: " << hysteresis.maxIter << "  tol: " << hysteresis.tol << "\n";
    printForce(out);
}

int ElastomericBearingUFRP2d::transfer(Transfer& io) {
    if (const int result =
            transferBearing(io, std::tuple_cat(parameters.fields(), hysteresis.fields()),
                            std::tie(hysteresis.maxIter, hysteresis.tol), committed);
        result < 0)
        return result;
    if (io.receiving())
        trial = committed;
    return 0;
}

} // namespace velmora
