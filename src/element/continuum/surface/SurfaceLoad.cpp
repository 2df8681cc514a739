/*
 * Turns a pressure on a four-node face into fixed nodal forces. `connect` integrates the forces of
 * a unit pressure once, from the nodes' coordinates, and `getResistingForce` merely scales them by
 * the pressure and the current load factor. That factor is state carried between steps: `zeroLoad`
 * marks it for replacement, the next surface load replaces it, and further ones add to it.
 * Displacements never enter, which is why the stiffness is zero.
 */
#include "element/continuum/surface/SurfaceLoad.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"

#include <cmath>

namespace velmora {

namespace {

// Serves both as the number of coordinates and as the number of DOFs required of a node.
constexpr int spaceDimension = 3;

} // namespace

SurfaceLoad::SurfaceLoad(int tag, const NodeTags& nodeTags, double pressure)
    : FixedNodeElement(tag, classTag, nodeTags), pressure(pressure) {}

int SurfaceLoad::connect() {
    if (!nodesHaveDOF(spaceDimension) || !nodesHaveCoordinates(spaceDimension))
        return fail(-1, "SurfaceLoad::setDomain - element ", getTag(),
                    " needs nodes of three coordinates and three DOFs\n");
    std::array<const Vector*, 4> X;
    for (int j = 0; j < 4; ++j)
        X[static_cast<std::size_t>(j)] = &node(j).getCrds();
    const auto point = [&](int j, int k) { return (*X[static_cast<std::size_t>(j)])(k); };

    // Four Gauss points of weight one; the normal's length is the surface Jacobian.
    const double g = 1 / std::sqrt(3.0);
    const double points[4][2] = {{-g, -g}, {g, -g}, {g, g}, {-g, g}};
    // The loop below accumulates, so a repeated `connect` must start from zero.
    unitLoads.fill(0);
    for (const auto& [xi, eta] : points) {
        double a[3], b[3];
        for (int k = 0; k < 3; ++k) {
            // a and b are the tangents along xi and eta, each blended from two opposite edges. For
            // a unit square in the x-y plane they are (0.5, 0, 0) and (0, 0.5, 0), so the normal
            // is (0, 0, 0.25).
            a[k] = 0.25 * ((1 - eta) * (point(1, k) - point(0, k)) +
                           (1 + eta) * (point(2, k) - point(3, k)));
            b[k] = 0.25 * ((1 - xi) * (point(3, k) - point(0, k)) +
                           (1 + xi) * (point(2, k) - point(1, k)));
        }
        const double normal[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                  a[0] * b[1] - a[1] * b[0]};
        const double N[4] = {0.25 * (1 - xi) * (1 - eta), 0.25 * (1 + xi) * (1 - eta),
                             0.25 * (1 + xi) * (1 + eta), 0.25 * (1 - xi) * (1 + eta)};
        // The shape values of a node sum to one over the four points of that square, so its z
        // entry ends at 0.25, a quarter of the area.
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 3; ++k)
                unitLoads[static_cast<std::size_t>(3 * j + k)] += normal[k] * N[j];
    }
    return 0;
}

const Matrix& SurfaceLoad::getTangentStiff() const {
    Matrix& zero = workMatrix();
    zero.Zero();
    return zero;
}

const Vector& SurfaceLoad::getResistingForce() const {
    Vector& force = workVector();
    // The minus sign makes an applied load a negative resisting force. A pressure of 8 with factor
    // 1 on the unit square gives -2 in z at a node, which is a load of +2 along the normal.
    for (int i = 0; i < 12; ++i)
        force(i) = -loadFactor * pressure * unitLoads[static_cast<std::size_t>(i)];
    return force;
}

void SurfaceLoad::zeroLoad() {
    FixedNodeElement::zeroLoad();
    // The factor stands until a surface load of the new step sets it.
    factorPending = true;
}

int SurfaceLoad::addLoad(ElementalLoad& load, double factor) {
    int type = 0;
    // Called for the type alone; the data it returns is not used, and the scale comes from the
    // factor argument.
    load.getData(type, 1.0);
    if (type != ElementalLoad::Type::Surface)
        return fail(-1, "SurfaceLoad::addLoad() - ele with tag: ", getTag(),
                    " does not accept load type: ", type, "\n");
    // Several patterns' surface loads in one step add up.
    loadFactor = factorPending ? factor : loadFactor + factor;
    factorPending = false;
    return 0;
}

// The flag is ignored, so the output is the same for any value.
void SurfaceLoad::Print(VLM_Stream& out, int) {
    out << "SurfaceLoad, element id:  " << getTag() << "\n"
        << "   Connected external nodes:  ";
    for (int i = 0; i < externalNodes.Size(); ++i)
        out << externalNodes(i) << " ";
}

int SurfaceLoad::transfer(Transfer& io) {
    // The object broker makes no surface load, so a saved one could not come back.
    return fail(-1,
                io.pick("WARNING SurfaceLoad::sendSelf() - ", "WARNING SurfaceLoad::recvSelf() - "),
                getTag(), " failed to ", io.pick("send", "receive"),
                " Vector: a surface load cannot be saved\n");
}

} // namespace velmora
