/*
 * Meets equilibrium between the start and the end of a step, in one of two ways chosen at
 * construction. With weighted states, the model is given a blend of `committed` and `trial`, and
 * the unbalance is formed there as the base class does it. With weighted forces, the model stands
 * at `trial`; the start's share of the forces is formed once, after a restart or a commit, kept in
 * `Bt`, and put into the right-hand side before the trial's share is added. `storingUnbalance`
 * tells the weight functions which of the two shares is being formed.
 */
#include "analysis/integrator/stepping/AlphaScheme.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/ScopedFlag.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"

namespace velmora {

AlphaScheme::AlphaScheme(const SchemeIdentity& identity, const AlphaParameters& parameters)
    : SteppingScheme(identity.name, identity.classTag), parameters(parameters),
      weighting(identity.weighting) {
    if (weightsForces()) {
        reports.newStep = {.unsized = -4, .domain = -5};
        reports.noLinks = "no LinearSOE or AnalysisModel has been set\n";
    }
}

// The base class goes first, because it counts the equations and reads `committed`, on which
// everything below depends.
int AlphaScheme::restart() {
    SteppingScheme::restart();
    if (weightsForces()) {
        // The start of the next step carries the loads of its time, which a first step or one
        // after a change of the model has not applied yet.
        Bt.resize(numEquations());
        if (theAnalysisModel->applyLoadDomain(theAnalysisModel->getCurrentDomainTime()) < 0)
            return fail(-1, "WARNING ", name, "::domainChanged() - failed to apply the loads\n");
        return storeUnbalance();
    }
    // The copy also gives `weighted` its size, which `combine` takes from its result and does not
    // set.
    weighted = committed;
    return 0;
}

// `newStep` asks this before it opens the step, so a zero in either parameter ends the step before
// anything is predicted.
int AlphaScheme::checkParameters() const {
    if (parameters.beta != 0.0 && parameters.gamma != 0.0)
        return 0;
    parameterError() << "gamma = " << parameters.gamma << " beta = " << parameters.beta << "\n";
    return -1;
}

// `Bt` holds the forces of the committed response as a restart forms them: among them the damping
// that takes the tangent of the last commit, which is this one.
int AlphaScheme::afterDomainCommit() {
    return weightsForces() ? storeUnbalance() : 0;
}

// A correction x changes the trial displacement, velocity and acceleration by c1 x, c2 x and c3 x,
// but equilibrium sees only the weighted share of that. With alphaF 0.5, half of c1 reaches the
// stiffness.
SteppingScheme::TangentFactors AlphaScheme::tangentFactors() const {
    return {parameters.alphaF * c1, parameters.alphaF * c2, parameters.alphaI * c3};
}

// The blend is formed anew at each call, so a reference kept from an earlier call shows the newer
// values. With weighted forces it is `trial` itself.
const Motion& AlphaScheme::domainResponse() {
    if (weightsForces())
        return trial;
    weighStates(weighted);
    return weighted;
}

// With alphaF 0.5, a displacement of 2 at the start and 4 at the end gives 3. A weight above 1
// extrapolates: with alphaI 2, accelerations of 2 and 4 give 6.
void AlphaScheme::weighStates(Motion& result) const {
    const double alphaF = parameters.alphaF;
    const double alphaI = parameters.alphaI;
    combine(result.U, {{1.0 - alphaF, committed.U}, {alphaF, trial.U}});
    combine(result.Udot, {{1.0 - alphaF, committed.Udot}, {alphaF, trial.Udot}});
    combine(result.Udotdot, {{1.0 - alphaI, committed.Udotdot}, {alphaI, trial.Udotdot}});
}

void AlphaScheme::showMovedSupports() {
    const Motion& shown = domainResponse();
    theAnalysisModel->setMovedResponse(shown.U, shown.Udot, shown.Udotdot);
}

// `weighted` holds the blend of the last `domainResponse` call, which means something only within
// a step; outside one the trial velocity is returned.
const Vector& AlphaScheme::getVel() const {
    return isInStep() && !weightsForces() ? weighted.Udot : trial.Udot;
}

// Only displacement and velocity are written here; `trial.Udotdot` keeps what it held. With beta
// 0.25, gamma 0.5 and deltaT 0.1, the start's acceleration enters with 0.0025 and 0.05.
void AlphaScheme::extrapolate() {
    const auto& [Ut, Utdot, Utdotdot] = committed;
    combine(trial.U,
            {{1.0, Ut}, {deltaT, Utdot}, {(0.5 - parameters.beta) * deltaT * deltaT, Utdotdot}});
    combine(trial.Udot, {{1.0, Utdot}, {(1.0 - parameters.gamma) * deltaT, Utdotdot}});
}

double AlphaScheme::forceWeight() const {
    return storingUnbalance ? 1.0 - parameters.alphaF : parameters.alphaF;
}

double AlphaScheme::inertiaWeight() const {
    return storingUnbalance ? committedInertiaWeight() : trialInertiaWeight();
}

// With weighted states the response is blended already, so a second weight on the force would
// count alphaF twice.
double AlphaScheme::modalForceWeight() const {
    return weightsForces() ? forceWeight() : 1.0;
}

int AlphaScheme::storeUnbalance() {
    if (!keepsUnbalance()) {
        Bt.Zero();
        return 0;
    }
    // The flag switches the weights to those of the start for this scope only. The base version is
    // called by name because the override below would start from the old `Bt`.
    const ScopedFlag storing(storingUnbalance);
    const int status = TransientIntegrator::formUnbalance();
    Bt = theSOE->getB();
    return status;
}

int AlphaScheme::formUnbalance() {
    if (!weightsForces())
        return TransientIntegrator::formUnbalance();

    if (!isLinked())
        return fail(-1, "WARNING ", name, "::formUnbalance() - ", reports.noLinks);
    // `Bt` has to go in first, since the forces that follow are added to it.
    if (theSOE->setB(Bt) < 0 || addModalDampingForce() < 0)
        return -1;
    if (formElementResidual() < 0)
        return fail(-2, "WARNING ", name,
                    "::formUnbalance()  - this->formElementResidual failed\n");
    if (formNodalUnbalance() < 0)
        return fail(-3, "WARNING ", name, "::formUnbalance()  - this->formNodalUnbalance failed\n");
    return 0;
}

int AlphaScheme::formEleResidual(FE_Element& element) {
    if (!weightsForces())
        return TransientIntegrator::formEleResidual(element);

    // An element gives its damping force only together with its inertia, which has another weight.
    element.zeroResidual();
    element.addRIncInertiaToResidual(forceWeight());
    // The call above gave inertia the force weight as well, and this corrects it. With a force
    // weight of 0.6 and an inertia weight of 0.8, -0.6 M a plus (0.6 - 0.8) M a leaves -0.8 M a.
    element.addM_Force(trial.Udotdot, forceWeight() - inertiaWeight());
    return 0;
}

int AlphaScheme::formNodUnbalance(DOF_Group& group) {
    if (!weightsForces())
        return TransientIntegrator::formNodUnbalance(group);

    // Nodes take load, damping and inertia separately, so each gets its own weight at once and
    // needs no correction as in `formEleResidual`.
    group.zeroUnbalance();
    group.addPtoUnbalance(forceWeight());
    group.addD_Force(trial.Udot, -forceWeight());
    group.addM_Force(trial.Udotdot, -inertiaWeight());
    return 0;
}

// Where forces are weighted, constraints are met at the end of the step and have no share in `Bt`.
void AlphaScheme::formConstraintResidual(FE_Element& constraint) {
    constraint.zeroResidual();
    constraint.addRtoResidual(storingUnbalance ? 0.0 : 1.0);
}

// With weighted forces the constraint's residual enters whole during the step, so its tangent
// takes c1 without alphaF to match.
double AlphaScheme::constraintFactor() const {
    return weightsForces() && !isExplicit() ? c1 : SteppingScheme::constraintFactor();
}

} // namespace velmora
