/*
 * Integrates the pore fluid's share of an element's mass, damping and load over the pressure
 * points of its `Kinematics`. The methods add to the matrix or vector they are given and clear
 * nothing, so a caller that wants the fluid's terms alone must pass zeros. Rows and columns are
 * found through `pressureDOF`, which lets nodes with and without a pressure stand in the same
 * element.
 */
#include "element/continuum/up/PoreFluid.h"

#include "core/Matrix.h"
#include "core/Vector.h"
#include "element/continuum/Kinematics.h"

namespace velmora {

// In plane strain, a node whose first DOF is 6 has its pressure at 6 + 2 = 8. The node must carry
// a pressure: for one with displacements alone, the sum lands on the next node's first DOF or past
// the end.
int PoreFluid::pressureDOF(const Kinematics& kinematics, int node) {
    return kinematics.firstDOFs()[static_cast<std::size_t>(node)] + kinematics.dimension();
}

void PoreFluid::addCompressibility(const Kinematics& kinematics, Matrix& M) const {
    for (int point = 0; point < kinematics.numPressurePoints(); ++point) {
        const std::span<const double> N = kinematics.pressureShapeValues(point);
        // `bulk` is a divisor and defaults to 0, so it has to be set before this runs.
        const double share = porosity * kinematics.pressureVolume(point) / bulk;
        for (std::size_t a = 0; a < N.size(); ++a)
            for (std::size_t c = 0; c < N.size(); ++c)
                M(pressureDOF(kinematics, int(a)), pressureDOF(kinematics, int(c))) -=
                    N[a] * N[c] * share;
    }
}

void PoreFluid::addCouplingAndFlow(const Kinematics& kinematics, Matrix& C) const {
    const int dimension = kinematics.dimension();
    const std::span<const int> firstDOFs = kinematics.firstDOFs();
    const std::span<const int> directions = kinematics.directions();
    for (int point = 0; point < kinematics.numPressurePoints(); ++point) {
        const std::span<const double> N = kinematics.pressureShapeValues(point);
        const std::span<const double> dN = kinematics.couplingGradients(point);
        const std::span<const double> G = kinematics.flowGradients(point);
        const double dV = kinematics.couplingVolume(point);
        // The two counts may differ: with nine displacement nodes in the plane, `dN` has 18
        // entries, giving 18 / 2 = 9, while `N` has 4 for the corners.
        const int numNodes = static_cast<int>(dN.size()) / dimension;
        const int numPressureNodes = static_cast<int>(N.size());
        for (int c = 0; c < numPressureNodes; ++c) {
            const int pc = pressureDOF(kinematics, c);
            for (int a = 0; a < numNodes; ++a) {
                for (int k = 0; k < dimension; ++k) {
                    const int u = firstDOFs[a] + directions[k];
                    const double coupling = dN[dimension * a + k] * N[c] * dV;
                    // Both halves are written with the same value, which keeps the damping
                    // symmetric.
                    C(u, pc) -= coupling;
                    C(pc, u) -= coupling;
                }
            }
            for (int a = 0; a < numPressureNodes; ++a) {
                double flow = 0;
                for (int k = 0; k < dimension; ++k)
                    flow += permeability[k] * G[dimension * a + k] * G[dimension * c + k];
                // The flow is weighted by the pressure volume, not by the `dV` of the coupling,
                // because the kinematics supplies the two separately.
                C(pressureDOF(kinematics, a), pc) -= flow * kinematics.pressureVolume(point);
            }
        }
    }
}

void PoreFluid::addWeight(const Kinematics& kinematics, const Vec3& acceleration, Vector& P) const {
    const int dimension = kinematics.dimension();
    for (int point = 0; point < kinematics.numPressurePoints(); ++point) {
        const std::span<const double> G = kinematics.flowGradients(point);
        const double dV = kinematics.pressureVolume(point);
        const int numNodes = static_cast<int>(kinematics.pressureShapeValues(point).size());
        for (int a = 0; a < numNodes; ++a) {
            double drive = 0;
            for (int k = 0; k < dimension; ++k)
                drive += acceleration[k] * permeability[k] * G[dimension * a + k];
            P(pressureDOF(kinematics, a)) += dV * rho * drive;
        }
    }
}

} // namespace velmora
