/*
 * Carries a step in which the elements give their forces at a predicted displacement and a single
 * solve then gives the acceleration. The prediction sets the coefficients and moves the domain,
 * the residuals take in the known inertia of moved supports, the correction puts in the solution,
 * and the commit hooks form the stored unbalance. Displacements and sizes of earlier steps are
 * kept for supports with imposed motion, and must be shifted before the base class advances the
 * committed state.
 */
#include "analysis/integrator/explicit/ExplicitScheme.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/stream/VLM_Stream.h"

#include <array>
#include <cstddef>

namespace velmora {

namespace {

/// The weights of the values at `times` (the first 0, the others before it) in the derivative of
/// order N - 2 at time 0 of the polynomial through them.
template <std::size_t N>
std::array<double, N> derivativeWeights(const std::array<double, N>& times) {
    static_assert(N == 3 || N == 4, "(N - 2)! is taken as N - 2");
    std::array<double, N> weights{};
    for (std::size_t j = 0; j < N; ++j) {
        double sum = 0.0;
        double product = 1.0;
        for (std::size_t m = 0; m < N; ++m) {
            if (m != j) {
                sum -= times[m];
                product *= times[j] - times[m];
            }
        }
        // The numerator of the j-th Lagrange polynomial has minus the sum of the other times as
        // its second coefficient, which this derivative picks out. Equal steps h give 1.5/h, -2/h
        // and 0.5/h for three times, and 2, -5, 4 and -1 over h squared for four.
        weights[j] = (N - 2) * sum / product;
    }
    return weights;
}

} // namespace

ExplicitScheme::ExplicitScheme(const SchemeIdentity& identity, const AlphaParameters& parameters,
                               bool updateElemDisp)
    : AlphaScheme(identity, parameters), updateElemDisp(updateElemDisp) {
    allowOneUpdate();
}

int ExplicitScheme::restart() {
    const int status = AlphaScheme::restart();
    Utm1 = committed.U;
    Utm2 = committed.U;
    // Zero sizes mark that no step has been taken, which followImposed() and advanceHistory()
    // test.
    stepsBefore = {};
    movedAccel.resize(committed.U.Size());
    movedAccel.Zero();
    return status;
}

int ExplicitScheme::checkParameters() const {
    if (parameters.gamma != 0.0)
        return 0;
    parameterError() << "gamma = " << parameters.gamma << "\n";
    return -1;
}

SteppingScheme::TangentFactors ExplicitScheme::tangentFactors() const {
    TangentFactors factors = AlphaScheme::tangentFactors();
    factors.K = 0.0;
    return factors;
}

int ExplicitScheme::formEleResidual(FE_Element& element) {
    const int status = AlphaScheme::formEleResidual(element);
    if (addsMovedInertia())
        element.addM_Force(movedAccelerations(), -movedInertiaWeight());
    return status;
}

int ExplicitScheme::formNodUnbalance(DOF_Group& group) {
    const int status = AlphaScheme::formNodUnbalance(group);
    if (addsMovedInertia())
        group.addM_Force(movedAccelerations(), -movedInertiaWeight());
    return status;
}

int ExplicitScheme::predict() {
    // Beta 0.25, gamma 0.5 and a step of 0.1 give c1 = 0.0025 and c2 = 0.05; beta 0 gives the c1
    // of zero that followImposed() treats apart.
    c1 = parameters.beta * deltaT * deltaT;
    c2 = parameters.gamma * deltaT;
    c3 = 1.0;
    extrapolate();
    return enterPrediction();
}

int ExplicitScheme::enterPrediction() {
    if (weightsForces()) {
        theAnalysisModel->setDisp(trial.U);
        theAnalysisModel->setVel(trial.Udot);
    } else {
        // The new acceleration is still unknown, so it is cleared before the response for the
        // domain is formed.
        trial.Udotdot.Zero();
        domainResponse().handTo(*theAnalysisModel);
    }
    return enterStep(domainFraction());
}

// The unknown is the acceleration itself, where c1 is not zero too. Where it is, the displacement
// is all predicted, and the DOF takes backward differences of second order over the last steps,
// whatever their sizes. Before the first step since the restart, it is taken to have moved on the
// parabola of its committed response.
void ExplicitScheme::followImposed(int entry, double displacement) {
    trial.Udotdot(entry) = 0.0;
    if (c1 != 0.0) {
        AlphaScheme::followImposed(entry, displacement);
        return;
    }
    // advanceHistory() fills both sizes at the first step, so testing one is enough.
    const bool known = stepsBefore[0] > 0.0;
    const double h2 = known ? stepsBefore[0] : deltaT;
    const double h3 = known ? stepsBefore[1] : deltaT;
    // A step of 0.1 after steps of 0.1 and then 0.2 gives the times 0, -0.1, -0.3 and -0.4.
    const std::array<double, 4> times{0.0, -deltaT, -deltaT - h2, -deltaT - h2 - h3};
    const std::array<double, 4> values{displacement, committed.U(entry),
                                       known ? Utm1(entry) : onCommittedParabola(entry, -h2),
                                       known ? Utm2(entry) : onCommittedParabola(entry, -h2 - h3)};
    const auto velocity = derivativeWeights<3>({times[0], times[1], times[2]});
    const auto acceleration = derivativeWeights(times);
    trial.U(entry) = displacement;
    trial.Udot(entry) = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < velocity.size())
            trial.Udot(entry) += velocity[i] * values[i];
        trial.Udotdot(entry) += acceleration[i] * values[i];
    }
}

double ExplicitScheme::onCommittedParabola(int entry, double time) const {
    return committed.U(entry) + time * committed.Udot(entry) +
           0.5 * time * time * committed.Udotdot(entry);
}

const Vector& ExplicitScheme::movedAccelerations() {
    // Entries below numEquations() keep the zero from restart(), so the product with the mass
    // holds only the inertia of moved DOFs.
    for (int i = numEquations(); i < movedAccel.Size(); ++i)
        movedAccel(i) = trial.Udotdot(i);
    return movedAccel;
}

void ExplicitScheme::advanceHistory() {
    if (movesSupports()) {
        // The first step has no predecessor, so one of the same size is made up on the parabola,
        // as followImposed() did; the shift below then puts it in Utm2.
        if (!(stepsBefore[0] > 0.0)) {
            for (int i = numEquations(); i < Utm1.Size(); ++i)
                Utm1(i) = onCommittedParabola(i, -deltaT);
            stepsBefore[0] = deltaT;
        }
        Utm2 = Utm1;
        Utm1 = committed.U;
        stepsBefore = {deltaT, stepsBefore[0]};
    }
    AlphaScheme::advanceHistory();
}

int ExplicitScheme::correct(const Vector& deltaU) {
    // deltaU covers the equations only: their accelerations start from zero, while those that
    // followImposed() gave the moved DOFs stay.
    for (int i = 0; i < deltaU.Size(); ++i)
        trial.Udotdot(i) = 0.0;
    addIncrement(deltaU);
    reachEndTime();
    if (elementsSeeCorrection) {
        trial.handTo(*theAnalysisModel);
        return updateElements();
    }

    // The order matters: the elements are updated while the nodes still hold the predicted
    // displacement, and only then do the nodes get the corrected one.
    theAnalysisModel->setVel(trial.Udot);
    theAnalysisModel->setAccel(trial.Udotdot);
    if (const int status = updateElements(); status < 0)
        return status;
    theAnalysisModel->setDisp(trial.U);
    return 0;
}

// Where the elements take up the corrected displacement at the commit, `Bt` is formed before, of
// the step that they saw.
int ExplicitScheme::beforeDomainCommit() {
    const bool storesBefore = weightsForces() && updateElemDisp;
    if (const int status = storesBefore       ? storeUnbalanceOfStep()
                           : !weightsForces() ? reachEndOfStep()
                                              : 0;
        status < 0)
        return status;
    return updateElemDisp ? updateElementsAtCommit() : 0;
}

// Complements beforeDomainCommit(): with weighted forces, updateElemDisp decides which of the two
// stores the unbalance, so it is formed once a step.
int ExplicitScheme::afterDomainCommit() {
    return weightsForces() && !updateElemDisp ? storeUnbalanceOfStep() : 0;
}

void ExplicitScheme::printUpdateElemDisp(VLM_Stream& stream) const {
    stream << "  updateElemDisp: " << (updateElemDisp ? "yes\n" : "no\n");
}

} // namespace velmora
