#pragma once

#include "element/ssp/SinglePointUP.h"

namespace velmora {

/// The stabilized single-point quadrilateral of `SSPquad` for a saturated soil in plane strain, in
/// the u-p form of `SinglePointUP`: each node has the two displacements of the skeleton and then
/// the time integral of the pore pressure. Its fluid terms, the stabilization of the pressure
/// field among them, are those of the one point at the centre, where every N is 1/4 (McGann,
/// Arduino and Mackenzie-Helnwein, 2015). Positive edge pressures push their edges outwards, over
/// the thickness.
class SSPquadUP final : public SinglePointUP {
public:
    static constexpr int classTag = 120;
    using NodeTags = std::array<int, 4>;

    struct Parameters {
        double thickness = 0;
        double voidRatio = 0;
        double alpha = 0; ///< of the pressure stabilization
        Vec3 bodyForce;
        /// On the upper, lower, left and right edges.
        std::array<double, 4> edgePressures{};
    };

    SSPquadUP() : SSPquadUP(0, {}, Parameters{}, PoreFluid{}) {}
    /// `fluid.bulk` must be positive and the void ratio above -1.
    SSPquadUP(int tag, const NodeTags& nodeTags, const NDMaterial& material,
              const Parameters& parameters, const PoreFluid& fluid);

    const char* getClassType() const override { return "SSPquadUP"; }

    int addLoad(ElementalLoad& load, double loadFactor) override;
    using ContinuumElement::addLoad;

    /// Also "hPerm", "vPerm" and the edge pressures "pressureUpperSide", "pressureLowerSide",
    /// "pressureLeftSide" and "pressureRightSide".
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;

    int transfer(Transfer& io) override;

private:
    enum ParameterID {
        HorizontalPermeability = 3,
        VerticalPermeability = 4,
        UpperPressure = 9,
        RightPressure = 12
    };

    SSPquadUP(int tag, const NodeTags& nodeTags, const Parameters& parameters,
              const PoreFluid& fluid);

    int connect() override;
    void addStiffness(Stiffness which, Matrix& K) const override;
    void addOwnForces(Vector& P) const override;
    void addOwnForceSensitivity(int gradIndex, Vector& P) override;
    void formStabilization() override;
    bool addStabilizationProduct(std::span<const long double> u,
                                 std::span<long double> f) const override;
    double getThickness() const override { return thickness; }

    void formPressureLoad();
    /// The element's DOF of the i-th of the eight displacements.
    static int displacementDOF(int i) { return 3 * (i / 2) + i % 2; }

    double thickness;
    std::array<double, 4> givenPressures, edgePressures;
    Matrix stabStiffness = Matrix(8, 8);
    Vector pressureLoad = Vector(12);
};

} // namespace velmora
