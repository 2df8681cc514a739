/*
 * Holds what contact laws share: the vectors, the switch between stages and the entries that
 * exchange gap and normal force. A derived setTrialStrain calls beginTrial first and then adds its
 * tractions; its getTangent does the same with beginTangent.
 */
#include "material/nd/contact/ContactMaterial.h"

#include "core/Error.h"
#include "core/Information.h"
#include "domain/parameter/HistoryOmissions.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int ContactMaterial::commitSensitivity(const Vector&, int, int) {
    HistoryOmissions::note(HistoryOmissions::Family::ND, typeid(*this), getClassTag(),
                           getClassType());
    return 0;
}

ContactMaterial::ContactMaterial(int tag, int classTag, int numSlips, const Parameters& parameters)
    : NDMaterial(tag, classTag), input(parameters), current(parameters), strainVec(numSlips + 2),
      stressVec(numSlips + 2), tangentMatrix(numSlips + 2, numSlips + 2) {}

// At a normal force of -c / mu the friction limit is zero, so no larger tension counts. With c =
// 10, mu = 0.5 and t = 30, t becomes 20.
void ContactMaterial::limitTensileStrength() {
    if (current.mu != 0)
        current.t = std::min(current.t, current.c / current.mu);
}

bool ContactMaterial::beginTrial(const Vector& strain) {
    if (strain.Size() != strainVec.Size())
        return false;
    if (stage() != frictionalStage) {
        restoreInputs = true;
        // Only G survives; mu, c and t fall to their defaults of zero until the frictional stage
        // returns.
        current = {.G = current.G};
    } else if (restoreInputs) {
        restoreInputs = false;
        current = {input.mu, current.G, input.c, input.t};
        limitTensileStrength();
    }
    inSlip = false;
    strainVec = strain;
    stressVec.Zero();
    // Reads strainVec, so the strain has to be assigned before.
    stressVec(0) = normalForce();
    stressVec(stressVec.Size() - 1) = strain(0);
    return true;
}

Matrix& ContactMaterial::beginTangent() const {
    const int last = strainVec.Size() - 1;
    tangentMatrix.Zero();
    tangentMatrix(0, last) = tangentMatrix(last, 0) = 1;
    return tangentMatrix;
}

int ContactMaterial::revertToStart() {
    restoreInputs = true;
    inSlip = false;
    strainVec.Zero();
    stressVec.Zero();
    tangentMatrix.Zero();
    return 0;
}

int ContactMaterial::updateParameter(int parameterID, Information& info) {
    constexpr double largestStage = 1e9;
    if (parameterID != Stage)
        return 0;
    const double value = info.doubleValue;
    if (!std::isfinite(value) || value != std::trunc(value))
        return fail(-1, "WARNING ", name(), " ", getTag(),
                    ": the friction stage is 1 (friction on) or "
                    "another whole number (off), not ",
                    value, "; it stays ", stage(), "\n");
    // Bounds the value before the cast, which is undefined for one outside the range of int. Zero
    // stands in for a huge stage, as both mean no friction.
    stage() = std::abs(value) < largestStage ? static_cast<int>(value) : 0;
    return 0;
}

} // namespace velmora
