#pragma once

#include "core/numeric/Vec3.h"
#include "domain/Node.h"

namespace velmora {

/// The two nodes of a zero-length element or a link, for what the second does against the first.
struct NodePair {
    /// A value for each DOF of a node, then zeros.
    using Motion = std::array<double, 6>;

    const Node& first;
    const Node& second;

    bool haveEqualDOF() const { return first.getNumberDOF() == second.getNumberDOF(); }

    Vec3 chord() const { return Vec3::leading(second.getCrds()) - Vec3::leading(first.getCrds()); }

    /// True when they are too far apart, for the size of their coordinates, to count as one point.
    bool areApart() const {
        constexpr double tolerance = 1e-6;
        return chord().norm() >
               tolerance * std::max(first.getCrds().Norm(), second.getCrds().Norm());
    }

    static bool isZero(const Motion& motion) {
        return std::ranges::all_of(motion, [](double value) { return value == 0; });
    }

    /// The difference in a quantity such as `&Node::getTrialDisp`.
    Motion relative(const Vector& (Node::*quantity)() const) const {
        const Vector& from = (first.*quantity)();
        const Vector& to = (second.*quantity)();
        return tabulate([&](int dof) { return to(dof) - from(dof); });
    }

    Motion relativeDispSensitivity(int gradIndex) const {
        return tabulate([&](int dof) {
            return second.getDispSensitivity(dof + 1, gradIndex) -
                   first.getDispSensitivity(dof + 1, gradIndex);
        });
    }

private:
    template <class ValueAt>
    Motion tabulate(ValueAt valueAt) const {
        Motion motion{};
        const int count = std::min(
            {first.getNumberDOF(), second.getNumberDOF(), static_cast<int>(motion.size())});
        for (int dof = 0; dof < count; ++dof)
            motion[dof] = valueAt(dof);
        return motion;
    }
};

/// The deformation that one row of a matrix filled by `LocalAxes::setRelativeMotion` measures.
inline double deformationOf(const Matrix& rows, int row, const NodePair::Motion& motion) {
    const int j = rows.noCols() / 2;
    double sum = 0;
    for (int dof = 0; dof < j; ++dof)
        sum += rows(row, j + dof) * motion[dof];
    return sum;
}

} // namespace velmora
