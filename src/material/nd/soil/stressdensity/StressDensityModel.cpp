#include "material/nd/soil/stressdensity/StressDensityModel.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/parameter/Parameter.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/stressdensity/SDM2D.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace velmora {

namespace {

enum ParameterID { stageID = 1, stateID = 5 };
enum ResponseID { stressID = 1, strainID = 2 };

/// The kernel's axes are compression positive: the normal terms change sign, the shear terms
/// do not, so the tangent's normal-shear terms change sign both ways.
constexpr double sign[3] = {-1, -1, 1};

} // namespace

StressDensityModel::StressDensityModel() : NDMaterial(0, classTag) {}

StressDensityModel::StressDensityModel(int tag, int classTag,
                                       std::span<const double, constantCount> c)
    : NDMaterial(tag, classTag) {
    double* scalars[17] = {&density, &voidRatio,   &constA, &exponentM, &poissonRatio,
                           &alpha1,  &beta1,       &alpha2, &beta2,     &alpha3,
                           &beta3,   &degradation, &muMin,  &muCyclic,  &dilatancyStrain,
                           &muMax,   &pAtm};
    for (int k = 0; k < 17; ++k)
        *scalars[k] = c[k];
    std::copy_n(c.begin() + 17, 10, sslVoidRatio.begin());
    hslVoidRatio.fill(c[27]);
    std::copy_n(c.begin() + 28, 10, refPressure.begin());
    std::copy_n(c.begin() + 38, 6, surfaceCenter.begin());
}

std::array<double, StressDensityModel::constantCount> StressDensityModel::constants() const {
    std::array<double, constantCount> c{density, voidRatio,   constA, exponentM, poissonRatio,
                                        alpha1,  beta1,       alpha2, beta2,     alpha3,
                                        beta3,   degradation, muMin,  muCyclic,  dilatancyStrain,
                                        muMax,   pAtm};
    std::copy(sslVoidRatio.begin(), sslVoidRatio.end(), c.begin() + 17);
    c[27] = hslVoidRatio[0];
    std::copy(refPressure.begin(), refPressure.end(), c.begin() + 28);
    std::copy(surfaceCenter.begin(), surfaceCenter.end(), c.begin() + 38);
    return c;
}

double StressDensityModel::referenceShearModulus() const {
    return constA * pAtm * (2.17 - voidRatio) * (2.17 - voidRatio) / (1 + voidRatio);
}

std::unique_ptr<NDMaterial> StressDensityModel::getCopy(std::string_view type) const {
    if (type == "PlaneStrain" || type == "2D") {
        auto c = constants();
        // The plane-strain form takes the centre terms 11, 22 and 12.
        c[40] = surfaceCenter[3];
        c[41] = c[42] = c[43] = 0;
        return std::make_unique<StressDensityModel2D>(getTag(), c);
    }
    report("StressDensityModel::getCopy failed to get copy: ", type, "\n");
    return nullptr;
}

int StressDensityModel::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "updateMaterialStage") {
        // Another material's stage command is not for this one.
        if (words.size() >= 2 && toInt(wordAt(words, 1)) != getTag())
            return -1;
        return parameter.addObject(stageID, *this);
    }
    if (word == "materialState")
        return parameter.addObject(stateID, *this);
    report("WARNING: invalid parameter command StressDensityModel nDMaterial tag: ", getTag(),
           "\n");
    return -1;
}

int StressDensityModel::updateParameter(int parameterID, Information& info) {
    if (parameterID == stageID)
        stage = info.intValue;
    else if (parameterID == stateID)
        stage = static_cast<int>(std::clamp(std::trunc(info.doubleValue), -1e9, 1e9));
    return 0;
}

std::unique_ptr<Response> StressDensityModel::setResponse(Words words, VLM_Stream& output) {
    beginOutput(output, "NdMaterialOutput");
    const std::string_view word = wordAt(words, 0);
    std::unique_ptr<Response> response;
    if (isOneOf(word, "stress", "stresses"))
        response = std::make_unique<MaterialResponse>(*this, stressID, Vector(getStress()));
    else if (isOneOf(word, "strain", "strains"))
        response = std::make_unique<MaterialResponse>(*this, strainID, Vector(getStrain()));
    output.endTag();
    return response;
}

int StressDensityModel::getResponse(int responseID, Information& info) {
    switch (responseID) {
    case stressID: info.setVector(getStress()); return 0;
    case strainID: info.setVector(getStrain()); return 0;
    default: return -1;
    }
}

void StressDensityModel::Print(VLM_Stream& stream, int) {
    stream << "StressDensityModel::Tag " << getTag() << "\n"
           << "Material Stage: " << stage;
}

StressDensityModel2D::StressDensityModel2D() : StressDensityModel(classTag) {}

StressDensityModel2D::StressDensityModel2D(int tag, std::span<const double, constantCount> c)
    : StressDensityModel(tag, classTag, c) {
    elasticMatrix(initialTangent);
    tangent = tangentCommitted = initialTangent;
}

void StressDensityModel2D::elasticMatrix(Matrix& m) const {
    const double g0 = referenceShearModulus();
    const double d = 2 * g0 / (1 - 2 * poissonRatio);
    m.Zero();
    m(0, 0) = m(1, 1) = (1 - poissonRatio) * d;
    m(0, 1) = m(1, 0) = poissonRatio * d;
    m(2, 2) = g0;
}

const Matrix& StressDensityModel2D::getInitialTangent() const {
    elasticMatrix(initialTangent);
    return initialTangent;
}

int StressDensityModel2D::setTrialStrain(const Vector& strain, const Vector&) {
    return setTrialStrain(strain);
}

int StressDensityModel2D::setTrialStrain(const Vector& strain) {
    if (strain.Size() != 3)
        return fail(-1, "StressDensityModel2D::setTrialStrain - strain of size ", strain.Size(),
                    ", wants 3\n");
    strainTrial = strain;
    if (stage != 1) {
        stressTrial = stressCommitted;
        stressTrial.addMatrixVector(1.0, tangentCommitted, strainTrial - strainCommitted, 1.0);
        tangent = tangentCommitted;
        return 0;
    }
    double stress[3] = {-stressCommitted(0), -stressCommitted(1), stressCommitted(2)};
    double start[3] = {-strainCommitted(0), -strainCommitted(1), 0.5 * strainCommitted(2)};
    const double end[3] = {-strainTrial(0), -strainTrial(1), 0.5 * strainTrial(2)};
    double parameters[16] = {
        voidRatio, constA, exponentM,   poissonRatio, alpha1,   beta1,           alpha2, beta2,
        alpha3,    beta3,  degradation, muMin,        muCyclic, dilatancyStrain, muMax,  pAtm};
    stateTrial = stateCommitted;
    flagsTrial = committedFlags;
    double kernelTangent[9];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            kernelTangent[r + 3 * c] = sign[r] * sign[c] * tangentCommitted(r, c);
    if (SDM2D(stress, start, end, parameters, sslVoidRatio.data(), refPressure.data(),
              hslVoidRatio.data(), refPressure.data(), stateTrial.data(), flagsTrial.data(),
              kernelTangent) < 0) {
        stressTrial = stressCommitted;
        tangent = tangentCommitted;
        stateTrial = stateCommitted;
        flagsTrial = committedFlags;
        return fail(-1, "StressDensityModel2D::setTrialStrain - the stress update failed\n");
    }
    stressTrial(0) = -stress[0];
    stressTrial(1) = -stress[1];
    stressTrial(2) = stress[2];
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            tangent(r, c) = sign[r] * sign[c] * kernelTangent[r + 3 * c];
    return 0;
}

int StressDensityModel2D::commitState() {
    stressCommitted = stressTrial;
    strainCommitted = strainTrial;
    tangentCommitted = tangent;
    stateCommitted = stateTrial;
    committedFlags = flagsTrial;
    return 0;
}

int StressDensityModel2D::revertToLastCommit() {
    stressTrial = stressCommitted;
    strainTrial = strainCommitted;
    tangent = tangentCommitted;
    stateTrial = stateCommitted;
    flagsTrial = committedFlags;
    return 0;
}

std::unique_ptr<NDMaterial> StressDensityModel2D::getCopy() const {
    report("StressDensityModel2D::getCopy failed to get copy: ", "\n");
    return nullptr;
}

std::unique_ptr<NDMaterial> StressDensityModel2D::getCopy(std::string_view type) const {
    if (type == "PlaneStrain" || type == "2D")
        return std::make_unique<StressDensityModel2D>(getTag(), constants());
    return StressDensityModel::getCopy(type);
}

int StressDensityModel2D::transfer(Transfer& io) {
    std::array<double, 9> columns{};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            columns[r + 3 * c] = tangentCommitted(r, c);
    std::array<double, 3> centre{surfaceCenter[0], surfaceCenter[1], surfaceCenter[2]};
    if (io.vector(getDbTag(), tagField(), stage, committedFlags, density, voidRatio, constA,
                  exponentM, poissonRatio, alpha1, beta1, alpha2, beta2, alpha3, beta3, degradation,
                  muMin, muCyclic, dilatancyStrain, muMax, pAtm, sslVoidRatio, hslVoidRatio,
                  refPressure, centre, stressCommitted, strainCommitted, columns,
                  stateCommitted) < 0)
        return io.fail(-1, "StressDensityModel::sendSelf() - failed to send vData\n",
                       "StressDensityModel::recvSelf() - failed to recv vData\n");
    if (io.receiving()) {
        if (committedFlags[0] < 0 || committedFlags[0] > sdm2d::maxInterfaces)
            return fail(-1, "StressDensityModel::recvSelf() - failed to recv vData\n");
        std::copy(centre.begin(), centre.end(), surfaceCenter.begin());
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                tangentCommitted(r, c) = columns[r + 3 * c];
        revertToLastCommit();
    }
    return 0;
}

} // namespace velmora
