#include "element/shell/FlatShell.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "material/section/SectionForceDeformation.h"

#include <algorithm>
#include <array>

namespace velmora {

template <class Shape>
template <class Real>
FlatShell<Shape>::BasicProjection<Real>::BasicProjection(std::span<Node* const> nodes,
                                                         const Eigen::Matrix<Real, 3, 3>& axes,
                                                         QuadratureRule rule)
    : axes(axes), rule(rule) {
    for (int a = 0; a < numNodes; ++a) {
        const auto position = view<3>(nodes[a]->getCrds()).template cast<Real>();
        x.col(a) = axes.template topRows<2>() * position;
        offset(a) = axes.row(2).dot(position);
    }
    offset.array() -= offset.template head<numCorners>().mean();
}

template <class Shape>
typename FlatShell<Shape>::Projection FlatShell<Shape>::project(const ShellBasis& basis) const {
    FixedMatrix<3> axes;
    axes.row(0) = view<3>(basis.axis1);
    axes.row(1) = view<3>(basis.axis2);
    axes.row(2) = view<3>(basis.axis3);
    return {getNodePtrs(), axes, layout.rule};
}

template <class Shape>
template <class Real>
std::pair<typename FlatShell<Shape>::template StrainMatrixOf<Real>, Real>
FlatShell<Shape>::strainMatrix(const BasicProjection<Real>& projection, int point) const {
    const auto mapped = projection.map(point);
    // Formed in place of the result, which is not copied.
    std::pair<StrainMatrixOf<Real>, Real> result;
    StrainMatrixOf<Real>& B = result.first;
    B.setZero();
    for (int a = 0; a < numNodes; ++a) {
        auto Ba = B.template middleCols<dofPerNode>(dofPerNode * a);
        const Real Nx = mapped.dN(0, a);
        const Real Ny = mapped.dN(1, a);
        Ba(0, LocalDOF::U) = Nx;
        Ba(1, LocalDOF::V) = Ny;
        Ba(2, LocalDOF::U) = Ny;
        Ba(2, LocalDOF::V) = Nx;
        Ba(firstCurvature, LocalDOF::Theta2) = -Nx;
        Ba(firstCurvature + 1, LocalDOF::Theta1) = Ny;
        Ba(firstCurvature + 2, LocalDOF::Theta1) = Nx;
        Ba(firstCurvature + 2, LocalDOF::Theta2) = -Ny;
        Ba(drilling, LocalDOF::U) = -Ny / 2;
        Ba(drilling, LocalDOF::V) = Nx / 2;
        Ba(drilling, LocalDOF::Theta3) = -mapped.N(a);
    }
    setShearRows(projection, point, mapped, B);
    if constexpr (std::is_same_v<Real, long double>) {
        turnExtended(B, projection);
    } else {
        for (int a = 0; a < numNodes; ++a)
            tieToPlane<LocalDOF>(B.template middleCols<dofPerNode>(dofPerNode * a),
                                 projection.offset(a));
        for (int column = 0; column < size; column += 3)
            B.template middleCols<3>(column) =
                (B.template middleCols<3>(column).lazyProduct(projection.axes)).eval();
    }
    result.second = mapped.volume;
    return result;
}

// Every entry of B is finite where the point's area is, which the strains are kept of: the nodes'
// coordinates are finite then, and the sums and products of a few of their differences and
// inverses in extended precision stay far below its largest. A finite term with a factor 0 is ±0,
// and adding it leaves a sum other than 0 as it stands, and one of 0 a 0 of either sign; the
// extended strains tell no 0 from -0, neither as they gather their entries other than 0 nor in the
// sums of their products, which start at +0. A node on the plane is tied by terms of a factor 0
// alone, and where each axis is a global one or its reverse, each column of B·axes is a column of
// B or its negative: of a plate in a plane of the global axes, a point's strains took 7.9e3
// instructions where every node was tied and every column turned by products, 5.2e3 after.
template <class Shape>
void FlatShell<Shape>::turnExtended(ExtendedStrainMatrix& B,
                                    const ExtendedProjection& projection) const {
    for (int a = 0; a < numNodes; ++a)
        if (projection.offset(a) != 0)
            tieToPlane<LocalDOF>(B.template middleCols<dofPerNode>(dofPerNode * a),
                                 projection.offset(a));
    const Eigen::Matrix<long double, 3, 3>& axes = projection.axes;
    std::array<int, 3> from{-1, -1, -1};
    std::array<bool, 3> reversed{};
    bool alongGlobal = true;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            if (const long double entry = axes(k, j); entry != 0) {
                alongGlobal = alongGlobal && from[j] < 0 && (entry == 1 || entry == -1);
                from[j] = k;
                reversed[j] = entry < 0;
            }
    alongGlobal = alongGlobal && std::find(from.begin(), from.end(), -1) == from.end();
    if (!alongGlobal) {
        for (int column = 0; column < size; column += 3)
            B.template middleCols<3>(column) =
                (B.template middleCols<3>(column).lazyProduct(axes)).eval();
        return;
    }
    if (from == std::array<int, 3>{0, 1, 2} &&
        std::find(reversed.begin(), reversed.end(), true) == reversed.end())
        return;
    for (int column = 0; column < size; column += 3)
        for (int i = 0; i < numStrains; ++i) {
            const std::array<long double, 3> local{B(i, column), B(i, column + 1),
                                                   B(i, column + 2)};
            for (int j = 0; j < 3; ++j)
                B(i, column + j) = reversed[j] ? -local[from[j]] : local[from[j]];
        }
}

template <class Shape>
bool FlatShell<Shape>::formExtendedStrains(std::vector<ExtendedStrains>& points) const {
    const std::array<ExtendedPoint, 3> axes = shellAxes(extendedCorners());
    Eigen::Matrix<long double, 3, 3> rows;
    for (int k = 0; k < 3; ++k)
        rows.row(k) = axes[k].transpose();
    const ExtendedProjection projection(getNodePtrs(), rows, layout.rule);
    points.clear();
    points.reserve(numPoints());
    for (int point = 0; point < numPoints(); ++point) {
        const auto [B, area] = strainMatrix(projection, point);
        if (!(area > 0 && std::isfinite(area)))
            return false;
        ExtendedStrains& strains = points.emplace_back();
        strains.rows.assign(B.data(), B.data() + B.size());
        strains.area = area;
    }
    return true;
}

namespace {

/// The transpose of B with the curvatures reversed, which is what the resultants do work on.
template <class StrainMatrix>
auto weighting(const StrainMatrix& B, int firstCurvature) {
    FixedMatrix<StrainMatrix::ColsAtCompileTime, StrainMatrix::RowsAtCompileTime> Wt =
        B.transpose();
    Wt.template middleCols<3>(firstCurvature) *= -1;
    return Wt;
}

} // namespace

template <class Shape>
int FlatShell<Shape>::connect() {
    if (const int result = ShellElement::connect(); result < 0)
        return result;
    takeDrillStiffness();

    const Projection projection = project(undeformedBasis());
    for (int point = 0; point < numPoints(); ++point)
        if (!projection.map(point).isRegular())
            return refuseShape();
    pointStrains.clear();
    for (int point = 0; point < numPoints(); ++point)
        pointStrains.push_back(strainMatrix(projection, point));
    return 0;
}

template <class Shape>
int FlatShell<Shape>::update() {
    const FixedVector<size> d = view<size>(gather(&Node::getTrialDisp));
    int result = 0;
    for (int point = 0; point < numPoints(); ++point) {
        FixedVector<numStrains> strain = pointStrains[point].first.lazyProduct(d);
        result += laws[point]->setTrialSectionDeformation(Vector(strain.data(), sectionOrder));
    }
    return result;
}

template <class Shape>
const Vector& FlatShell<Shape>::getResistingForce() const {
    const FixedVector<size> d = view<size>(gather(&Node::getTrialDisp));
    Vector& P = workVector();
    for (int point = 0; point < numPoints(); ++point) {
        const auto& [B, area] = pointStrains[point];
        FixedVector<numStrains> stress;
        stress.template head<sectionOrder>() =
            view<sectionOrder>(laws[point]->getStressResultant());
        stress(drilling) = drillStiffness * B.row(drilling).dot(d);
        view<size>(P) += weighting(B, firstCurvature).lazyProduct(stress) * area;
    }
    return P -= appliedLoad;
}

template <class Shape>
void FlatShell<Shape>::addStiffness(Stiffness which, Matrix& K) const {
    const bool initial = which == Stiffness::Initial;
    for (int point = 0; point < numPoints(); ++point) {
        const auto& [B, area] = pointStrains[point];
        const SectionForceDeformation& section = *laws[point];
        FixedMatrix<numStrains> D = FixedMatrix<numStrains>::Zero();
        D.template topLeftCorner<sectionOrder, sectionOrder>() = view<sectionOrder, sectionOrder>(
            initial ? section.getInitialTangent() : section.getSectionTangent());
        D(drilling, drilling) = drillStiffness;
        const FixedMatrix<size, numStrains> WtD =
            weighting(B, firstCurvature).lazyProduct(D) * area;
        view<size, size>(K) += WtD.lazyProduct(B);
    }
}

template <class Shape>
const Matrix& FlatShell<Shape>::getMass() const {
    Matrix& M = workMatrix();
    const Projection projection = project(undeformedBasis());
    for (int point = 0; point < numPoints(); ++point) {
        const MappedPoint<Shape> mapped = projection.map(point);
        addPointMass(point, {mapped.N.data(), numNodes}, mapped.volume, M);
    }
    return M;
}

template <class Shape>
int FlatShell<Shape>::transferValues(Transfer& io, bool& hasInitialStiffness) {
    return io.vector(getDbTag(), drillStiffness, rayleigh, hasInitialStiffness);
}

template class FlatShell<Quad4>;
template class FlatShell<Quad9>;

} // namespace velmora
