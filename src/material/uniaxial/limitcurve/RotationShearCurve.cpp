/*
 * Decides when a column fails by shear or by rotation, and fixes the residual shear and slope it
 * has from then on. A check stores the magnitudes of the watched element's axial force and moment,
 * then compares shear and rotation with their limits. The limit functions use those stored values,
 * so they must run after the reading. The check that reaches a limit gives state 1, and later ones
 * give 2 until revertToStart.
 */
#include "material/uniaxial/limitcurve/RotationShearCurve.h"

#include "core/Error.h"
#include "domain/Domain.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int RotationShearCurve::checkElementState(double springForce) {
    const Parameters& p = parameters;
    const double V = std::abs(springForce);
    if (!watched.find(*domain))
        return velmora::fail(-1, "RotationShearCurve::checkElementState - no element with tag ",
                             p.eleTag, "\n");
    // A minimum of 0 accepts a vector of any length, so null means no usable response, and a
    // vector that is too short gets its own fatal error below.
    const Vector* f = watched.localForce(0);
    if (!f)
        return velmora::fail(-1, "RotationShearCurve::checkElementState - element ", p.eleTag,
                             " gives no localForce response\n");
    if (f->Size() < 3)
        fatalError("FATAL ERROR RotationShearCurve -- unable to assign force vector\n\n");
    P = std::abs((*f)(0));
    M = std::abs((*f)(2));
    double rotation = 0;
    if (!trialDispDifference(*domain, p.ndI, p.ndJ, p.rotAxis - 1, rotation))
        return velmora::fail(-1, "RotationShearCurve::checkElementState - nodes ", p.ndI, " and ",
                             p.ndJ, " do not give the rotation of dof ", p.rotAxis, "\n");
    const double theta = std::abs(rotation);
    // P and M are refreshed even after failure, but the limits are no longer tested, so Vr and
    // Kdeg stay fixed.
    if (stateFlag != 0)
        return stateFlag = 2;

    if (p.Vn >= 0) {
        const double limit = p.Vn > 0 ? p.Vn : asceShearStrength(V);
        if (V >= limit)
            fail(V);
    }
    // findLimit sets thetaMin, so it must stay to the left of the comparison with thetaMin. Type 0
    // compares with rotLim directly.
    const bool rotationReached =
        p.defType == 0 ? theta >= p.rotLim : theta >= findLimit(V) && theta >= thetaMin;
    if (rotationReached)
        fail(V);
    return stateFlag;
}

double RotationShearCurve::asceShearStrength(double V) const {
    const Parameters& p = parameters;
    const double Ag = p.b * p.h;
    // fc is in ksi, so 1000 * fc puts psi under the root.
    const double root = std::sqrt(1000 * p.fc);
    return 6 * root / (M / (V * p.d)) * std::sqrt(1 + 1000 * P / (6 * root * Ag)) * 0.8 * Ag /
               1000 +
           p.st * p.rhot * p.b * p.fyt * p.d / p.st;
}

double RotationShearCurve::findLimit(double V) {
    const Parameters& p = parameters;
    const double Ag = p.b * p.h;
    const double axial = P / (Ag * p.fc);
    const double spacing = p.st / p.d;
    const double R = V / (p.b * p.d) / (std::sqrt(1000 * p.fc) / 1000);
    // With axial 0.2, spacing 0.5, R 3 and delta 0, type 4 gives 0.032 - 0.007 - 0.0034 - 0.0048 =
    // 0.0168. Types 3 and 5 scale the expressions of 2 and 4 by 0.45, but add delta unscaled.
    switch (p.defType) {
    case 0: thetaMin = 0.0; return p.rotLim;
    case 1: thetaMin = 0.006; return 0.026515 - 0.033432 * axial - 0.009963 * spacing + p.delta;
    case 2: thetaMin = 0.009; return 0.044 - 0.017 * spacing - 0.021 * axial - 0.002 * R + p.delta;
    case 3:
        thetaMin = 0.00405;
        return 0.45 * (0.044 - 0.017 * spacing - 0.021 * axial - 0.002 * R) + p.delta;
    case 4: thetaMin = 0.0; return 0.032 - 0.014 * spacing - 0.017 * axial - 0.0016 * R + p.delta;
    case 5:
        thetaMin = 0.0;
        return 0.45 * (0.032 - 0.014 * spacing - 0.017 * axial - 0.0016 * R) + p.delta;
    default: return 0.0;
    }
}

/// Fixes the residual shear and the degrading slope from the failure shear V; once fixed they
/// are outside the rules' input ranges, so a second failure in one check changes nothing.
void RotationShearCurve::fail(double V) {
    Parameters& p = parameters;
    stateFlag = 1;
    // With st and d both zero the ratio st / d has no value, hence the fixed share. Otherwise st /
    // d = 0.5 gives about 0.277 V, and the floor gives zero from about 2.13 on. An input of -0.3
    // at V = 100 becomes 30.
    if (p.Vr == -1 && p.st == 0 && p.d == 0)
        p.Vr = 0.2 * V;
    else if (p.Vr == -1)
        p.Vr = std::max(0.362283 - 0.170283 * p.st / p.d, 0.0) * V;
    else if (p.Vr > -1 && p.Vr < 0)
        p.Vr = std::abs(p.Vr * V);
    else if (p.Vr < -1)
        fatalError("FATAL ERROR RotationShearCurve -- Vr input is not implemented\n\n");

    if (p.Kdeg == 0) {
        const double Ag = p.b * p.h;
        double s = 0.697682 * p.Acc / Ag - (0.009391 * p.ld / p.db + 15.437656 * p.rhot + 0.15837) +
                   0.582667 * p.fy * p.As / (Ag * p.fc);
        // The floor keeps s positive, so for a positive L the slope is negative and finite: V =
        // 100, L = 100 and s = 0.02 give -50.
        s = std::max(s, 0.02);
        p.Kdeg = -V / (s * p.L);
    } else if (p.Kdeg > 0) {
        fatalError(
            "FATAL ERROR RotationShearCurve -- Regression Kdeg input is not implemented\n\n");
    }
}

int RotationShearCurve::revertToStart() {
    thetaMin = P = M = 0.0;
    stateFlag = 0;
    return 0;
}

void RotationShearCurve::Print(VLM_Stream& stream, int) {
    const Parameters& p = parameters;
    stream << "Shear Limit Curve, tag: " << getTag() << "\n";
    stream << "eleTag: " << p.eleTag << "\n";
    stream << "thetaMin: " << thetaMin << "\n";
    stream << "P: " << P << "\n";
    stream << "M: " << M << "\n";
    stream << "stateFlag: " << stateFlag << "\n";
    stream << "ndI: " << p.ndI << "\n";
    stream << "ndJ: " << p.ndJ << "\n";
    stream << "rotAxis: " << p.rotAxis << "\n";
    // Vr and Kdeg print as they were input until a failure replaces their codes.
    const std::pair<const char*, double> values[] = {
        {"Vn", p.Vn}, {"Vr", p.Vr}, {"Kdeg", p.Kdeg}, {"rotLim", p.rotLim}};
    for (const auto& [label, value] : values)
        stream << label << ": " << value << "\n";
    stream << "defType: " << p.defType << "\n";
    const std::pair<const char*, double> model[] = {
        {"b", p.b},   {"d", p.d},     {"h", p.h},     {"L", p.L},        {"st", p.st},
        {"As", p.As}, {"Acc", p.Acc}, {"ld", p.ld},   {"db", p.db},      {"rhot", p.rhot},
        {"fc", p.fc}, {"fy", p.fy},   {"fyt", p.fyt}, {"delta", p.delta}};
    for (const auto& [label, value] : model)
        stream << label << ": " << value << "\n";
    stream << "\n";
}

} // namespace velmora
