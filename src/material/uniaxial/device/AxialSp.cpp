/*
 * Finds the force of the spring in two passes: the first picks a branch from the committed branch
 * and the new strain, the second reads force and slope off that branch's line. A reversal stores
 * the point it starts from and the strains where its line meets the next ones, and later steps
 * compare against these. Slopes and yield strains follow from the parameters alone, so they are
 * derived at each restart and on receipt of a record. Some cases leave the branch or the points
 * untouched, so the trial must already hold the committed ones when a step begins.
 */
#include "material/uniaxial/device/AxialSp.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/device/AxialSpring.h"
#include "material/uniaxial/device/BranchLines.h"

namespace velmora {

AxialSp::AxialSp(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    const auto& [sce, fty, fcy, bte, bty, bcy, fcr] = parameters;
    warnOutOfRange(classType, tag,
                   {{fty < 0, "fty", "fty>=0\n"},
                    {fcy > 0, "fcy", "fcy<=0\n"},
                    {bte < 0 || bte > 1, "bte", "0<=bte<=1\n"},
                    {bty < 0 || bty > 1, "bty", "0<=bty<=1\n"},
                    {bcy < 0 || bcy > 1, "bcy", "0<=bcy<=1\n"},
                    {fcr < fcy || fcr > 0, "fcr", "0<=fcr<=1\n"}});
    revertToStart();
}

void AxialSp::derive() {
    deriveLines(parameters);
}

int AxialSp::revertToStart() {
    derive();
    return UniaxialLaw::revertToStart();
}

void AxialSp::determineState() {
    chooseBranch();
    evaluate();
}

void AxialSp::chooseBranch() {
    const auto& p = parameters;
    State& t = trial;
    const double x = t.strain;
    const double sc = committed.strain;
    const double fc = committed.stress;
    int& branch = t.branch;
    // Below the target point: the compression line, then compressive yield.
    const auto compression = [&] { branch = x > ucy ? 1 : 6; };
    // From compressive unloading onward, toward tensile yield.
    const auto reloading = [&] {
        if (x <= t.x7)
            branch = 6;
        else if (x <= t.x0)
            branch = 7;
        else if (x <= t.x9)
            branch = 8;
        else if (x <= uty)
            branch = 9;
        else
            branch = 3;
    };
    switch (committed.branch) {
    case 1:
    case 2: branch = x < ucy ? 6 : x <= 0 ? 1 : x <= uty ? 2 : 3; break;
    case 3:
        if (x >= sc)
            break;
        // The line to the target stays anchored at this yield point through later reloading, until
        // the next unloading from yield.
        t.x4 = sc;
        t.f4 = fc;
        if (x > ucr)
            branch = 4;
        else
            compression();
        break;
    case 4:
        if (x <= sc) {
            if (x > ucr)
                branch = 4;
            else
                compression();
            break;
        }
        t.x5 = sc;
        t.f5 = fc;
        // With ke = 10, kty = 1, fty = 10 and uty = 1, reloading from (1, -44) gives (10 - 1 + 10
        // + 44) / 9 = 7, where both lines carry 16.
        t.x5y = meetingStrain(ke * sc - kty * uty + p.fty - fc, ke - kty, 1);
        branch = x > t.x5y ? 3 : 5;
        break;
    case 5:
        if (x > t.x5y)
            branch = 3;
        else if (x > t.x5)
            branch = 5;
        else if (x > ucr)
            branch = 4;
        else
            compression();
        break;
    case 6:
        if (x <= sc)
            break;
        // Unloading runs at sce to zero force, then at ke to the tensile yield line. With sce =
        // 100 and the tensile values above, (-3.8, -290) gives x0 = -0.9, x9 = 0 and f9 = 9.
        t.x7 = sc;
        t.f7 = fc;
        t.x0 = sc - fc / p.sce;
        t.x9 = meetingStrain(ke * t.x0 - kty * uty + p.fty, ke - kty, 1);
        t.f9 = finiteOrZero(ke * (t.x9 - t.x0));
        reloading();
        break;
    case 7:
    // No point moves here, so the path is retraced in both directions between x7 and x9.
    case 8: reloading(); break;
    case 9:
        if (x >= sc) {
            branch = x > uty ? 3 : 9;
            break;
        }
        // The reverse of case 6: with kcy = 50, ucy = -2 and fcy = -200, leaving (0, 9) gives x0 =
        // -0.9 and x7 = (-90 + 100 - 200) / 50 = -3.8.
        t.x9 = sc;
        t.f9 = fc;
        t.x0 = sc - fc / ke;
        t.x7 = meetingStrain(p.sce * t.x0 - kcy * ucy + p.fcy, p.sce - kcy, -1);
        t.f7 = finiteOrZero(p.fcy + kcy * (t.x7 - ucy));
        branch = x <= t.x7 ? 6 : x <= t.x0 ? 7 : 8;
        break;
    }
}

void AxialSp::evaluate() {
    const auto& p = parameters;
    State& t = trial;
    const double x = t.strain;
    const auto line = [&](double force, double slope, double from) {
        respond(force + slope * (x - from), slope);
    };
    switch (t.branch) {
    case 1: line(0, p.sce, 0); break;
    case 2: line(0, ke, 0); break;
    case 3: line(p.fty, kty, uty); break;
    // Both ends fix the slope, so the force is fcr at ucr, where the compression line takes over
    // without a jump.
    case 4: line(t.f4, (p.fcr - t.f4) / (ucr - t.x4), t.x4); break;
    case 5: line(t.f5, ke, t.x5); break;
    case 6: line(p.fcy, kcy, ucy); break;
    // Through the zero-force point, which lies on the line through (x7, f7) also when that point
    // is at infinity.
    case 7: line(0, p.sce, t.x0); break;
    case 8: line(0, ke, t.x0); break;
    case 9: line(t.f9, kty, t.x9); break;
    }
}

void AxialSp::Print(VLM_Stream& stream, int) {
    printParameters(stream, classType, getTag(), parameters);
}

int AxialSp::transfer(Transfer& io) {
    auto& p = parameters;
    State& c = committed;
    State& t = trial;
    // The documented record, then the points of the branch lines the next steps read.
    const int result = transferRecord(io, {}, tagField(), p.sce, p.fty, p.fcy, p.bte, p.bty, p.bcy,
                                      p.fcr, c.point(), c.branch, t.point(), t.branch, c.x4, c.f4,
                                      c.x5, c.f5, c.x5y, c.x0, c.x7, c.f7, c.x9, c.f9);
    // The slopes and yield strains are not in the record; without this a receiver would keep its
    // old ones.
    if (result == 0 && io.receiving())
        derive();
    return result;
}

} // namespace velmora
