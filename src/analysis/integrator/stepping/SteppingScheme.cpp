/*
 * Carries a time step from its opening to its commit and leaves the numerical method to hooks such
 * as `predict`, `correct` and `tangentFactors`. `domainChanged` must succeed first, as it reads
 * the committed response and sizes the vectors; then `newStep` opens a step, `update` passes
 * corrections on and `commit` closes it. `isSized`, `inStep` and `needsRestart` keep that order
 * across failures and reverts. Supports moved by the loads have entries in the vectors behind the
 * equations, and follow their imposed displacement instead of the solver's corrections.
 */
#include "analysis/integrator/stepping/SteppingScheme.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

SteppingScheme::SteppingScheme(const char* name, int classTag)
    : TransientIntegrator(classTag), name(name) {}

int SteppingScheme::domainChanged() {
    if (!isLinked())
        return fail(-1, "WARNING ", name, "::domainChanged() - ", reports.noLinks);

    TransientIntegrator::domainChanged();
    inStep = false;
    isSized = false; // stays so if the restart is abandoned
    const int status = restart();
    isSized = status >= 0;
    // Once for each state it is not stepping on from: an analysis that starts at time 0 has no
    // steps before, and one whose model changed has taken them itself, unless a restore has put
    // back the state it had committed last.
    const double time = theAnalysisModel->getCurrentDomainTime();
    const Domain* domain = theAnalysisModel->getDomain();
    const int restoreStamp = domain ? domain->getRestoreStamp() : 0;
    // `exchange` stores the new stamp while the old one is compared, so one restore counts as a
    // change once.
    const bool restored = std::exchange(seenRestoreStamp, restoreStamp) != restoreStamp;
    if (isSized && needsEarlierSteps() && time != 0.0 && (lastCommittedTime != time || restored)) {
        report("WARNING: ", name, "::domainChanged() - starting again at time ", time,
               " from the committed state alone, without the steps before it\n");
        // Remembering the time keeps further calls at this same time from repeating the warning,
        // unless another restore comes between.
        lastCommittedTime = time;
    }
    return status;
}

// The order matters: the equation count splits the vectors just read. With 12 entries and 10
// equations, `imposed` gets the 2 moved DOFs.
int SteppingScheme::restart() {
    numEqn = theSOE->getNumEqn();
    committed.readCommitted(*theAnalysisModel, numEqn);
    imposed.resize(committed.U.Size() - numEqn);
    trial = committed;
    needsRestart = false;
    return 0;
}

// The step counts as open only once the checks have passed. If one refuses, `inStep` stays false,
// and a `commit` then commits the domain alone without advancing the scheme's history.
int SteppingScheme::newStep(double stepSize) {
    const auto& codes = reports.newStep;
    inStep = false;
    updateCount = 0;
    if (checkParameters() < 0)
        return -1;
    // The negated comparison also refuses NaN, which `stepSize <= 0.0` would let through.
    if (!(stepSize > 0.0) || std::isinf(stepSize)) {
        parameterError() << "dT = " << stepSize << "\n";
        return codes.stepSize;
    }
    if (!isLinked())
        return fail(codes.links, "WARNING ", name, "::newStep() - ", reports.noLinks);
    // A revert to the start or a commit that failed midway leaves `needsRestart` set; the
    // committed response is then read from the model again before it is used.
    if (!isSized || (needsRestart && restart() < 0))
        return fail(codes.unsized, codes.prefix, name,
                    "::newStep() - domainChange() failed or hasn't been called\n");

    deltaT = stepSize;
    startTime = theAnalysisModel->getCurrentDomainTime();
    trial = committed;
    // This comes before `predict`, since functions that it may reach, such as
    // `AlphaScheme::getVel`, answer by whether a step is open.
    inStep = true;
    if (const int status = predict(); status < 0)
        return status;
    if (isExplicit() && theAnalysisModel->equationsMustMoveSupports(startTime, startTime + deltaT))
        return fail(codes.domain, "WARNING ", name, "::newStep() - an explicit scheme cannot move",
                    " a support by a penalty or a multiplier; use constraints Transformation\n");
    return 0;
}

// An explicit scheme solves for accelerations, so a constraint's tangent acts as a huge mass on the
// constraint's own spring. That holds a DOF still, provided that the two swing slowly against the
// step.
double SteppingScheme::constraintFactor() const {
    if (!isExplicit())
        return tangentFactors().K;
    constexpr double stepsPerRadian = 100.0;
    // Where the factor of M is 1, the constraint swings at 1 / slowness radians per unit of time,
    // so a radian takes at least 100 steps. With deltaT 0.02 the slowness is 2 and the factor 4;
    // below 0.01 the lower bound of 1 holds.
    const double slowness = std::max(1.0, stepsPerRadian * deltaT);
    return tangentFactors().M * slowness * slowness;
}

int SteppingScheme::update(const Vector& deltaU) {
    const auto& codes = reports.update;
    // The count goes up before the other checks, so a call that they refuse uses up the one update
    // too. `newStep` sets it back to 0.
    if (oneUpdateOnly && ++updateCount > 1) {
        reportSecondUpdate();
        return -1;
    }
    if (!isLinked())
        return fail(codes.links, codes.prefix, name, "::update() - no AnalysisModel set\n");
    if (!isSized)
        return fail(codes.unsized, "WARNING ", name,
                    "::update() - domainChange() failed or not called\n");
    // Corrections cover the equations alone, not the moved DOFs at the end of the trial vectors.
    if (deltaU.Size() != numEqn)
        return fail(codes.wrongSize, "WARNING ", name, "::update() - ", codes.wrongSizeText,
                    " expecting ", numEqn, " obtained ", deltaU.Size(), "\n");
    return correct(deltaU);
}

int SteppingScheme::initialize() {
    inStep = false;
    return 0;
}

int SteppingScheme::commit() {
    if (!isLinked())
        return fail(-1, "WARNING ", name, "::commit() - ", reports.noLinks);
    if (!inStep)
        return theAnalysisModel->commitDomain();

    // A failure here leaves the step open and the history where it was, so the step can still be
    // reverted.
    if (const int status = finishStep(); status < 0)
        return status;
    reachEndTime();
    advanceHistory();

    // After a failure from here on, only the domain knows which state was committed last.
    needsRestart = true;
    if (const int status = beforeDomainCommit(); status < 0)
        return status;
    // The domain may stand inside the step, as it does with weighted states, so the supports are
    // set to the end of the step before the domain commits.
    if (movesSupports())
        theAnalysisModel->setMovedResponse(trial.U, trial.Udot, trial.Udotdot);
    inStep = false;
    const int status = theAnalysisModel->commitDomain();
    if (status < 0)
        return status;
    lastCommittedTime = theAnalysisModel->getCurrentDomainTime();
    const int after = afterDomainCommit();
    // By now the domain has committed, so a failure cannot undo the step; it makes the next
    // `newStep` read the state afresh.
    needsRestart = after < 0;
    return after < 0 ? after : status;
}

// `committed` is still that of the last step as long as `commit` has not advanced the history, so
// copying it back is enough.
int SteppingScheme::revertToLastStep() {
    trial = committed;
    inStep = false;
    return 0;
}

// Nothing is read yet: the next `newStep` restarts from whatever the nodes then hold as committed.
int SteppingScheme::revertToStart() {
    needsRestart = true;
    inStep = false;
    return 0;
}

// The factors are the derivatives of displacement, velocity and acceleration with respect to the
// unknown, so the sum is the effective matrix of the step. It is cleared first because the three
// parts are added up.
int SteppingScheme::formEleTangent(FE_Element& element) {
    const TangentFactors factors = tangentFactors();
    element.zeroTangent();
    addStiffness(element, factors.K);
    element.addCToTang(factors.C);
    element.addMToTang(factors.M);
    return 0;
}

// A node brings no stiffness of its own, so only the damping and mass factors are used.
int SteppingScheme::formNodTangent(DOF_Group& group) {
    const TangentFactors factors = tangentFactors();
    group.zeroTangent();
    group.addCtoTang(factors.C);
    group.addMtoTang(factors.M);
    return 0;
}

void SteppingScheme::Print(VLM_Stream& stream, int) const {
    stream << reports.printIndent << name;
    if (!isLinked()) {
        stream << " - no associated AnalysisModel\n";
        return;
    }
    stream << " - currentTime: " << theAnalysisModel->getCurrentDomainTime()
           << reports.printAfterTime;
    printDetails(stream);
}

void SteppingScheme::printCoefficients(VLM_Stream& stream) const {
    stream << "  c1: " << c1 << "  c2: " << c2 << "  c3: " << c3 << "\n";
}

// The assignment replaces the whole set of update codes; those not named here go back to their
// defaults.
void SteppingScheme::allowOneUpdate() {
    oneUpdateOnly = true;
    reports.update = {.links = -2, .unsized = -3, .wrongSize = -4, .domain = -5};
}

void SteppingScheme::reportSecondUpdate() const {
    report("WARNING ", name, "::update() - called more than once - ", name,
           " integration scheme requires a LINEAR solution algorithm\n");
}

VLM_Stream& SteppingScheme::parameterError() const {
    return theErrorStream << reports.newStep.prefix << name << "::newStep() - error in variable\n";
}

// A part that a coefficient of 0 leaves alone stays so, even where the increment is not finite.
void SteppingScheme::addIncrement(const Vector& increment) {
    for (auto [part, factor] : {std::pair{&trial.U, c1}, {&trial.Udot, c2}, {&trial.Udotdot, c3}})
        if (factor != 0.0)
            for (int i = 0; i < increment.Size(); ++i)
                (*part)(i) += factor * increment(i);
}

// Works backwards to the correction that would have given this displacement, so that velocity and
// acceleration stay consistent with it. With c1 1 and c2 20, a move from 0.10 to 0.15 adds 1 to
// the velocity. c1 must not be 0.
void SteppingScheme::followImposed(int entry, double displacement) {
    const double increment = (displacement - trial.U(entry)) / c1;
    trial.U(entry) = displacement;
    trial.Udot(entry) += c2 * increment;
    trial.Udotdot(entry) += c3 * increment;
}

void SteppingScheme::showMovedSupports() {
    theAnalysisModel->setMovedResponse(trial.U, trial.Udot, trial.Udotdot);
}

int SteppingScheme::enterStep(double fraction) {
    // With moved supports, `loadStep` has already applied the loads at this time, so the elements
    // are updated without a time; otherwise one call does both.
    const bool failed =
        movesSupports() ? loadStep(fraction) < 0 || theAnalysisModel->updateDomain() < 0
                        : theAnalysisModel->updateDomain(startTime + fraction * deltaT, deltaT) < 0;
    if (failed)
        return fail(reports.newStep.domain, reports.newStep.prefix, name,
                    "::newStep() - failed to update the domain\n");
    return 0;
}

int SteppingScheme::applyLoads(double fraction) {
    if (loadStep(fraction) < 0)
        return fail(reports.newStep.domain, name, "::newStep() - failed to apply the loads\n");
    return 0;
}

int SteppingScheme::loadStep(double fraction) {
    if (!movesSupports())
        return theAnalysisModel->applyLoadDomain(startTime + fraction * deltaT);

    // The supports are read where `trial` stands, and the domain is then left where it is to be.
    const bool apart = trialFraction() != fraction;
    // From time 2.0 with deltaT 0.1, a trial at fraction 1 and a domain at 0.6, the supports are
    // read at 2.10 and the loads then applied at 2.06. Where the fractions agree, one pass serves
    // both, and the supports are read after it.
    if (apart) {
        if (theAnalysisModel->moveSupports(startTime + trialFraction() * deltaT) < 0)
            return -1;
        readImposed();
    }
    if (theAnalysisModel->applyLoadDomain(startTime + fraction * deltaT) < 0)
        return -1;
    if (!apart)
        readImposed();
    for (int i = 0; i < imposed.Size(); ++i)
        followImposed(numEqn + i, imposed(i));
    // This comes after the loop, since the domain is to show velocities and accelerations that
    // `followImposed` has just brought into line.
    showMovedSupports();
    return 0;
}

// Entries are matched by position alone, so the model's list must be the one for which `restart`
// sized `imposed`.
void SteppingScheme::readImposed() {
    const auto moved = theAnalysisModel->getMovedDOFs();
    for (int i = 0; i < imposed.Size(); ++i)
        imposed(i) = moved[i].node->getTrialDisp()(moved[i].dof);
}

void SteppingScheme::reachEndTime() {
    theAnalysisModel->setCurrentDomainTime(startTime + deltaT);
}

// Setting the time alone would leave the supports where the last loads put them, which may be
// inside the step.
int SteppingScheme::reachEndOfStep() {
    reachEndTime();
    if (theAnalysisModel->moveSupports(startTime + deltaT) < 0)
        return fail(-1, "WARNING ", name,
                    " - failed to move the supports to the end of the step\n");
    return 0;
}

int SteppingScheme::updateElements() {
    if (theAnalysisModel->updateDomain() < 0)
        return fail(reports.update.domain, reports.update.domainPrefix, name,
                    "::update() - failed to update the domain\n");
    return 0;
}

// Differs from `updateElements` in the code and message of a failure, so that the caller sees that
// the commit failed.
int SteppingScheme::updateElementsAtCommit() {
    if (theAnalysisModel->updateDomain() < 0)
        return fail(reports.commitDomain, name, "::commit() - failed to update the domain\n");
    return 0;
}

// Any status that is not negative becomes 0, and a failure becomes -1, whatever code the transfer
// gave.
int SteppingScheme::checkTransfer(const Transfer& io, int status) const {
    if (status >= 0)
        return 0;
    if (io.receiving())
        return fail(-1, "WARNING ", name, "::recvSelf() - could not receive data\n");
    return fail(-1, reports.sendPrefix, name, "::sendSelf() - ", reports.sendFailed);
}

} // namespace velmora
