#include "material/nd/DimensionForm.h"

#include "core/Error.h"
#include "material/nd/Voigt.h"

#include <Eigen/LU>

namespace velmora {

namespace {

template <int... Positions>
constexpr std::array<int, sizeof...(Positions)> positions{Positions...};

constexpr int mostCondensed = 4;
using Block = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, mostCondensed, 6>;

/// A residual at this fraction of the terms that make up the stress cannot be improved.
constexpr double roundOff = 1e-15;
/// A search that runs out of passes is accepted with a residual at this fraction of the stress.
constexpr double negligible = 1e-8;

/// D_CC⁻¹ B. Full pivoting leaves a component without stiffness where it is.
Block solveCondensed(const DimensionForm& form, DimensionForm::Values tangent, const Block& B) {
    const Block Dcc = view<6, 6>(tangent)(form.condensed, form.condensed);
    if (Dcc.size() == 1 && Dcc(0, 0) != 0)
        return B / Dcc(0, 0);
    return Dcc.fullPivLu().solve(B);
}

} // namespace

namespace forms {

// The condensed components stand in the order in which the adapters save them.
const DimensionForm threeDimensional{"ThreeDimensional", "3D", positions<0, 1, 2, 3, 4, 5>, {}};
const DimensionForm planeStress{"PlaneStress", "PlaneStress2D", positions<0, 1, 3>,
                                positions<2, 5, 4>};
const DimensionForm planeStrain{"PlaneStrain", "PlaneStrain2D", positions<0, 1, 3>, {}};
const DimensionForm axiSymmetric{"AxiSymmetric", "AxiSymmetric2D", positions<0, 1, 2, 3>, {}};
const DimensionForm plateFiber{"PlateFiber", "PlateFiber", positions<0, 1, 3, 4, 5>, positions<2>};
const DimensionForm beamFiber{"BeamFiber", "BeamFiber", positions<0, 3, 5>, positions<1, 2, 4>};
const DimensionForm beamFiber2d{"BeamFiber2d", "BeamFiber2d", positions<0, 3>,
                                positions<1, 2, 5, 4>};

const DimensionForm* named(std::string_view word) {
    if (word == "TimoshenkoFiber")
        return &beamFiber;
    if (word == "TimoshenkoFiber2d")
        return &beamFiber2d;
    for (const DimensionForm* form : {&threeDimensional, &planeStress, &planeStrain, &axiSymmetric,
                                      &plateFiber, &beamFiber, &beamFiber2d})
        if (form->isNamed(word))
            return form;
    return nullptr;
}

} // namespace forms

bool DimensionForm::place(const Vector& components, SolidComponents& solid) const {
    if (components.Size() < order()) {
        report("NDMaterial::setTrialStrain -- a ", type, " material needs ", order(),
               " strain components\n");
        return false;
    }
    for (int i = 0; i < order(); ++i)
        solid[retained[i]] = components(i);
    return true;
}

const Vector& DimensionForm::retain(Values solid, Vector& result) const {
    for (int i = 0; i < order(); ++i)
        result(i) = solid[retained[i]];
    return result;
}

const Matrix& DimensionForm::condense(Values tangent, Matrix& result) const {
    const auto D = view<6, 6>(tangent);
    Eigen::Map<Eigen::MatrixXd> K(result.data(), order(), order());
    K = D(retained, retained);
    if (!condensed.empty()) {
        const Block X = solveCondensed(*this, tangent, D(condensed, retained));
        K -= D(retained, condensed).lazyProduct(X);
    }
    return result;
}

SolidComponents DimensionForm::relief(Values tangent, Values q) const {
    SolidComponents change{};
    if (!condensed.empty())
        view<6>(change)(condensed) = -solveCondensed(*this, tangent, view<6>(q)(condensed)).col(0);
    return change;
}

DimensionForm::Outcome DimensionForm::balance(const Law& law, const CondensationLimits& limits,
                                              SolidComponents& strain) const {
    double tolerance = limits.tolerance;
    double smallestResidual = 0;
    bool wasTolerable = false;
    SolidComponents step{};
    for (int pass = 1;; ++pass) {
        const auto [failed, stress, tangent] = law(strain);
        if (failed)
            return Outcome::LawFailed;
        if (condensed.empty())
            return Outcome::Converged;

        const double residual = view<6>(stress)(condensed).norm();
        if (pass == 1)
            tolerance += limits.relativeTolerance * residual;
        const double terms = view<6, 6>(tangent).norm() * view<6>(strain).norm();
        // The pass that first meets the tolerance is still followed by its correction.
        const bool tolerable = residual <= tolerance;
        if (residual <= roundOff * terms || (tolerable && wasTolerable))
            return Outcome::Converged;
        if (pass >= limits.maxPasses)
            return tolerable || residual <= negligible * view<6>(stress).norm()
                       ? Outcome::Converged
                       : Outcome::NotConverged;
        wasTolerable = wasTolerable || tolerable;

        // A full step can leap back and forth over the elastic range; half of it is then taken
        // back.
        if (pass > 1 && residual >= smallestResidual) {
            view<6>(step) /= 2;
            view<6>(strain) -= view<6>(step);
        } else {
            smallestResidual = residual;
            step = relief(tangent, stress);
            view<6>(strain) += view<6>(step);
        }
    }
}

} // namespace velmora
