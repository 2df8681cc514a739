#include "element/shell/ShellMITC4.h"

#include "element/continuum/SmallMatrices.h"

namespace velmora {

namespace {

constexpr int dofPerNode = 6;
constexpr int size = dofPerNode * Quad4::numNodes;

template <class Real>
using Row = Eigen::Matrix<Real, 1, size>;
template <class Real>
using Corners = Eigen::Matrix<Real, 2, Quad4::numNodes>;

/// The covariant shear strain at the middle of the side from one node to another.
template <class Real>
Row<Real> tyingShear(const Corners<Real>& x, int from, int to) {
    const Eigen::Matrix<Real, 2, 1> side = x.col(to) - x.col(from);
    Row<Real> row = Row<Real>::Zero();
    for (const int end : {from, to}) {
        row(dofPerNode * end + LocalDOF::W) = end == to ? 0.5 : -0.5;
        row(dofPerNode * end + LocalDOF::Theta1) = -side(1) / 4;
        row(dofPerNode * end + LocalDOF::Theta2) = side(0) / 4;
    }
    return row;
}

/// γ13 and γ23 in terms of the local DOFs: the covariant shear strains, interpolated between the
/// middles of opposite sides, turned to the local axes by the inverse transpose of the Jacobian at
/// the point, so that any constant shear strain is reproduced on any quadrilateral.
template <class Real>
Eigen::Matrix<Real, 2, size> assumedShear(const Corners<Real>& x, const NaturalPoint& point) {
    const Real xi = point[0];
    const Real eta = point[1];
    Eigen::Matrix<Real, 2, size> covariant;
    covariant.row(0) = ((1 - eta) * tyingShear(x, 0, 1) + (1 + eta) * tyingShear(x, 3, 2)) / 2;
    covariant.row(1) = ((1 - xi) * tyingShear(x, 0, 3) + (1 + xi) * tyingShear(x, 1, 2)) / 2;
    const Eigen::Matrix<Real, 2, 2> J = x * Quad4::template gradientsIn<Real>(point).transpose();
    return J.transpose().inverse().lazyProduct(covariant);
}

} // namespace

ShellMITC4::ShellMITC4(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section)
    : FlatShell(tag, classTag, nodeTags, quadrature::gauss2x2) {
    takeSection(section);
}

void ShellMITC4::setShearRows(const Projection& projection, int point, const MappedPoint<Quad4>&,
                              StrainMatrix& B) const {
    B.middleRows<2>(firstShear) = assumedShear(projection.x, projection.position(point));
}

void ShellMITC4::setShearRows(const ExtendedProjection& projection, int point,
                              const ExtendedMappedPoint&, ExtendedStrainMatrix& B) const {
    B.middleRows<2>(firstShear) = assumedShear(projection.x, projection.position(point));
}

} // namespace velmora
