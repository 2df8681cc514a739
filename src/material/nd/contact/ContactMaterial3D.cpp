/*
 * Computes frictional tractions for two slips measured in the metric of a surface. The element has
 * to supply the metric before the trial strain, because setTrialStrain uses it for the norm and
 * the tractions. It also leaves the direction, norm and increment of the slip for getTangent,
 * which combines them with the current metric.
 */
#include "material/nd/contact/ContactMaterial3D.h"

#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

namespace {

/// The return stops just short of the friction limit, so that the slip keeps its direction.
constexpr double returnedShare = 0.999999999999;

} // namespace

int& ContactMaterial3D::stage() const {
    return classStage;
}

const char* ContactMaterial3D::name() const {
    return "ContactMaterial3D";
}

void ContactMaterial3D::setMetricTensor(const Matrix& tensor) {
    metric = {{{tensor(0, 0), tensor(0, 1)}, {tensor(1, 0), tensor(1, 1)}}};
}

// Multiplies by the metric; with the identity the components stay as they are.
ContactMaterial3D::Components ContactMaterial3D::lowered(const Components& contravariant) const {
    const auto [a1, a2] = contravariant;
    return {metric[0][0] * a1 + metric[0][1] * a2, metric[1][0] * a1 + metric[1][1] * a2};
}

int ContactMaterial3D::setTrialStrain(const Vector& strain) {
    if (!beginTrial(strain))
        return fail(-1, "ContactMaterial3D::setTrialStrain - the strain must have 4 entries\n");
    trialSlip = {};
    if (isInContact())
        trialSlip = {committedSlip[0] + strain(1), committedSlip[1] + strain(2)};
    const Components covariant = lowered(trialSlip);
    slipNorm = std::sqrt(covariant[0] * trialSlip[0] + covariant[1] * trialSlip[1]);

    const double excess = slipNorm * current.G - frictionLimit();
    // After separation the slip is zero while the limit can be negative, so a positive excess
    // alone does not mean sliding.
    inSlip = excess > 0 && slipNorm > smallestSlip;
    double kept = 1;
    if (inSlip) {
        // With G = 100, a norm of 0.05 and a limit of 3, the excess is 2 and the increment just
        // under 0.02. kept is then about 0.6 and the traction's norm about 3.
        slipIncrement = excess / current.G * returnedShare;
        slipDirection = {trialSlip[0] / slipNorm, trialSlip[1] / slipNorm};
        kept = 1 - slipIncrement / slipNorm;
    }
    for (int a = 0; a < 2; ++a) {
        trialSlip[a] *= kept;
        // covariant was formed from the slip before its return, so it needs the same factor as
        // trialSlip.
        stressVec(1 + a) = kept * current.G * covariant[a];
    }
    return 0;
}

int ContactMaterial3D::setTrialStrain(const Vector& strain, const Vector&) {
    report("YOU SHOULD NOT SEE THIS: ContactMaterial3D::setTrialStrain (const Vector &v, const "
           "Vector &r)\n");
    return setTrialStrain(strain);
}

const Matrix& ContactMaterial3D::getTangent() const {
    Matrix& tangent = beginTangent();
    if (isSeparated())
        return tangent;
    const Components r = inSlip ? lowered(slipDirection) : Components{};
    // slipNorm is the norm before the return, which makes this factor the kept of setTrialStrain.
    // The increment is read only in slip, as a sticking trial leaves an old value in it.
    const double stiffness = inSlip ? (1 - slipIncrement / slipNorm) * current.G : current.G;
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b)
            tangent(1 + a, 1 + b) = stiffness * (metric[a][b] - r[a] * r[b]);
        tangent(1 + a, 3) = current.mu * r[a];
    }
    return tangent;
}

int ContactMaterial3D::commitState() {
    committedSlip = trialSlip;
    return 0;
}

int ContactMaterial3D::revertToStart() {
    committedSlip = trialSlip = slipDirection = {};
    return ContactMaterial::revertToStart();
}

std::unique_ptr<NDMaterial> ContactMaterial3D::getCopy() const {
    auto copy = std::make_unique<ContactMaterial3D>(*this);
    // The copy keeps the parameters but gives no traction until its own element sets a metric.
    copy->metric = {};
    copy->revertToStart();
    return copy;
}

std::unique_ptr<NDMaterial> ContactMaterial3D::getCopy(std::string_view type) const {
    return type == "ContactMaterial3D" ? getCopy() : nullptr;
}

void ContactMaterial3D::Print(VLM_Stream& out, int) {
    out << "ContactMaterial3D: \n";
}

int ContactMaterial3D::transfer(Transfer& io) {
    if (io.vector(getDbTag(), tagField(), input.mu, input.c, input.t, stage(), restoreInputs,
                  current.mu, current.G, current.c, current.t, committedSlip, stressVec, strainVec,
                  inSlip, metric, slipDirection, slipIncrement, slipNorm) < 0)
        return io.fail(-1, "ContactMaterial3D::sendSelf - failed to send vector to channel\n",
                       "ContactMaterial3D::recvSelf - failed to recv vector from channel\n");
    if (io.receiving())
        trialSlip = committedSlip;
    return 0;
}

} // namespace velmora
