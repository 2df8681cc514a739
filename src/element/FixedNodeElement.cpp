/*
 * Supplies what elements with a fixed set of nodes share: connecting to a domain, assembling
 * damping and dynamic forces, taking ground motion as load, and placing nodes for display. The
 * derived element states through hooks whether it has mass, dampers of its own or Rayleigh
 * damping, and the methods here combine the terms accordingly. Ground motion gathers in
 * appliedLoad, which the force methods subtract again.
 */
#include "element/FixedNodeElement.h"

#include "core/channel/Transfer.h"
#include "core/numeric/WorkArea.h"
#include "domain/Node.h"
#include "element/RecordFailure.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int numDisplayCoordinates = 3;

// Shared by the elements that use these methods. The force methods return references into it, so a
// caller must copy a result that it needs beyond the next such call.
WorkArea<Vector> dynamicForces;

} // namespace

int FixedNodeElement::setDomain(Domain* domain) {
    // A null domain ends here, before connect, which is meant for an element that has just joined
    // one.
    if (const int result = Element::setDomain(domain); result < 0 || !domain)
        return result;
    if (const int result = connect(); result < 0)
        return result;
    // Replaced only when the size differs, so a load already gathered survives joining a domain
    // again.
    if (appliedLoad.Size() != getNumDOF())
        appliedLoad = Vector(getNumDOF());
    return 0;
}

int FixedNodeElement::connectReceived(const Transfer& io) {
    // Does nothing when sending, or when there are no node pointers to connect.
    return io.receiving() && !getNodePtrs().empty() ? connect() : 0;
}

const Matrix& FixedNodeElement::getDamp() const {
    const Matrix& rayleighPart = takesRayleighDamping() ? Element::getDamp() : workMatrix();
    if (!hasOwnDampers())
        return rayleighPart;
    Matrix& damping = workMatrix();
    // The base class hands out a const matrix, so its terms are copied before the element's own
    // dampers are added.
    if (takesRayleighDamping())
        damping = rayleighPart;
    return addOwnDampers(damping);
}

const Matrix* FixedNodeElement::getOwnDamp() const {
    return hasOwnDampers() ? &addOwnDampers(workMatrix()) : nullptr;
}

Vector& FixedNodeElement::loadedForce() const {
    Vector& force = dynamicForces.get(getNumDOF());
    force = getResistingForce();
    // Skipped when the resisting force already contains the load, which would otherwise be
    // subtracted twice.
    if (!resistingForceIncludesLoad())
        force -= appliedLoad;
    return force;
}

const Vector& FixedNodeElement::getResistingForceLessLoad() const {
    return loadedForce();
}

// Builds R - P + M a, plus the Rayleigh forces when a factor is set, in the one work vector that
// loadedForce fills.
const Vector& FixedNodeElement::getResistingForceIncInertia() const {
    Vector& force = loadedForce();
    if (hasMass()) {
        const Matrix& mass = inertiaMatrix();
        force.addMatrixVector(1.0, mass, gather(&Node::getTrialAccel), 1.0);
    }
    if (rayleigh.any())
        force += getRayleighDampingForces();
    return force;
}

int FixedNodeElement::addInertiaLoadToUnbalance(const Vector& accel) {
    // The load gains -M a, so loadedForce, which subtracts the load, ends up adding M a.
    if (hasMass())
        subtractInertiaLoad(appliedLoad, inertiaMatrix(), accel);
    return 0;
}

int FixedNodeElement::addGroundLoadSensitivity(const Vector& accel, bool useMass) {
    // Sized and cleared on first use; later calls add to what is there.
    if (groundLoadSensitivity.Size() != getNumDOF()) {
        groundLoadSensitivity.resize(getNumDOF());
        groundLoadSensitivity.Zero();
    }
    // The product rule for -M a has two parts: with useMass the mass multiplies the given
    // acceleration, otherwise the derivative of the mass does.
    if (hasMass())
        subtractInertiaLoad(groundLoadSensitivity,
                            useMass ? inertiaMatrix() : getMassSensitivity(0), accel);
    return 0;
}

bool FixedNodeElement::nodesHaveCoordinates(int dimension) const {
    const auto nodes = getNodePtrs();
    return std::all_of(nodes.begin(), nodes.end(),
                       [&](const Node* each) { return each->getCrds().Size() >= dimension; });
}

Vector FixedNodeElement::displayedPosition(int index, int displayMode, double fact) const {
    const Node& shown = node(index);
    const Vector& coordinates = shown.getCrds();
    // Negative display modes choose eigenvectors: -1 gives column 0 and -3 gives column 2. Zero
    // and above give a negative mode here and show displacements.
    const int mode = -(displayMode + 1);
    const bool hasMode =
        mode >= 0 && shown.hasEigenvectors() && mode < shown.getEigenvectors().noCols();

    Vector position(numDisplayCoordinates);
    for (int k = 0; k < std::min(coordinates.Size(), numDisplayCoordinates); ++k) {
        position(k) = coordinates(k);
        // A coordinate without a matching degree of freedom is shown undisplaced.
        if (k >= shown.getNumberDOF())
            continue;
        if (displayMode >= 0)
            position(k) += fact * shown.getDisp()(k);
        else if (hasMode)
            position(k) += fact * shown.getEigenvectors()(k, mode);
    }
    return position;
}

Matrix FixedNodeElement::displayedPositions(int displayMode, double fact) const {
    // One row for each node, always three columns wide, whatever the dimension of the model.
    Matrix positions(getNumExternalNodes(), numDisplayCoordinates);
    for (int index = 0; index < positions.noRows(); ++index) {
        const Vector position = displayedPosition(index, displayMode, fact);
        for (int k = 0; k < numDisplayCoordinates; ++k)
            positions(index, k) = position(k);
    }
    return positions;
}

RecordFailure FixedNodeElement::failure(const Transfer& io) const {
    return {io, getClassType(), getTag()};
}

} // namespace velmora
