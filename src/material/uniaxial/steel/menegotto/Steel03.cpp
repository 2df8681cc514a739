/*
 * Stress follows a curved branch that leaves the last reversal point elastically and bends towards
 * a hardening asymptote. determineState() compares the trial strain with the committed one; a
 * change of direction fixes a new reversal point, target and curvature, and later steps in that
 * direction reuse them. The strain extremes gathered at reversals feed both the asymptote shifts
 * and, through rDegrade(), the curvature.
 */
#include "material/uniaxial/steel/menegotto/Steel03.h"

#include "core/stream/VLM_Stream.h"
#include "material/uniaxial/steel/MenegottoPinto.h"

#include <algorithm>
#include <cmath>

namespace velmora {

Steel03::Steel03(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    revertToStart();
}

Steel03::State Steel03::initialState() const {
    State state = UniaxialLaw::initialState();
    // rDegrade() reads the parameters, so they must be set before the state is built. The first
    // branch has no excursion yet.
    state.branchR = rDegrade(0);
    return state;
}

double Steel03::rDegrade(double excursion) const {
    const Parameters& p = parameters;
    const double x = std::abs(excursion);
    if (p.cR1 < 0.1 && p.cR2 < 0.1) {
        const double q = p.r * 2 / 20;
        // The largest of three lines wins, so the value falls steeply, then gently, then stays at
        // q. With r = 20, q is 2: an excursion of 0 gives 12, 1 gives 8, and 14 or more gives 2.
        return std::max({6 * q - 4 * x, 2 * q - x / 7, q});
    }
    const double R = p.r * (1 - p.cR1 * x / (x + p.cR2));
    // A cR1 above 1 can turn R negative at large excursions; a tiny positive exponent replaces it.
    return R < 0 ? 1e-8 : R;
}

// A trial that does not move from the committed strain is the committed state. Targets take the
// shift factors from before the reversal that recomputes them.
void Steel03::determineState() {
    const Parameters& p = parameters;
    State& t = trial;
    const double x = t.strain;
    const double d = strainIncrement();
    if (std::abs(d) <= machineEpsilon) {
        trial = committed;
        return;
    }
    const double epsy = yieldStrain();
    // Stress the step would reach if it were wholly elastic. As it contains E0 * x, the x terms in
    // the targets below cancel, and the target does not depend on the step size.
    const double elastic = committed.stress + p.E0 * d;
    const double kN = p.fy * (1 - p.b) * t.shiftN;
    const double kP = p.fy * (1 - p.b) * t.shiftP;
    if (t.loadDir == 0) {
        // Seeding the extremes with the yield strains gives the first reversal a range of at least
        // two yield strains.
        t.strainMax = epsy;
        t.strainMin = -epsy;
        t.loadDir = d < 0 ? -1 : 1;
        t.targetStrain = t.oppositeStrain = t.loadDir * epsy;
        t.targetStress = t.loadDir * p.fy;
        // The first curve is odd about the origin.
        const auto [stress, tangent] = menegottoPintoBranch(0, 0, epsy, p.fy, p.b, t.branchR, x);
        return respond(stress, tangent);
    }
    if (t.loadDir == 1 && d < 0) {
        t.loadDir = -1;
        t.strainMax = std::max(t.strainMax, committed.strain);
        t.oppositeStrain = t.strainMin;
        // A range of 2 * a2 yield strains, 110 for an a2 of 55, gives a factor of 1 + a1.
        t.shiftN = 1 + p.a1 * std::pow((t.strainMax - t.strainMin) / (2 * p.a2 * epsy), 0.8);
        t.revStrain = committed.strain;
        t.revStress = committed.stress;
        // Crossing of the elastic line through the committed point with the asymptote b * E0 *
        // strain - kN. With fy 400, E0 200000, b 0.01, a shift of 1 and a reversal at strain 0.01
        // and stress 416, kN is 396 and the target is strain 0.006, stress -384.
        t.targetStrain = ((elastic + kN) / p.E0) / (p.b - 1) + x / (1 - p.b);
        t.targetStress = (p.b * elastic + p.b * kN - x * p.E0 * p.b) / (p.b - 1) - kN;
        // The distance is counted in yield strains: from a target of 0.006 to a strainMin of
        // -0.002 it is 4 when epsy is 0.002.
        t.branchR = rDegrade((t.targetStrain - t.strainMin) / epsy);
    } else if (t.loadDir == -1 && d > 0) {
        t.loadDir = 1;
        t.strainMin = std::min(t.strainMin, committed.strain);
        t.oppositeStrain = t.strainMax;
        t.shiftP = 1 + p.a3 * std::pow((t.strainMax - t.strainMin) / (2 * p.a4 * epsy), 0.8);
        t.revStrain = committed.strain;
        t.revStress = committed.stress;
        // Mirror of the other reversal, with the asymptote b * E0 * strain + kP.
        t.targetStrain = ((kP - elastic) / p.E0) / (1 - p.b) + x / (1 - p.b);
        t.targetStress = (p.b * kP - p.b * elastic + x * p.E0 * p.b) / (1 - p.b) + kP;
        t.branchR = rDegrade((t.strainMax - t.targetStrain) / epsy);
    }
    const auto [stress, tangent] = menegottoPintoBranch(t.revStrain, t.revStress, t.targetStrain,
                                                        t.targetStress, p.b, t.branchR, x);
    respond(stress, tangent);
}

void Steel03::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Steel03 tag: " << getTag() << "\n";
    stream << " fy: " << p.fy << " "
           << "  E0: " << p.E0 << " "
           << "  b: " << p.b << " "
           << "  r:  " << p.r << " cR1: " << p.cR1 << " cR2: " << p.cR2 << "\n";
    stream << "  a1: " << p.a1 << " "
           << "  a2: " << p.a2 << " "
           << "  a3: " << p.a3 << " "
           << "  a4: " << p.a4 << " ";
}

int Steel03::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // Targets, reversal point and branchR are listed because they are computed only when the
    // direction changes and cannot be recovered from the current strain and stress.
    return transferRecord(io, {}, tagField(), p.fy, p.E0, p.b, p.r, p.cR1, p.cR2, p.a1, p.a2, p.a3,
                          p.a4, c.strainMin, c.strainMax, c.shiftP, c.shiftN, c.loadDir,
                          c.targetStrain, c.targetStress, c.revStrain, c.revStress,
                          c.oppositeStrain, c.point(), c.branchR);
}

// Both constants form the yield strain, which divides the strain ranges and excursions, so neither
// may be zero.
LimitTable<Steel03::Parameters> Steel03::parameterLimits() {
    static constexpr ParameterLimit<Parameters> limits[] = {
        {&Parameters::fy, "fy", "the yield stress", Sign::Positive},
        {&Parameters::E0, "E0", "the modulus", Sign::Positive},
    };
    return limits;
}

} // namespace velmora
