/*
 * Adds four strain modes per element to the compatible strain of the bilinear quad and removes
 * their parameters at element level. `measure` must succeed first, since it fills the mode fields
 * that the strain update and `addStiffness` read. `setTrialStrains` then iterates on the
 * parameters until the stresses do no work on the modes, leaving the materials with the strains
 * and tangents used afterwards. Both stiffness methods condense the parameters out, one into a
 * matrix and the other as a product in extended precision.
 */
#include "element/continuum/plane/EnhancedStrain.h"

#include "core/Error.h"
#include "core/Vector.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// An absolute bound on the residual norm. Where large stresses keep round-off above it,
// `negligible` decides at the last pass.
constexpr double tolerance = 1.0e-8;
constexpr int maxPasses = 11;
constexpr int minPasses = 2;
/// A residual this small against the work terms that make it is round-off.
constexpr double negligible = 1e-8;
/// An increment that large is worth a word, though the iteration goes on.
constexpr double hugeIncrement = 1.0e10;

using ModeMatrix = FixedMatrix<4>;

/// Whether the matrix is far enough from singular to be inverted.
template <class Real>
bool isInvertible(const Eigen::Matrix<Real, 4, 4>& K) {
    const Real largest = K.cwiseAbs().maxCoeff();
    // A 4 x 4 determinant grows with the fourth power of the entries, so this test does not depend
    // on units: entries near 1e6 set the bound near 1e12. A zero matrix fails because 0 > 0 is
    // false, and a NaN determinant fails the comparison too.
    return std::abs(K.determinant()) > Real(1e-12) * std::pow(largest, 4) && std::isfinite(largest);
}

} // namespace

template <class Real>
auto EnhancedStrain::enhancedFields(const Eigen::Matrix<Real, 2, Quad4::numNodes>& x)
    -> EnhancedFields<Real> {
    using Square = Eigen::Matrix<Real, 2, 2>;
    const Square centreInverse = Square(x * Quad4::gradientsIn<Real>({0, 0}).transpose()).inverse();
    EnhancedFields<Real> fields;
    for (int p = 0; p < numPoints; ++p) {
        const NaturalPoint& position = quadrature::gauss2x2[p].position;
        const Real j = (x * Quad4::gradientsIn<Real>(position).transpose()).determinant();
        auto& E = fields[p];
        E.setZero();
        for (int mode = 0; mode < 2; ++mode) {
            // Row `mode` of the centre inverse is the gradient of that natural coordinate in
            // space. Dividing by the point's own j cancels the j in its volume, so each mode sums
            // to zero over the four points and a constant stress does no work on it. For a square
            // of side 2 along the axes, the point (0.577, 0.577) gives s = (0.577, 0) for mode 0,
            // hence E(0, 0) = E(2, 1) = 0.577.
            const Eigen::Matrix<Real, 2, 1> s =
                position[mode] / j * centreInverse.row(mode).transpose();
            E(0, 2 * mode) = s(0);
            E(1, 2 * mode + 1) = s(1);
            E(2, 2 * mode) = s(1);
            E(2, 2 * mode + 1) = s(0);
        }
    }
    return fields;
}

bool EnhancedStrain::measure(Nodes nodes, double thickness) {
    if (!Isoparametric::measure(nodes, thickness))
        return false;
    // Depends on the coordinates alone, so it is computed here once and not in each strain update.
    // It waits for the base class to accept the geometry, because it divides by the Jacobian.
    enhanced = enhancedFields<double>(x);
    return true;
}

int EnhancedStrain::setTrialStrains(Nodes nodes, Materials materials) {
    // The exchange clears the flag, so just the first call after a receipt takes this path: the
    // materials go back to their committed state and the parameters stay as they are, without a
    // solve.
    if (std::exchange(heldAtReceipt, false)) {
        for (const auto& material : materials)
            material->revertToLastCommit();
        return 0;
    }
    const FixedVector<size> u = displacements(nodes);
    std::array<FixedVector<order>, numPoints> compatible;
    for (int p = 0; p < numPoints; ++p)
        compatible[p] = SmallStrain<Quad4>::at(points[p]) * u;

    // Works on `alpha` in place: the iteration starts from the last parameters, and an early
    // return on failure leaves those reached so far.
    auto parameters = view<numModes>(alpha);
    for (int pass = 1;; ++pass) {
        FixedVector<numModes> residual = FixedVector<numModes>::Zero();
        FixedMatrix<numModes> Kee = FixedMatrix<numModes>::Zero();
        double terms = 0;
        for (int p = 0; p < numPoints; ++p) {
            FixedVector<order> strain = compatible[p] + enhanced[p] * parameters;
            if (const int result = materials[p]->setTrialStrain(Vector(strain.data(), order));
                result < 0)
                return result;
            const FixedVector<order> stress = view<order>(materials[p]->getStress()) * volume(p);
            const FixedMatrix<order> D = view<order, order>(materials[p]->getTangent()) * volume(p);
            // Newton's method on the condition that the stresses do no work on the modes; `Kee` is
            // the derivative of that work by the parameters.
            residual -= enhanced[p].transpose() * stress;
            Kee += enhanced[p].transpose() * D * enhanced[p];
            terms += enhanced[p].norm() * stress.norm();
        }
        if (!isInvertible(Kee))
            return fail(-1, "EnhancedQuad::update() - no stiffness against the enhanced strain "
                            "parameters\n");
        // The stresses are those before this last increment, which is as small as the residual.
        FixedVector<numModes> increment = Kee.inverse() * residual;
        if (increment(0) > hugeIncrement)
            report("dalpha: ", Vector(residual.data(), numModes),
                   Vector(increment.data(), numModes));
        parameters += increment;
        const double norm = residual.norm();
        // `norm` belongs to the parameters before the increment just added. With a linear
        // material, pass 1 finds the solution and pass 2 confirms it with a residual of round-off
        // size.
        if (pass >= minPasses && norm <= tolerance)
            return 0;
        // The last pass judges the residual relative to the work terms: with `terms` at 1e6, a
        // norm up to 0.01 is accepted.
        if (pass == maxPasses)
            return norm <= negligible * terms
                       ? 0
                       : fail(-1, "Exceeded ", maxPasses - 1,
                              " iterations solving for enhanced strain parameters \n");
    }
}

void EnhancedStrain::addStiffness(Materials materials, TangentOf tangentOf, Matrix& K) const {
    FixedMatrix<size> Kuu = FixedMatrix<size>::Zero();
    FixedMatrix<size, numModes> Kue = decltype(Kue)::Zero();
    FixedMatrix<numModes, size> Keu = decltype(Keu)::Zero();
    FixedMatrix<numModes> Kee = FixedMatrix<numModes>::Zero();
    for (int p = 0; p < numPoints; ++p) {
        const FixedMatrix<order, size> B = SmallStrain<Quad4>::at(points[p]);
        const FixedMatrix<order> D = view<order, order>(tangentOf(*materials[p])) * volume(p);
        Kuu += B.transpose() * D * B;
        // `Kue` and `Keu` are summed separately, since a material tangent need not be symmetric
        // and one is then not the transpose of the other.
        Kue += B.transpose() * D * enhanced[p];
        Keu += enhanced[p].transpose() * D * B;
        Kee += enhanced[p].transpose() * D * enhanced[p];
    }
    // Static condensation, Kuu − Kue Kee⁻¹ Keu. If `Kee` cannot be inverted, the compatible
    // stiffness alone is added.
    if (isInvertible(Kee))
        Kuu -= Kue * (Kee.inverse() * Keu);
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            K(dof(i), dof(j)) += Kuu(i, j);
}

bool EnhancedStrain::multiplyStiffness(Materials materials, TangentOf tangentOf, double thickness,
                                       int numDOF, std::span<const long double> u,
                                       std::span<long double> f) const {
    // `u` may hold several vectors end to end: with `numDOF` 8 and 24 entries, the loop below
    // starts at 0, 8 and 16. A refusal returns before `f` is touched.
    if (!regular || numDOF < dof(size - 1) + 1 || u.size() % numDOF != 0 || f.size() != u.size())
        return false;
    using Long = long double;
    using LongPoint = MappedGradients<Quad4, Long>;
    const LongPoint::Gradients coordinates = x.cast<Long>();
    // The fields are computed anew in long double, as the stored ones carry the rounding of
    // double.
    const EnhancedFields<Long> fields = enhancedFields<Long>(coordinates);
    std::array<Eigen::Matrix<Long, order, size>, numPoints> B;
    std::array<Eigen::Matrix<Long, order, order>, numPoints> D;
    Eigen::Matrix<Long, numModes, numModes> Kee = decltype(Kee)::Zero();
    for (int p = 0; p < numPoints; ++p) {
        const QuadraturePoint& point = quadrature::gauss2x2[p];
        const LongPoint mapped(coordinates, Quad4::gradientsIn<Long>(point.position),
                               Long(point.weight));
        B[p] = SmallStrain<Quad4>::at(mapped);
        D[p] = view<order, order>(tangentOf(*materials[p])).cast<Long>() * mapped.volume *
               Long(thickness);
        Kee += fields[p].transpose() * D[p] * fields[p];
    }
    const bool condensed = isInvertible(Kee);
    const Eigen::Matrix<Long, numModes, numModes> KeeInverse = Kee.inverse();
    // `f` is overwritten, not added to, and entries outside the element's degrees of freedom stay
    // zero. This happens before `u` is read, so the two spans must not overlap.
    std::fill(f.begin(), f.end(), 0.0L);
    for (std::size_t first = 0; first < u.size(); first += numDOF) {
        Eigen::Matrix<Long, size, 1> local;
        for (int i = 0; i < size; ++i)
            local(i) = u[first + dof(i)];
        Eigen::Matrix<Long, size, 1> force = Eigen::Matrix<Long, size, 1>::Zero();
        Eigen::Matrix<Long, numModes, 1> work = Eigen::Matrix<Long, numModes, 1>::Zero();
        for (int p = 0; p < numPoints; ++p) {
            const Eigen::Matrix<Long, order, 1> stress = D[p] * (B[p] * local);
            force += B[p].transpose() * stress;
            work += fields[p].transpose() * stress;
        }
        if (condensed) {
            // These are the parameters that this `u` alone would bring about. The local name hides
            // the member `alpha`, which is left unchanged; subtracting their stresses gives the
            // condensed product without forming the 8 x 8 matrix.
            const Eigen::Matrix<Long, numModes, 1> alpha = KeeInverse * work;
            for (int p = 0; p < numPoints; ++p)
                force -= B[p].transpose() * (D[p] * (fields[p] * alpha));
        }
        for (int i = 0; i < size; ++i)
            f[first + dof(i)] = force(i);
    }
    return true;
}

} // namespace velmora
