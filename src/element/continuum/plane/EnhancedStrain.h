#pragma once

#include "element/continuum/Isoparametric.h"

namespace velmora {

/// The bilinear quad's kinematics with an incompatible strain of four parameters α added: at a
/// point (ξ, η) of Jacobian determinant j, ξ / j times the first row of J⁻¹ at the centre for α1
/// and α2, η / j times its second row for α3 and α4, each row placed as the gradient of a
/// displacement in x and in y (Simo and Rifai, 1990). `setTrialStrains` solves for the α at which
/// the stresses do no work on the incompatible field, by Newton's method from the last α; the
/// stiffness is condensed to the nodes. α is held twice, so that a discarded trial does not leave
/// the next one to start from afar.
class EnhancedStrain final : public Isoparametric<Quad4, quadrature::gauss2x2> {
public:
    using Parameters = std::array<double, 4>;

    bool measure(Nodes nodes, double thickness) override;
    /// Fails when the iteration does not converge or the materials give no stiffness against α.
    int setTrialStrains(Nodes nodes, Materials materials) override;
    void addStiffness(Materials materials, TangentOf tangentOf, Matrix& K) const override;
    /// The condensed K·u with B, the enhanced fields and the volumes formed again in extended
    /// precision: K_uu u - K_uα K_αα⁻¹ K_αu u.
    bool multiplyStiffness(Materials materials, TangentOf tangentOf, double thickness, int numDOF,
                           std::span<const long double> u, std::span<long double> f) const override;
    /// The sensitivity of the incompatible parameters is not derived: these refuse.
    bool addForceSensitivity(Nodes, Materials, int, Vector&) const override { return false; }
    bool formsForceSensitivity() const override { return false; }
    int commitStrainSensitivities(Nodes, Materials, int, int) override { return -1; }

    /// The trial parameters, which a record carries as those of the last commit.
    Parameters& parameters() { return alpha; }
    void commit() { committed = alpha; }
    void revert() { alpha = committed; }
    void restart() {
        alpha = committed = {};
        heldAtReceipt = false;
    }
    /// The received parameters are committed, and stay so, with the materials at their committed
    /// states, through the update that follows a restore at the nodes' committed motion: a solve
    /// there would move α, and the materials, by the round-off of its last increment, where the
    /// element that went on keeps them.
    void received() {
        commit();
        heldAtReceipt = true;
    }

private:
    static constexpr int numModes = 4;
    using EnhancedMatrix = FixedMatrix<order, numModes>;
    template <class Real>
    using EnhancedFields = std::array<Eigen::Matrix<Real, order, numModes>, numPoints>;

    /// The enhanced fields at the points of an element whose nodes are at `x`.
    template <class Real>
    static EnhancedFields<Real> enhancedFields(const Eigen::Matrix<Real, 2, Quad4::numNodes>& x);

    std::array<EnhancedMatrix, numPoints> enhanced{};
    Parameters alpha{}, committed{};
    bool heldAtReceipt = false;
};

} // namespace velmora
