#include "element/shell/FlatShell.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "material/section/SectionForceDeformation.h"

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
    using Pair = Eigen::Matrix<Real, 3, 2>;
    const auto mapped = projection.map(point);
    // Formed in place of the result, which is not copied.
    std::pair<StrainMatrixOf<Real>, Real> result;
    StrainMatrixOf<Real>& B = result.first;
    B.setZero();
    const Real zero = 0;
    for (int a = 0; a < numNodes; ++a) {
        auto Ba = B.template middleCols<dofPerNode>(dofPerNode * a);
        const Real Nx = mapped.dN(0, a);
        const Real Ny = mapped.dN(1, a);
        Ba.template block<3, 2>(0, LocalDOF::U) = Pair{{Nx, zero}, {zero, Ny}, {Ny, Nx}};
        Ba.template block<3, 2>(firstCurvature, LocalDOF::Theta1) =
            Pair{{zero, -Nx}, {Ny, zero}, {Nx, -Ny}};
        Ba(drilling, LocalDOF::U) = -Ny / 2;
        Ba(drilling, LocalDOF::V) = Nx / 2;
        Ba(drilling, LocalDOF::Theta3) = -mapped.N(a);
    }
    setShearRows(projection, point, mapped, B);
    for (int a = 0; a < numNodes; ++a)
        tieToPlane<LocalDOF>(B.template middleCols<dofPerNode>(dofPerNode * a),
                             projection.offset(a));
    for (int column = 0; column < size; column += 3)
        B.template middleCols<3>(column) =
            (B.template middleCols<3>(column).lazyProduct(projection.axes)).eval();
    result.second = mapped.volume;
    return result;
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
