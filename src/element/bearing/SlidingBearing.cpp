/*
 * Finds the shear forces of a bearing that slides with friction, together with their tangent. An
 * update first drives the axial material; without compression it clears the forces, otherwise it
 * repeats passes in which the normal force sets the friction strength and the resulting shears
 * change the normal force. Each pass returns the shears onto the slip circle from the committed
 * slip, and writes the slip to the trial state. Only a commit makes that state the next starting
 * point. The remaining materials are driven once the shears have settled.
 */
#include "element/bearing/SlidingBearing.h"

#include "core/channel/Transfer.h"
#include "domain/Node.h"
#include "domain/response/Response.h"

#include <cmath>
#include <utility>

namespace velmora {

// Keeps force = stiffness * (deformation - slip) in each direction, sliding or not. For one
// direction with stiffness 100, deformation 0.03, committed slip 0.01 and strength 1, the trial
// force is 2; the excess 1 moves the slip by 0.01 to 0.02, and the force is 1.
SliderReturn SliderReturn::of(int count, const std::array<double, 2>& deformation,
                              const std::array<double, 2>& committedSlip,
                              const std::array<double, 2>& stiffness, double strength) {
    SliderReturn result;
    std::array<double, 2> trial{};
    double squares = 0;
    for (int k = 0; k < count; ++k) {
        trial[k] = stiffness[k] * (deformation[k] - committedSlip[k]);
        squares += trial[k] * trial[k];
    }
    const double norm = std::sqrt(squares);
    // The comparison is strict, so a trial force exactly at the strength sticks. With zero
    // strength and no trial force this also avoids dividing by a zero norm below.
    result.slides = norm - strength > 0;
    // Sticking keeps the committed slip, whatever an abandoned trial had.
    result.slip = committedSlip;
    for (int i = 0; i < count; ++i) {
        if (!result.slides) {
            result.force[i] = trial[i];
            result.tangent[i][i] = stiffness[i];
            continue;
        }
        result.slip[i] += (norm - strength) / stiffness[i] * trial[i] / norm;
        result.force[i] = strength * trial[i] / norm;
        const double cube = norm * norm * norm;
        // For trial forces (3, 4), strength 2 and both stiffnesses 10, the first row is 20 * 16 /
        // 125 = 2.56 and 20 * -12 / 125 = -1.92. Unequal stiffnesses make the tangent unsymmetric,
        // since column j carries stiffness[j]. With one direction it is zero.
        for (int j = 0; j < count; ++j)
            result.tangent[i][j] =
                stiffness[j] * strength * ((i == j ? squares : 0) - trial[i] * trial[j]) / cube;
    }
    return result;
}

SlidingBearing::SlidingBearing(int tag, int classTag, const Variant& variant,
                               const Sliding& sliding, Geometry geometry,
                               const FrictionModel& given, double kInit,
                               std::span<const UniaxialMaterial* const> materials,
                               Iteration iteration)
    : BearingFrame(tag, classTag, variant, std::move(geometry), materials), sliding(sliding),
      frictionModel(given.getCopy()), kInit(kInit), iteration(iteration),
      kFactUplift(sliding.kFactUplift) {
    if (!frictionModel)
        fatalError(variant.className, "::", variant.className, "() - element: ", tag,
                   " - failed to get copy of the ", "friction model.\n");
}

SlidingBearing::SlidingBearing(int classTag, const Variant& variant, const Sliding& sliding)
    : BearingFrame(classTag, variant), sliding(sliding), kFactUplift(sliding.kFactUplift) {}

void SlidingBearing::setInitialLawStiffness(Matrix& stiffness) const {
    for (int k = 1; k <= numShears(); ++k)
        stiffness(k, k) = kInit;
}

void SlidingBearing::startLaw() {
    trial = committed = {};
    receivedForces = false;
    // A bearing made by the blank constructor has no friction model until transferFriction creates
    // it.
    if (frictionModel)
        frictionModel->revertToStart();
}

int SlidingBearing::update() {
    computeDeformations();
    // The exchange clears the flag even if the nodes have moved, so received forces can stand for
    // one update at most.
    if (std::exchange(receivedForces, false) && nodesStandWhereCommitted())
        return 0;
    const double speed = slidingSpeed();
    UniaxialMaterial& axial = *materials[0];
    // Must be read before the material is driven, because liftOff puts this strain back.
    const double strainBefore = axial.getStrain();
    int result = driveMaterial(0, axialDeformation(), ubRate(0));
    if (result < 0)
        return result;
    // Compression is negative here. At exactly zero the initial stiffness stays unscaled and the
    // committed slip is kept; only a tensile force goes through liftOff.
    if (qb(0) >= 0) {
        kb = kbInitial;
        trial = committed;
        if (qb(0) > 0)
            liftOff(strainBefore);
        qb.Zero();
        trial.shear = {};
        return 0;
    }

    const int limit = iteration.maxIter + (sliding.extraPass ? 1 : 0);
    int passes = 0;
    double change = 0;
    // Starting from the committed shears makes the result independent of earlier iterates in the
    // step.
    for (int k = 0; k < numShears(); ++k)
        qb(1 + k) = committed.shear[k];
    do {
        std::array<double, 2> before{};
        for (int k = 0; k < numShears(); ++k)
            before[k] = qb(1 + k);
        if (const int passResult = pass(speed); passResult < 0)
            return passResult;
        ++passes;
        double squares = 0;
        for (int k = 0; k < numShears(); ++k)
            squares += (qb(1 + k) - before[k]) * (qb(1 + k) - before[k]);
        change = std::sqrt(squares);
    } while (change >= iteration.tol && passes < limit);
    for (int k = 0; k < numShears(); ++k)
        trial.shear[k] = qb(1 + k);
    // A pass that settled at the limit has converged all the same.
    if (change >= iteration.tol)
        return fail(-1, "WARNING: ", getClassType(), "::update() - element: ", getTag(),
                    " - did not find the shear force after ", passes,
                    " iterations and norm: ", change, ".\n");
    // These do not affect the shears, so they wait until the passes have converged. A failure does
    // not stop the loop; its code enters the sum.
    for (int k = 1; k < numMaterials(); ++k)
        result += driveMaterial(k);
    return result;
}

bool SlidingBearing::nodesStandWhereCommitted() const {
    for (const Node* node : getNodePtrs())
        if (!node || !node->standsWhereElementsCommitted())
            return false;
    return true;
}

void SlidingBearing::liftOff(double strainBefore) {
    // Withdraws the tensile strain, leaving the axial material where it stood before this update.
    materials[0]->setTrialStrain(strainBefore, 0);
    kb *= kFactUplift;
    // On renewed contact the slider starts without elastic shear.
    for (int k = 0; k < numShears(); ++k)
        trial.ubSlip[k] = ub(1 + k);
}

int SlidingBearing::pass(double speed) {
    const int end = sliding.rotationEnd * nodalDOF();
    const bool inSpace = dimension() == 3;
    // The rotations of the end that turn the shears into the normal force.
    const double aboutZ = inSpace ? uLocal(end + 5) : uLocal(end + 2);
    const double aboutY = inSpace ? uLocal(end + 4) : 0;
    const double N =
        -qb(0) + curvatureNormalForce() - qb(1) * aboutZ + (inSpace ? qb(2) * aboutY : 0);
    frictionModel->setTrial(N, speed);
    const double fy = frictionModel->getFrictionForce();

    const int n = numShears();
    std::array<Springs, 2> springs{};
    std::array<double, 2> deformation{}, stiffness{};
    for (int k = 0; k < n; ++k) {
        if (const int result = springsOf(k, N, springs[k]); result < 0)
            return result;
        deformation[k] = ub(1 + k);
        stiffness[k] = springs[k].slider;
    }
    // Measured from the committed slip, not the trial one; otherwise repeated passes would add up
    // their slips.
    const auto slider = SliderReturn::of(n, deformation, committed.ubSlip, stiffness, fy);
    trial.ubSlip = slider.slip;
    for (int i = 0; i < n; ++i) {
        qb(1 + i) = slider.force[i] + springs[i].force;
        for (int j = 0; j < n; ++j)
            kb(1 + i, 1 + j) = slider.tangent[i][j] + (i == j ? springs[i].tangent : 0);
    }
    // The part of the normal force that the rotation turns into shear; in the example above it is
    // 99.8 * 0.02 = 1.996. It enters qb after the slider's force, so it does not count against the
    // friction strength.
    qb(1) -= N * aboutZ;
    if (inSpace)
        qb(2) += N * aboutY;
    return 0;
}

std::unique_ptr<Response> SlidingBearing::setMemberResponse(Words words, VLM_Stream& output) {
    // The model's word alone is not enough: at least one more word must follow, which the friction
    // model itself interprets.
    if (words.size() >= 2 &&
        isOneOf(wordAt(words, 0), "frictionModel", "frnMdl", "frictionMdl", "frnModel"))
        return frictionModel->setResponse(wordsAfter(words, 1), output);
    return nullptr;
}

void SlidingBearing::printSlidingHead(VLM_Stream& out) const {
    out << "Element: " << getTag() << "  type: " << getClassType()
        << "  iNode: " << externalNodes(0) << "  jNode: " << externalNodes(1) << "\n";
    out << "  FrictionModel: " << (frictionModel ? frictionModel->getTag() : 0) << "\n";
}

void SlidingBearing::printSlidingRest(VLM_Stream& out) const {
    static constexpr std::array<const char*, 4> inSpace{"ux", "rx", "ry", "rz"};
    static constexpr std::array<const char*, 2> inThePlane{"ux", "rz"};
    for (int k = 0; k < numMaterials(); ++k)
        out << "  Material " << (dimension() == 3 ? inSpace[k] : inThePlane[k]) << ": "
            << (materials[k] ? materials[k]->getTag() : 0) << "\n";
    printGeometry(out);
    out << "  maxIter: " << iteration.maxIter << "  tol: " << iteration.tol << "\n";
    printForce(out);
}

// The key travels in the bearing's own record, so transferSliding has to exchange that record
// first; the model is then created before its contents are transferred.
int SlidingBearing::transferFriction(Transfer& io, MemberKey key) {
    if (!io.recreate(frictionModel, key))
        return fail(-1, getClassType(), "::recvSelf() - ", "failed to get blank friction model.\n");
    if (frictionModel->transfer(io) < 0)
        return failedRecord(io);
    return 0;
}

} // namespace velmora
