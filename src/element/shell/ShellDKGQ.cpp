/*
 * Strains a flat four-node shell with matrices that depend only on the undeformed corners, formed
 * once on connecting and then multiplied by the total trial displacements. Updating hands the
 * section deformations to the sections; the resisting force and the current tangent read back what
 * the sections hold, so the update must come first. The drilling strain bypasses the sections: its
 * row and a constant penalty stiffness enter the force and the tangent directly.
 */
#include "element/shell/ShellDKGQ.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "element/shell/DiscreteKirchhoffQuad.h"
#include "material/section/SectionForceDeformation.h"

namespace velmora {

namespace {

using Quad = DiscreteKirchhoffQuad;
constexpr int size = Quad::size;
constexpr int numStrains = Quad::numStrains;
constexpr int numNodes = Quad::numNodes;

} // namespace

ShellDKGQ::ShellDKGQ(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section)
    : ShellElement(tag, classTag, nodeTags, quadrature::gauss2x2) {
    takeSection(section);
}

int ShellDKGQ::connect() {
    if (const int result = ShellElement::connect(); result < 0)
        return result;
    takeDrillStiffness();
    // The base class has by now checked that each node has six DOFs and three coordinates, which
    // the fixed-size reads rely on.
    std::array<Vec3, numNodes> corners;
    for (int k = 0; k < numNodes; ++k)
        corners[k] = Vec3::leading(node(k).getCrds());
    const Quad quad(undeformedBasis(), corners);
    std::vector<Matrix> matrices;
    std::vector<Vector> rows;
    std::vector<Vector> values;
    for (int point = 0; point < numPoints(); ++point) {
        const Quad::Point at = quad.at(layout.rule[point]);
        // Negated so that a NaN area is refused too, as NaN > 0 is false. The refusal comes before
        // any member is replaced.
        if (!(at.area > 0 && std::isfinite(at.area)))
            return refuseShape();
        view<numStrains, size>(matrices.emplace_back(numStrains, size)) = at.B;
        view<size>(rows.emplace_back(size)) = at.drilling.transpose();
        // Entries 0 to 3 hold the shape functions and entry 4 the area, which the other methods
        // read at index numNodes.
        Vector& N = values.emplace_back(numNodes + 1);
        view<numNodes>(N) = at.N;
        N(numNodes) = at.area;
    }
    strainMatrices = std::move(matrices);
    drillings = std::move(rows);
    shapes = std::move(values);
    return 0;
}

bool ShellDKGQ::formExtendedStrains(std::vector<ExtendedStrains>& points) const {
    // The qualified name reaches the free function, which this member would otherwise hide.
    return velmora::formExtendedStrains(extendedCorners(), layout.rule, points);
}

int ShellDKGQ::update() {
    const FixedVector<size> d = view<size>(gather(&Node::getTrialDisp));
    int result = 0;
    for (int point = 0; point < numPoints(); ++point) {
        FixedVector<numStrains> strain = view<numStrains, size>(strainMatrices[point]) * d;
        result += laws[point]->setTrialSectionDeformation(Vector(strain.data(), numStrains));
    }
    return result;
}

const Vector& ShellDKGQ::getResistingForce() const {
    const FixedVector<size> d = view<size>(gather(&Node::getTrialDisp));
    Vector& P = workVector();
    for (int point = 0; point < numPoints(); ++point) {
        const FixedMatrix<numStrains, size> B = view<numStrains, size>(strainMatrices[point]);
        const FixedVector<numStrains> s = view<numStrains>(laws[point]->getStressResultant());
        const auto drilling = view<size>(drillings[point]);
        // The drilling strain is taken from the current displacements, since the update keeps no
        // copy of it.
        const double drillingStress = drillStiffness * drilling.dot(d);
        view<size>(P) +=
            (workWeighting(B) * s + drilling * drillingStress) * shapes[point](numNodes);
    }
    return P -= appliedLoad;
}

void ShellDKGQ::addStiffness(Stiffness which, Matrix& K) const {
    const bool initial = which == Stiffness::Initial;
    for (int point = 0; point < numPoints(); ++point) {
        const FixedMatrix<numStrains, size> B = view<numStrains, size>(strainMatrices[point]);
        const SectionForceDeformation& section = *laws[point];
        const FixedMatrix<numStrains> D = view<numStrains, numStrains>(
            initial ? section.getInitialTangent() : section.getSectionTangent());
        const auto drilling = view<size>(drillings[point]);
        const double area = shapes[point](numNodes);
        // Straight into K, with no temporary for either product
        const FixedMatrix<size, numStrains> WtD = workWeighting(B) * (D * area);
        auto Kview = view<size, size>(K);
        Kview.noalias() += WtD * B;
        // The derivative of the drilling force. It is constant, so the initial and the current
        // stiffness get the same term.
        Kview.noalias() += drilling * (drillStiffness * area * drilling.transpose());
    }
}

const Matrix& ShellDKGQ::getMass() const {
    Matrix& M = workMatrix();
    for (int point = 0; point < numPoints(); ++point)
        addPointMass(point, {shapes[point].begin(), numNodes}, shapes[point](numNodes), M);
    return M;
}

int ShellDKGQ::transferValues(Transfer& io, bool& hasInitialStiffness) {
    // The penalty travels with the element, so that takeDrillStiffness finds it set and does not
    // derive it from the section again.
    return io.vector(getDbTag(), rayleigh, drillStiffness, hasInitialStiffness);
}

} // namespace velmora
