/*
 * Straight lines make up the tension side of a bar in cracked concrete, and their positions depend
 * on one factor, B, from crackingShare(). B sets both the post-yield line and referenceStrain(),
 * where that line begins, so the envelopes and the reloading target agree. The envelope methods
 * read trial.strain and answer through respond(), while approachTensionEnvelope() only stores a
 * meeting point in the trial state.
 */
#include "material/uniaxial/steel/embedded/SteelZ01.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double leastRatio = 0.0025;

} // namespace

SteelZ01::SteelZ01(int tag, const Parameters& given) : EmbeddedBarLaw(tag, given) {
    // crackingShare() takes the square root of fpc, so a strength given as -36 is kept as 36.
    parameters.fpc = std::abs(parameters.fpc);
    // B divides by rou, so a ratio of 0.001 is raised to 0.0025 before the state is reset.
    parameters.rou = std::max(parameters.rou, leastRatio);
    revertToStart();
}

double SteelZ01::crackingShare() const {
    const Parameters& p = parameters;
    // The 0.31 factor holds for stresses in MPa. With fpc 36, fy 400 and rou 0.01, fcr is 1.86 and
    // B about 0.032.
    const double fcr = 0.31 * std::sqrt(p.fpc);
    return std::pow(fcr / p.fy, 1.5) / p.rou;
}

double SteelZ01::referenceStrain() const {
    const double B = crackingShare();
    // Here the elastic line crosses the post-yield line, so stress does not jump. A B of 0.032
    // gives 0.846 / 0.972, or 0.87 of fy / E0.
    return parameters.fy / parameters.E0 * (0.91 - 2 * B) / (0.98 - 0.25 * B);
}

void SteelZ01::followPostYieldLine() {
    const Parameters& p = parameters;
    const double B = crackingShare();
    const double slope = (0.02 + 0.25 * B) * p.E0;
    respond((0.91 - 2 * B) * p.fy + slope * trial.strain, slope);
}

void SteelZ01::followInitialEnvelope() {
    const Parameters& p = parameters;
    const double e = trial.strain;
    if (e > referenceStrain())
        followPostYieldLine();
    else if (e < -compressionYieldStrain())
        followCompressionEnvelope();
    else
        respond(p.E0 * e, p.E0);
}

void SteelZ01::followTensionEnvelope() {
    const Parameters& p = parameters;
    const double epsN = referenceStrain();
    if (trial.strain > epsN)
        return followPostYieldLine();
    respond(p.E0 * epsN + hardeningShare * p.E0 * (trial.strain - epsN), hardeningShare * p.E0);
}

// The line from the zero-stress strain through the 0.65 fy point of the reversal curve meets the
// post-yield line, or, flattened to a quarter of its slope from that point, meets it higher up.
int SteelZ01::approachTensionEnvelope() {
    const Parameters& p = parameters;
    State& t = trial;
    const StrainStress from = t.reverseFromCom;
    const double B = crackingShare();
    const double hardening = (0.02 + 0.25 * B) * p.E0;
    const double corner = cornerShare * p.fy;
    const double ez = from.strain - from.stress / p.E0;
    const double e65 = reversalStrain(from, corner, from.strain);
    const double k = corner / (e65 - ez);
    const double e1 = ((0.91 - 2 * B) * p.fy + k * ez) / (k - hardening);
    const double s1 = k * (e1 - ez);
    if (s1 < corner) {
        t.approachToTenEnvelope = {e1, s1};
    } else {
        const double flatter = k / 4;
        // 0.26 is the 0.91 of the post-yield line less the 0.65 of the corner, so these shares
        // must change together.
        const double e2 = ((0.26 - 2 * B) * p.fy + flatter * e65) / (flatter - hardening);
        t.approachToTenEnvelope = {e2, corner + flatter * (e2 - e65)};
    }
    const double epsN = referenceStrain();
    // The post-yield line starts at epsN, so an earlier meeting point is moved onto the shallow
    // line of followTensionEnvelope().
    if (epsN > t.approachToTenEnvelope.strain) {
        const double eN = reversalStrain(from, p.E0 * epsN, from.strain);
        t.approachToTenEnvelope = {eN, p.E0 * epsN + hardeningShare * p.E0 * (eN - epsN)};
    }
    return 0;
}

int SteelZ01::transfer(Transfer& io) {
    Parameters& p = parameters;
    return transferLoops(io, tagField(), p.fy, p.E0, p.fpc, p.rou, p.ac, p.rc);
}

} // namespace velmora
