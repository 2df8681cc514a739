#pragma once

#include "material/uniaxial/device/KikuchiAiken.h"

namespace velmora {

/// The lead-rubber bearing: the scheme runs on the displacement, with the characteristic
/// strength of the lead plug and the post-yield stiffness corrected for the temperature.
struct LeadRubberBearing {
    static constexpr int classTag = 6105;
    static constexpr const char* classType = "KikuchiAikenLRB";
    static constexpr double gammaMin = 0.05, gammaLimit = 4.1;

    struct Parameters {
        int type = 1; ///< the coefficient set; only 1 has one
        double ar = 0, hr = 0, gr = 0, ap = 0, tp = 0, alph = 0, beta = 0;
        double temp = 15, rk = 1, rq = 1, rs = 1, rf = 1;
    };
    struct Constants {
        double Qd0 = 0, Kd0 = 0, Ku0 = 0;
        double K0 = 0;           ///< the initial tangent
        double initialSlope = 0; ///< the same, before the spring factor
    };

    static Constants derive(const Parameters& p);
    static double deformation(double u, double) { return u; }
    static KikuchiAikenAmplitude amplitude(const Parameters& p, const Constants& k, double gamma,
                                           double u);
    /// The coefficient of a branch from the committed point.
    static double branchCoefficient(const Parameters& p, const Constants& k, double gammaC,
                                    double uC, double a, double b);
    static double force(const Parameters& p, double value) { return p.rf * value; }
    static double tangent(const Parameters& p, double slope) { return p.rs * slope; }
    static void print(VLM_Stream& stream, int tag, const Parameters& p);
};

/// The high-damping rubber bearing: the scheme runs on the shear strain and stress of one of two
/// rubber compounds; the force is the stress over the rubber area.
struct HighDampingRubberBearing {
    static constexpr int classTag = 6102;
    static constexpr const char* classType = "KikuchiAikenHDR";
    static constexpr double gammaMin = 0.05, gammaLimit = 4.1;

    struct Parameters {
        int tp = 1; ///< the rubber compound, 1 or 2
        double ar = 0, hr = 0;
        double cg = 1, ch = 1, cu = 1, rs = 1, rf = 1;
    };
    struct Constants {
        double K0 = 0;
        double initialSlope = 0; ///< the initial shear modulus
    };

    static Constants derive(const Parameters& p);
    static double deformation(double, double gamma) { return gamma; }
    static KikuchiAikenAmplitude amplitude(const Parameters& p, const Constants& k, double gamma,
                                           double strain);
    static double branchCoefficient(const Parameters& p, const Constants& k, double gammaC,
                                    double strainC, double a, double b);
    static double force(const Parameters& p, double stress) { return p.ar * stress * p.rf; }
    static double tangent(const Parameters& p, double modulus) {
        return p.ar * modulus * p.rs / p.hr;
    }
    static void print(VLM_Stream& stream, int tag, const Parameters& p);
};

using KikuchiAikenLRB = KikuchiAiken<LeadRubberBearing>;
using KikuchiAikenHDR = KikuchiAiken<HighDampingRubberBearing>;

} // namespace velmora
