/*
 * Works out what a spherical surface changes in a sliding bearing: the sliding speed, the rise of
 * the slider, the part of the shears in the normal force and the springs of each direction. The
 * base class's update asks for the speed and the axial deformation once, then for the curvature
 * force and the springs on each pass. These methods read the base's deformations and forces
 * without changing them.
 */
#include "element/bearing/SingleFP.h"

#include <cmath>

namespace velmora {

namespace {

// The base class holds a reference to this, so it must outlive the bearings.
constexpr SlidingBearing::Sliding pendulum{.rotationEnd = 0, .extraPass = false};

} // namespace

SingleFP::SingleFP(int tag, int classTag, const Variant& variant, Geometry geometry,
                   const FrictionModel& frictionModel, const Parameters& parameters,
                   std::span<const UniaxialMaterial* const> materials, Iteration iteration)
    : SlidingBearing(tag, classTag, variant, pendulum, std::move(geometry), frictionModel,
                     parameters.kInit, materials, iteration),
      Reff(parameters.Reff), inclVertDisp(parameters.inclVertDisp) {
    kFactUplift = parameters.kFactUplift;
    start();
}

SingleFP::SingleFP(int classTag, const Variant& variant)
    : SlidingBearing(classTag, variant, pendulum) {
    kFactUplift = 1e-6;
}

double SingleFP::radius(int k) const {
    if (dimension() == 2)
        return Reff;
    // Beyond Reff the root is not a number, which springsOf turns into a failed update.
    const double other = ub(k == 0 ? 2 : 1);
    return std::sqrt(Reff * Reff - other * other);
}

double SingleFP::slidingSpeed() const {
    if (dimension() == 2) {
        const double rise = ubRate(1) * ub(1) / Reff;
        return std::sqrt(ubRate(1) * ubRate(1) + rise * rise);
    }
    const double rise = ubRate(2) * ub(2) / radius(1) + ubRate(1) * ub(1) / radius(0);
    return std::sqrt(ubRate(1) * ubRate(1) + rise * rise + ubRate(2) * ubRate(2));
}

double SingleFP::axialDeformation() const {
    if (!inclVertDisp)
        return ub(0);
    double squares = ub(1) * ub(1);
    if (dimension() == 3)
        squares += ub(2) * ub(2);
    // With Reff = 1 and ub(1) = 0.6 in the plane, the rise is 1 - 0.8 = 0.2.
    return ub(0) - (Reff - std::sqrt(Reff * Reff - squares));
}

double SingleFP::curvatureNormalForce() const {
    double force = qb(1) * ub(1) / radius(0);
    if (dimension() == 3)
        force += qb(2) * ub(2) / radius(1);
    return force;
}

int SingleFP::springsOf(int k, double normalForce, Springs& springs) const {
    const double R = radius(k);
    // Written as a negation so that not-a-number fails too.
    if (!(R > 0))
        return fail(-1, "WARNING: ", getClassType(), "::update() - element: ", getTag(),
                    " - the shear deformation reaches the radius of the surface.\n");
    // With kInit = 100, N = 50 and R = 2, the pendulum takes 25 and the slider 75; from N = 200 on
    // nothing is left for the slider.
    const double restoring = normalForce / R;
    springs = {.slider = kInit - restoring, .force = restoring * ub(1 + k), .tangent = restoring};
    if (!(springs.slider > 0))
        return fail(-1, "WARNING: ", getClassType(), "::update() - element: ", getTag(),
                    " - the slider's stiffness kInit - N/R is not positive.\n");
    return 0;
}

void SingleFP::Print(VLM_Stream& out, int flag) {
    if (flag != 0)
        return;
    printSlidingHead(out);
    out << "  Reff: " << Reff << "  kInit: " << kInit << "\n";
    printSlidingRest(out);
}

int SingleFP::transfer(Transfer& io) {
    return transferSliding(io, std::tie(Reff, kInit), std::tie(kFactUplift),
                           std::tie(inclVertDisp));
}

} // namespace velmora
