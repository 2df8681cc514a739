/*
 * Fits a smooth curve between two points of the bar's path and reads stress and slope from it. The
 * caller sets both end points, their slopes, Esec and R, and fit() must succeed before stress() or
 * tangent() is used, because both depend on the Q and fch it finds. The fit reduces to one unknown
 * a between 0 and 1, the root of endSlopeMismatch(), from which Q and fch follow in closed form.
 */
#include "material/uniaxial/steel/reinforcing/FittedCurve.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The most Newton steps of a fit.
constexpr int maxFitSteps = 100;

} // namespace

double FittedCurve::stress(double strain) const {
    const double u = Eo * (strain - eo);
    return fo + u * (Q + (1 - Q) / std::pow(1 + std::pow(std::abs(u / (fch - fo)), R), 1 / R));
}

double FittedCurve::tangent(double strain) const {
    if (R > 100 || strain == eo)
        return Eo;
    const double u = Eo * (strain - eo);
    const double secant = (stress(strain) - fo) / (strain - eo);
    // Here 1 / (g + 1) is the weight of the far slope. Where |u| equals |fch - fo|, g is 1 and the
    // tangent lies halfway between the secant and Eo * Q.
    const double g = std::pow(std::abs(u / (fch - fo)), -R);
    return secant - (secant - Eo * Q) / (g + 1);
}

double FittedCurve::endSlopeMismatch(double a) const {
    if (a >= 1)
        report("a is one in ReinforcingSteel::MPfunc()\n");
    return Eb - Esec * (1 - std::pow(a, R + 1)) / (1 - a) + Eo * a * (1 - std::pow(a, R)) / (1 - a);
}

int FittedCurve::fit() {
    double a = 0;
    if (Eb == Esec) {
        Q = 1;
        fch = fb;
    } else {
        if (Esec == Eo) {
            a = 0.99999999;
        } else {
            // At this sharpness the root sits exactly at a = 1, where Q would divide by zero, so R
            // must exceed it. With Eo 200, Esec 100 and Eb 20, Rmin is 0.8, and an R of 0.5
            // becomes 0.81.
            double Rmin = (Eb - Esec) / (Esec - Eo);
            if (Rmin < 0) {
                report("R is negative in ReinforcingSteel::SetMP()\n");
                Rmin = 0;
            }
            if (Rmin >= R)
                R = Rmin + 0.01;

            // Halves h until the mismatch has opposite signs at h and 1 - h, or until 1 - h rounds
            // to 1.
            double h = 0.01;
            while (1 - h != 1 && endSlopeMismatch(1 - h) * endSlopeMismatch(h) > 0)
                h /= 2;

            // Bracket the root from below; the root of a that is already 0 would never move.
            a = Rmin / R;
            if (a >= 1)
                a = 0.999999;
            // Each square root lifts a towards 1, as 0.25 to 0.5, until its mismatch no longer
            // differs in sign from the one near 1.
            while (a <= 0.999999 && a > 0 && 1 - h != 1 &&
                   endSlopeMismatch(1 - h) * endSlopeMismatch(a) < 0)
                a = std::sqrt(a);
            if (a >= 1)
                a = 0.999999;

            int steps = 0;
            double previous = 0;
            bool atZero = false;
            do {
                if (++steps > maxFitSteps) {
                    // NAN sends an exhausted step count through the same exit as a diverged a,
                    // before Q and fch are written.
                    a = NAN;
                } else {
                    previous = a;
                    // The central difference needs a - d above 0 and a + d below 1, since the
                    // mismatch divides by 1 - a. At a = 0.5, d is 0.05.
                    double d = std::min((1 - a) * 0.49, a / 10);
                    if (d + a >= 1)
                        d = (1 - a) / 10;
                    const double D = endSlopeMismatch(a + d) - endSlopeMismatch(a - d);
                    if (D != 0) {
                        a = std::min(a - 2 * d * endSlopeMismatch(a) / D, 0.99999999999);
                        if (a < 0) {
                            a = 0;
                            atZero = true;
                        }
                    }
                }
                if (!std::isfinite(a)) {
                    report("Stuck in infinite loop, return error, ReinforcingSteel::SetMP()\n");
                    return -1;
                }
            } while (!atZero && std::abs(previous - a) >= 0.0001);
        }
        a = std::min(a, 0.99999999);
        // This Q gives the curve the secant slope Esec at eb, and fch then places the bend so that
        // the curved term has fallen to the share a there.
        Q = (Esec / Eo - a) / (1 - a);
        fch = fo + Eo * (eb - eo) * a / std::pow(1 - std::pow(a, R), 1 / R);
    }
    if (std::abs(eb - eo) < 1e-7)
        Q = 1;
    return 0;
}

} // namespace velmora
