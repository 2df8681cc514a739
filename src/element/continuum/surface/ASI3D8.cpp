/*
 * Integrates products of shape functions and the face normal into the coupling of a 16-DOF
 * element, with solid DOFs 0 to 11 first and pressures 12 to 15 after them. The matrix and force
 * methods each rebuild that coupling from the solid nodes' coordinates, then place it in the solid
 * rows for stiffness or, negated and transposed, in the fluid rows for mass. No result is cached
 * between calls. The checks in `connect` are what make the coordinate and DOF indexing valid.
 */
#include "element/continuum/surface/ASI3D8.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/continuum/surface/SurfaceQuad.h"

namespace velmora {

namespace {

constexpr const char* name = "ASI3D8QuadWithSensitivity";
/// How the parameter messages spell the class.
constexpr const char* parameterName = "ASI3D8QuadWithSensitivityWithSensitivity";

} // namespace

ASI3D8QuadWithSensitivity::ASI3D8QuadWithSensitivity(int tag, const NodeTags& nodeTags)
    : WaveFieldElement(tag, classTag, nodeTags, {name, parameterName, "interface"}) {}

int ASI3D8QuadWithSensitivity::connect() {
    const auto nodes = getNodePtrs();
    for (int a = 0; a < 8; ++a) {
        // Coordinates are demanded of the solid nodes alone, since the fluid nodes add nothing to
        // the geometry.
        const int wanted = a < 4 ? 3 : 1;
        if (nodes[static_cast<std::size_t>(a)]->getNumberDOF() != wanted ||
            (a < 4 && nodes[static_cast<std::size_t>(a)]->getCrds().Size() < 3))
            return fail(-1, "FATAL ERROR ", name, " (tag: ", getTag(),
                        " ), needs four solid nodes of three DOFs, then four fluid nodes of one\n");
    }
    return 0;
}

ASI3D8QuadWithSensitivity::Coupling ASI3D8QuadWithSensitivity::coupling() const {
    Coupling L{};
    const auto solid = getNodePtrs().first(4);
    for (int i = 0; i < surface::numPoints; ++i) {
        const std::array<double, 2> p = surface::point(i);
        // Left unnormalised on purpose: its length is the surface Jacobian, so with unit weights
        // no area factor follows. A unit square in the x-y plane gives (0, 0, 0.25), and the z
        // entries of one pressure column then sum to 1/4.
        const std::array<double, 3> c = surface::tangentCross(solid, p);
        const std::array<double, 4> N = surface::shapes(p);
        for (int a = 0; a < 4; ++a)
            for (int d = 0; d < 3; ++d)
                for (int b = 0; b < 4; ++b)
                    L[static_cast<std::size_t>(b * 12 + 3 * a + d)] += c[d] * N[a] * N[b];
    }
    return L;
}

const Matrix& ASI3D8QuadWithSensitivity::getTangentStiff() const {
    const Coupling L = coupling();
    Matrix& K = workMatrix();
    K.Zero();
    // The transposed block stays zero, so this matrix is unsymmetric, as is the mass.
    for (int r = 0; r < 12; ++r)
        for (int b = 0; b < 4; ++b)
            K(r, 12 + b) = L[static_cast<std::size_t>(b * 12 + r)];
    return K;
}

const Matrix& ASI3D8QuadWithSensitivity::getMass() const {
    const Coupling L = coupling();
    Matrix& M = workMatrix();
    M.Zero();
    for (int r = 0; r < 12; ++r)
        for (int b = 0; b < 4; ++b)
            M(12 + b, r) = -L[static_cast<std::size_t>(b * 12 + r)];
    return M;
}

const Vector& ASI3D8QuadWithSensitivity::getResistingForce() const {
    const Coupling L = coupling();
    Vector& P = workVector();
    P.Zero();
    for (int b = 0; b < 4; ++b) {
        const double pressure = node(4 + b).getTrialDisp()(0);
        for (int r = 0; r < 12; ++r)
            P(r) += L[static_cast<std::size_t>(b * 12 + r)] * pressure;
    }
    return P;
}

const Vector& ASI3D8QuadWithSensitivity::getResistingForceIncInertia() const {
    const Coupling L = coupling();
    Vector& P = workVector();
    P.Zero();
    for (int b = 0; b < 4; ++b) {
        const double pressure = node(4 + b).getTrialDisp()(0);
        for (int r = 0; r < 12; ++r) {
            P(r) += L[static_cast<std::size_t>(b * 12 + r)] * pressure;
            // r / 3 is the solid node and r % 3 its direction, so r = 7 reads the y acceleration
            // of the third node.
            P(12 + b) -=
                L[static_cast<std::size_t>(b * 12 + r)] * node(r / 3).getTrialAccel()(r % 3);
        }
    }
    return P;
}

} // namespace velmora
