/*
 * Compares the closed-form kinematics of a stabilized eight-node brick with direct evaluation of
 * the trilinear map on a distorted cube. TwistedBrick builds the nodes and measures the
 * kinematics, while Jacobian works out the same geometry point by point from the same corners. The
 * tests then match the determinant polynomial, the volume, the mean gradient and the action of the
 * stabilization matrix. Two variants are built, with the first-order terms of the determinant held
 * or computed.
 */
#include "element/ssp/StabilizedBrick.h"
#include "core/Matrix.h"
#include "domain/Node.h"
#include "element/QuadratureRule.h"
#include "element/continuum/BrickShapes.h"
#include "support/Compare.h"

#include <gtest/gtest.h>

namespace velmora {

namespace {

// A unit cube with every corner moved, so that every coefficient of its determinant is in play.
const double corners[8][3] = {{0, 0, 0},       {1.1, 0.1, -0.1}, {1.2, 0.9, 0.2},  {-0.1, 1.1, 0},
                              {0.1, 0.2, 1.1}, {0.9, -0.1, 0.8}, {1.3, 1.2, 1.25}, {0.2, 0.8, 0.9}};

struct TwistedBrick {
    explicit TwistedBrick(FirstOrderTerms terms) : kinematics(makeStabilizedBrick(terms)) {
        for (int a = 0; a < 8; ++a) {
            nodes.push_back(
                std::make_unique<Node>(a + 1, 3, corners[a][0], corners[a][1], corners[a][2]));
            // The element side takes raw pointers, while ownership stays with nodes. Both vectors
            // live as long as the kinematics that measured them.
            pointers.push_back(nodes.back().get());
        }
        // This is an EXPECT because a googletest ASSERT returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(kinematics->measure(pointers, 1));
    }

    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<Node*> pointers;
    std::unique_ptr<Kinematics> kinematics;
};

/// ∂x/∂ξ of the trilinear map at a point, and the natural gradients of its functions.
struct Jacobian {
    explicit Jacobian(const NaturalPoint& at) {
        for (int a = 0; a < 8; ++a) {
            const NaturalPoint& n = brickNodes[a];
            // The function of corner n is the product of these three factors over 8. Each
            // derivative replaces one factor by the corner's coordinate, which is ±1.
            const double f[3] = {1 + n[0] * at[0], 1 + n[1] * at[1], 1 + n[2] * at[2]};
            dN[a] = {n[0] * f[1] * f[2] / 8, f[0] * n[1] * f[2] / 8, f[0] * f[1] * n[2] / 8};
            for (int r = 0; r < 3; ++r)
                for (int m = 0; m < 3; ++m)
                    J[r][m] += corners[a][r] * dN[a][m];
        }
    }

    double determinant() const {
        return J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
               J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
               J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    }

    /// ∂N_a/∂x_d = Σ_m ∂N_a/∂ξ_m ∂ξ_m/∂x_d.
    double gradient(int a, int d) const {
        // The inverse is the adjugate over the determinant.
        const auto cofactor = [&](int r, int c) {
            // Cyclic indices carry the sign of the cofactor with them, so no (-1)^(r+c) is needed.
            // For r = 0, c = 1 this is J[1][2] J[2][0] - J[1][0] J[2][2], already with its minus
            // sign.
            const int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
            return J[r1][c1] * J[r2][c2] - J[r1][c2] * J[r2][c1];
        };
        double sum = 0;
        for (int m = 0; m < 3; ++m)
            sum += dN[a][m] * cofactor(d, m);
        return sum / determinant();
    }

    // Must start at zero because the constructor accumulates into it; dN is assigned outright.
    double J[3][3] = {};
    std::array<std::array<double, 3>, 8> dN;
};

/// The monomials of the determinant's coefficients J0 to J19.
std::array<double, 20> monomials(double x, double y, double z) {
    // The position in this list is the index of the coefficient, so the order must match that of
    // the closed form. Index 17, for example, is x²yz.
    return {1,
            x,
            y,
            z,
            y * z,
            x * z,
            x * y,
            x * x,
            y * y,
            z * z,
            y * y * z,
            y * z * z,
            x * z * z,
            x * x * z,
            x * x * y,
            x * y * y,
            x * y * z,
            x * x * y * z,
            x * y * y * z,
            x * y * z * z};
}

TEST(StabilizedBrick, DeterminantCoefficientsGiveTheJacobianEverywhere) {
    TwistedBrick computed(FirstOrderTerms::Computed), held(FirstOrderTerms::Held);
    const BrickClosedForm& form = closedFormOf(*computed.kinematics);
    const BrickClosedForm& heldForm = closedFormOf(*held.kinematics);
    // The points are unsymmetric, and two of them lie on the boundary, so that odd terms cannot
    // cancel and the high powers are not all small.
    for (const NaturalPoint& at : {NaturalPoint{0.3, -0.7, 0.5}, NaturalPoint{-0.9, 0.2, -0.4},
                                   NaturalPoint{1, 1, 1}, NaturalPoint{0.1, 0.6, -1}}) {
        const double exact = Jacobian(at).determinant();
        const std::array<double, 20> m = monomials(at[0], at[1], at[2]);
        double sum = 0, heldSum = 0;
        for (int k = 0; k < 20; ++k) {
            sum += form.J[k] * m[k];
            heldSum += heldForm.J[k] * m[k];
        }
        EXPECT_NEAR(sum, exact, 1e-13);
        // The plain brick differs by the first-order terms alone.
        EXPECT_NEAR(heldSum + form.J[1] * m[1] + form.J[2] * m[2] + form.J[3] * m[3], exact, 1e-13);
    }
    // If the first-order coefficient were zero, the held and computed variants would agree along x
    // and the comparison above would say less. The nonzero fourth-degree one shows that the top
    // terms take part too.
    EXPECT_NE(form.J[1], 0);
    EXPECT_NE(form.J[17], 0);
}

TEST(StabilizedBrick, VolumeWeightsAndMeanGradientAreTheExactIntegrals) {
    for (const FirstOrderTerms terms : {FirstOrderTerms::Held, FirstOrderTerms::Computed}) {
        TwistedBrick brick(terms);
        const Kinematics& k = *brick.kinematics;
        // 2 x 2 x 2 Gauss points integrate det J and ∇N det J exactly.
        double volume = 0;
        double integral[3][8] = {};
        for (const QuadraturePoint& point : quadrature::gauss2x2x2) {
            // Each of the eight points has weight 1, so no weight appears. Both integrands are at
            // most quadratic in each coordinate, and two Gauss points per direction are exact up
            // to cubic.
            const Jacobian J(point.position);
            volume += J.determinant();
            for (int a = 0; a < 8; ++a)
                for (int d = 0; d < 3; ++d)
                    integral[d][a] += J.gradient(a, d) * J.determinant();
        }
        EXPECT_NEAR(k.volume(0), volume, 1e-13);
        EXPECT_NEAR(closedFormOf(*brick.kinematics).volume, volume, 1e-13);
        double weights = 0;
        for (const double share : k.shapeValues(0))
            weights += share;
        // The shares are fractions of the volume, so they add to 1.
        EXPECT_NEAR(weights, 1, 1e-14);
        const std::span<const double> B = k.shapeGradients(0);
        // Gradients are stored node by node, three to a node: the y derivative of node 2 is at 3 ·
        // 2 + 1 = 7. The mean gradient is the integral over the volume.
        for (int a = 0; a < 8; ++a)
            for (int d = 0; d < 3; ++d)
                EXPECT_NEAR(B[3 * a + d], integral[d][a] / volume, 1e-13);
    }
}

TEST(StabilizedBrick, StabilizationIsBlindToLinearFieldsAndResistsHourglasses) {
    TwistedBrick brick(FirstOrderTerms::Held);
    Matrix D(6, 6);
    // An isotropic tangent with both Lamé constants equal to 120: 120 off the diagonal, 120 + 2 ·
    // 120 = 360 on it and 120 in shear.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            D(i, j) = 120;
        D(i, i) = 360;
        D(3 + i, 3 + i) = 120;
    }
    Matrix K(24, 24);
    formBrickStabilization(*brick.kinematics, D, K);
    // Three translations and nine linear fields. The remainder picks the direction of motion and
    // the quotient the coordinate it follows: field 5 moves along z in proportion to x. Rigid
    // rotations are combinations of these, so they are covered as well.
    for (int field = 0; field < 12; ++field) {
        Vector u(24);
        for (int a = 0; a < 8; ++a)
            u(3 * a + field % 3) = field < 3 ? 1 : corners[a][field / 3 - 1];
        EXPECT_LT((K * u).Norm(), 1e-12) << field;
    }
    // Each of the four hourglass modes in each direction has energy.
    for (int mode = 0; mode < 12; ++mode) {
        Vector u(24);
        for (int a = 0; a < 8; ++a) {
            const NaturalPoint& n = brickNodes[a];
            // The four products that a trilinear field can have beyond its linear part. Mode 10,
            // for example, moves the nodes along y by ξηζ.
            const double values[4] = {n[0] * n[1], n[1] * n[2], n[0] * n[2], n[0] * n[1] * n[2]};
            u(3 * a + mode % 3) = values[mode / 3];
        }
        // Twice the strain energy of the mode; a zero would mean that it deforms the brick without
        // resistance.
        EXPECT_GT(u.dot(K * u), 1) << mode;
    }
}

} // namespace

} // namespace velmora
