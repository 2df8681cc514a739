/*
 * Adds an elastic stabilization to the single material point of an eight-node brick, against the
 * modes the centre point cannot feel. Connecting runs the continuum part first and the
 * stabilization after it. The stored `stabStiffness` then enters the stiffness, the forces and the
 * extended-precision product alike, and transfer carries it with the closed form of the geometry.
 */
#include "element/ssp/SSPbrick.h"

#include "core/channel/Transfer.h"
#include "element/QuadratureRule.h"
#include "element/ssp/StabilizedBrick.h"
#include "material/Members.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

SSPbrick::SSPbrick(int tag, const NodeTags& nodeTags, const Vec3& bodyForce)
    : SinglePointElement(tag, classTag, nodeTags, makeStabilizedBrick(FirstOrderTerms::Held),
                         Mass::Lumped, bodyForce) {}

SSPbrick::SSPbrick(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                   const Vec3& bodyForce)
    : SSPbrick(tag, nodeTags, bodyForce) {
    copyTheMaterial(material, "ThreeDimensional");
}

int SSPbrick::connect() {
    if (const int result = ContinuumElement::connect(); result < 0)
        return result;
    // Follows the continuum part, since `formStabilization` reads the kinematics and the
    // material's initial tangent; a negative result above leaves it undone.
    connectStabilization();
    return 0;
}

void SSPbrick::addStiffness(Stiffness which, Matrix& K) const {
    ContinuumElement::addStiffness(which, K);
    // The same matrix is added for whichever stiffness is asked, as it is elastic and does not
    // follow the material's state.
    addAtDisplacements(*kinematics, stabStiffness, K);
}

void SSPbrick::addOwnForces(Vector& P) const {
    addAtDisplacements(*kinematics, stabStiffness, getNodePtrs(), P);
}

bool SSPbrick::addStabilizationProduct(std::span<const long double> u,
                                       std::span<long double> f) const {
    return addBrickStabilizationProduct(*kinematics, stabStiffness, getNumDOF(), u, f);
}

void SSPbrick::formStabilization() {
    formBrickStabilization(*kinematics, laws[0]->getInitialTangent(), stabStiffness);
}

void SSPbrick::addOwnForceSensitivity(int gradIndex, Vector& P) {
    addBrickStabilizationSensitivity(*kinematics, *laws[0], gradIndex, getNodePtrs(), P);
}

int SSPbrick::addLoad(ElementalLoad& load, double loadFactor) {
    return addThreeFactorSelfWeight(load, loadFactor);
}

/// The tag, the body force, the volume, the material's key, the Rayleigh factors, the determinant's
/// coefficients, the strain operator and the stabilization, each matrix row by row.
int SSPbrick::transfer(Transfer& io) {
    MemberKey key = io.keyOf(laws[0]);
    BrickClosedForm& form = closedFormOf(*kinematics);
    // One field list serves sending and receiving, so its order is the record's layout. The key
    // must have arrived before `transferNodesAndMaterial` uses it.
    if (const int result = io.vector(getDbTag(), tagField(), bodyForceFields(), form.volume, key,
                                     rayleigh, form.J, form.strainRows, stabStiffness);
        result < 0)
        return failure(io).beforeTag("Vector", result);
    if (const int result = transferNodesAndMaterial(io, key); result < 0)
        return result;
    return connectAfterReceipt(io, io.receiving() && !getNodePtrs().empty());
}

} // namespace velmora
