/*
 * Follows a Menegotto-Pinto curve between a reversal point and a corner ahead of it, then
 * amplifies the force for the rotation of the fingers. Stiffness, yield force and yield strain are
 * derived from the parameters, on construction and again on receipt. A change of loading direction
 * first fixes a new reversal point and corner from the committed state, and only then is the curve
 * evaluated. The curve runs on forces without amplification, so a reversal strips it from the
 * committed stress.
 */
#include "material/uniaxial/device/Cast.h"

#include "core/Error.h"
#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

const CastParameters& checked(const CastParameters& p) {
    // With b at 1 the hardening line is parallel to the elastic one, and K - Esh, the divisor of
    // both corner strains, is zero.
    if (p.b == 1)
        fatalError("Cast::Cast -- b must not be 1\n");
    if (p.a2 == 0)
        fatalError("Cast::Cast -- a2 must not be 0\n");
    return p;
}

// Zero has no sign here, so a point at zero strain or zero stress is not amplified.
bool haveSameSign(double a, double b) {
    return (a > 0 && b > 0) || (a < 0 && b < 0);
}

} // namespace

Cast::Cast(int tag, const Parameters& parameters) : UniaxialLaw(tag, checked(parameters)) {
    // initialState reads K and yieldStrain, so they must be set before the state is reset.
    derive();
    revertToStart();
}

void Cast::derive() {
    const auto& p = parameters;
    K = p.NLegs * p.bo * p.E / 6 * std::pow(p.h / p.L, 3);
    Py = p.NLegs * p.bo * p.h * p.h * p.Fy / (4 * p.L);
    yieldStrain = Py / K;
}

Cast::State Cast::initialState() const {
    State state;
    state.tangent = K;
    state.strainMin = -yieldStrain;
    state.strainMax = yieldStrain;
    return state;
}

/// The committed stress without the amplification that it carries when it has the sign of its
/// strain.
double Cast::reversalStress() const {
    if (haveSameSign(committed.strain, committed.stress))
        return std::cos(2 * committed.strain / parameters.L) * committed.stress;
    return committed.stress;
}

void Cast::determineState() {
    const auto& p = parameters;
    const double strain = trial.strain;
    const double increment = strainIncrement();
    const double Esh = p.b * K;
    const double ey = yieldStrain;
    State& t = trial;

    if (t.loadDir == State::unloaded) {
        // A step this small picks no direction: the law stays unloaded, with the elastic tangent.
        if (std::abs(increment) < 2.220446049250313e-15) {
            respond(0, K);
            return;
        }
        t.strainMax = ey;
        t.strainMin = -ey;
        const double direction = increment < 0 ? -1 : 1;
        t.loadDir = increment < 0 ? State::towardNegative : State::towardPositive;
        t.strainAsym = t.strainPl = direction * ey;
        t.stressAsym = direction * Py;
    }

    if (t.loadDir == State::towardNegative && increment > 0) {
        t.loadDir = State::towardPositive;
        // Measures the new strain against the span of the branch being left, so it must be taken
        // before strainAsym is replaced.
        const double ratio = (strain - committed.strainRev) / (t.strainAsym - committed.strainRev);
        t.strainRev = committed.strain;
        t.stressRev = reversalStress();
        if (t.strainMin > committed.strain)
            t.strainMin = committed.strain;
        const double x = std::abs(ratio) > 1 ? t.strainMax : ey;
        const double shift = 1 + p.a3 * std::pow((x - t.strainMin) / (2 * p.a2 * ey), 0.8);
        // The corner is where the elastic line through the reversal point meets the shifted
        // hardening line. With K 100, Esh 10, ey 0.01, Py 1, shift 1 and a reversal at strain
        // -0.02 and stress -1.1, it lies at strain 0 and stress 0.9.
        t.strainAsym =
            (Py * shift - Esh * ey * shift - t.stressRev + K * committed.strain) / (K - Esh);
        t.stressAsym = Py * shift + Esh * (t.strainAsym - ey * shift);
        t.strainPl = t.strainMax;
    } else if (t.loadDir == State::towardPositive && increment < 0) {
        t.loadDir = State::towardNegative;
        t.strainRev = committed.strain;
        t.stressRev = reversalStress();
        if (committed.strain > t.strainMax)
            t.strainMax = committed.strain;
        const double shift = 1 + p.a1 * std::pow((t.strainMax + ey) / (2 * p.a2 * ey), 0.8);
        t.strainAsym =
            (-Py * shift + Esh * ey * shift - t.stressRev + K * committed.strain) / (K - Esh);
        t.stressAsym = -Py * shift + Esh * (t.strainAsym + ey * shift);
        t.strainPl = t.strainMin;
    }

    // xi is the distance of the corner from the last plastic strain in yield strains. At zero R
    // equals R0; with positive R0, cR1 and cR2 it falls as xi grows, which rounds the bend.
    const double xi = std::abs((t.strainPl - t.strainAsym) / ey);
    const double R = p.R0 * (1 - p.cR1 * xi / (p.cR2 + xi));
    const double span = t.strainAsym - t.strainRev;
    const double rise = t.stressAsym - t.stressRev;
    const double normal = (strain - t.strainRev) / span;
    const double dum1 = 1 + std::pow(std::abs(normal), R);
    const double dum2 = std::pow(dum1, 1 / R);
    const double stress = (p.b * normal + (1 - p.b) * normal / dum2) * rise + t.stressRev;
    const double tangent = (p.b + (1 - p.b) / (dum1 * dum2)) * rise / span;

    if (haveSameSign(strain, stress)) {
        const double theta = 2 * strain / p.L;
        const double c = std::cos(theta);
        // The tangent is the derivative of stress / cos(theta), so its second term carries the
        // change of the cosine with strain.
        respond(stress / c, tangent / c + stress * 2 * std::sin(theta) / (p.L * c * c));
    } else {
        respond(stress, tangent);
    }
}

void Cast::Print(VLM_Stream& stream, int) {
    stream << "Cast Fuse tag: " << getTag() << "\n";
    stream << "  Finger Yield Strength: " << parameters.Fy << "\n";
    stream << "  Finger height: " << parameters.h << "\n";
    stream << "  Number of fingers: " << parameters.NLegs << "\n";
    stream << "  Finger Length: " << parameters.L << "\n";
}

int Cast::transfer(Transfer& io) {
    Parameters& p = parameters;
    State& c = committed;
    // The derived values are sent for the reader of the record and found anew on receipt.
    const int result = transferRecord(
        io, {}, tagField(), p.NLegs, p.bo, p.h, p.Fy, p.E, p.L, p.b, p.R0, p.cR1, p.cR2, p.a1, p.a2,
        p.a3, p.a4, c.strainMin, c.strainMax, c.strainPl, c.strainAsym, c.stressAsym, c.strainRev,
        c.stressRev, c.loadDir, c.strain, c.stress, c.tangent, double{Py}, double{K},
        double{yieldStrain}, double{-yieldStrain});
    if (result == 0 && io.receiving())
        derive();
    return result;
}

} // namespace velmora
