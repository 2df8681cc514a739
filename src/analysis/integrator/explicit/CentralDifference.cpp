#include "analysis/integrator/explicit/CentralDifference.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"

#include <algorithm>

namespace velmora {

namespace {

bool lacksEquation(const ID& equations) {
    return std::any_of(equations.begin(), equations.end(),
                       [](int equation) { return equation < 0; });
}

} // namespace

CentralDifference::CentralDifference() : SteppingScheme("CentralDifference", classTag) {
    allowOneUpdate();
    reports.newStep = {.stepSize = -1, .links = -2, .unsized = -2, .domain = -3};
}

int CentralDifference::domainChanged() {
    if (const int status = SteppingScheme::domainChanged(); status < 0)
        return status;
    damping.applyTo(*theAnalysisModel);
    report("WARNING: CentralDifference::domainChanged() - assuming Ut-1 = Ut\n");
    return 0;
}

int CentralDifference::restart() {
    SteppingScheme::restart();
    Utm1 = committed.U;
    meanVelocity.resize(Utm1.Size());
    meanVelocity.Zero();
    return 0;
}

int CentralDifference::predict() {
    c2 = 0.5 / deltaT;
    c3 = 1.0 / (deltaT * deltaT);
    combine(Utm1, {{1.0, committed.U}, {-deltaT, meanVelocity}});

    // The parts of the velocity and acceleration at t that do not depend on the unknown.
    combine(trial.Udot, {{-c2, Utm1}});
    combine(trial.Udotdot, {{c3, Utm1}, {-2.0 * c3, committed.U}});
    theAnalysisModel->setVel(trial.Udot);
    theAnalysisModel->setAccel(trial.Udotdot);
    return enterStep(0.0);
}

// The unknown is the displacement at the end of the step, and the rates are at its start.
void CentralDifference::followImposed(int entry, double displacement) {
    trial.U(entry) = displacement;
    trial.Udot(entry) += c2 * displacement;
    trial.Udotdot(entry) += c3 * displacement;
}

void CentralDifference::showMovedSupports() {
    theAnalysisModel->setMovedResponse(committed.U, trial.Udot, trial.Udotdot);
}

int CentralDifference::correct(const Vector& newDisplacement) {
    for (int i = 0; i < newDisplacement.Size(); ++i)
        trial.U(i) = newDisplacement(i);
    combine(trial.Udot, {{3.0 * c2, trial.U}, {-4.0 * c2, committed.U}, {c2, Utm1}});
    combine(trial.Udotdot, {{1.0 / deltaT, trial.Udot}, {-1.0 / deltaT, committed.Udot}});
    if (const int status = reachEndOfStep(); status < 0)
        return status;
    trial.handTo(*theAnalysisModel);
    return updateElements();
}

// The unknown is the whole displacement, so the constraint is put on that.
void CentralDifference::formConstraintResidual(FE_Element& constraint) {
    SteppingScheme::formConstraintResidual(constraint);
    constraint.addK_Force(trial.U, 1.0);
}

void CentralDifference::advanceHistory() {
    combine(meanVelocity, {{1.0, trial.U}, {-1.0, committed.U}});
    meanVelocity *= 1.0 / deltaT;
    SteppingScheme::advanceHistory();
}

int CentralDifference::transfer(Transfer& io) {
    return transferFields(io, damping.alphaM, damping.betaK, damping.betaKi, damping.betaKc);
}

void CentralDifference::printDetails(VLM_Stream& stream) const {
    damping.print(stream);
    stream << "  betaKc: " << damping.betaKc << "\n";
}

LeapfrogScheme::LeapfrogScheme(const char* name, int classTag) : SteppingScheme(name, classTag) {
    allowOneUpdate();
    reports.update = {
        .prefix = "ERROR ", .wrongSizeText = "Vectors of incompatable size ", .links = -2};
    reports.printIndent = "\t ";
    reports.printAfterTime = "";
}

int LeapfrogScheme::restart() {
    SteppingScheme::restart();
    zero.resize(committed.U.Size());
    zero.Zero();
    return 0;
}

int LeapfrogScheme::predict() {
    theAnalysisModel->setAccel(zero);
    return applyLoads(0.0);
}

// The acceleration at the start of the step that takes the DOF to its displacement at the end.
void LeapfrogScheme::followImposed(int entry, double displacement) {
    const double acceleration =
        (displacement - committed.U(entry) - deltaT * committed.Udot(entry)) / (deltaT * deltaT);
    trial.Udotdot(entry) = acceleration;
    trial.Udot(entry) = committed.Udot(entry) + deltaT * acceleration;
    trial.U(entry) = displacement;
}

void LeapfrogScheme::showMovedSupports() {
    theAnalysisModel->setMovedResponse(committed.U, committed.Udot, trial.Udotdot);
}

int LeapfrogScheme::correct(const Vector& acceleration) {
    for (int i = 0; i < acceleration.Size(); ++i) {
        trial.Udotdot(i) = acceleration(i);
        trial.Udot(i) += deltaT * acceleration(i);
        trial.U(i) += deltaT * trial.Udot(i);
    }
    if (const int status = reachEndOfStep(); status < 0)
        return status;
    theAnalysisModel->setDisp(trial.U);
    theAnalysisModel->setVel(elementVelocity());
    return updateElements();
}

int LeapfrogScheme::finishStep() {
    theAnalysisModel->setVel(trial.Udot);
    theAnalysisModel->setAccel(trial.Udotdot);
    return 0;
}

void LeapfrogScheme::reportSecondUpdate() const {
    report("ERROR ", name, "::update() - called more than once -",
           " Central Difference integraion schemes require a LINEAR solution algorithm\n");
}

// The nodes hold no acceleration for the equations, whose accelerations are the unknowns, but the
// known ones of the supports, which load the rest through ties and consistent mass. Only where a
// DOF has no equation can there be such a load.
int CentralDifferenceNoDamping::formEleResidual(FE_Element& element) {
    element.zeroResidual();
    element.addRLessLoadToResidual(1.0);
    if (lacksEquation(element.getID()))
        element.addM_ForceOfNodes(-1.0);
    return 0;
}

int CentralDifferenceNoDamping::formNodUnbalance(DOF_Group& group) {
    group.zeroUnbalance();
    group.addPtoUnbalance(1.0);
    if (lacksEquation(group.getID()))
        group.addM_ForceOfNode(-1.0);
    return 0;
}

} // namespace velmora
