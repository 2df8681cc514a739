/*
 * Advances a three-dimensional sand model by one strain increment, turning the caller's arrays
 * into a new stress, tangent and loading memory. The driver unpacks everything into one `Block` on
 * its stack, and the other routines pass results to one another through that block, so the order
 * of calls matters. Pressure and void ratio give the state index, which sets the stiffness terms
 * and the radius of an outer surface in stress-ratio space. A search over loading directions then
 * picks the stress, and nested surfaces record the reversals. Results go back to the arguments at
 * the end, so a stopped step leaves them untouched.
 */
#include "material/nd/soil/stressdensity/SDM3D.h"

#include "material/nd/soil/stressdensity/StressDensityTensors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace stressdensity {

// Lets the shared tensor templates work on this kernel's own structs by naming the members that
// hold the dimension and the terms, with 3 as the largest dimension.
template <>
struct TensorLayout<sdm3d::TENSOR>
    : MemberLayout<3, &sdm3d::TENSOR::dimension, &sdm3d::TENSOR::component> {};
template <>
struct TensorLayout<sdm3d::TENSOR4>
    : MemberLayout<3, &sdm3d::TENSOR4::dimension, &sdm3d::TENSOR4::component> {};

} // namespace stressdensity

namespace sdm3d {

namespace {

namespace tensors = stressdensity::tensors;
using stressdensity::contractMessage, stressdensity::subtractMessage, stressdensity::sumMessage;

// Converts between the two measures of a deviator: NORM is rootTwo times DEVIATORIC_SIZE, because
// the latter halves the contraction before taking the root.
constexpr double rootTwo = 1.4142135623730951;

// The text travels in the exception to the driver, which prints it and returns -1.
[[noreturn]] void stop(const char* text) {
    throw KernelStop(text);
}

/// x I, of dimension 3.
TENSOR isotropic(double x) {
    const double values[9] = {x, 0, 0, 0, x, 0, 0, 0, x};
    return CREATETENSOR(values, 3);
}

// The six terms are ordered 11, 22, 33, 12, 23, 31. Shear terms are copied without halving, so
// strains must arrive with tensor shear, not engineering shear.
TENSOR fromVoigt(const double* v) {
    const double values[9] = {v[0], v[3], v[5], v[3], v[1], v[4], v[5], v[4], v[2]};
    return CREATETENSOR(values, 3);
}

// Reads one term of each shear pair, so the tensor has to be symmetric.
void toVoigt(const TENSOR& t, double* v) {
    v[0] = t(1, 1);
    v[1] = t(2, 2);
    v[2] = t(3, 3);
    v[3] = t(1, 2);
    v[4] = t(2, 3);
    v[5] = t(3, 1);
}

/// The mean stress of the block's stress, always over three.
double meanOf(const TENSOR& t) {
    double sum = 0;
    for (int i = 1; i <= tensors::span(t); ++i)
        sum += t(i, i);
    return sum / 3.0;
}

/// The homothetic centre of the first-loading surface through x, which touches the outer surface
/// where the ray from x outwards meets it. At a zero ratio it is the origin.
TENSOR firstLoadingCentre(Block& b, const TENSOR& x) {
    // Runs before the zero check, so the outer surface is refreshed even at a zero ratio.
    const TENSOR t0 = IMAGE_POINT(b, x, NORMALIZE(x));
    const double size = NORM(x);
    if (!(size > 0))
        return TENSOR{};
    // The result is the outer surface's centre shrunk by |x| / |t0|. Along one axis, with the
    // outer centre at 2, radius 10 and x = 6, the image point is 12 and the scale 0.5, so the
    // centre is 6 - 0.5 * (12 - 2) = 1 and the radius 5.
    return SUBTRACT(x, SCALE_TENSOR(size / NORM(t0), SUBTRACT(t0, b.surfaceCenter)));
}

// Reads `meanStress` as it stands, so MEAN_STRESS, or a routine that calls it, must run first.
double upperLine(Block& b) {
    return stressdensity::lineVoidRatio(b.hslVoidRatio, b.hslPressure, b.meanStress,
                                        b.hslVoidRatio[0], b.eHsl);
}

/// The state index and the size of the outer surface at the block's stress.
void outerSurfaceState(Block& b) {
    // Has to come before `upperLine`, since it also refreshes the mean stress used there.
    SSL_VOID_RATIO(b);
    b.eHsl = upperLine(b);
    // The index is 0 on the upper line and 1 on the steady-state line, and grows as the sand gets
    // denser. With lines at 0.9 and 0.7, a void ratio of 0.8 gives 0.1 / 0.2 = 0.5. The two lines
    // must not coincide at this pressure.
    b.stateIndex = (b.eHsl - b.voidRatio) / (b.eHsl - b.eSsl);
    b.coef1 = b.alpha1 + b.beta1 * b.stateIndex;
    // `coef1` is a limit on τ/p. The factors pRef and rootTwo bring it to the scale of NORM in the
    // ratio space, where the surfaces are measured.
    b.outerRadius = rootTwo * b.pRef * b.coef1;
}

/// The hardening and friction terms of level k at its strain s and at the initial strain.
void levelTerms(Block& b, int k) {
    // Needs `coef2`, `coef3`, `outerRadius`, the mean stress and the initial strain to be current.
    // The terms ending in 1 serve continued loading, those ending in 2 a reversal;
    // ELASTOPLASTIC_STEP chooses between them.
    const double s = b.levelStrain[k];
    double c = 1;
    if (k > 1)
        c = stressdensity::unloadingFrictionScale(s);
    const double base = k == 1 ? b.muMin : b.muCyclic;
    const double p = b.meanStress;
    const double size = NORM(SUBTRACT(b.reversal[k], b.center[k]));
    // Hardening fades as the level's surface grows towards the outer one: at half the outer radius
    // the factor is 0.5 squared, or 0.25, and at the full radius it is 0. The reversal term has no
    // such factor, as a new surface starts from no size.
    const double shrink = 1 - size / b.outerRadius;
    using stressdensity::degradedStiffness, stressdensity::mobilisedFriction;
    b.hardening1 = shrink * shrink * p * degradedStiffness(b.coef2, b.coef3, b.degradation, s, c);
    b.hardening2 = p * degradedStiffness(b.coef2, b.coef3, b.degradation, b.initialStrain, c);
    b.mu1 = mobilisedFriction(base, b.muMax, b.dilatancyStrain, s, c);
    b.mu2 = mobilisedFriction(b.muCyclic, b.muMax, b.dilatancyStrain, b.initialStrain, c);
}

// Sets up the memory for a point without loading history. `started` stays 0 here, because
// PLASTIC_CORRECTION still tests it to choose the loading direction; UPDATE_MEMORY sets it once
// the step succeeds.
void firstStep(Block& b, const TENSOR& r) {
    b.level = 1;
    b.reversal[1] = r;
    // The ratio of the curve is τ/p; r carries pRef.
    const double q = DEVIATORIC_SIZE(r) / b.pRef;
    const double x = INITIAL_STRAIN(b, q);
    b.initialStrain = x;
    // All levels start at the initial strain, so a level opened later by a reversal already holds
    // its starting value.
    for (int k = 1; k <= maxLevels; ++k)
        b.levelStrain[k] = x;
    b.center[1] = firstLoadingCentre(b, r);
    b.tangentIn = b.elasticMatrix;
    // The terms of level 1, so that a reversal in the first step has its own.
    levelTerms(b, 1);
    // Overrides the first pair of terms just computed with the starting values of the curve; the
    // reversal pair from `levelTerms` stays.
    b.hardening1 = b.coef2 * b.meanStress;
    b.mu1 = b.muMin;
}

/// The step is complete: the void ratio, the strains, the stress, the state and the tangent go
/// back to the arguments.
void packResults(Block& b, double* stress, double* strainCommitted, const double* strainTrial,
                 double* constants, double* state, int* flags, double* tangent) {
    // Must precede the packing of the constants, whose first slot is the void ratio. It applies
    // the strain increment again at each call, so it may run just once per step.
    VOID_RATIO_UPDATE(b);
    std::copy_n(strainTrial, 6, strainCommitted);
    PACK_ARRAY(b, stress, 6, 1);
    PACK_ARRAY(b, constants, 16, 2);
    PACK_ARRAY(b, state, stateSize, 7);
    GET_FLAGS(b, flags, 2);
    std::copy_n(b.tangentOut.begin(), 36, tangent);
}

} // namespace

TENSOR CREATETENSOR(const double* values, int n) {
    return tensors::create<TENSOR>(
        values, n,
        "STRESS DILATANCY MODEL::TENSOR_HANDLE::CREATETENSOR, EXCEEDS MAXIMUM DIMENSIONS OF 3");
}

TENSOR SUM(const TENSOR& a, const TENSOR& b) {
    return tensors::combine(a, b, 1, sumMessage);
}

TENSOR SUBTRACT(const TENSOR& a, const TENSOR& b) {
    return tensors::combine(a, b, -1, subtractMessage);
}

double CONTRACT(const TENSOR& a, const TENSOR& b) {
    return tensors::contract(a, b, contractMessage);
}

TENSOR TENSORMULTIPLY422(const TENSOR4& C, const TENSOR& a) {
    return tensors::contract42(
        C, a,
        "STRESS DILATANCY MODEL::TENSOR_HANDLE::TENSORMULTIPLY422, TENSORS ARE OF DIFFERENT SIZE");
}

TENSOR TENSORMULTIPLY222(const TENSOR& a, const TENSOR& b, int ia, int ib) {
    return tensors::product(a, b, ia, ib, stressdensity::productMessage);
}

TENSOR NORMALIZE(const TENSOR& a) {
    return tensors::unit(a, eps);
}

TENSOR DEVIATOR(const TENSOR& a) {
    return tensors::deviator(a);
}

TENSOR SCALE_TENSOR(double s, const TENSOR& a) {
    return tensors::scaled(s, a);
}

// The factor is widened from single precision, so its rounding is carried along: 0.1f scales by
// about 0.1000000015.
TENSOR SCALE_TENSOR_SINGLE(float s, const TENSOR& a) {
    return SCALE_TENSOR(static_cast<double>(s), a);
}

double TRACE(const TENSOR& a) {
    return tensors::trace(a);
}

// Divides by the tensor's own span, unlike `meanOf`, which divides by three whatever the
// dimension.
TENSOR ISOTROPIC_PART(const TENSOR& a) {
    TENSOR t{a.dimension, {}};
    const int n = tensors::span(a);
    for (int i = 1; i <= n; ++i)
        t(i, i) = TRACE(a) / n;
    return t;
}

// The root of half the deviator's contraction with itself. A pure shear with both 12 terms equal
// to 4 gives sqrt(0.5 * 32) = 4, so for a stress this is τ.
double DEVIATORIC_SIZE(const TENSOR& a) {
    const TENSOR s = tensors::span(a) < 1 ? a : DEVIATOR(a);
    return std::sqrt(0.5 * CONTRACT(s, s));
}

double NORM(const TENSOR& a) {
    return tensors::norm(a);
}

void TENSOR_TO_ARRAY(const TENSOR& a, double* values, int n) {
    tensors::toArray(a, values, n);
}

TENSOR4 ELASTIC_TENSOR4(double G, double nu, int n) {
    return tensors::elastic<TENSOR4>(G, nu, n);
}

// The code selects the field and the size argument is ignored, so the array must be as long as
// that field needs. These codes differ from those of PACK_ARRAY.
void UNPACK_ARRAY(Block& b, const double* a, int, int code) {
    switch (code) {
    case 1: b.stress = fromVoigt(a); break;
    case 2: b.strainCommitted = fromVoigt(a); break;
    case 3: b.strainTrial = fromVoigt(a); break;
    case 4: {
        // The order of this list is the layout of the caller's constants and must match the list
        // in PACK_ARRAY, or a round trip would swap parameters.
        double* fields[16] = {&b.voidRatio, &b.constA,          &b.exponentM,   &b.poissonRatio,
                              &b.alpha1,    &b.beta1,           &b.alpha2,      &b.beta2,
                              &b.alpha3,    &b.beta3,           &b.degradation, &b.muMin,
                              &b.muCyclic,  &b.dilatancyStrain, &b.muMax,       &b.pAtm};
        for (int k = 0; k < 16; ++k)
            *fields[k] = a[k];
        break;
    }
    case 5:
        // Clears the pressures, so code 6 has to follow code 5; code 8 follows code 7 for the same
        // reason.
        b.sslPressure.fill(0);
        std::copy_n(a, 10, b.sslVoidRatio.begin());
        break;
    case 6: std::copy_n(a, 10, b.sslPressure.begin()); break;
    case 7:
        b.hslPressure.fill(0);
        std::copy_n(a, 10, b.hslVoidRatio.begin());
        break;
    case 8: std::copy_n(a, 10, b.hslPressure.begin()); break;
    case 9:
        // The layout is 35 centres of six terms, 35 reversal points from 210, 35 strains from 420
        // and three scalars from 455. The offsets are fixed numbers, so changing the number of
        // levels means changing them here and in PACK_ARRAY together.
        for (int k = 1; k <= maxLevels; ++k) {
            b.center[k] = fromVoigt(a + 6 * (k - 1));
            b.reversal[k] = fromVoigt(a + 210 + 6 * (k - 1));
            b.levelStrain[k] = a[420 + k - 1];
        }
        b.maxLevelStrain = a[455];
        b.secantStiffness = a[456];
        b.initialStrain = a[457];
        break;
    case 10: b.surfaceCenter = fromVoigt(a); break;
    default: break;
    }
}

// Code 1 writes the new stress, not the one unpacked under the same code. The count limits just
// the table codes 3 to 6, where it is held between 0 and 10.
void PACK_ARRAY(const Block& b, double* a, int count, int code) {
    switch (code) {
    case 1: toVoigt(b.stressNew, a); break;
    case 2: {
        const double fields[16] = {b.voidRatio, b.constA,          b.exponentM,   b.poissonRatio,
                                   b.alpha1,    b.beta1,           b.alpha2,      b.beta2,
                                   b.alpha3,    b.beta3,           b.degradation, b.muMin,
                                   b.muCyclic,  b.dilatancyStrain, b.muMax,       b.pAtm};
        std::copy_n(fields, 16, a);
        break;
    }
    case 3: std::copy_n(b.sslVoidRatio.begin(), std::clamp(count, 0, 10), a); break;
    case 4: std::copy_n(b.sslPressure.begin(), std::clamp(count, 0, 10), a); break;
    case 5: std::copy_n(b.hslVoidRatio.begin(), std::clamp(count, 0, 10), a); break;
    case 6: std::copy_n(b.hslPressure.begin(), std::clamp(count, 0, 10), a); break;
    case 7:
        for (int k = 1; k <= maxLevels; ++k) {
            toVoigt(b.center[k], a + 6 * (k - 1));
            toVoigt(b.reversal[k], a + 210 + 6 * (k - 1));
            a[420 + k - 1] = b.levelStrain[k];
        }
        a[455] = b.maxLevelStrain;
        a[456] = b.secantStiffness;
        a[457] = b.initialStrain;
        break;
    default: break;
    }
}

void SSL_VOID_RATIO(Block& b) {
    MEAN_STRESS(b);
    b.eSsl = stressdensity::steadyStateVoidRatio(b.sslVoidRatio, b.sslPressure, b.hslVoidRatio[0],
                                                 b.meanStress, b.eSsl);
}

// The shear diagonal is G, which pairs with engineering shear strain. With G = 100 and nu = 0.25,
// d is 400, the normal diagonal 300 and the normal coupling 100. Poisson's ratio must stay below
// 0.5, where d would divide by zero.
void ELASTIC_MATRIX(Block& b) {
    const double G = b.shearModulus, nu = b.poissonRatio;
    const double d = 2 * G / (1 - 2 * nu);
    b.elasticMatrix.fill(0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            b.elasticMatrix[i + 6 * j] = nu * d;
        // Replaces the coupling value that the inner loop has just put on the diagonal.
        b.elasticMatrix[i + 6 * i] = (1 - nu) * d;
        b.elasticMatrix[(3 + i) * 7] = G;
    }
}

// Solves |x + t u - centre| = radius for t and takes the larger root, the crossing ahead along u.
// u must have unit length, since the quadratic is written with a leading 1. With the centre at 0,
// radius 10 and x at 6 along u, bb = 12 and c = -64, so t = (20 - 12) / 2 = 4 and the image is at
// 10. It also refreshes the outer surface in the block.
TENSOR IMAGE_POINT(Block& b, const TENSOR& x, const TENSOR& u) {
    outerSurfaceState(b);
    const TENSOR d = SUBTRACT(x, b.surfaceCenter);
    const double bb = 2 * CONTRACT(d, u);
    const double c = CONTRACT(d, d) - b.outerRadius * b.outerRadius;
    // With x inside the surface c is negative, so the root exists. The negated test below also
    // stops on a NaN.
    const double discriminant = bb * bb - 4 * c;
    // The line misses the outer surface: x lies outside a surface that shrank.
    if (!(discriminant >= 0))
        stop("STRESS DILATANCY MODEL::IMAGE_POINT, THE RAY MISSES THE OUTER SURFACE");
    const double t = (std::sqrt(discriminant) - bb) / 2;
    return SUM(x, SCALE_TENSOR(t, u));
}

// Runs after an accepted correction and records how the ratio moved. A move against the loading
// direction opens a new level at the old ratio.
void UPDATE_MEMORY(Block& b, const Step& step) {
    if (b.started == 0)
        b.started = 1;
    b.level = std::clamp(b.level, 1, maxLevels);
    const TENSOR dr = SUBTRACT(step.ratioNew, step.ratio);
    const double gamma = 2 * DEVIATORIC_SIZE(step.strainIncrement);
    // Too small a move has no usable direction, so the strain is added to the current level and
    // the surfaces stay as they are.
    if (NORM(dr) < eps) {
        b.levelStrain[b.level] += gamma;
        return;
    }
    if (CONTRACT(dr, step.loadingDirection) < 0) {
        // The largest strain is recorded at a reversal, when the level being left has reached its
        // full strain. SHEAR_MODULUS uses it in the next call.
        b.maxLevelStrain = std::max(b.maxLevelStrain, b.levelStrain[b.level]);
        b.level += 1;
        // Past the last level, its slot takes the reversal point.
        b.reversal[std::min(b.level, maxLevels)] = step.ratio;
    }
    // The level may be one past the last here; UPDATE_LEVEL brings it back into range.
    UPDATE_LEVEL(b, b.level, step.ratioNew, gamma);
}

// Moves level k's surface so that it follows the new ratio, or falls back to the parent level when
// the ratio has left the parent's surface. The fallback can repeat down to level 1, which ends the
// recursion because first loading has no parent.
void UPDATE_LEVEL(Block& b, int k, const TENSOR& ratioNew, double gamma) {
    if (k <= 1) {
        b.level = 1;
        // On first loading the stored point moves with the ratio, so its distance from the centre
        // remains the radius of the level 1 surface.
        b.reversal[1] = ratioNew;
        b.levelStrain[1] += gamma;
        b.center[1] = firstLoadingCentre(b, ratioNew);
        return;
    }
    const TENSOR& parent = b.center[k - 1];
    const double a = NORM(SUBTRACT(ratioNew, parent));
    // A surface's radius is not stored; it is the distance from its centre to its reversal point.
    // If that radius is 5 and the new ratio lies 6 from the parent's centre, the level is dropped.
    const double size = NORM(SUBTRACT(b.reversal[k - 1], parent));
    if (a > size) {
        // The ratio has left the parent surface: the level is wiped out.
        if (k <= maxLevels) {
            b.reversal[k] = TENSOR{};
            b.center[k] = TENSOR{};
            // Back to the initial strain, so that a later reversal into this level starts afresh.
            b.levelStrain[k] = b.initialStrain;
        }
        // Passes no strain, so the parent resumes with the strain it had accumulated.
        UPDATE_LEVEL(b, k - 1, ratioNew, 0);
        return;
    }
    // Past the last level, the surface in its slot is the parent of the new one.
    const int slot = std::min(k, maxLevels);
    b.level = slot;
    b.center[slot] =
        SURFACE_CENTER(b.reversal[slot], b.center[k <= maxLevels ? k - 1 : slot], ratioNew);
    b.levelStrain[slot] += gamma;
}

TENSOR SURFACE_CENTER(const TENSOR& A, const TENSOR& B, const TENSOR& C) {
    return tensors::touchingCentre(A, B, C, eps);
}

// The direction of loading depends on the stress change it produces, so it is found by trial: 100
// directions between that of the strain increment and that of the elastic ratio change are tried,
// and the most self-consistent one is kept. Each trial overwrites the block's new stress and
// tangent, hence the saved copies.
void PLASTIC_CORRECTION(Block& b, Step& step) {
    step.finished = false;
    const TENSOR& r = step.ratio;
    const TENSOR& de = step.strainIncrement;
    const TENSOR u = NORMALIZE(
        SCALE_TENSOR(b.pRef / b.meanStress, TENSORMULTIPLY422(b.elasticTensor, DEVIATOR(de))));
    const TENSOR a = SUBTRACT(IMAGE_POINT(b, r, u), b.surfaceCenter);
    const TENSOR start = SCALE_TENSOR(b.outerRadius, NORMALIZE(DEVIATOR(de)));
    // One minus a cosine is at most 2, so the first candidate below that limit is accepted.
    double bestMisfit = 2.0;
    bool found = false;
    TENSOR bestStress, bestRatio;
    std::array<double, 36> bestTangent{};
    const auto save = [&] {
        bestStress = b.stressNew;
        bestRatio = step.ratioNew;
        bestTangent = b.tangentOut;
        found = true;
    };
    const int level = std::clamp(b.level, 1, maxLevels);
    // f runs from 0.01 to 1, so the pure strain direction itself is not tried, while the last
    // trial is the elastic image direction.
    for (int j = 1; j <= 100; ++j) {
        const double f = j / 100.0;
        const TENSOR c =
            SCALE_TENSOR(b.outerRadius, NORMALIZE(SUM(start, SCALE_TENSOR(f, SUBTRACT(a, start)))));
        const TENSOR d = NORMALIZE(SUBTRACT(c, r));
        // At a zero ratio before any loading there is no surface to take a normal from, so the
        // strain increment gives the direction. Otherwise it points from the current level's
        // centre to the ratio.
        if (NORM(r) <= eps && b.started == 0)
            step.loadingDirection = NORMALIZE(de);
        else
            step.loadingDirection = NORMALIZE(SUBTRACT(r, b.center[level]));
        const TENSOR direction = NORMALIZE(c);
        const bool reversal = CONTRACT(step.loadingDirection, d) < 0;
        step.ratioNew = ELASTOPLASTIC_STEP(b, direction, direction, r, step.finished, reversal);
        if (step.finished)
            break;
        const TENSOR moved = SUBTRACT(step.ratioNew, r);
        if (NORM(moved) <= eps)
            save();
        const TENSOR g = SUBTRACT(IMAGE_POINT(b, r, NORMALIZE(moved)), b.surfaceCenter);
        // Compares the assumed direction with the one in which the ratio actually moved, both seen
        // from the outer centre: 0 when they agree, 1 at a right angle.
        const double misfit = 1 - CONTRACT(NORMALIZE(g), NORMALIZE(c));
        // A best misfit within eps of zero gives way to the next candidate, whatever its misfit.
        if (bestMisfit > misfit || std::abs(bestMisfit) <= eps) {
            bestMisfit = misfit;
            save();
        }
    }
    if (found) {
        b.stressNew = bestStress;
        step.ratioNew = bestRatio;
        b.tangentOut = bestTangent;
    } else {
        // No candidate was kept: the stress stays put and the incoming tangent is returned.
        // Marking the step finished makes the driver skip the memory and the secant stiffness.
        b.stressNew = b.stress;
        b.tangentOut = b.tangentIn;
        step.finished = true;
    }
}

TENSOR ELASTOPLASTIC_STEP(Block& b, const TENSOR& A, const TENSOR& B, const TENSOR& x, bool& failed,
                          bool reversal) {
    // Projects the current stress ratio on the loading direction, so a ratio at right angles to it
    // counts as zero. At a zero ratio the cosine has no meaning and 1 is used.
    double w = NORM(x) <= eps ? 1 : CONTRACT(A, NORMALIZE(x));
    const double p = b.meanStress;
    double tau = DEVIATORIC_SIZE(b.stress);
    // At a vanishing pressure τ/p is unreliable, so the ratio is set to its limit `coef1`.
    if (p <= b.pSmall) {
        tau = b.coef1 * p;
        w = 1;
    }
    const double eta = w * tau / p;
    double mu = b.mu1;
    if (reversal) {
        mu = b.mu2;
        b.hardening1 = b.hardening2;
    }
    // The flow direction. Its isotropic part adds mu - eta to the trace, so the plastic volume
    // change switches sign at eta = mu: with mu = 0.6, a ratio of 0.4 gives +0.2 (contraction, as
    // compression is positive) and 0.8 gives -0.2 (dilation).
    const TENSOR m = SUM(SCALE_TENSOR(1 / rootTwo, A), isotropic((mu - eta) / 3));
    // The loading normal. Contracted with a stress change, it measures the shear increase along B
    // less eta times the pressure increase.
    const TENSOR n = SUM(SCALE_TENSOR(1 / rootTwo, B), isotropic(-eta / 3));
    const TENSOR de = SUBTRACT(b.strainTrial, b.strainCommitted);
    const TENSOR4& C = b.elasticTensor;
    // A negative multiplier would mean plastic flow backwards, so it is cut to zero and the trial
    // becomes purely elastic.
    const double lambda = std::max(0.0, CONTRACT(n, TENSORMULTIPLY422(C, de)) /
                                            (CONTRACT(n, TENSORMULTIPLY422(C, m)) + b.hardening1));
    b.stressNew = SUM(b.stress, TENSORMULTIPLY422(C, SUBTRACT(de, SCALE_TENSOR(lambda, m))));
    // The pressure has been lost: the old stress is restored and the flag ends the search.
    if (TRACE(b.stressNew) / 3 < eps) {
        b.stressNew = b.stress;
        failed = true;
        return TENSOR{};
    }
    if (DEVIATORIC_SIZE(b.stressNew) > b.coef1 * (TRACE(b.stressNew) / 3))
        OUTER_SURFACE_RETURN(b, de);
    else
        ELASTOPLASTIC_TANGENT(b, m, n);
    return SCALE_TENSOR(b.pRef / (TRACE(b.stressNew) / 3), DEVIATOR(b.stressNew));
}

// Replaces a trial stress beyond the limit ratio. The shear grows by the last secant stiffness
// times the strain, and the pressure grows with it in the ratio eta. With p = 100, τ = 60, `coef1`
// = 0.6 and a shear increase of 3, p becomes 105 and τ 63, still at 0.6. The trial stress supplies
// the direction, so it is read before being replaced.
void OUTER_SURFACE_RETURN(Block& b, const TENSOR& de) {
    const double dtau = b.secantStiffness * DEVIATORIC_SIZE(de);
    const double tau = DEVIATORIC_SIZE(b.stress);
    const double eta = std::max(tau / b.meanStress, b.coef1);
    const double p = b.meanStress + dtau / eta;
    const TENSOR direction = NORMALIZE(DEVIATOR(b.stressNew));
    b.stressNew = SUM(isotropic(p), SCALE_TENSOR(rootTwo * (tau + dtau), direction));
}

void ELASTOPLASTIC_TANGENT(Block& b, const TENSOR& m, const TENSOR& n) {
    // Shear terms are doubled because the six-term product counts each off-diagonal pair once,
    // while the tensor contraction counts it twice.
    const double mv[6] = {m(1, 1), m(2, 2), m(3, 3), 2 * m(1, 2), 2 * m(2, 3), 2 * m(3, 1)};
    const double nv[6] = {n(1, 1), n(2, 2), n(3, 3), 2 * n(1, 2), 2 * n(2, 3), 2 * n(3, 1)};
    // The same denominator as the multiplier in ELASTOPLASTIC_STEP, including the hardening chosen
    // there, so the tangent belongs to that stress update.
    const double h = CONTRACT(n, TENSORMULTIPLY422(b.elasticTensor, m)) + b.hardening1;
    stressdensity::elastoplasticTangent(b.elasticMatrix, mv, nv, h, b.tangentOut);
}

// Taken from the stress at the start of the step, so the pressure stays constant through the whole
// search.
void MEAN_STRESS(Block& b) {
    b.meanStress = meanOf(b.stress);
}

// Depends on the void ratio and the largest recorded strain, so both must be unpacked first.
void SHEAR_MODULUS(Block& b) {
    MEAN_STRESS(b);
    b.shearModulus = stressdensity::shearModulus(b.meanStress, b.pAtm, b.exponentM,
                                                 b.maxLevelStrain, b.constA, b.voidRatio, 2.17);
}

void HSL_VOID_RATIO(Block& b) {
    MEAN_STRESS(b);
    b.eHsl = upperLine(b);
}

void STATE_INDEX(Block& b) {
    SSL_VOID_RATIO(b);
    b.eHsl = upperLine(b);
    b.stateIndex = (b.eHsl - b.voidRatio) / (b.eHsl - b.eSsl);
}

void COEF1_UPDATE(Block& b) {
    STATE_INDEX(b);
    b.coef1 = b.alpha1 + b.beta1 * b.stateIndex;
}

void COEF2_UPDATE(Block& b) {
    STATE_INDEX(b);
    b.coef2 = b.alpha2 + b.beta2 * b.stateIndex;
}

void COEF3_UPDATE(Block& b) {
    STATE_INDEX(b);
    b.coef3 = b.alpha3 + b.beta3 * b.stateIndex;
}

void OUTER_RADIUS_UPDATE(Block& b) {
    outerSurfaceState(b);
}

void VOLUMETRIC_STRAIN(Block& b) {
    b.volStrainIncrement = TRACE(b.strainTrial) - TRACE(b.strainCommitted);
}

void VOID_RATIO_UPDATE(Block& b) {
    VOLUMETRIC_STRAIN(b);
    b.voidRatio = (1 - b.volStrainIncrement) * b.voidRatio;
}

void GET_LINE_STATE(const Block& b, double* out) {
    out[0] = b.eSsl;
    out[1] = b.eHsl;
    out[2] = b.stateIndex;
}

// IMAGE_POINT for a ray from the origin. With the centre at 2 along u and radius 10, F = -4 and
// the discriminant is 400, so the distance is (20 + 4) / 2 = 12.
TENSOR ORIGIN_IMAGE_POINT(Block& b, const TENSOR& u) {
    outerSurfaceState(b);
    const double F = -2 * CONTRACT(u, b.surfaceCenter);
    const double discriminant =
        F * F - 4 * (CONTRACT(b.surfaceCenter, b.surfaceCenter) - b.outerRadius * b.outerRadius);
    if (!(discriminant >= 0))
        stop("STRESS DILATANCY MODEL::ORIGIN_IMAGE_POINT, THE RAY MISSES THE OUTER SURFACE");
    return SCALE_TENSOR((std::sqrt(discriminant) - F) / 2, u);
}

// `pRef` scales the ratio space, so it must be set before the outer radius or a ratio is formed.
// For an atmospheric pressure of 100 it is 1 and `pSmall` is 0.0001.
void REFERENCE_PRESSURES(Block& b) {
    b.pRef = b.pAtm / 100;
    b.pSmall = b.pAtm / 1e6;
}

void SET_FLAGS(Block& b, const int* values, int) {
    b.level = values[0];
    b.started = values[1];
}

void GET_FLAGS(const Block& b, int* values, int) {
    values[0] = b.level;
    values[1] = b.started;
}

void SET_TANGENT_IN(Block& b, const double* values, int n) {
    stressdensity::readSquare<6>(b.tangentIn, values, n);
}

void GET_TANGENT_OUT(const Block& b, double* values, int n) {
    stressdensity::writeSquare<6>(b.tangentOut, values, n);
}

void NO_OPERATION() {}

// q is plain τ/p, without the factor `pRef`, and `coef1` to `coef3` must be current.
double INITIAL_STRAIN(const Block& b, double q) {
    return stressdensity::firstLoadingStrain(q, b.coef1, b.coef2, b.coef3, b.degradation, eps);
}

int SDM3D_DRIVER(double* stress, double* strainCommitted, const double* strainTrial,
                 double* constants, const double* sslVoidRatio, const double* sslPressure,
                 const double* hslVoidRatio, const double* hslPressure, double* state, int* flags,
                 const double* surfaceCenter, double* tangent) {
    Block b;
    try {
        UNPACK_ARRAY(b, stress, 6, 1);
        UNPACK_ARRAY(b, strainCommitted, 6, 2);
        UNPACK_ARRAY(b, strainTrial, 6, 3);
        UNPACK_ARRAY(b, constants, 16, 4);
        UNPACK_ARRAY(b, sslVoidRatio, 10, 5);
        UNPACK_ARRAY(b, sslPressure, 10, 6);
        UNPACK_ARRAY(b, hslVoidRatio, 10, 7);
        UNPACK_ARRAY(b, hslPressure, 10, 8);
        UNPACK_ARRAY(b, state, stateSize, 9);
        UNPACK_ARRAY(b, surfaceCenter, 6, 10);
        SET_FLAGS(b, flags, 2);
        SET_TANGENT_IN(b, tangent, 6);
        // Written as a negation so that a NaN trace also ends here. The step still counts as done:
        // stress and tangent become zero, the strains and void ratio advance, and 0 is returned.
        if (!(TRACE(b.stress) > eps)) {
            std::printf(" STRESS DILATANCY MODEL::ALL INTERFACES, NEGATIVE HYDROSTATIC PRESSURE\n");
            std::fflush(stdout);
            b.stressNew = TENSOR{};
            b.tangentOut.fill(0);
            packResults(b, stress, strainCommitted, strainTrial, constants, state, flags, tangent);
            return 0;
        }
        // The order follows the dependencies: pressures, modulus and state index, then the
        // coefficients, the radius and the elastic operators built on them.
        REFERENCE_PRESSURES(b);
        SHEAR_MODULUS(b);
        STATE_INDEX(b);
        b.coef2 = b.alpha2 + b.beta2 * b.stateIndex;
        b.coef3 = b.alpha3 + b.beta3 * b.stateIndex;
        b.coef1 = b.alpha1 + b.beta1 * b.stateIndex;
        b.outerRadius = rootTwo * b.pRef * b.coef1;
        ELASTIC_MATRIX(b);
        b.elasticTensor = ELASTIC_TENSOR4(b.shearModulus, b.poissonRatio, 3);
        Step step;
        step.strainIncrement = SUBTRACT(b.strainTrial, b.strainCommitted);
        step.ratio = SCALE_TENSOR(b.pRef / b.meanStress, DEVIATOR(b.stress));
        if (b.started == 0) {
            firstStep(b, step.ratio);
        } else {
            // Guards the array index, as the level comes straight from the caller's flags.
            b.level = std::clamp(b.level, 1, maxLevels);
            levelTerms(b, b.level);
        }
        // Every path of the correction leaves a tangent of this call.
        b.tangentOut = b.tangentIn;
        PLASTIC_CORRECTION(b, step);
        // A finished step leaves the memory and `started` alone, so a point whose first step fails
        // is set up again in the next call.
        if (!step.finished) {
            UPDATE_MEMORY(b, step);
            // With no deviatoric strain the secant stiffness keeps its last value.
            if (const double strain = DEVIATORIC_SIZE(step.strainIncrement); strain > 0)
                b.secantStiffness = DEVIATORIC_SIZE(SUBTRACT(b.stressNew, b.stress)) / strain;
        }
    } catch (const KernelStop& stopped) {
        std::printf(" %s\n", stopped.what());
        std::fflush(stdout);
        return -1;
    }
    // Reached only when nothing stopped the step, so after a return of -1 the arguments are as
    // they came in.
    packResults(b, stress, strainCommitted, strainTrial, constants, state, flags, tangent);
    return 0;
}

} // namespace sdm3d

extern "C" int SDM3D(double* stress, double* strainCommitted, const double* strainTrial,
                     double* constants, const double* sslVoidRatio, const double* sslPressure,
                     const double* hslVoidRatio, const double* hslPressure, double* state,
                     int* flags, const double* surfaceCenter, double* tangent) {
    return sdm3d::SDM3D_DRIVER(stress, strainCommitted, strainTrial, constants, sslVoidRatio,
                               sslPressure, hslVoidRatio, hslPressure, state, flags, surfaceCenter,
                               tangent);
}

} // namespace velmora
