#pragma once

#include "element/pfem/PFEMElement2D.h"

namespace velmora {

/// The fluid triangle with a bubble enrichment of the velocity, condensed out: it leaves a
/// pressure-pressure matrix L and a pressure load Fp that stabilise the pressure equation. Each
/// pressure node has the pressure only; a bulk modulus kappa gives the pressure a mass, none when
/// it is not positive. Viscosity enters the residual only. J is twice the signed area, without
/// the thickness, and d = dJ/dx over the six current coordinates (x1, y1, x2, y2, x3, y3).
///
/// The resisting force has sensitivities to mu, rho, bx and by and to the nodal coordinates; that
/// of the viscous term to the coordinates keeps only its dependence on J.
class PFEMElement2DBubble final : public PFEMElement {
public:
    static constexpr int classTag = 143;

    PFEMElement2DBubble(int tag, std::array<int, 3> nodes, const PFEMFluid& fluid,
                        double thickness = 1,
                        double kappa = PFEMElement2DCompressible::defaultKappa);

    const char* getClassType() const override { return "PFEMElement2DBubble"; }

    int update() override;

    const Matrix& getMass() const override;
    const Matrix& getDamp() const override;
    const Vector& getResistingForceIncInertia() const override;

    int displaySelf(Renderer& renderer, int displayMode, float fact, Words modes) override;

    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int parameterID, Information& info) override;
    int activateParameter(int parameterID) override;
    const Vector& getResistingForceSensitivity(int gradIndex) override;
    bool formsForceSensitivity() const override { return true; }
    bool givesSensitivity(int) const override { return true; }
    const Matrix& getDampSensitivity(int) override { return workMatrix(); }
    const Matrix& getMassSensitivity(int) override { return workMatrix(); }
    int commitSensitivity(int, int) override { return 0; }

    /// The element records nothing: it is made again from the script.
    int transfer(Transfer&) override { return 0; }

    double jacobian() const { return J; }
    const std::array<double, 6>& areaDerivatives() const { return d; }

private:
    enum ParameterID { None, Mu, Rho, Bx, By };

    using Vec6 = std::array<double, 6>;

    /// What the matrices and the residual share, for the current geometry.
    struct Terms {
        double m, mp, beta;
        /// G_b, a column per node.
        std::array<std::array<double, 3>, 2> Gb;
        Vec6 g;
        std::array<double, 2> fb;
    };
    Terms terms() const;
    /// Kv V for the fluid velocities V.
    Vec6 viscousForce(const Vec6& V) const;
    Vec6 fluidVector(const Vector& (Node::*quantity)() const) const;

    PFEMFluid fluid;
    double thickness, kappa;
    double J = 0;
    Vec6 d{};
    ParameterID parameterID = None;
};

} // namespace velmora
