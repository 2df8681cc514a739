/*
 * Forms the strains, forces, tangent and mass of a four-node shell that may turn far while it
 * deforms. The nodes' committed and trial positions give the turn of the element's frame within
 * the step; what the displacements hold beyond it strains the element, through fields formed on
 * the committed shape turned with the frame. The update adds those strains to the committed ones
 * and passes the sum to the sections. Forces and tangents read the sections' state and the trial
 * drilling strains, so they need an update first, and a commit makes the trial strains the base of
 * the next step.
 */
#include "element/shell/ShellNLDKGQ.h"

#include "core/channel/Transfer.h"
#include "domain/AlgorithmTangentFlag.h"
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

// The matrix whose product with a vector a is v × a. Exchanging the factors changes the sign, so a
// turn ω, which moves a by ω × a, appears below as -skew(a) ω.
FixedMatrix<3> skew(const FixedVector<3>& v) {
    FixedMatrix<3> S;
    S << 0, -v(2), v(1), v(2), 0, -v(0), -v(1), v(0), 0;
    return S;
}

/// A vector with its derivatives as it turns about the global axes.
TurningKirchhoffQuad::Fixed<3> turning(const FixedVector<3>& a) {
    // ∂a/∂ω_j = e_j × a
    const FixedMatrix<3> rate = -skew(a);
    TurningKirchhoffQuad::Fixed<3> result;
    for (int r = 0; r < 3; ++r)
        result(r) = TurningScalar(a(r), rate.row(r).transpose());
    return result;
}

/// The axes of `basis`, with their derivatives as they turn about the global axes.
TurningKirchhoffQuad::Axes turningAxes(const ShellBasis& basis) {
    TurningKirchhoffQuad::Axes axes;
    const std::array<const Vec3*, 3> vectors = {&basis.axis1, &basis.axis2, &basis.axis3};
    for (int i = 0; i < 3; ++i)
        axes[i] = turning(view<3>(*vectors[i]));
    return axes;
}

/// The derivatives of a matrix of `TurningScalar` as the axes turn about global axis `j`.
template <int Rows, int Cols>
FixedMatrix<Rows, Cols> slopeOf(const Eigen::Matrix<TurningScalar, Rows, Cols>& m, int j) {
    return m.unaryExpr([j](const TurningScalar& entry) { return entry.derivatives()(j); });
}

/// How the axes of the trial positions turn, ω about the global axes, as the nodes move: a 3 x 24
/// matrix on the nodes' DOFs, which the rotations do not enter.
FixedMatrix<3, size> turnRate(const ShellBasis& basis, const std::array<Vec3, numNodes>& corners) {
    // The axes as ShellBasis forms them, from the sums along ξ and η
    constexpr std::array<double, numNodes> alongXi = {-1, 1, 1, -1};
    constexpr std::array<double, numNodes> alongEta = {-1, -1, 1, 1};
    FixedVector<3> byXi = FixedVector<3>::Zero();
    FixedVector<3> byEta = FixedVector<3>::Zero();
    for (int k = 0; k < numNodes; ++k) {
        byXi += alongXi[k] * view<3>(corners[k]);
        byEta += alongEta[k] * view<3>(corners[k]);
    }
    const FixedVector<3> e1 = view<3>(basis.axis1);
    const FixedVector<3> e2 = view<3>(basis.axis2);
    const FixedVector<3> e3 = view<3>(basis.axis3);
    const double lengthXi = byXi.norm();
    const double lengthAcross = (byEta - byEta.dot(e1) * e1).norm();
    // ω·e3 = δe1·e2, ω·e2 = -δe1·e3 and ω·e1 = δe2·e3
    FixedMatrix<3, size> rate = FixedMatrix<3, size>::Zero();
    // For a flat square of side 1 both lengths are 2. Raising nodes 1 and 2 by d along e3 gives
    // -d/2 from each in about2, a turn of -d about e2, while their shares in about1, -d/2 and d/2,
    // cancel.
    for (int k = 0; k < numNodes; ++k) {
        const FixedMatrix<1, 3> about1 =
            (alongEta[k] - byEta.dot(e1) * alongXi[k] / lengthXi) / lengthAcross * e3.transpose();
        const FixedMatrix<1, 3> about2 = -alongXi[k] / lengthXi * e3.transpose();
        const FixedMatrix<1, 3> about3 = alongXi[k] / lengthXi * e2.transpose();
        rate.middleCols<3>(size / numNodes * k) = e1 * about1 + e2 * about2 + e3 * about3;
    }
    return rate;
}

/// The derivative of the rotation vector φ of Q as Q turns on the left, by exp(ω) Q.
FixedMatrix<3> inverseLeftJacobian(const FixedVector<3>& phi) {
    const double theta = phi.norm();
    const FixedMatrix<3> P = skew(phi);
    // The closed form is 0/0 at a zero angle and loses digits close to it, so small angles take
    // the series. At 0.001 the first term left out, θ⁴/30240, is about 3e-17 against 1/12.
    const double c = theta < 1e-3 ? 1.0 / 12 + theta * theta / 720
                                  : (1 - theta / 2 / std::tan(theta / 2)) / (theta * theta);
    return FixedMatrix<3>::Identity() - P / 2 + c * P * P;
}

} // namespace

ShellNLDKGQ::ShellNLDKGQ(int tag, const NodeTags& nodeTags, const SectionForceDeformation& section)
    : ShellElement(tag, classTag, nodeTags, quadrature::gauss2x2) {
    takeSection(section);
}

struct ShellNLDKGQ::Positions {
    std::array<Vec3, numNodes> committed, trial;
};

struct ShellNLDKGQ::Step {
    // Six values a node, the translations before the rotations, all along the global axes.
    std::array<double, size> increment;
    /// The frame's turn Q = A_t^T A_c, the rows of A being the axes, and its rotation vector.
    FixedMatrix<3> turn;
    FixedVector<3> angle;
    /// Q times each node's committed position less their middle: the committed shape turned with
    /// the frame.
    DiscreteKirchhoffQuad::Positions arms;
};

ShellNLDKGQ::Positions ShellNLDKGQ::positions() const {
    Positions at;
    for (int k = 0; k < numNodes; ++k) {
        const Vec3 X = Vec3::leading(node(k).getCrds());
        at.committed[k] = X + Vec3::leading(node(k).getDisp());
        at.trial[k] = X + Vec3::leading(node(k).getTrialDisp());
    }
    return at;
}

// Pairs the trial axes with the committed shape turned into them, so that B measures the change
// since the last commit.
DiscreteKirchhoffQuad ShellNLDKGQ::currentQuad(const Step& step) const {
    return {trialBasis(), step.arms};
}

DiscreteKirchhoffQuad ShellNLDKGQ::currentQuad() const {
    return currentQuad(deformationIncrement(positions()));
}

// Splits the motion since the last commit into a rigid part and the increment that strains the
// element. The rigid part is the shift of the nodes' middle and the turn of the axes.
ShellNLDKGQ::Step ShellNLDKGQ::deformationIncrement(const Positions& at) const {
    FixedVector<3> committedMiddle = FixedVector<3>::Zero();
    FixedVector<3> trialMiddle = FixedVector<3>::Zero();
    for (int k = 0; k < numNodes; ++k) {
        committedMiddle += view<3>(at.committed[k]) / numNodes;
        trialMiddle += view<3>(at.trial[k]) / numNodes;
    }
    const auto axes = [](const ShellBasis& basis) {
        FixedMatrix<3> A;
        A << view<3>(basis.axis1).transpose(), view<3>(basis.axis2).transpose(),
            view<3>(basis.axis3).transpose();
        return A;
    };
    Step step;
    const FixedMatrix<3> trialAxes = axes(ShellBasis(at.trial));
    const FixedMatrix<3> committedAxes = axes(ShellBasis(at.committed));
    // A frame that has not turned turns by the identity itself, not by the round-off of the
    // product of its axes, so that nodes standing where they were committed leave every point at
    // its committed deformation.
    if (trialAxes == committedAxes) {
        step.turn.setIdentity();
        step.angle.setZero();
    } else {
        step.turn = trialAxes.transpose() * committedAxes;
        // The angle comes out between 0 and π, so a step has to turn the frame by less than half a
        // circle: 3π/2 would read as π/2 the other way.
        const Eigen::AngleAxisd frameRotation(step.turn);
        step.angle = frameRotation.angle() * frameRotation.axis();
    }

    auto all = view<size>(step.increment);
    all = view<size>(gather(&Node::getTrialDisp));
    all -= view<size>(gather(&Node::getDisp));
    for (int k = 0; k < numNodes; ++k) {
        auto nodal = all.middleRows<dofPerNode>(dofPerNode * k);
        step.arms[k] = step.turn * (view<3>(at.committed[k]) - committedMiddle);
        // Overwrites the translations gathered above; the rotations keep their difference, less
        // the frame's. If the element turns rigidly by 0.1 about an axis and its nodes' rotations
        // grow by 0.1 about it, both parts come out as zero but for round-off.
        nodal.head<3>() = view<3>(at.trial[k]) - trialMiddle - step.arms[k];
        nodal.tail<3>() -= step.angle;
    }
    return step;
}

int ShellNLDKGQ::connect() {
    if (const int result = ShellElement::connect(); result < 0)
        return result;
    takeDrillStiffness();
    const Quad quad = currentQuad();
    for (const QuadraturePoint& point : layout.rule) {
        const double area = quad.at(point).area;
        // Written as a negation so that a NaN area is refused along with zero, negative and
        // infinite ones.
        if (!(area > 0 && std::isfinite(area)))
            return refuseShape();
    }
    return 0;
}

// Holds only while no DOF differs from its committed value and no point carries a membrane force.
// The frame's turn is then the identity, so the committed positions give the shape, and the term
// of the membrane forces on the slopes vanishes from the tangent.
bool ShellNLDKGQ::formExtendedStrains(std::vector<ExtendedStrains>& points) const {
    const Positions at = positions();
    std::array<ExtendedPoint, numNodes> committed;
    for (int k = 0; k < numNodes; ++k) {
        if (node(k).getTrialDisp() != node(k).getDisp())
            return false;
        committed[k] = view<3>(at.committed[k]).cast<long double>();
    }
    for (const auto& law : laws) {
        const Vector& s = law->getStressResultant();
        if (s(0) != 0 || s(1) != 0 || s(2) != 0)
            return false;
    }
    return velmora::formExtendedStrains(committed, layout.rule, points);
}

// Starts from the committed strains at each call, so iterations within a step replace one another:
// increments that strain a point by 0.001 and then by 0.0015 leave it at the committed strain plus
// 0.0015. A section that fails does not stop the loop; its code is added to the result.
int ShellNLDKGQ::update() {
    const Step step = deformationIncrement(positions());
    const Quad quad = currentQuad(step);
    const auto increment = view<size>(step.increment);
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
    // The next increment is counted from the nodes' newly committed displacements, so the strains
    // must move along with them, or those of this step would be lost.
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

// Integrates the sections' stresses and the drilling penalty, less the applied load. The geometry
// is read from the nodes at the call, but the stresses and drilling strains are those of the last
// update, so an update has to follow any move of the nodes.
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

// The initial stiffness takes the sections' initial tangents and no term of their forces.
// Otherwise the membrane forces on the slopes are added to the current tangents, and
// `GradientTangent` is told that the unsymmetric part is left out; while one is active, the
// tangent that includes the frame's turn is formed instead.
void ShellNLDKGQ::addStiffness(Stiffness which, Matrix& K) const {
    const bool initial = which == Stiffness::Initial;
    const Quad quad = currentQuad();
    if (!initial && GradientTangent::isActive())
        return addTurningStiffness(K);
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
        // A tension s(0) = 10 alone adds 10 · area · gᵀg, g being the first row of the slopes, and
        // so stiffens the element against tilting; a compression of -10 takes as much away.
        const FixedMatrix<2> S{{s(0), s(2)}, {s(2), s(1)}};
        Kview += at.slopes.transpose() * (S * at.area) * at.slopes;
    }
    if (!initial)
        GradientTangent::leaveOutUnsymmetricPart();
}

// Differentiates the internal forces by the chain rule: they depend on the increment Δ and on the
// frame's turn ω, and both of these on the nodes' displacements u. `Kheld` and `Kturn` gather the
// derivatives by Δ and by ω before the last line joins them. The sum is in general not symmetric.
void ShellNLDKGQ::addTurningStiffness(Matrix& K) const {
    const Positions at = positions();
    const Step step = deformationIncrement(at);
    const auto increment = view<size>(step.increment);
    const ShellBasis basis = trialBasis();
    const Quad quad = currentQuad(step);
    // The committed shape turns with the axes, so that only the axes' turn changes the fields.
    TurningKirchhoffQuad::Positions arms;
    for (int k = 0; k < numNodes; ++k)
        arms[k] = turning(step.arms[k]);
    const TurningKirchhoffQuad turned(turningAxes(basis), arms);

    // With the frame held, the section deformations change by B dΔ; with the increment held, the
    // frame turns by ω and the fields with it.
    FixedMatrix<size> Kheld = FixedMatrix<size>::Zero();
    FixedMatrix<size, 3> Kturn = FixedMatrix<size, 3>::Zero();
    for (int point = 0; point < numPoints(); ++point) {
        const Quad::Point fields = quad.at(layout.rule[point]);
        const TurningKirchhoffQuad::Point turnedFields = turned.at(layout.rule[point]);
        const SectionForceDeformation& section = *laws[point];
        const FixedMatrix<order> D = view<order, order>(section.getSectionTangent());
        const FixedVector<order> s = view<order>(section.getStressResultant());
        const double drillingStress = drillStiffness * trial.drillings[point];
        const FixedMatrix<size, order> WtD = workWeighting(fields.B) * D;
        Kheld += WtD * fields.B * fields.area;
        Kheld += fields.drilling.transpose() * (drillStiffness * fields.area * fields.drilling);

        const FixedVector<size> force =
            workWeighting(fields.B) * s + fields.drilling.transpose() * drillingStress;
        for (int j = 0; j < 3; ++j) {
            const FixedMatrix<order, size> dB = slopeOf(turnedFields.B, j);
            const FixedMatrix<1, size> dDrilling = slopeOf(turnedFields.drilling, j);
            const double dArea = turnedFields.area.derivatives()(j);
            // The product rule on force times area. The area changes first; then, at a fixed area,
            // the weighting of the stresses, the stresses themselves through dB Δ, and the same
            // two for the drilling penalty. The committed strains add no term, as they stay put
            // while the frame turns.
            Kturn.col(j) += dArea * force;
            Kturn.col(j) +=
                (workWeighting(dB) * s + WtD * (dB * increment) +
                 dDrilling.transpose() * drillingStress +
                 fields.drilling.transpose() * (drillStiffness * dDrilling.dot(increment))) *
                fields.area;
        }
    }

    // dΔ = (I - mean of the translations) du + E ω, and ω = Ω du.
    FixedMatrix<size> Kmean = FixedMatrix<size>::Zero();
    // Each increment is less the nodes' mean translation, so a column loses the mean of the four
    // columns of its direction. Entries 1, 2, 3 and 6 have the mean 3 and leave -2, -1, 0 and 3,
    // which add up to 0: a uniform shift yields no force.
    for (int i = 0; i < 3; ++i) {
        FixedVector<size> mean = FixedVector<size>::Zero();
        for (int k = 0; k < numNodes; ++k)
            mean += Kheld.col(dofPerNode * k + i) / numNodes;
        for (int k = 0; k < numNodes; ++k)
            Kmean.col(dofPerNode * k + i) = mean;
    }
    FixedMatrix<size, 3> E;
    // The increment has the arms and the rotation vector subtracted, so both enter with a minus
    // sign. For an arm r that gives -ω × r = skew(r) ω, and for the rotations the negative of the
    // rotation vector's rate.
    const FixedMatrix<3> angleRate = -inverseLeftJacobian(step.angle);
    for (int k = 0; k < numNodes; ++k) {
        E.middleRows<3>(dofPerNode * k) = skew(step.arms[k]);
        E.middleRows<3>(dofPerNode * k + 3) = angleRate;
    }
    view<size, size>(K) += Kheld - Kmean + (Kheld * E + Kturn) * turnRate(basis, at.trial);
}

// Takes its areas from the same turned committed shape as the forces.
const Matrix& ShellNLDKGQ::getMass() const {
    const Quad quad = currentQuad();
    Matrix& M = workMatrix();
    for (int point = 0; point < numPoints(); ++point) {
        const Quad::Point at = quad.at(layout.rule[point]);
        addPointMass(point, {at.N.data(), numNodes}, at.area, M);
    }
    return M;
}

// One call serves both directions, so the order of the arguments is the layout of the record. Only
// the committed values travel; a receiver starts its trial state from them, unless the exchange
// failed.
int ShellNLDKGQ::transferValues(Transfer& io, bool& hasInitialStiffness) {
    const int result = io.vector(getDbTag(), rayleigh, committed.strains, drillStiffness,
                                 committed.drillings, hasInitialStiffness);
    if (io.receiving() && result >= 0)
        trial = committed;
    return result;
}

} // namespace velmora
