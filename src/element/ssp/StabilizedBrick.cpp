#include "element/ssp/StabilizedBrick.h"

#include "element/continuum/Isoparametric.h"
#include "material/nd/NDMaterial.h"

#include <Eigen/Geometry>
#include <Eigen/LU>

namespace velmora {

namespace {

namespace rule {
inline constexpr QuadraturePoint cubeCentre[] = {{{0, 0, 0}, 8}};
} // namespace rule

using Vector3 = FixedVector<3>;
using Vector6 = FixedVector<6>;

/// The node values, over 8, of the modes ξ, η, ζ, ηζ, ξζ, ξη and ξηζ.
enum Mode { Xi, Eta, Zeta, EtaZeta, XiZeta, XiEta, XiEtaZeta, numModes };

const std::array<FixedVector<8>, numModes> modes = [] {
    std::array<FixedVector<8>, numModes> values;
    for (int a = 0; a < 8; ++a) {
        const auto [xi, eta, zeta] = brickNodes[a];
        const double products[numModes] = {xi,        eta,      zeta,           eta * zeta,
                                           xi * zeta, xi * eta, xi * eta * zeta};
        for (int v = 0; v < numModes; ++v)
            values[v](a) = products[v] / 8;
    }
    return values;
}();

template <class Real>
Real triple(const Eigen::Matrix<Real, 3, 1>& u, const Eigen::Matrix<Real, 3, 1>& v,
            const Eigen::Matrix<Real, 3, 1>& w) {
    return u.dot(v.cross(w));
}

/// The exact volume of the trilinear map x(ξ, η, ζ) = x̄ + Σ a_v v(ξ, η, ζ), 8 J0 + 8 (J7 + J8 +
/// J9)/3, and its mean gradient (1/V) ∂V/∂x of each node, in the precision `Real`.
template <class Real>
struct MeanGradient {
    Eigen::Matrix<Real, 3, 8> dN;
    Real volume;
};

template <class Real>
MeanGradient<Real> meanGradientOf(const std::array<Eigen::Matrix<Real, 3, 1>, numModes>& a) {
    const auto &ax = a[Xi], &ae = a[Eta], &az = a[Zeta], &aez = a[EtaZeta], &axz = a[XiZeta],
               &axe = a[XiEta];
    MeanGradient<Real> mean;
    mean.volume = 8 * (triple(ax, ae, az) +
                       (-triple(ax, axz, axe) - triple(aez, ae, axe) - triple(aez, axz, az)) / 3);
    for (int I = 0; I < 8; ++I) {
        const auto m = [&](Mode mode) { return Real(modes[mode](I)); };
        // ∂V/∂x_I, from V = 8 J0 + 8 (J7 + J8 + J9)/3.
        const Eigen::Matrix<Real, 3, 1> dV =
            8 * (m(Xi) * ae.cross(az) + m(Eta) * az.cross(ax) + m(Zeta) * ax.cross(ae)) +
            Real(8) / 3 *
                (-m(Xi) * axz.cross(axe) - m(XiZeta) * axe.cross(ax) - m(XiEta) * ax.cross(axz) +
                 m(Eta) * aez.cross(axe) + m(EtaZeta) * axe.cross(ae) + m(XiEta) * ae.cross(aez) -
                 m(Zeta) * aez.cross(axz) - m(EtaZeta) * axz.cross(az) - m(XiZeta) * az.cross(aez));
        mean.dN.col(I) = dV / mean.volume;
    }
    return mean;
}

/// A monomial ξ^p η^q ζ^r by its exponents.
using Exponents = std::array<int, 3>;

/// One term of a strain field over the cube: a monomial times a constant strain.
struct StrainTerm {
    Exponents exponents;
    Vector6 strain;
};
/// A strain field of the stabilization, the sum of at most three terms.
struct StrainField {
    std::array<StrainTerm, 3> terms;
    int size = 0;

    void add(const Exponents& exponents, const Vector6& strain) {
        terms[size++] = {exponents, strain};
    }
};

/// The strain of a displacement in direction d whose gradient is g, in the order 11, 22, 33, 12,
/// 23, 31; without the normal strain where `normal` is false.
Vector6 strainOf(int d, const Vector3& g, bool normal) {
    Vector6 e = Vector6::Zero();
    if (normal)
        e(d) = g(d);
    // The shear strains that contain d: 12, 23 and 31 take the gradient of the other index.
    constexpr int shears[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int s = 0; s < 3; ++s) {
        if (shears[s][0] == d)
            e(3 + s) = g(shears[s][1]);
        else if (shears[s][1] == d)
            e(3 + s) = g(shears[s][0]);
    }
    return e;
}

class StabilizedBrickKinematics final : public Isoparametric<Hex8, rule::cubeCentre> {
public:
    explicit StabilizedBrickKinematics(FirstOrderTerms firstOrderTerms)
        : firstOrderTerms(firstOrderTerms) {
        eighths.fill(1.0 / 8);
    }

    bool measure(Nodes nodes, double thickness) override {
        if (!Isoparametric::measure(nodes, thickness))
            return false;
        for (int p = 0; p < 8; ++p) {
            gauss[p] = MappedPoint<Hex8>(x, quadrature::gauss2x2x2[p]);
            regular = regular && gauss[p].isRegular();
        }
        if (!regular)
            return false;
        formClosedForm();
        regular = form.volume > 0 && std::isfinite(form.volume);
        return regular;
    }

    int numPressurePoints() const override { return 8; }
    double pressureVolume(int point) const override { return gauss[point].volume; }
    std::span<const double> pressureShapeValues(int) const override { return eighths; }
    std::span<const double> flowGradients(int point) const override {
        return {gauss[point].dN.data(), 24};
    }
    std::span<const double> couplingGradients(int) const override { return shapeGradients(0); }

    void formStabilization(const Matrix& D, Matrix& stiffness) const;
    void formStabilizationSensitivity(const Matrix& D, const Matrix& dD, Matrix& sensitivity) const;
    bool addStabilizationProduct(const Matrix& S, int numDOF, std::span<const long double> u,
                                 std::span<long double> f) const;

    BrickClosedForm form;

protected:
    bool keepsOperatorStiffness() const override { return true; }
    /// The centre's mean gradient and the exact volume of the closed form.
    bool extendedPoints(double, ExtendedPoints& at) const override {
        const MeanGradient<long double> mean = meanGradientOf(extendedAmplitudes());
        at[0].dN = mean.dN;
        at[0].volume = mean.volume;
        return true;
    }

private:
    /// The a_v of the map in extended precision.
    std::array<Eigen::Matrix<long double, 3, 1>, numModes> extendedAmplitudes() const {
        std::array<Eigen::Matrix<long double, 3, 1>, numModes> amplitudes;
        for (int v = 0; v < numModes; ++v)
            amplitudes[v] = x.cast<long double>() * modes[v].cast<long double>();
        return amplitudes;
    }

    /// The energies of the hourglass fields, of the enhanced fields, and between the two, of a
    /// material of tangent D, before the enhanced fields are condensed out.
    struct Energies {
        FixedMatrix<12> hourglass;
        FixedMatrix<9> enhanced;
        FixedMatrix<9, 12> coupling;
    };
    Energies energiesOf(const Matrix& D) const;
    /// The stiffness of the displacements from that of the hourglass modes' amplitudes.
    void spread(const FixedMatrix<12>& condensed, Matrix& stiffness) const;

    void formClosedForm();
    double moment(const Exponents& e) const;

    FirstOrderTerms firstOrderTerms;
    std::array<MappedPoint<Hex8>, 8> gauss;
    std::array<double, 8> eighths;
    std::array<Vector3, numModes> a; ///< x(ξ, η, ζ) = x̄ + Σ a_v v(ξ, η, ζ)
};

void StabilizedBrickKinematics::formClosedForm() {
    for (int v = 0; v < numModes; ++v)
        a[v] = x * modes[v];
    const Vector3 &ax = a[Xi], &ae = a[Eta], &az = a[Zeta], &aez = a[EtaZeta], &axz = a[XiZeta],
                  &axe = a[XiEta], &axez = a[XiEtaZeta];

    // The coefficients of det J = x,ξ · (x,η × x,ζ) term by term.
    std::array<double, 20>& J = form.J;
    J[0] = triple(ax, ae, az);
    if (firstOrderTerms == FirstOrderTerms::Computed) {
        J[1] = triple(ax, ae, axz) + triple(ax, axe, az);
        J[2] = triple(ax, ae, aez) + triple(axe, ae, az);
        J[3] = triple(axz, ae, az) + triple(ax, aez, az);
    } else {
        J[1] = J[2] = J[3] = 0;
    }
    J[4] = triple(aez, az, axe) + triple(axez, ae, az) + triple(aez, axz, ae);
    J[5] = triple(az, axz, axe) + triple(ax, axez, az) + triple(aez, axz, ax);
    J[6] = triple(ae, axz, axe) + triple(ax, ae, axez) + triple(aez, ax, axe);
    J[7] = -triple(ax, axz, axe);
    J[8] = -triple(aez, ae, axe);
    J[9] = -triple(aez, axz, az);
    J[10] = triple(ae, aez, axez);
    J[11] = -triple(az, aez, axez);
    J[12] = triple(az, axz, axez);
    J[13] = -triple(ax, axz, axez);
    J[14] = triple(ax, axe, axez);
    J[15] = -triple(ae, axe, axez);
    J[16] = 2 * triple(aez, axz, axe);
    J[17] = triple(axez, axz, axe);
    J[18] = triple(aez, axez, axe);
    J[19] = triple(aez, axz, axez);
    const MeanGradient<double> mean = meanGradientOf(a);
    form.volume = mean.volume;

    MappedPoint<Hex8>& centre = points[0];
    centre.volume = form.volume;
    centre.dN = mean.dN;
    const FixedVector<8>* m = modes.data();
    for (int I = 0; I < 8; ++I) {
        const double weight =
            J[0] +
            (J[7] + J[8] + J[9] + m[Xi](I) * J[1] + m[Eta](I) * J[2] + m[Zeta](I) * J[3]) / 3 +
            (m[EtaZeta](I) * J[4] + m[XiZeta](I) * J[5] + m[XiEta](I) * J[6] +
             m[Zeta](I) * (J[10] + J[13]) + m[Eta](I) * (J[11] + J[14]) +
             m[Xi](I) * (J[12] + J[15])) /
                9 +
            (m[XiEtaZeta](I) * J[16] + m[EtaZeta](I) * J[17] + m[XiZeta](I) * J[18] +
             m[XiEta](I) * J[19]) /
                27;
        centre.N(I) = weight / form.volume;
    }
    const FixedMatrix<6, 24> B = SmallStrain<Hex8>::at(centre);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 24; ++c)
            form.strainRows[24 * r + c] = B(r, c);
}

/// ∫ ξ^p η^q ζ^r det J over the cube, as the element has it; only the monomials that its
/// stabilization meets are listed.
double StabilizedBrickKinematics::moment(const Exponents& e) const {
    const std::array<double, 20>& J = form.J;
    const int code = 100 * e[0] + 10 * e[1] + e[2];
    switch (code) {
    case 200: return 8 * (J[0] / 3 + J[7] / 5 + J[8] / 9 + J[9] / 9);
    case 20: return 8 * (J[0] / 3 + J[8] / 5 + J[7] / 9 + J[9] / 9);
    case 2: return 8 * (J[0] / 3 + J[9] / 5 + J[7] / 9 + J[8] / 9);
    case 11: return 8 * (J[4] / 9 + J[17] / 27);
    case 101: return 8 * (J[5] / 9 + J[18] / 27);
    case 110: return 8 * (J[6] / 9 + J[19] / 27);
    case 120: return 8 * (J[15] / 15 + J[1] / 9 + J[12] / 27);
    case 102: return 8 * (J[12] / 15 + J[1] / 9 + J[15] / 27);
    case 12: return 8 * (J[11] / 15 + J[2] / 9 + J[14] / 27);
    case 210: return 8 * (J[14] / 15 + J[2] / 9 + J[11] / 27);
    case 21: return 8 * (J[10] / 15 + J[3] / 9 + J[13] / 27);
    case 201: return 8 * (J[13] / 15 + J[3] / 9 + J[10] / 27);
    case 220: return 8 * (J[0] / 9 + J[7] / 15 + J[8] / 15 + J[9] / 27);
    case 22: return 8 * (J[0] / 9 + J[8] / 15 + J[9] / 15 + J[7] / 27);
    case 202: return 8 * (J[0] / 9 + J[7] / 15 + J[9] / 15 + J[8] / 27);
    case 111: return 8 * J[16] / 27;
    // The exact moments would weigh J17, J18 and J19 with 1/45.
    case 211: return 8 * (J[4] / 27 + 64 * J[17] / 45);
    case 121: return 8 * (J[5] / 27 + 64 * J[18] / 45);
    case 112: return 8 * (J[6] / 27 + 64 * J[19] / 45);
    default: return 0;
    }
}

auto StabilizedBrickKinematics::energiesOf(const Matrix& D) const -> Energies {
    const double C11 = D(0, 0), C12 = D(0, 1), C44 = D(3, 3);
    FixedMatrix<6> C = FixedMatrix<6>::Zero();
    C.topLeftCorner<3, 3>().setConstant(C12);
    C.diagonal() << C11, C11, C11, C44, C44, C44;

    const FixedMatrix<3> centreJ = (FixedMatrix<3>() << a[Xi], a[Eta], a[Zeta]).finished();
    const FixedMatrix<3> Jinv = centreJ.inverse();
    const auto gradient = [&](int m) -> Vector3 { return Jinv.row(m).transpose(); };

    // The natural gradients of the hourglass displacements ξη, ηζ, ξζ and ξηζ, by ∂/∂ξ, ∂/∂η,
    // ∂/∂ζ; an exponent of -1 marks a zero.
    constexpr Exponents none = {-1, 0, 0};
    constexpr Exponents hourglassGradients[4][3] = {{{0, 1, 0}, {1, 0, 0}, none},
                                                    {none, {0, 0, 1}, {0, 1, 0}},
                                                    {{0, 0, 1}, none, {1, 0, 0}},
                                                    {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}};
    constexpr Exponents linear[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::array<StrainField, 12> hourglass;
    std::array<StrainField, 9> enhanced;
    for (int d = 0; d < 3; ++d) {
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 3; ++m)
                if (hourglassGradients[k][m][0] >= 0)
                    hourglass[3 * k + d].add(hourglassGradients[k][m],
                                             strainOf(d, gradient(m), k != 3));
        for (int m = 0; m < 3; ++m)
            enhanced[3 * m + d].add(linear[m], strainOf(d, gradient(m), true));
    }
    const auto energy = [&](const StrainField& f, const StrainField& g) {
        double sum = 0;
        for (int s = 0; s < f.size; ++s)
            for (int t = 0; t < g.size; ++t) {
                const Exponents& p = f.terms[s].exponents;
                const Exponents& q = g.terms[t].exponents;
                sum += f.terms[s].strain.dot(C * g.terms[t].strain) *
                       moment({p[0] + q[0], p[1] + q[1], p[2] + q[2]});
            }
        return sum;
    };

    Energies energies;
    energies.coupling.setZero();
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            energies.hourglass(i, j) = energy(hourglass[i], hourglass[j]);
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j)
            energies.enhanced(i, j) = energy(enhanced[i], enhanced[j]);
        // The mode ξηζ is not coupled to the enhanced fields.
        for (int j = 0; j < 9; ++j)
            energies.coupling(i, j) = energy(enhanced[i], hourglass[j]);
    }
    return energies;
}

/// The amplitudes of the hourglass modes, free of every linear field, of the displacements of the
/// nodes at `x` whose mean gradient is `B`.
template <class Real>
Eigen::Matrix<Real, 12, 24> hourglassAmplitudes(const Eigen::Matrix<Real, 3, 8>& x,
                                                const Eigen::Matrix<Real, 3, 8>& B) {
    constexpr Mode hourglassModes[4] = {XiEta, EtaZeta, XiZeta, XiEtaZeta};
    Eigen::Matrix<Real, 12, 24> G = Eigen::Matrix<Real, 12, 24>::Zero();
    for (int k = 0; k < 4; ++k) {
        const Eigen::Matrix<Real, 8, 1> h = modes[hourglassModes[k]].cast<Real>();
        const Eigen::Matrix<Real, 8, 1> gamma = h - B.transpose() * (x * h);
        for (int I = 0; I < 8; ++I)
            for (int d = 0; d < 3; ++d)
                G(3 * k + d, 3 * I + d) = gamma(I);
    }
    return G;
}

void StabilizedBrickKinematics::spread(const FixedMatrix<12>& condensed, Matrix& stiffness) const {
    const FixedMatrix<12, 24> G = hourglassAmplitudes<double>(x, points[0].dN);
    const FixedMatrix<24> K = G.transpose() * condensed * G;
    view<24, 24>(stiffness) = (K + K.transpose()) / 2;
}

bool StabilizedBrickKinematics::addStabilizationProduct(const Matrix& S, int numDOF,
                                                        std::span<const long double> u,
                                                        std::span<long double> f) const {
    using Long = long double;
    const std::span<const int> first = firstDOFs();
    if (numDOF < first[7] + 3 || u.size() % numDOF != 0 || f.size() != u.size())
        return false;
    const Eigen::Matrix<Long, 12, 24> G =
        hourglassAmplitudes<Long>(x.cast<Long>(), meanGradientOf(extendedAmplitudes()).dN);
    // S = Gᵀ C G, of the stiffness C of the amplitudes, which G's rows, independent, give back.
    const Eigen::Matrix<Long, 12, 12> gram = (G * G.transpose()).inverse();
    const Eigen::Matrix<Long, 12, 24> pseudoInverse = gram * G;
    const Eigen::Matrix<Long, 12, 12> C =
        pseudoInverse * view<24, 24>(S).cast<Long>() * pseudoInverse.transpose();
    for (std::size_t set = 0; set < u.size(); set += numDOF) {
        Eigen::Matrix<Long, 24, 1> local;
        for (int i = 0; i < 24; ++i)
            local(i) = u[set + first[i / 3] + i % 3];
        const Eigen::Matrix<Long, 24, 1> force = G.transpose() * (C * (G * local));
        for (int i = 0; i < 24; ++i)
            f[set + first[i / 3] + i % 3] += force(i);
    }
    return true;
}

void StabilizedBrickKinematics::formStabilization(const Matrix& D, Matrix& stiffness) const {
    const Energies e = energiesOf(D);
    spread(e.hourglass - e.coupling.transpose() * e.enhanced.inverse() * e.coupling, stiffness);
}

void StabilizedBrickKinematics::formStabilizationSensitivity(const Matrix& D, const Matrix& dD,
                                                             Matrix& sensitivity) const {
    // Every energy is linear in the tangent, so that of dD is its derivative, and that of the
    // condensed A - Cᵀ E⁻¹ C is dA - dCᵀ X - Xᵀ dC + Xᵀ dE X with X = E⁻¹ C.
    const Energies e = energiesOf(D);
    const Energies d = energiesOf(dD);
    const FixedMatrix<9, 12> X = e.enhanced.inverse() * e.coupling;
    const FixedMatrix<12> dCtX = d.coupling.transpose() * X;
    spread(d.hourglass - dCtX - dCtX.transpose() + X.transpose() * d.enhanced * X, sensitivity);
}

} // namespace

std::unique_ptr<Kinematics> makeStabilizedBrick(FirstOrderTerms firstOrderTerms) {
    return std::make_unique<StabilizedBrickKinematics>(firstOrderTerms);
}

BrickClosedForm& closedFormOf(Kinematics& kinematics) {
    return static_cast<StabilizedBrickKinematics&>(kinematics).form;
}

bool addBrickStabilizationProduct(const Kinematics& kinematics, const Matrix& S, int numDOF,
                                  std::span<const long double> u, std::span<long double> f) {
    return static_cast<const StabilizedBrickKinematics&>(kinematics)
        .addStabilizationProduct(S, numDOF, u, f);
}

void formBrickStabilization(Kinematics& kinematics, const Matrix& D, Matrix& stiffness) {
    static_cast<const StabilizedBrickKinematics&>(kinematics).formStabilization(D, stiffness);
}

void addBrickStabilizationSensitivity(Kinematics& kinematics, NDMaterial& material, int gradIndex,
                                      Kinematics::Nodes nodes, Vector& P) {
    if (!material.givesInitialTangentSensitivity())
        return;
    const Matrix D = material.getInitialTangent();
    Matrix dS(24, 24);
    static_cast<const StabilizedBrickKinematics&>(kinematics)
        .formStabilizationSensitivity(D, material.getInitialTangentSensitivity(gradIndex), dS);
    addAtDisplacements(kinematics, dS, nodes, P);
}

void addAtDisplacements(const Kinematics& kinematics, const Matrix& S, Matrix& K) {
    const std::span<const int> first = kinematics.firstDOFs();
    for (int i = 0; i < 24; ++i)
        for (int j = 0; j < 24; ++j)
            K(first[i / 3] + i % 3, first[j / 3] + j % 3) += S(i, j);
}

void addAtDisplacements(const Kinematics& kinematics, const Matrix& S, Kinematics::Nodes nodes,
                        Vector& P) {
    FixedVector<24> u;
    for (int a = 0; a < 8; ++a)
        u.segment<3>(3 * a) = view<3>(nodes[a]->getTrialDisp());
    const FixedVector<24> force = view<24, 24>(S) * u;
    const std::span<const int> first = kinematics.firstDOFs();
    for (int i = 0; i < 24; ++i)
        P(first[i / 3] + i % 3) += force(i);
}

} // namespace velmora
