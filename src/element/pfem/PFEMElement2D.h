#pragma once

#include "element/pfem/PFEMElement.h"

#include <array>

namespace velmora {

/// The fluid of a particle-method element: density, dynamic viscosity and body acceleration.
struct PFEMFluid {
    double rho = 0, mu = 0, b1 = 0, b2 = 0, b3 = 0;
};

/// A fluid triangle of three nodes and a thickness, with linear shape functions whose derivatives
/// follow the nodes as they move. J is twice the signed area times the thickness: a clockwise
/// node order makes it negative, and the matrices with it.
class PFEMTriangle : public PFEMElement {
public:
    int update() override;
    /// M a + C w less the body force, where w holds the fluid velocities and the pressure nodes'
    /// rates, and a the fluid accelerations and, with a single pressure DOF, the pressure rate's.
    const Vector& getResistingForceIncInertia() const override;
    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;
    int transfer(Transfer& io) override;

    double jacobian() const { return J; }
    const std::array<double, 3>& shapeDerivativesX() const { return gradX; }
    const std::array<double, 3>& shapeDerivativesY() const { return gradY; }

protected:
    PFEMTriangle(int tag, int classTag, std::array<int, 3> nodes, const PFEMFluid& fluid,
                 double thickness, int pressureDOFs);

    /// The viscous block over the fluid velocities, for every pair of nodes: into `K` assigned, or
    /// added with the volumetric correction c (zero for none).
    template <class Put>
    void putViscousBlock(Put put, double c) const;
    /// The damping of the residual; by default `getDamp`.
    virtual const Matrix& residualDamping() const { return getDamp(); }

    PFEMFluid fluid;
    double thickness;
    std::array<double, 3> gradX{}, gradY{};
    double J = 0;
};

/// The triangle whose pressure nodes carry the pressure and its projected gradient, which
/// stabilises the pressure equation with the factor tau = 1 / (rho/dt + mu/(J/2)); dt is the step
/// of the running transient analysis.
class PFEMElement2D final : public PFEMTriangle {
public:
    static constexpr int classTag = 133;

    PFEMElement2D(int tag, std::array<int, 3> nodes, const PFEMFluid& fluid, double thickness = 1);

    const char* getClassType() const override { return "PFEMElement2D"; }

    const Matrix& getMass() const override;
    const Matrix& getDamp() const override { return fillDamp(); }
    /// The damping with the viscous block over the velocities; it replaces the last matrix.
    const Matrix& getDampWithK() const;

private:
    const Matrix& residualDamping() const override { return getDampWithK(); }
    Matrix& fillDamp() const;
    double tau() const;
};

/// The triangle of a slightly compressible fluid of bulk modulus kappa: each pressure node has
/// the pressure only, a lumped compressibility term takes the place of the stabilisation, and
/// the damping holds the viscous terms with their volumetric correction.
class PFEMElement2DCompressible final : public PFEMTriangle {
public:
    static constexpr int classTag = 142;
    static constexpr double defaultKappa = 2.2e9;

    PFEMElement2DCompressible(int tag, std::array<int, 3> nodes, const PFEMFluid& fluid,
                              double thickness = 1, double kappa = defaultKappa);

    const char* getClassType() const override { return "PFEMElement2DCompressible"; }

    const Matrix& getMass() const override;
    const Matrix& getDamp() const override;

private:
    double kappa;
};

} // namespace velmora
