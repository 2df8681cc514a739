/*
 * Builds a single-point quadrilateral for saturated soil on the hourglass functions of `SSPquad`,
 * placing their eight displacements among twelve DOFs of which every third is a pressure's.
 * Pressures on the edges become nodal forces kept in `pressureLoad`, which the element's own
 * forces subtract. That vector depends on the nodes' coordinates and on `edgePressures`, so it is
 * formed on connecting, after a change of an edge pressure and, where the geometry still holds, on
 * receipt.
 */
#include "element/ssp/SSPquadUP.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/loads/ElementalLoad.h"
#include "domain/parameter/Parameter.h"
#include "element/continuum/Isoparametric.h"
#include "element/ssp/SSPquad.h"
#include "material/Members.h"

namespace velmora {

namespace {

/// The nodes, from 0, of the upper, lower, left and right edges, counter-clockwise.
constexpr int edges[4][2] = {{2, 3}, {0, 1}, {3, 0}, {1, 2}};

} // namespace

SSPquadUP::SSPquadUP(int tag, const NodeTags& nodeTags, const Parameters& parameters,
                     const PoreFluid& fluid)
    : SinglePointUP(
          parameters.voidRatio, parameters.alpha, fluid, tag, classTag, nodeTags,
          std::make_unique<SinglePoint<Quad4, quadrature::squareCentre, quadrature::gauss2x2>>(),
          Mass::Lumped, parameters.bodyForce),
      thickness(parameters.thickness), givenPressures(parameters.edgePressures),
      edgePressures(parameters.edgePressures) {}

SSPquadUP::SSPquadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                     const Parameters& parameters, const PoreFluid& fluid)
    : SSPquadUP(tag, nodeTags, parameters, fluid) {
    requireStorage(fluid.bulk, parameters.voidRatio);
    copyTheMaterial(material, "PlaneStrain");
}

int SSPquadUP::connect() {
    if (const int result = ContinuumElement::connect(); result < 0)
        return result;
    connectStabilization();
    // Reads the nodes' coordinates, so it waits until the base has connected.
    formPressureLoad();
    return 0;
}

void SSPquadUP::formStabilization() {
    formHourglassStiffness(getNodePtrs(), kinematics->volume(0), laws[0]->getInitialTangent(),
                           stabStiffness);
}

void SSPquadUP::formPressureLoad() {
    // Cleared first because the loop accumulates: each node ends two edges, and the method runs
    // again when a pressure changes.
    pressureLoad.Zero();
    for (int edge = 0; edge < 4; ++edge) {
        const double P = edgePressures[edge];
        // Coordinates are read only with a domain; without one the load stays zero.
        if (P == 0 || !getDomain())
            continue;
        const Vector& a = node(edges[edge][0]).getCrds();
        const Vector& b = node(edges[edge][1]).getCrds();
        // Outwards on an edge of a counter-clockwise element, each end taking half.
        const double fx = thickness * P / 2 * (b(1) - a(1));
        // A lower edge from (0, 0) to (2, 0) with unit thickness and pressure 10 gives fx = 0 and
        // fy = -10 at each end, 20 downwards in all, which is the pressure times the length.
        const double fy = -thickness * P / 2 * (b(0) - a(0));
        for (const int end : edges[edge]) {
            pressureLoad(3 * end) += fx;
            pressureLoad(3 * end + 1) += fy;
        }
    }
}

bool SSPquadUP::addStabilizationProduct(std::span<const long double> u,
                                        std::span<long double> f) const {
    // Becomes 0, 1, 3, 4, 6, 7, 9, 10: for i = 5, the second displacement of node 2, it is 3 * 2 +
    // 1 = 7. The list ascends, as the size check of `addHourglassProduct` needs, and its last
    // entry lies below the twelve DOFs.
    std::array<int, 8> displacementDOFs;
    for (int i = 0; i < 8; ++i)
        displacementDOFs[i] = displacementDOF(i);
    return addHourglassProduct(getNodePtrs(), stabStiffness, displacementDOFs, getNumDOF(), u, f);
}

void SSPquadUP::addStiffness(Stiffness which, Matrix& K) const {
    ContinuumElement::addStiffness(which, K);
    // The rows and columns of the pressures receive nothing from the stabilization.
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            K(displacementDOF(i), displacementDOF(j)) += stabStiffness(i, j);
}

void SSPquadUP::addOwnForces(Vector& P) const {
    PoreFluidElement::addOwnForces(P);
    const Vector& u = gather(&Node::getTrialDisp);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            P(displacementDOF(i)) += stabStiffness(i, j) * u(displacementDOF(j));
    // The edge pressures are applied loads, so they enter with the opposite sign to the resisting
    // forces.
    P -= pressureLoad;
}

void SSPquadUP::addOwnForceSensitivity(int gradIndex, Vector& P) {
    addHourglassForceSensitivity(getNodePtrs(), kinematics->volume(0), *laws[0], gradIndex,
                                 gather(&Node::getTrialDisp), displacementDOF, P);
}

int SSPquadUP::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    load.getData(type, loadFactor);
    // Only self weight goes on to the base; another type ends in the failure below, which names
    // the element's tag.
    if (type == ElementalLoad::Type::SelfWeight)
        return ContinuumElement::addLoad(load, loadFactor);
    return fail(-1, "SSPquadUP::addLoad - load type unknown for ele with tag: ", getTag(), "\n");
}

int SSPquadUP::setParameter(Words words, Parameter& parameter) {
    static constexpr std::string_view pressureWords[] = {"pressureUpperSide", "pressureLowerSide",
                                                         "pressureLeftSide", "pressureRightSide"};
    const std::string_view word = wordAt(words, 0);
    if (word == "hPerm")
        return parameter.addObject(HorizontalPermeability, *this, fluid.permeability[0]);
    if (word == "vPerm")
        return parameter.addObject(VerticalPermeability, *this, fluid.permeability[1]);
    // The words, the rows of `edges`, the entries of `edgePressures` and the identifiers from 9 on
    // share one order, so one index serves them all: the left side has index 2 and identifier 11.
    for (int edge = 0; edge < 4; ++edge)
        if (word == pressureWords[edge])
            return parameter.addObject(UpperPressure + edge, *this, edgePressures[edge]);
    return SinglePointUP::setParameter(words, parameter);
}

int SSPquadUP::updateParameter(int parameterID, Information& info) {
    // These identifiers are consecutive, 3 and 4, so their difference from the first is the index
    // 0 or 1.
    if (parameterID == HorizontalPermeability || parameterID == VerticalPermeability) {
        fluid.permeability[parameterID - HorizontalPermeability] = info.doubleValue;
        return 0;
    }
    if (UpperPressure <= parameterID && parameterID <= RightPressure) {
        edgePressures[parameterID - UpperPressure] = info.doubleValue;
        // `addOwnForces` reads the stored load, so a new pressure would have no effect until it is
        // formed again. `givenPressures` keeps its value.
        formPressureLoad();
        return 0;
    }
    return SinglePointUP::updateParameter(parameterID, info);
}

/// The record of its kind, then the factor of the pressure stabilization, the edge pressures in
/// force, the Rayleigh factors and the stabilization row by row.
int SSPquadUP::transfer(Transfer& io) {
    MemberKey key = io.keyOf(laws[0]);
    if (const int result =
            io.vector(getDbTag(), tagField(), thickness, fluid.bulk, fluid.rho,
                      fluid.permeability[0], fluid.permeability[1], porosity, bodyForceFields(),
                      givenPressures, key, alpha, edgePressures, rayleigh, stabStiffness);
        result < 0)
        return failure(io).beforeTag("Vector", result);
    if (const int result = transferNodesAndMaterial(io, key); result < 0)
        return result;
    if (io.receiving())
        receivedPorosity();
    const bool nodesWentBack =
        io.receiving() && getDomain() && !kinematics->isMeasured(getNodePtrs());
    // `pressureLoad` is not in the record, so an element with a domain whose geometry still holds
    // forms it here from the pressures received; `connect` forms it whenever it runs.
    if (io.receiving() && getDomain() && !nodesWentBack)
        formPressureLoad();
    return connectAfterReceipt(io, nodesWentBack);
}

} // namespace velmora
