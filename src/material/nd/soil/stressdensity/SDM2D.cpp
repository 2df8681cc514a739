/*
 * Advances a two-dimensional soil stress state by one strain step with a stress-density model
 * built on nested shear interfaces. The C entry point hands raw arrays to the driver, which
 * unpacks them into one Block; the routines then communicate through that Block, many of them
 * reading fields an earlier call has set. Pressure limits, moduli and state laws come first, then
 * the strength of the active interface, the search for a loading direction, and the update of the
 * interfaces. Deviatoric stress is handled as a ratio scaled by the minimum pressure, so states at
 * different pressures share one peak circle. Results reach the caller's arrays only after the step
 * has completed.
 */
#include "material/nd/soil/stressdensity/SDM2D.h"

#include "material/nd/soil/stressdensity/StressDensityTensors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

namespace stressdensity {

// Tells the shared tensor templates where this type keeps its size and components. The
// specialisation has to stand before the first use of those templates with the type, hence its
// place ahead of the kernel code.
template <>
struct TensorLayout<sdm2d::TENSOR2> : MemberLayout<2, &sdm2d::TENSOR2::dim, &sdm2d::TENSOR2::comp> {
};
template <>
struct TensorLayout<sdm2d::TENSOR4> : MemberLayout<2, &sdm2d::TENSOR4::dim, &sdm2d::TENSOR4::comp> {
};

} // namespace stressdensity

namespace sdm2d {

namespace {

namespace tensors = stressdensity::tensors;
using stressdensity::contractMessage, stressdensity::subtractMessage, stressdensity::sumMessage;

constexpr double rootTwo = 1.4142135623730951;
constexpr double rootHalf = 0.7071067811865476;

// The exception is caught in SDM2DDRIVER, which prints the text and returns -1, so a stop anywhere
// below abandons the whole step.
[[noreturn]] void stop(const char* text) {
    throw KernelStop(text);
}

// The mean is over the two in-plane normal components; the out-of-plane stress does not enter the
// model's pressure.
double meanOf(const TENSOR2& t) {
    return (t(1, 1) + t(2, 2)) * 0.5;
}

TENSOR2 diagonal(double x) {
    const double a[4] = {x, 0, 0, x};
    return CREATETENSOR(a, 2);
}

TENSOR2 scaled(double a, const TENSOR2& t) {
    return SCALARMULTIPLY(a, t);
}

using stressdensity::lineVoidRatio;

/// The state index and the three laws of the step, from the stress of the block.
void refreshLaws(Block& b) {
    INTERPOLATESSL(b);
    INTERPOLATEHSL(b);
    // The index is 0 with the void ratio on the HSL line and 1 with it on the SSL line: for line
    // values 0.9 and 0.7, a void ratio of 0.8 gives 0.5. The two lines must lie apart at the
    // current pressure, since their gap is the divisor.
    b.stateIndex = (b.eHSLAtP - b.voidRatio) / (b.eHSLAtP - b.eSSLAtP);
    b.stiffnessStart = b.alpha2 + b.beta2 * b.stateIndex;
    b.stiffnessEnd = b.alpha3 + b.beta3 * b.stateIndex;
    b.peakRatio = b.alpha1 + b.beta1 * b.stateIndex;
    // The peak ratio is in tau / p, whereas the circle lives in the space of scaled ratio tensors,
    // whose norm is root two times the square root of J2. A minimum pressure of 1 and a peak ratio
    // of 0.6 give a radius of about 0.85. PRESSURELIMITS must have run before.
    b.peakRadius = b.minimumPressure * rootTwo * b.peakRatio;
}

/// The shear stiffness and dilatancy terms of an interface at shear strain s.
double stiffnessAt(const Block& b, double s, double n) {
    return stressdensity::degradedStiffness(b.stiffnessStart, b.stiffnessEnd, b.degradation, s, n);
}

double dilatancyAt(const Block& b, double s, double base, double r) {
    return stressdensity::mobilisedFriction(base, b.muMax, b.dilatancyStrain, s, r);
}

/// The deviatoric self-contraction of the difference used by the secant ratio.
double halfDeviatoricSquare(const TENSOR2& t) {
    const TENSOR2 s = DEVIATOR(t);
    return 0.5 * CONTRACT(s, s);
}

// Sets up interface 1 for a material that has not been loaded yet, working out the shear strain
// that the starting ratio already stands for. It needs the peak ratio and both stiffnesses from
// refreshLaws.
void firstLoading(Block& b) {
    b.interfaceStiffness = b.meanPressure * b.stiffnessStart;
    b.activeInterface = 1;
    b.interfaceDilatancy = b.muMin;
    b.interfaceOrigin[1] = b.ratioStart;
    const TENSOR2& r = b.ratioStart;
    // The scaled ratio carries the minimum pressure; the curve is in tau / p.
    const double q = std::sqrt(halfDeviatoricSquare(r)) / b.minimumPressure;
    const double g0 = SHEARSTRAINFROMRATIO(b, q);
    b.initialShearStrain = g0;
    // Interfaces that are opened later start from this strain too; LOCATEINTERFACE puts the same
    // value back when it closes one.
    for (int k = 1; k <= maxInterfaces; ++k)
        b.interfaceShearStrain[k] = g0;
    // The projection v continues r along r's own direction, so v shrunk to the length of r falls
    // back on r and the centre comes out at the origin, to rounding. With r of length 0.3 and a
    // peak radius of 0.9, v is scaled by one third before it is subtracted.
    const TENSOR2 u = UNITTENSOR(r);
    const TENSOR2 v = CIRCLEPROJECTION(b, r, u);
    const double size = NORM(r);
    // At a zero ratio the centre of every point inside is the origin.
    b.interfaceCentre[1] = size > 0 ? SUBTRACT(r, scaled(size / NORM(v), v)) : TENSOR2{};
    b.referenceStiffness = b.meanPressure * stiffnessAt(b, g0, 1);
    b.referenceDilatancy = dilatancyAt(b, g0, b.muCyclic, 1);
    // If the search finds no usable candidate it returns the incoming tangent; on first loading
    // that is the elastic matrix instead of whatever the caller passed.
    b.incomingTangent = b.elasticMatrix;
}

// Takes the strength from the interface left active by the previous step. Interface 1 is first
// loading and starts from muMin; higher ones follow a reversal and use the cyclic base with a
// friction scale that depends on their strain.
void activeStrength(Block& b) {
    const int k = std::clamp(b.activeInterface, 1, maxInterfaces);
    const double s = b.interfaceShearStrain[k];
    const double radius = NORM(SUBTRACT(b.interfaceOrigin[k], b.interfaceCentre[k]));
    double n = 1, r = 1, base = b.muMin;
    if (k > 1) {
        n = 2;
        base = b.muCyclic;
        r = stressdensity::unloadingFrictionScale(s);
    }
    // The stiffness fades to zero as the interface grows towards the peak circle: radius 0.2
    // within a peak radius of 0.8 leaves 0.75 squared, or 0.5625, of it.
    const double shrink = 1 - radius / b.peakRadius;
    b.interfaceStiffness = shrink * shrink * b.meanPressure * stiffnessAt(b, s, n);
    b.referenceStiffness = b.meanPressure * stiffnessAt(b, b.initialShearStrain, n);
    b.interfaceDilatancy = dilatancyAt(b, s, base, r);
    b.referenceDilatancy = dilatancyAt(b, b.initialShearStrain, b.muCyclic, r);
}

/// The elastoplastic tangent E - E (mv nv^T) E / h, column by column.
void formTangent(Block& b, const TENSOR2& m, const TENSOR2& nL, double h) {
    // In vector form the shear entry appears once, while the tensor contraction counts both 12 and
    // 21. Doubling it here makes the products with the 3x3 matrix agree with CONTRACT.
    const double mv[3] = {m(1, 1), m(2, 2), 2 * m(1, 2)};
    const double nv[3] = {nL(1, 1), nL(2, 2), 2 * nL(1, 2)};
    stressdensity::elastoplasticTangent(b.elasticMatrix, mv, nv, h, b.newTangent);
}

} // namespace

TENSOR2 CREATETENSOR(const double* a, int n) {
    return tensors::create<TENSOR2>(
        a, n,
        "STRESS DILATANCY MODEL::TENSOR_HANDLE::CREATETENSOR, EXCEEDS MAXIMUM DIMENSIONS OF 2");
}

TENSOR2 SUM(const TENSOR2& a, const TENSOR2& b) {
    return tensors::combine(a, b, 1, sumMessage);
}

TENSOR2 SUBTRACT(const TENSOR2& a, const TENSOR2& b) {
    return tensors::combine(a, b, -1, subtractMessage);
}

double CONTRACT(const TENSOR2& a, const TENSOR2& b) {
    return tensors::contract(a, b, contractMessage);
}

TENSOR2 TENSORMULTIPLY422(const TENSOR4& a, const TENSOR2& b) {
    return tensors::contract42(
        a, b,
        "STRESS DILATANCY MODEL:: TENSOR_HANDLE::TENSORMULTIPLY422, TENSORS ARE OF DIFFERENT SIZE");
}

TENSOR2 TENSORMULTIPLY222(const TENSOR2& a, const TENSOR2& b, int ia, int ib) {
    return tensors::product(a, b, ia, ib, stressdensity::productMessage);
}

TENSOR2 DEVIATOR(const TENSOR2& t) {
    return tensors::deviator(t);
}

TENSOR2 UNITTENSOR(const TENSOR2& t) {
    return tensors::unit(t, tol);
}

double NORM(const TENSOR2& t) {
    return tensors::norm(t);
}

double TRACE(const TENSOR2& t) {
    return tensors::trace(t);
}

TENSOR2 SPHERICAL(const TENSOR2& t) {
    TENSOR2 s{t.dim, {}};
    const int n = std::clamp(t.dim, 0, 2);
    // Without a dimension there is no diagonal to fill, and returning here keeps the division by
    // dim from running on zero.
    if (n == 0)
        return s;
    const double m = TRACE(t) / static_cast<double>(static_cast<float>(t.dim));
    for (int i = 1; i <= n; ++i)
        s(i, i) = m;
    return s;
}

double SQRTJ2(const TENSOR2& t) {
    return std::sqrt(halfDeviatoricSquare(t));
}

TENSOR2 SCALARMULTIPLY(double a, const TENSOR2& t) {
    return tensors::scaled(a, t);
}

// Widening does not restore digits: a factor of 0.1f multiplies as about 0.1000000015, so results
// differ slightly from SCALARMULTIPLY with 0.1.
TENSOR2 SCALARMULTIPLYSINGLE(float a, const TENSOR2& t) {
    return SCALARMULTIPLY(static_cast<double>(a), t);
}

void TENSORTOARRAY(const TENSOR2& t, double* a, int n) {
    tensors::toArray(t, a, n);
}

TENSOR4 ELASTICTENSOR4(double g, double nu, int n) {
    return tensors::elastic<TENSOR4>(g, nu, n);
}

// The size argument is not read. Case 4 takes 16 values, each table 10 and the state 248, so the
// caller's arrays must be at least that long.
void UNPACKARGUMENT(Block& b, const double* a, int, int which) {
    const auto tensor = [](const double* x) {
        // The caller's vectors are ordered 11, 22, 12; the tensor holds the shear component twice,
        // by rows.
        const double m[4] = {x[0], x[2], x[2], x[1]};
        return CREATETENSOR(m, 2);
    };
    switch (which) {
    case 1: b.stress = tensor(a); break;
    case 2: b.strainStart = tensor(a); break;
    case 3: b.strainEnd = tensor(a); break;
    case 4: {
        // This order is the layout of the caller's parameter array, and the list in PACKARGUMENT
        // must match it entry for entry, or parameters would change places after a step.
        double* fields[16] = {&b.voidRatio, &b.constA,          &b.exponentM,   &b.nu,
                              &b.alpha1,    &b.beta1,           &b.alpha2,      &b.beta2,
                              &b.alpha3,    &b.beta3,           &b.degradation, &b.muMin,
                              &b.muCyclic,  &b.dilatancyStrain, &b.muMax,       &b.pa};
        for (int k = 0; k < 16; ++k)
            *fields[k] = a[k];
        break;
    }
    case 5: std::copy_n(a, 10, b.eSSLTable.begin()); break;
    case 6: std::copy_n(a, 10, b.pSSLTable.begin()); break;
    case 7: std::copy_n(a, 10, b.eHSLTable.begin()); break;
    case 8: std::copy_n(a, 10, b.pHSLTable.begin()); break;
    case 9:
        for (int k = 1; k <= maxInterfaces; ++k) {
            // The state array holds centres from 0, origins from 105 and shear strains from 210,
            // three values per tensor, which leaves room for 35 interfaces before the three
            // scalars at 245 to 247.
            b.interfaceCentre[k] = tensor(a + 3 * (k - 1));
            b.interfaceOrigin[k] = tensor(a + 105 + 3 * (k - 1));
            b.interfaceShearStrain[k] = a[210 + k - 1];
        }
        b.largestClosedShearStrain = a[245];
        b.secantShearRatio = a[246];
        b.initialShearStrain = a[247];
        break;
    default: break;
    }
}

// The selectors differ from those of UNPACKARGUMENT: parameters are 2 here and 4 there, the tables
// 3 to 6 against 5 to 8, the state 7 against 9. Case 1 writes the new stress, not the one that was
// read.
void PACKARGUMENT(const Block& b, double* a, int size, int which) {
    const auto put = [](const TENSOR2& t, double* x) {
        x[0] = t(1, 1);
        x[1] = t(2, 2);
        x[2] = t(1, 2);
    };
    switch (which) {
    case 1: put(b.newStress, a); break;
    case 2: {
        const double fields[16] = {b.voidRatio, b.constA,          b.exponentM,   b.nu,
                                   b.alpha1,    b.beta1,           b.alpha2,      b.beta2,
                                   b.alpha3,    b.beta3,           b.degradation, b.muMin,
                                   b.muCyclic,  b.dilatancyStrain, b.muMax,       b.pa};
        std::copy_n(fields, 16, a);
        break;
    }
    case 3: std::copy_n(b.eSSLTable.begin(), std::clamp(size, 0, 10), a); break;
    case 4: std::copy_n(b.pSSLTable.begin(), std::clamp(size, 0, 10), a); break;
    case 5: std::copy_n(b.eHSLTable.begin(), std::clamp(size, 0, 10), a); break;
    case 6: std::copy_n(b.pHSLTable.begin(), std::clamp(size, 0, 10), a); break;
    case 7:
        for (int k = 1; k <= maxInterfaces; ++k) {
            put(b.interfaceCentre[k], a + 3 * (k - 1));
            put(b.interfaceOrigin[k], a + 105 + 3 * (k - 1));
            a[210 + k - 1] = b.interfaceShearStrain[k];
        }
        a[245] = b.largestClosedShearStrain;
        a[246] = b.secantShearRatio;
        a[247] = b.initialShearStrain;
        break;
    default: break;
    }
}

void INTERPOLATESSL(Block& b) {
    // The pressure is taken afresh from the stress in the block. During a step that remains the
    // starting stress, results going to newStress, so calls made in mid-step still see the
    // starting pressure.
    b.meanPressure = meanOf(b.stress);
    b.eSSLAtP = stressdensity::steadyStateVoidRatio(b.eSSLTable, b.pSSLTable, b.eHSLTable[0],
                                                    b.meanPressure, b.eSSLAtP);
}

void INTERPOLATEHSL(Block& b) {
    b.meanPressure = meanOf(b.stress);
    b.eHSLAtP = lineVoidRatio(b.eHSLTable, b.pHSLTable, b.meanPressure, b.eHSLTable[0], b.eHSLAtP);
}

// Follows the ray from x along n to the peak circle. n must have unit length, because the
// quadratic for the distance t is written with a leading coefficient of 1. The peak radius is
// refreshed first, which is why the block is not const.
TENSOR2 CIRCLEPROJECTION(Block& b, const TENSOR2& x, const TENSOR2& n) {
    PEAKRADIUS(b);
    const double bb = 2 * CONTRACT(x, n);
    // For x of length 0.3 along n and a radius of 0.5, bb is 0.6 and the discriminant 1, so t is
    // 0.2 and the point lands at 0.5. The larger root is used, the crossing ahead of x when x is
    // inside. The negated test below also stops on NaN.
    const double disc = bb * bb - 4 * (CONTRACT(x, x) - b.peakRadius * b.peakRadius);
    // The ray misses the peak circle: the start lies outside a circle that shrank.
    if (!(disc >= 0))
        stop("STRESS DILATANCY MODEL::CIRCLEPROJECTION, THE RAY MISSES THE PEAK CIRCLE");
    const double t = (std::sqrt(disc) - bb) / 2;
    tensors::sameSize(x, n, sumMessage);
    TENSOR2 r{n.dim, {}};
    for (int k = 0; k < 4; ++k)
        r.comp[k] = x.comp[k] + t * n.comp[k];
    return r;
}

// Makes one trial step for an assumed flow and loading direction. It leaves the stress in
// newStress and returns the scaled ratio there; b.stress is not altered, so the search can call it
// repeatedly from the same start.
TENSOR2 PLASTICCORRECTOR(Block& b, const TENSOR2& dirFlow, const TENSOR2& dirLoad, const TENSOR2& x,
                         bool& flag, bool marker) {
    // The cosine between the current ratio and the flow direction; a ratio near zero has no
    // direction, so it counts as aligned.
    double c = NORM(x) > tol ? CONTRACT(UNITTENSOR(x), dirFlow) : 1;
    double t = SQRTJ2(b.stress);
    // At a vanishing pressure the measured ratio is replaced, and q below becomes exactly the peak
    // ratio.
    if (b.meanPressure <= b.pressureTolerance) {
        t = b.peakRatio * b.meanPressure;
        c = 1;
    }
    const double q = c * t / b.meanPressure;
    double mu = b.interfaceDilatancy;
    if (marker) {
        mu = b.referenceDilatancy;
        b.interfaceStiffness = b.referenceStiffness;
    }
    // The diagonal part carries the volume change. Compression is positive, so mu above q
    // contracts and mu below q dilates: mu 0.6 and q 0.4 put 0.1 on each normal component, a
    // volumetric part of 0.2 per unit multiplier.
    const TENSOR2 m = SUM(scaled(rootHalf, dirFlow), diagonal(0.5 * (mu - q)));
    const TENSOR2 nL = SUM(scaled(rootHalf, dirLoad), diagonal(-0.5 * q));
    const TENSOR2 de = SUBTRACT(b.strainEnd, b.strainStart);
    const double a = CONTRACT(nL, TENSORMULTIPLY422(b.elasticTensor, de));
    // ELASTOPLASTICTANGENT forms the same sum again; the two must stay alike for the tangent to
    // match this stress update.
    const double h = CONTRACT(nL, TENSORMULTIPLY422(b.elasticTensor, m)) + b.interfaceStiffness;
    const double lambda = a / h;
    // A negative multiplier means the step unloads relative to nL. Plastic strain is then zero and
    // the stress change purely elastic.
    b.plasticMultiplier = lambda >= 0 ? lambda : 0;
    b.plasticStrainIncrement = scaled(b.plasticMultiplier, m);
    b.newStress =
        SUM(b.stress, TENSORMULTIPLY422(b.elasticTensor, SUBTRACT(de, b.plasticStrainIncrement)));
    const double pn = meanOf(b.newStress);
    // The trial has lost its pressure, so dividing by it would be meaningless. The stress goes
    // back to the start and the flag ends the search loop.
    if (pn < tol) {
        b.newStress = b.stress;
        flag = true;
        return x;
    }
    if (SQRTJ2(b.newStress) <= b.peakRatio * pn)
        ELASTOPLASTICTANGENT(b, m, nL);
    else
        PEAKLINECORRECTION(b, de);
    // The mean is read again because the peak line correction may have moved the pressure since pn
    // was computed.
    TENSOR2 r = DEVIATOR(b.newStress);
    return scaled(b.minimumPressure / meanOf(b.newStress), r);
}

// Replaces a trial stress beyond the peak line. The shear increment is estimated from the secant
// ratio stored by an earlier step, and the pressure rises with it so that the stress ratio does
// not climb.
void PEAKLINECORRECTION(Block& b, const TENSOR2& d) {
    const double g = b.secantShearRatio * SQRTJ2(d);
    const double start = SQRTJ2(b.stress);
    double eta = start / b.meanPressure;
    if (eta <= b.peakRatio)
        eta = b.peakRatio;
    // With pressure 100, starting shear 60, peak ratio 0.6 and g 6, the pressure becomes 110 and
    // the shear 66: the ratio stays 0.6. The root two below turns that shear into the norm of the
    // deviator.
    const double pStar = b.meanPressure + g / eta;
    const TENSOR2 n = UNITTENSOR(DEVIATOR(b.newStress));
    b.newStress = SUM(diagonal(pStar), scaled(rootTwo * (g + start), n));
}

// The plastic direction depends on where the ratio is heading, which is itself the result. So 100
// target points on the peak circle are tried, from near the strain increment's direction to the
// elastic stress increment's, and the one that best agrees with the ratio change it produces is
// kept.
void SEARCHLOADINGDIRECTION(Block& b) {
    b.unchangedFlag = false;
    const TENSOR2 a0 =
        UNITTENSOR(scaled(b.minimumPressure / b.meanPressure,
                          TENSORMULTIPLY422(b.elasticTensor, DEVIATOR(b.strainIncrement))));
    const TENSOR2 pointA = CIRCLEPROJECTION(b, b.ratioStart, a0);
    const TENSOR2 pointB = scaled(b.peakRadius, UNITTENSOR(DEVIATOR(b.strainIncrement)));
    // One minus a cosine is at most 2, so this starting value is the worst possible match.
    double best = 2.0;
    bool found = false;
    TENSOR2 savedRatio, savedStress;
    std::array<double, 9> savedTangent{};
    for (int i = 1; i <= 100; ++i) {
        TENSOR2 c = SUM(scaled(i / 100.0, SUBTRACT(pointA, pointB)), pointB);
        // The interpolated point lies on the chord, inside the circle; normalising pushes it back
        // out. Midway between perpendicular directions, for instance, it has only 0.71 of the
        // radius.
        c = scaled(b.peakRadius, UNITTENSOR(c));
        const TENSOR2 n = UNITTENSOR(SUBTRACT(c, b.ratioStart));
        const int k = std::clamp(b.activeInterface, 1, maxInterfaces);
        if (NORM(b.ratioStart) > tol || b.loadingStarted != 0)
            b.loadingDirection = UNITTENSOR(SUBTRACT(b.ratioStart, b.interfaceCentre[k]));
        else
            b.loadingDirection = UNITTENSOR(b.strainIncrement);
        // A negative product means the target lies back across the active interface, a reversal,
        // and the corrector then works with the reference stiffness and dilatancy. The loading
        // direction is the same for each candidate, so it is not among the saved values.
        const double d = CONTRACT(b.loadingDirection, n);
        const TENSOR2 u = UNITTENSOR(c);
        b.ratioEnd = PLASTICCORRECTOR(b, u, u, b.ratioStart, b.unchangedFlag, d < 0);
        if (b.unchangedFlag)
            break;
        const TENSOR2 dr = SUBTRACT(b.ratioEnd, b.ratioStart);
        bool accept = false;
        // A ratio that did not move has no direction to compare, so the candidate is taken and the
        // best match left as it was.
        if (NORM(dr) <= tol) {
            accept = true;
        } else {
            const TENSOR2 p = CIRCLEPROJECTION(b, b.ratioStart, UNITTENSOR(dr));
            const double s = CONTRACT(UNITTENSOR(p), UNITTENSOR(c));
            if (1 - s < best || std::abs(best) <= tol) {
                accept = true;
                best = 1 - s;
            }
        }
        if (accept) {
            found = true;
            savedRatio = b.ratioEnd;
            savedStress = b.newStress;
            savedTangent = b.newTangent;
        }
    }
    // The loop leaves the last candidate in the block, not the chosen one, so the saved result has
    // to be put back.
    if (found) {
        b.ratioEnd = savedRatio;
        b.newStress = savedStress;
        b.newTangent = savedTangent;
    } else {
        // Nothing was usable: the stress stays, the incoming tangent is reused, and the flag makes
        // the driver skip the interface update.
        b.newStress = b.stress;
        b.newTangent = b.incomingTangent;
        b.unchangedFlag = true;
    }
}

void UPDATEINTERFACES(Block& b, const TENSOR2& direction, const TENSOR2& ratioStart,
                      const TENSOR2& ratioEnd) {
    const TENSOR2 dr = SUBTRACT(ratioEnd, ratioStart);
    if (b.loadingStarted == 0)
        b.loadingStarted = 1;
    b.activeInterface = std::clamp(b.activeInterface, 1, maxInterfaces);
    // A shear measure of the whole step: a tensor shear strain change of 0.001 alone counts as
    // 0.002.
    double w = 2 * std::sqrt(halfDeviatoricSquare(SUBTRACT(b.strainEnd, b.strainStart)));
    // The ratio stood still, so the strain is credited to the active interface and the geometry is
    // left alone.
    if (NORM(dr) < tol) {
        b.interfaceShearStrain[b.activeInterface] += w;
        return;
    }
    const double h = CONTRACT(dr, direction);
    // Moving against the loading direction opens a new interface at the reversal point. The strain
    // reached on the old one is kept as a maximum, which SHEARMODULUS uses from the next step on.
    if (!(h >= 0)) {
        b.largestClosedShearStrain =
            std::max(b.largestClosedShearStrain, b.interfaceShearStrain[b.activeInterface]);
        // The index may pass the last slot by one here; the origin then overwrites the last slot,
        // and LOCATEINTERFACE brings the index back into range.
        b.activeInterface += 1;
        b.interfaceOrigin[std::min(b.activeInterface, maxInterfaces)] = ratioStart;
    }
    LOCATEINTERFACE(b, b.activeInterface, ratioEnd, w);
}

// Places the point t on interface k, or on an enclosing one if t has broken out. The index is
// copied at once because the caller may pass b.activeInterface itself, which is reassigned below.
void LOCATEINTERFACE(Block& b, int& index, const TENSOR2& t, double& w) {
    const int k = index;
    if (k <= 1) {
        b.interfaceOrigin[1] = t;
        b.interfaceShearStrain[1] += w;
        b.activeInterface = 1;
        const TENSOR2 u = UNITTENSOR(t);
        const TENSOR2 v = CIRCLEPROJECTION(b, t, u);
        const double size = NORM(t);
        b.interfaceCentre[1] = size > 0 ? SUBTRACT(t, scaled(size / NORM(v), v)) : TENSOR2{};
        return;
    }
    const TENSOR2& enclosing = b.interfaceCentre[k - 1];
    const double d1 = NORM(SUBTRACT(t, enclosing));
    const double d2 = NORM(SUBTRACT(b.interfaceOrigin[k - 1], enclosing));
    // d2 is the radius of the enclosing interface. With d1 0.5 and d2 0.4 the point has left it,
    // so interface k is closed and its slot reset.
    if (d1 > d2) {
        if (k <= maxInterfaces) {
            b.interfaceOrigin[k] = TENSOR2{};
            b.interfaceCentre[k] = TENSOR2{};
            b.interfaceShearStrain[k] = b.initialShearStrain;
        }
        int outer = k - 1;
        // The search moves outwards one interface at a time, ending at interface 1 at the latest.
        // Zero strain is passed on, so the step's strain is not added to the interface returned
        // to.
        double none = 0;
        LOCATEINTERFACE(b, outer, t, none);
        return;
    }
    const int slot = std::min(k, maxInterfaces);
    // Beyond the last slot there is no separate enclosing interface, so the slot's own previous
    // centre serves as one.
    const TENSOR2 c = k <= maxInterfaces ? b.interfaceCentre[k - 1] : b.interfaceCentre[slot];
    b.activeInterface = slot;
    b.interfaceCentre[slot] = INTERFACECENTRE(b.interfaceOrigin[slot], c, t);
    b.interfaceShearStrain[slot] += w;
}

TENSOR2 INTERFACECENTRE(const TENSOR2& b, const TENSOR2& a, const TENSOR2& t) {
    return tensors::touchingCentre(b, a, t, tol);
}

void SETFLAGS(Block& b, const int* f, int) {
    b.activeInterface = f[0];
    b.loadingStarted = f[1];
}

void GETFLAGS(const Block& b, int* f, int) {
    f[0] = b.activeInterface;
    f[1] = b.loadingStarted;
}

void SETINCOMINGTANGENT(Block& b, const double* a, int n) {
    stressdensity::readSquare<3>(b.incomingTangent, a, n);
}

void GETNEWTANGENT(const Block& b, double* a, int n) {
    stressdensity::writeSquare<3>(b.newTangent, a, n);
}

double MEANPRESSURE(Block& b) {
    b.meanPressure = meanOf(b.stress);
    return b.meanPressure;
}

double SHEARMODULUS(Block& b) {
    const double p = MEANPRESSURE(b);
    // The last argument is a single-precision constant widened to double, so it differs slightly
    // from the double 2.17; writing it as a double would shift every modulus a little.
    b.shearModulus = stressdensity::shearModulus(p, b.pa, b.exponentM, b.largestClosedShearStrain,
                                                 b.constA, b.voidRatio, static_cast<double>(2.17f));
    return b.shearModulus;
}

// The index is left in the block; the returned value is the gap between the two lines. The law
// functions below call this first, so they do not depend on refreshLaws.
double STATEINDEX(Block& b) {
    INTERPOLATESSL(b);
    INTERPOLATEHSL(b);
    b.stateIndex = (b.eHSLAtP - b.voidRatio) / (b.eHSLAtP - b.eSSLAtP);
    return b.eHSLAtP - b.eSSLAtP;
}

double PEAKRATIO(Block& b) {
    STATEINDEX(b);
    b.peakRatio = b.alpha1 + b.beta1 * b.stateIndex;
    return b.peakRatio;
}

double STIFFNESSSTART(Block& b) {
    STATEINDEX(b);
    b.stiffnessStart = b.alpha2 + b.beta2 * b.stateIndex;
    return b.stiffnessStart;
}

double STIFFNESSEND(Block& b) {
    STATEINDEX(b);
    b.stiffnessEnd = b.alpha3 + b.beta3 * b.stateIndex;
    return b.stiffnessEnd;
}

double PEAKRADIUS(Block& b) {
    PEAKRATIO(b);
    b.peakRadius = rootTwo * b.minimumPressure * b.peakRatio;
    return b.peakRatio;
}

std::array<double, 3> STATEVOIDRATIOS(const Block& b) {
    return {b.eSSLAtP, b.eHSLAtP, b.stateIndex};
}

// With pa at 100 the minimum pressure is 1 and the tolerance 0.0001. Ratio scaling and the peak
// radius both depend on the first.
double PRESSURELIMITS(Block& b) {
    b.minimumPressure = b.pa / 100;
    b.pressureTolerance = b.pa / 1000000;
    return b.minimumPressure;
}

void VOLUMETRICSTRAININCREMENT(Block& b) {
    b.volumetricStrainIncrement = TRACE(b.strainEnd) - TRACE(b.strainStart);
}

// The void ratio is overwritten from its own value, so a second call in one step would apply the
// volume change twice. The driver calls it after the stress update, whose laws therefore use the
// starting void ratio.
double UPDATEVOIDRATIO(Block& b) {
    VOLUMETRICSTRAININCREMENT(b);
    b.voidRatio = (1 - b.volumetricStrainIncrement) * b.voidRatio;
    return b.voidRatio;
}

void ELASTICMATRIX(Block& b) {
    const double g = b.shearModulus, nu = b.nu;
    // This is the plane-strain matrix, which needs nu other than 0.5. For g 30 and nu 0.25, k is
    // 120, giving 90 on the diagonal, 30 beside it and 30 for shear, which pairs with the doubled
    // shear strain.
    const double k = 2 * g / ((1 - nu) - nu);
    b.elasticMatrix = {(1 - nu) * k, nu * k, 0, nu * k, (1 - nu) * k, 0, 0, 0, g};
}

double SHEARSTRAINFROMRATIO(const Block& b, double q) {
    return stressdensity::firstLoadingStrain(q, b.peakRatio, b.stiffnessStart, b.stiffnessEnd,
                                             b.degradation, tol);
}

void ELASTOPLASTICTANGENT(Block& b, const TENSOR2& m, const TENSOR2& nL) {
    const double h = CONTRACT(nL, TENSORMULTIPLY422(b.elasticTensor, m)) + b.interfaceStiffness;
    formTangent(b, m, nL, h);
}

// Returns 0 for a completed step and -1 for a stopped one. The tangent array is both input, as the
// fallback, and output.
int SDM2DDRIVER(double* stress, double* strainStart, const double* strainEnd, double* parameters,
                const double* eSSL, const double* pSSL, const double* eHSL, const double* pHSL,
                double* state, int* flags, double* tangent) {
    Block b;
    try {
        UNPACKARGUMENT(b, stress, 3, 1);
        UNPACKARGUMENT(b, strainStart, 3, 2);
        UNPACKARGUMENT(b, strainEnd, 3, 3);
        UNPACKARGUMENT(b, parameters, 16, 4);
        UNPACKARGUMENT(b, eSSL, 10, 5);
        UNPACKARGUMENT(b, pSSL, 10, 6);
        UNPACKARGUMENT(b, eHSL, 10, 7);
        UNPACKARGUMENT(b, pHSL, 10, 8);
        UNPACKARGUMENT(b, state, stateSize, 9);
        SETFLAGS(b, flags, 2);
        SETINCOMINGTANGENT(b, tangent, 3);
        // Written as a negation so that NaN takes this branch too. Stress and tangent become zero,
        // yet the step still counts as complete: the strain advances and 0 is returned.
        if (!(b.stress(1, 1) + b.stress(2, 2) > tol)) {
            std::printf(" STRESS DILATANCY MODEL::ALL INTERFACES::NEGATIVE HYDROSTATIC PRESSURE\n");
            std::fflush(stdout);
            b.newTangent = {};
            const double zero[4] = {};
            b.newStress = CREATETENSOR(zero, 2);
        } else {
            // The order matters: the limits feed the peak radius in refreshLaws, SHEARMODULUS sets
            // the modulus for both elastic forms, and the mean pressure it stores scales the
            // starting ratio.
            PRESSURELIMITS(b);
            SHEARMODULUS(b);
            refreshLaws(b);
            ELASTICMATRIX(b);
            b.elasticTensor = ELASTICTENSOR4(b.shearModulus, b.nu, 2);
            b.strainIncrement = SUBTRACT(b.strainEnd, b.strainStart);
            b.ratioStart = scaled(b.minimumPressure / b.meanPressure, DEVIATOR(b.stress));
            if (b.loadingStarted == 0)
                firstLoading(b);
            else
                activeStrength(b);
            SEARCHLOADINGDIRECTION(b);
            if (!b.unchangedFlag) {
                UPDATEINTERFACES(b, b.loadingDirection, b.ratioStart, b.ratioEnd);
                const double strain = halfDeviatoricSquare(b.strainIncrement);
                // With no deviatoric strain the ratio keeps its last value.
                if (strain > 0)
                    b.secantShearRatio =
                        std::sqrt(halfDeviatoricSquare(SUBTRACT(b.newStress, b.stress))) /
                        std::sqrt(strain);
            }
        }
    } catch (const KernelStop& stopped) {
        // None of the caller's arrays has been written yet, so after a stop they still hold the
        // state before the step.
        std::printf(" %s\n", stopped.what());
        std::fflush(stdout);
        return -1;
    }
    // The step is complete: write it back.
    UPDATEVOIDRATIO(b);
    std::copy_n(strainEnd, 3, strainStart);
    PACKARGUMENT(b, stress, 3, 1);
    PACKARGUMENT(b, parameters, 15, 2);
    PACKARGUMENT(b, state, stateSize, 7);
    GETFLAGS(b, flags, 2);
    std::copy_n(b.newTangent.begin(), 9, tangent);
    return 0;
}

} // namespace sdm2d

sdm2d::Block MLSVAL;

extern "C" int SDM2D(double* stress, double* strainStart, const double* strainEnd,
                     double* parameters, const double* eSSL, const double* pSSL, const double* eHSL,
                     const double* pHSL, double* state, int* flags, double* tangent) {
    return sdm2d::SDM2DDRIVER(stress, strainStart, strainEnd, parameters, eSSL, pSSL, eHSL, pHSL,
                              state, flags, tangent);
}

} // namespace velmora
