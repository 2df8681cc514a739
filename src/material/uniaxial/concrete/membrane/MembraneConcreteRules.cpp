/*
 * Finds the stress and tangent of a cyclic concrete law for one trial strain, with compression
 * negative. A run derives the softening coefficient zeta from the perpendicular strain, picks a
 * branch from the loading state and the strain step since the committed state, and last
 * differentiates the envelope stress through zeta. The trial state must enter with the loading
 * state and reversal points of the committed point, because the branches read them there. A branch
 * that ends hands over by calling the next one, which overwrites the stress and tangent.
 */
#include "material/uniaxial/concrete/membrane/MembraneConcreteRules.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

namespace {

constexpr double crackingStrain = 0.00008;
// Share of the peak stress that the descending branch keeps as its plateau. Path six also uses it
// as a share of ft, for the small compression at a third of the tensile reversal strain.
constexpr double plateauShare = 0.2;
constexpr double descendingShare = 0.8; ///< of the unloading slope from the descending branch
constexpr double secantShare = 0.93;    ///< of the reloading secant after a descending reversal
constexpr int iterationLimit = 50;
constexpr double tolerance = 0.0001;

} // namespace

// The arguments are kept as references and must outlive this object. As fpc and epsc0 are both
// negative, the moduli are positive: fpc = -30 and epsc0 = -0.002 give Ec = 30000, the initial
// slope of the undamaged parabola, and ft = 0.31 sqrt(30) = 1.70.
MembraneConcreteRules::MembraneConcreteRules(const MembraneConcreteVariant& variant,
                                             const MembraneConcreteParameters& parameters,
                                             const MembraneWallVariables& wall,
                                             const State& committed, State& trial)
    : variant(variant), parameters(parameters), wall(wall), committed(committed), trial(trial),
      Ec(2 * parameters.fpc / parameters.epsc0),
      E1(variant.hysteresisFactor * parameters.fpc / parameters.epsc0),
      ft(0.31 * std::sqrt(-parameters.fpc)) {}

void MembraneConcreteRules::run() {
    soften();
    determineTrialState(trial.strain - committed.strain);
    computePerpendicularDerivative();
}

// zeta = zetaFactor 5.8 / sqrt(-fpc (1 + k e1)) times the angle's factors, within [0.25, 0.9].
void MembraneConcreteRules::soften() {
    double factor = 1;
    double k = 400 / wall.softeningVariable;
    // An angle of 12 gives the factors 0.5 and 0.08 * 2 + 1.15 = 1.31, so zeta is scaled by 0.655.
    // From 24 on the first factor is zero or negative and zeta ends at its lower limit.
    if (variant.softenedByAngle) {
        const double beta = std::abs(wall.softeningVariable);
        const double angleFactor = 1 - beta / 24;
        const double wFactor = (0.09 * beta - 1) * beta / 6 + 1.15;
        factor = angleFactor * wFactor;
        k = 400;
    }
    const double e1 = wall.perpendicularStrain;
    dZeta = 0;
    // Without perpendicular tension there is no softening, and zeta is 1 rather than the 0.9 that
    // bounds the formula. The negated comparison sends a NaN strain here too.
    if (!(e1 > 0)) {
        trial.zeta = 1;
        return;
    }
    const double spread = 1 + k * e1;
    double zeta = wall.zetaFactor * 5.8 / std::sqrt(-parameters.fpc * spread) * factor;
    if (zeta >= 0.9)
        zeta = 0.9;
    if (zeta <= 0.25)
        zeta = 0.25;
    trial.zeta = zeta;
    // Zeta varies with the inverse root of the spread. At a limit it no longer moves with the
    // strain, so the derivative stays zero; the exact comparison works because the clamps assign
    // these same constants. For fpc = -30, k = 400, e1 = 0.01 and both factors 1, the spread is 5,
    // zeta 0.474 and the derivative about -18.9.
    if (zeta != 0.9 && zeta != 0.25)
        dZeta = -0.5 * k * zeta / spread;
}

void MembraneConcreteRules::envelope() {
    State& t = trial;
    const double fpc = parameters.fpc;
    const double epsc0 = parameters.epsc0;
    const double zeta = t.zeta;
    const double x = t.strain;
    const double peakStrain = zeta * epsc0;
    const double e = x / peakStrain;
    const double P = peak();
    if (peakStrain <= x && x < 0) {
        t.loadingState = State::AscendingEnvelope;
        const double parabola = P * (2 * e - e * e);
        // Both sides are negative, so this holds up to 84 % of the peak's magnitude, which is e =
        // 0.6, as 2 * 0.6 - 0.36 = 0.84. The line E1 x meets the parabola there if
        // hysteresisFactor is 1.4 D.
        onStraightPart = variant.linearStart && parabola >= 0.84 * P;
        if (onStraightPart) {
            t.tangent = E1;
            t.stress = E1 * x;
        } else {
            t.stress = parabola;
            t.tangent = wall.D * Ec * (1 - e);
        }
    } else if (x < peakStrain) {
        t.loadingState = State::DescendingEnvelope;
        const double n = wall.descendingExponent;
        // u runs from 0 at the peak to 1 at x = 4 epsc0. With zeta = 0.5 the span is 7, and for n
        // = 2 the plateau begins where u^2 = 0.8, at e = 7.26.
        const double span = 4 / zeta - 1;
        const double u = (e - 1) / span;
        t.stress = P * (1 - std::pow(u, n));
        t.tangent = -n * wall.D * fpc * std::pow(u, n - 1) / (epsc0 * span);
        // Stresses are negative here, so the greater one is the weaker one. The exact zero tangent
        // also tells computePerpendicularDerivative that the strain is on the plateau.
        if (t.stress > plateauShare * P) {
            t.stress = plateauShare * P;
            t.tangent = 0;
        }
    } else if (x <= crackingStrain) {
        t.loadingState = State::Uncracked;
        // 3875 * 0.00008 = 0.31, so this line reaches ft at the cracking strain, where the cracked
        // branch starts. Changing one of these numbers alone would open a jump in the stress.
        t.tangent = 3875 * std::sqrt(-fpc);
        t.stress = t.tangent * x;
    } else {
        t.loadingState = State::Cracked;
        t.stress = ft * std::pow(crackingStrain / x, 0.4);
        t.tangent = -0.4 * ft * std::pow(crackingStrain, 0.4) * std::pow(x, -1.4);
    }
}

// The loading state read here is still that of the committed point. A fresh state holds None and
// takes its branch from the envelope first. On a compression branch a zero step counts as a
// reversal, and path five then returns the committed stress.
void MembraneConcreteRules::determineTrialState(double delta) {
    State& t = trial;
    if (t.loadingState == State::None)
        envelope();
    switch (t.loadingState) {
    case State::AscendingEnvelope:
    case State::DescendingEnvelope:
        if (delta < 0)
            envelope();
        else
            leaveCompressionEnvelope(t.loadingState);
        break;
    case State::Uncracked: envelope(); break;
    case State::Cracked:
        if (delta > 0) {
            envelope();
            break;
        }
        t.loadingState = State::PathSix;
        t.reverseFromFourStrain = committed.strain;
        t.reverseFromFourStress = committed.stress;
        [[fallthrough]];
    case State::PathSix:
        // Zero means that no compressive reversal has been recorded, so there is no secant to
        // intersect; pathSix then goes over to the envelope beyond its point C.
        if (t.reloadPath != 0)
            approachSix();
        pathSix();
        break;
    case State::PathFive:
        approachFive();
        pathFive();
        if (delta < 0) {
            if (t.approachFiveToComStrain > t.strain)
                envelope();
        } else {
            tensionCheck();
        }
        break;
    case State::PathSeven:
        pathSeven();
        // Path five also has zero stress at the intercept strain, so the change to it is
        // continuous. A large step may pass the approach strain as well, and then the envelope
        // takes over within the same step.
        if (delta < 0 && t.interceptStrain > t.strain) {
            t.loadingState = State::PathFive;
            pathFive();
            approachFive();
            if (t.approachFiveToComStrain > t.strain)
                envelope();
        }
        break;
    default:
        theErrorStream << " " << variant.name
                       << "::determineTrialState -- impropter TloadingState: " << t.loadingState
                       << "\n";
    }
}

// A reversal on the compression envelope starts path five, at the slope E1 from the ascending
// branch and 0.8 E1 from the descending one.
void MembraneConcreteRules::leaveCompressionEnvelope(int path) {
    State& t = trial;
    t.reloadPath = path;
    const double slope = path == 1 ? E1 : descendingShare * E1;
    if (path == 1) {
        t.reverseFromOneStrain = committed.strain;
        t.reverseFromOneStress = committed.stress;
    } else {
        t.reverseFromTwoStrain = committed.strain;
        t.reverseFromTwoStress = committed.stress;
    }
    // The keys hold the softening but not the reversal point, so a new reversal must clear them.
    // Zeta from soften is at least 0.25, so a cleared key does not match.
    t.fiveKey = {};
    t.sixKey = {};
    t.loadingState = State::PathFive;
    // Where the unloading line crosses zero stress: from -15 at a strain of -0.001 with a slope of
    // 30000 this is -0.0005. Path seven starts its tension line there.
    t.interceptStrain = committed.strain - committed.stress / slope;
    approachFive();
    pathFive();
    tensionCheck();
}

void MembraneConcreteRules::tensionCheck() {
    if (trial.stress > 0) {
        trial.loadingState = State::PathSeven;
        pathSeven();
    }
}

void MembraneConcreteRules::pathFive() {
    State& t = trial;
    if (t.reloadPath == 1) {
        t.tangent = E1;
        t.stress = t.reverseFromOneStress + E1 * (t.strain - t.reverseFromOneStrain);
    } else if (t.reloadPath == 2) {
        t.tangent = descendingShare * E1;
        t.stress = t.reverseFromTwoStress + t.tangent * (t.strain - t.reverseFromTwoStrain);
    } else {
        theErrorStream << " " << variant.name
                       << "::pathFive -- improper reloadPath : " << t.reloadPath << "\n";
    }
}

// The line of path five and the secant of path six depend on the reversal and the softening
// only, so that an approach strain is found again only when one of them has changed.
void MembraneConcreteRules::approachFive() {
    if (trial.fiveKey == currentKey())
        return;
    findApproachFive();
    trial.fiveKey = currentKey();
}

void MembraneConcreteRules::approachSix() {
    if (trial.sixKey == currentKey())
        return;
    findApproachSix();
    trial.sixKey = currentKey();
}

std::optional<double> MembraneConcreteRules::descendingIntersection(double k, double b,
                                                                    const char* disjoint) const {
    const double fpc = parameters.fpc;
    const double epsc0 = parameters.epsc0;
    const double zeta = trial.zeta;
    const double n = wall.descendingExponent;
    const double P = peak();
    const double span = 4 / zeta - 1;
    // Envelope minus line. The plateau is left out, so the root may lie where the plateau cuts the
    // curve off; the callers therefore compare its stress with the plateau.
    const auto residual = [&](double x) {
        return P * (1 - std::pow((x / (zeta * epsc0) - 1) / span, n)) - (k * x + b);
    };
    const auto slope = [&](double x) {
        return -n * wall.D * fpc * std::pow(x / (zeta * epsc0) - 1, n - 1) /
                   (std::pow(span, n) * epsc0) -
               k;
    };
    double x = 1.5 * zeta * epsc0;
    int count = 0;
    // At the peak strain the line is already more compressive than the peak, so the descending
    // branch is not searched. Setting the count to the limit skips the loop and returns nothing.
    if (P > k * zeta * epsc0 + b) {
        if (disjoint)
            theErrorStream << " " << variant.name << disjoint;
        count = iterationLimit;
    }
    while (std::abs(residual(x)) > tolerance && count < iterationLimit) {
        x -= residual(x) / slope(x);
        ++count;
    }
    if (count == iterationLimit)
        return std::nullopt;
    return x;
}

void MembraneConcreteRules::findApproachFive() {
    State& t = trial;
    const char* name = variant.name;
    double k = 0;
    double b = 0;
    if (t.reloadPath == 1) {
        k = E1;
        b = t.reverseFromOneStress - k * t.reverseFromOneStrain;
    } else if (t.reloadPath == 2) {
        k = descendingShare * E1;
        b = t.reverseFromTwoStress - k * t.reverseFromTwoStrain;
    } else {
        theErrorStream << " " << name << "::getApproachFiveToComStrain -- improper reloadPath! \n";
    }
    const double plateau = plateauShare * peak();
    double result = 0;
    double fiveToOneStrain = 0;
    double fiveToTwoStrain = 0;
    // The line meets the parabola where x^2 + p x + q = 0.
    const double p = (k - wall.D * E1) * parabolaScale();
    const double q = b * parabolaScale();
    const double disc = p * p - 4 * q;
    const bool rooted = disc >= 0;
    if (rooted)
        fiveToOneStrain = -p / 2 - std::sqrt(disc) / 2;
    else
        theErrorStream << " " << name
                       << "::getApproachFiveToComStrain -- can not get root of equation: "
                          "sqrt(x) x<0! \n";
    // The reversal is compared with the current peak, which moves with zeta. With checksPeak, D =
    // 1 and fpc = -30, a reversal at -20 on the ascending branch rejoins at its own strain while
    // zeta is 0.9 (peak -27). At zeta = 0.5 (peak -15) the parabola short of the peak is tried
    // first, then the descending branch, then the plateau.
    if (reversedBelowPeak()) {
        result = t.reverseFromOneStrain;
    } else if (rooted && fiveToOneStrain > peakStrain()) {
        result = fiveToOneStrain;
    } else if (const std::optional<double> x = descendingIntersection(
                   k, b,
                   "::getApproachFiveToComStrain -- No intersection of reloading path with "
                   "descending branch! \n")) {
        fiveToTwoStrain = *x;
        result = k * *x + b <= plateau ? *x : (plateau - b) / k;
    } else {
        theErrorStream << " " << name
                       << "::getApproachFiveToComStrain -- overflow the iteration limit! \n";
        result = (plateau - b) / k;
    }
    t.approachFiveToComStrain = result;
    if (result != 0)
        return;
    theErrorStream << " " << name
                   << "::getApproachFiveToComStrain -- can not get approachFiveToComStrain! \n";
    theErrorStream << " approachFiveToComStrain = " << result << "\n";
    theErrorStream << " reloadPath = " << t.reloadPath << "\n";
    theErrorStream << " zeta = " << t.zeta << "\n";
    theErrorStream << " reverseFromOneStrain = " << t.reverseFromOneStrain << "\n";
    theErrorStream << " reverseFromOneStress = " << t.reverseFromOneStress << "\n";
    if (variant.checksPeak) {
        theErrorStream << " reverseFromTwoStrain = " << t.reverseFromTwoStrain << "\n";
        theErrorStream << " reverseFromTwoStress = " << t.reverseFromTwoStress << "\n";
    }
    theErrorStream << " fiveToOneStrain = " << fiveToOneStrain << "\n";
    if (variant.checksPeak)
        theErrorStream << " fiveToTwoStrain = " << fiveToTwoStrain << "\n";
}

// The secant of the compressive reversal, s x, meets the parabola at zeta epsc0^2 (D E1 - s) /
// (D fpc).
void MembraneConcreteRules::findApproachSix() {
    State& t = trial;
    double s = 0;
    if (t.reloadPath == 1)
        s = t.reverseFromOneStress / t.reverseFromOneStrain;
    else if (t.reloadPath == 2)
        s = secantShare * t.reverseFromTwoStress / t.reverseFromTwoStrain;
    else
        theErrorStream << " " << variant.name
                       << "::getApproachSixToComStrain -- improper reloadPath! \n";
    const double plateau = plateauShare * peak();
    double result = 0;
    // Dividing by x removes the common root at zero and leaves a linear equation. With D = zeta =
    // 1, fpc = -30, epsc0 = -0.002, E1 = 30000 and s = 22500 the strain is -0.001, where the
    // parabola and the secant both give -22.5.
    const double ascending = (wall.D * E1 - s) * parabolaScale();
    if (reversedBelowPeak()) {
        result = t.reverseFromOneStrain;
    } else if (ascending > peakStrain()) {
        result = ascending;
    } else if (const std::optional<double> x = descendingIntersection(s, 0, nullptr)) {
        result = s * *x <= plateau ? *x : plateau / s;
    } else {
        theErrorStream << " " << variant.name
                       << "::getApproachSixToComStrain -- overflow the iteration limit! \n";
        result = plateau / s;
    }
    t.approachSixToComStrain = result;
    if (result == 0)
        theErrorStream << " " << variant.name
                       << "::getApproachSixToComStrain -- can not get approachSixToComStrain! \n";
}

// From the tensile reversal (e4, s4) through (e4/3, -0.2 ft) and the point C of the softened
// parabola at 0.8 s4 - 1.5 ft, then toward the last compressive reversal.
void MembraneConcreteRules::pathSix() {
    State& t = trial;
    const double e4 = t.reverseFromFourStrain;
    const double s4 = t.reverseFromFourStress;
    const double er = e4 / 3;
    const double sC = 0.8 * s4 - 1.5 * ft;
    // Inverts zeta fpc (2 e - e^2) = sC. For fpc = -30, zeta = 1 and s4 = ft = 1.70, sC is -1.19,
    // the ratio 0.960 and eC = 0.02 epsc0. A negative ratio means that sC lies beyond the peak; eC
    // then stays 0.
    const double ratio = 1 - sC / (t.zeta * parameters.fpc);
    double eC = 0;
    if (ratio >= 0)
        eC = t.zeta * parameters.epsc0 * (1 - std::sqrt(ratio));
    else
        theErrorStream << " " << variant.name << "::pathSix -- can not get epslonC \n";
    const double x = t.strain;
    // Neighbouring pieces share their end points, -0.2 ft at er and sC at eC. The direction of the
    // step plays no part, so going back retraces them until the strain passes e4 and the envelope
    // resumes.
    if (x > e4) {
        envelope();
    } else if (x > er) {
        t.tangent = (plateauShare * ft + s4) / (e4 - er);
        t.stress = s4 + t.tangent * (x - e4);
    } else if (x > eC) {
        t.tangent = (plateauShare * ft + sC) / (eC - er);
        t.stress = -plateauShare * ft + t.tangent * (x - er);
    } else if (t.reloadPath == 1 || t.reloadPath == 2) {
        if (t.reloadPath == 1)
            t.tangent = (t.reverseFromOneStress - sC) / (t.reverseFromOneStrain - eC);
        else
            t.tangent = secantShare * (t.reverseFromTwoStress - sC) / (t.reverseFromTwoStrain - eC);
        t.stress = sC + t.tangent * (x - eC);
        if (x < t.approachSixToComStrain)
            envelope();
    } else {
        envelope();
    }
}

void MembraneConcreteRules::pathSeven() {
    State& t = trial;
    const double x = t.strain;
    // The line aims at the last tensile reversal, or at the cracking point if there is none beyond
    // it. In the latter case an intercept of -0.0005 gives the tangent ft / 0.00058.
    const bool reversedInTension = t.reverseFromFourStrain > crackingStrain;
    const double target = reversedInTension ? t.reverseFromFourStrain : crackingStrain;
    const double stress = reversedInTension ? t.reverseFromFourStress : ft;
    if (x > target) {
        envelope();
        return;
    }
    t.tangent = stress / (target - t.interceptStrain);
    t.stress = t.tangent * (x - t.interceptStrain);
}

// The derivative of the envelope's stress through zeta: on the parabola D fpc e^2, on the
// descending branch D fpc (1 - u^n) - P n u^(n-1) du/dzeta, each times dzeta/de1. Elsewhere the
// stress is taken as independent of the perpendicular strain.
void MembraneConcreteRules::computePerpendicularDerivative() {
    State& t = trial;
    t.perpendicularDerivative = 0;
    if (dZeta == 0)
        return;
    const double fpc = parameters.fpc;
    const double D = wall.D;
    const double zeta = t.zeta;
    const double e = t.strain / (zeta * parameters.epsc0);
    if (t.loadingState == State::AscendingEnvelope) {
        if (!onStraightPart)
            t.perpendicularDerivative = D * fpc * e * e * dZeta;
    } else if (t.loadingState == State::DescendingEnvelope && t.tangent != 0) {
        const double n = wall.descendingExponent;
        const double span = 4 / zeta - 1;
        const double u = (e - 1) / span;
        // The strain is held fixed while e and the span change: de/dzeta = -e / zeta and
        // dspan/dzeta = -4 / zeta^2.
        const double du = -e / (zeta * span) + 4 * (e - 1) / (zeta * zeta * span * span);
        const double dStress =
            D * fpc * (1 - std::pow(u, n)) - peak() * n * std::pow(u, n - 1) * du;
        t.perpendicularDerivative = dStress * dZeta;
    }
}

} // namespace velmora
