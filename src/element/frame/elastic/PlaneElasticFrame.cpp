/*
 * Gives a plane elastic frame element its basic stiffness, the fixed-end forces of a temperature
 * load, its printing and its record. Member loads other than temperature go on to ElasticFrame.
 * Stiffness and temperature forces are formed from the one set of parameters, and the forces add
 * up in fixedEndForces over successive loads.
 */
#include "element/frame/elastic/PlaneElasticFrame.h"

#include "core/channel/Transfer.h"
#include "domain/loads/ElementalLoad.h"

namespace velmora {

BasicMatrix PlaneElasticFrame::basicStiffness() const {
    BasicMatrix kb(layout.numBasic);
    kb(FrameLayout::axial, FrameLayout::axial) = parameters.E * parameters.A / L;
    setBendingStiffness(kb, layout.planes.front(), parameters.E * parameters.I, factors);
    return kb;
}

int PlaneElasticFrame::addLoad(ElementalLoad& load, double loadFactor) {
    int type = 0;
    const Vector& data = load.getData(type, loadFactor);
    if (type == ElementalLoad::Type::Beam2dTemp)
        return addTemperatureLoad(data, loadFactor);
    return ElasticFrame::addLoad(load, loadFactor);
}

/// The fixed-end forces cancel the thermal strain and curvature at every section.
int PlaneElasticFrame::addTemperatureLoad(const Vector& temperatures, double loadFactor) {
    enum { TopI, BottomI, TopJ, BottomJ };
    const auto& [A, E, I, alpha, d] = parameters;
    const double differenceI = temperatures(TopI) - temperatures(BottomI);
    const double differenceJ = temperatures(TopJ) - temperatures(BottomJ);

    // Equal temperatures at top and bottom need no depth, so a zero d is refused just when there
    // is a gradient. Nothing has been added to the forces by then.
    if (differenceI != 0 || differenceJ != 0) {
        if (d == 0)
            return fail(-1, getClassType(), "::addLoad() -- a temperature gradient needs the ",
                        "depth d of element with tag: ", getTag(), "\n");
        const BendingPlane& plane = layout.planes.front();
        const double momentPerDegree = loadFactor * E * I * alpha / d;
        fixedEndForces(plane.momentI) -= momentPerDegree * differenceI;
        fixedEndForces(plane.momentJ) += momentPerDegree * differenceJ;
    }
    const double sum =
        temperatures(TopI) + temperatures(BottomI) + temperatures(TopJ) + temperatures(BottomJ);
    fixedEndForces(FrameLayout::axial) -= loadFactor * E * A * alpha * sum / 4;
    return 0;
}

std::vector<FrameElement::Property> PlaneElasticFrame::properties() {
    return {{"E", &parameters.E}, {"A", &parameters.A}, {"I", &parameters.I}};
}

void PlaneElasticFrame::Print(VLM_Stream& out, int flag) {
    if (flag == -1)
        printConnectivity(out, 0, 0);
    else
        printState(out);
}

int PlaneElasticFrame::transferWith(Transfer& io, std::span<double> further) {
    auto& [A, E, I, alpha, d] = parameters;
    MemberKey key = io.keyOf(crdTransf);
    // One call both sends and receives, so the order of the arguments is the layout of the record.
    const int result = io.vector(getDbTag(), A, E, I, rho, cMass, tagField(), externalNodes, key,
                                 alpha, d, rayleigh, further);
    return finishTransfer(io, result, key);
}

} // namespace velmora
