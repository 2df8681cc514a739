#pragma once

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>

namespace velmora {

/// The rate equations of the bounding-surface sand model written again with full 3x3 tensors,
/// integrated by forward Euler in small strain steps along a drained triaxial compression.
struct SandReference {
    using T = Eigen::Matrix3d;
    // Compression positive.
    double G0, nu, e_init, Mc, c, lambda_c, e0, ksi, Pa, m, h0, Ch, nb, A0, nd, z_max, cz;

    T stress, alpha = T::Zero(), fabric = T::Zero();
    double ev = 0; ///< volumetric strain, of which the void ratio is linear

    double voidRatio() const { return e_init - (1 + e_init) * ev; }

    static double dot(const T& a, const T& b) { return (a.array() * b.array()).sum(); }
    static double macauley(double x) { return std::max(x, 0.0); }

    /// The stress increment of the strain increment `de`.
    T rate(const T& de) {
        const T I = T::Identity();
        const double p = stress.trace() / 3;
        const T s = stress - p * I;
        const T v = s - p * alpha;
        const double G = G0 * Pa * std::pow(2.97 - e_init, 2) / (1 + e_init) * std::sqrt(p / Pa);
        const double K = 2 * (1 + nu) / (3 * (1 - 2 * nu)) * G;
        const double dev = de.trace();
        const T devStrain = de - dev / 3 * I;
        const T elastic = 2 * G * devStrain + K * dev * I;
        const double f = std::sqrt(dot(v, v)) - std::sqrt(2.0 / 3.0) * m * p;
        const T next = stress + elastic;
        const T nextV = next - next.trace() / 3 * (I + alpha);
        if (f < 0 && std::sqrt(dot(nextV, nextV)) < std::sqrt(2.0 / 3.0) * m * next.trace() / 3)
            return elastic;
        const T n = v / std::sqrt(dot(v, v));
        const T n2 = n * n;
        const double cos3 = std::clamp(std::sqrt(6.0) * (n2 * n).trace(), -1.0, 1.0);
        const double g = 2 * c / ((1 + c) - (1 - c) * cos3);
        const double e = voidRatio();
        const double psi = e - (e0 - lambda_c * std::pow(p / Pa, ksi));
        const double ab = g * Mc * std::exp(-nb * psi) - m;
        const double ad = g * Mc * std::exp(nd * psi) - m;
        const T b = std::sqrt(2.0 / 3.0) * ab * n - alpha;
        const T d = std::sqrt(2.0 / 3.0) * ad * n - alpha;
        const double b0 = G0 * h0 * (1 - Ch * e) / std::sqrt(p / Pa);
        const double an = dot(alpha, n);
        const double h = an > 0.001 ? b0 / an : b0 * 1e4;
        const double D = A0 * (1 + macauley(dot(fabric, n))) * dot(d, n);
        const double B = 1 + 1.5 * (1 - c) / c * g * cos3;
        const double C = 3 * std::sqrt(1.5) * (1 - c) / c * g;
        const T Rdev = B * n - C * (n2 - I / 3);
        const T r = s / p;
        const double nr = dot(n, r);
        const double Kden =
            2 * G * (B - C * (n2 * n).trace()) + 2.0 / 3.0 * p * h * dot(b, n) - K * D * nr;
        const double L = macauley((2 * G * dot(n, devStrain) - K * nr * dev) / Kden);
        alpha += L * 2.0 / 3.0 * h * b;
        fabric += -cz * L * macauley(-D) * (z_max * n + fabric);
        return elastic - L * (2 * G * Rdev + K * D * I);
    }

    /// Compresses axially by `axial` in `steps`, the lateral stress held; the strains taken.
    Eigen::Vector2d drainedCompression(double axial, int steps) {
        Eigen::Vector2d strains = Eigen::Vector2d::Zero();
        const double lateral = stress(1, 1);
        for (int k = 0; k < steps; ++k) {
            const double d1 = axial / steps;
            // The lateral stress rate is linear in the lateral strain rate, elastic or plastic.
            const auto tried = [&](double d3) {
                SandReference copy = *this;
                T de = T::Zero();
                de(0, 0) = d1;
                de(1, 1) = de(2, 2) = d3;
                return (copy.stress + copy.rate(de))(1, 1) - lateral;
            };
            const double r0 = tried(0), r1 = tried(-d1);
            const double d3 = -r0 * -d1 / (r1 - r0);
            T de = T::Zero();
            de(0, 0) = d1;
            de(1, 1) = de(2, 2) = d3;
            stress += rate(de);
            ev += de.trace();
            strains += Eigen::Vector2d(d1, d3);
        }
        return strains;
    }
};

} // namespace velmora
