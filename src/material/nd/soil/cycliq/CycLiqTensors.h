#pragma once

#include "core/Error.h"
#include "material/nd/Voigt.h"
#include "material/nd/soil/cycliq/CycLiqLaw.h"

#include <cmath>
#include <tuple>

// What the two cyclic-liquefaction models share: 3x3 tensors, compression positive inside, and the
// elastic volumetric law.
namespace velmora::cycliq {

using Tensor = Eigen::Matrix3d;

inline constexpr double pat = 101;
inline constexpr double pressureFloor = 0.5;
inline constexpr double small = 5e-9;
inline constexpr int maxSubsteps = 100;
inline constexpr int maxIterations = 20000;
inline const double rootThreeHalves = std::sqrt(1.5);

/// The tensor index pairs of the six components.
inline constexpr int pairOf[6][2] = {{0, 0}, {1, 1}, {2, 2}, {0, 1}, {1, 2}, {2, 0}};

inline double contract(const Tensor& a, const Tensor& b) {
    return (a.array() * b.array()).sum();
}

inline double ratioOf(const Tensor& r) {
    return rootThreeHalves * r.norm();
}

/// A strain with engineering shears, or a stress-like vector, as a tensor, with its sign changed.
inline Tensor tensorOf(const SolidComponents& v, bool engineering) {
    const double shear = engineering ? 0.5 : 1;
    Tensor t;
    t << v[0], shear * v[3], shear * v[5], shear * v[3], v[1], shear * v[4], shear * v[5],
        shear * v[4], v[2];
    return -t;
}

inline SolidComponents componentsOf(const Tensor& t) {
    return {-t(0, 0), -t(1, 1), -t(2, 2), -t(0, 1), -t(1, 2), -t(2, 0)};
}

inline SolidComponents stressLikeOf(const Tensor& t) {
    return {t(0, 0), t(1, 1), t(2, 2), t(0, 1), t(1, 2), t(2, 0)};
}

inline Tensor tensorOfStressLike(const SolidComponents& v) {
    return -tensorOf(v, false);
}

/// K IIvol + 2G IIdev, less A (x) B / denominator, by the component pairs.
inline SolidStiffness tangentOf(double K, double G, const Tensor& A = Tensor::Zero(),
                                const Tensor& B = Tensor::Zero(), double denominator = 1) {
    SolidStiffness D{};
    for (int a = 0; a < 6; ++a) {
        const auto [i, j] = pairOf[a];
        for (int b = 0; b < 6; ++b) {
            const auto [k, l] = pairOf[b];
            const double dev =
                ((i == k) * (j == l) + (i == l) * (j == k)) / 2.0 - (i == j) * (k == l) / 3.0;
            D[a + 6 * b] = K * (i == j) * (k == l) + 2 * G * dev - A(i, j) * B(k, l) / denominator;
        }
    }
    return D;
}

/// The elastic formulas of the models at the void ratio `e` that they use.
struct Elasticity {
    double G0, kappa, e;

    double bulk(double p) const { return (1 + e) / kappa * pat * std::sqrt(p / pat); }
    double shear(double p) const {
        return G0 * pat * (2.97 - e) * (2.97 - e) / (1 + e) * std::sqrt(p / pat);
    }
    /// The pressure of the elastic volumetric law from the reference `p0`.
    double pressure(double p0, double ev) const {
        const double root = std::sqrt(p0 / pat) + (1 + e) / (2 * kappa) * ev;
        return pat * root * root;
    }
    double strainAtFloor(double p0) const {
        return -2 * kappa / (1 + e) * (std::sqrt(p0 / pat) - std::sqrt(pressureFloor / pat));
    }
};

/// The committed tensors as a record holds them: row by row, compression positive.
struct TensorRecord {
    std::array<double, 9> strain, alpha, stress;

    explicit TensorRecord(const CycLiqCPState& state)
        : strain(rows(tensorOf(state.strain, true))), alpha(rows(tensorOfStressLike(state.alpha))),
          stress(rows(tensorOf(state.stress, false))) {}

    void restore(CycLiqCPState& state) const {
        const Tensor e = -tensor(strain);
        state.strain = {e(0, 0), e(1, 1), e(2, 2), 2 * e(0, 1), 2 * e(1, 2), 2 * e(2, 0)};
        state.alpha = stressLikeOf(tensor(alpha));
        state.stress = componentsOf(tensor(stress));
    }

    auto fields() { return std::tie(strain, alpha, stress); }

private:
    using RowMajor = Eigen::Matrix<double, 3, 3, Eigen::RowMajor>;

    static std::array<double, 9> rows(const Tensor& t) {
        std::array<double, 9> values;
        Eigen::Map<RowMajor>(values.data()) = t;
        return values;
    }
    static Tensor tensor(const std::array<double, 9>& values) {
        return Tensor(Eigen::Map<const RowMajor>(values.data()));
    }
};

/// The elastic predictor from (pN, sN): the reference pressure and the floor strain reset to pN,
/// the pressure of the elastic volumetric strain `evc`, the moduli at the mean pressure and the
/// deviator of the deviatoric strain `dDev`.
struct Predictor {
    double p0, strainAtFloor, pNext, K, G;
    Tensor sNext;

    Predictor(const Elasticity& elastic, double pN, const Tensor& sN, double evc,
              const Tensor& dDev, bool floorIncluded)
        : p0(pN), strainAtFloor(elastic.strainAtFloor(pN)) {
        const bool below = floorIncluded ? evc <= strainAtFloor : evc < strainAtFloor;
        pNext = below ? pressureFloor : elastic.pressure(p0, evc);
        K = elastic.bulk((pN + pNext) / 2);
        G = elastic.shear((pN + pNext) / 2);
        sNext = sN + 2 * G * dDev;
    }
};

/// Substeps of a stress-ratio change of about 0.05 and a deviatoric strain of about 0.001.
inline int substepCount(const Tensor& ratioChange, const Tensor& dDev) {
    const int byRatio = 1 + static_cast<int>(ratioOf(ratioChange) / 0.05);
    const int byStrain = 1 + static_cast<int>(std::sqrt(2.0 / 3 * contract(dDev, dDev)) / 0.001);
    return std::min(std::max(byRatio, byStrain), maxSubsteps);
}

/// A loading substep: what the iteration on its plastic multiplier starts from.
struct LoadingSubstep {
    const Elasticity& elastic;
    double pN, p0, strainAtFloor;
    double elasticStrain; ///< the elastic volumetric strain of the substep before plastic flow
    Tensor sN, deviatoricStrain, N;
    double Nr, K, H;
    double reversible, irreversible; ///< the two dilatancies
    /// 3 or 2: the share of the shear modulus in the Newton step.
    double shearShare;
};

/// Where the iteration on the plastic multiplier ends.
struct LoadingResult {
    double lambda = 0, lambdaD = 0, evc = 0, pNext = 0, G = 0;
    double strainReversible = 0, strainIrreversible = 0;
    Tensor sNext;

    /// Hands the values to the variables of a substep.
    void into(double& lambdaOut, double& lambdaDOut, double& evcOut, double& pNextOut, double& GOut,
              Tensor& sNextOut, double& evre, double& evir) const {
        lambdaOut = lambda;
        lambdaDOut = lambdaD;
        evcOut = evc;
        pNextOut = pNext;
        GOut = G;
        sNextOut = sNext;
        evre = strainReversible;
        evir = strainIrreversible;
    }
};

/// Newton's method on the plastic multiplier, bisecting once it has passed the root.
inline LoadingResult iterateMultiplier(const LoadingSubstep& s, double psi, double G, double evreS,
                                       double evirS) {
    const double D = s.reversible + s.irreversible;
    LoadingResult x;
    x.G = G;
    x.strainReversible = evreS;
    x.strainIrreversible = evirS;
    bool bisection = false;
    double low = 0, high = 0;
    for (int j = 1;; ++j) {
        x.lambda = bisection ? (low + high) / 2
                             : x.lambda + psi / (s.shearShare * x.G + s.H - D * s.K * s.Nr);
        x.lambdaD = x.lambda * D;
        x.evc = s.elasticStrain - x.lambdaD;
        x.pNext = s.elastic.pressure(s.p0, x.evc);
        if (x.evc < s.strainAtFloor) {
            x.pNext = pressureFloor;
            x.evc = s.strainAtFloor;
        }
        x.G = s.elastic.shear((s.pN + x.pNext) / 2);
        x.sNext = s.sN + 2 * x.G * (s.deviatoricStrain - x.lambda * s.N);
        psi = contract(s.N, x.sNext - s.sN) - (x.pNext - s.pN) * s.Nr - x.lambda * s.H;
        if (psi < -small) {
            high = x.lambda;
            bisection = true;
        } else if (psi > small && bisection) {
            low = x.lambda;
        }
        if (j > maxIterations) {
            report("lambdamax=", high, "\t", "p_nplus1=", x.pNext, "\t",
                   "iconv=", bisection ? 1 : 0, "\t", "phimax=", psi, "\n");
            break;
        }
        x.strainReversible = evreS + x.lambda * s.irreversible;
        x.strainIrreversible = evirS + x.lambda * s.reversible;
        if (std::abs(psi) <= small)
            break;
    }
    return x;
}

} // namespace velmora::cycliq
