#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

class ID;
class Matrix;

/// γ of `terms` rounded operations, each of a unit of double precision: kε/(1 - kε).
double roundOffOf(double terms);

/// Of a pencil (K, M) whose M has no term in the rows z of some DOFs, and a diagonal w no larger
/// than M over the rows m of the others: bounds of what condensing z moves a shape by.
///
/// A shape φ leaves a residual r = K·φ - ρ·M·φ whose rows z, r_z, say how far φ_z is from
/// -K_zz⁻¹·K_zm·φ_m, the part that the eigenvectors have there. The shape φ̃ with that part has
/// the same φ_m and modal mass m, a residual 0 in z and r̃_m = r_m - K_mz·y in m, y = K_zz⁻¹·r_z,
/// and its Rayleigh quotient lies q/m below that of φ, q = r_zᵀ·K_zz⁻¹·r_z. The finite eigenvalues
/// of the pencil are those of K_mm - K_mz·K_zz⁻¹·K_zm over M_mm, so ρ lies within ‖r̃_m‖ in the
/// norm of M_mm⁻¹, no more than in that of w⁻¹, over √m of one, and that of K_mz·y within √(Λ·q),
/// Λ above the largest eigenvalue of w^(-1/2)·K_mm·w^(-1/2), as K_mz·K_zz⁻¹·K_zm ≤ K_mm for K no
/// less than 0.
///
/// Λ bounds K_mz·y through K_mm, whose stiff parts may lie far from the rows without mass: beside
/// them C², C no less than the norm of w^(-1/2)·K_mz·S^(-1/2), bounds it more closely where K_zz
/// ≥ γ·S, as ‖w^(-1/2)·K_mz·y‖² ≤ C²·yᵀ·S·y ≤ C²·r_zᵀ·S⁻¹·r_z / γ², y = K_zz⁻¹·r_z.
///
/// Where the diagonal S of K_zz outweighs what lies beside it once scaled by S^(-1/2) both ways,
/// K_zz ≥ γ·S, γ that scaled matrix's least Gershgorin disc, and q ≤ Σ r_k²/S_kk / γ. Where each
/// element's own block of z, scaled by its diagonal, less a share c of it, factors, K_zz ≥ c·S
/// too, S the sum of the elements' diagonals: a plate's rotations, which their discs do not
/// bound, are bounded so element by element.
class MasslessRows {
public:
    /// Calls its argument with each element's equations, its stiffness and how many of its DOFs
    /// both hold.
    using EachStiffness =
        std::function<void(const std::function<void(const ID&, const Matrix&, int)>&)>;
    /// `weights` w of the rows, 0 in those on which M has no term; `scaling` S, the diagonal of
    /// each row without mass as the elements' diagonals sum, which weighs its residual.
    MasslessRows(std::span<const double> weights, std::span<const double> scaling,
                 const EachStiffness& forEach);
    /// γ, no more than 0 where the discs do not hold.
    double discFloor() const { return floor; }
    /// Λ, infinite where it is not bounded.
    double weighedStiffness() const { return largest; }
    /// C², of the elements that `forEach` walks again; infinite where it is not bounded.
    double coupledStiffness(const EachStiffness& forEach) const;
    /// Of the residual's rows without mass, r_zᵀ·S⁻¹·r_z, infinite where one that is not 0 lies in
    /// a row whose S is not above 0.
    long double weighedByDiagonal(std::span<const long double> residual) const;
    /// Whether K_zz ≥ `share`·S, S as rounded, by the discs or else by each element's own block;
    /// `forEach` is walked again for the latter.
    bool holdsFloor(double share, const EachStiffness& forEach) const;

private:
    std::vector<double> least;
    std::vector<double> rootWeight; ///< w^(-1/2) of the rows with mass
    std::vector<bool> hasMass;
    double floor = 0.0;
    double largest = 0.0;
    double scalingRounding = 0.0; ///< of S as the elements' nonnegative diagonals sum it
};

/// Of a mode of modal mass `modalMass` whose residual in its rows with mass weighs `massWeighed`
/// in w⁻¹: the largest q of r_zᵀ·K_zz⁻¹·r_z that leaves the shift q/m, and its distance
/// √(massWeighed/m) + √(Λ·q/m), within `allowed`, and the distance within `turnLimit` too;
/// below 0 where none does. Taken in extended precision, whose range holds the squares of the
/// doubles' distances and residuals.
long double largestCondensedShift(double modalMass, long double massWeighed, double allowed,
                                  double turnLimit, double weighedStiffness);

} // namespace velmora
