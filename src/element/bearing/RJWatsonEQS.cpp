/*
 * Supplies the spring laws of a sliding bearing whose friction slider works beside a linear spring
 * and an optional power-law spring. The sliding base receives the shared settings, and springsOf
 * gives it the force and tangent for each shear direction.
 */
#include "element/bearing/RJWatsonEQS.h"

#include "element/bearing/Sign.h"

#include <cmath>

namespace velmora {

namespace {

constexpr SlidingBearing::Sliding postSlip{.rotationEnd = 1, .extraPass = true};

} // namespace

RJWatsonEQS::RJWatsonEQS(int tag, int classTag, const Variant& variant, Geometry geometry,
                         const FrictionModel& frictionModel, const Parameters& parameters,
                         std::span<const UniaxialMaterial* const> materials, Iteration iteration)
    : SlidingBearing(tag, classTag, variant, postSlip, std::move(geometry), frictionModel,
                     parameters.kInit, materials, iteration),
      k0(parameters.kInit - parameters.k2), k2(parameters.k2), k3(parameters.k3),
      mu(parameters.mu) {
    kFactUplift = parameters.kFactUplift;
    start();
}

RJWatsonEQS::RJWatsonEQS(int classTag, const Variant& variant)
    : SlidingBearing(classTag, variant, postSlip) {
    kFactUplift = 1e-6;
}

void RJWatsonEQS::setInitialLawStiffness(Matrix& stiffness) const {
    // One shear direction in a plane model, two in space.
    for (int k = 1; k < (dimension() == 3 ? 3 : 2); ++k)
        stiffness(k, k) = k0 + k2;
}

double RJWatsonEQS::slidingSpeed() const {
    return dimension() == 3 ? std::hypot(ubRate(1), ubRate(2)) : std::abs(ubRate(1));
}

int RJWatsonEQS::springsOf(int k, double, Springs& springs) const {
    const double u = ub(1 + k);
    springs = {.slider = k0, .force = k2 * u, .tangent = k2};
    // Without the power-law spring its tangent, infinite at rest for mu < 1, has no part.
    if (k3 != 0) {
        // The power takes the magnitude, as a negative base with a fractional exponent gives no
        // number. With k3 = 2, mu = 0.5 and u = -0.25 this adds a force of -1 and a tangent of 2.
        springs.force += k3 * sign(u) * std::pow(std::abs(u), mu);
        springs.tangent += mu * k3 * std::pow(std::abs(u), mu - 1);
    }
    return 0;
}

void RJWatsonEQS::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    printSlidingHead(out);
    out << "  k0: " << k0 << "  k2: " << k2 << "\n";
    out << "  k3: " << k3 << "  mu: " << mu << "\n";
    printSlidingRest(out);
}

int RJWatsonEQS::transfer(Transfer& io) {
    return transferSliding(io, std::tie(k0, k2, k3, mu), std::tie(kFactUplift), std::tuple<>{});
}

} // namespace velmora
