/*
 * Forms an eight-node acoustic brick with one pressure per node, integrated at 2 x 2 x 2 points
 * that each own a copy of the material. `connect` derives the gradient operators and point volumes
 * from the node coordinates, and the matrices and force integrals read them, so it has to succeed
 * first. `update` gives the materials the pressure gradient, and the resisting force integrates
 * the stresses they return. The sensitivities run through the same two routines, `gradientAt` and
 * `integrateGradients`, with derivatives in place of values.
 */
#include "element/continuum/surface/AC3D8.h"

#include "core/Error.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "core/numeric/EigenViews.h"
#include "core/numeric/WorkArea.h"
#include "domain/Node.h"

#include <Eigen/LU>

namespace velmora {

namespace {

constexpr const char* name = "AC3D8HexWithSensitivity";
// This is 1/√3, the abscissa of the two-point Gauss rule. The weights of that rule are 1, which is
// why no weight appears in the integrals below.
const double gaussPoint = 0.577350269189626;

/// The nodes in natural coordinates: the bottom face counter-clockwise, then the top one.
constexpr double corners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                  {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};

/// Point i = 4 (j - 1) + 2 (k - 1) + (l - 1) of the order-2 rule, j, k, l along xi, eta, zeta.
std::array<double, 3> gaussPointOf(int i) {
    // The index is read as three binary digits, xi the highest. Point 5 is 101, so it lies at (+,
    // -, +); i must stay within 0 to 7.
    const auto at = [](int index) { return index == 0 ? -gaussPoint : gaussPoint; };
    return {at(i / 4), at((i / 2) % 2), at(i % 2)};
}

double shape(int a, const std::array<double, 3>& p) {
    // Each factor is 2 at the node's own coordinate and 0 at the opposite one, so the product over
    // 8 is 1 at node a and 0 at the others. The eight functions sum to 1 everywhere.
    return (1 + corners[a][0] * p[0]) * (1 + corners[a][1] * p[1]) * (1 + corners[a][2] * p[2]) / 8;
}

double shapeSlope(int a, int along, const std::array<double, 3>& p) {
    // The factor in the direction of the derivative is replaced by its slope, the corner's sign;
    // the other two stay. At the centre, node 0 has the slope -1/8 in every direction.
    double value = corners[a][along] / 8;
    for (int k = 0; k < 3; ++k)
        if (k != along)
            value *= 1 + corners[a][k] * p[static_cast<std::size_t>(k)];
    return value;
}

// `gradientAt` returns a reference into this area, so a gradient has to be used before the next
// one is formed.
WorkArea<Vector> gradients;

} // namespace

AC3D8HexWithSensitivity::AC3D8HexWithSensitivity(int tag, const NodeTags& nodeTags,
                                                 const NDMaterial& material)
    : WaveFieldElement(tag, classTag, nodeTags, {name, name, "acoustic"}) {
    requireAcousticMedium(material);
    for (int i = 0; i < numPoints; ++i) {
        // A copy per point lets each keep its own trial and committed state.
        materials.push_back(material.getCopy());
        if (!materials.back())
            fatalError(name, "::", name, " -- failed to get a copy of material model\n");
    }
}

int AC3D8HexWithSensitivity::connect() {
    if (const int result = requirePressureNodes(); result < 0)
        return result;
    for (int i = 0; i < numPoints; ++i) {
        const std::array<double, 3> p = gaussPointOf(i);
        FixedMatrix<3, 8> dN;
        for (int a = 0; a < 8; ++a)
            for (int k = 0; k < 3; ++k)
                dN(k, a) = shapeSlope(a, k, p);
        FixedMatrix<8, 3> X;
        for (int a = 0; a < 8; ++a)
            for (int k = 0; k < 3; ++k)
                X(a, k) = node(a).getCrds()(k);
        // Rows of J follow the natural directions and columns the global ones, which is what lets
        // the solve below turn natural slopes into global ones.
        const FixedMatrix<3, 3> J = dN * X;
        // With unit weights the determinant is the point's share of the volume. An upright box of
        // 2 x 4 x 6 has J = diag(1, 2, 3), hence 6 at each point and 48 in all. The test that
        // follows is written as "not greater than 0" so that a NaN is refused too.
        volumes[static_cast<std::size_t>(i)] = J.determinant();
        // An inverted node order would give negative stiffness and mass.
        if (!(volumes[static_cast<std::size_t>(i)] > 0))
            return fail(-1, name, " (tag: ", getTag(),
                        " ) - its nodes are not numbered as a brick's, or it is folded\n");
        // Solves J B = dN for the global gradients; the determinant has just been found positive,
        // so J can be inverted.
        view<3, 8>(B[static_cast<std::size_t>(i)]) = J.partialPivLu().solve(dN);
    }
    return 0;
}

template <class Nodal>
const Vector& AC3D8HexWithSensitivity::gradientAt(int i, Nodal nodal) const {
    Vector& gradient = gradients.get(3);
    gradient.Zero();
    const auto Bi = view<3, 8>(B[static_cast<std::size_t>(i)]);
    // `nodal` chooses what is differentiated: the trial pressure in `update`, its sensitivity in
    // `commitSensitivity`.
    for (int a = 0; a < 8; ++a)
        for (int k = 0; k < 3; ++k)
            gradient(k) += Bi(k, a) * nodal(node(a));
    return gradient;
}

int AC3D8HexWithSensitivity::update() {
    for (int i = 0; i < numPoints; ++i) {
        const Vector& gradient =
            gradientAt(i, [](const Node& each) { return each.getTrialDisp()(0); });
        // The pressure gradient takes the place of a strain. A failure returns at once, leaving
        // the later points with their previous trial.
        if (const int result = materials[static_cast<std::size_t>(i)]->setTrialStrain(gradient);
            result < 0)
            return result;
    }
    return 0;
}

const Matrix& AC3D8HexWithSensitivity::getTangentStiff() const {
    // The density of point 0 stands for the whole element. Zero is fatal because every point's
    // term is divided by it.
    const double rho = materials[0]->getRho();
    if (rho == 0)
        fatalError("ERROR: The mass density is zero!\n");
    Matrix& K = workMatrix();
    K.Zero();
    for (int i = 0; i < numPoints; ++i)
        view<8, 8>(K) += volumes[static_cast<std::size_t>(i)] / rho *
                         view<3, 8>(B[static_cast<std::size_t>(i)]).transpose() *
                         view<3, 8>(B[static_cast<std::size_t>(i)]);
    return K;
}

const Matrix& AC3D8HexWithSensitivity::getDamp() const {
    Matrix& C = workMatrix();
    // The work matrix may still hold another result, so the zero damping has to be written out.
    C.Zero();
    return C;
}

const Matrix& AC3D8HexWithSensitivity::getMass() const {
    // The first tangent entry of point 0 serves as the modulus for all points, and its inverse
    // scales the mass.
    const double Kf = materials[0]->getTangent()(0, 0);
    if (Kf == 0)
        fatalError("ERROR: The Kf is zero!\n");
    return lumpedMass(1 / Kf);
}

const Matrix& AC3D8HexWithSensitivity::lumpedMass(double compressibility) const {
    // The consistent matrix, lumped by its row sums.
    Matrix& M = workMatrix();
    M.Zero();
    // Adding every b to the diagonal gives the row sum, and as the shapes sum to 1, each node gets
    // the integral of its own shape. The 2 x 4 x 6 box gives 48 / 8 = 6 times the compressibility
    // per node. Off-diagonal entries stay zero, and `getResistingForceIncInertia` relies on that.
    for (int i = 0; i < numPoints; ++i) {
        const std::array<double, 3> p = gaussPointOf(i);
        for (int a = 0; a < 8; ++a)
            for (int b = 0; b < 8; ++b)
                M(a, a) += volumes[static_cast<std::size_t>(i)] * compressibility * shape(a, p) *
                           shape(b, p);
    }
    return M;
}

template <class Values>
const Vector& AC3D8HexWithSensitivity::integrateGradients(Values values) const {
    Vector& P = workVector();
    P.Zero();
    for (int i = 0; i < numPoints; ++i) {
        const Vector& v = values(i);
        if (v.Size() < 3)
            continue; // a material without the value answers one entry
        const auto Bi = view<3, 8>(B[static_cast<std::size_t>(i)]);
        for (int a = 0; a < 8; ++a)
            for (int k = 0; k < 3; ++k)
                P(a) += volumes[static_cast<std::size_t>(i)] * Bi(k, a) * v(k);
    }
    return P;
}

const Vector& AC3D8HexWithSensitivity::getResistingForce() const {
    // Uses the stresses the materials hold, so it reflects the nodes' trial pressures as of the
    // last `update`.
    return integrateGradients([this](int i) -> const Vector& {
        return materials[static_cast<std::size_t>(i)]->getStress();
    });
}

const Vector& AC3D8HexWithSensitivity::getResistingForceIncInertia() const {
    // M is a copy because the mass and the stiffness are both formed in `workMatrix()`, where the
    // second could overwrite the first.
    const Matrix M = getMass();
    const Matrix& K = getTangentStiff();
    Vector& P = workVector();
    for (int a = 0; a < 8; ++a) {
        double force = M(a, a) * node(a).getTrialAccel()(0);
        // This part is K times the current nodal pressures and does not read the materials'
        // stresses. It needs the full row, while the lumped mass needs only its diagonal entry.
        for (int b = 0; b < 8; ++b)
            force += K(a, b) * node(b).getTrialDisp()(0);
        P(a) = force;
    }
    return P;
}

int AC3D8HexWithSensitivity::commitState() {
    int result = WaveFieldElement::commitState();
    // The answers are summed, so one failing material does not keep the others from committing.
    for (const auto& material : materials)
        result += material->commitState();
    return result;
}

int AC3D8HexWithSensitivity::revertToLastCommit() {
    int result = 0;
    // Only material states go back; the operators and volumes depend on the coordinates alone and
    // stay valid.
    for (const auto& material : materials)
        result += material->revertToLastCommit();
    return result;
}

int AC3D8HexWithSensitivity::revertToStart() {
    int result = 0;
    for (const auto& material : materials)
        result += material->revertToStart();
    return result;
}

int AC3D8HexWithSensitivity::setMaterialParameter(Words words, Parameter& parameter) {
    // Every point must accept the parameter; the answer of the last is returned when all do.
    int result = -1;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        result = materials[i]->setParameter(words, parameter);
        if (result < 0)
            return fail(-1, name, "::setParameter() can not setParameter for ", static_cast<int>(i),
                        "th Gauss Point\n");
    }
    return result;
}

int AC3D8HexWithSensitivity::activateMaterialParameter(int id) {
    for (const auto& material : materials)
        if (material->activateParameter(id) < 0)
            return -1;
    return 0;
}

const Vector& AC3D8HexWithSensitivity::getResistingForceSensitivity(int gradIndex) {
    // The same integral as the resisting force, over stress derivatives. A point whose material
    // answers fewer than three entries adds nothing.
    return integrateGradients([this, gradIndex](int i) -> const Vector& {
        return materials[static_cast<std::size_t>(i)]->getStressSensitivity(gradIndex, true);
    });
}

const Matrix& AC3D8HexWithSensitivity::getMassSensitivity(int gradIndex) {
    // The mass goes with 1 / Kf.
    const double Kf = materials[0]->getTangent()(0, 0);
    // The value is used as the derivative of Kf, giving d(1/Kf) = -dKf / Kf². With Kf = 2 and dKf
    // = 1 the factor is -0.25. A zero derivative yields 0 without any division.
    const double dKf = materials[0]->getDampTangentSensitivity(gradIndex)(0, 0);
    return lumpedMass(dKf == 0 ? 0.0 : -dKf / (Kf * Kf));
}

int AC3D8HexWithSensitivity::commitSensitivity(int gradIndex, int numGrads) {
    for (int i = 0; i < numPoints; ++i) {
        // `getDispSensitivity` is asked for DOF 1 where `getTrialDisp()` is read at index 0: both
        // mean the pressure, one counted from 1 and the other from 0.
        const Vector& gradient = gradientAt(
            i, [gradIndex](const Node& each) { return each.getDispSensitivity(1, gradIndex); });
        if (const int result = materials[static_cast<std::size_t>(i)]->commitSensitivity(
                gradient, gradIndex, numGrads);
            result < 0)
            return result;
    }
    return 0;
}

} // namespace velmora
