#include "material/uniaxial/steel/Bond_SP01.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// Values at least these look like units other than ksi and inches.
constexpr double largestStress = 1000;
constexpr double largestSlip = 1.0;
/// The exponent of every reloading curve where it reaches its target.
constexpr double targetExponent = 1.01;

} // namespace

Bond_SP01::Bond_SP01(int tag, const Parameters& given, Form form) : UniaxialLaw(tag, given) {
    Parameters& p = parameters;
    warnOfUnits(form);
    p.Cr = 1.01;
    p.Rk = std::pow(p.R, p.b / 2.5);
    p.sInit = 0.04 * std::pow(0.4, 2.5);
    p.Ke = p.fy / p.sy;
    p.lb = p.fy * p.db * 1000 / (40 * std::sqrt(1000 * p.fc));
    revertToStart();
}

void Bond_SP01::warnOfUnits(Form form) const {
    if (parameters.fy >= largestStress || parameters.sy >= largestSlip)
        report(form == Form::Short ? "WARNING: WARNING: " : "WARNING: ",
               "For the Strain-Penetration Model: input values in ksi and in.\n");
}

std::unique_ptr<UniaxialMaterial> Bond_SP01::getCopy() const {
    warnOfUnits(Form::Full);
    return UniaxialLaw::getCopy();
}

Bond_SP01::State Bond_SP01::initialState() const {
    State state;
    state.kUnload = parameters.Ke;
    state.tangent = parameters.Ke;
    return state;
}

Bond_SP01::Point Bond_SP01::envelope(double s) const {
    const Parameters& p = parameters;
    if (std::abs(s) < machineEpsilon)
        return {0, p.Ke};
    if (std::abs(s) <= p.sy)
        return {p.Ke * s, p.Ke};
    if (s >= p.su)
        return {p.fu, 0};
    if (s <= -p.su)
        return {-p.fu, 0};
    const double mu = (p.su - p.sy) / p.sy;
    const double st = (std::abs(s) - p.sy) / p.sy;
    const double x = st / (mu - st);
    const double A = std::pow(1 / (mu * p.b), p.Cr) + std::pow(x, p.Cr);
    const double sign = s < 0 ? -1 : 1;
    // The slope of the stress: (fu - fy) / sy d/dst [x / A^(1/Cr)].
    return {sign * (p.fy + (p.fu - p.fy) * x / std::pow(A, 1 / p.Cr)),
            (p.fu - p.fy) / p.sy * std::pow(mu, 1 - p.Cr) /
                (std::pow(p.b, p.Cr) * (mu - st) * (mu - st) * std::pow(A, 1 / p.Cr + 1))};
}

void Bond_SP01::followEnvelope() {
    const auto [stress, tangent] = envelope(trial.strain);
    if (std::abs(trial.strain) > parameters.sy)
        trial.yielded = true;
    respond(stress, tangent);
}

void Bond_SP01::reverse(int direction) {
    State& t = trial;
    t.sRev = committed.strain;
    t.fRev = committed.stress;
    t.kUnload = parameters.Ke;
    t.loadDir = direction;
    if (direction < 0)
        t.sMax = std::max(t.sMax, committed.strain);
    else
        t.sMin = std::min(t.sMin, committed.strain);
}

void Bond_SP01::determineState() {
    State& t = trial;
    const double ds = strainIncrement();
    if (std::abs(ds) <= machineEpsilon)
        return;
    if (t.loadDir == 0) {
        // The first loading bounds the slip on the other side; the bound is trial state.
        followEnvelope();
        if (ds > 0) {
            t.loadDir = 1;
            t.sMin = -parameters.sInit;
        } else {
            t.loadDir = -1;
            t.sMax = parameters.sInit;
        }
        return;
    }
    if (!t.yielded) {
        followEnvelope();
        if (t.loadDir == 1 && ds < 0)
            reverse(-1);
        else if (t.loadDir == -1 && ds > 0)
            reverse(1);
        return;
    }
    const double fmax = envelope(t.sMax).stress;
    const double fmin = envelope(t.sMin).stress;
    if (t.loadDir == 1 && ds <= 0)
        reverse(-1);
    else if (t.loadDir == -1 && ds >= 0)
        reverse(1);
    // Where the unloading line from the reversal point reaches zero stress.
    const double zeroStress = t.sRev - t.fRev / t.kUnload;
    if (t.loadDir == 1)
        followPositiveBranch(zeroStress, fmax);
    else
        followNegativeBranch(zeroStress, fmin);
}

void Bond_SP01::followPositiveBranch(double s0, double fmax) {
    const State& t = trial;
    const double s = t.strain;
    if (s >= t.sMax)
        followEnvelope();
    else if (s0 > t.sRev && s < s0)
        followUnloadingLine(s0);
    else if (s0 > t.sRev)
        followReloadingCurve(s0, 0, t.sMax, fmax, parameters.Ke);
    else
        followReloadingCurve(t.sRev, t.fRev, t.sMax, fmax, t.kUnload);
}

void Bond_SP01::followNegativeBranch(double s0, double fmin) {
    const State& t = trial;
    const double s = t.strain;
    if (s <= t.sMin)
        followEnvelope();
    else if (t.sRev > s0 && s > s0)
        followUnloadingLine(s0);
    else if (t.sRev > s0)
        followReloadingCurve(s0, 0, t.sMin, fmin, parameters.Ke);
    else
        followReloadingCurve(t.sRev, t.fRev, t.sMin, fmin, t.kUnload);
}

void Bond_SP01::followUnloadingLine(double s0) {
    respond(trial.fRev * (trial.strain - s0) / (trial.sRev - s0), parameters.Ke);
}

// Its exponent grows from R where it starts to 1.01 at the target; the tangent is the slope of
// the stress at the exponent of the point. The distance left to the target, D - x, is taken from
// the slip itself: from a start far on the other side, x can round to D short of the target.
void Bond_SP01::followReloadingCurve(double so, double fo, double st, double ft, double K) {
    const double R = parameters.R;
    const double sf = ft / K;
    const double D = st - so;
    const double x = trial.strain - so;
    const double left = st - trial.strain;
    const double y = x / left;
    const double Rv = R + (targetExponent - R) * std::pow(x / D, 1 / (R * R));
    const double A = std::pow(sf / D, Rv) + std::pow(y, Rv);
    respond(fo + (ft - fo) * y / std::pow(A, 1 / Rv),
            (ft - fo) * D * std::pow(sf / D, Rv) / (left * left * std::pow(A, 1 / Rv + 1)));
}

void Bond_SP01::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Bond_SP01 tag: " << getTag() << "\n";
    stream << "  sy: " << p.sy << " ";
    stream << "  fy: " << p.fy << " ";
    stream << "  su: " << p.su << " ";
    stream << "  fu: " << p.fu << " ";
    stream << "  Kz: " << p.b << " ";
    stream << "  R: " << p.R << " ";
    stream << "  Cd: " << p.Cd << " ";
    stream << "  db: " << p.db << " ";
    stream << "  fc: " << p.fc << " ";
    stream << "  lba:" << p.la << " ";
}

int Bond_SP01::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    const int result = io.vector(getDbTag(), tagField(), p.db, p.fc, p.la, p.lb, p.sy, p.su, p.fy,
                                 p.fu, p.Ke, p.b, p.Cr, p.Rk, p.sInit, p.R, p.Cd, c.sRev, c.fRev,
                                 c.kUnload, c.sMax, c.sMin, c.loadDir, c.yielded, c.point());
    // A failed receipt reports itself as a failed send, as it always has.
    if (result < 0)
        return fail(result, "Bond_SP01::sendSelf() - failed to send data\n");
    if (io.receiving())
        trial = committed;
    return result;
}

} // namespace velmora
