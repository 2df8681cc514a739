#pragma once

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

#include <span>
#include <vector>

namespace velmora {

class AnalysisModel;

/// An orthonormal basis of the forces that the Lagrange multipliers apply, the columns of Cᵀ at
/// the DOFs, a part for each set of multipliers that share equations: those of one rigid floor
/// have none of the next floor's. Taking a force along it out leaves what the constrained model,
/// its DOFs moving as the constraints let them, must balance: the force on the motions that
/// constraints Transformation keeps.
class ConstraintForces {
public:
    /// Of the multipliers at `multipliers`, of a system of `numEquations`; none where a
    /// decomposition fails. `tangents`, where given, are the elements' stiffnesses in the model's
    /// order, as formed already.
    void form(AnalysisModel& model, const ID& multipliers, int numEquations,
              const std::vector<Matrix>* tangents = nullptr);
    bool empty() const { return parts.empty(); }
    /// Takes the constraints' forces out of a force, or out of two at once.
    void remove(Vector& force) const;
    void remove(Vector& first, Vector& second) const;
    /// The same for each of `forces`, of the equations of the system, four side by side: each
    /// comes out as `remove` gives it alone.
    void removeFromEach(std::span<double* const> forces) const;
    /// The size of the part of a force along the basis, |Qᵀ·f|, which bounds every entry of what
    /// `remove` takes out of it; half the work of taking it out.
    double sizeAlong(const Vector& force) const;
    /// The same for each of `forces`, four side by side, into `sizes`: each as `sizeAlong` gives
    /// it.
    void sizesAlong(std::span<const double* const> forces, double* sizes) const;
    /// The sum of `weights` over the equations that the constraints join, counted once a part.
    double sumOver(const Vector& weights) const;
    /// The round-off that taking the constraints' forces out of a force carries over from the
    /// round-off `roundOff` of its entries: Σ |P|·r over the equations that the constraints
    /// join, P the projection that `remove` applies.
    void carryRoundOff(Vector& roundOff) const;
    /// The part of `x`, of `n` equations, along the constraints' forces, in extended precision:
    /// what `remove` takes out of it.
    /// With `weights`, the part of least length weighed by them that holds the constraints.
    void along(const double* x, int n, std::vector<long double>& part,
               const Vector* weights = nullptr) const;
    /// How many forces the basis holds.
    int count() const;
    /// Each force of the basis over the `numEquations` equations, a column each.
    Matrix forces(int numEquations) const;
    /// The columns of Cᵀ as the multipliers' elements give them, a column a multiplier, over the
    /// `numEquations` equations.
    Matrix columns(int numEquations) const;

private:
    void remove(Vector& force, Vector* other) const;
    struct Part {
        std::vector<int> equations;
        std::size_t basis = 0; ///< of `bases`, a row an equation
        Matrix forces;         ///< the columns of Cᵀ as the multipliers' elements give them
    };
    std::vector<Part> parts;
    /// The orthonormal bases of the parts: parts whose forces are the same, bit for bit, as each
    /// floor's of a building whose floors repeat, share one.
    std::vector<Matrix> bases;
    const Matrix& basisOf(const Part& part) const { return bases[part.basis]; }
    /// The columns of every part's basis, or of its forces, side by side, each at its equations.
    Matrix gathered(bool ofBases, int numEquations) const;
};

} // namespace velmora
