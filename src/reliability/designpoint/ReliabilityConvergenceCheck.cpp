/*
 * Decides whether the design-point search has converged, from the size of g and from how well u
 * lines up with the gradient. The base class does the scaling, logging and return codes, and the
 * derived classes supply the measure of alignment.
 */
#include "reliability/designpoint/ReliabilityConvergenceCheck.h"

#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velmora {

TwoCriteriaConvergenceCheck::TwoCriteriaConvergenceCheck(double e1, double e2, double scaleValue,
                                                         int printFlag)
    : e1(e1), e2(e2), scaleValue(scaleValue), printFlag(printFlag), fixedScale(scaleValue != 0.0),
      log("ConvergenceCheckLog.txt", std::ios::trunc) {}

double TwoCriteriaConvergenceCheck::scaled(double g, const char* message) const {
    // A scale of zero means that none is set, and the plain |g| is then compared with e1.
    if (scaleValue != 0.0)
        return std::fabs(g / scaleValue);
    report(message);
    return std::fabs(g);
}

int TwoCriteriaConvergenceCheck::check(const Vector& u, double g, const Vector& gradG) {
    check2 = stationarity(u, gradG);
    check1 = scaled(g, scaleMessage());
    char line[96];
    std::snprintf(line, sizeof line, "check1=(%11.3e), check2=(%10.3e), dist=%16.14f", check1,
                  check2, u.Norm());
    if (printFlag != 0)
        report(line, "\n");
    if (log) {
        log << line << "\n";
        log.flush();
    }
    const bool first = check1 < e1, second = check2 < e2;
    if (first && second)
        return 1;
    // Here -1 means that g is still too large, -2 that the alignment is still poor, and -3 both.
    if (second)
        return -1;
    return first ? -2 : -3;
}

double TwoCriteriaConvergenceCheck::getCriteriaValue(int which) const {
    if (which == 1)
        return check1;
    if (which == 2)
        return check2;
    report(className(), "::getCriteriaValue() -- ", "\n", " criterium number ", which,
           " does not exist!", "\n");
    return 0.0;
}

int TwoCriteriaConvergenceCheck::setScaleValue(double value) {
    // A non-zero scale given at construction wins: later values are ignored, yet the return is
    // still 0.
    if (!fixedScale)
        scaleValue = value;
    return 0;
}

int TwoCriteriaConvergenceCheck::checkG(double g) {
    // check2 keeps the value of the last full check.
    check1 = scaled(g, scaleMessageOfCheckG());
    return check1 < e1 ? 1 : -1;
}

double StandardReliabilityConvergenceCheck::stationarity(const Vector& u,
                                                         const Vector& gradG) const {
    Vector perpendicular = u;
    const double squared = gradG.dot(gradG);
    if (squared > 0.0)
        perpendicular.addVector(1.0, gradG, -gradG.dot(u) / squared);
    // The floor of 1 makes the measure absolute near the origin, where a ratio to |u| would blow
    // up.
    return perpendicular.Norm() / std::max(u.Norm(), 1.0);
}

double OptimalityConditionReliabilityConvergenceCheck::stationarity(const Vector& u,
                                                                    const Vector& gradG) const {
    const double distance = u.Norm(), norm = gradG.Norm();
    if (distance == 0.0 || norm == 0.0)
        return 1.0;
    // One minus |cos| of the angle: u = (3, 4) with gradient (0, -2) gives 1 - 4 / 5 = 0.2.
    return 1.0 - std::fabs(gradG.dot(u) / norm) / distance;
}

} // namespace velmora
