/*
 * Supplies the distribution-independent part of a random variable: the mapping to and from
 * standard normal space, and the sensitivities of the distribution function to mean and standard
 * deviation. Derived distributions provide the density, the distribution function, its inverse and
 * the parameter derivatives that these formulas combine.
 */
#include "reliability/RandomVariable.h"

#include "core/stream/VLM_Stream.h"

#include <cmath>

namespace velmora {

void RandomVariable::Print(VLM_Stream& stream, int) {
    stream << "RV #" << getTag() << " " << getType() << "\n"
           << "\tParameters: " << getParameters() << "\n";
}

int RandomVariable::setParameters(double, double) {
    return 0;
}

namespace {

/// Above it the upper tail is taken from the complementary forms, in both directions: the
/// standard normal quantile of a probability near 1 is found from its complement in any case.
constexpr double upperTail = 0.85;

} // namespace

// By symmetry the quantile of F is minus the quantile of 1 - F: F = 0.975 gives -(-1.96) = 1.96.
double RandomVariable::transformXtoU() {
    const double x = getCurrentValue();
    const double F = getCDFvalue(x);
    if (F > upperTail)
        return -standardNormalInverseCDF(getComplementaryCDFvalue(x));
    return standardNormalInverseCDF(F);
}

double RandomVariable::transformUtoX(double u) {
    const double p = standardNormalCDF(u);
    if (p > upperTail)
        return getInverseComplementaryCDFvalue(standardNormalCDF(-u));
    return getInverseCDFvalue(p);
}

// Differentiating F(x) = Φ(u) gives dx/du = φ(u) / f(x). The density is read at the current value,
// so that must already be the x belonging to u.
double RandomVariable::gradientUtoX(double u) {
    const double phi = std::exp(-0.5 * u * u) / std::sqrt(2.0 * std::acos(-1.0));
    return phi / getPDFvalue(getCurrentValue());
}

int RandomVariable::getCDFparameterSensitivity(Vector&) {
    return 0;
}
int RandomVariable::getMeanParameterSensitivity(Vector&) {
    return 0;
}
int RandomVariable::getStdvParameterSensitivity(Vector&) {
    return 0;
}

namespace {

// Chain rule: sums dF/dP_i · dP_i/dMoment over the parameters. The base versions fill nothing, so
// a distribution without derivatives yields 0.
double chain(RandomVariable& variable, int (RandomVariable::*parameterSensitivity)(Vector&)) {
    const int count = variable.getParameters().Size();
    Vector dFdP(count), dPdMoment(count);
    variable.getCDFparameterSensitivity(dFdP);
    (variable.*parameterSensitivity)(dPdMoment);
    return dFdP.dot(dPdMoment);
}

} // namespace

double RandomVariable::getCDFMeanSensitivity() {
    return chain(*this, &RandomVariable::getMeanParameterSensitivity);
}

double RandomVariable::getCDFStdvSensitivity() {
    return chain(*this, &RandomVariable::getStdvParameterSensitivity);
}

} // namespace velmora
