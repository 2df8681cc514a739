#pragma once

#include "element/ssp/SinglePointUP.h"

namespace velmora {

/// The stabilized single-point brick of `SSPbrick` for a saturated soil, in the u-p form of
/// `SinglePointUP`: each node has the three displacements of the skeleton and then the time
/// integral of the pore pressure. Its stabilization takes the determinant's coefficients of ξ, η
/// and ζ as they are. The pressure is constant over the element in its storage and in its
/// coupling, through the mean gradient; its flow and the stabilization of the pressure field are
/// integrated at 2 x 2 x 2 Gauss points.
class SSPbrickUP final : public SinglePointUP {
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
    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    /// Also the permeabilities "xPerm", "yPerm" and "zPerm".
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int transfer(Transfer& io) override;

private:
    enum ParameterID { XPermeability = 3, YPermeability = 4, ZPermeability = 6 };

    SSPbrickUP(int tag, const NodeTags& nodeTags, const Parameters& parameters,
               const PoreFluid& fluid);

    int connect() override;
    void addStiffness(Stiffness which, Matrix& K) const override;
    void addOwnForces(Vector& P) const override;
    void addOwnForceSensitivity(int gradIndex, Vector& P) override;
    void formStabilization() override;
    bool addStabilizationProduct(std::span<const long double> u,
                                 std::span<long double> f) const override;

    Matrix stabStiffness = Matrix(24, 24);
};

} // namespace velmora
