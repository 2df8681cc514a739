#include "material/uniaxial/steel/embedded/TendonL01.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

namespace {

/// The power curve's asymptote as a share of fpu, and its initial stiffening of Eps.
constexpr double asymptoteShare = 0.963;
constexpr double stiffening = 1.046;
/// A crossing found within this stress is taken.
constexpr double crossingTolerance = 0.01;
constexpr int maxBisections = 200;

} // namespace

TendonL01::TendonL01(int tag, const Parameters& parameters) : EmbeddedBarLaw(tag, parameters) {
    revertToStart();
}

double TendonL01::powerCurve(double e) const {
    const Parameters& p = parameters;
    const double h = stiffening * p.Eps * e / (asymptoteShare * p.fpu);
    return stiffening * p.Eps * e / std::pow(1 + h * h * h * h * h, 0.2);
}

double TendonL01::powerCurveSlope(double e) const {
    const Parameters& p = parameters;
    const double h = stiffening * p.Eps * e / (asymptoteShare * p.fpu);
    return stiffening * p.Eps / std::pow(1 + h * h * h * h * h, 1.2);
}

void TendonL01::followInitialEnvelope() {
    const Parameters& p = parameters;
    const double e = trial.strain;
    if (e > referenceStrain())
        respond(powerCurve(e), powerCurveSlope(e));
    else if (e < -compressionYieldStrain())
        followCompressionEnvelope();
    else
        respond(p.Eps * e, p.Eps);
}

void TendonL01::followTensionEnvelope() {
    const Parameters& p = parameters;
    const double e = trial.strain;
    const double eps07 = referenceStrain();
    if (e > eps07)
        return respond(powerCurve(e), powerCurveSlope(e));
    respond(p.Eps * eps07 + hardeningShare * p.Eps * (e - eps07), hardeningShare * p.Eps);
}

// Below zero strain the curve is below zero and the line above it. Beyond, the line less the
// curve is convex: from below zero it crosses once before the line passes the asymptote, and
// from above it crosses first before its lowest point, where the curve's slope is the line's.
std::optional<double> TendonL01::meetPowerCurve(double e0, double s0, double slope) const {
    const Parameters& p = parameters;
    const auto gap = [&](double e) { return s0 + slope * (e - e0) - powerCurve(e); };
    const double first = gap(e0);
    if (std::isnan(first) || std::abs(first) <= crossingTolerance)
        return e0;
    const double start = std::max(e0, 0.0);
    double low = start;
    double high = 0;
    if (gap(start) < 0) {
        high = e0 + (asymptoteShare * p.fpu - s0) / slope;
    } else {
        const double ratio = stiffening * p.Eps / slope;
        if (!(ratio > 1))
            return std::nullopt;
        const double h = std::pow(std::pow(ratio, 1 / 1.2) - 1, 0.2);
        const double lowest = h * asymptoteShare * p.fpu / (stiffening * p.Eps);
        if (!(lowest > start) || !(gap(lowest) <= 0))
            return std::nullopt;
        high = lowest;
    }
    const bool lowAbove = gap(low) > 0;
    for (int i = 0; i < maxBisections; ++i) {
        const double middle = (low + high) / 2;
        const double value = gap(middle);
        if (std::abs(value) <= crossingTolerance || high - low < 1e-15)
            return middle;
        ((value > 0) == lowAbove ? low : high) = middle;
    }
    return (low + high) / 2;
}

// From the zero-stress strain, the line through the 0.65 fpy point of the reversal curve, or a
// line of a quarter of its slope from that point, runs up to the power curve.
int TendonL01::approachTensionEnvelope() {
    const Parameters& p = parameters;
    State& t = trial;
    const StrainStress from = t.reverseFromCom;
    const double corner = cornerShare * p.fpy;
    const double ez = from.strain - from.stress / p.Eps;
    const double e65 = reversalStrain(from, corner, from.strain);
    const double k = corner / (e65 - ez);
    std::optional<double> D = meetPowerCurve(ez, 0, k);
    double E = D ? k * (*D - ez) : 0;
    if (D && !(E < corner)) {
        D = meetPowerCurve(e65, corner, k / 4);
        E = D ? corner + k / 4 * (*D - e65) : 0;
    }
    if (!D)
        return fail(-1, "TendonL01::determineTrialState -- the reloading line from ", ez,
                    " does not reach the tension envelope\n");
    t.approachToTenEnvelope = {*D, E};
    const double eps07 = referenceStrain();
    if (eps07 > *D) {
        const double strain = reversalStrain(from, p.Eps * eps07, from.strain);
        t.approachToTenEnvelope = {strain,
                                   p.Eps * eps07 + hardeningShare * p.Eps * (strain - eps07)};
    }
    return 0;
}

int TendonL01::transfer(Transfer& io) {
    Parameters& p = parameters;
    return transferLoops(io, tagField(), p.fpy, p.Eps, p.fpu, p.rou, p.epsp, p.ac, p.rc);
}

} // namespace velmora
