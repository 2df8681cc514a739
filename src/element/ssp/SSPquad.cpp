/*
 * Gives a four-node quadrilateral with one centre point an elastic stiffness against its hourglass
 * modes. The vector γ reads the mode's amplitudes from the displacements, and the stiffness is γγᵀ
 * times a 2 x 2 matrix that acts on those amplitudes. The product in extended precision goes the
 * other way: it recovers the 2 x 2 matrix and forms γ again. The element keeps the stiffness in
 * `stabStiffness` and adds it to its own stiffness and forces.
 */
#include "element/ssp/SSPquad.h"

#include "core/channel/Transfer.h"
#include "element/continuum/Isoparametric.h"
#include "material/Members.h"

namespace velmora {

namespace {

/// The amplitude of the hourglass mode is γ·u in each direction; linear fields have none.
template <class Real>
Eigen::Matrix<Real, 4, 1> hourglassVector(const Eigen::Matrix<Real, 2, 4>& x) {
    const QuadraturePoint& point = quadrature::squareCentre[0];
    const MappedGradients<Quad4, Real> centre(x, Quad4::gradientsIn<Real>(point.position),
                                              Real(point.weight));
    const Eigen::Matrix<Real, 4, 1> h(1, -1, 1, -1);
    // Taking the linear part out of h makes γ orthogonal to constant and linear fields, while γ·h
    // stays 1. On the square with corners at ±1, x·h is zero and γ is (1, -1, 1, -1) / 4.
    return (h - centre.dN.transpose() * (x * h)) / 4;
}

} // namespace

void formHourglassStiffness(Kinematics::Nodes nodes, double volume, const Matrix& D,
                            Matrix& stiffness) {
    using Matrix2 = FixedMatrix<2>;
    const NodalCoordinates<Quad4> x = coordinatesOf<Quad4>(nodes);
    const FixedVector<4> gamma = hourglassVector<double>(x);

    // The assumed strain field is laid in axes of which the first runs along ξ.
    const Matrix2 globalJ = x * Quad4::gradients({0, 0}).transpose();
    const FixedVector<2> along = globalJ.col(0).normalized();
    const Matrix2 R{{along(0), -along(1)}, {along(1), along(0)}};
    // In the turned axes the ξ direction has no second component, so J(1, 0) is zero up to
    // round-off.
    const Matrix2 J = R.transpose() * globalJ;

    const Matrix2 directions = J.colwise().normalized();
    const Matrix2 I = volume / 3 * directions * directions.transpose();
    const Matrix2 V = Matrix2(J.inverse()).colwise().reverse();
    const Matrix2 c = V.transpose() * I * V / 4;

    // For an isotropic material this is four times the shear modulus, in plane strain and plane
    // stress alike, so the stabilization does not grow without bound as the material nears
    // incompressibility.
    const double dc = D(0, 0) + D(1, 1) - D(0, 1) - D(1, 0);
    const Matrix2 K = dc * R * Matrix2{{c(0, 0), -c(0, 1)}, {-c(1, 0), c(1, 1)}} * R.transpose();

    // Each 2 x 2 block is assigned, not added, so `stiffness` needs no zeroing first.
    for (int a = 0; a < Quad4::numNodes; ++a)
        for (int b = 0; b < Quad4::numNodes; ++b)
            view<8, 8>(stiffness).block<2, 2>(2 * a, 2 * b) = gamma(a) * gamma(b) * K;
}

bool addHourglassProduct(Kinematics::Nodes nodes, const Matrix& S,
                         std::span<const int> displacementDOFs, int numDOF,
                         std::span<const long double> u, std::span<long double> f) {
    using Long = long double;
    using Matrix2 = Eigen::Matrix<Long, 2, 2>;
    // The last displacement DOF stands for all of them, so the list must ascend; testing it first
    // also keeps the divisor of the remainder above zero. With 8 DOFs, 16 entries are two sets,
    // and an empty u is accepted and adds nothing.
    if (numDOF <= displacementDOFs.back() || u.size() % numDOF != 0 || f.size() != u.size())
        return false;
    const Eigen::Matrix<Long, 2, 4> x = coordinatesOf<Quad4>(nodes).cast<Long>();
    const Eigen::Matrix<Long, 4, 1> gamma = hourglassVector<Long>(x);
    // S is γγᵀ times the 2 x 2 stiffness K of the mode's amplitudes, whose projection gives K.
    Matrix2 K = Matrix2::Zero();
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j)
                    K(i, j) += gamma(a) * gamma(b) * Long(S(2 * a + i, 2 * b + j));
    // The sum above is (γ·γ)² K, hence the division; on the square with corners at ±1, γ·γ is 1/4
    // and the divisor 1/16.
    K /= gamma.squaredNorm() * gamma.squaredNorm();
    for (std::size_t first = 0; first < u.size(); first += numDOF) {
        Eigen::Matrix<Long, 2, 1> amplitude = Eigen::Matrix<Long, 2, 1>::Zero();
        for (int b = 0; b < 4; ++b)
            for (int j = 0; j < 2; ++j)
                amplitude(j) += gamma(b) * u[first + displacementDOFs[2 * b + j]];
        const Eigen::Matrix<Long, 2, 1> force = K * amplitude;
        for (int a = 0; a < 4; ++a)
            for (int i = 0; i < 2; ++i)
                f[first + displacementDOFs[2 * a + i]] += gamma(a) * force(i);
    }
    return true;
}

SSPquad::SSPquad(int tag, const NodeTags& nodeTags, double thickness, const Vec3& bodyForce)
    : SinglePointElement(
          tag, classTag, nodeTags,
          std::make_unique<SinglePoint<Quad4, quadrature::squareCentre, quadrature::gauss2x2>>(),
          Mass::Lumped, bodyForce),
      thickness(thickness) {}

SSPquad::SSPquad(int tag, const NodeTags& nodeTags, const NDMaterial& material,
                 std::string_view type, double thickness, const Vec3& bodyForce)
    : SSPquad(tag, nodeTags, thickness, bodyForce) {
    const bool isPlane = isOneOf(type, "PlaneStrain", "PlaneStress");
    // A failed copy for a type that is not plane is reported here only if no law is held;
    // otherwise the check of the type below reports it.
    if (!copyMaterial(material, type) && (isPlane || !laws[0]))
        fatalError("SSPquad::SSPquad - failed to get copy of material model\n",
                   "SSPquad::SSPquad - failed to allocate material model pointer\n");
    if (!isPlane)
        fatalError("SSPquad::SSPquad - improper material type: ", type, "for SSPquad\n");
}

int SSPquad::connect() {
    if (const int result = ContinuumElement::connect(); result < 0)
        return result;
    connectStabilization();
    return 0;
}

void SSPquad::formStabilization() {
    formHourglassStiffness(getNodePtrs(), kinematics->volume(0), laws[0]->getInitialTangent(),
                           stabStiffness);
}

bool SSPquad::addStabilizationProduct(std::span<const long double> u,
                                      std::span<long double> f) const {
    constexpr int displacementDOFs[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    return addHourglassProduct(getNodePtrs(), stabStiffness, displacementDOFs, getNumDOF(), u, f);
}

void SSPquad::addStiffness(Stiffness which, Matrix& K) const {
    ContinuumElement::addStiffness(which, K);
    // The element's eight DOFs are the displacements in the matrix's own order, so it is added
    // whole, for whichever stiffness is asked.
    K += stabStiffness;
}

void SSPquad::addOwnForces(Vector& P) const {
    P.addMatrixVector(1.0, stabStiffness, gather(&Node::getTrialDisp), 1.0);
}

void SSPquad::addOwnForceSensitivity(int gradIndex, Vector& P) {
    addHourglassForceSensitivity(getNodePtrs(), kinematics->volume(0), *laws[0], gradIndex,
                                 gather(&Node::getTrialDisp), std::identity(), P);
}

void SSPquad::Print(VLM_Stream& stream, int) {
    printNodes(stream);
}

/// The tag, the thickness, the body force, the material's key and the Rayleigh factors, then the
/// stabilization row by row.
int SSPquad::transfer(Transfer& io) {
    MemberKey key = io.keyOf(laws[0]);
    if (const int result = io.vector(getDbTag(), tagField(), thickness, bodyForceFields(), key,
                                     rayleigh, stabStiffness);
        result < 0)
        return failure(io).beforeTag("Vector", result);
    if (const int result = transferNodesAndMaterial(io, key); result < 0)
        return result;
    // Can be true only on receipt and with a domain, which is tested before the nodes are compared
    // with the geometry.
    const bool nodesWentBack =
        io.receiving() && getDomain() && !kinematics->isMeasured(getNodePtrs());
    return connectAfterReceipt(io, nodesWentBack);
}

} // namespace velmora
