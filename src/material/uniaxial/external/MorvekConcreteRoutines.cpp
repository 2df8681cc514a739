/*
 * Computes concrete stress and tangent from strain for three cyclic laws, compression being
 * negative, with one compressive envelope shared by all. The first law carries no tension and
 * keeps a plastic strain and an unloading stiffness. The other two pass their own tensile curve to
 * a common routine, which remembers the most compressive strain and the largest tensile strain
 * beyond the zero-stress point. Each call starts from committed values and writes the whole trial
 * history.
 */
#include "material/uniaxial/external/FromOne.h"
#include "material/uniaxial/external/MorvekRoutines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

struct StressAndSlope {
    double stress;
    double slope;
};

/// The compressive envelope of the three laws (compression negative); 0 for a tensile strain.
/// `flatSlope` is the slope past crushing; `parabolaAtPeak` whether the peak strain itself lies on
/// the parabola or on the falling line.
struct CompressiveEnvelope {
    double fpc, epsc0, fpcu, epscu;
    double flatSlope;
    bool parabolaAtPeak;

    double initialSlope() const { return 2 * fpc / epsc0; }

    // With fpc = -30, epsc0 = -0.002, fpcu = -6 and epscu = -0.006, a strain of -0.001 lies on the
    // parabola at -22.5 with slope 15000, and -0.004 lies on the falling line at -18 with slope
    // -6000. At the peak both branches give fpc, and only the slope depends on parabolaAtPeak.
    StressAndSlope at(double eps) const {
        if (eps > 0)
            return {0, 0};
        if (eps > epsc0 || (parabolaAtPeak && eps == epsc0)) {
            const double eta = eps / epsc0;
            return {fpc * eta * (2 - eta), initialSlope() * (1 - eta)};
        }
        if (eps > epscu) {
            const double slope = (fpcu - fpc) / (epscu - epsc0);
            return {fpc + (eps - epsc0) * slope, slope};
        }
        return {fpcu, flatSlope};
    }
};

CompressiveEnvelope envelopeOf(const FromOne& P, double flatSlope, bool parabolaAtPeak) {
    return {P(1), P(2), P(3), P(4), flatSlope, parabolaAtPeak};
}

/// What the two laws with tension share: the envelope in compression, the unloading lines
/// through a common point, and the three lines of the compression side below the zero-stress
/// strain. `tension` gives the tensile envelope at a strain measured from that zero.
template <class Tension>
void crackingConcrete(const CompressiveEnvelope& envelope, double rat, const Tension& tension,
                      const double* committedHistory, double* trialHistory, double epsP,
                      double sigP, double deps, double* stress, double* tangent) {
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    double epsmin = H(1);
    double epst = H(2);
    const double Ec0 = envelope.initialSlope();
    const double eps = epsP + deps;
    if (eps < epsmin) {
        const auto [s, t] = envelope.at(eps);
        *stress = s;
        *tangent = t;
        T(1) = eps;
        T(2) = epst;
        return;
    }
    // The common point lies where the line of initial slope through the origin meets the line of
    // slope rat * Ec0 through the crushing point. Ec0 = 20000, rat = 0.1, fpcu = -38 and epscu =
    // -0.01 put it at -0.001 with stress -20. rat must differ from 1. For epsmin = 0 these
    // formulas give Er = Ec0 and eps0 = 0, so first loading needs no case of its own.
    const double epsr = (envelope.fpcu - rat * Ec0 * envelope.epscu) / ((1 - rat) * Ec0);
    const double sigmin = envelope.at(epsmin).stress;
    const double Er = (sigmin - Ec0 * epsr) / (epsmin - epsr);
    const double eps0 = epsmin - sigmin / Er;
    if (eps > eps0) {
        // Within the largest opening so far, stress follows the straight line back to eps0; beyond
        // it the tensile envelope applies and epst grows.
        if (eps <= eps0 + epst) {
            const double slope = epst == 0 ? Ec0 : tension(epst).stress / epst;
            *stress = (eps - eps0) * slope;
            *tangent = slope;
        } else {
            epst = eps - eps0;
            const auto [s, t] = tension(epst);
            *stress = s;
            *tangent = t;
        }
    } else {
        // The stress moves from the committed point with slope Ec0 but stays between the line of
        // slope Er and the line of half that slope, both through eps0. With Er = 10000 and a
        // strain 0.001 below eps0 the bounds are -10 and -5.
        const double onUnloading = sigmin + (eps - epsmin) * Er;
        const double fromCommitted = Ec0 * deps + sigP;
        double s = onUnloading, t = Er;
        if (!(fromCommitted <= onUnloading)) {
            s = fromCommitted;
            t = Ec0;
        }
        const double halfSlope = 0.5 * Er * (eps - eps0);
        if (s >= halfSlope) {
            s = halfSlope;
            t = 0.5 * Er;
        }
        *stress = s;
        *tangent = t;
    }
    T(1) = epsmin;
    T(2) = epst;
}

} // namespace

void concr1Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const FromOne H{committedHistory};
    const FromOneOut T{trialHistory};
    const CompressiveEnvelope envelope = envelopeOf(P, 0, false);
    const double Ec0 = envelope.initialSlope();
    const double epsP = *committedStrain;
    const double sigP = *committedStress;
    const double deps = *strainIncrement;
    const double eps = epsP + deps;
    double epsmin = H(1), Eu = H(2), epsp = H(3);
    // An untouched history has no stiffness yet.
    if (epsP == 0 && Eu == 0)
        Eu = Ec0;
    const double sigu = Eu * deps + sigP;

    if (deps <= 0) {
        StressAndSlope candidate{0, 0};
        if (eps > epsmin) {
            if (!(eps > epsp))
                candidate = {Eu * (eps - epsp), Eu};
        } else {
            candidate = envelope.at(eps);
            Eu = Ec0;
            // On the envelope the plastic strain follows from how far compression has gone, with
            // the strain held at epscu: at r = 1 it is 0.275 of epsc0.
            const double r = std::max(eps, envelope.epscu) / envelope.epsc0;
            epsp = r < 2 ? envelope.epsc0 * (0.145 * r + 0.13) * r
                         : envelope.epsc0 * (0.707 * (r - 2) + 0.834);
            epsmin = eps;
            const double elasticPart = candidate.stress / Ec0;
            // Unloading must not be steeper than Ec0. At fpc = -30 and epsc0 = -0.002, the peak
            // gives epsp = -0.00055 and Eu of about 20700; nearer the origin epsp is moved instead
            // and Eu stays Ec0. Zero stress would give no usable slope, so it is skipped.
            if (elasticPart != 0) {
                if (elasticPart < eps - epsp)
                    epsp = eps - elasticPart;
                else
                    Eu = candidate.stress / (eps - epsp);
            }
        }
        // The less compressive stress wins. On recompression from zero stress, the stress
        // therefore stays zero until the strain passes epsp.
        if (sigu > candidate.stress) {
            *stress = sigu;
            *tangent = Eu;
        } else {
            *stress = candidate.stress;
            *tangent = candidate.slope;
        }
    } else if (sigu > 0) {
        *stress = 0;
        *tangent = 0;
    } else {
        *stress = sigu;
        *tangent = Eu;
    }
    T(1) = epsmin;
    T(2) = Eu;
    T(3) = epsp;
}

void concr2Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const CompressiveEnvelope envelope = envelopeOf(P, 1e-10, true);
    const double Ec0 = envelope.initialSlope();
    const double ft = P(6), Ets = P(7);
    const double crackStrain = ft / Ec0;
    // Strain at which the softening line reaches zero: ft = 3, Ec0 = 30000 and Ets = 3000 give
    // cracking at 0.0001 and zero stress at 0.0011.
    const double openStrain = (1 / Ets + 1 / Ec0) * ft;
    const auto tension = [&](double e) -> StressAndSlope {
        if (e <= crackStrain)
            return {Ec0 * e, Ec0};
        if (e <= openStrain)
            return {ft - Ets * (e - crackStrain), -Ets};
        return {0, 1e-10};
    };
    crackingConcrete(envelope, P(5), tension, committedHistory, trialHistory, *committedStrain,
                     *committedStress, *strainIncrement, stress, tangent);
}

void concr3Update(const double* parameters, const double* committedHistory, double* trialHistory,
                  const double* committedStrain, const double* committedStress,
                  const double* strainIncrement, double* stress, double* tangent, const int*) {
    const FromOne P{parameters};
    const CompressiveEnvelope envelope = envelopeOf(P, 0, false);
    const double Ec0 = envelope.initialSlope();
    const double ft = P(6), epst0 = P(7), ft0 = P(8), beta = P(9), epstu = P(10);
    const double crackStrain = ft / Ec0;
    const auto tension = [&](double e) -> StressAndSlope {
        if (e <= crackStrain)
            return {Ec0 * e, Ec0};
        if (e <= epst0) {
            const double x = e - crackStrain;
            // The curve drops from ft to ft0, fastest just after cracking for beta above 1. With
            // beta = 4, ft = 3 and ft0 = 1, a sixteenth of the way already gives a stress of 2.
            // The slope divides by x, hence its floor of 1e-10.
            const double p = std::pow(x / (epst0 - crackStrain), 1 / beta);
            return {ft - (ft - ft0) * p, -(1 / beta) * (ft - ft0) * p / std::max(x, 1e-10)};
        }
        if (e <= epstu)
            return {(e - epstu) * (-ft0 / (epstu - epst0)), -ft0 / (epstu - epst0)};
        return {0, 0};
    };
    crackingConcrete(envelope, P(5), tension, committedHistory, trialHistory, *committedStrain,
                     *committedStress, *strainIncrement, stress, tangent);
}

} // namespace velmora
