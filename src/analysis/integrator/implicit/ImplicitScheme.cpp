/*
 * Steps implicit schemes of the Newmark family with the displacement as the unknown. `predict`
 * opens a step with velocities and accelerations that fit an unchanged displacement, `correct`
 * adds each iteration's increment, and `finishStep` brings the state to the end of the step.
 * Collocation schemes iterate at theta times the step, so they interpolate back first. `atCommit`
 * and `predictorUpdatesElements` decide when the elements are updated.
 */
#include "analysis/integrator/implicit/ImplicitScheme.h"

#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"

namespace velmora {

// Evaluates a polynomial of degree 9 in theta, highest power first. Its large terms nearly cancel:
// at theta 1 they sum to about 0.25, so shortening the coefficients would spoil beta.
CollocationParameters CollocationParameters::fromTheta(double theta) {
    static constexpr double coefficients[] = {
        -601.8722044382699, 6618.777151634235, -32315.61059595987, 91953.59004558867,
        -168078.8908312227, 204700.5794710718, -166142.1563528177, 86679.50092619179,
        -26386.52989051994, 3572.862280471971};
    int degree = std::ssize(coefficients);
    double beta = 0.0;
    for (const double coefficient : coefficients) {
        double power = 1.0;
        for (int i = 1; i < degree; ++i)
            power *= theta;
        beta += coefficient * power;
        --degree;
    }
    return {theta, beta, 0.5};
}

ImplicitScheme::ImplicitScheme(const SchemeIdentity& identity, const AlphaParameters& parameters)
    : AlphaScheme(identity, parameters),
      atCommit(weightsForces() ? AtCommit::Nothing : AtCommit::UpdateElements) {}

ImplicitScheme::ImplicitScheme(const SchemeIdentity& identity,
                               const CollocationParameters& collocation)
    : AlphaScheme(identity, {.beta = collocation.beta, .gamma = collocation.gamma}),
      theta(collocation.theta), atCommit(AtCommit::UpdateElements), isCollocation(true) {
    reports.sendFailed = "failed to send the data\n";
}

int ImplicitScheme::checkParameters() const {
    // Written as a negation so that a NaN is refused too.
    if (!(theta > 0.0)) {
        parameterError() << "theta: " << theta << " <= 0.0\n";
        return -1;
    }
    // Collocation is content with a nonzero beta, by which the coefficients divide.
    if (isCollocation && parameters.beta != 0.0)
        return 0;
    return AlphaScheme::checkParameters();
}

int ImplicitScheme::checkParametersAnd(const char* label, double value) const {
    if (parameters.beta != 0.0 && parameters.gamma != 0.0 && value != 0.0)
        return 0;
    parameterError() << "gamma = " << parameters.gamma << " beta = " << parameters.beta << " "
                     << label << " = " << value << "\n";
    return -1;
}

void ImplicitScheme::updateElementsInIterationsOnly() {
    predictorUpdatesElements = false;
    atCommit = AtCommit::SetNodes;
}

void ImplicitScheme::setDisplacementCoefficients() {
    // With theta 1, deltaT 0.01, beta 0.25 and gamma 0.5, c2 is 200 and c3 is 40000. Beta and the
    // step must not be 0.
    const double span = theta * deltaT;
    c1 = 1.0;
    c2 = parameters.gamma / (parameters.beta * span);
    c3 = 1.0 / (parameters.beta * span * span);
}

int ImplicitScheme::predict() {
    setDisplacementCoefficients();

    const double span = theta * deltaT;
    const double beta = parameters.beta;
    const double gamma = parameters.gamma;
    // Newmark's formulas solved for a zero displacement increment. With beta 0.25 and gamma 0.5
    // the velocity changes sign, and the acceleration becomes its negative minus 4 / span times
    // the old velocity.
    combine(trial.Udot, {{1.0 - gamma / beta, committed.Udot},
                         {span * (1.0 - 0.5 * gamma / beta), committed.Udotdot}});
    combine(trial.Udotdot,
            {{1.0 - 0.5 / beta, committed.Udotdot}, {-1.0 / (beta * span), committed.Udot}});

    const Motion& response = domainResponse();
    // The displacement is not handed over, since the predictor leaves it alone.
    theAnalysisModel->setVel(response.Udot);
    theAnalysisModel->setAccel(response.Udotdot);
    const double fraction = theta * domainFraction();
    return predictorUpdatesElements ? enterStep(fraction) : applyLoads(fraction);
}

int ImplicitScheme::correct(const Vector& deltaU) {
    addIncrement(deltaU);
    // The nodes must have the new motion before the elements are updated from it.
    domainResponse().handTo(*theAnalysisModel);
    return updateElements();
}

int ImplicitScheme::finishStep() {
    // This comes first because the trial state still belongs to t + theta deltaT.
    if (isCollocation)
        interpolateToEndOfStep();
    if (atCommit == AtCommit::Nothing)
        return 0;
    // The elements stay where the last iteration left them, and a restored state puts them there.
    if (Domain* domain = theAnalysisModel->getDomain(); domain && atCommit == AtCommit::SetNodes)
        for (Node& node : domain->getNodes())
            node.holdElementMotion();
    if (const int status = reachEndOfStep(); status < 0)
        return status;
    trial.handTo(*theAnalysisModel);
    return atCommit == AtCommit::UpdateElements ? updateElementsAtCommit() : 0;
}

void ImplicitScheme::interpolateToEndOfStep() {
    // The acceleration is taken as linear from the committed state to the collocation point. With
    // theta 1.25 the weights are 0.8 and 0.2, so 20 there and 10 at the start give 18 at the end.
    combine(trial.Udotdot,
            {{1.0 / theta, trial.Udotdot}, {(theta - 1.0) / theta, committed.Udotdot}});
    extrapolate();
    // From here the full deltaT counts, not theta times it, as the state now belongs to the end of
    // the step.
    trial.U.addVector(1.0, trial.Udotdot, parameters.beta * deltaT * deltaT);
    trial.Udot.addVector(1.0, trial.Udotdot, parameters.gamma * deltaT);
}

void ImplicitScheme::printTheta(VLM_Stream& stream) const {
    stream << "  theta: " << theta << "\n";
}

} // namespace velmora
