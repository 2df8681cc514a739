#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace velmora {

/// The four concave surfaces of a triple friction pendulum and the slider between them.
///
/// Eight surface displacements, x on surfaces 1 to 4 then y on surfaces 1 to 4, follow from the
/// two end displacements in x and y and four internal coordinates through a kinematic matrix.
/// Each surface carries its pendulum stiffness, normal force over radius, an elastic-perfectly
/// plastic friction spring with a circular slip limit and, once the slider passes its capacity, a
/// stiff restrainer. The internal coordinates are condensed out, which leaves a 4 by 4 stiffness
/// between the end coordinates (x at i, y at i, x at j, y at j).
///
/// The state is advanced explicitly with the tangent of the surface assembly, in sub-steps of
/// `subStepSize` at most wherever the tangent changes much over the step or a restrainer is
/// engaged. The bearings in space drive both directions; a plane bearing drives x alone.
class TriplePendulumKernel {
public:
    using Vec4 = std::array<double, 4>;
    using Vec8 = std::array<double, 8>;
    using Mat4 = std::array<std::array<double, 4>, 4>;
    using Mat8 = std::array<std::array<double, 8>, 8>;

    /// The largest end increment of a sub-step.
    static constexpr double subStepSize = 1e-4;
    /// An increment that needs more sub-steps fails the update.
    static constexpr int maxSubSteps = 100000;

    struct Surfaces {
        Vec4 R{};   ///< radii
        Vec4 do_{}; ///< outer diameters
        Vec4 din{}; ///< inner diameters: the capacity of a surface is (do - din)/2
        Vec4 mu{};  ///< friction coefficients
        Vec4 h{};   ///< heights: a surface turns about R - h

        auto fields() { return std::tie(R, do_, din, mu, h); }
    };

    /// Where the bearings differ.
    struct Variant {
        /// The radii of the pendulum terms N/L of the surfaces.
        enum class Radii {
            Arc,     ///< each surface's own arc radius
            Chained, ///< the inner surfaces in series with the outer ones
        };
        Radii radii = Radii::Arc;
        /// Couples the inner surfaces to the outer ones through the normal forces.
        bool couplings = true;
        /// The y displacements of the sub-steps stay where the first estimate put them.
        bool subStepsKeepY = false;
    };

    /// What the kernel advances, each held committed and trial by its element.
    struct State {
        Vec8 surfaceDisp{};
        Vec8 plasticDisp{};
        Vec8 restrainerForce{};
        Vec4 horizontalForce{};

        auto fields() {
            return std::tie(surfaceDisp, plasticDisp, restrainerForce, horizontalForce);
        }
    };

    /// The results of one evaluation of the surfaces.
    struct Evaluation {
        Vec8 slips{};
        bool contact = false;
        bool singular = false; ///< the internal block could not be inverted
    };

    TriplePendulumKernel(const Surfaces& surfaces, double slipDisplacement, Variant variant)
        : surfaces(surfaces), slipDisplacement(slipDisplacement), variant(variant) {}

    /// Sets the matrices of the surfaces at the surface displacements d, slips p, restrainer
    /// forces q, vertical force W and end forces F.
    Evaluation evaluate(const Vec8& d, const Vec8& p, const Vec8& q, double W, const Vec4& F) {
        S = {};
        RS = {};
        T = {};
        Mat8 MA{}, MB{};
        Vec4 Lx{}, Ly{}, m{}, N{};
        const Surfaces& s = surfaces;
        const double shear = std::hypot(F[0] - F[2], F[1] - F[3]);
        for (int i = 0; i < 4; ++i) {
            const double rho = s.R[i] - s.h[i];
            Lx[i] = std::sqrt(rho * rho - d[4 + i] * d[4 + i]);
            Ly[i] = std::sqrt(rho * rho - d[i] * d[i]);
            m[i] = std::hypot(d[i], d[4 + i]);
            N[i] = W + m[i] * shear / s.R[i];
        }
        const double total = std::sqrt(F[0] * F[0] + F[1] * F[1] + F[2] * F[2] + F[3] * F[3]);
        N[0] = W + (m[2] / s.R[2] + m[0] / s.R[0]) * total;
        N[1] = W + (m[3] / s.R[3] + m[1] / s.R[1]) * total;

        Vec4 Px = Lx, Py = Ly;
        if (variant.radii == Variant::Radii::Chained) {
            Px[0] = Lx[2] * Lx[0] / (std::abs(d[2]) * Lx[0] + Lx[2]);
            Px[1] = Lx[3] * Lx[1] / (std::abs(d[3]) * Lx[1] + Lx[3]);
            Py[0] = Ly[2] * Ly[0] / (std::abs(d[4]) * Ly[2] + Ly[2]);
            Py[1] = Ly[3] * Ly[1] / (std::abs(d[5]) * Ly[3] + Ly[3]);
        }

        Evaluation result;
        for (int j = 0; j < 4; ++j) {
            const int x = j, y = 4 + j;
            const double dx = d[x], dy = d[y];
            const double Ff = s.mu[j] * N[j];
            const double kf = Ff / slipDisplacement;
            const double Gx = kf * (dx - p[x]), Gy = kf * (dy - p[y]);
            const double g = std::hypot(Gx, Gy);
            if (g - Ff <= 0) {
                S[x][x] = N[j] / Px[j] + kf;
                S[y][y] = N[j] / Py[j] + kf;
                result.slips[x] = p[x];
                result.slips[y] = p[y];
            } else {
                const double lambda = (g - Ff) / kf;
                const double g3 = g * g * g;
                result.slips[x] = p[x] + lambda * Gx / g;
                result.slips[y] = p[y] + lambda * Gy / g;
                S[x][x] = N[j] / Px[j] + kf * Ff * Gy * Gy / g3;
                S[x][y] = S[y][x] = -kf * Ff * Gx * Gy / g3;
                S[y][y] = N[j] / Py[j] + kf * Ff * Gx * Gx / g3;
            }
            if (m[j] > (s.do_[j] - s.din[j]) / 2) {
                result.contact = true;
                const double kr = 2 * kf, r2 = dx * dx + dy * dy;
                MA[x][x] = kr * dx * dx / r2;
                MA[x][y] = MA[y][x] = kr * dx * dy / r2;
                MA[y][y] = kr * dy * dy / r2;
                const double Q = std::hypot(q[x], q[y]);
                const auto nx = [](double a, double b) { return a / std::hypot(a, b); };
                const auto ny = [](double a, double b) { return b / std::hypot(a, b); };
                constexpr double e = 0.1;
                MB[x][x] = (nx(dx + e, dy) - nx(dx - e, dy)) * Q;
                MB[x][y] = (nx(dx, dy + e) - nx(dx, dy - e)) * Q;
                MB[y][x] = (ny(dx + e, dy) - ny(dx - e, dy)) * Q;
                MB[y][y] = (ny(dx, dy + e) - ny(dx, dy - e)) * Q;
            }
        }
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                RS[r][c] = MB[r][c] / 0.2 + MA[r][c];

        const double sx = Lx[2] + Lx[3], sy = Ly[2] + Ly[3];
        T[0][4] = Lx[0];
        T[1][5] = Lx[1];
        T[4][6] = Ly[0];
        T[5][7] = Ly[1];
        T[2][0] = Lx[2] / sx;
        T[2][2] = -Lx[2] / sx;
        T[2][4] = -(Lx[3] + Lx[0]) * Lx[2] / sx;
        T[2][5] = (Lx[3] - Lx[1]) * Lx[2] / sx;
        T[3][0] = Lx[3] / sx;
        T[3][2] = -Lx[3] / sx;
        T[3][4] = (Lx[2] - Lx[0]) * Lx[3] / sx;
        T[3][5] = (-Lx[2] - Lx[1]) * Lx[3] / sx;
        T[6][1] = Ly[2] / sy;
        T[6][3] = -Ly[2] / sy;
        T[6][6] = -(Ly[3] + Ly[0]) * Ly[2] / sy;
        T[6][7] = (Ly[3] - Ly[1]) * Ly[2] / sy;
        T[7][1] = Ly[3] / sy;
        T[7][3] = -Ly[3] / sy;
        T[7][6] = (Ly[2] - Ly[0]) * Ly[3] / sy;
        T[7][7] = (-Ly[2] - Ly[1]) * Ly[3] / sy;

        Mat8 Kss{};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                Kss[r][c] = S[r][c] + RS[r][c];
        if (variant.couplings) {
            // Each direction in its mirror: the force of the device must not depend on whether
            // it moves along x or along y.
            Kss[0][2] += N[0] / Lx[2];
            Kss[1][3] += N[1] / Ly[1];
            Kss[4][6] += N[0] / Ly[2];
            Kss[5][7] += N[1] / Lx[1];
        }

        Mat8 KssT{};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                for (int k = 0; k < 8; ++k)
                    KssT[r][c] += Kss[r][k] * T[k][c];
        Mat8 KT{};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                for (int k = 0; k < 8; ++k)
                    KT[r][c] += T[k][r] * KssT[k][c];

        Mat4 C{};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                B[r][c] = KT[4 + r][c];
                C[r][c] = KT[4 + r][4 + c];
            }
        // Without a vertical force nothing holds the slider: it carries nothing.
        const bool carriesNothing = std::all_of(KT.begin(), KT.end(), [](const auto& row) {
            return std::all_of(row.begin(), row.end(), [](double value) { return value == 0; });
        });
        if (carriesNothing)
            Cinv = {};
        else
            result.singular = !invert(C, Cinv);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                double sum = 0;
                for (int k = 0; k < 4; ++k)
                    for (int l = 0; l < 4; ++l)
                        sum += B[k][r] * Cinv[k][l] * B[l][c];
                K4[r][c] = KT[r][c] - sum;
            }
        return result;
    }

    /// The number of sub-steps for the end increment dU, or -1 for one that is not finite or
    /// needs more than `maxSubSteps`.
    static int subStepCount(const Vec4& dU) {
        double largest = 0;
        for (double value : dU) {
            if (!std::isfinite(value))
                return -1;
            largest = std::max(largest, std::abs(value));
        }
        const double count = std::ceil(largest / subStepSize);
        return count > maxSubSteps ? -1 : static_cast<int>(count);
    }

    /// The trial state after the end increment dU from the committed state, under the committed
    /// vertical force W. The condensed stiffness `K4` is then the tangent. A negative result, the
    /// trial untouched: the increment needs too many sub-steps, or the internal block is singular.
    int advance(const State& committed, const Vec4& dU, double W, State& trial) {
        const Evaluation first = evaluate(committed.surfaceDisp, committed.plasticDisp,
                                          committed.restrainerForce, W, committed.horizontalForce);
        if (first.singular)
            return -2;
        const Vec8 kOld = diagonal();
        State estimate = committed;
        estimate.plasticDisp = first.slips;
        const Vec8 dd = step(dU, estimate.horizontalForce);
        for (int k = 0; k < 8; ++k)
            estimate.surfaceDisp[k] += dd[k];
        addRestrainerForce(dd, estimate.restrainerForce);

        const Evaluation second = evaluate(estimate.surfaceDisp, committed.plasticDisp,
                                           estimate.restrainerForce, W, estimate.horizontalForce);
        // A trial that leaves the surfaces gives no tangent: it is taken in sub-steps.
        const Vec8 kNew = diagonal();
        bool subStep = first.contact || second.contact || second.singular;
        for (int k = 0; k < 8; ++k)
            subStep = subStep || kNew[k] > 2 * kOld[k] || kOld[k] > 2 * kNew[k];
        if (!subStep) {
            trial = estimate;
            return 0;
        }

        const int n = subStepCount(dU);
        if (n < 0)
            return -1;
        if (n == 0) {
            trial = committed;
            trial.plasticDisp = first.slips;
            return 0;
        }
        Vec4 sub{};
        for (int k = 0; k < 4; ++k)
            sub[k] = dU[k] / n;
        State running = committed;
        Vec8 at = committed.surfaceDisp;
        if (variant.subStepsKeepY)
            std::copy(estimate.surfaceDisp.begin() + 4, estimate.surfaceDisp.end(), at.begin() + 4);
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < (variant.subStepsKeepY ? 4 : 8); ++k)
                at[k] = running.surfaceDisp[k];
            const Evaluation e = evaluate(at, running.plasticDisp, running.restrainerForce, W,
                                          running.horizontalForce);
            if (e.singular)
                return -2;
            const Vec8 ds = step(sub, running.horizontalForce);
            for (int k = 0; k < 8; ++k)
                running.surfaceDisp[k] += ds[k];
            running.plasticDisp = e.slips;
            addRestrainerForce(ds, running.restrainerForce);
        }
        trial = running;
        return 0;
    }

    /// Of the last evaluation.
    const Mat4& condensedStiffness() const { return K4; }
    const Mat8& restrainerStiffness() const { return RS; }
    const Mat8& kinematics() const { return T; }

private:
    /// Adds K4·du to the forces and gives the surface increment of du with the internal
    /// coordinates condensed out.
    Vec8 step(const Vec4& du, Vec4& forces) const {
        Vec4 Bdu{}, dc{};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                forces[r] += K4[r][c] * du[c];
                Bdu[r] += B[r][c] * du[c];
            }
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                dc[r] -= Cinv[r][c] * Bdu[c];
        Vec8 dd{};
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 4; ++c)
                dd[r] += T[r][c] * du[c] + T[r][4 + c] * dc[c];
        return dd;
    }

    void addRestrainerForce(const Vec8& dd, Vec8& q) const {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                q[r] += RS[r][c] * dd[c];
    }

    /// Of S + RS.
    Vec8 diagonal() const {
        Vec8 result{};
        for (int k = 0; k < 8; ++k)
            result[k] = S[k][k] + RS[k][k];
        return result;
    }

    /// Gauss-Jordan with partial pivoting; false when a pivot vanishes or the inverse is not
    /// finite.
    static bool invert(Mat4 a, Mat4& inverse) {
        inverse = {};
        for (int k = 0; k < 4; ++k)
            inverse[k][k] = 1;
        for (int col = 0; col < 4; ++col) {
            int pivot = col;
            for (int r = col + 1; r < 4; ++r)
                if (std::abs(a[r][col]) > std::abs(a[pivot][col]))
                    pivot = r;
            if (!(std::abs(a[pivot][col]) > 0))
                return false;
            std::swap(a[pivot], a[col]);
            std::swap(inverse[pivot], inverse[col]);
            const double scale = 1 / a[col][col];
            for (int c = 0; c < 4; ++c) {
                a[col][c] *= scale;
                inverse[col][c] *= scale;
            }
            for (int r = 0; r < 4; ++r) {
                if (r == col)
                    continue;
                const double factor = a[r][col];
                for (int c = 0; c < 4; ++c) {
                    a[r][c] -= factor * a[col][c];
                    inverse[r][c] -= factor * inverse[col][c];
                }
            }
        }
        for (const auto& row : inverse)
            for (double value : row)
                if (!std::isfinite(value))
                    return false;
        return true;
    }

    Surfaces surfaces;
    double slipDisplacement;
    Variant variant;

    Mat8 S{}, RS{}, T{};
    Mat4 K4{}, B{}, Cinv{};
};

} // namespace velmora
