#include "element/shell/ShellMITC9.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "element/continuum/Shapes.h"
#include "element/continuum/SmallMatrices.h"
#include "material/section/SectionForceDeformation.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int numNodes = Quad9::numNodes;
constexpr int size = 54;

/// The eight section deformations and, last, the drilling strain.
constexpr int numStrains = 9;
constexpr int firstCurvature = 3;
constexpr int firstShear = 6;
constexpr int drilling = 8;
using StrainMatrix = FixedMatrix<numStrains, size>;

enum LocalDOF { U, V, W, Theta1, Theta2, Theta3, NumLocalDOFs };

const double a = std::sqrt(3.0) / std::sqrt(5.0);
constexpr double corner = 25.0 / 81;
constexpr double side = 40.0 / 81;
constexpr double centre = 64.0 / 81;

/// Around the square from (-a, -a) towards (a, -a), then the centre.
const QuadraturePoint aroundTheSquare[] = {{{-a, -a}, corner}, {{0, -a}, side},  {{a, -a}, corner},
                                           {{a, 0}, side},     {{a, a}, corner}, {{0, a}, side},
                                           {{-a, a}, corner},  {{-a, 0}, side},  {{0, 0}, centre}};

/// The undeformed element, projected onto the plane of its corners.
class FlatQuad9 {
public:
    FlatQuad9(std::span<Node* const> nodes, const ShellBasis& basis) {
        axes.row(0) = view<3>(basis.axis1);
        axes.row(1) = view<3>(basis.axis2);
        axes.row(2) = view<3>(basis.axis3);
        for (int n = 0; n < numNodes; ++n)
            x.col(n) = axes.topRows<2>() * view<3>(nodes[n]->getCrds());
    }

    MappedPoint<Quad9> map(int point) const { return {x, aroundTheSquare[point]}; }

    /// Maps the global displacements to the strains at a point; also gives the point's area.
    std::pair<StrainMatrix, double> strainMatrix(int point) const {
        const MappedPoint<Quad9> mapped = map(point);
        StrainMatrix B = StrainMatrix::Zero();
        for (int n = 0; n < numNodes; ++n) {
            auto Bn = B.middleCols<NumLocalDOFs>(NumLocalDOFs * n);
            const double N = mapped.N(n);
            const double Nx = mapped.dN(0, n);
            const double Ny = mapped.dN(1, n);
            Bn.block<3, 2>(0, U) = FixedMatrix<3, 2>{{Nx, 0}, {0, Ny}, {Ny, Nx}};
            Bn.block<3, 2>(firstCurvature, Theta1) =
                FixedMatrix<3, 2>{{0, -Nx}, {Ny, 0}, {Nx, -Ny}};
            Bn.block<2, 3>(firstShear, W) = FixedMatrix<2, 3>{{Nx, 0, N}, {Ny, -N, 0}};
            Bn(drilling, U) = -Ny / 2;
            Bn(drilling, V) = Nx / 2;
            Bn(drilling, Theta3) = -N;
        }
        for (int column = 0; column < size; column += 3)
            B.middleCols<3>(column) = (B.middleCols<3>(column).lazyProduct(axes)).eval();
        return {B, mapped.volume};
    }

private:
    FixedMatrix<3> axes; ///< one a row
    NodalCoordinates<Quad9> x;
};

/// The transpose of B with the curvatures reversed, which is what the resultants do work on.
FixedMatrix<size, numStrains> weighting(const StrainMatrix& B) {
    FixedMatrix<size, numStrains> Wt = B.transpose();
    Wt.middleCols<3>(firstCurvature) *= -1;
    return Wt;
}

} // namespace

ShellMITC9::ShellMITC9() : ShellElement(0, classTag, NodeTags{}, aroundTheSquare) {}

ShellMITC9::ShellMITC9(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section)
    : ShellElement(tag, classTag, nodeTags, aroundTheSquare) {
    takeSection(section);
}

int ShellMITC9::connect() {
    if (const int result = ShellElement::connect(); result < 0)
        return result;
    // Taken once, and saved: a section that has yielded gives its current tangent here.
    if (drillStiffness == 0) {
        const Vec3 membraneModuli = symmetricEigenvalues3x3(laws[0]->getInitialTangent());
        drillStiffness = *std::min_element(membraneModuli.begin(), membraneModuli.end());
    }

    const FlatQuad9 quad(getNodePtrs(), undeformedBasis());
    for (int point = 0; point < numPoints(); ++point)
        if (!quad.map(point).isRegular())
            return refuseShape();
    return 0;
}

int ShellMITC9::update() {
    const FlatQuad9 quad(getNodePtrs(), undeformedBasis());
    const FixedVector<size> d = view<size>(gather(&Node::getTrialDisp));
    int result = 0;
    for (int point = 0; point < numPoints(); ++point) {
        FixedVector<numStrains> strain = quad.strainMatrix(point).first.lazyProduct(d);
        result += laws[point]->setTrialSectionDeformation(Vector(strain.data(), sectionOrder));
    }
    return result;
}

const Vector& ShellMITC9::getResistingForce() const {
    const FlatQuad9 quad(getNodePtrs(), undeformedBasis());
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

void ShellMITC9::addStiffness(Stiffness which, Matrix& K) const {
    const bool initial = which == Stiffness::Initial;
    const FlatQuad9 quad(getNodePtrs(), undeformedBasis());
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

const Matrix& ShellMITC9::getMass() const {
    Matrix& M = workMatrix();
    const FlatQuad9 quad(getNodePtrs(), undeformedBasis());
    for (int point = 0; point < numPoints(); ++point) {
        const MappedPoint<Quad9> mapped = quad.map(point);
        addPointMass(point, {mapped.N.data(), numNodes}, mapped.volume, M);
    }
    return M;
}

int ShellMITC9::displaySelf(Renderer& renderer, int displayMode, float fact, Words) {
    Matrix corners(numCorners, 3);
    Vector values(numCorners);
    for (int n = 0; n < numCorners; ++n) {
        const Vector position = displayedPosition(n, displayMode, fact);
        for (int k = 0; k < 3; ++k)
            corners(n, k) = position(k);
        // Only the forces and moments are drawn; the shear forces are not.
        if (displayMode >= 1 && displayMode <= 7)
            values(n) = laws[n]->getStressResultant()(displayMode - 1);
    }
    return renderer.drawPolygon(corners, values);
}

int ShellMITC9::transferValues(Transfer& io, bool& hasInitialStiffness) {
    return io.vector(getDbTag(), drillStiffness, rayleigh, hasInitialStiffness);
}

} // namespace velmora
