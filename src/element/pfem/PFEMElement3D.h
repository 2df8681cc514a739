#pragma once

#include "element/pfem/PFEMElement2D.h"

namespace velmora {

/// The fluid tetrahedron of four nodes, with linear shape functions: each pressure node carries
/// the pressure and its projected gradient, which stabilise the pressure equation with the factor
/// tau = 1 / (8 mu / (3 h²) + rho/dt), h the edge of the cube of the tetrahedron's volume. J is
/// six times the signed volume.
class PFEMElement3D final : public PFEMElement {
public:
    static constexpr int classTag = 141;

    PFEMElement3D(int tag, std::array<int, 4> nodes, const PFEMFluid& fluid);

    const char* getClassType() const override { return "PFEMElement3D"; }

    int update() override;

    const Matrix& getMass() const override;
    const Matrix& getDamp() const override { return fillDamp(); }
    /// The damping with the viscous block over the velocities; it replaces the last matrix.
    const Matrix& getDampWithK() const;
    const Vector& getResistingForceIncInertia() const override;

    /// The element records nothing: it is made again from the script.
    int transfer(Transfer&) override { return 0; }

    double jacobian() const { return J; }
    /// The derivative of the shape function of node a (from 0) along axis k.
    double shapeDerivative(int a, int k) const { return grad[a][k]; }

private:
    Matrix& fillDamp() const;
    double tau() const;

    PFEMFluid fluid;
    std::array<std::array<double, 3>, 4> grad{};
    double J = 0;
};

} // namespace velmora
