#include "analysis/integrator/explicit/CentralDifference.h"

#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"

namespace velmora {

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

int CentralDifference::correct(const Vector& newDisplacement) {
    trial.U = newDisplacement;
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

int LeapfrogScheme::correct(const Vector& acceleration) {
    trial.Udotdot = acceleration;
    trial.Udot.addVector(1.0, acceleration, deltaT);
    trial.U.addVector(1.0, trial.Udot, deltaT);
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

int CentralDifferenceNoDamping::formEleResidual(FE_Element& element) {
    element.zeroResidual();
    element.addRLessLoadToResidual(1.0);
    return 0;
}

int CentralDifferenceNoDamping::formNodUnbalance(DOF_Group& group) {
    group.zeroUnbalance();
    group.addPtoUnbalance(1.0);
    return 0;
}

} // namespace velmora
