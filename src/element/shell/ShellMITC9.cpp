/*
 * Gives the nine-node flat shell its integration points, the shear rows of its strain matrix and
 * its drawing. Both constructors hand the same table of points to the base class, and the order of
 * that table is the order of the sections. One template fills the shear rows in either precision.
 */
#include "element/shell/ShellMITC9.h"

#include "domain/Node.h"
#include "domain/display/Renderer.h"
#include "material/section/SectionForceDeformation.h"

#include <cmath>

namespace velmora {

namespace {

// Stands ahead of the table that reads it: within one source file such objects are initialised in
// the order of their definitions.
const double a = std::sqrt(3.0) / std::sqrt(5.0);
// Products of the one-dimensional weights 5/9 and 8/9, as in 5/9 · 8/9 = 40/81. Four corners, four
// sides and the centre add up to 324/81 = 4, the area of the natural square.
constexpr double corner = 25.0 / 81;
constexpr double side = 40.0 / 81;
constexpr double centre = 64.0 / 81;

/// Around the square from (-a, -a) towards (a, -a), then the centre.
const QuadraturePoint aroundTheSquare[] = {{{-a, -a}, corner}, {{0, -a}, side},  {{a, -a}, corner},
                                           {{a, 0}, side},     {{a, a}, corner}, {{0, a}, side},
                                           {{-a, a}, corner},  {{-a, 0}, side},  {{0, 0}, centre}};

} // namespace

ShellMITC9::ShellMITC9() : FlatShell(0, classTag, NodeTags{}, aroundTheSquare) {}

ShellMITC9::ShellMITC9(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section)
    : FlatShell(tag, classTag, nodeTags, aroundTheSquare) {
    takeSection(section);
}

namespace {

constexpr int dofPerNode = 6;

/// The shear strains straight from the displacement field.
template <class Mapped, class StrainMatrix>
void setDisplacementShear(const Mapped& mapped, int firstShear, StrainMatrix& B) {
    using Real = typename StrainMatrix::Scalar;
    for (int n = 0; n < Quad9::numNodes; ++n) {
        const Real N = mapped.N(n);
        const Real zero = 0;
        // The block covers W and the two columns after it, so Theta1 and Theta2 have to follow W
        // in that order.
        B.template block<2, 3>(firstShear, dofPerNode * n + LocalDOF::W) =
            Eigen::Matrix<Real, 2, 3>{{mapped.dN(0, n), zero, N}, {mapped.dN(1, n), -N, zero}};
    }
}

} // namespace

void ShellMITC9::setShearRows(const Projection&, int, const MappedPoint<Quad9>& mapped,
                              StrainMatrix& B) const {
    setDisplacementShear(mapped, firstShear, B);
}

void ShellMITC9::setShearRows(const ExtendedProjection&, int, const ExtendedMappedPoint& mapped,
                              ExtendedStrainMatrix& B) const {
    setDisplacementShear(mapped, firstShear, B);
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

} // namespace velmora
