/*
 * Gives the shear of a bearing in the plane as the sum of a hysteretic term, a rate term and a
 * polynomial backbone. integrate() advances z from the committed state over one displacement
 * increment, then writes z, its slope, the force and the tangent into the trial state. The base
 * class is handed the starting slopes by startLaw() and does the shared printing and transfer.
 */
#include "element/bearing/ElastomericBearingUFRP2d.h"

#include "core/Information.h"
#include "domain/response/ElementOutput.h"
#include "element/bearing/Sign.h"

#include <cmath>

namespace velmora {

namespace {

constexpr BearingFrame::Variant frame{.className = "ElastomericBearingUFRP2d", .dimension = 2};

} // namespace

ElastomericBearingUFRP2d::ElastomericBearingUFRP2d() : BoucWenBearing(classTag, frame) {}

ElastomericBearingUFRP2d::ElastomericBearingUFRP2d(
    int tag, const Parameters& parameters, const BoucWen& hysteresis, Geometry geometry,
    std::span<const UniaxialMaterial* const> materials)
    : BoucWenBearing(tag, classTag, frame, hysteresis, std::move(geometry), materials),
      parameters(parameters) {
    start();
}

void ElastomericBearingUFRP2d::setInitialLawStiffness(Matrix& stiffness) const {
    stiffness(1, 1) = hysteresis.A * parameters.b / parameters.uy + parameters.c + parameters.a1;
}

void ElastomericBearingUFRP2d::startLaw() {
    // At z = 0 the slope dz/du is A / uy. kbInitial(1, 1) must already be formed when this runs.
    startShear(hysteresis.A / parameters.uy, kbInitial(1, 1));
}

int ElastomericBearingUFRP2d::integrate(const Row& increment) {
    const double du = increment[0], rate = ubRate(1);
    // A step that fails the check returns before z, force or tangent of the trial state is
    // written.
    const auto step = hysteresis.step(committed.z[0], du, parameters.uy);
    if (const int result = checkStep(step); result < 0)
        return result;

    const double z = step.z[0];
    const auto& [A, eta, beta, gamma] =
        std::tie(hysteresis.A, hysteresis.eta, hysteresis.beta, hysteresis.gamma);
    // The names bind by the order in which Parameters declares its members. All are doubles, so
    // reordering them there would silently swap constants here.
    const auto& [uy, a1, a2, a3, a4, a5, b, c] = parameters;
    const double u = trial.u[0], magnitude = std::abs(u);
    // This is the share the hysteretic force loses as z grows. With eta = 1, gamma / A = 0.5 and z
    // = 0.4 it is 0.2, so the force is b * 0.4 * 0.8 and the tangent factor below is 1 - 2 * 0.2 =
    // 0.6.
    const double softening = gamma / A * std::pow(std::abs(z), eta);
    double& dzdu = trial.dzdu[0][0];
    trial.z[0] = z;
    // The sign separates loading from unloading. With A = 1, eta = 1, beta = gamma = 0.5 and z =
    // 0.4, the slope is 0.6 / uy when du follows z and 1 / uy when it opposes z.
    dzdu = (A - std::pow(std::abs(z), eta) * (sign(z * du) * beta + gamma)) / uy;
    // The even powers carry one factor of the magnitude so that the force changes sign with u. The
    // tangent divides by du, which therefore must not be zero.
    trial.force[0] = b * z * (1 - softening) + c * rate + a1 * u + a2 * magnitude * u +
                     a3 * u * u * u + a4 * magnitude * u * u * u + a5 * u * u * u * u * u;
    // The rate term enters as its secant over the increment.
    trial.tangent[0][0] = b * dzdu * (1 - (eta + 1) * softening) + c * rate / du + a1 +
                          2 * a2 * magnitude + 3 * a3 * u * u +
                          4 * a4 * magnitude * magnitude * magnitude + 5 * a5 * u * u * u * u;
    return 0;
}

std::unique_ptr<Response> ElastomericBearingUFRP2d::setLawResponse(std::string_view word,
                                                                   ElementOutput& description) {
    return hystereticResponse(word, description);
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
    printRest(out);
}

int ElastomericBearingUFRP2d::transfer(Transfer& io) {
    return transferShear(io, parameters.fields());
}

} // namespace velmora
