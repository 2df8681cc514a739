/*
 * Finds stress and tangent from the strain extremes so far, the committed branch and the direction
 * of the step. `determineState` updates the extremes, then hands positive strain to `inTension`
 * and the rest to `inCompression`; each picks the envelope, zero stress, `unload` or `reload`.
 * Branch numbers are positive in tension and negative in compression. The next step reads the
 * committed number to decide whether the reference point moves or stays, so a changed number must
 * also change in the tests on `c.branch`.
 */
#include "material/uniaxial/concrete/ecc/ECC01.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

ECC01::ECC01(int tag, const Parameters& parameters) : UniaxialLaw(tag, parameters) {
    Parameters& p = this->parameters;
    // Either sign is accepted for these three, but the branch tests and slopes need them negative.
    for (double* value : {&p.sigc0, &p.epsc0, &p.epsc1})
        if (*value > 0)
            *value = -*value;
    revertToStart();
}

// The copy begins at the last committed state; a trial in progress here does not carry over.
std::unique_ptr<UniaxialMaterial> ECC01::getCopy() const {
    auto copy = std::make_unique<ECC01>(*this);
    copy->trial = committed;
    return copy;
}

// The extremes start from the committed ones at every trial, so that an abandoned trial leaves
// no trace in them.
void ECC01::determineState() {
    State& t = trial;
    t.maxStrain = std::max(t.maxStrain, t.strain);
    t.minStrain = std::min(t.minStrain, t.strain);
    if (restoreIfUnmoved())
        return;
    // Zero strain takes the compression side, where the stress comes out as 0 before and after
    // softening.
    if (t.strain > 0)
        inTension();
    else
        inCompression();
}

void ECC01::envelope() {
    const Parameters& p = parameters;
    State& t = trial;
    const double x = t.strain;
    if (x > 0) {
        if (x < p.epst0) {
            t.tangent = p.sigt0 / p.epst0;
            t.stress = x * t.tangent;
        } else if (x < p.epst1) {
            t.tangent = (p.sigt1 - p.sigt0) / (p.epst1 - p.epst0);
            t.stress = p.sigt0 + (x - p.epst0) * t.tangent;
        } else if (x < p.epst2) {
            t.tangent = -p.sigt1 / (p.epst2 - p.epst1);
            t.stress = p.sigt1 + (x - p.epst1) * t.tangent;
        } else {
            respond(0, 0);
        }
    } else if (x > p.epsc0) {
        // The tangent of the ascending branch is the secant to the peak.
        const double r = x / p.epsc0;
        // At the peak r = 1 gives 5 sigc0 / (1 + 4) = sigc0, which is also where the softening
        // branch starts.
        respond(5 * p.sigc0 * r / (std::pow(r, 5) + 4), p.sigc0 / p.epsc0);
    } else if (x > p.epsc1) {
        const double span = p.epsc0 - p.epsc1;
        // r falls from 1 at epsc0 towards 0 at epsc1 and stays above 0 here, so a fractional
        // alphaCU is possible.
        const double r = (x - p.epsc1) / span;
        respond(p.sigc0 * std::pow(r, p.alphaCU),
                p.alphaCU * p.sigc0 * std::pow(r, p.alphaCU - 1) / span);
    } else {
        respond(0, 0);
    }
}

// The number matters although the stress is 0: after 9 or -6, reloading starts from the residual
// strain.
void ECC01::zero(int branch) {
    trial.branch = branch;
    respond(0, 0);
}

void ECC01::unload(int branch, double residual, double exponent) {
    State& t = trial;
    t.branch = branch;
    // Without a span u would divide by 0; the trial keeps the stress and tangent it came with.
    if (t.refStrain == residual)
        return;
    const double span = t.refStrain - residual;
    // u runs from 1 at the reference point to 0 at the residual, in compression too, where both
    // differences are negative. From stress 4 at 0.02 to a residual of 0.01 with exponent 2,
    // strain 0.015 gives u = 0.5 and stress 1.
    const double u = (t.strain - residual) / span;
    respond(t.refStress * std::pow(u, exponent),
            t.refStress * exponent * std::pow(u, exponent - 1) / span);
}

void ECC01::reload(int branch, double strain, double stress) {
    State& t = trial;
    t.branch = branch;
    if (strain == t.refStrain)
        return;
    const double slope = (stress - t.refStress) / (strain - t.refStrain);
    respond(t.refStress + (t.strain - t.refStrain) * slope, slope);
}

void ECC01::inTension() {
    const Parameters& p = parameters;
    State& t = trial;
    const State& c = committed;
    const double x = t.strain;
    // Already includes x, so x >= g means a strain at its largest; below it g is the committed
    // maximum and the envelope point to return to is fixed.
    const double g = t.maxStrain;
    const auto onEnvelope = [&](int branch) {
        t.branch = branch;
        envelope();
    };
    if (x >= g)
        return onEnvelope(x <= p.epst0 ? 1 : x <= p.epst1 ? 2 : x <= p.epst2 ? 3 : 4);
    // Before first cracking the elastic line is retraced, with no residual strain.
    if (g <= p.epst0)
        return onEnvelope(1);
    if (g > p.epst2)
        return x <= p.epst2 ? zero(9) : onEnvelope(4);
    // Unloading and reloading after the hardening range, or after the softening one.
    const bool hardened = g <= p.epst1;
    // The residual grows through hardening, then stays. With epst0 = 0.001, epst1 = 0.011 and
    // betaT = 0.4, g = 0.006 leaves 0.002 and every g in softening leaves 0.004.
    const double residual = (hardened ? g - p.epst0 : p.epst1 - p.epst0) * p.betaT;
    const double stress = hardened
                              ? p.sigt0 + (p.sigt1 - p.sigt0) * (g - p.epst0) / (p.epst1 - p.epst0)
                              : (1 - (g - p.epst1) / (p.epst2 - p.epst1)) * p.sigt1;
    const int envelopeBranch = hardened ? 2 : 3;
    const int reloading = hardened ? 7 : 8;
    const int unloading = hardened ? 5 : 6;
    if (x <= residual)
        return zero(9);
    if (x <= c.strain) {
        // Unloading that continues matches neither case and keeps its reference, so the steps stay
        // on one curve.
        if (c.branch == envelopeBranch) {
            t.refStrain = g;
            t.refStress = stress;
        } else if (c.branch == reloading) {
            t.refStrain = c.strain;
            t.refStress = c.stress;
        }
        return unload(unloading, residual, hardened ? p.alphaT1 : p.alphaT2);
    }
    // A turn during unloading starts the line at the committed point; reloading already under way
    // keeps its line.
    if (c.branch == unloading) {
        t.refStrain = c.strain;
        t.refStress = c.stress;
    } else if (c.branch == 9 || c.branch < 0) {
        t.refStrain = residual;
        t.refStress = 0;
    }
    reload(reloading, g, stress);
}

void ECC01::inCompression() {
    const Parameters& p = parameters;
    State& t = trial;
    const State& c = committed;
    const double x = t.strain;
    const double g = t.minStrain;
    const auto onEnvelope = [&](int branch) {
        t.branch = branch;
        envelope();
    };
    if (x <= g)
        return onEnvelope(x >= p.epsc0 ? -1 : x >= p.epsc1 ? -2 : -3);
    // Up to the peak the rational curve is retraced, with no residual strain.
    if (g >= p.epsc0)
        return onEnvelope(-1);
    if (g < p.epsc1)
        return x >= p.epsc1 ? zero(-6) : onEnvelope(-3);
    const double stress = p.sigc0 * std::pow((g - p.epsc1) / (p.epsc0 - p.epsc1), p.alphaCU);
    // Measured from epsc0, so it starts at 0 at the peak: epsc0 = -0.004, g = -0.007 and betaC =
    // 0.4 give -0.0012.
    const double residual = (g - p.epsc0) * p.betaC;
    if (x >= residual)
        return zero(-6);
    // Strain rising towards zero is unloading here, the reverse of the test in `inTension`.
    if (x >= c.strain) {
        if (c.branch == -2) {
            t.refStrain = g;
            t.refStress = stress;
        } else if (c.branch == -5) {
            t.refStrain = c.strain;
            t.refStress = c.stress;
        }
        return unload(-4, residual, p.alphaC);
    }
    if (c.branch == -4) {
        t.refStrain = c.strain;
        t.refStress = c.stress;
    } else if (c.branch == -6 || c.branch > 0) {
        t.refStrain = residual;
        t.refStress = 0;
    }
    reload(-5, g, stress);
}

void ECC01::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "ECC01, tag: " << getTag() << "\n";
    const std::pair<const char*, double> lines[] = {
        {"  sigt0: ", p.sigt0},     {"  epst0: ", p.epst0},   {"  sigt1: ", p.sigt1},
        {"  epst1: ", p.epst1},     {"  epst2: ", p.epst2},   {"  sigc0: ", p.sigc0},
        {"  epsc0: ", p.epsc0},     {"  epsc1: ", p.epsc1},   {"  alphaT1: ", p.alphaT1},
        {"  alphaT2: ", p.alphaT2}, {"  alphaC: ", p.alphaC}, {"  alphaCU: ", p.alphaCU},
        {"  betaT: ", p.betaT},     {"  betaC: ", p.betaC},
    };
    for (const auto& [label, value] : lines)
        stream << label << value << "\n";
}

int ECC01::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The extremes, reference point and branch go along because the next step chooses its path
    // from them.
    const int result = transferRecord(io, {.name = "ECC01"}, tagField(), p.sigt0, p.epst0, p.sigt1,
                                      p.epst1, p.epst2, p.sigc0, p.epsc0, p.epsc1, p.alphaT1,
                                      p.alphaT2, p.alphaC, p.alphaCU, p.betaT, p.betaC, c.minStrain,
                                      c.maxStrain, c.refStress, c.refStrain, c.branch, c.point());
    if (io.receiving() && result < 0)
        setTag(0);
    return result;
}

} // namespace velmora
