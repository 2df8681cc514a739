/*
 * Supplies the force law of a laminated rubber bearing to the frame element it derives from. Each
 * update starts from the committed state, reads the basic displacements in ub and fills the forces
 * qb and stiffness kb: axial from the pad's damage curve, shear from a coupled Bouc-Wen model with
 * a viscous and an elastic part, torsion and bending linearly. Damage to stiffness and strength is
 * held fixed while a step iterates and moves on at commit, after which the trial state becomes the
 * committed one.
 */
#include "element/bearing/LaminatedRubberBearing.h"

#include "core/Information.h"
#include "domain/Domain.h"
#include "domain/response/ElementOutput.h"
#include "element/bearing/Sign.h"

#include <cmath>
#include <limits>

namespace velmora {

LaminatedRubberBearing::LaminatedRubberBearing(int classTag, const Variant& variant)
    : BearingFrame(classTag, variant) {
    materials.clear();
}

LaminatedRubberBearing::LaminatedRubberBearing(int tag, int classTag, const Variant& variant,
                                               const Parameters& parameters,
                                               LaminatedPad::ShapeFactor rule, double qYield,
                                               double tol, Geometry geometry)
    : BearingFrame(tag, classTag, variant, std::move(geometry), {}), parameters(parameters) {
    derive(rule, qYield, tol);
}

void LaminatedRubberBearing::derive(LaminatedPad::ShapeFactor rule, double qYield, double tol) {
    constexpr double smallestDecay = 0.0001;
    // The post-cavitation curve divides by kc, so a zero or negative rate is replaced by a small
    // positive one.
    if (parameters.kc < std::numeric_limits<double>::epsilon())
        parameters.kc = smallestDecay;
    pad = LaminatedPad::from(parameters.pad, rule);
    initial = {.axial = AxialDamage::initial(pad),
               .ke = parameters.pad.G * pad.A / pad.Tr,
               .qYield = qYield};
    // Splits the initial shear stiffness so that ke is the fraction alpha of it. With alpha = 0.1,
    // k0 is 9 ke and the sum is 10 ke. It needs ke from `initial`, set just above.
    k0 = (1 / parameters.alpha - 1) * initial.ke;
    // A equals beta + gamma, which bounds z at 1 in steady loading, so qYield is the full strength
    // of the hysteretic part.
    hysteresis = {.A = 1,
                  .eta = 2,
                  .beta = 0.9,
                  .gamma = 0.1,
                  .maxIter = 100,
                  .tol = tol,
                  .signPerDirection = true};
    start();
}

// Rebuilds the derived constants around a state that has already been received. As derive ends by
// starting the element afresh, the state is copied out first and put back afterwards.
void LaminatedRubberBearing::deriveReceived(LaminatedPad::ShapeFactor rule, double qYield,
                                            double tol) {
    const Degradation received = degradation;
    const State receivedState = committed;
    const Vector receivedUb = ub, receivedQb = qb;
    const Matrix receivedKb = kb;
    derive(rule, qYield, tol);
    degradation = received;
    trial = committed = receivedState;
    ub = receivedUb;
    qb = receivedQb;
    kb = receivedKb;
}

// A flag turns its effect on only when it is exactly 1. cavitatesAtOnset stays false, so at the
// onset deformation itself the pad is still elastic.
AxialSwitches LaminatedRubberBearing::switches() const {
    return {.cavitation = parameters.cavitationOn == 1,
            .buckling = parameters.bucklingOn == 1,
            .axialVaries = parameters.axialVariesOn == 1};
}

// Built from the undamaged pad, so later softening does not alter it. The order is axial, two
// shears, torsion, two bending terms.
void LaminatedRubberBearing::setInitialLawStiffness(Matrix& stiffness) const {
    const double values[] = {pad.Kv0, initial.ke + k0, initial.ke + k0, pad.kt, pad.kr, pad.kr};
    for (int k = 0; k < 6; ++k)
        stiffness(k, k) = values[k];
}

void LaminatedRubberBearing::startLaw() {
    degradation = initial;
    // With z at zero its slope is 1 / uy = k0 / qYield, so qYield * dzdu + ke gives the starting
    // tangent k0 + ke.
    const double yielding = k0 / initial.qYield, shear = initial.ke + k0;
    trial = committed = {.dzdu = {{{yielding, 0}, {0, yielding}}},
                         .tangent = {{{shear, 0}, {0, shear}}}};
    showShear(trial.force, trial.tangent);
}

void LaminatedRubberBearing::revertLaw() {
    trial = committed;
    showShear(trial.force, trial.tangent);
}

int LaminatedRubberBearing::updateLaw() {
    // Starting over from the committed state keeps the iterations of a step from adding up their
    // increments.
    trial = committed;
    trial.DeltaT = trialTemperature();

    const auto axial = axialResponse(pad, degradation.axial, parameters.kc, switches(), ub(0));
    qb(0) = axial.force;
    kb(0, 0) = axial.tangent;

    // A step that leaves the shear where it was committed keeps the committed shear state.
    trial.u = {ub(1), ub(2)};
    const Pair du{trial.u[0] - committed.u[0], trial.u[1] - committed.u[1]};
    const int result = std::hypot(du[0], du[1]) > 0 ? integrate(du) : 0;
    showShear(trial.force, trial.tangent);
    // A failed integration returns before the torsion and bending terms are refreshed, leaving
    // those from the previous update.
    if (result < 0)
        return result;

    for (int k = 3; k < 6; ++k) {
        kb(k, k) = k == 3 ? pad.kt : pad.kr;
        qb(k) = kb(k, k) * ub(k);
    }
    return 0;
}

// Advances z by the shear increment since the last commit, then builds the shear force and its
// tangent from it. If the solver fails, z, force and tangent keep their committed values.
int LaminatedRubberBearing::integrate(const Pair& du) {
    const double qYield = degradation.qYield, uy = qYield / k0;
    const auto step = hysteresis.step(committed.z, du, uy);
    if (const int result = BoucWen::checked(step, getClassType()); result < 0)
        return result;

    const auto [z0, z1] = step.z;
    const auto [a1, a2] = step.weights;
    // The ratios of the increments carry the coupling into the tangent. When either increment is
    // zero both are set to zero, which avoids a division by zero; for du = (2, 1) they are 2 and
    // 0.5.
    const bool bothMove = du[0] * du[1] != 0;
    const double r12 = bothMove ? du[0] / du[1] : 0;
    const double r21 = bothMove ? du[1] / du[0] : 0;
    trial.z = step.z;
    // This is the slope of z with respect to u. With z = (1, 0) and a1 = 1 the first entry is 0,
    // so along that direction only ke and the viscous term remain.
    trial.dzdu = {
        {{(1 - (a2 * z1 * r21 + a1 * z0) * z0) / uy, (r12 - (a1 * z0 * r12 + a2 * z1) * z0) / uy},
         {(r21 - (a2 * z1 * r21 + a1 * z0) * z1) / uy, (1 - (a1 * z0 * r12 + a2 * z1) * z1) / uy}}};

    // The viscous term enters the tangent as cd over the time since the last commit.
    const double cd = parameters.cd;
    const double dt = getDomain()->getCurrentTime() - degradation.tCommit;
    const double viscous = cd != 0 && dt > 0 ? cd / dt : 0;
    for (int i = 0; i < 2; ++i) {
        trial.force[i] = qYield * trial.z[i] + cd * ubRate(1 + i) + degradation.ke * trial.u[i];
        for (int j = 0; j < 2; ++j)
            trial.tangent[i][j] = qYield * trial.dzdu[i][j];
        // Damping and the elastic part act on each direction by itself, so they add to the
        // diagonal alone; the off-diagonal terms come from z.
        trial.tangent[i][i] += viscous + degradation.ke;
    }
    return 0;
}

void LaminatedRubberBearing::commitLaw() {
    const double drift = std::hypot(ub(1), ub(2));
    // Must come before the shear softening, which divides by the Fcrn set here. With buckling off,
    // Fcrn keeps its initial value.
    commitAxialDamage(pad, degradation.axial, switches(), parameters.PhiM, parameters.ac,
                      parameters.pad.D2, ub(0), drift);
    if (parameters.shearVariesOn == 1) {
        // An axial force at half of Fcrn leaves three quarters of the initial ke, and at Fcrn
        // itself nothing is left.
        const double ratio = qb(0) / degradation.axial.Fcrn;
        degradation.ke = pad.A * parameters.pad.G / pad.Tr * (1 - ratio * ratio);
    }
    degradation.DeltaT = trial.DeltaT;
    degradation.tCommit = getDomain() ? getDomain()->getCurrentTime() : 0;
    commitHeating();
    // Comes last, so the previous committed state is still in place while the heating is
    // committed.
    committed = trial;
}

std::unique_ptr<Response> LaminatedRubberBearing::setLawResponse(std::string_view word,
                                                                 ElementOutput& description) {
    if (isOneOf(word, "hystereticParameter", "hystParameter", "hystereticParam", "hystParam", "z"))
        return description.columns({"z1", "z2"}).vector(HystereticParameter);
    if (word == "dzdu")
        return description.columns({"dz1du1", "dz1du2", "dz2du1", "dz2du2"}).vector(Dzdu);
    if (isOneOf(word, "kb", "basicStiff", "basicStiffness"))
        return shearStiffnessResponse(description, BasicStiffness);
    if (isOneOf(word, "param", "Param", "parameters", "Parameters")) {
        for (const char* label : parameterLabels())
            description.column(label);
        return description.vector(PadValues);
    }
    return nullptr;
}

int LaminatedRubberBearing::getLawResponse(int responseID, Information& info) {
    // These values belong to the trial state, so between commits they show the current iteration,
    // while the pad values below are those of the last commit.
    const auto& [z, dzdu] = std::tie(trial.z, trial.dzdu);
    switch (responseID) {
    case HystereticParameter: return info.setVector({z[0], z[1]});
    case Dzdu: return info.setVector({dzdu[0][0], dzdu[0][1], dzdu[1][0], dzdu[1][1]});
    case BasicStiffness: return getShearStiffness(info);
    case PadValues: return info.setVector(parameterValues());
    default: return -1;
    }
}

// The order must match parameterLabels, as the labels head the columns that these values fill.
Vector LaminatedRubberBearing::parameterValues() const {
    return {degradation.axial.Fcn, degradation.axial.Fcrn, degradation.axial.Kv, degradation.ke};
}

std::vector<const char*> LaminatedRubberBearing::parameterLabels() const {
    return {"Fcn", "Fcrn", "Kv", "ke"};
}

} // namespace velmora
