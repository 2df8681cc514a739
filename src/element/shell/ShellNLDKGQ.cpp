#include "element/shell/ShellNLDKGQ.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "element/shell/DiscreteKirchhoffQuad.h"
#include "material/section/SectionForceDeformation.h"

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

int ShellNLDKGQ::connect() {
    if (const int result = ShellElement::connect(); result < 0)
        return result;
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
    const FixedVector<size> trialDisp = view<size>(gather(&Node::getTrialDisp));
    const FixedVector<size> increment = trialDisp - view<size>(gather(&Node::getDisp));
    int result = 0;
    for (int point = 0; point < numPoints(); ++point) {
        Eigen::Map<FixedVector<order>> strain(trial.strains.data() + order * point);
        strain = Eigen::Map<const FixedVector<order>>(committed.strains.data() + order * point) +
                 quad.at(layout.rule[point]).B * increment;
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
        view<size>(P) += workWeighting(at.B) * s * at.area;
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
    const int result = io.vector(getDbTag(), rayleigh, committed.strains, hasInitialStiffness);
    if (io.receiving() && result >= 0)
        trial = committed;
    return result;
}

} // namespace velmora
