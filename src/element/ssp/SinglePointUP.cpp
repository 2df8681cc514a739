/*
 * Subtracts a pressure-gradient term, scaled by alpha, from the pressure entries of the fluid mass
 * that the base class adds first.
 */
#include "element/ssp/SinglePointUP.h"

namespace velmora {

void SinglePointUP::addFluidMass(Matrix& M) const {
    PoreFluidElement::addFluidMass(M);
    const int dimension = kinematics->dimension();
    for (int point = 0; point < kinematics->numPressurePoints(); ++point) {
        const std::span<const double> G = kinematics->flowGradients(point);
        const int numNodes = static_cast<int>(G.size()) / dimension;
        const double share = alpha * kinematics->pressureVolume(point);
        for (int a = 0; a < numNodes; ++a)
            for (int b = 0; b < numNodes; ++b) {
                // G runs node by node: 24 values in 3 dimensions give 8 nodes, and node 2 starts
                // at G[6].
                double product = 0;
                for (int k = 0; k < dimension; ++k)
                    product += G[dimension * a + k] * G[dimension * b + k];
                // Nodal gradients of shape functions that sum to one cancel, so a uniform pressure
                // rate gets nothing from this term.
                M(PoreFluid::pressureDOF(*kinematics, a), PoreFluid::pressureDOF(*kinematics, b)) -=
                    share * product;
            }
    }
}

} // namespace velmora
