/*
 * Integrates the sand model's stress, back-stress ratio and fabric over one strain increment,
 * either explicitly or by backward Euler. A Step carries the start values (suffix N), the end
 * values, the moduli and the tangents; a routine reads the former and fills the latter.
 * explicitStep makes an elastic trial, finds where the path meets the yield surface and gives the
 * rest to the routine chosen by k.IntScheme. implicitStep solves 19 equations by Newton's method
 * and falls back on better starts, halved steps and finally explicitStep. The counters subSteps
 * and newtonIterations live on the model and are shared by nested calls, so they bound the total
 * work, and a routine that exceeds its budget reports failure.
 */
#include "material/nd/soil/manzari/SandModel.h"

#include "core/Error.h"

#include <Eigen/LU>
#include <unsupported/Eigen/AutoDiff>

#include <algorithm>

namespace velmora::sand {

using voigt::isotropicStiffness;
using voigt::strainLike;
using voigt::stressLike;
using voigt::unit;

namespace {

const double rootTwoThirds = std::sqrt(2.0 / 3.0);

/// Sub-steps of the strain-driven Euler scheme are no larger than this.
constexpr double subStepSize = 1e-5;
/// A step whose work exceeds this is redone in two halves.
constexpr double workLimit = 1e-4;
// Below this a plastic denominator counts as zero: continuumTangent then returns the elastic
// stiffness, while eulerIncrement divides by this value instead.
constexpr double smallDenominator = 1e-10;
constexpr int maxIterationsOfASolve = 50;
// Halving ten times leaves 1/1024 of the increment; a deeper call returns -3 and its caller turns
// to the explicit scheme.
constexpr int maxDepth = 10;

double largestMagnitude(const Vector6& v) {
    return v.cwiseAbs().maxCoeff();
}

/// Makes the end of a step the start of the next.
void advance(Step& s) {
    s.stressN = s.stress;
    s.strainN = s.strain;
    s.elasticStrainN = s.elasticStrain;
    s.alphaN = s.alpha;
    s.fabricN = s.fabric;
}

/// Takes the state and the tangents that another step reached.
void takeEnd(Step& s, const Step& other) {
    s.elasticStrain = other.elasticStrain;
    s.stress = other.stress;
    s.alpha = other.alpha;
    s.fabric = other.fabric;
    s.Ce = other.Ce;
    s.Cep = other.Cep;
    s.Calg = other.Calg;
}

} // namespace

// Inverse of the isotropic stiffness for engineering shear strains, hence 1/G on the shear
// diagonal. K = 2 and G = 3 give 1/18 + 1/9 = 1/6 on the normal diagonal and 1/18 - 1/18 = 0
// beside it.
Matrix6 complianceOf(double K, double G) {
    Matrix6 C = Matrix6::Zero();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            C(i, j) = 1 / (9 * K) - 1 / (6 * G);
        // Overwrites the diagonal entry that the inner loop has just filled with the off-diagonal
        // value, so it must come after that loop.
        C(i, i) = 1 / (9 * K) + 1 / (3 * G);
        C(i + 3, i + 3) = 1 / G;
    }
    return C;
}

// Returns K first and G second, the order that std::tie and std::apply rely on elsewhere. Uses the
// initial void ratio, not the current one. In the elastoplastic stage G grows with the root of the
// floored pressure, so 4 P_atm gives twice the value at P_atm. The factor for K needs nu below
// 0.5; nu = 0.25 gives K = 5/3 G.
std::pair<double, double> SandModel::elasticModuli(const Vector6& stress) const {
    double G = k.G0 * k.P_atm * std::pow(2.97 - k.e_init, 2) / (1 + k.e_init);
    if (elastoplastic)
        G *= std::sqrt(std::max(minPressure, traceOf(stress) / 3) / k.P_atm);
    return {2 * (1 + k.nu) / (3 * (1 - 2 * k.nu)) * G, G};
}

double SandModel::scaledYield(const Vector6& stress, const Vector6& alpha) const {
    const double f = yieldFunction(stress, alpha);
    const double p = std::max(minPressure, traceOf(stress) / 3);
    // Under unit pressure the value is taken relative to p, which tightens the tolerance there: f
    // = 0.002 at p = 0.5 counts as 0.004.
    return p < 1 ? f / p : f;
}

Matrix6 SandModel::continuumTangent(const Vector6& stress, double L, double K, double G,
                                    const Quantities<double>& q) const {
    const double p = std::max(minPressure, traceOf(stress) / 3);
    const Vector6 r = deviatorOf(stress) / p;
    const Matrix6 Ce = isotropicStiffness(K, G);
    const Vector6 Rc = strainLike(q.R);
    const Vector6 a = Ce * Rc;
    // Stiffness times the yield gradient. It differs in general from the flow direction a, so the
    // tangent need not be symmetric.
    const Vector6 v = Ce * strainLike(Vector6(q.n - contracted(q.n, r) / 3 * unit()));
    const double H = v.dot(Rc) + contracted(q.b, q.n) * 2.0 / 3.0 * p * q.h;
    if (std::abs(H) < smallDenominator)
        return Ce;
    // A negative L means unloading, and the step function then leaves the elastic stiffness.
    return Ce - heaviside(L) / H * a * v.transpose();
}

// Expects K and G to be set by the caller; the stress is linear in the increment and no yield
// check is made.
void SandModel::elasticStage(Step& s) const {
    const Vector6 increment = s.strain - s.strainN;
    s.e = voidRatioAt(s.strain);
    s.elasticStrain = s.elasticStrainN + increment;
    s.Ce = s.Cep = s.Calg = isotropicStiffness(s.K, s.G);
    s.stress = s.stressN + s.Ce * increment;
    // The back-stress ratio follows the stress ratio.
    if (traceOf(s.stress) / 3 > minPressure)
        s.alpha = 3 * deviatorOf(s.stress) / traceOf(s.stress);
}

// The explicit schemes.

struct SandModel::Increment {
    Vector6 stress, alpha, fabric, plasticStrain;
    double L, Kden;
    Vector6 CeR, CeF; ///< Ce : R and Ce : df/dsigma
    Quantities<double> q;
};

// One linearised elastoplastic increment from the given state. It changes nothing in the model's
// Step, so schemes can evaluate it at intermediate points and combine the results. The strain
// increment has engineering shear components, while n is stress-like, so their plain dot product
// is the full contraction.
SandModel::Increment SandModel::eulerIncrement(const Vector6& stress, const Vector6& alpha,
                                               const Vector6& fabric, double e, double K, double G,
                                               const Vector6& dEps, const Vector6& alphaIn) const {
    Increment inc;
    const Quantities<double>& q = inc.q = quantities(stress, alpha, fabric, e, alphaIn);
    const double p = std::max(minPressure, traceOf(stress) / 3);
    const Vector6 r = deviatorOf(stress) / p;
    const Vector6 n2 = singleDot(q.n, q.n);
    const double nr = contracted(q.n, r);
    double Kden = 2 * G * (q.B - q.C * traceOf(Vector6(singleDot(q.n, n2)))) +
                  contracted(q.b, q.n) * 2.0 / 3.0 * p * q.h - nr * q.D * K;
    // Keeps the division for L finite; a tiny negative denominator becomes a small positive one.
    if (std::abs(Kden) < smallDenominator)
        Kden = smallDenominator;
    const Vector6 de = deviatorOf(dEps);
    const double dev = traceOf(dEps);
    inc.L = (2 * G * q.n.dot(de) - nr * K * dev) / Kden;
    inc.Kden = Kden;
    // The raw multiplier stays in inc.L for the tangent's loading test, but only its positive part
    // drives plastic flow. With L = -0.2 the increment is purely elastic and alpha and fabric do
    // not move.
    const double L = macauley(inc.L);
    const Vector6 Rdev = q.B * q.n - q.C * (n2 - unit() / 3);
    inc.CeR = 2 * G * Rdev + K * q.D * unit();
    inc.CeF = 2 * G * q.n - K * nr * unit();
    inc.stress = 2 * G * stressLike(de) + K * dev * unit() - L * inc.CeR;
    inc.alpha = L * 2.0 / 3.0 * q.h * q.b;
    // The fabric changes only while D is negative, because the bracket on -D is zero otherwise.
    inc.fabric = -k.cz * L * macauley(-q.D) * (k.z_max * q.n + fabric);
    inc.plasticStrain = L * strainLike(q.R);
    return inc;
}

bool SandModel::forwardEuler(Step& s) const {
    const Vector6 dEps = s.strain - s.strainN;
    s.e = voidRatioAt(s.strain);
    // The moduli come from the start stress of this call, so a chain of sub-steps follows the
    // changing pressure without help from the caller.
    std::tie(s.K, s.G) = elasticModuli(s.stressN);
    s.Ce = isotropicStiffness(s.K, s.G);
    const Increment inc = eulerIncrement(s.stressN, s.alphaN, s.fabricN, voidRatioAt(s.strainN),
                                         s.K, s.G, dEps, s.alphaIn);
    s.stress = s.stressN + inc.stress;
    s.alpha = s.alphaN + inc.alpha;
    s.fabric = s.fabricN + inc.fabric;
    s.elasticStrain = s.elasticStrainN + dEps - inc.plasticStrain;
    s.L = inc.L;
    // Built from the same Ce : R, Ce : df/dsigma and denominator as the stress increment, so the
    // tangent matches the step just taken.
    s.Cep = s.Ce - heaviside(inc.L) / inc.Kden * inc.CeR * inc.CeF.transpose();
    s.Calg = s.Cep;
    return true;
}

bool SandModel::subSteppedEuler(Step& s) const {
    const Vector6 dEps = s.strain - s.strainN;
    const double largest = largestMagnitude(dEps);
    if (largest <= subStepSize)
        return forwardEuler(s);
    // The sub-steps are of equal size and never exceed the limit: a largest component of 3.5e-5
    // gives floor(3.5) + 1 = 4 steps of 0.875e-5.
    const double count = std::floor(largest / subStepSize) + 1;
    // The plain comparison comes first, so a count too large for a long is rejected before the
    // cast. The second adds to the shared budget.
    if (count > maxSubSteps || (subSteps += static_cast<long>(count)) > maxSubSteps)
        return false;
    const int N = static_cast<int>(count);
    Step sub = s;
    for (int i = 0; i < N; ++i) {
        sub.strain = sub.strainN + dEps / N;
        forwardEuler(sub);
        advance(sub);
    }
    const Matrix6 Cep = s.Cep, Calg = s.Calg;
    takeEnd(s, sub);
    s.Cep = Cep;
    s.Calg = Calg;
    s.e = voidRatioAt(s.strain);
    const Quantities<double> q = quantities(s.stress, s.alpha, s.fabric, s.e, s.alphaIn);
    const Vector6 plasticStrain = s.elasticStrainN + dEps - s.elasticStrain;
    // Lumps the plastic strain of all sub-steps into one multiplier along the final flow
    // direction, for use in the tangent at the end state.
    s.L = plasticStrain.norm() / q.R.norm();
    s.Cep = s.Calg = continuumTangent(s.stress, s.L, s.K, s.G, q);
    return true;
}

// Adaptive integration over pseudo-time T from 0 to 1. Each sub-step takes one Euler increment at
// its start and one at its predicted end; their mean advances the state and half their difference
// estimates the error. The running state sits in s itself, so after a failure s holds a partly
// integrated step.
bool SandModel::modifiedEuler(Step& s) const {
    const Vector6 dEps = s.strain - s.strainN;
    s.Ce = isotropicStiffness(s.K, s.G);
    s.stress = s.stressN;
    s.alpha = s.alphaN;
    s.fabric = s.fabricN;
    s.elasticStrain = s.elasticStrainN + dEps;
    double T = 0, dT = 1;
    while (T < 1) {
        if (++subSteps > maxSubSteps)
            return false;
        const double e = voidRatioAt(Vector6(s.strainN + T * dEps));
        const Increment first =
            eulerIncrement(s.stress, s.alpha, s.fabric, e, s.K, s.G, dT * dEps, s.alphaIn);
        const Increment second =
            eulerIncrement(s.stress + first.stress, s.alpha + first.alpha, s.fabric + first.fabric,
                           e, s.K, s.G, dT * dEps, s.alphaIn);
        s.L = second.L;
        const Vector6 stress = s.stress + (first.stress + second.stress) / 2;
        const double difference = normOf(Vector6(second.stress - first.stress));
        double err, tol;
        // Near zero pressure the stress norm is too small to divide by, so the error is measured
        // against atmospheric pressure with a wider tolerance.
        if (traceOf(stress) < 10 * minPressure) {
            err = difference / (2 * k.P_atm);
            tol = 0.001;
        } else {
            err = difference / (2 * normOf(stress));
            tol = 1e-5;
        }
        const auto accept = [&] {
            s.elasticStrain -= (first.plasticStrain + second.plasticStrain) / 2;
            s.stress = stress;
            s.alpha += (first.alpha + second.alpha) / 2;
            s.fabric += (first.fabric + second.fabric) / 2;
            // Projects each accepted sub-step back to the yield surface, which may also refresh
            // the moduli used by the next one.
            correctDrift(s);
            T += dT;
        };
        if (err <= tol) {
            accept();
            // Growth is at least tenfold in percent, that is a factor of 1.1, and never past the
            // end. With err = 2.5e-6 and tol = 1e-5 the factor is 0.9 * 2 = 1.8; a zero error
            // takes all that remains.
            dT = std::min(1 - T, std::max(1e-4, dT * std::max(0.9 * std::sqrt(tol / err), 1.1)));
        } else {
            // An error of 4e-5 against 1e-5 gives 0.8 * 0.5 = 0.4, so a sub-step of 0.5 is retried
            // with 0.2. One cut never goes below a tenth.
            const double q = std::max(0.8 * std::sqrt(tol / err), 0.1);
            // The smallest sub-step is accepted whatever its error, or the loop would repeat it
            // without advancing. The exact comparison works because the clamp below yields this
            // very constant.
            if (dT == 1e-4)
                accept();
            // The next sub-step ends within the increment.
            dT = std::min(std::max(q * dT, 1e-4), 1 - T);
        }
    }
    s.e = voidRatioAt(s.strain);
    return true;
}

// Classical fourth-order scheme without error control or drift correction. Each stage restarts
// from the state at the step's start, shifted by a share of the previous stage's increment, and
// applies the whole strain increment. The void ratio is held at its start value.
bool SandModel::rungeKutta(Step& s) const {
    const Vector6 dEps = s.strain - s.strainN;
    const double en = voidRatioAt(s.strainN);
    Increment k1, k2, k3, k4;
    const auto stage = [&](const Vector6& moduliStress, double share, const Increment* previous) {
        // Updates s.K and s.G at every stage, so the stiffness and tangent after the loop of
        // stages use the moduli of the fourth.
        std::tie(s.K, s.G) = elasticModuli(moduliStress);
        const Vector6 stress = previous ? Vector6(s.stressN + share * previous->stress) : s.stressN;
        const Vector6 alpha = previous ? Vector6(s.alphaN + share * previous->alpha) : s.alphaN;
        const Vector6 fabric = previous ? Vector6(s.fabricN + share * previous->fabric) : s.fabricN;
        return eulerIncrement(stress, alpha, fabric, en, s.K, s.G, dEps, s.alphaIn);
    };
    k1 = stage(s.stressN, 0, nullptr);
    k2 = stage(s.stressN + k1.stress / 2, 0.5, &k1);
    k3 = stage(s.stressN + k2.stress / 2, 0.5, &k2);
    k4 = stage(s.stressN + k3.stress, 1, &k3);
    // Weights 1, 2, 2, 1 over 6; a member pointer lets stress, alpha, fabric and plastic strain
    // share the same formula.
    const auto weighted = [&](Vector6 Increment::*field) {
        return Vector6((k1.*field + 2 * k2.*field + 2 * k3.*field + k4.*field) / 6);
    };
    s.stress = s.stressN + weighted(&Increment::stress);
    s.alpha = s.alphaN + weighted(&Increment::alpha);
    s.fabric = s.fabricN + weighted(&Increment::fabric);
    s.elasticStrain = s.elasticStrainN + dEps - weighted(&Increment::plasticStrain);
    s.Ce = isotropicStiffness(s.K, s.G);
    s.L = k4.L;
    s.e = voidRatioAt(s.strain);
    // The continuum tangent at the state reached.
    const Quantities<double> q = quantities(s.stress, s.alpha, s.fabric, s.e, s.alphaIn);
    s.Cep = s.Calg = continuumTangent(s.stress, s.L, s.K, s.G, q);
    return true;
}

template <SandModel::Routine routine>
bool SandModel::withWorkCheck(Step& s) const {
    // Copied beforehand because the routine overwrites the end values and moduli in s.
    const Step start = s;
    if (!(this->*routine)(s))
        return false;
    const Vector6 dEps = s.strain - s.strainN;
    if (dEps.dot(s.stress - s.stressN) <= workLimit)
        return true;
    Step half = start;
    std::tie(half.K, half.G) = elasticModuli(start.stressN);
    half.strain = start.strainN + dEps / 2;
    if (!(this->*routine)(half))
        return false;
    advance(half);
    half.strain = start.strain;
    std::tie(half.K, half.G) = elasticModuli(start.stressN);
    if (!(this->*routine)(half))
        return false;
    takeEnd(s, half);
    return true;
}

// Numbers not listed, 2 among them, select the sub-stepped Euler scheme. implicitStep's last
// resort also gets its routine here, through explicitStep.
SandModel::Routine SandModel::routineFor(int scheme) const {
    switch (scheme) {
    case 0: return &SandModel::withWorkCheck<&SandModel::modifiedEuler>;
    case 1: return &SandModel::modifiedEuler;
    case 3: return &SandModel::rungeKutta;
    case 4: return &SandModel::withWorkCheck<&SandModel::forwardEuler>;
    case 5: return &SandModel::forwardEuler;
    case 6: return &SandModel::withWorkCheck<&SandModel::rungeKutta>;
    default: return &SandModel::subSteppedEuler;
    }
}

// Used when the mean stress turns tensile or the correction fails near zero pressure. Sets a small
// isotropic pressure with zero back-stress ratio, returns the fabric to its start value, and
// derives the elastic strain from the new stress so that the two agree.
void SandModel::resetToIsotropic(Step& s) const {
    s.stress = minPressure * unit();
    s.alpha.setZero();
    s.fabric = s.fabricN;
    std::tie(s.K, s.G) = elasticModuli(s.stress);
    s.elasticStrain = s.elasticStrainN + complianceOf(s.K, s.G) * (s.stress - s.stressN);
    s.Ce = s.Cep = s.Calg = isotropicStiffness(s.K, s.G);
}

// Pulls a stress that has drifted outside the yield surface back to it at fixed total strain, in
// up to 20 passes. It moves stress, alpha and fabric together and then rebuilds the elastic strain
// and tangents from the corrected stress.
void SandModel::correctDrift(Step& s) const {
    double p = traceOf(s.stress) / 3;
    if (p < 0) {
        resetToIsotropic(s);
        return;
    }
    p = std::max(p, minPressure);
    std::tie(s.K, s.G) = elasticModuli(s.stressN);
    s.Ce = isotropicStiffness(s.K, s.G);
    Quantities<double> q = quantities(s.stressN, s.alphaN, s.fabricN, s.e, s.alphaIn);
    double F = yieldFunction(s.stress, s.alpha);
    // Without an absolute value on purpose of the test: a state inside the surface gives a
    // negative F and is left as it is.
    if ((p < 1 ? F / p : F) < k.TolF)
        return;
    for (int pass = 0; pass < 20; ++pass) {
        const Vector6 alphaRate = 2.0 / 3.0 * q.h * q.b;
        const Vector6 fabricRate = -k.cz * macauley(-q.D) * (k.z_max * q.n + s.fabric);
        const Vector6 r = deviatorOf(s.stress) / p;
        const Vector6 fSigma = q.n - contracted(q.n, r) / 3 * unit();
        const Vector6 fAlpha = -p * q.n;
        const Vector6 CeR = s.Ce * strainLike(q.R);
        // The multiplier that brings the linearised yield function to zero when stress falls by
        // lambda Ce : R while alpha hardens by lambda times its rate.
        const double lambda = F / (contracted(fSigma, CeR) - contracted(fAlpha, alphaRate));
        const Vector6 stress = s.stress - lambda * CeR;
        const Vector6 alpha = s.alpha + lambda * alphaRate;
        if (std::abs(yieldFunction(stress, alpha)) < std::abs(F)) {
            s.stress = stress;
            s.alpha = alpha;
            s.fabric += lambda * fabricRate;
        } else {
            // Where the consistent correction does not reduce |F|, the stress alone moves along
            // the yield gradient, with alpha and fabric held.
            const Vector6 normal = s.stress - F / contracted(fSigma, fSigma) * fSigma;
            if (std::abs(yieldFunction(normal, s.alpha)) < std::abs(F)) {
                s.stress = normal;
            } else if (pass > 0 && p < minPressure) {
                resetToIsotropic(s);
                return;
            }
        }
        F = yieldFunction(s.stress, s.alpha);
        p = traceOf(s.stress) / 3;
        if (std::abs(p < 1 ? F / p : F) < k.TolF)
            break;
        std::tie(s.K, s.G) = elasticModuli(s.stress);
        s.Ce = isotropicStiffness(s.K, s.G);
        q = quantities(s.stress, s.alpha, s.fabric, s.e, s.alphaIn);
    }
    // The elastic strain follows the corrected stress through the compliance, because the
    // projection turned part of it into plastic strain.
    s.elasticStrain = s.elasticStrainN + complianceOf(s.K, s.G) * (s.stress - s.stressN);
    s.Cep = s.Calg = continuumTangent(s.stress, s.L, s.K, s.G, q);
}

// Fraction of the increment at which the elastic stress path meets the yield surface, searched
// between a0 and a1 with alpha held. The two ends should give opposite signs of f.
double SandModel::crossing(const Step& s, double a0, double a1) const {
    const Matrix6 Ce = std::apply(isotropicStiffness, elasticModuli(s.stressN));
    const Vector6 dSigma = Ce * (s.strain - s.strainN);
    const auto f = [&](double a) {
        return yieldFunction(Vector6(s.stressN + a * dSigma), s.alphaN);
    };
    double f0 = f(a0), f1 = f(a1);
    double a = 0;
    bool found = false;
    for (int pass = 0; pass < 10 && !found; ++pass) {
        // Secant estimate: f0 = -1 at 0 and f1 = 3 at 1 give 1 - 3/4 = 0.25.
        a = a1 - (a1 - a0) * f1 / (f1 - f0);
        const double fa = f(a);
        if (fa * f0 >= 0) {
            a0 = a;
            // Shrinks the value kept at the far end, so that this end cannot stay put while the
            // other creeps; with fa = f0 it is halved.
            f1 = f1 * f0 / (fa + f0);
            f0 = fa;
        } else {
            a1 = a;
            f1 = fa;
        }
        found = std::abs(fa) < k.TolF;
    }
    // Zero makes explicitStep treat the whole increment as elastoplastic, which also serves when
    // no crossing was found.
    if (!found || a < 1e-10)
        return 0;
    return a > 0.9999999999 ? 1 : a;
}

// Handles a path that starts on the surface, dips inside and leaves again. Halving from the far
// end finds a point inside; the point at twice that fraction was still outside, so the pair
// brackets the exit, for example 0.25 and 0.5.
double SandModel::crossingAfterUnloading(const Step& s) const {
    const Matrix6 Ce = std::apply(isotropicStiffness, elasticModuli(s.stressN));
    const Vector6 dSigma = Ce * (s.strain - s.strainN);
    double a = 1;
    for (int halving = 0; halving < 19; ++halving) {
        a /= 2;
        const double f = yieldFunction(Vector6(s.stressN + a * dSigma), s.alphaN);
        if (std::abs(f) <= k.TolF)
            return a;
        if (f < -k.TolF)
            return crossing(s, a, 2 * a);
    }
    return crossing(s, 0, a);
}

bool SandModel::explicitStep(Step& s) const {
    const Routine routine = routineFor(k.IntScheme);
    const Vector6 dEps = s.strain - s.strainN;
    s.e = voidRatioAt(s.strain);
    s.elasticStrain = s.elasticStrainN + dEps;
    s.Ce = isotropicStiffness(s.K, s.G);
    s.stress = s.stressN + s.Ce * dEps;
    const double fTrial = scaledYield(s.stress, s.alphaN);
    const double fStart = scaledYield(s.stressN, s.alphaN);
    if (fStart > k.TolF)
        outsideSurface.report("stress state outside the yield surface!\n");
    if (fTrial <= k.TolF) {
        s.alpha = s.alphaN;
        s.fabric = s.fabricN;
        s.L = 0;
        s.Cep = s.Calg = s.Ce;
        // Returns early for a state within tolerance, but resets a trial stress whose mean is
        // negative.
        correctDrift(s);
        return true;
    }
    double a = 0;
    if (fStart < -k.TolF) {
        a = crossing(s, 0, 1);
    } else if (std::abs(fStart) < k.TolF) {
        const Vector6 dSigma = s.Ce * dEps;
        double size = normOf(dSigma);
        if (size == 0)
            size = 1;
        // Only a direction pointing clearly inwards counts as unloading; a nearly tangential one
        // goes to the plastic routine from the start.
        if (contracted(yieldNormal(s.stressN, s.alphaN), dSigma) / size <= -std::sqrt(k.TolF))
            a = crossingAfterUnloading(s);
    }
    Step rest = s;
    if (a > 0) {
        const Matrix6 Ce = std::apply(isotropicStiffness, elasticModuli(s.stressN));
        // The elastic part moves stress and strains up to the crossing; alphaN and fabricN stay,
        // and the routine integrates only the remaining strain.
        rest.stressN = s.stressN + a * Ce * dEps;
        rest.strainN = s.strainN + a * dEps;
        rest.elasticStrainN = s.elasticStrainN + a * dEps;
    }
    if (!(this->*routine)(rest))
        return false;
    takeEnd(s, rest);
    // These are not among the values takeEnd copies, so they are set separately.
    s.L = rest.L;
    s.K = rest.K;
    s.G = rest.G;
    s.e = voidRatioAt(s.strain);
    return true;
}

// The implicit scheme: a backward-Euler step in the stress, back-stress ratio, fabric and
// plastic multiplier, by Newton's method with a line search.

using Vector19 = Eigen::Matrix<double, 19, 1>;
using Matrix19 = Eigen::Matrix<double, 19, 19>;
using Dual = Eigen::AutoDiffScalar<Vector19>;

// What stays constant during one Newton solve. The values are copies, so writing a result into the
// Step does not disturb a later solve that starts elsewhere.
struct SandModel::Fixed {
    Vector6 strain, strainN, stressN, elasticStrainN, alphaN, fabricN, alphaIn;
    double e;
    double K, G;
    Matrix6 compliance;
};

namespace {

template <class S>
Eigen::Matrix<S, 19, 1> residualOf(const SandModel& model, const Eigen::Matrix<S, 19, 1>& x,
                                   const auto& fixed) {
    using V = Vector6Of<S>;
    const V stress = x.template segment<6>(0), alpha = x.template segment<6>(6),
            fabric = x.template segment<6>(12);
    const S gamma = x(18);
    const Quantities<S> q = model.quantities(stress, alpha, fabric, fixed.e, fixed.alphaIn);
    const V Rc = strainLikeOf(q.R);
    Eigen::Matrix<S, 19, 1> r;
    // Strain balance: elastic strain change minus total increment plus plastic strain is zero at
    // the solution.
    r.template segment<6>(0) =
        fixed.compliance.template cast<S>() * V(stress - fixed.stressN.template cast<S>()) -
        (fixed.strain - fixed.strainN).template cast<S>() + gamma * Rc;
    r.template segment<6>(6) =
        alpha - fixed.alphaN.template cast<S>() - gamma * (2.0 / 3.0) * q.h * q.b;
    r.template segment<6>(12) =
        fabric - fixed.fabricN.template cast<S>() +
        gamma * model.k.cz * macauley(S(-q.D)) * V(model.k.z_max * q.n + fabric);
    r(18) = model.yieldFunction(stress, alpha);
    return r;
}

} // namespace

// Returns 1 when the residual norm falls below TolR, 0 when the solve ends without converging, and
// -1 when the shared iteration budget is spent. The caller tells the last two apart by the
// counter.
int SandModel::solveNewton(Vector19& x, const Fixed& fixed, Matrix6& tangent) const {
    const Matrix6 Ce = isotropicStiffness(fixed.K, fixed.G);
    tangent = Ce;
    // Where an iteration leaves the point where it was, every iteration after it does the same:
    // their count goes to the update's budget at once, and the solve ends as they would end it.
    const auto stalled = [this](int iteration) {
        newtonIterations += maxIterationsOfASolve - iteration;
        if (newtonIterations <= maxNewtonIterations)
            return 0;
        // Exactly one past the limit, where counting each repeated iteration would also have
        // stopped.
        newtonIterations = maxNewtonIterations + 1;
        return -1;
    };
    for (int iteration = 1; iteration <= maxIterationsOfASolve; ++iteration) {
        if (++newtonIterations > maxNewtonIterations)
            return -1;
        Eigen::Matrix<Dual, 19, 1> dual;
        // Seeds unknown i with a unit derivative in direction i, so row i of the Jacobian can be
        // read straight from the derivatives of residual i.
        for (int i = 0; i < 19; ++i)
            dual(i) = Dual(x(i), 19, i);
        const Eigen::Matrix<Dual, 19, 1> rd = residualOf(*this, dual, fixed);
        Vector19 r;
        Matrix19 J;
        for (int i = 0; i < 19; ++i) {
            r(i) = rd(i).value();
            J.row(i) = rd(i).derivatives().transpose();
        }
        if (r.norm() < k.TolR)
            return 1;
        // A residual that is not a number moves no point: the iterations left meet this one.
        if (!r.allFinite())
            return stalled(iteration);
        // The yield condition differentiates as on the surface.
        {
            const Vector6 stress = x.segment<6>(0), alpha = x.segment<6>(6);
            const Vector6 n = yieldNormal(stress, alpha);
            const double p = std::max(minPressure, traceOf(stress) / 3);
            const Vector6 ratio = deviatorOf(stress) / p;
            J.row(18).setZero();
            J.block<1, 6>(18, 0) =
                strainLike(Vector6(n - contracted(n, ratio) / 3 * unit())).transpose();
            J.block<1, 6>(18, 6) = strainLike(Vector6(-p * n)).transpose();
        }
        const Eigen::FullPivLU<Matrix19> lu(J);
        Vector19 dX = Vector19::Zero();
        tangent = Ce;
        if (lu.isInvertible()) {
            const Matrix19 inverse = lu.inverse();
            dX = -inverse * r;
            // The strain increment enters only the first six residuals, with coefficient -1, so
            // this block of the inverse is the derivative of stress with respect to strain: the
            // algorithmic tangent.
            if (std::isfinite(dX(18)))
                tangent = inverse.block<6, 6>(0, 0);
            else
                dX.setZero();
        }
        const Vector19 gradient = J.transpose() * r;
        const double halfSquare = r.squaredNorm() / 2;
        double g = 1;
        if (dX.norm() * g >= 1e-10) {
            bool accepted = false;
            for (int trial = 0; trial < 15 && !accepted; ++trial, g *= 0.8) {
                const Vector19 next = x + g * dX;
                const double size = residualOf(*this, next, fixed).norm();
                // With the Newton direction the gradient term equals minus the squared residual,
                // so a sufficient decrease is asked for. Lengths run from 1 down by factors of
                // 0.8, to about 0.044 at the fifteenth trial.
                if (size * size / 2 < halfSquare + 1e-4 * g * gradient.dot(dX) || size < k.TolR) {
                    x = next;
                    accepted = true;
                }
            }
            // If no shorter step passes, the full Newton step is taken, so that the next iteration
            // starts from another point.
            if (!accepted)
                x += dX;
        } else {
            return stalled(iteration);
        }
    }
    return 0;
}

// Screens a converged root: -4 where its yield normal opposes that of the trial stress, -2 where
// the mean stress is negative, 1 where it can be kept.
int SandModel::checkImplicitResult(const Vector6& trialStress, const Vector6& stress,
                                   const Vector6& alphaN) const {
    if (contracted(yieldNormal(stress, alphaN), yieldNormal(trialStress, alphaN)) < 0)
        return -4;
    return traceOf(stress) < 0 ? -2 : 1;
}

// Returns 1 on success, 0 when a budget is spent or the explicit fallback fails, and -3 when
// halved too often. Failed attempts may leave values in s, but every new one starts from the N
// fields and the moduli, which they do not alter.
int SandModel::implicitStep(Step& s, int depth) const {
    if (depth > maxDepth)
        return -3;
    const Vector6 dEps = s.strain - s.strainN;
    s.e = voidRatioAt(s.strain);
    s.elasticStrain = s.elasticStrainN + dEps;
    s.alpha = s.alphaN;
    s.fabric = s.fabricN;
    s.L = 0;
    s.Ce = isotropicStiffness(s.K, s.G);
    const Vector6 trialStress = s.stressN + s.Ce * dEps;
    s.stress = trialStress;
    s.Cep = s.Calg = s.Ce;
    if (scaledYield(trialStress, s.alphaN) <= k.TolF)
        return 1;

    const Fixed fixed{
        s.strain, s.strainN, s.stressN, s.elasticStrainN,      s.alphaN, s.fabricN, s.alphaIn,
        s.e,      s.K,       s.G,       complianceOf(s.K, s.G)};
    Vector19 x;
    Matrix6 tangent;
    const auto solveFrom = [&](const Vector6& stress, const Vector6& alpha, const Vector6& fabric,
                               double gamma) {
        x << stress, alpha, fabric, gamma;
        if (solveNewton(x, fixed, tangent) != 1)
            return 0;
        s.stress = x.segment<6>(0);
        s.alpha = x.segment<6>(6);
        s.fabric = x.segment<6>(12);
        s.L = x(18);
        s.Calg = tangent;
        return checkImplicitResult(trialStress, s.stress, s.alphaN);
    };
    const auto exhausted = [&] { return newtonIterations > maxNewtonIterations; };
    int result = solveFrom(trialStress, s.alphaN, s.fabricN, 0);
    bool solved = result == 1;
    for (int attempt = 1; result != 1;) {
        if (exhausted())
            return 0;
        // A root with negative mean stress skips the improved start and goes directly to halving;
        // otherwise the attempts run in order.
        const int mode = result == -2 ? 2 : attempt;
        if (mode == 1) {
            // Fifty Euler steps give a better start.
            Step sub = s;
            for (int i = 0; i < 50; ++i) {
                sub.strain = sub.strainN + dEps / 50;
                forwardEuler(sub);
                advance(sub);
            }
            result = solveFrom(sub.stress, sub.alpha, sub.fabric, sub.L);
            solved = result == 1;
            attempt = 2;
        } else if (mode == 2) {
            Step first = s;
            first.strain = s.strainN + dEps / 2;
            result = implicitStep(first, depth + 1);
            if (result == 0)
                return 0;
            if (result != -3) {
                Step second = first;
                advance(second);
                second.strain = s.strain;
                // The first half may have changed its moduli in an explicit fallback, so the
                // second is given those of the whole step.
                second.K = s.K;
                second.G = s.G;
                result = implicitStep(second, depth + 1);
                if (result == 0)
                    return 0;
                if (result == 1) {
                    takeEnd(s, second);
                    s.L = second.L;
                    return 1;
                }
            }
            attempt = 3;
        } else {
            Step whole = s;
            if (!explicitStep(whole))
                return 0;
            s = whole;
            return 1;
        }
    }
    if (solved) {
        const Quantities<double> q = quantities(s.stress, s.alpha, s.fabric, s.e, s.alphaIn);
        // The elastic strain is what remains of the total after the plastic part, gamma times the
        // flow direction at the end state.
        s.elasticStrain = s.elasticStrainN + dEps - s.L * strainLike(q.R);
        s.Ce = isotropicStiffness(s.K, s.G);
        s.Cep = continuumTangent(s.stress, s.L, s.K, s.G, q);
    }
    return 1;
}

} // namespace velmora::sand
