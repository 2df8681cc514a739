/*
 * Steps by Newmark's relations in one of two forms and computes response gradients by direct
 * differentiation. For a gradient, formGradientRHS assembles the right side while formingGradient
 * is set, which switches formEleResidual and formNodUnbalance to their sensitivity terms. The
 * solution comes back through saveGradient, which derives the gradients of velocity and
 * acceleration and stores them on the nodes, and commitGradient passes the gradient on to the
 * elements. Both passes use the coefficients c2 and c3 of the step and the gradients cached from
 * its start, so they must run before the next predict.
 */
#include "analysis/integrator/implicit/Newmark.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/integrator/ScopedFlag.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/loads/pattern/LoadPattern.h"

#include <algorithm>

namespace velmora {

Newmark::Newmark(double gamma, double beta, bool displ)
    : ImplicitScheme({"Newmark", classTag}, AlphaParameters{.beta = beta, .gamma = gamma}),
      displ(displ) {
    atCommit = AtCommit::Nothing;
    reports.printIndent = "\t ";
    reports.printAfterTime = "";
}

int Newmark::predict() {
    // The cached gradients belong to the step that is ending; kept any longer, they would serve as
    // the start of the wrong step.
    stepStartGradients.clear();
    failedStep.reset();
    stepRestoreStamp = theAnalysisModel->getDomain()->getRestoreStamp();
    if (displ)
        return ImplicitScheme::predict();

    // With the acceleration as the unknown, a unit of it adds c1 to the displacement and c2 to the
    // velocity. With beta 1/4, gamma 1/2 and deltaT 0.1, c1 is 0.0025 and c2 is 0.05.
    c1 = parameters.beta * deltaT * deltaT;
    c2 = parameters.gamma * deltaT;
    c3 = 1.0;
    extrapolate();
    trial.U.addVector(1.0, trial.Udotdot, c1);
    trial.Udot.addVector(1.0, trial.Udotdot, c2);

    const Motion& response = domainResponse();
    theAnalysisModel->setDisp(response.U);
    theAnalysisModel->setVel(response.Udot);
    return enterStep(1.0);
}

int Newmark::revertToStart() {
    stepStartGradients.clear();
    failedStep.reset();
    return ImplicitScheme::revertToStart();
}

int Newmark::formEleResidual(FE_Element& element) {
    if (!formingGradient)
        return ImplicitScheme::formEleResidual(element);

    // What does not depend on the unknown gradient goes to the right side: the sensitivities of
    // resistance, mass and damping at the trial state, and mass and damping times the parts of the
    // acceleration and velocity gradients that the start of the step fixes.
    element.zeroResidual();
    element.addResistingForceSensitivity(gradNumber, 1.0);
    element.addM_ForceSensitivity(gradNumber, trial.Udotdot, -1.0);
    element.addM_Force(massMatrixMultiplicator, -1.0);
    element.addD_Force(dampingMatrixMultiplicator, -1.0);
    element.addD_ForceSensitivity(gradNumber, trial.Udot, -1.0);
    return 0;
}

int Newmark::formNodUnbalance(DOF_Group& group) {
    if (!formingGradient)
        return ImplicitScheme::formNodUnbalance(group);

    // The same terms for nodal mass and damping. The loads added last are those that
    // formGradientRHS has put on the nodes in place of the real ones.
    group.zeroUnbalance();
    group.addM_Force(massMatrixMultiplicator, -1.0);
    group.addM_ForceSensitivity(trial.Udotdot, -1.0);
    group.addD_Force(dampingMatrixMultiplicator, -1.0);
    group.addD_ForceSensitivity(trial.Udot, -1.0);
    group.addPtoUnbalance(1.0);
    return 0;
}

const std::vector<Newmark::NodeGradient>& Newmark::gradientAtStepStart(int gradient) {
    // An entry is created just once per gradient and step, so a second request returns the values
    // read before saveGradient overwrote the nodes.
    auto [entry, added] = stepStartGradients.try_emplace(gradient);
    std::vector<NodeGradient>& nodes = entry->second;
    if (!added)
        return nodes;
    for (DOF_Group& group : theAnalysisModel->getDOFs()) {
        if (group.getNodeTag() < 0)
            continue;
        NodeGradient& node = nodes.emplace_back();
        node.node = group.getNodeTag();
        // Each getter answers in the same work vector.
        node.U = group.getDispSensitivity(gradient);
        node.Udot = group.getVelSensitivity(gradient);
        node.Udotdot = group.getAccSensitivity(gradient);
    }
    // formMultiplicators finds nodes by binary search, which needs this order.
    std::ranges::sort(nodes, {}, &NodeGradient::node);
    return nodes;
}

void Newmark::formMultiplicators(int gradient) {
    const int numEqn = numEquations();
    lastSensitivity.reset(numEqn);
    auto& [dU, dV, dA] = lastSensitivity;
    // By node, since a change of the model may have numbered the equations anew.
    const std::vector<NodeGradient>& start = gradientAtStepStart(gradient);
    for (DOF_Group& group : theAnalysisModel->getDOFs()) {
        const auto node =
            std::ranges::lower_bound(start, group.getNodeTag(), {}, &NodeGradient::node);
        // A node without a recorded start is skipped, so nothing is scattered to its equations.
        if (node == start.end() || node->node != group.getNodeTag())
            continue;
        scatter(node->U, group.getID(), dU);
        scatter(node->Udot, group.getID(), dV);
        scatter(node->Udotdot, group.getID(), dA);
    }

    const double beta = parameters.beta;
    const double gamma = parameters.gamma;
    massMatrixMultiplicator.resize(numEqn);
    dampingMatrixMultiplicator.resize(numEqn);
    // These are Newmark's relations with the new displacement gradient left out. For beta 1/4,
    // gamma 1/2 and deltaT 0.1, c2 is 20 and c3 is 400, so dU, dV and dA weigh -400, -40 and -1 in
    // the acceleration and -20, -1 and 0 in the velocity.
    combine(massMatrixMultiplicator, {{-c3, dU}, {-c2 / gamma, dV}, {1.0 - 0.5 / beta, dA}});
    combine(dampingMatrixMultiplicator,
            {{-c2, dU}, {1.0 - gamma / beta, dV}, {(1.0 - 0.5 * gamma / beta) * deltaT, dA}});
}

int Newmark::revertToLastStep() {
    // Asked before the base class reverts, while the scheme still counts as in the step. The end
    // time is kept for the message of formGradientRHS.
    if (isInStep())
        failedStep = theAnalysisModel->getDomain()->getCommittedTime() + deltaT;
    return ImplicitScheme::revertToLastStep();
}

bool Newmark::restoredSinceStep() const {
    const Domain* domain = theAnalysisModel ? theAnalysisModel->getDomain() : nullptr;
    // A stamp equal to the one noted in predict means that the restore came before the last step,
    // which has since moved on from it.
    return domain && domain->holdsRestoredState() && domain->getRestoreStamp() != stepRestoreStamp;
}

bool Newmark::keepsGradient(int gradient) const {
    if (!restoredSinceStep())
        return false;
    // One node without the gradient is enough to refuse, since a partly held gradient cannot be
    // used.
    for (const Node& node : theAnalysisModel->getDomain()->getNodes())
        if (!node.holdsSensitivity(gradient))
            return false;
    return true;
}

// A step's gradients start from those of the step before, which neither a failed step nor a
// restore leaves.
int Newmark::formGradientRHS(int gradient) {
    if (!displ)
        return fail(-1, "ERROR: Newmark::formEleResidual() -- the implemented",
                    " scheme only works if the displ variable is set to true.\n");
    Domain& domain = *theAnalysisModel->getDomain();
    if (restoredSinceStep())
        return fail(-1, "WARNING Newmark::formGradientRHS() - the state restored at time ",
                    domain.getCommittedTime(), " holds none of these gradients, and they cannot ",
                    "be formed anew: a step's start from those of the step before it\n");
    if (failedStep)
        return fail(-1, "WARNING Newmark::formGradientRHS() - the step to time ", *failedStep,
                    " failed, and the model stands at its state committed at time ",
                    domain.getCommittedTime(), ": its gradients are those computed there\n");

    // Cleared first, so that the nodes carry load sensitivities alone when the unbalance is
    // assembled.
    for (Node& node : domain.getNodes())
        node.zeroUnbalancedLoad();
    for (LoadPattern& pattern : domain.getLoadPatterns())
        if (pattern.applyLoadSensitivity(domain.getCurrentTime()) < 0)
            return -1;

    formMultiplicators(gradient);
    // Both the index and the flag must be set before assembly, since formEleResidual and
    // formNodUnbalance read them.
    gradNumber = gradient;
    const ScopedFlag forming(formingGradient);
    return assembleUnbalance("Newmark::formGradientRHS");
}

int Newmark::saveGradient(const Vector& v, int gradient, int numGrads) {
    formMultiplicators(gradient);
    // The multiplicators become the full gradients in place by adding c2 and c3 times the solved
    // one. With c2 = 20, a displacement gradient of 0.001 adds 0.02 to the velocity's. Afterwards
    // they no longer hold the known parts, so formMultiplicators must run again before another
    // assembly.
    Vector& vdot = dampingMatrixMultiplicator;
    Vector& vdotdot = massMatrixMultiplicator;
    vdot.addVector(1.0, v, c2);
    vdotdot.addVector(1.0, v, c3);

    int result = 0;
    for (DOF_Group& group : theAnalysisModel->getDOFs())
        if (group.saveSensitivity(v, vdot, vdotdot, gradient, numGrads) < 0)
            result = -1;
    return result;
}

int Newmark::commitGradient(int gradient, int numGrads) {
    return commitElementSensitivities(gradient, numGrads);
}

int Newmark::transfer(Transfer& io) {
    const int status = transferFields(io, parameters.gamma, parameters.beta, displ);
    // A failed receive may have overwritten some of the parameters, so they return to their
    // defaults; a failed send leaves them alone.
    if (status < 0 && io.receiving())
        parameters = {};
    return status;
}

void Newmark::printDetails(VLM_Stream& stream) const {
    parameters.printGammaAndBeta(stream);
    printCoefficients(stream);
}

} // namespace velmora
