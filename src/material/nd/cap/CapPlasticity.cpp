/*
 * Integrates a cap plasticity law: it predicts an elastic stress, sorts it into a region of the
 * plane of I1 and deviatoric norm, and returns it to the surface or corner of that region.
 * determineState drives this from the committed plastic strain and κ: findMode picks the region,
 * scalar Newton solves or a bisection find κ or I1, and tangentOf linearises the same return. The
 * multipliers found for the stress are handed on to the tangent, so a change to one region's
 * return has to be matched there. The return works in compression-positive signs.
 */
#include "material/nd/cap/CapPlasticity.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "material/nd/cap/CapAlgebra.h"

#include <Eigen/LU>

namespace velmora {

using namespace voigt;

namespace {

constexpr int maxNewtonSteps = 200;
constexpr int maxHalvings = 500;
/// A residual at this fraction of the values it is made of is round-off, which an absolute
/// tolerance can stay beyond when stresses are in pascals. The cap's residual passes through
/// the difference of two close exponentials, which multiplies the round-off of its terms.
constexpr double roundOff = 1e-10;
/// The largest tolerance of the cap's position against the trial I1.
constexpr double largestCapTolerance = 1e-7;

double macauley(double x) {
    return x > 0 ? x : 0;
}

// `scale` is the size of the numbers behind the residual: with a tolerance of 1e-10 and a scale of
// 1e8, a residual of 0.01 passes. A NaN residual fails the comparison, so it does not count as
// converged.
bool within(double residual, double tolerance, double scale) {
    return std::abs(residual) <= std::max(tolerance, roundOff * std::abs(scale));
}

using Matrix2 = FixedMatrix<2, 2>;

} // namespace

CapPlasticity::CapPlasticity(int tag, const Parameters& parameters, int nd)
    : CapFamily(tag, parameters, nd) {
    // Puts the cutoff on the tensile side: 2068400 and -2068400 give the same T.
    this->parameters.T = -std::abs(parameters.T);
    restart();
}

// With the default constants F(0) = 26614000 - 7997900 = 18616100.
double CapPlasticity::failureEnvelope(double I1) const {
    const Parameters& p = parameters;
    return p.alpha - p.lambda * std::exp(-p.beta * I1) + p.theta * I1;
}

// findMode and the return of region 4 divide by this slope, so it must not reach zero; positive
// lambda, beta and theta ensure that.
double CapPlasticity::failureEnvelopeSlope(double I1) const {
    const Parameters& p = parameters;
    return p.lambda * p.beta * std::exp(-p.beta * I1) + p.theta;
}

// For κ not below zero this describes an ellipse centred at κ, and a state is on the cap when the
// value equals F(κ). At I1 = κ it reduces to normS, so the cap and the envelope meet there.
double CapPlasticity::capFunction(double normS, double I1, double k) const {
    const double axial = (I1 - macauley(k)) / parameters.R;
    return std::sqrt(normS * normS + axial * axial);
}

// The I1 at which the cap crosses the axis normS = 0. With the defaults X(0) = 4.43 * 18616100,
// about 8.25e7.
double CapPlasticity::capPosition(double k) const {
    return k + parameters.R * failureEnvelope(k);
}

// Zero at κ = κn, positive as the cap grows and negative as it shrinks. For positive W and D it
// stays below W exp(-D X(κn)), so no κ exists for a target above that.
double CapPlasticity::plasticVolumetricIncrement(double k, double kn) const {
    // W (exp(-D X(κn)) - exp(-D X(κ))), without the cancellation of the two exponentials.
    const Parameters& p = parameters;
    const double capMove = (k - kn) + p.R * (failureEnvelope(k) - failureEnvelope(kn));
    return -p.W * std::exp(-p.D * capPosition(kn)) * std::expm1(-p.D * capMove);
}

// The derivative of plasticVolumetricIncrement in κ; the last factor is dX/dκ. The Newton solves
// need the two functions to stay in step.
double CapPlasticity::hardeningSlope(double k) const {
    const Parameters& p = parameters;
    return p.D * p.W * std::exp(-p.D * capPosition(k)) * (p.R * failureEnvelopeSlope(k) + 1);
}

// Newton's method from κ = 0. With the defaults the first residual is 8.25e7 - 1.1032e8, about
// -2.79e7, and the slope about 3.75, so the first step takes κ to about 7.4e6.
std::optional<double> CapPlasticity::initialHardening() const {
    const Parameters& p = parameters;
    double k = 0, r = capPosition(k) - p.X;
    for (int step = 0; step < maxNewtonSteps && !within(r, p.tol, p.X); ++step) {
        k -= r / (1 + p.R * failureEnvelopeSlope(k));
        r = capPosition(k) - p.X;
    }
    if (!within(r, p.tol, p.X)) {
        report("Fatal : Newton algorithm does not converge, in CapPlasticity, mode =0! ");
        return std::nullopt;
    }
    return k;
}

CapPlasticity::State CapPlasticity::initialState() const {
    State state;
    state.tangent = initialStiffness();
    // A failed solve and a negative root both start the material at κ = 0. With the defaults the
    // root is negative for an X below about 8.25e7.
    const double k = initialHardening().value_or(0);
    if (k < 0)
        report("Warning: CapPlasticity:: Newton_k, solution <0! mode is 0! k should be adjusted "
               "to CHardening_k! \n");
    state.hardening_k = std::max(k, 0.0);
    return state;
}

// The order of the tests settles shared borders: a state with I1 = κ > T and normS = F(κ) is
// region 3, not 4 or 6.
int CapPlasticity::findMode(double normS, double I1, double k) const {
    const Parameters& p = parameters;
    // The trial states that return to the envelope at I1 = a. A multiplier x lowers the norm by 2
    // G x and raises I1 by 9 K F'(a) x; eliminating x gives this line. It separates the plain
    // envelope return from the corners at T and κ.
    const auto slopeLine = [&](double a) {
        return failureEnvelope(a) + 2 * p.G / (9 * p.K) * (a - I1) / failureEnvelopeSlope(a);
    };
    const double envelopeAtT = failureEnvelope(p.T);
    const double cap = capFunction(normS, I1, k);
    if (I1 <= p.T && normS <= envelopeAtT)
        return 1;
    if (I1 <= p.T && normS >= envelopeAtT && normS <= slopeLine(p.T))
        return 2;
    if (I1 >= k && cap >= failureEnvelope(k))
        return 3;
    if (I1 <= k && normS >= slopeLine(k))
        return 4;
    if (normS <= failureEnvelope(I1) && p.T <= I1 && I1 < k)
        return 6;
    if (I1 >= k && failureEnvelope(k) >= cap)
        return 6;
    if (normS <= slopeLine(k) && normS >= slopeLine(p.T))
        return 5;
    // A NaN ends up here, as it makes the comparisons false.
    return -1;
}

// Finds the κ whose plastic volumetric increment from κn is `target`. The increment is zero at κn,
// so the first residual is the target itself. The tension and envelope returns dilate and pass a
// target of zero or less, which moves the cap back.
std::optional<double> CapPlasticity::newtonK(double target, double kn, int mode) const {
    const double tol = parameters.tol;
    double k = kn, r = target - plasticVolumetricIncrement(k, kn);
    for (int step = 0; step < maxNewtonSteps && !within(r, tol, target); ++step) {
        k += r / hardeningSlope(k); // the residual falls as κ grows
        r = target - plasticVolumetricIncrement(k, kn);
    }
    if (!within(r, tol, target)) {
        report(" Newton algorithm does not converge, in CapPlasticity, mode = ", " ", mode, "\n");
        return std::nullopt;
    }
    if (k < 0) {
        report("Warning: CapPlasticity:: Newton_k, solution <0! mode is ", mode,
               "! k should be adjusted to CHardening_k! \n");
        k = kn;
    }
    return k;
}

// Solves I1 = I1Tr + 9 K F'(I1) x for the envelope return, where x = (normSTr - F(I1)) / (2 G) is
// the multiplier that brings the norm down to the envelope.
std::optional<double> CapPlasticity::newtonI1(const CapTrial& t) const {
    const Parameters& p = parameters;
    const double tolerance = std::max(std::abs(t.I1Tr) * p.tol, p.tol);
    const double scale = std::abs(t.I1Tr) + t.normSTr;
    double I1 = t.I1Tr, r = 0;
    for (int step = 0; step <= maxNewtonSteps; ++step) {
        const double x = (t.normSTr - failureEnvelope(I1)) / (2 * p.G);
        r = 9 * p.K * failureEnvelopeSlope(I1) * x + t.I1Tr - I1;
        // The last pass evaluates without stepping, so r belongs to the I1 that is tested and
        // returned below.
        if (std::abs(r) < p.tol || within(r, 0, scale) || step == maxNewtonSteps)
            break;
        const double slope = 9 * p.K *
                                 (-p.lambda * p.beta * p.beta * std::exp(-p.beta * I1) * x -
                                  std::pow(failureEnvelopeSlope(I1), 2) / (2 * p.G)) -
                             1;
        I1 -= r / slope;
    }
    if (!within(r, tolerance, scale)) {
        report(
            "mode =5. Newton algorithm does not converge, in CapPlasticity, Newton_I1 mode =5! ");
        return std::nullopt;
    }
    return I1;
}

// Measures how far the return for a given κ misses the cap. κ fixes the plastic volumetric
// increment, and with it I1 and the multiplier x; A and B are the returned axial and deviatoric
// parts, and the result is their length less F(κ). The derivative in κ is written only when
// `slope` is not null.
double CapPlasticity::capResidual(const CapTrial& t, double k, double kn,
                                  bool firstFormOnlyWhenEqual, double* slope) const {
    const Parameters& p = parameters;
    const double tolc = std::min(std::max(std::abs(t.I1Tr) * p.tol, p.tol), largestCapTolerance);
    const double F = failureEnvelope(k), Fp = failureEnvelopeSlope(k);
    const double dv = plasticVolumetricIncrement(k, kn), h = hardeningSlope(k);
    const double I1 = t.I1Tr - 3 * p.K * dv;

    // The second form divides by I1 - κ, so near equality x comes from the deviatoric part
    // instead. The bisection asks for exact equality, which keeps the second form in use as κ
    // nears its upper end.
    const bool firstForm = firstFormOnlyWhenEqual ? k == I1 : std::abs(k - I1) < tolc;
    double x = 0, xp = 0;
    if (firstForm) {
        x = (t.normSTr - failureEnvelope(kn)) / (2 * p.G);
    } else {
        // Solves dv = 3 (I1 - κ) x / (R² F) for x. I1 falls by 3 K h per unit of κ, hence the -3 K
        // h - 1 in the derivative.
        const double N = dv * p.R * p.R * F, Dd = 3 * (I1 - k);
        const double Np = p.R * p.R * (h * F + dv * Fp), Ddp = 3 * (-3 * p.K * h - 1);
        x = N / Dd;
        xp = (Np * Dd - N * Ddp) / (Dd * Dd);
    }
    const double aden = 9 * p.K * x / (F * p.R) + p.R;
    const double adenp = 9 * p.K * (xp * F - x * Fp) / (F * F * p.R);
    const double A = (t.I1Tr - k) / aden;
    const double Ap = (-aden - (t.I1Tr - k) * adenp) / (aden * aden);
    const double bden = 2 * p.G * x / F + 1;
    const double bdenp = 2 * p.G * (xp * F - x * Fp) / (F * F);
    const double B = t.normSTr / bden;
    const double Bp = -t.normSTr * bdenp / (bden * bden);
    const double root = std::hypot(A, B);
    if (slope)
        *slope = (A * Ap + B * Bp) / root - Fp;
    return root - F;
}

// The two empty results differ. With `usable` false, κ has passed the returned I1 and
// determineState turns to the bisection; with `usable` true, the steps ran out and the whole
// evaluation fails.
std::optional<double> CapPlasticity::capHardening(const CapTrial& t, double kn,
                                                  bool& usable) const {
    const Parameters& p = parameters;
    const double tolc = std::min(std::max(std::abs(t.I1Tr) * p.tol, p.tol), largestCapTolerance);
    const double scale = std::abs(t.I1Tr) + t.normSTr;
    double k = kn, slope = 0, r = 0;
    const auto evaluate = [&] {
        const double I1 = t.I1Tr - 3 * p.K * plasticVolumetricIncrement(k, kn);
        // When κ has passed I1, r and slope keep their older values, so `usable` has to be tested
        // before them.
        usable = !(k > I1 + tolc);
        if (usable)
            r = capResidual(t, k, kn, false, &slope);
    };
    evaluate();
    for (int step = 0; usable && !within(r, p.tol, scale) && step < maxNewtonSteps; ++step) {
        k -= r / slope;
        evaluate();
    }
    if (!usable)
        return std::nullopt;
    if (!within(r, p.tol, scale)) {
        report("CapPlasticity::Newton_I1 - mode =3. Newton algorithm does not converge\n");
        usable = true;
        return std::nullopt;
    }
    if (k < 0) {
        report("Warning:  Newton_I1: mode =3. get k<0; adjusted to CHardening_k!!", "\n");
        k = kn;
    }
    return k;
}

// Brackets κ between κn, where the residual is the trial's excess over the cap, and the κ that
// equals its own returned I1. Close to that upper end x grows without bound, A and B shrink to
// nothing and the residual turns negative.
std::optional<double> CapPlasticity::bisection(const CapTrial& t, double kn) const {
    const Parameters& p = parameters;
    const double scale = std::abs(t.I1Tr) + t.normSTr;

    // The upper bound, where the cap passes through the returned I1.
    double k = kn;
    // g falls as κ grows and starts at I1Tr - κn, which is not negative in region 3, so the bound
    // does not lie below κn.
    double g = t.I1Tr - 3 * p.K * plasticVolumetricIncrement(k, kn) - k;
    for (int step = 0; step < maxNewtonSteps && !within(g, p.tol, scale); ++step) {
        k -= g / (-3 * p.K * hardeningSlope(k) - 1);
        g = t.I1Tr - 3 * p.K * plasticVolumetricIncrement(k, kn) - k;
    }
    if (!within(g, kn * p.tol, scale))
        report("Warning: Newton can not converge in CapPlasticity::Bisection", "\n");

    const auto f = [&](double at) { return capResidual(t, at, kn, true, nullptr); };
    double high = k, low = kn;
    double fLow = f(low), fHigh = f(high);
    // The upper end is pulled in by a twentieth of the first width until the signs differ: for 2e7
    // to 3e7 the step is 5e5.
    const double step = 0.05 * (high - low);
    while (fLow * fHigh > 0 && high > low) {
        high -= step;
        fHigh = f(high);
    }
    if (fLow * fHigh > 0) {
        report("Warning2: Bisection can not converge in  CapPlasticity::Bisection! ", "\n");
        return std::nullopt;
    }

    double mid = (high + low) / 2, fMid = f(mid);
    const double reference = failureEnvelope(mid);
    // When mid equals an end, no double is left between low and high, and further halving would
    // change nothing.
    for (int halving = 0;
         halving < maxHalvings && !within(fMid, p.tol, reference) && mid != low && mid != high;
         ++halving) {
        // The sign change stays between low and high; fLow alone tells which half holds it, so
        // fHigh is not updated.
        if (fLow * fMid < 0) {
            high = mid;
        } else {
            low = mid;
            fLow = fMid;
        }
        mid = (high + low) / 2;
        fMid = f(mid);
    }
    if (!within(fMid, reference * p.tol, reference)) {
        report("Warning3:No convergence in CapPlasticity::Bisection", "\n");
        return std::nullopt;
    }
    if (mid < 0) {
        report("Fatal: CapPlasticity:: Bisection, k <0! mode is 3 ! k is adjusted to "
               "CHardening_k !!!!! \n");
        mid = kn;
    }
    return mid;
}

// Starts from the committed plastic strain and κ, not from the last trial, so repeated calls
// within a step do not add up plastic flow.
int CapPlasticity::determineState() {
    const Parameters& p = parameters;
    const CapTrial t = elasticTrial();
    const Vector6 sTr = view<6>(t.sTr);
    const double kn = committed.hardening_k, ns = t.normSTr;
    const int region = findMode(ns, t.I1Tr, kn);

    Vector6 direction = Vector6::Zero();
    if (ns > 0)
        direction = sTr / ns;
    // The elastic results, which region 6 leaves as they are.
    Vector6 s = sTr, dep = Vector6::Zero();
    double I1 = t.I1Tr, dvp = 0, xf = 0, xc = 0, xt = 0;
    std::optional<double> k = kn;
    switch (region) {
    case 1: // the tension cutoff
        // With K = 1e9, T = -2e6 and I1Tr = -5e6, dvp is -1e-3, and I1Tr - 3 K dvp gives back T.
        // The deviator is untouched.
        xt = (p.T - t.I1Tr) / (9 * p.K);
        I1 = p.T;
        dvp = -3 * xt;
        k = newtonK(dvp, kn, 1);
        break;
    case 2: { // the corner of the tension cutoff and the failure envelope
        const double envelope = failureEnvelope(p.T);
        xf = (ns - envelope) / (2 * p.G);
        // The cutoff takes what the envelope's dilation leaves of the move to T. Region 2 lies on
        // or below slopeLine(T), which keeps xt from being negative.
        xt = (p.T - t.I1Tr) / (9 * p.K) - failureEnvelopeSlope(p.T) * xf;
        I1 = p.T;
        s = direction * envelope;
        dep = direction * xf;
        dvp = -3 * (failureEnvelopeSlope(p.T) * xf + xt);
        k = newtonK(dvp, kn, 2);
        break;
    }
    case 3: { // the cap
        const double tol3 = std::min(p.tol * kn, largestCapTolerance);
        if (std::abs(t.I1Tr - kn) >= tol3) {
            bool usable = true;
            k = capHardening(t, kn, usable);
            if (!usable)
                k = bisection(t, kn);
        } else {
            k = t.I1Tr;
        }
        if (!k)
            break;
        const double F = failureEnvelope(*k);
        const double dv = plasticVolumetricIncrement(*k, kn);
        const double returnedI1 = t.I1Tr - 3 * p.K * dv;
        // The volumetric flow rule solved for the multiplier, as in capResidual. The deviator then
        // shrinks along its own direction: 2 G xc / F = 1 halves its norm.
        xc = dv * p.R * p.R * F / (3 * (returnedI1 - *k));
        const double normS = ns / (2 * p.G * xc / F + 1);
        s = direction * normS;
        I1 = (t.I1Tr - *k) / (9 * p.K * xc / (F * p.R * p.R) + 1) + *k;
        const double Fc = capFunction(normS, I1, *k);
        dep = s * xc / Fc;
        dvp = 3 * (I1 - *k) * xc / (Fc * p.R * p.R);
        break;
    }
    case 4: { // the corner of the failure envelope and the cap
        const double envelope = failureEnvelope(kn);
        // At I1 = κ the cap's normal has no volumetric part, so the envelope's multiplier alone
        // brings I1 up to κn. What remains of the drop in norm goes to xc. κ keeps its committed
        // value.
        xf = (kn - t.I1Tr) / (9 * p.K * failureEnvelopeSlope(kn));
        xc = (ns - envelope) / (2 * p.G) - xf;
        I1 = kn;
        s = direction * envelope;
        dep = s * (xc + xf) / envelope;
        dvp = -3 * failureEnvelopeSlope(kn) * xf;
        break;
    }
    case 5: { // the failure envelope
        const std::optional<double> returned = newtonI1(t);
        if (!returned) {
            // An empty κ carries the failure to the check after the switch.
            k.reset();
            break;
        }
        I1 = *returned;
        xf = (ns - failureEnvelope(I1)) / (2 * p.G);
        const double normS = ns - 2 * p.G * xf;
        s = direction * normS;
        dep = s * xf / normS;
        dvp = -3 * failureEnvelopeSlope(I1) * xf;
        k = newtonK(dvp, kn, 5);
        break;
    }
    case 6: // elastic
        break;
    default:
        return fail(-1, "CapPlasticity::getStress - the trial state lies in no region of the "
                        "model\n");
    }
    // Nothing has been written to the trial yet, so its κ, region, stress and tangent are still
    // those from before the call.
    if (!k)
        return -1;

    trial.hardening_k = *k;
    trial.region = region;
    SolidComponents deviatoric;
    view<6>(deviatoric) = s;
    const SolidStiffness tangent = tangentOf(deviatoric, I1, *k, xf, xc, xt, region);
    cap::store(trial, t, s, I1, dep, dvp, view<6, 6>(tangent));
    return 0;
}

// Linearises the finite return, not the rate equations: the curvature of the active surfaces,
// weighted by their multipliers, softens the elastic stiffness to Xi, from which the parts along
// the surface normals are then taken out.
SolidStiffness CapPlasticity::tangentOf(const SolidComponents& deviator, double I1, double k,
                                        double xf, double xc, double xt, int region) const {
    SolidStiffness result;
    view<6, 6>(result) = [&]() -> Matrix6 {
        const Vector6 s = view<6>(deviator);
        using cap::outer;
        using cap::tripleProduct;
        const Parameters& p = parameters;
        const Matrix6 C = cap::elasticStiffness(p.K, p.G);
        // In region 3 xf and xt are zero, so this also keeps xc = 0 away from the divisions by xc
        // below.
        if (region == 6 || (xf == 0 && xc == 0 && xt == 0))
            return C;

        const Vector6 I = unit();
        const Matrix6 P = cap::deviatoricIdentity();
        const double normS = norm(s);
        const double Fc = capFunction(normS, I1, k);
        const double Fk = failureEnvelope(k);

        // These are lambdas so that a region evaluates just what it needs: region 1 may have a
        // zero deviator, and s / normS would then be 0 / 0. eval() returns a matrix instead of an
        // expression that refers to locals.
        const auto envelopeGradient = [&] {
            return (s / normS - failureEnvelopeSlope(I1) * I).eval();
        };
        const auto capGradient = [&] {
            return (s / Fc + (I1 - macauley(k)) / (Fc * p.R * p.R) * I).eval();
        };
        const auto envelopeCurvature = [&] {
            const Vector6 n = s / normS;
            return ((P - outer(n, n)) / normS +
                    p.lambda * p.beta * p.beta * std::exp(-p.beta * I1) * outer(I, I))
                .eval();
        };
        const auto capCurvature = [&] {
            const Vector6 m = capGradient();
            // Dividing by Fk takes the state to be on the cap, where Fc equals F(κ).
            return ((P + outer(I, I) / (p.R * p.R) - outer(m, m)) / Fk).eval();
        };

        // The return onto one surface, onto two, and onto the cap as it hardens.
        const auto single = [&](const Matrix6& Xi, const Vector6& n) {
            const Vector6 Xn = Xi * n;
            return (Xi - outer(Xn, Xn) / tripleProduct(n, Xi, n)).eval();
        };
        // Gm brings in the hardening terms, zero at the corners, and is a copy that this adds to.
        // The inverse needs two independent normals.
        const auto pair = [&](const Matrix6& Xi, const std::array<Vector6, 2>& n, Matrix2 Gm) {
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b)
                    Gm(a, b) += tripleProduct(n[a], Xi, n[b]);
            const Matrix2 H = Gm.inverse();
            Matrix6 tangent = Xi;
            for (int a = 0; a < 2; ++a)
                for (int b = 0; b < 2; ++b)
                    tangent -= H(a, b) * outer(Xi * n[a], Xi * n[b]);
            return tangent;
        };

        const Matrix6 Cinverse = C.inverse();
        switch (region) {
        case 1: return single(C, -I);
        case 5: return single((Cinverse + xf * envelopeCurvature()).inverse(), envelopeGradient());
        case 2:
            return pair((Cinverse + xf * envelopeCurvature()).inverse(), {envelopeGradient(), -I},
                        Matrix2::Zero());
        case 4:
            return pair((Cinverse + xf * envelopeCurvature() + xc * capCurvature()).inverse(),
                        {envelopeGradient(), capGradient()}, Matrix2::Zero());
        default: {
            // v is the derivative of the cap's normal in κ, with Fc taken as F(κ).
            const Vector6 v = ((I1 - k) * s - normS * normS * I) / (p.R * p.R * Fk * Fk * Fk);
            const double dFdk = -failureEnvelopeSlope(k) - (I1 - macauley(k)) / (p.R * p.R * Fc);
            const double dF2dk2 = k < 0 ? 0
                                        : (std::pow(I1 - macauley(k), 2) - p.R * p.R * Fc * Fc) /
                                              (Fc * Fc * Fc * std::pow(p.R, 4));
            Matrix2 Gm;
            // The unknowns are the change of xc and xc times the change of κ, hence the divisions
            // by xc. The first row linearises the cap equation, the second the hardening rule dv =
            // 3 xc ∂Fc/∂I1.
            Gm << 0, -dFdk / xc, (I1 - macauley(k)) / (Fc * p.R * p.R * xc),
                dF2dk2 / xc - hardeningSlope(k) / (3 * xc * xc);
            return pair((Cinverse + xc * capCurvature()).inverse(), {capGradient(), v}, Gm);
        }
        }
    }();
    return result;
}

// CapFamily::setResponse asks here last, so the words it handles itself do not arrive.
std::unique_ptr<Response> CapPlasticity::setOwnResponse(std::string_view word) {
    if (word == "k")
        return std::make_unique<MaterialResponse>(*this, HardeningResponse, 0.0);
    if (word == "stress_and_k")
        return std::make_unique<MaterialResponse>(*this, StressAndHardeningResponse, Vector(7));
    return nullptr;
}

int CapPlasticity::getOwnResponse(int responseID, Information& info) {
    if (responseID == HardeningResponse)
        return info.setDouble(trial.hardening_k);
    if (responseID == StressAndHardeningResponse) {
        Vector values(7);
        // Back to compression-positive: a stored -5 is reported as 5. κ follows as the seventh
        // value.
        view<6>(values) = -view<6>(trial.stress);
        values(6) = trial.hardening_k;
        return info.setVector(values);
    }
    return 0;
}

// Ids count from 1 in the order of this table, so 1 is G and 12 is T; reordering it changes what
// an id means. tol has no id.
int CapPlasticity::updateParameter(int parameterID, Information& info) {
    double Parameters::*const fields[] = {
        &Parameters::G,     &Parameters::K,    &Parameters::rho,   &Parameters::X,
        &Parameters::D,     &Parameters::W,    &Parameters::R,     &Parameters::lambda,
        &Parameters::theta, &Parameters::beta, &Parameters::alpha, &Parameters::T,
    };
    if (parameterID < 1 || parameterID > static_cast<int>(std::size(fields)))
        return -1;
    parameters.*fields[parameterID - 1] = info.doubleValue;
    parameters.T = -std::abs(parameters.T);
    return 0;
}

const Vector& CapPlasticity::getStressSensitivity(int, bool) {
    // No value is returned, which relies on fatalError not coming back.
    fatalError("Fatal: DDM for Cap Model is not implemented yet!", "\n");
}

int CapPlasticity::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    int dimension = nd;
    // One list serves sending and receiving, so its order is the record's layout and must agree at
    // both ends. The state in it is the committed one.
    const int result = transferRecord(
        io, tagField(), dimension, p.G, p.K, p.rho, p.X, p.D, p.W, p.R, p.lambda, p.theta, p.beta,
        p.alpha, p.T, p.tol, c.strain, c.stress, c.tangent, c.plasticStrain, c.hardening_k,
        c.deltaPlasticVolumetricStrain, c.stressI1, c.stressDev, c.region);
    if (result < 0)
        return fail(-1, "CapPlasticity::", io.pick("sendSelf", "recvSelf"),
                    " - failed to transfer its data\n");
    if (io.receiving()) {
        // The dimension goes through a local so that nd and the material's form change together,
        // and only after a successful receipt.
        takeDimension(dimension);
        receipt.received();
    }
    return 0;
}

} // namespace velmora
