/*
 * Evaluates a lognormal variable through the standard normal: ln|x| is reduced to z = (ln|x| -
 * lambda) / zeta, and density, probabilities and quantiles follow from that z. The flag
 * `positive`, set only during construction, picks the plain or the mirrored form, and mirroring
 * swaps the two tails. transformXtoU, gradientUtoX and getCDFparameterSensitivity work at the
 * current value held by the base, so it has to be set before they are called.
 */
#include "reliability/LognormalRV.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

namespace {
const double sqrtTwoPi = std::sqrt(2.0 * std::acos(-1.0));
}

LognormalRV::LognormalRV(int tag, const Vector& parameters) : RandomVariable(tag, classTag) {
    if (parameters.Size() != 2) {
        report("Lognormal RV requires 2 parameters, lambda and zeta, for RV with tag ", tag, "\n");
        // lambda and zeta keep their initial 0 after the report, so getParameters then gives (0,
        // 0).
        return;
    }
    lambda = parameters(0);
    zeta = parameters(1);
    if (lambda < 0) {
        positive = false;
        lambda = -lambda;
    }
}

LognormalRV::LognormalRV(int tag, double mean, double stdv) : RandomVariable(tag, classTag) {
    if (mean < 0) {
        positive = false;
        mean = -mean;
    }
    setParameters(mean, stdv);
}

void LognormalRV::Print(VLM_Stream& stream, int) {
    stream << "Lognormal RV #" << getTag() << "\n"
           << "\tlambda = " << lambda << "\n"
           << "\tzeta = " << zeta << "\n";
}

double LognormalRV::getMean() {
    // For lambda = 2.191 and zeta = 0.4724 this is exp(2.191 + 0.1116), about 10.
    const double magnitude = std::exp(lambda + 0.5 * zeta * zeta);
    return positive ? magnitude : -magnitude;
}

// exp(zeta²) - 1 and ln(1 + (s/m)²) of a narrow spread keep their digits as expm1 and log1p:
// at s/m = 1e-6 the difference lost 4e-5 of the deviation, and below 1e-8 all of it.
double LognormalRV::getStdv() {
    return std::exp(lambda + 0.5 * zeta * zeta) * std::sqrt(std::expm1(zeta * zeta));
}

const Vector& LognormalRV::getParameters() {
    parameters = {lambda, zeta};
    return parameters;
}

int LognormalRV::setParameters(double mean, double stdv) {
    // zeta comes first because lambda is corrected by it. A mean of 10 with a deviation of 5 gives
    // zeta = sqrt(ln 1.25) = 0.4724 and lambda = 2.3026 - 0.1116 = 2.1910.
    zeta = std::sqrt(std::log1p((stdv / mean) * (stdv / mean)));
    lambda = std::log(mean) - 0.5 * zeta * zeta;
    return 0;
}

double LognormalRV::getPDFvalue(double x) {
    const double y = positive ? x : -x;
    // Leaves before z takes the logarithm, which needs a positive argument.
    if (y <= 0)
        return 0.0;
    return std::exp(-0.5 * z(y) * z(y)) / (sqrtTwoPi * zeta * y);
}

double LognormalRV::getCDFvalue(double x) {
    if (positive)
        return x > 0 ? standardNormalCDF(z(x)) : 0.0;
    // 1 - Φ(z) as Φ(-z), which keeps its digits where it is small.
    return x < 0 ? standardNormalCDF(-z(-x)) : 1.0;
}

double LognormalRV::getInverseCDFvalue(double p) {
    if (positive)
        return std::exp(lambda + zeta * standardNormalInverseCDF(p));
    // Φ⁻¹(1 - p) as -Φ⁻¹(p): 1 - p would round a small p away.
    return -std::exp(lambda - zeta * standardNormalInverseCDF(p));
}

double LognormalRV::getComplementaryCDFvalue(double x) {
    if (positive)
        return x > 0 ? standardNormalCDF(-z(x)) : 1.0;
    return x < 0 ? standardNormalCDF(z(-x)) : 0.0;
}

double LognormalRV::getInverseComplementaryCDFvalue(double q) {
    if (positive)
        return std::exp(lambda - zeta * standardNormalInverseCDF(q));
    return -std::exp(lambda + zeta * standardNormalInverseCDF(q));
}

double LognormalRV::transformXtoU() {
    const double x = getCurrentValue();
    // The minus keeps u rising with x in the mirrored form: a larger x there has a smaller |x|.
    return positive ? z(x) : -z(std::fabs(x));
}

double LognormalRV::transformUtoX(double u) {
    return positive ? std::exp(u * zeta + lambda) : -std::exp(lambda - u * zeta);
}

double LognormalRV::gradientUtoX(double) {
    // dx/du is zeta·|x| in both forms. The argument is ignored, so the current value must already
    // be the x of that u.
    return zeta * std::fabs(getCurrentValue());
}

int LognormalRV::getCDFparameterSensitivity(Vector& dFdP) {
    const double x = std::fabs(getCurrentValue());
    const double f = getPDFvalue(getCurrentValue());
    dFdP(0) = -f * x;
    dFdP(1) = -f * x * (std::log(x) - lambda) / zeta;
    return 0;
}

int LognormalRV::getMeanParameterSensitivity(Vector& dPdMean) {
    const double m = getMean(), s = getStdv(), e = s * s + m * m;
    // Chain rule on setParameters: element 0 is the derivative of lambda, element 1 that of zeta.
    dPdMean(0) = (2 * s * s + m * m) / (m * e);
    dPdMean(1) = -s * s / (m * e * zeta);
    return 0;
}

int LognormalRV::getStdvParameterSensitivity(Vector& dPdStdv) {
    const double m = getMean(), s = getStdv(), e = s * s + m * m;
    dPdStdv(0) = -s / e;
    dPdStdv(1) = s / (e * zeta);
    return 0;
}

} // namespace velmora
