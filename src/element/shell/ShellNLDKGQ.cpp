#include "element/shell/ShellNLDKGQ.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "element/shell/DiscreteKirchhoffQuad.h"
#include "material/section/SectionForceDeformation.h"

#include <Eigen/Geometry>

namespace velmora {

namespace {

using Quad = DiscreteKirchhoffQuad;
constexpr int size = Quad::size;
constexpr int order = Quad::numStrains;
constexpr int numNodes = Quad::numNodes;

} // namespace

ShellNLDKGQ::ShellNLDKGQ(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section)
    : ShellElement(tag, classTag, nodeTags, quadrature::gauss2x2) {
    takeSection(section);
}

DiscreteKirchhoffQuad ShellNLDKGQ::currentQuad() const {
    std::array<Vec3, numNodes> committedPositions;
    for (int k = 0; k < numNodes; ++k)
        committedPositions[k] = Vec3::leading(node(k).getCrds()) + Vec3::leading(node(k).getDisp());
    return {trialBasis(), committedPositions};
}

std::array<double, size> ShellNLDKGQ::deformationIncrement() const {
    std::array<Vec3, numNodes> committedPositions;
    std::array<Vec3, numNodes> trialPositions;
    FixedVector<3> committedMiddle = FixedVector<3>::Zero();
    FixedVector<3> trialMiddle = FixedVector<3>::Zero();
    for (int k = 0; k < numNodes; ++k) {
        const Vec3 X = Vec3::leading(node(k).getCrds());
        committedPositions[k] = X + Vec3::leading(node(k).getDisp());
        trialPositions[k] = X + Vec3::leading(node(k).getTrialDisp());
        committedMiddle += view<3>(committedPositions[k]) / numNodes;
        trialMiddle += view<3>(trialPositions[k]) / numNodes;
    }
    // The frame turns by Q = A_t^T A_c, the rows of A being the axes.
    const auto axes = [](const ShellBasis& basis) {
        FixedMatrix<3> A;
        A << view<3>(basis.axis1).transpose(), view<3>(basis.axis2).transpose(),
            view<3>(basis.axis3).transpose();
        return A;
    };
    const FixedMatrix<3> turn =
        axes(ShellBasis(trialPositions)).transpose() * axes(ShellBasis(committedPositions));
    const Eigen::AngleAxisd frameRotation(turn);
    const FixedVector<3> frameAngle = frameRotation.angle() * frameRotation.axis();

    std::array<double, size> increment;
    auto all = view<size>(increment);
    all = view<size>(gather(&Node::getTrialDisp));
    all -= view<size>(gather(&Node::getDisp));
    for (int k = 0; k < numNodes; ++k) {
        auto nodal = all.middleRows<dofPerNode>(dofPerNode * k);
        nodal.head<3>() = view<3>(trialPositions[k]) - trialMiddle -
                          turn * (view<3>(committedPositions[k]) - committedMiddle);
        nodal.tail<3>() -= frameAngle;
    }
    return increment;
}

int ShellNLDKGQ::connect() {
    if (const int result = ShellElement::connect(); result < 0)
        return result;
    takeDrillStiffness();
    const Quad quad = currentQuad();
    for (const QuadraturePoint& point : layout.rule) {
        const double area = quad.at(point).area;
        if (!(area > 0 && std::isfinite(area)))
            return refuseShape();
    }
    return 0;
}

int ShellNLDKGQ::update() {
    const Quad quad = currentQuad();
    const std::array<double, size> change = deformationIncrement();
    const auto increment = view<size>(change);
    int result = 0;
    for (int point = 0; point < numPoints(); ++point) {
        const Quad::Point at = quad.at(layout.rule[point]);
        Eigen::Map<FixedVector<order>> strain(trial.strains.data() + order * point);
        strain = Eigen::Map<const FixedVector<order>>(committed.strains.data() + order * point) +
                 at.B * increment;
        trial.drillings[point] = committed.drillings[point] + at.drilling.dot(increment);
        result += laws[point]->setTrialSectionDeformation(Vector(strain.data(), order));
    }
    return result;
}

int ShellNLDKGQ::commitState() {
    const int result = ShellElement::commitState();
    committed = trial;
    return result;
}

int ShellNLDKGQ::revertToLastCommit() {
    const int result = ShellElement::revertToLastCommit();
    trial = committed;
    return result;
}

int ShellNLDKGQ::revertToStart() {
    const int result = ShellElement::revertToStart();
    trial = committed = State{};
    return result;
}

const Vector& ShellNLDKGQ::getResistingForce() const {
    const Quad quad = currentQuad();
    Vector& P = workVector();
    for (int point = 0; point < numPoints(); ++point) {
        const Quad::Point at = quad.at(layout.rule[point]);
        const FixedVector<order> s = view<order>(laws[point]->getStressResultant());
        const double drillingStress = drillStiffness * trial.drillings[point];
        view<size>(P) +=
            (workWeighting(at.B) * s + at.drilling.transpose() * drillingStress) * at.area;
    }
    return P -= appliedLoad;
}

void ShellNLDKGQ::addStiffness(Stiffness which, Matrix& K) const {
    const bool initial = which == Stiffness::Initial;
    const Quad quad = currentQuad();
    for (int point = 0; point < numPoints(); ++point) {
        const Quad::Point at = quad.at(layout.rule[point]);
        const SectionForceDeformation& section = *laws[point];
        const FixedMatrix<order> D =
            view<order, order>(initial ? section.getInitialTangent() : section.getSectionTangent());
        auto Kview = view<size, size>(K);
        Kview += workWeighting(at.B) * (D * at.area) * at.B;
        Kview += at.drilling.transpose() * (drillStiffness * at.area * at.drilling);
        if (initial)
            continue;
        // The membrane forces acting on the slopes
        const Vector& s = section.getStressResultant();
        const FixedMatrix<2> S{{s(0), s(2)}, {s(2), s(1)}};
        Kview += at.slopes.transpose() * (S * at.area) * at.slopes;
    }
}

const Matrix& ShellNLDKGQ::getMass() const {
    const Quad quad = currentQuad();
    Matrix& M = workMatrix();
    for (int point = 0; point < numPoints(); ++point) {
        const Quad::Point at = quad.at(layout.rule[point]);
        addPointMass(point, {at.N.data(), numNodes}, at.area, M);
    }
    return M;
}

int ShellNLDKGQ::transferValues(Transfer& io, bool& hasInitialStiffness) {
    const int result = io.vector(getDbTag(), rayleigh, committed.strains, drillStiffness,
                                 committed.drillings, hasInitialStiffness);
    if (io.receiving() && result >= 0)
        trial = committed;
    return result;
}

} // namespace velmora
