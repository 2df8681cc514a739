/*
 * Follows the spring through thirteen straight branches: the committed branch and the new strain
 * select the next branch, whose line then gives force and slope. Each reversal stores anchor
 * points and the strains where its line meets others, and those strains decide the branch in later
 * steps. Tension that has reached hardening unloads by its own pair of branches, so that reloading
 * can return to the hardening line instead of the yield line. The derived slopes and strains must
 * be in place before a step, which restarting and receiving a record both ensure. Cases that
 * assign nothing rely on the trial starting with the committed branch and points.
 */
#include "material/uniaxial/device/AxialSpHD.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/device/AxialSpring.h"
#include "material/uniaxial/device/BranchLines.h"

#include <cmath>
#include <limits>

namespace velmora {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
// The side on which lines of equal slope are taken to meet, at infinity.
constexpr double tension = 1, compression = -1;

} // namespace

AxialSpHD::AxialSpHD(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    const auto& [sce, fty, fcy, bte, bty, bth, bcy, fcr, ath] = parameters;
    warnOutOfRange(
        classType, tag,
        {{fty < 0, "fty", "fty>=0\n"},
         {fcy > 0, "fcy", "fcy<=0\n"},
         {bte < 0 || bte > 1, "bte", "0<=bte<=1\n"},
         {bty < 0 || bty > 1, "bty", "0<=bty<=1\n"},
         {bth < 0 || bth > 1 || !(bty < bth && bth < bte), "bth", "0<=bth<=1 and bty<bth<bte\n"},
         {bcy < 0 || bcy > 1, "bcy", "0<=bcy<=1\n"},
         {fcr < fcy || fcr > 0, "fcr", "0<=fcr<=fcy\n"},
         {ath < 1, "ath", "ath>=1\n"}});
    revertToStart();
}

void AxialSpHD::derive() {
    const auto& p = parameters;
    deriveLines(p);
    kth = p.sce * p.bth;
    // Without tensile stiffness tension never yields, and what lies beyond is never reached.
    if (!std::isfinite(uty)) {
        // Going on with an infinite uty would take infinity from infinity in uth - uty and make
        // fth NaN.
        uth = urt = uty;
        fth = 0;
        return;
    }
    // With uty = 1, ath = 3, fty = 10 and kty = 1, hardening begins at strain 3 and force 10 + 1 *
    // 2 = 12, so the yield and hardening lines join there.
    uth = uty * p.ath;
    fth = p.fty + kty * (uth - uty);
    // Where the line of slope ke through the target meets the tensile yield line; when it is that
    // line, unloading from yield goes by branch 8.
    urt = meetingStrain({ucr * ke, -uty * kty, p.fty, -p.fcr}, ke - kty, tension, infinity);
}

int AxialSpHD::revertToStart() {
    derive();
    return UniaxialLaw::revertToStart();
}

double AxialSpHD::slopeToTarget(double x, double f) const {
    // A point at the target's own strain would divide by zero, so ke serves as the slope there.
    return x == ucr ? ke : (parameters.fcr - f) / (ucr - x);
}

void AxialSpHD::determineState() {
    chooseBranch();
    evaluate();
}

void AxialSpHD::chooseBranch() {
    const auto& p = parameters;
    State& t = trial;
    const double x = t.strain;
    const double sc = committed.strain;
    const double fc = committed.stress;
    int& branch = t.branch;
    // Tension beyond the yield strain: yield, then hardening.
    const auto yielding = [&] { branch = x > uth ? 4 : 3; };
    // Up to the tensile yield strain on `below`, then yielding.
    const auto tensile = [&](int below) {
        if (x <= uty)
            branch = below;
        else
            yielding();
    };
    // Down the compression line, then compressive yield.
    const auto compressed = [&] { branch = x > ucy ? 1 : 5; };
    // Down the line to the target point, then compressed.
    const auto towardTarget = [&] {
        if (x > ucr)
            branch = 7;
        else
            compressed();
    };
    // From compression back toward tensile yield.
    const auto reloading = [&] {
        if (x <= t.x10)
            branch = 5;
        else if (x <= t.x0)
            branch = 10;
        else if (x <= t.x12)
            branch = 11;
        else
            tensile(12);
    };
    switch (committed.branch) {
    case 1:
    case 2:
        if (x < ucy)
            branch = 5;
        else if (x <= 0)
            branch = 1;
        else
            tensile(2);
        break;
    case 3:
        if (x >= sc) {
            tensile(2);
            break;
        }
        t.x6 = sc;
        t.f6 = fc;
        // Up to urt, a line of slope ke reaches the compression line no lower than the target.
        // With sce = 100 and the values above, unloading from (1.9, 10.9) gives x8 = (10.9 - 19) /
        // 90 = -0.09, just above ucr = -0.1.
        if (sc <= urt) {
            t.x8 = meetingStrain({fc, -ke * sc}, p.sce - ke, compression, sc);
            t.f8 = finiteOrZero(p.sce * t.x8);
            if (x >= t.x8)
                branch = 8;
            else
                branch = x >= ucy ? 1 : 5;
        } else {
            // Beyond urt that line would miss the target, so unloading at ke stops at the line of
            // slope kty through the origin and turns to the target from there. From (2.8, 11.8),
            // x7 = (28 - 11.8) / 9 = 1.8 and f7 = 1.8.
            t.x7 = meetingStrain({ke * sc, -fc}, ke - kty, compression, sc);
            t.f7 = finiteOrZero(kty * t.x7);
            if (x >= t.x7)
                branch = 6;
            else if (x >= ucr)
                branch = 7;
            else
                branch = x >= ucy ? 1 : 5;
        }
        break;
    case 4: {
        if (x >= sc)
            break;
        t.x9 = sc;
        t.f9 = fc;
        // The same turning rule as for unloading from yield beyond urt, here with the hardening
        // force.
        t.x13 = meetingStrain({ke * sc, -fc}, ke - kty, compression, sc);
        t.f13 = finiteOrZero(kty * t.x13);
        const double m13 = slopeToTarget(t.x13, t.f13);
        // Where the line to the target crosses the line of slope ke through (uth, fth). With uth =
        // 3, fth = 12, ke = 10, m13 = 4 and the target at (-0.1, -10), xB = (12 + 10 - 30 - 0.4) /
        // -6 = 1.4, at force -4.
        t.xB = meetingStrain({fth, -p.fcr, -ke * uth, m13 * ucr}, m13 - ke, compression, t.x13);
        // Past xB the same line goes on as branch 7, so its start is set here and its slope stays
        // m13. Only reloading differs: from above xB a line of slope ke meets the hardening line
        // beyond uth, from below it the yield line before uth.
        t.x7 = t.xB;
        t.f7 = finiteOrZero(p.fcr + m13 * (t.xB - ucr));
        if (x > t.x13)
            branch = 9;
        else if (x > t.xB)
            branch = 13;
        else if (x > ucr)
            branch = 7;
        else
            branch = x >= ucy ? 1 : 5;
        break;
    }
    case 5:
        if (x <= sc)
            break;
        // Unloading from compressive yield goes at sce to zero force at x0, then at ke until it
        // meets the tensile yield line at x12.
        t.x10 = sc;
        t.f10 = fc;
        t.x0 = sc - fc / p.sce;
        t.x12 = meetingStrain({ke * t.x0, -kty * uty, p.fty}, ke - kty, tension, t.x0);
        t.f12 = finiteOrZero(ke * (t.x12 - t.x0));
        if (x <= t.x0)
            branch = 10;
        else if (x <= t.x12)
            branch = 11;
        else
            tensile(12);
        break;
    // Between x7 and x6 the line is retraced both ways; leaving it upward resumes yield or
    // hardening, leaving it downward resumes the line to the target.
    case 6:
        if (x > t.x6)
            yielding();
        else if (x > t.x7)
            branch = 6;
        else
            towardTarget();
        break;
    case 7:
        if (x <= sc) {
            towardTarget();
            break;
        }
        // The new start lies on the old line to the target, so a return to branch 7 finds the
        // slope unchanged.
        t.x7 = sc;
        t.f7 = fc;
        t.x6 = meetingStrain({ke * sc, -kty * uty, p.fty, -fc}, ke - kty, tension, sc);
        t.f6 = finiteOrZero(p.fty + kty * (t.x6 - uty));
        if (x > t.x6)
            yielding();
        else
            branch = 6;
        break;
    case 8:
        // Below x8 the compression line takes over directly, since this unloading does not pass
        // through the target.
        if (x > t.x6)
            yielding();
        else if (x > t.x8)
            branch = 8;
        else
            compressed();
        break;
    case 9:
        if (x > t.x9)
            branch = 4;
        else if (x > t.x13)
            branch = 9;
        else if (x > t.xB)
            branch = 13;
        else
            towardTarget();
        break;
    case 10:
    case 11: reloading(); break;
    case 12:
        if (x >= sc) {
            tensile(12);
            break;
        }
        // The reverse of case 5: down at ke to zero force, then at sce to the compressive yield
        // line, with x12 moved to the point left.
        t.x12 = sc;
        t.f12 = fc;
        t.x0 = sc - fc / ke;
        t.x10 = meetingStrain({p.sce * t.x0, -kcy * ucy, p.fcy}, p.sce - kcy, compression, t.x0);
        t.f10 = finiteOrZero(p.sce * (t.x10 - t.x0));
        branch = x <= t.x10 ? 5 : x <= t.x0 ? 10 : 11;
        break;
    case 13:
        if (x <= sc) {
            if (x > t.xB)
                branch = 13;
            else
                towardTarget();
            break;
        }
        // xB stays as it is, because the new point lies on the same line to the target. In the
        // limit of reloading from xB = 1.4 at force -4, with kth = 5, x9 = (14 - 15 + 12 + 4) / 5
        // = 3, which is uth itself.
        t.x13 = sc;
        t.f13 = fc;
        t.x9 = meetingStrain({ke * sc, -kth * uth, fth, -fc}, ke - kth, tension, sc);
        t.f9 = finiteOrZero(fth + kth * (t.x9 - uth));
        branch = x > t.x9 ? 4 : 9;
        break;
    }
}

void AxialSpHD::evaluate() {
    const auto& p = parameters;
    const State& t = trial;
    const double x = t.strain;
    const auto line = [&](double force, double slope, double from) {
        respond(force + slope * (x - from), slope);
    };
    switch (t.branch) {
    case 1: line(0, p.sce, 0); break;
    case 2: line(0, ke, 0); break;
    case 3: line(p.fty, kty, uty); break;
    case 4: line(fth, kth, uth); break;
    case 5: line(p.fcy, kcy, ucy); break;
    case 6: line(t.f6, ke, t.x6); break;
    // Anchored at the target, so the force at ucr is fcr whatever the stored start; branch 13 does
    // the same.
    case 7: line(p.fcr, slopeToTarget(t.x7, t.f7), ucr); break;
    case 8: line(t.f8, ke, t.x8); break;
    case 9: line(t.f9, ke, t.x9); break;
    case 10: line(t.f10, p.sce, t.x10); break;
    case 11: line(0, ke, t.x0); break;
    case 12: line(t.f12, kty, t.x12); break;
    case 13: line(p.fcr, slopeToTarget(t.x13, t.f13), ucr); break;
    }
}

void AxialSpHD::Print(VLM_Stream& stream, int) {
    printParameters(stream, classType, getTag(), parameters);
}

int AxialSpHD::transfer(Transfer& io) {
    auto& p = parameters;
    State& c = committed;
    State& t = trial;
    // The documented record, then the anchor points the next steps read.
    const int result = transferRecord(io, {}, tagField(), p.sce, p.fty, p.fcy, p.bte, p.bty, p.bth,
                                      p.bcy, p.fcr, p.ath, c.point(), c.branch, t.point(), t.branch,
                                      c.x6, c.f6, c.x7, c.f7, c.x8, c.f8, c.x9, c.f9, c.x10, c.f10,
                                      c.x12, c.f12, c.x13, c.f13, c.x0, c.xB);
    // The slopes, yield strains, hardening point and urt are not in the record and must follow the
    // parameters just received.
    if (result == 0 && io.receiving())
        derive();
    return result;
}

} // namespace velmora
