/*
 * Evaluates a normal variable by reducing x to z = (x - mean) / stdv and handing z to the standard
 * normal functions. The mean and deviation are themselves the two parameters, which makes the
 * moment sensitivities constant. transformXtoU and getCDFparameterSensitivity read the current
 * value held by the base, so it must be set first.
 */
#include "reliability/NormalRV.h"

#include "core/Error.h"

#include <cmath>

namespace velmora {

namespace {
const double oneOverSqrtTwoPi = 1.0 / std::sqrt(2.0 * std::acos(-1.0));
}

NormalRV::NormalRV(int tag, const Vector& parameters) : RandomVariable(tag, classTag) {
    if (parameters.Size() != 2) {
        report("Normal RV requires 2 parameters, mu and sigma, for RV with tag ", tag, "\n");
        // mean and stdv stay at their initial 0 after the report.
        return;
    }
    mean = parameters(0);
    stdv = parameters(1);
}

NormalRV::NormalRV(int tag, double mean, double stdv) : RandomVariable(tag, classTag) {
    setParameters(mean, stdv);
}

void NormalRV::Print(VLM_Stream& stream, int) {
    stream << "Normal RV # " << getTag() << "\n"
           << "\tmean = " << mean << "\n"
           << "\tst.dev. = " << stdv << "\n";
}

const Vector& NormalRV::getParameters() {
    // The member is refilled on each call, so a reference kept by a caller shows later parameters
    // after the next call.
    parameters = {mean, stdv};
    return parameters;
}

int NormalRV::setParameters(double newMean, double newStdv) {
    mean = newMean;
    stdv = newStdv;
    return 0;
}

double NormalRV::getPDFvalue(double x) {
    const double z = (x - mean) / stdv;
    return std::exp(-0.5 * z * z) * oneOverSqrtTwoPi / stdv;
}

double NormalRV::getCDFvalue(double x) {
    return standardNormalCDF((x - mean) / stdv);
}

double NormalRV::getInverseCDFvalue(double p) {
    // With mean 10 and deviation 2, p = 0.975 gives 10 + 2 · 1.96 = 13.92.
    return getMean() + getStdv() * standardNormalInverseCDF(p);
}

double NormalRV::getComplementaryCDFvalue(double x) {
    // The upper tail is taken as Φ(-z), not 1 - Φ(z), which would round to 0 ten deviations above
    // the mean.
    return standardNormalCDF((mean - x) / stdv);
}

double NormalRV::getInverseComplementaryCDFvalue(double q) {
    return getMean() - getStdv() * standardNormalInverseCDF(q);
}

double NormalRV::transformXtoU() {
    return (getCurrentValue() - mean) / stdv;
}

double NormalRV::transformUtoX(double u) {
    return u * stdv + mean;
}

int NormalRV::getCDFparameterSensitivity(Vector& dFdP) {
    const double x = getCurrentValue();
    const double f = getPDFvalue(x);
    dFdP(0) = -f;
    // Equals -f·z, since z itself changes by -z / stdv per unit of stdv.
    dFdP(1) = -f * (x - mean) / stdv;
    return 0;
}

int NormalRV::getMeanParameterSensitivity(Vector& dPdMean) {
    dPdMean(0) = 1;
    dPdMean(1) = 0;
    return 0;
}

int NormalRV::getStdvParameterSensitivity(Vector& dPdStdv) {
    dPdStdv(0) = 0;
    dPdStdv(1) = 1;
    return 0;
}

} // namespace velmora
