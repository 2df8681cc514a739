#pragma once

#include "core/Notice.h"
#include "material/nd/Voigt.h"
#include "material/nd/soil/manzari/ManzariDafalias.h"

#include <cmath>

// The relations and integration schemes of the bounding-surface sand model. Compression is
// positive. Stress-like vectors (stress, back-stress ratio, fabric, normals) hold the tensor's
// own shear components, strain-like ones twice those; ":" of two stress-like vectors is
// `contracted`, of one of each kind the plain dot product.
namespace velmora::sand {

using voigt::Matrix6;
using voigt::Vector6;

template <class S>
using Vector6Of = Eigen::Matrix<S, 6, 1>;

template <class S>
S macauley(const S& x) {
    return x > 0 ? x : S(0);
}

inline double heaviside(double x) {
    return x > 0 ? 1.0 : 0.0;
}

template <class S>
S traceOf(const Vector6Of<S>& v) {
    return v(0) + v(1) + v(2);
}

template <class S>
Vector6Of<S> deviatorOf(const Vector6Of<S>& v) {
    Vector6Of<S> d = v;
    const S mean = traceOf(v) / 3;
    for (int i = 0; i < 3; ++i)
        d(i) -= mean;
    return d;
}

/// A stress-like vector as the strain-like one of the same tensor.
template <class S>
Vector6Of<S> strainLikeOf(Vector6Of<S> tensor) {
    tensor.template tail<3>() *= 2;
    return tensor;
}

/// The double contraction of two stress-like vectors.
template <class S>
S contracted(const Vector6Of<S>& a, const Vector6Of<S>& b) {
    const S normal = a.template head<3>().dot(b.template head<3>());
    const S shear = a.template tail<3>().dot(b.template tail<3>());
    return normal + 2 * shear;
}

template <class S>
S normOf(const Vector6Of<S>& v) {
    using std::sqrt;
    return sqrt(contracted(v, v));
}

/// The symmetric part of the product of two symmetric tensors, stress-like.
template <class S>
Vector6Of<S> singleDot(const Vector6Of<S>& a, const Vector6Of<S>& b) {
    Vector6Of<S> c;
    c(0) = a(0) * b(0) + a(3) * b(3) + a(5) * b(5);
    c(1) = a(1) * b(1) + a(3) * b(3) + a(4) * b(4);
    c(2) = a(2) * b(2) + a(4) * b(4) + a(5) * b(5);
    c(3) = (a(0) * b(3) + a(3) * b(0) + a(3) * b(1) + a(1) * b(3) + a(5) * b(4) + a(4) * b(5)) / 2;
    c(4) = (a(3) * b(5) + a(5) * b(3) + a(1) * b(4) + a(4) * b(1) + a(4) * b(2) + a(2) * b(4)) / 2;
    c(5) = (a(0) * b(5) + a(5) * b(0) + a(3) * b(4) + a(4) * b(3) + a(5) * b(2) + a(2) * b(5)) / 2;
    return c;
}

Matrix6 complianceOf(double K, double G);

/// The state-dependent quantities of the model at one state, in the order of its relations.
template <class S>
struct Quantities {
    Vector6Of<S> n, d, b;
    S cos3Theta, h, psi, alphaB, alphaD, b0, A, D, B, C;
    Vector6Of<S> R; ///< flow direction, stress-like
};

/// One strain step of the model: the committed start, the trial strain, and what the step finds.
struct Step {
    Vector6 stressN, strainN, elasticStrainN, alphaN, fabricN, alphaIn;
    Vector6 strain;
    Vector6 elasticStrain, stress, alpha, fabric;
    double L = 0; ///< plastic multiplier
    double e = 0; ///< void ratio at the trial strain
    double K = 0, G = 0;
    Matrix6 Ce, Cep, Calg;
};

/// The formulas of the model, for one set of constants and the stage in force.
class SandModel {
public:
    /// The most sub-steps, and Newton iterations, of one update; a step that wants more fails.
    static constexpr long maxSubSteps = 200000;
    static constexpr long maxNewtonIterations = 100000;

    /// `outsideSurface` is the material's notice of a step that starts outside the yield surface.
    SandModel(const ManzariDafaliasParameters& constants, bool elastoplastic,
              const Notice& outsideSurface)
        : k(constants), elastoplastic(elastoplastic), minPressure(constants.P_atm / 1000),
          outsideSurface(outsideSurface) {}

    double voidRatioAt(const Vector6& strain) const {
        return k.e_init - (1 + k.e_init) * traceOf(strain);
    }
    /// K and G, the shear modulus following the pressure in the elastoplastic stage.
    std::pair<double, double> elasticModuli(const Vector6& stress) const;

    template <class S>
    S yieldFunction(const Vector6Of<S>& stress, const Vector6Of<S>& alpha) const {
        const S p = traceOf(stress) / 3;
        return normOf(Vector6Of<S>(deviatorOf(stress) - p * alpha)) -
               std::sqrt(2.0 / 3.0) * k.m * p;
    }

    template <class S>
    Vector6Of<S> yieldNormal(const Vector6Of<S>& stress, const Vector6Of<S>& alpha) const {
        const S p = traceOf(stress) / 3;
        const Vector6Of<S> v = deviatorOf(stress) - p * alpha;
        const S norm = normOf(v);
        // A stress on the axis of the cone has no normal, nor a derivative of one.
        if (norm == 0)
            return Vector6Of<S>::Zero();
        return v / norm;
    }

    template <class S>
    Quantities<S> quantities(const Vector6Of<S>& stress, const Vector6Of<S>& alpha,
                             const Vector6Of<S>& fabric, double e, const Vector6& alphaIn) const;

    /// The elastic stage: the step with the stored moduli.
    void elasticStage(Step& step) const;
    /// The explicit driver; false when the step wants more than `maxSubSteps`.
    bool explicitStep(Step& step) const;
    /// The backward-Euler step with its fallbacks: 1, or -3 beyond ten halvings, or 0 when the
    /// update has spent its sub-steps or iterations.
    int implicitStep(Step& step, int depth) const;

    Matrix6 continuumTangent(const Vector6& stress, double L, double K, double G,
                             const Quantities<double>& q) const;

    const ManzariDafaliasParameters& k;
    const bool elastoplastic;
    const double minPressure;
    const Notice& outsideSurface;

private:
    /// What the update has spent so far.
    mutable long subSteps = 0, newtonIterations = 0;

private:
    struct Increment;
    using Routine = bool (SandModel::*)(Step&) const;

    Increment eulerIncrement(const Vector6& stress, const Vector6& alpha, const Vector6& fabric,
                             double e, double K, double G, const Vector6& strainIncrement,
                             const Vector6& alphaIn) const;
    bool forwardEuler(Step& step) const;
    bool subSteppedEuler(Step& step) const;
    bool modifiedEuler(Step& step) const;
    bool rungeKutta(Step& step) const;
    template <Routine routine>
    bool withWorkCheck(Step& step) const;
    Routine routineFor(int scheme) const;
    void correctDrift(Step& step) const;
    void resetToIsotropic(Step& step) const;
    double crossing(const Step& step, double a0, double a1) const;
    double crossingAfterUnloading(const Step& step) const;
    double scaledYield(const Vector6& stress, const Vector6& alpha) const;

    struct Fixed;
    int solveNewton(Eigen::Matrix<double, 19, 1>& x, const Fixed& fixed, Matrix6& tangent) const;
    int checkImplicitResult(const Vector6& trialStress, const Vector6& stress,
                            const Vector6& alphaN) const;
};

template <class S>
Quantities<S> SandModel::quantities(const Vector6Of<S>& stress, const Vector6Of<S>& alpha,
                                    const Vector6Of<S>& fabric, double e,
                                    const Vector6& alphaIn) const {
    using std::exp;
    using std::pow;
    using std::sqrt;
    const double rootTwoThirds = std::sqrt(2.0 / 3.0);
    const S mean = traceOf(stress) / 3;
    const S p = mean > minPressure ? mean : S(minPressure);
    Quantities<S> q;
    q.n = yieldNormal(stress, alpha);
    q.psi = e - (k.e0 - k.lambda_c * pow(S(p / k.P_atm), k.ksi));
    const Vector6Of<S> n2 = singleDot(q.n, q.n);
    S cos3Theta = std::sqrt(6.0) * traceOf(Vector6Of<S>(singleDot(q.n, n2)));
    q.cos3Theta = cos3Theta > 1 ? S(1) : cos3Theta < -1 ? S(-1) : cos3Theta;
    const S g = 2 * k.c / ((1 + k.c) - (1 - k.c) * q.cos3Theta);
    q.alphaB = g * k.Mc * exp(S(-k.nb * q.psi)) - k.m;
    q.alphaD = g * k.Mc * exp(S(k.nd * q.psi)) - k.m;
    q.b0 = (1 - k.Ch * e) * k.h0 * k.G0 / sqrt(S(p / k.P_atm));
    q.d = rootTwoThirds * q.alphaD * q.n - alpha;
    q.b = rootTwoThirds * q.alphaB * q.n - alpha;
    const S fromReversal = contracted(Vector6Of<S>(alpha - alphaIn.cast<S>()), q.n);
    q.h = fromReversal > 0.001 ? S(q.b0 / fromReversal) : S(q.b0 * 10000);
    q.A = k.A0 * (1 + macauley(S(contracted(fabric, q.n))));
    q.D = q.A * contracted(q.d, q.n);
    q.B = 1 + 1.5 * (1 - k.c) / k.c * g * q.cos3Theta;
    q.C = 3 * std::sqrt(1.5) * (1 - k.c) / k.c * g;
    const Vector6Of<S> I = voigt::unit().cast<S>();
    q.R = q.B * q.n - q.C * (n2 - I / 3) + q.D / 3 * I;
    return q;
}

} // namespace velmora::sand
