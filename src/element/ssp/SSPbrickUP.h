#pragma once

#include "element/continuum/up/PoreFluidElement.h"
#include "element/ssp/SinglePointElement.h"

namespace velmora {

/// The stabilized single-point brick of `SSPbrick` for a saturated soil, in the u-p form of
/// `PoreFluidElement`: each node has the three displacements of the skeleton and then the time
/// integral of the pore pressure. Its stabilization takes the determinant's coefficients of ξ, η
/// and ζ as they are. The pressure is constant over the element in its storage n/K_f, from the
/// porosity n = e/(1 + e), and in its coupling, through the mean gradient; its flow and a
/// stabilization of the pressure field, -α ∫ ∇N·∇Nᵀ dV in the mass, are integrated at 2 x 2 x 2
/// Gauss points. Rayleigh's stiffness terms all take the current stiffness.
class SSPbrickUP final : public SinglePointElement<PoreFluidElement<ContinuumElement>> {
public:
    static constexpr int classTag = 122;
    using NodeTags = std::array<int, 8>;

    struct Parameters {
        double voidRatio = 0;
        double alpha = 0; ///< of the pressure stabilization
        Vec3 bodyForce;
    };

    SSPbrickUP() : SSPbrickUP(0, {}, Parameters{}, PoreFluid{}) {}
    /// `fluid.bulk` must be positive and the void ratio above -1.
    SSPbrickUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
               const Parameters& parameters, const PoreFluid& fluid);

    const char* getClassType() const override { return "SSPbrickUP"; }

    /// Takes `SelfWeight` with three factors.
    /// Every Rayleigh stiffness term takes the current stiffness.
    bool dampsWithCommittedTangent() const override { return false; }

    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    /// Also the permeabilities "xPerm", "yPerm" and "zPerm".
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    void Print(VLM_Stream& stream, int flag) override;
    int transfer(Transfer& io) override;

private:
    enum ParameterID { XPermeability = 3, YPermeability = 4, ZPermeability = 6 };

    SSPbrickUP(int tag, const NodeTags& nodeTags, const Parameters& parameters,
               const PoreFluid& fluid);

    int connect() override;
    /// Keeps the geometry of the last `setDomain`, wherever the nodes are now.
    bool followNodes() const override { return true; }
    void addStiffness(Stiffness which, Matrix& K) const override;
    void addOwnForces(Vector& P) const override;
    void addFluidMass(Matrix& M) const override;

    double porosity, alpha;
    Matrix stabStiffness = Matrix(24, 24);
};

} // namespace velmora
