#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

namespace velmora {

class Matrix;
class Vector;

/// A strain or stress in three dimensions: 11, 22, 33, 12, 23, 31, with engineering shear strains.
using SolidComponents = std::array<double, 6>;
/// The matrix that relates two of those, column by column.
using SolidStiffness = std::array<double, 36>;

/// When the search for the condensed strains of a form ends.
struct CondensationLimits {
    double tolerance = 0;         ///< on the norm of the stresses that must vanish
    double relativeTolerance = 0; ///< the same, as a fraction of its first value
    int maxPasses = 0;
};

/// How a three-dimensional law serves a caller with fewer components. Each of the six is either
/// retained (the caller gives its strain), condensed (its stress is zero) or held at zero strain.
struct DimensionForm {
    using Values = std::span<const double>;

    /// The stress and tangent of a law at a strain, unless it has failed.
    struct Evaluation {
        bool failed;
        Values stress, tangent;
    };
    using Law = std::function<Evaluation(const SolidComponents& strain)>;

    enum class Outcome { Converged, LawFailed, NotConverged };

    std::string_view type, alias;
    std::span<const int> retained, condensed;

    int order() const { return static_cast<int>(retained.size()); }
    bool isNamed(std::string_view word) const { return word == type || word == alias; }

    /// Puts the caller's components in their places; false after a message when some are missing.
    bool place(const Vector& components, SolidComponents& solid) const;
    /// Fills `result` with the retained components.
    const Vector& retain(Values solid, Vector& result) const;
    /// Fills `result` with D_RR − D_RC D_CC⁻¹ D_CR.
    const Matrix& condense(Values tangent, Matrix& result) const;

    /// The change of the condensed strains, −D_CC⁻¹ q_C, that cancels the condensed stresses of q.
    SolidComponents relief(Values tangent, Values q) const;

    /// Evaluates the law, by Newton's method on the condensed entries of `strain` where there are
    /// any. The law's last evaluation belongs to the strain that is left.
    Outcome balance(const Law& law, const CondensationLimits& limits,
                    SolidComponents& strain) const;
};

namespace forms {

extern const DimensionForm threeDimensional;
extern const DimensionForm planeStress;  ///< 11, 22, 12
extern const DimensionForm planeStrain;  ///< 11, 22, 12
extern const DimensionForm axiSymmetric; ///< 11, 22, 33 (hoop), 12
extern const DimensionForm plateFiber;   ///< 11, 22, 12, 23, 31
extern const DimensionForm beamFiber;    ///< 11, 12, 31
extern const DimensionForm beamFiber2d;  ///< 11, 12

/// The form that a type word asks for, or null.
const DimensionForm* named(std::string_view word);

} // namespace forms

} // namespace velmora
