/*
 * Gives two force limits over deformation, one from a drift model and one from straight lines
 * through three points, and tracks failure against them. In both curves updateState moves the flag
 * from 0 to 1 when the force first reaches the limit, and afterwards to 2 or 3. The drift model
 * also depends on the axial force stored by observe, which enters both the limit and the slope
 * fixed at failure.
 */
#include "material/uniaxial/limitcurve/ShearCurve.h"

#include "core/Error.h"
#include "core/Information.h"
#include "domain/parameter/Parameter.h"

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

/// tan 65°, the slope of the shear-friction plane of the axial-failure model.
const double axialFailureSlope = std::tan(65 * std::numbers::pi / 180);

/// Shear and three-point curves: once failed, 2 at or above the limit, 3 below it.
int failedState(double force, double limit) {
    // Evaluated anew at each update after failure, so the flag can move between 2 and 3 in either
    // direction.
    return force >= limit ? 2 : 3;
}

} // namespace

ShearCurve::ShearCurve(int tag, Domain& domain, const CurveMeasures& measures, const Parameters& p)
    : FrameLimitCurve(tag, classTag, domain, measures, p.Kdeg, p.Fres), parameters(p) {}

double ShearCurve::findLimit(double drift) {
    if (drift < 0.01)
        return 9.9e9;
    const auto& p = parameters;
    // With fc = 3600, b = d = 10, h = 12, rho = 0.0025, delta = 0, P = 43.2 and a drift of 0.02,
    // this is 3000 * (0.03 + 0.01 - 0.02 - 0.0025) = 52.5.
    const double V = std::sqrt(p.fc) * p.b * p.d / 1000 * 500 *
                     (0.03 + p.delta + 4 * p.rho - drift - 0.025 * P / (p.b * p.h * p.fc / 1000));
    return V < 0 ? 0.0 : V;
}

int ShearCurve::updateState(const Reading& reading, double limit) {
    if (stateFlag != 0)
        return stateFlag = failedState(reading.force, limit);
    if (reading.force < limit)
        return 0;
    // The spring slope that, in series with the column of stiffness Kdeg, gives the slope Kt to
    // the drift of axial failure.
    if (Kdeg > 0 && measures.defType == CurveMeasures::drift) {
        const double t = axialFailureSlope;
        // P = 0 gives a drift of about 0.104, and P = Fsw about 0.086: more axial force brings
        // axial failure sooner.
        const double axialFailureDrift = 0.04 * (1 + t * t) / (t + P / parameters.Fsw / t);
        const double Kt = -(reading.force / (axialFailureDrift - reading.deformation)) * oneOverL;
        // Flexibilities add in series, so the column's is taken off: Kt = -50 and Kdeg = 200 give
        // 1 / (-0.02 - 0.005) = -40.
        Kdeg = 1 / (1 / Kt - 1 / Kdeg);
    }
    report("ShearCurve - failure detected.....\n");
    return stateFlag = 1;
}

void ShearCurve::Print(VLM_Stream& stream, int) {
    const auto& p = parameters;
    stream << "Shear Limit Curve, tag: " << getTag() << "\n";
    stream << "rho: " << p.rho << "\n";
    stream << "fc: " << p.fc << " psi\n";
    stream << "b,d: " << p.b << " in., " << p.d << " in.\n";
    printWatch(stream);
}

int ShearCurve::setParameter(Words words, Parameter& parameter) {
    if (words.empty())
        return 0;
    const std::string_view names[] = {"theta1", "theta4", "theta5", "sigma", "eps_normal", "fc"};
    const double values[] = {theta1, theta4, theta5, sigma, eps_normal, parameters.fc};
    // The id is the position in the list plus one, and updateParameter relies on the same order.
    for (int id = 1; id <= 6; ++id)
        if (words[0] == names[id - 1])
            return parameter.addObject(id, *this, values[id - 1]);
    report("WARNING: Could not set parameter in Shear Curve. \n");
    return 0;
}

int ShearCurve::updateParameter(int parameterID, Information& info) {
    double* const coefficients[] = {&theta1, &theta4, &theta5, &sigma, &eps_normal, &parameters.fc};
    if (parameterID < 1 || parameterID > 6)
        return -1;
    *coefficients[parameterID - 1] = info.doubleValue;
    return 0;
}

double ThreePointCurve::findLimit(double x) {
    const auto& p = parameters;
    if (x < p.x1)
        return 0.0;
    // Strict comparisons mean a segment is used only when its width is positive, so coinciding
    // points cause no division by zero. Between (1, 10) and (3, 30), x = 2 gives 20.
    if (x < p.x2)
        return p.y1 + (p.y2 - p.y1) / (p.x2 - p.x1) * (x - p.x1);
    if (x < p.x3)
        return p.y2 + (p.y3 - p.y2) / (p.x3 - p.x2) * (x - p.x2);
    return p.y3;
}

int ThreePointCurve::updateState(const Reading& reading, double limit) {
    if (stateFlag != 0)
        return stateFlag = failedState(reading.force, limit);
    // Failure changes only the flag here; Kdeg is left as it was.
    if (reading.force >= limit)
        stateFlag = 1;
    return stateFlag;
}

void ThreePointCurve::Print(VLM_Stream& stream, int) {
    const auto& p = parameters;
    stream << "Three-Point Limit Curve, tag: " << getTag() << "\n";
    stream << "x1,y1: " << p.x1 << ", " << p.y1 << "\n";
    stream << "x2,y2: " << p.x2 << ", " << p.y2 << "\n";
    stream << "x3,y3: " << p.x3 << ", " << p.y3 << "\n";
    printWatch(stream);
}

} // namespace velmora
