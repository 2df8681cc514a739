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

double RandomVariable::transformXtoU() {
    return standardNormalInverseCDF(getCDFvalue(getCurrentValue()));
}

double RandomVariable::transformUtoX(double u) {
    return getInverseCDFvalue(standardNormalCDF(u));
}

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
