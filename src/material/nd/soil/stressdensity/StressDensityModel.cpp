/*
 * Carries a soil point between finite elements and the two stress-density kernels, keeping a
 * committed and a trial copy of stress, strain, tangent and kernel history. A prototype stores 44
 * constants, and getCopy by type builds from them a plane-strain or three-dimensional form that
 * holds the state. Each trial strain starts from the committed state: in stage 1 it goes through
 * runKernel, otherwise through the committed tangent. commitState makes the trial state the new
 * start, and the reverts discard it. The stage is changed at run time through setParameter and
 * updateParameter, and transfer moves only the constants, the stage and the committed state.
 */
#include "material/nd/soil/stressdensity/StressDensityModel.h"

#include "core/Error.h"
#include "core/Information.h"
#include "core/channel/Transfer.h"
#include "core/stream/VLM_Stream.h"
#include "domain/CurrentState.h"
#include "domain/parameter/Parameter.h"
#include "domain/parameter/UpdateRefusal.h"
#include "material/MaterialResponse.h"
#include "material/nd/soil/stressdensity/SDM2D.h"
#include "material/nd/soil/stressdensity/SDM3D.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace velmora {

namespace {

// Both IDs end up writing the same member, stage; they differ in the command word that registers
// them and in the tag check made for the first.
enum ParameterID { stageID = 1, stateID = 5 };
enum ResponseID { stressID = 1, strainID = 2 };

} // namespace

StressDensityModel::StressDensityModel() : NDMaterial(0, classTag) {}

StressDensityModel::StressDensityModel(int tag, int classTag,
                                       std::span<const double, constantCount> c)
    : NDMaterial(tag, classTag) {
    // The order of this table is the layout of the first 17 constants and must agree with
    // constants(). The rest follows without gaps: 17 to 26 steady-state void ratios, 27 the upper
    // void ratio, 28 to 37 pressures, 38 to 43 centre terms.
    double* scalars[17] = {&density, &voidRatio,   &constA, &exponentM, &poissonRatio,
                           &alpha1,  &beta1,       &alpha2, &beta2,     &alpha3,
                           &beta3,   &degradation, &muMin,  &muCyclic,  &dilatancyStrain,
                           &muMax,   &pAtm};
    for (int k = 0; k < 17; ++k)
        *scalars[k] = c[k];
    std::copy_n(c.begin() + 17, 10, sslVoidRatio.begin());
    // One upper void ratio fills all ten points, so the upper line is flat: interpolating between
    // equal values gives that value at every pressure. constants() can therefore read it back from
    // the first slot alone.
    hslVoidRatio.fill(c[27]);
    std::copy_n(c.begin() + 28, 10, refPressure.begin());
    std::copy_n(c.begin() + 38, 6, surfaceCenter.begin());
}

// The inverse of the constructor. getCopy builds the forms from this array, so a constant moved in
// one of the two and not in the other would reach the copy under another name.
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

// This is the kernels' modulus law at p = pa, where the pressure power is 1. With A = 167, pa =
// 100 and e = 0.67 it gives 16700 · 1.5² / 1.67 = 22500. It uses the constant void ratio, not one
// updated during loading.
double StressDensityModel::referenceShearModulus() const {
    return constA * pAtm * (2.17 - voidRatio) * (2.17 - voidRatio) / (1 + voidRatio);
}

// The copy is a new form built from the constants alone: it starts in stage 0 with zero stress and
// strain, whatever the stage of this object. An unknown type is reported and gives null.
std::unique_ptr<NDMaterial> StressDensityModel::getCopy(std::string_view type) const {
    if (type == "PlaneStrain" || type == "2D") {
        auto c = constants();
        // The plane-strain form takes the centre terms 11, 22 and 12.
        c[40] = surfaceCenter[3];
        c[41] = c[42] = c[43] = 0;
        return std::make_unique<StressDensityModel2D>(getTag(), c);
    }
    if (type == "ThreeDimensional" || type == "3D")
        return std::make_unique<StressDensityModel3D>(getTag(), constants());
    report("StressDensityModel::getCopy failed to get copy: ", type, "\n");
    return nullptr;
}

// With "updateMaterialStage 3" only the material of tag 3 registers; with no second word every
// material asked does. "materialState" has no tag check.
int StressDensityModel::setParameter(Words words, Parameter& parameter) {
    const std::string_view word = wordAt(words, 0);
    if (word == "updateMaterialStage") {
        // Another material's stage command is not for this one.
        if (words.size() >= 2 && toInt(wordAt(words, 1)) != getTag())
            return -1;
        return parameter.addObject(stageID, *this, stage);
    }
    if (word == "materialState")
        return parameter.addObject(stateID, *this, stage);
    report("WARNING: invalid parameter command StressDensityModel nDMaterial tag: ", getTag(),
           "\n");
    return -1;
}

// An ID that is not ours returns 0 and changes nothing. The stage is written only after the value
// has been admitted, so a refusal keeps the old one. Stress and history are not touched: a switch
// to stage 1 lets the kernel start from the stresses committed in the elastic stage.
int StressDensityModel::updateParameter(int parameterID, Information& info) {
    if (parameterID != stageID && parameterID != stateID)
        return 0;
    // Elastic (0), or the stress-density update (1).
    const double value = updateValue(info);
    if (!admitsChoice("StressDensityModel", getTag(), "the stage",
                      parameterID == stageID ? "updateMaterialStage" : "materialState", value, 0, 1,
                      stage))
        return -1;
    stage = static_cast<int>(value);
    return 0;
}

// An unknown word gives a null response, but the output element is still closed, so that the
// opened and closed tags stay paired.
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

// The stress is the trial one and the strain the committed one, so the two describe the same state
// only after a commit or a revert.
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

template <int Order>
StressDensityForm<Order>::StressDensityForm(int tag, int formClassTag,
                                            std::span<const double, constantCount> c)
    : StressDensityModel(tag, formClassTag, c) {
    // This needs the constants, which the base constructor has stored by now. The committed
    // tangent must start elastic because stage 0 answers with it from the first trial strain on.
    elasticMatrix(initialTangent);
    tangent = tangentCommitted = initialTangent;
}

// Isotropic elasticity for engineering shear strains; the diagonal exceeds the off-diagonal normal
// term by (1 - 2ν) d = 2 G0. With G0 = 100 and ν = 0.25, d is 400, the normal terms are 300 and
// 100, and the shear term is 100. Poisson's ratio must stay below 0.5, where the divisor becomes
// zero.
template <int Order>
void StressDensityForm<Order>::elasticMatrix(Matrix& m) const {
    constexpr int normals = Order == 3 ? 2 : 3;
    const double g0 = referenceShearModulus();
    const double d = 2 * g0 / (1 - 2 * poissonRatio);
    m.Zero();
    for (int i = 0; i < normals; ++i) {
        for (int j = 0; j < normals; ++j)
            m(i, j) = poissonRatio * d;
        m(i, i) = (1 - poissonRatio) * d;
    }
    for (int i = normals; i < Order; ++i)
        m(i, i) = g0;
}

// Computed anew on each call, so a form filled by transfer answers from the constants it received.
// The reference is to a member that the next call rewrites.
template <int Order>
const Matrix& StressDensityForm<Order>::getInitialTangent() const {
    elasticMatrix(initialTangent);
    return initialTangent;
}

template <int Order>
int StressDensityForm<Order>::setTrialStrain(const Vector& strain) {
    if (strain.Size() != Order)
        return fail(-1, getClassType(), "::setTrialStrain - strain of size ", strain.Size(),
                    ", wants ", Order, "\n");
    strainTrial = strain;
    if (stage != 1) {
        // Starting from the committed stress makes repeated trials within a step independent of
        // each other; adding to the last trial stress would count the strain more than once. The
        // tangent is whatever was last committed, which after stage 1 need not be elastic.
        stressTrial = stressCommitted;
        stressTrial.addMatrixVector(1.0, tangentCommitted, strainTrial - strainCommitted, 1.0);
        tangent = tangentCommitted;
        return 0;
    }
    if (runKernel() < 0) {
        stressTrial = stressCommitted;
        tangent = tangentCommitted;
        stateTrial = stateCommitted;
        flagsTrial = committedFlags;
        return fail(-1, getClassType(), "::setTrialStrain - the stress update failed\n");
    }
    return 0;
}

template <int Order>
int StressDensityForm<Order>::runKernel() {
    // The kernels' axes are compression positive: the normal terms change sign and the shear
    // strains are tensor terms; the tangent's normal-shear terms change sign both ways.
    constexpr int normals = Order == 3 ? 2 : 3;
    const auto sign = [](int i) { return i < normals ? -1.0 : 1.0; };
    std::array<double, Order> stress, start, end;
    for (int i = 0; i < Order; ++i) {
        // A compressive normal strain of -0.001 becomes +0.001, and an engineering shear strain of
        // 0.002 becomes the tensor term 0.001.
        const double strainSign = i < normals ? -1.0 : 0.5;
        stress[i] = sign(i) * stressCommitted(i);
        start[i] = strainSign * strainCommitted(i);
        end[i] = strainSign * strainTrial(i);
    }
    // The 17 scalars without the density, in the kernels' order. The kernels may write to this
    // array, but it is local, so every step passes the same constants again.
    double parameters[16] = {
        voidRatio, constA, exponentM,   poissonRatio, alpha1,   beta1,           alpha2, beta2,
        alpha3,    beta3,  degradation, muMin,        muCyclic, dilatancyStrain, muMax,  pAtm};
    // The kernel updates history and flags in place, so it gets trial copies; the committed ones
    // must survive for the next iteration of the step.
    stateTrial = stateCommitted;
    flagsTrial = committedFlags;
    std::array<double, Order * Order> kernelTangent;
    for (int c = 0; c < Order; ++c)
        for (int r = 0; r < Order; ++r)
            kernelTangent[r + Order * c] = sign(r) * sign(c) * tangentCommitted(r, c);
    // The reference pressures go in twice because both void ratio lines share them. Only the
    // three-dimensional kernel is given the surface centre.
    int result = 0;
    if constexpr (Order == 3)
        result = SDM2D(stress.data(), start.data(), end.data(), parameters, sslVoidRatio.data(),
                       refPressure.data(), hslVoidRatio.data(), refPressure.data(),
                       stateTrial.data(), flagsTrial.data(), kernelTangent.data());
    else
        result =
            SDM3D(stress.data(), start.data(), end.data(), parameters, sslVoidRatio.data(),
                  refPressure.data(), hslVoidRatio.data(), refPressure.data(), stateTrial.data(),
                  flagsTrial.data(), surfaceCenter.data(), kernelTangent.data());
    if (result < 0)
        return result;
    for (int i = 0; i < Order; ++i)
        stressTrial(i) = sign(i) * stress[i];
    for (int c = 0; c < Order; ++c)
        for (int r = 0; r < Order; ++r)
            tangent(r, c) = sign(r) * sign(c) * kernelTangent[r + Order * c];
    return 0;
}

template <int Order>
int StressDensityForm<Order>::commitState() {
    // These five belong to one state and move together: the next kernel call reads them side by
    // side, and one left behind would pair a stress with the history of another step.
    stressCommitted = stressTrial;
    strainCommitted = strainTrial;
    tangentCommitted = tangent;
    stateCommitted = stateTrial;
    committedFlags = flagsTrial;
    return 0;
}

template <int Order>
int StressDensityForm<Order>::revertToLastCommit() {
    stressTrial = stressCommitted;
    strainTrial = strainCommitted;
    tangent = tangentCommitted;
    stateTrial = stateCommitted;
    flagsTrial = committedFlags;
    return 0;
}

template <int Order>
int StressDensityForm<Order>::revertToStart() {
    // A gravity stage keeps its stresses through the return to the start that ends it.
    if (theInitialStateAnalysisFlag)
        return 0;
    stressCommitted.Zero();
    stressTrial.Zero();
    strainCommitted.Zero();
    strainTrial.Zero();
    elasticMatrix(initialTangent);
    tangent = tangentCommitted = initialTangent;
    // Zero history and flags are the values a new form starts with, so the next kernel step begins
    // as a first one.
    stateCommitted.fill(0);
    stateTrial.fill(0);
    committedFlags = {};
    flagsTrial = {};
    return 0;
}

template <int Order>
std::unique_ptr<NDMaterial> StressDensityForm<Order>::getCopy() const {
    report(getClassType(), "::getCopy failed to get copy: ", "\n");
    return nullptr;
}

/// The committed tangent goes column by column in the plane; in space, term (r, c) goes to
/// 12 (c mod 3) + 2 r + c div 3, as the record always had it.
template <int Order>
int StressDensityForm<Order>::transfer(Transfer& io) {
    constexpr int centreTerms = Order == 3 ? 3 : 6;
    // In space, term (1, 4) goes to 12 · 1 + 2 · 1 + 1 = 15. Sending and receiving share this one
    // mapping, so a change here also changes the layout of the record.
    const auto position = [](int r, int c) {
        return Order == 3 ? r + 3 * c : 12 * (c % 3) + 2 * r + c / 3;
    };
    std::array<double, Order * Order> tangentTerms{};
    for (int c = 0; c < Order; ++c)
        for (int r = 0; r < Order; ++r)
            tangentTerms[position(r, c)] = tangentCommitted(r, c);
    std::array<double, centreTerms> centre;
    std::copy_n(surfaceCenter.begin(), centreTerms, centre.begin());
    if (io.vector(getDbTag(), tagField(), stage, committedFlags, density, voidRatio, constA,
                  exponentM, poissonRatio, alpha1, beta1, alpha2, beta2, alpha3, beta3, degradation,
                  muMin, muCyclic, dilatancyStrain, muMax, pAtm, sslVoidRatio, hslVoidRatio,
                  refPressure, centre, stressCommitted, strainCommitted, tangentTerms,
                  stateCommitted) < 0)
        return io.fail(-1, "StressDensityModel::sendSelf() - failed to send vData\n",
                       "StressDensityModel::recvSelf() - failed to recv vData\n");
    if (io.receiving()) {
        // Bounds the received level count by what the kernel's level arrays hold, since a larger
        // or negative one would index outside them.
        const int maxLevels = Order == 3 ? sdm2d::maxInterfaces : sdm3d::maxLevels;
        if (committedFlags[0] < 0 || committedFlags[0] > maxLevels)
            return fail(-1, "StressDensityModel::recvSelf() - failed to recv vData\n");
        std::copy(centre.begin(), centre.end(), surfaceCenter.begin());
        for (int c = 0; c < Order; ++c)
            for (int r = 0; r < Order; ++r)
                tangentCommitted(r, c) = tangentTerms[position(r, c)];
        // The trial state is not in the record; it is rebuilt here, after the tangent has been
        // unpacked, so that it copies the received one.
        revertToLastCommit();
    }
    return 0;
}

// The header declares these two orders as extern templates, and the members are defined here, so
// another order would need its own line in both places.
template class StressDensityForm<3>;
template class StressDensityForm<6>;

// A plane form already holds its 12 term in the third centre slot. The base conversion would
// replace it with the fourth slot, which is zero in a form made by that conversion.
std::unique_ptr<NDMaterial> StressDensityModel2D::getCopy(std::string_view type) const {
    if (type == "PlaneStrain" || type == "2D")
        return std::make_unique<StressDensityModel2D>(getTag(), constants());
    return StressDensityModel::getCopy(type);
}

} // namespace velmora
