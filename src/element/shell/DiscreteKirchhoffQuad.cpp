/*
 * Forms the matrices that take the 24 global DOFs of a four-node shell to its strains, slopes and
 * drilling measure. The constructor prepares what is the same at every point: local axes,
 * projected coordinates, offsets, side coefficients and edge tangents. at() combines these with
 * the shape functions of one point, node by node, in local order, then ties each node to the plane
 * and turns the columns to global DOFs. It leaves the sign of the area to its caller;
 * formExtendedStrains() checks it.
 */
#include "element/shell/DiscreteKirchhoffQuad.h"

#include <Eigen/LU>

#include <cmath>

namespace velmora {

namespace {

// The corners run counter-clockwise from (-1, -1). Sides, mid-side functions and edge tangents all
// rely on this order.
constexpr std::array<double, 4> xiAt = {-1, 1, 1, -1};
constexpr std::array<double, 4> etaAt = {-1, -1, 1, 1};

/// A serendipity function with its derivatives in ξ and η.
template <class Real>
struct Serendipity {
    Real value, dXi, dEta;
};

/// S1-S4 at the corners, then S5-S8 at the middles of the sides 1-2, 2-3, 3-4 and 4-1.
template <class Real>
std::array<Serendipity<Real>, 8> serendipity(Real xi, Real eta) {
    std::array<Serendipity<Real>, 8> S;
    for (int k = 0; k < 4; ++k) {
        // A_k = (f1 Yξ + f2 Yη) / 8 and B_k = -(f1 Xξ + f2 Xη) / 8, with
        // f1 = ξ_k (1 - ξ²)(1 + η_k η) and f2 = η_k (1 - η²)(1 + ξ_k ξ)
        const Real a = xiAt[k];
        const Real b = etaAt[k];
        // Is 1 at its own corner and 0 at the other seven nodes. For the first corner, (-1, -1)
        // gives 2 · 2 · 1 / 4 = 1, and the mid-side (0, -1) gives a last factor of 0.
        S[k] = {(1 + a * xi) * (1 + b * eta) * (a * xi + b * eta - 1) / 4,
                a * (1 + b * eta) * (2 * a * xi + b * eta) / 4,
                b * (1 + a * xi) * (a * xi + 2 * b * eta) / 4};
    }
    // S[4 + k] belongs to the side from node k to k + 1 and vanishes on the other three sides.
    S[4] = {(1 - xi * xi) * (1 - eta) / 2, -xi * (1 - eta), -(1 - xi * xi) / 2};
    S[5] = {(1 + xi) * (1 - eta * eta) / 2, (1 - eta * eta) / 2, -(1 + xi) * eta};
    S[6] = {(1 - xi * xi) * (1 + eta) / 2, -xi * (1 + eta), (1 - xi * xi) / 2};
    S[7] = {(1 - xi) * (1 - eta * eta) / 2, -(1 - eta * eta) / 2, -(1 - xi) * eta};
    return S;
}

// These serve as row and column numbers. Each triple must stay contiguous, as the blocks below
// start at U or W and span three.
enum Formulation { U, V, Theta3, W, Theta1, Theta2 };

} // namespace

template <class Scalar>
BasicKirchhoffQuad<Scalar>::BasicKirchhoffQuad(const Axes& axes, const Positions& positions) {
    toLocal.setZero();
    // u, v, w from the translations; θ3, θ1, θ2 from the rotations
    constexpr std::array<std::pair<int, int>, 6> rows = {
        {{U, 0}, {V, 1}, {Theta3, 2}, {W, 2}, {Theta1, 0}, {Theta2, 1}}};
    for (const auto& [row, axis] : rows) {
        // Translations are the first three global DOFs of a node and rotations the last three.
        const int offset = row == U || row == V || row == W ? 0 : 3;
        toLocal.template block<1, 3>(row, offset) = axes[axis].transpose();
    }
    const auto along = [](const Fixed<3>& position, const Fixed<3>& axis) -> Scalar {
        return position.dot(axis);
    };
    for (int k = 0; k < numNodes; ++k) {
        x.col(k) << along(positions[k], axes[0]), along(positions[k], axes[1]);
        offset(k) = along(positions[k], axes[2]);
    }
    // Heights of 0, 0.1, 0 and 0.1 become -0.05, 0.05, -0.05 and 0.05; a flat element gets zeros.
    offset.array() -= offset.mean();

    for (int k = 0; k < numNodes; ++k) {
        const Fixed<2> side = x.col(k) - x.col((k + 1) % numNodes);
        const Scalar xij = side(0);
        const Scalar yij = side(1);
        const Scalar L2 = side.squaredNorm();
        // The side needs a length, since its square divides. A side of length 2 along x has xij =
        // -2 and yields 0.5, 0, 0.25, 0 and -0.5.
        sides[k] = {-xij / L2, 0.75 * xij * yij / L2, (xij * xij / 4 - yij * yij / 2) / L2,
                    -yij / L2, (yij * yij / 4 - xij * xij / 2) / L2};
    }

    Fixed<2> byXi = Fixed<2>::Zero();
    Fixed<2> byEta = Fixed<2>::Zero();
    Fixed<2> byBoth = Fixed<2>::Zero();
    for (int i = 0; i < numNodes; ++i) {
        byXi += xiAt[i] * x.col(i);
        byEta += etaAt[i] * x.col(i);
        byBoth += xiAt[i] * etaAt[i] * x.col(i);
    }
    for (int k = 0; k < numNodes; ++k) {
        // In a bilinear map ∂x/∂ξ varies with η alone, so one value holds along the node's whole
        // line. For a square with corners at ±1 it is (1, 0).
        const Fixed<2> alongXi = (byXi + etaAt[k] * byBoth) / 4;
        const Fixed<2> alongEta = (byEta + xiAt[k] * byBoth) / 4;
        lines[k] = {alongXi(0), alongEta(0), alongXi(1), alongEta(1)};
    }
}

template <class Scalar>
typename BasicKirchhoffQuad<Scalar>::Point
BasicKirchhoffQuad<Scalar>::at(const QuadraturePoint& point) const {
    const Real xi = point.position[0];
    const Real eta = point.position[1];

    // Bilinear shape functions and the Jacobian
    Point result;
    Eigen::Matrix<Real, 2, numNodes> natural;
    for (int k = 0; k < numNodes; ++k) {
        result.N(k) = (1 + xiAt[k] * xi) * (1 + etaAt[k] * eta) / 4;
        natural(0, k) = xiAt[k] * (1 + etaAt[k] * eta) / 4;
        natural(1, k) = etaAt[k] * (1 + xiAt[k] * xi) / 4;
    }
    const Fixed<2, 2> J = x * natural.transpose().template cast<Scalar>(); // J(i, j) = ∂x_i/∂ξ_j
    const Scalar detJ = J.determinant();
    // Negative where the corners run clockwise about the normal.
    result.area = detJ * point.weight;
    const Fixed<2, 2> inverse = J.inverse(); // inverse(j, i) = ∂ξ_j/∂x_i
    // Chain rule from (ξ, η) to the local x and y.
    const auto cartesian = [&](const Scalar& dXi, const Scalar& dEta) {
        return Fixed<2>{dXi * inverse(0, 0) + dEta * inverse(1, 0),
                        dXi * inverse(0, 1) + dEta * inverse(1, 1)};
    };

    const std::array<Serendipity<Real>, 8> S = serendipity(xi, eta);
    result.B.setZero();
    result.slopes.setZero();
    for (int k = 0; k < numNodes; ++k) {
        // Membrane: the bilinear field and the drilling modes A_k (along x) and B_k (along y)
        const Fixed<2> dN = cartesian(natural(0, k), natural(1, k));
        // A_k = (f1 Yξ + f2 Yη) / 8 and B_k = -(f1 Xξ + f2 Xη) / 8, with
        // f1 = ξ_k (1 - ξ²)(1 + η_k η) and f2 = η_k (1 - η²)(1 + ξ_k ξ)
        const Real a = xiAt[k];
        const Real b = etaAt[k];
        // f1 and f2 vanish at all four corners, so the drilling modes bend the edges without
        // moving the nodes.
        const Real f1Xi = -2 * a * xi * (1 + b * eta);
        const Real f1Eta = a * b * (1 - xi * xi);
        const Real f2Xi = a * b * (1 - eta * eta);
        const Real f2Eta = -2 * b * eta * (1 + a * xi);
        const auto [xXi, xEta, yXi, yEta] = lines[k];
        // The edge tangents in lines[k] are constants, so only f1 and f2 are differentiated.
        const Fixed<2> dA = cartesian(f1Xi * yXi + f2Xi * yEta, f1Eta * yXi + f2Eta * yEta) / 8;
        const Fixed<2> dB = -cartesian(f1Xi * xXi + f2Xi * xEta, f1Eta * xXi + f2Eta * xEta) / 8;

        // The bending columns of the membrane rows stay zero, and so do the last two rows, the
        // transverse shears.
        Fixed<numStrains, 6> Bk = Fixed<numStrains, 6>::Zero();
        Bk.template block<3, 3>(0, U) << dN(0), 0, dA(0), 0, dN(1), dB(1), dN(1), dN(0),
            dA(1) + dB(0);

        // Bending: node k's entries of the rotations βx = Hx U and βy = Hy U
        const int m = k;
        // Node k starts side m and ends side n; for k = 0 these are sides 0 and 3. The
        // coefficients a and d change sign with a side's direction, hence the differences in H
        // where the others add.
        const int n = (k + 3) % numNodes;
        const auto& sm = sides[m];
        const auto& sn = sides[n];
        // H is linear in the shape functions, so one expression serves for the values and for both
        // derivatives.
        const auto H = [&](auto part) {
            const Real Sm = part(S[4 + m]);
            const Real Sn = part(S[4 + n]);
            const Real Sk = part(S[k]);
            Fixed<2, 3> h;
            h << 1.5 * (sm[0] * Sm - sn[0] * Sn), sm[1] * Sm + sn[1] * Sn,
                Sk - sm[2] * Sm - sn[2] * Sn, 1.5 * (sm[3] * Sm - sn[3] * Sn),
                -Sk + sm[4] * Sm + sn[4] * Sn, -sm[1] * Sm - sn[1] * Sn;
            return h;
        };
        const Fixed<2, 3> Hvalue = H([](const Serendipity<Real>& s) { return s.value; });
        const Fixed<2, 3> Hxi = H([](const Serendipity<Real>& s) { return s.dXi; });
        const Fixed<2, 3> Heta = H([](const Serendipity<Real>& s) { return s.dEta; });
        // ∂H/∂x and ∂H/∂y, rows βx and βy
        const Fixed<2, 3> Hx = Hxi * inverse(0, 0) + Heta * inverse(1, 0);
        const Fixed<2, 3> Hy = Hxi * inverse(0, 1) + Heta * inverse(1, 1);
        // The curvatures are ∂βx/∂x, ∂βy/∂y and ∂βx/∂y + ∂βy/∂x.
        Bk.template block<1, 3>(firstCurvature, W) = Hx.row(0);
        Bk.template block<1, 3>(firstCurvature + 1, W) = Hy.row(1);
        Bk.template block<1, 3>(firstCurvature + 2, W) = Hy.row(0) + Hx.row(1);

        // A rigid turn in the plane gives 0: equal drilling rotations cancel the modes in pairs
        // along each side, and the nodal displacements turn the field by the same angle.
        Fixed<1, 6> drilling{{-dN(1) / 2, dN(0) / 2, (dB(0) - dA(1)) / 2 - result.N(k), 0, 0, 0}};

        // Must precede the product with toLocal, as the tie works on local columns.
        tieToPlane<Formulation>(Bk, offset(k));
        tieToPlane<Formulation>(drilling, offset(k));
        result.B.template middleCols<6>(6 * k) = Bk * toLocal;
        result.drilling.template middleCols<6>(6 * k) = drilling * toLocal;
        // The Kirchhoff condition makes the slopes the negative of the rotations βx and βy. They
        // need no tie, since a link along the normal shifts the projected node only within the
        // plane.
        result.slopes.template middleCols<6>(6 * k) = -Hvalue * toLocal.template middleRows<3>(W);
    }
    return result;
}

bool formExtendedStrains(const std::array<ExtendedPoint, 4>& positions, QuadratureRule rule,
                         std::vector<ExtendedStrains>& points) {
    using Quad = BasicKirchhoffQuad<long double>;
    using Rows = Eigen::Matrix<long double, ExtendedStrains::numRows, Quad::size>;
    const std::array<ExtendedPoint, 3> axes = shellAxes(positions);
    const Quad quad({axes[0], axes[1], axes[2]}, positions);
    points.clear();
    for (const QuadraturePoint& point : rule) {
        const Quad::Point at = quad.at(point);
        // Written as a negation so that NaN fails too. On false, points still holds the points
        // formed before, so use it only on true.
        if (!(at.area > 0 && std::isfinite(at.area)))
            return false;
        ExtendedStrains& strains = points.emplace_back();
        // Sized before the map is made, because the map writes straight into this storage.
        strains.rows.resize(static_cast<std::size_t>(Rows::SizeAtCompileTime));
        Eigen::Map<Rows> rows(strains.rows.data());
        rows.topRows<Quad::numStrains>() = at.B;
        rows.bottomRows<1>() = at.drilling;
        strains.area = at.area;
    }
    return true;
}

// The member bodies live in this source file, so a further scalar type needs its instantiation
// here and its extern declaration in the header.
template class BasicKirchhoffQuad<double>;
template class BasicKirchhoffQuad<TurningScalar>;
template class BasicKirchhoffQuad<long double>;

} // namespace velmora
