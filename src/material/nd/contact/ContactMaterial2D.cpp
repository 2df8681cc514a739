/*
 * Adds a single slip and its traction to the common contact law. setTrialStrain extends the
 * committed elastic slip by the strain's slip and cuts it back to the friction limit; getTangent
 * then relies on the inSlip and slipDirection that it left. commitState keeps the elastic slip for
 * the next step.
 */
#include "material/nd/contact/ContactMaterial2D.h"

#include "core/Information.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

ContactMaterial2D::ContactMaterial2D(int tag, const Parameters& parameters)
    : ContactMaterial(tag, classTag, 1, parameters) {
    revertToStart();
}

int& ContactMaterial2D::stage() const {
    return classStage;
}

const char* ContactMaterial2D::name() const {
    return "ContactMaterial2D";
}

int ContactMaterial2D::setTrialStrain(const Vector& strain) {
    if (!beginTrial(strain))
        return fail(-1, "ContactMaterial2D::setTrialStrain - the strain must have 3 entries\n");
    trialSlip = isInContact() ? committedSlip + strain(1) : 0;
    const double traction = current.G * trialSlip;
    // The second test matters once contact is lost: the slip is then 0 but the limit can be
    // negative, which the first test alone would take for sliding.
    inSlip = std::abs(traction) > frictionLimit() && std::abs(trialSlip) > smallestSlip;
    if (inSlip) {
        slipDirection = traction < 0 ? -1 : 1;
        // With G = 100, a slip of 0.05 and a limit of 3, the traction of 5 is too large; the slip
        // becomes 0.03 and the traction 3.
        trialSlip = slipDirection * frictionLimit() / current.G;
    }
    stressVec(1) = current.G * trialSlip;
    return 0;
}

const Matrix& ContactMaterial2D::getTangent() const {
    Matrix& tangent = beginTangent();
    if (isSeparated())
        return tangent;
    // While sliding, the traction follows the friction limit, so it changes with the normal force
    // in column 2 and no longer with the slip.
    if (inSlip)
        tangent(1, 2) = slipDirection * current.mu;
    else
        tangent(1, 1) = current.G;
    return tangent;
}

int ContactMaterial2D::commitState() {
    committedSlip = trialSlip;
    return 0;
}

int ContactMaterial2D::revertToStart() {
    committedSlip = trialSlip = slipDirection = 0;
    if (current.mu == 0)
        current.t = 0;
    limitTensileStrength();
    return ContactMaterial::revertToStart();
}

std::unique_ptr<NDMaterial> ContactMaterial2D::getCopy() const {
    return std::make_unique<ContactMaterial2D>(*this);
}

std::unique_ptr<NDMaterial> ContactMaterial2D::getCopy(std::string_view type) const {
    return type == "ContactMaterial2D" ? getCopy() : nullptr;
}

// Changes only the current values. When beginTrial restores the inputs, mu is replaced by the
// input's and G stays. The base handles the stage.
int ContactMaterial2D::updateParameter(int parameterID, Information& info) {
    if (parameterID == FrictionCoefficient)
        current.mu = info.doubleValue;
    else if (parameterID == StickStiffness)
        current.G = info.doubleValue;
    return ContactMaterial::updateParameter(parameterID, info);
}

void ContactMaterial2D::Print(VLM_Stream& out, int) {
    out << "ContactMaterial2D\n";
}

int ContactMaterial2D::transfer(Transfer& io) {
    if (io.vector(getDbTag(), tagField(), current.mu, current.G, current.c, current.t,
                  committedSlip) < 0 ||
        io.vector(getDbTag(), input.mu, input.c, input.t, stage(), restoreInputs, stressVec,
                  strainVec, inSlip, slipDirection) < 0)
        return io.fail(-1, "ContactMaterial2D::sendSelf - failed to send vector to channel\n",
                       "ContactMaterial2D::recvSelf - failed to recv vector from channel\n");
    // The trial slip is not in the record, so it restarts from the committed one.
    if (io.receiving())
        trialSlip = committedSlip;
    return 0;
}

} // namespace velmora
