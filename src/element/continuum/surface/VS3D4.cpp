/*
 * Gives a four-node face springs and dashpots whose normal and tangential strengths differ.
 * `connect` reduces the geometry to a total area and one normal projector, and the matrices and
 * the force are built from these two and the parameters. The stiffness and damping share one block
 * layout, in which a node is coupled to no other. The resisting force applies the same
 * coefficients directly to trial displacements and velocities, so a change to either matrix must
 * be repeated there.
 */
#include "element/continuum/surface/VS3D4.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/continuum/surface/SurfaceQuad.h"

#include <cmath>

namespace velmora {

namespace {

constexpr const char* name = "VS3D4QuadWithSensitivity";

} // namespace

VS3D4QuadWithSensitivity::VS3D4QuadWithSensitivity(int tag, const NodeTags& nodeTags,
                                                   const Parameters& parameters)
    : WaveFieldElement(tag, classTag, nodeTags, {name, name, "boundary"}), parameters(parameters) {}

int VS3D4QuadWithSensitivity::connect() {
    if (!nodesHaveDOF(3) || !nodesHaveCoordinates(3))
        return fail(-1, "FATAL ERROR ", name, " (tag: ", getTag(),
                    " ), needs nodes of three coordinates and three DOFs\n");
    // Reset because the loop adds to it, and a second `connect` would otherwise double the area.
    surfaceArea = 0;
    for (int i = 0; i < surface::numPoints; ++i) {
        const std::array<double, 3> c = surface::tangentCross(getNodePtrs(), surface::point(i));
        const double size = surface::length(c);
        if (size == 0)
            return fail(-1, "The length of tangent should not be 0!\n");
        // Dividing by the squared length makes this n nᵀ for a unit normal. On a warped face the
        // other points' normals differ but are not used, although their Jacobians still count
        // towards the area.
        if (i == 0)
            for (int r = 0; r < 3; ++r)
                for (int s = 0; s < 3; ++s)
                    normalProjector[static_cast<std::size_t>(3 * r + s)] =
                        c[r] * c[s] / (size * size);
        surfaceArea += size;
    }
    return 0;
}

const Matrix& VS3D4QuadWithSensitivity::blockDiagonal(double normal, double tangential) const {
    Matrix& M = workMatrix();
    M.Zero();
    for (int a = 0; a < 4; ++a)
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s)
                M(3 * a + r, 3 * a + s) =
                    surfaceArea / 4 *
                    ((r == s ? tangential : 0) +
                     (normal - tangential) * normalProjector[static_cast<std::size_t>(3 * r + s)]);
    return M;
}

const Matrix& VS3D4QuadWithSensitivity::getTangentStiff() const {
    const Parameters& p = parameters;
    // R divides both strengths, so it must not be zero. G = 100 and R = 10 with the default alphas
    // give 13.3 and 6.7 per unit area, or 3.325 and 1.675 at a node of a unit face.
    return blockDiagonal(p.alphaN * p.G / p.R, p.alphaT * p.G / p.R);
}

const Matrix& VS3D4QuadWithSensitivity::getDamp() const {
    const Parameters& p = parameters;
    return blockDiagonal(std::sqrt(p.rho * p.E), std::sqrt(p.rho * p.G));
}

const Vector& VS3D4QuadWithSensitivity::getResistingForce() const {
    // The springs on the displacements and the dashpots on the velocities, in every analysis.
    const Parameters& p = parameters;
    const double KN = p.alphaN * p.G / p.R, KT = p.alphaT * p.G / p.R;
    const double CN = std::sqrt(p.rho * p.E), CT = std::sqrt(p.rho * p.G);
    Vector& P = workVector();
    for (int a = 0; a < 4; ++a) {
        const Vector& u = node(a).getTrialDisp();
        const Vector& v = node(a).getTrialVel();
        for (int r = 0; r < 3; ++r) {
            // The tangential strength first acts on the whole motion; the inner loop then corrects
            // the normal part by the difference, as `blockDiagonal` does.
            double force = KT * u(r) + CT * v(r);
            for (int s = 0; s < 3; ++s) {
                const double nn = normalProjector[static_cast<std::size_t>(3 * r + s)];
                force += (KN - KT) * nn * u(s) + (CN - CT) * nn * v(s);
            }
            P(3 * a + r) = surfaceArea / 4 * force;
        }
    }
    return P;
}

} // namespace velmora
