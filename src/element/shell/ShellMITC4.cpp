#include "element/shell/ShellMITC4.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "element/continuum/Shapes.h"
#include "element/continuum/SmallMatrices.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

namespace {

constexpr int numNodes = Quad4::numNodes;
constexpr int size = 24;

/// The eight section deformations and, last, the drilling strain.
constexpr int numStrains = 9;
constexpr int firstCurvature = 3;
constexpr int firstShear = 6;
constexpr int drilling = 8;
using StrainMatrix = FixedMatrix<numStrains, size>;

/// A node's DOFs in the local axes.
enum LocalDOF { U, V, W, Theta1, Theta2, Theta3, NumLocalDOFs };

/// The undeformed element, projected onto the plane of a basis.
class FlatQuad {
public:
    FlatQuad(std::span<Node* const> nodes, const ShellBasis& basis) {
        axes.row(0) = view<3>(basis.axis1);
        axes.row(1) = view<3>(basis.axis2);
        axes.row(2) = view<3>(basis.axis3);
        for (int a = 0; a < numNodes; ++a)
            x.col(a) = axes.topRows<2>() * view<3>(nodes[a]->getCrds());
    }

    MappedPoint<Quad4> map(int point) const { return {x, quadrature::gauss2x2[point]}; }

    /// Maps the global displacements to the strains at a point; also gives the point's area.
    std::pair<StrainMatrix, double> strainMatrix(int point) const {
        const MappedPoint<Quad4> mapped = map(point);
        StrainMatrix B = StrainMatrix::Zero();
        for (int a = 0; a < numNodes; ++a) {
            auto Ba = B.middleCols<NumLocalDOFs>(NumLocalDOFs * a);
            const double Nx = mapped.dN(0, a);
            const double Ny = mapped.dN(1, a);
            Ba.block<3, 2>(0, U) = FixedMatrix<3, 2>{{Nx, 0}, {0, Ny}, {Ny, Nx}};
            Ba.block<3, 2>(firstCurvature, Theta1) =
                FixedMatrix<3, 2>{{0, -Nx}, {Ny, 0}, {Nx, -Ny}};
            Ba(drilling, U) = -Ny / 2;
            Ba(drilling, V) = Nx / 2;
            Ba(drilling, Theta3) = -mapped.N(a);
        }
        B.middleRows<2>(firstShear) = assumedShear(quadrature::gauss2x2[point].position);
        for (int column = 0; column < size; column += 3)
            B.middleCols<3>(column) = (B.middleCols<3>(column).lazyProduct(axes)).eval();
        return {B, mapped.volume};
    }

private:
    using Row = FixedMatrix<1, size>;

    /// The covariant shear strain at the middle of the side from one node to another.
    Row tyingShear(int from, int to) const {
        const FixedVector<2> side = x.col(to) - x.col(from);
        Row row = Row::Zero();
        for (const int end : {from, to}) {
            row(NumLocalDOFs * end + W) = end == to ? 0.5 : -0.5;
            row(NumLocalDOFs * end + Theta1) = -side(1) / 4;
            row(NumLocalDOFs * end + Theta2) = side(0) / 4;
        }
        return row;
    }

    /// γ13 and γ23 in terms of the local DOFs.
    FixedMatrix<2, size> assumedShear(const NaturalPoint& point) const {
        const double xi = point[0];
        const double eta = point[1];
        const FixedMatrix<2> J = x * Quad4::gradients(point).transpose();
        const double twoDet = 2 * J.determinant();
        FixedMatrix<2, size> natural;
        natural.row(0) = ((1 - eta) * tyingShear(0, 1) + (1 + eta) * tyingShear(3, 2)) *
                         (J.col(1).norm() / twoDet);
        natural.row(1) = ((1 - xi) * tyingShear(0, 3) + (1 + xi) * tyingShear(1, 2)) *
                         (J.col(0).norm() / twoDet);

        // The directions of ξ and η at the centre, as cosine and sine.
        const FixedMatrix<2> centre = x * Quad4::gradients({0, 0}).transpose();
        const FixedVector<2> alpha = centre.col(0).normalized() * std::copysign(1.0, centre(0, 0));
        const FixedVector<2> beta = centre.col(1).normalized() * std::copysign(1.0, centre(1, 1));
        const FixedMatrix<2> R{{beta(1), -alpha(1)}, {-beta(0), alpha(0)}};
        return R.lazyProduct(natural);
    }

    FixedMatrix<3> axes; ///< one a row
    NodalCoordinates<Quad4> x;
};

/// The transpose of B with the curvatures reversed, which is what the resultants do work on.
FixedMatrix<size, numStrains> weighting(const StrainMatrix& B) {
    FixedMatrix<size, numStrains> Wt = B.transpose();
    Wt.middleCols<3>(firstCurvature) *= -1;
    return Wt;
}

} // namespace

ShellMITC4::ShellMITC4(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section)
    : ShellElement(tag, classTag, nodeTags, quadrature::gauss2x2) {
    takeSection(section);
}

int ShellMITC4::connect() {
    if (const int result = ShellElement::connect(); result < 0)
        return result;
    // Taken once, and saved: a section that has yielded gives its current tangent here.
    if (drillStiffness == 0) {
        const Vec3 membraneModuli = symmetricEigenvalues3x3(laws[0]->getInitialTangent());
        drillStiffness = *std::min_element(membraneModuli.begin(), membraneModuli.end());
    }

    const FlatQuad quad(getNodePtrs(), undeformedBasis());
    for (int point = 0; point < numPoints(); ++point)
        if (!quad.map(point).isRegular())
            return refuseShape();
    return 0;
}

int ShellMITC4::update() {
    const FlatQuad quad(getNodePtrs(), trialBasis());
    const FixedVector<size> d = view<size>(gather(&Node::getTrialDisp));
    int result = 0;
    for (int point = 0; point < numPoints(); ++point) {
        FixedVector<numStrains> strain = quad.strainMatrix(point).first.lazyProduct(d);
        result += laws[point]->setTrialSectionDeformation(Vector(strain.data(), sectionOrder));
    }
    return result;
}

const Vector& ShellMITC4::getResistingForce() const {
    const FlatQuad quad(getNodePtrs(), trialBasis());
    const FixedVector<size> d = view<size>(gather(&Node::getTrialDisp));
    Vector& P = workVector();
    for (int point = 0; point < numPoints(); ++point) {
        const auto [B, area] = quad.strainMatrix(point);
        FixedVector<numStrains> stress;
        stress.head<sectionOrder>() = view<sectionOrder>(laws[point]->getStressResultant());
        stress(drilling) = drillStiffness * B.row(drilling).dot(d);
        view<size>(P) += weighting(B).lazyProduct(stress) * area;
    }
    return P -= appliedLoad;
}

void ShellMITC4::addStiffness(Stiffness which, Matrix& K) const {
    const bool initial = which == Stiffness::Initial;
    const FlatQuad quad(getNodePtrs(), trialBasis());
    for (int point = 0; point < numPoints(); ++point) {
        const auto [B, area] = quad.strainMatrix(point);
        const SectionForceDeformation& section = *laws[point];
        FixedMatrix<numStrains> D = FixedMatrix<numStrains>::Zero();
        D.topLeftCorner<sectionOrder, sectionOrder>() = view<sectionOrder, sectionOrder>(
            initial ? section.getInitialTangent() : section.getSectionTangent());
        D(drilling, drilling) = drillStiffness;
        const FixedMatrix<size, numStrains> WtD = weighting(B).lazyProduct(D) * area;
        view<size, size>(K) += WtD.lazyProduct(B);
    }
}

const Matrix& ShellMITC4::getMass() const {
    Matrix& M = workMatrix();
    const FlatQuad quad(getNodePtrs(), trialBasis());
    for (int point = 0; point < numPoints(); ++point) {
        const MappedPoint<Quad4> mapped = quad.map(point);
        addPointMass(point, {mapped.N.data(), numNodes}, mapped.volume, M);
    }
    return M;
}

int ShellMITC4::transferValues(Transfer& io, bool& hasInitialStiffness) {
    return io.vector(getDbTag(), drillStiffness, rayleigh, hasInitialStiffness);
}

} // namespace velmora
