/*
 * Forms a pressure-rate damping over a four-node face from the density and modulus of the
 * element's own material copy. `connect` stores the surface Jacobian at the four Gauss points, and
 * `surfaceIntegral` later combines these with the shapes, so it must follow a successful
 * `connect`. The damping matrix and its sensitivity differ only in the factor they pass to that
 * integral. The resisting force is the damping matrix applied to the nodes' trial velocities, and
 * the stiffness is zero.
 */
#include "element/continuum/surface/AV3D4.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/Words.h"
#include "element/continuum/surface/SurfaceQuad.h"

#include <cmath>
#include <cstdio>

namespace velmora {

namespace {

constexpr const char* name = "AV3D4QuadWithSensitivity";

} // namespace

AV3D4QuadWithSensitivity::AV3D4QuadWithSensitivity(int tag, const NodeTags& nodeTags,
                                                   const NDMaterial& medium)
    : WaveFieldElement(tag, classTag, nodeTags, {name, name, "acoustic"}) {
    // The check comes before the copy, so the element never holds a medium that failed it.
    requireAcousticMedium(medium);
    material = medium.getCopy();
}

int AV3D4QuadWithSensitivity::connect() {
    if (const int result = requirePressureNodes(); result < 0)
        return result;
    for (int i = 0; i < surface::numPoints; ++i) {
        const double size =
            surface::length(surface::tangentCross(getNodePtrs(), surface::point(i)));
        // A zero Jacobian means the tangents are parallel or vanish there, as when nodes coincide,
        // and the face has no area at that point.
        if (size == 0)
            return fail(-1, "The length of tangent should not be 0!\n");
        detJ[static_cast<std::size_t>(i)] = size;
        // Written on the standard output, as the element has always done.
        std::printf("detJ[%d] = %g;\n", i + 1, size);
    }
    std::fflush(stdout);
    return 0;
}

const Matrix& AV3D4QuadWithSensitivity::surfaceIntegral(double factor) const {
    Matrix& C = workMatrix();
    C.Zero();
    for (int i = 0; i < surface::numPoints; ++i) {
        const std::array<double, 4> N = surface::shapes(surface::point(i));
        // The matrix is full, not lumped. As the shapes sum to one at a point, its sixteen entries
        // add up to factor times the face's area.
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b)
                C(a, b) += factor * detJ[static_cast<std::size_t>(i)] * N[a] * N[b];
    }
    return C;
}

const Matrix& AV3D4QuadWithSensitivity::getTangentStiff() const {
    Matrix& K = workMatrix();
    K.Zero();
    return K;
}

const Matrix& AV3D4QuadWithSensitivity::getDamp() const {
    // The bulk modulus is read from the first entry of the material's tangent. It and the density
    // are tested before they reach the divisor below.
    const double Kf = material->getTangent()(0, 0);
    if (Kf == 0)
        fatalError("ERROR: The Kf is zero!\n");
    const double rho = material->getRho();
    if (rho == 0)
        fatalError("ERROR: The rho is zero!\n");
    // With rho = 1000 and Kf = 2.25e9 the root is 1.5e6, the impedance of the medium, and the
    // factor about 6.67e-7.
    return surfaceIntegral(1 / std::sqrt(rho * Kf));
}

const Vector& AV3D4QuadWithSensitivity::onPressureRates(const Matrix& C) const {
    Vector& P = workVector();
    for (int a = 0; a < 4; ++a) {
        double force = 0;
        for (int b = 0; b < 4; ++b)
            force += C(a, b) * node(b).getTrialVel()(0);
        P(a) = force;
    }
    return P;
}

const Vector& AV3D4QuadWithSensitivity::getResistingForce() const {
    // The matrix lives in the work matrix and the result in the work vector, so the product does
    // not overwrite its own input.
    return onPressureRates(getDamp());
}

const Matrix& AV3D4QuadWithSensitivity::getDampSensitivity(int gradIndex) {
    const double K = material->getTangent()(0, 0), rho = material->getRho();
    const double dK = material->getDampTangentSensitivity(gradIndex)(0, 0);
    const double drho = material->getRhoSensitivity(gradIndex);
    // The derivative of 1/sqrt(rho K).
    const double f = std::sqrt(K * K * K * rho * rho * rho);
    // Chain rule on (rho K)^(-1/2). With K = 4, rho = 1, dK = 1 and drho = 0, f is 8 and the
    // factor is -1/16.
    return surfaceIntegral(-(dK * rho + drho * K) / (2 * f));
}

// The resisting force is the damping force C ṗ, whose sensitivity the integrator forms from
// `getDampSensitivity`: at fixed pressures and rates nothing else is left.
const Vector& AV3D4QuadWithSensitivity::getResistingForceSensitivity(int) {
    Vector& P = workVector();
    P.Zero();
    return P;
}

int AV3D4QuadWithSensitivity::setMaterialParameter(Words words, Parameter& parameter) {
    // Any negative result becomes -1, while zero and positive results pass through unchanged.
    const int result = material->setParameter(words, parameter);
    return result < 0 ? -1 : result;
}

int AV3D4QuadWithSensitivity::activateMaterialParameter(int id) {
    // The id goes to the element's own copy, the one that `getDampSensitivity` asks for its
    // derivatives.
    return material->activateParameter(id);
}

} // namespace velmora
