/*
 * Couples the stabilized skeleton of a single-point brick with a pore fluid. The stabilization
 * comes from the material's initial tangent and acts on the displacements alone, while the fluid's
 * terms are left to the base classes. Permeabilities can change through parameters without
 * touching it. Transfer carries the fluid's data and the stabilization, and the porosity takes a
 * further step on receipt.
 */
#include "element/ssp/SSPbrickUP.h"

#include "core/channel/Transfer.h"
#include "domain/parameter/Parameter.h"
#include "element/QuadratureRule.h"
#include "element/ssp/StabilizedBrick.h"
#include "material/Members.h"
#include "material/nd/NDMaterial.h"

namespace velmora {

SSPbrickUP::SSPbrickUP(int tag, const NodeTags& nodeTags, const Parameters& parameters,
                       const PoreFluid& fluid)
    : SinglePointUP(parameters.voidRatio, parameters.alpha, fluid, tag, classTag, nodeTags,
                    makeStabilizedBrick(FirstOrderTerms::Computed), Mass::Lumped,
                    parameters.bodyForce) {}

SSPbrickUP::SSPbrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                       const Parameters& parameters, const PoreFluid& fluid)
    : SSPbrickUP(tag, nodeTags, parameters, fluid) {
    // The storage data are checked before the material is copied. The default constructor goes
    // straight to the private one and skips both steps, leaving an element for `transfer` to fill.
    requireStorage(fluid.bulk, parameters.voidRatio);
    copyTheMaterial(material, "ThreeDimensional");
}

int SSPbrickUP::connect() {
    if (const int result = ContinuumElement::connect(); result < 0)
        return result;
    connectStabilization();
    return 0;
}

void SSPbrickUP::addStiffness(Stiffness which, Matrix& K) const {
    ContinuumElement::addStiffness(which, K);
    // The stabilization is 24 x 24 and the element has 8 x 4 = 32 DOFs, so it is placed at the
    // three displacements of each node and the pressures get nothing from it.
    addAtDisplacements(*kinematics, stabStiffness, K);
}

void SSPbrickUP::addOwnForces(Vector& P) const {
    PoreFluidElement::addOwnForces(P);
    addAtDisplacements(*kinematics, stabStiffness, getNodePtrs(), P);
}

bool SSPbrickUP::addStabilizationProduct(std::span<const long double> u,
                                         std::span<long double> f) const {
    return addBrickStabilizationProduct(*kinematics, stabStiffness, getNumDOF(), u, f);
}

void SSPbrickUP::formStabilization() {
    formBrickStabilization(*kinematics, laws[0]->getInitialTangent(), stabStiffness);
}

void SSPbrickUP::addOwnForceSensitivity(int gradIndex, Vector& P) {
    addBrickStabilizationSensitivity(*kinematics, *laws[0], gradIndex, getNodePtrs(), P);
}

int SSPbrickUP::addLoad(ElementalLoad& load, double loadFactor) {
    return addThreeFactorSelfWeight(load, loadFactor);
}

int SSPbrickUP::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "xPerm")
        return parameter.addObject(XPermeability, *this, fluid.permeability[0]);
    if (word == "yPerm")
        return parameter.addObject(YPermeability, *this, fluid.permeability[1]);
    if (word == "zPerm")
        return parameter.addObject(ZPermeability, *this, fluid.permeability[2]);
    return SinglePointUP::setParameter(words, parameter);
}

int SSPbrickUP::updateParameter(int parameterID, Information& info) {
    // The identifiers 3, 4 and 6 are not consecutive, so each is matched by name instead of being
    // turned into an index; 5 goes to the base. `stabStiffness` does not depend on the
    // permeability and stays as it is.
    switch (parameterID) {
    case XPermeability: fluid.permeability[0] = info.doubleValue; return 0;
    case YPermeability: fluid.permeability[1] = info.doubleValue; return 0;
    case ZPermeability: fluid.permeability[2] = info.doubleValue; return 0;
    default: return SinglePointUP::updateParameter(parameterID, info);
    }
}

/// The record of its kind, then the Rayleigh factors and the stabilization row by row. The geometry
/// is formed again from the nodes.
int SSPbrickUP::transfer(Transfer& io) {
    MemberKey key = io.keyOf(laws[0]);
    if (const int result =
            io.vector(getDbTag(), tagField(), fluid.bulk, fluid.rho, fluid.permeability, porosity,
                      alpha, bodyForceFields(), key, rayleigh, stabStiffness);
        result < 0)
        return failure(io).beforeTag("Vector", result);
    if (const int result = transferNodesAndMaterial(io, key); result < 0)
        return result;
    // Runs on receipt only, once the record has filled `porosity`.
    if (io.receiving())
        receivedPorosity();
    return connectAfterReceipt(io, io.receiving() && !getNodePtrs().empty());
}

} // namespace velmora
