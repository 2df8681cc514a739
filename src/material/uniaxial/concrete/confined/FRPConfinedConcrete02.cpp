/*
 * Turns a uniaxial strain into stress and tangent, with compression positive inside.
 * determineState() sends each trial to compress() when the strain is at or above the plastic
 * strain epsPl, otherwise to pull(), which measures tension from epsPl. In compression nUnload
 * steers the path: 0 follows the envelope, while higher counts reload along a line and then a
 * parabola back to it. startUnloading() and startReloading() run on the first step after a change
 * of direction and take the turning point from the committed state. The sigNew set by one
 * reloading becomes the input of the next unloading, so damage builds up over the cycles.
 */
#include "material/uniaxial/concrete/confined/FRPConfinedConcrete02.h"

#include "core/stream/VLM_Stream.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// The tangent of a branch that carries nothing.
constexpr double noTangent = 1e-15;
constexpr double ksi = 6.895;

} // namespace

FRPConfinedConcrete02::FRPConfinedConcrete02(int tag, const Parameters& parameters, Form form)
    : UniaxialLaw(tag, parameters) {
    Parameters& p = this->parameters;
    for (double* value : {&p.fc0, &p.ec0, &p.fcc, &p.ecu, &p.ft})
        *value = -*value;
    unitFactor = p.Unit != 0 ? 1 : ksi;
    if (form == Form::Unconfined) {
        p.ecu = 1.75 * p.ec0;
        p.fcc = 0.85 * p.fc0;
    } else if (form == Form::Jacket) {
        // The signs must be changed before this: a negative fl / fc0 raised to 0.8 would give NaN.
        // With fc0 = 30, ec0 = 0.002, fl = 6 and erup = 0.01, fcc = 30 * (1 + 0.7 - 0.175) =
        // 45.75.
        fl = p.tfrp * p.Efrp * p.erup / p.R;
        p.fcc = p.fc0 * (1 + 3.5 * fl / p.fc0 - 0.035 * p.erup / p.ec0);
        p.ecu = p.ec0 * (1.75 + 6.5 * std::pow(fl / p.fc0, 0.8) * std::pow(p.erup / p.ec0, 0.65));
    }
    E2 = (p.fcc - p.fc0) / p.ecu;
    // Here the parabola's slope has fallen from Ec to E2 and its stress equals fc0 + E2 * epsT, so
    // the two branches meet without a jump or kink. With fc0 = 30, Ec = 30000 and E2 = 0, epsT =
    // 0.002.
    epsT = 2 * p.fc0 / (p.Ec - E2);
    revertToStart();
}

FRPConfinedConcrete02::State FRPConfinedConcrete02::initialState() const {
    const Parameters& p = parameters;
    State state;
    state.epsT0 = p.ft / p.Ec;
    // Tensile strains are negative inside, as ft is: ft = -3, Ec = 30000 and Ets = 1500 give epsT0
    // = -0.0001 and epsTu = -0.0021.
    state.epsTu = p.ft / p.Ets + p.ft / p.Ec;
    state.EtLoad = state.EtRe = state.Eun0 = state.tangent = p.Ec;
    return state;
}

/// Every trial starts from the committed state: a trial past the ultimate strain fails the
/// material only once it is committed.
void FRPConfinedConcrete02::determineState() {
    State& t = trial;
    const State& c = committed;
    const double x = -t.strain;
    t.strain = x;
    if (t.failed)
        return respond(0, noTangent);
    if (x == 0 && c.strain == 0)
        return respond(0, t.tangent);
    const double increment = x - c.strain;
    // Without this exit a zero increment would count as unloading in compress() and record a false
    // turning point.
    if (std::abs(increment) <= 1e-15)
        return;
    if (x >= t.epsPl)
        compress(increment);
    else
        pull(increment);
}

void FRPConfinedConcrete02::compress(double increment) {
    State& t = trial;
    const State& c = committed;
    const double x = t.strain;
    if (x > parameters.ecu) {
        t.failed = true;
        return respond(0, noTangent);
    }
    if (increment > 0) {
        if (t.loadFlag == -1 || c.strain < t.epsPl)
            startReloading();
        t.loadFlag = 1;
    } else {
        if (t.loadFlag == 1)
            startUnloading();
        t.loadFlag = -1;
    }
    if (t.loadFlag == 1) {
        if (t.nUnload == 0)
            envelope(x);
        else
            reload(x);
        return;
    }
    if (t.nUnload == 1)
        t.nRepeat = 1;
    unloadingCurve(x);
}

/// From the committed point, or from the plastic strain after tension; the reloading stress at
/// the return strain deteriorates with the unloading strain and the repeated cycles.
void FRPConfinedConcrete02::startReloading() {
    State& t = trial;
    const State& c = committed;
    if (c.strain < t.epsPl) {
        t.epsRo = t.epsPl;
        t.sigRo = 0;
    } else {
        t.epsRo = c.strain;
        t.sigRo = c.stress;
    }
    // The ratio is 1 after a full unloading to zero stress. The second form needs the sigNew of
    // the previous reloading, so it must come before sigNew is renewed below.
    if (t.nUnload == 1 && t.sigUnEnv != 0)
        t.dropRatio = (t.sigUnEnv - t.sigRo) / t.sigUnEnv;
    else if (t.nUnload >= 2 && t.sigNew != 0)
        t.dropRatio = (t.sigUn - t.sigRo) / t.sigNew;
    const double e = t.epsUnEnv;
    if (t.nUnload == 1) {
        if (e >= 0 && e <= 0.001)
            t.phiRe = 1;
        else if (e > 0.001 && e < 0.002)
            t.phiRe = 1 - 80 * (e - 0.001);
        else
            t.phiRe = 0.92;
    } else if (t.nUnload >= 2) {
        if (t.nRepeat == 1 || t.nRepeat >= 6 || e <= 0.001)
            t.gammaRe = 1;
        else if (e < 0.002)
            t.gammaRe = (0.013 * t.nRepeat - 0.075) * 1000 * (e - 0.001) + 1;
        else
            t.gammaRe = 0.013 * t.nRepeat + 0.925;
        // A shallow unloading damages less. With nRepeat = 2 and e above 0.002, gammaRe = 0.951; a
        // dropRatio of 0.9 gives phiRe = 0.971, and 0.5 would give 1.051, cut to 1 so that sigNew
        // does not exceed sigRe.
        t.phiRe = std::min(t.gammaRe - 0.2 * (t.dropRatio - 1), 1.0);
    }
    t.sigNew = t.phiRe * t.sigRe;
}

void FRPConfinedConcrete02::startUnloading() {
    State& t = trial;
    const State& c = committed;
    // After a return to the envelope nUnload is 0 and becomes 1 either way, which also covers a
    // falling straight branch, where the new stress may be below the old sigUnEnv.
    t.nUnload = c.stress > t.sigUnEnv ? 1 : t.nUnload + 1;
    t.epsUn = c.strain;
    t.sigUn = c.stress;
    if (t.nUnload == 1) {
        t.epsUnEnv = c.strain;
        t.sigUnEnv = t.sigUnEnvCopy = c.stress;
        t.epsRe = t.epsUnEnv;
        t.sigRe = t.sigUnEnv;
    } else if (t.epsRe >= t.epsUn) {
        // The return strain stays but its stress is the reduced one, so the losses multiply: sigRe
        // = 40 with phiRe = 0.92 leaves 36.8 as the start of the next cycle.
        t.sigRe = t.sigNew;
    } else {
        t.epsRe = t.epsUn;
        t.sigRe = t.sigUn;
    }
    // Uses epsPl of the previous cycle, so it must run before updatePlasticStrain(). Only a cycle
    // that both unloaded and reloaded over more than 0.7 of the range counts as a repeat.
    if (t.nUnload >= 2 && t.epsRe != t.epsPl) {
        t.strainRatio = (t.epsUn - t.epsPl) / (t.epsRe - t.epsPl);
        if (t.strainRatio > 0.7 && t.dropRatio > 0.7)
            ++t.nRepeat;
    }
    updatePlasticStrain();
}

void FRPConfinedConcrete02::updatePlasticStrain() {
    const Parameters& p = parameters;
    State& t = trial;
    const double e = t.epsUnEnv;
    if (t.nUnload == 1) {
        // The strength must be in MPa here, hence unitFactor. For 30 MPa the factor is 0.75; both
        // formulas give epsPl = 0.001025 at e = 0.0035, and e = 0.005 gives 0.00215.
        const double factor = 0.87 - 0.004 * p.fc0 * unitFactor;
        if (e > 0 && e <= 0.001)
            t.epsPl = 0;
        else if (e > 0.001 && e < 0.0035)
            t.epsPl = (factor * 1.4 - 0.64) * (e - 0.001);
        else if (e >= 0.0035 && e <= p.ecu)
            t.epsPl = factor * e - 0.0016;
        return;
    }
    if (t.nRepeat == 1 || t.nRepeat >= 6)
        t.omegaBase = 1;
    else if (e >= 0 && e <= 0.001)
        t.omegaBase = 1;
    else if (e > 0.001 && e < 0.0035)
        t.omegaBase = (0.0212 * t.nRepeat - 0.12) * 400 * (e - 0.001) + 1;
    else if (e > 0.0035 && e <= p.ecu)
        t.omegaBase = 0.0212 * t.nRepeat + 0.88;
    // A weight of 1 keeps the old plastic strain, and a lower one moves it toward epsUn: 0.9 with
    // epsUn = 0.005 and epsPl = 0.002 gives 0.0023. The cap stops epsPl from moving back.
    t.omegaPl = std::min(t.omegaBase - 0.25 * (t.strainRatio - 1), 1.0);
    t.epsPl = (1 - t.omegaPl) * t.epsUn + t.omegaPl * t.epsPl;
}

/// A parabola to epsT, then a line to the ultimate strain.
void FRPConfinedConcrete02::envelope(double x) {
    const Parameters& p = parameters;
    trial.toEnvelope = false;
    if (x >= 0 && x <= epsT) {
        const double drop = (p.Ec - E2) * x;
        return respond(p.Ec * x - drop * drop / (4 * p.fc0),
                       p.Ec - (p.Ec - E2) * (p.Ec - E2) * x / (2 * p.fc0));
    }
    if (x > epsT && x <= p.ecu)
        return respond(p.fc0 + E2 * x, E2);
    respond(0, noTangent);
}

/// A * (x^eta - epsPl^eta) + B * (x - epsPl) from the unloading point to the plastic strain.
void FRPConfinedConcrete02::unloadingCurve(double x) {
    const Parameters& p = parameters;
    State& t = trial;
    double E0 = t.epsUn == 0 ? p.Ec : 0.5 * p.fc0 / t.epsUn;
    const double Es = t.epsUn == t.epsPl ? p.Ec : t.sigUn / (t.epsUn - t.epsPl);
    // Held to the secant, the starting slope leaves A's numerator at zero or above, so the curve
    // does not bulge over the chord. pull() later uses Eun0 as a cap on the tension modulus.
    E0 = std::min(E0, Es);
    t.Eun0 = E0;
    const double eta = 350 * t.epsUn + 3;
    const double span = t.epsUn - t.epsPl;
    // A and B follow from two conditions: the stress is sigUn at epsUn, and the slope is E0 at
    // epsPl, where the stress is zero.
    const double A = (t.sigUn - span * E0) / (std::pow(t.epsUn, eta) - std::pow(t.epsPl, eta) -
                                              eta * std::pow(t.epsPl, eta - 1) * span);
    const double B = E0 - eta * std::pow(t.epsPl, eta - 1) * A;
    respond(A * (std::pow(x, eta) - std::pow(t.epsPl, eta)) + B * (x - t.epsPl),
            eta * A * std::pow(x, eta - 1) + B);
}

void FRPConfinedConcrete02::reload(double x) {
    State& t = trial;
    if (x < t.epsRo)
        return;
    if (x > t.epsRe) {
        if (t.toEnvelope) {
            t.nUnload = 0;
            return envelope(x);
        }
        return joinEnvelope(x);
    }
    // Small or shallow unloadings go straight back to the envelope point: with sigUnEnv = 40,
    // reloading from 35 does so because 35 > 34. For later cycles epsJoin == epsUnEnv shows that
    // the previous reloading had the same aim.
    const bool aimAtEnvelope =
        t.epsUnEnv != t.epsRo &&
        (t.epsUnEnv <= 0.001 || (t.nUnload == 1 && t.sigRo > 0.85 * t.sigUnEnv) ||
         (t.nUnload >= 2 && t.sigRo > 0.85 * t.sigUnEnv && t.epsJoin == t.epsUnEnv));
    if (aimAtEnvelope) {
        t.epsJoin = t.epsUnEnv;
        t.toEnvelope = true;
        t.Ere = (t.sigUnEnv - t.sigRo) / (t.epsUnEnv - t.epsRo);
    } else if (t.epsRe != t.epsRo) {
        t.toEnvelope = false;
        t.Ere = (t.sigNew - t.sigRo) / (t.epsRe - t.epsRo);
    }
    respond(t.sigRo + t.Ere * (x - t.epsRo), t.Ere);
}

/// A parabola through the return point with the reloading slope there, tangent to the envelope
/// where it joins it: to the parabolic branch when it can, else to the straight one.
void FRPConfinedConcrete02::joinEnvelope(double x) {
    const Parameters& p = parameters;
    State& t = trial;
    const double soft = (p.Ec - E2) * (p.Ec - E2);
    // Height of the return point over the straight branch, negative when it lies below.
    const double J = t.sigNew - p.fc0 - E2 * t.epsRe;
    double D = 0;
    double f = 0;
    bool joined = false;
    if (epsT > t.epsUnEnv) {
        D = ((t.Ere * t.epsRe - t.sigNew) * soft + p.fc0 * (p.Ec - t.Ere) * (p.Ec - t.Ere)) /
            ((t.sigNew - p.Ec * t.epsRe) * 4 * p.fc0 + soft * t.epsRe * t.epsRe);
        f = t.Ere - 2 * D * t.epsRe;
        t.epsJoin = (p.Ec - f) / (soft / (2 * p.fc0) + 2 * D);
        joined = !(t.epsJoin >= epsT && J != 0);
    }
    if (!joined) {
        // A return point on the straight branch itself joins it there.
        if (J == 0) {
            t.nUnload = 0;
            return envelope(x);
        }
        // This D makes parabola and line touch at a single point. With Ere = 10000, E2 = 1000 and
        // J = -2, D = -1.0125e7 and the join lies 0.00044 past epsRe.
        D = (t.Ere - E2) * (t.Ere - E2) / (4 * J);
        f = t.Ere - 2 * D * t.epsRe;
        t.epsJoin = (E2 - f) / (2 * D);
    }
    const double g = t.sigNew - D * t.epsRe * t.epsRe - f * t.epsRe;
    if (x <= t.epsJoin)
        return respond(D * x * x + f * x + g, 2 * D * x + f);
    t.nUnload = 0;
    envelope(x);
}

void FRPConfinedConcrete02::pull(double increment) {
    State& t = trial;
    const State& c = committed;
    const double x = t.strain;
    if (x <= t.epsTu + t.epsPl || std::abs(t.EtRe) < 1) {
        // Tension is lost for good.
        t.EtRe = t.EtLoad = 0;
        return respond(0, noTangent);
    }
    if (increment > 0) {
        if (t.loadFlag == -1) {
            // Past the peak the way back is the secant to epsPl: a stress of -1.5 at 0.0011 beyond
            // epsPl gives a modulus of about 1364. The next stretching climbs the same line.
            if (c.strain <= t.epsPl + t.epsT0 && c.strain != t.epsPl)
                t.EtRe = -c.stress / (t.epsPl - c.strain);
            t.EtLoad = t.EtRe;
        }
        t.loadFlag = 1;
        return respond(t.EtRe * (x - t.epsPl), t.EtRe);
    }
    t.loadFlag = -1;
    t.EtLoad = std::min(t.EtLoad, t.Eun0);
    // Where the line of slope EtLoad meets the softening line, which still ends at epsTu. With
    // epsTu = -0.0021, Ets = 1500 and EtLoad = 1364 it is -0.0011, so stretching resumes at the
    // point it left.
    t.epsT0 = t.epsTu / (t.EtLoad / parameters.Ets + 1);
    tensionBranch(x - t.epsPl);
}

void FRPConfinedConcrete02::tensionBranch(double y) {
    const State& t = trial;
    if (y >= t.epsT0 && y <= 0)
        return respond(t.EtLoad * y, t.EtLoad);
    if (y > t.epsTu && y < t.epsT0)
        return respond(t.epsT0 * t.EtLoad - (y - t.epsT0) * parameters.Ets, -parameters.Ets);
    respond(0, noTangent);
}

// Values print with the inner signs, so the stress is the opposite of getStress().
void FRPConfinedConcrete02::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "FRPConfinedConcrete02 tag: " << getTag() << "\n";
    stream << "  fc0: " << p.fc0 << "\n";
    stream << "  Ec: " << p.Ec << "\n";
    stream << "  ec0: " << p.ec0 << "\n";
    stream << "  Ets: " << p.Ets << "\n";
    stream << "  ft: " << p.ft << "\n";
    stream << "  stress: " << trial.stress << " tangent: " << trial.tangent << "\n";
}

int FRPConfinedConcrete02::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The order of the fields is the layout of the record for both directions. The parameters
    // travel with their signs already changed, together with the values derived from them, so the
    // receiver must not change the signs again.
    const int result = transferRecord(
        io, {.receive = "recv data"}, tagField(), p.fc0, p.Ec, p.tfrp, p.Efrp, p.erup, p.R, p.Ets,
        p.ft, fl, p.ec0, p.fcc, p.ecu, E2, epsT, p.Unit, unitFactor, c.epsT0, c.epsTu, c.EtLoad,
        c.EtRe, c.nUnload, c.nRepeat, c.loadFlag, c.Ere, c.epsUnEnv, c.sigUnEnv, c.sigUnEnvCopy,
        c.epsJoin, c.epsUn, c.sigUn, c.epsRo, c.sigRo, c.epsRe, c.sigRe, c.dropRatio, c.phiRe,
        c.gammaRe, c.sigNew, c.strainRatio, c.omegaPl, c.omegaBase, c.epsPl, c.toEnvelope, c.failed,
        c.point(), c.Eun0);
    report(io.pick("sendSelf\n", "recvSelf\n"));
    return result;
}

} // namespace velmora
