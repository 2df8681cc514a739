#pragma once

#include "element/continuum/up/PoreFluidElement.h"
#include "element/ssp/SinglePointElement.h"

namespace velmora {

/// A stabilized single-point element of a saturated soil, in the u-p form of
/// `PoreFluidElement`: its storage is n/K_f, from the porosity n = e/(1 + e), and its mass holds
/// a stabilization of the pressure field, -α ∫ ∇N·∇Nᵀ dV over the kinematics' pressure points,
/// which keeps the pressures of the one-point element from checkering. It keeps the geometry of
/// the last `setDomain`, wherever the nodes are now, and every Rayleigh stiffness term takes the
/// current stiffness.
class SinglePointUP : public SinglePointElement<PoreFluidElement<ContinuumElement>> {
public:
    /// Every Rayleigh stiffness term takes the current stiffness.
    bool dampsWithCommittedTangent() const override { return false; }

    void Print(VLM_Stream& stream, int) override { printNodes(stream); }

protected:
    template <class... ElementArguments>
    SinglePointUP(double voidRatio, double alpha, const PoreFluid& fluid,
                  ElementArguments&&... arguments)
        : SinglePointElement(fluid, std::forward<ElementArguments>(arguments)...),
          porosity(voidRatio / (1 + voidRatio)), alpha(alpha) {
        this->fluid.porosity = porosity;
    }

    bool followNodes() const override { return true; }
    void addFluidMass(Matrix& M) const override;
    /// Gives the fluid the porosity of a received record.
    void receivedPorosity() {
        fluid.porosity = porosity;
        fluidChanged();
    }

    double porosity, alpha;
};

} // namespace velmora
