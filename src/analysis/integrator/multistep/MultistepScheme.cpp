/*
 * Runs a step from the formula that the derived scheme picks for the current count of equal steps.
 * The predictor keeps the displacement and sets velocity and acceleration to match, correct adds
 * the solved increments, and advanceHistory shifts the stored states once the step is committed.
 */
#include "analysis/integrator/multistep/MultistepScheme.h"

#include "analysis/model/AnalysisModel.h"

namespace velmora {

MultistepScheme::MultistepScheme(const char* name, int classTag) : SteppingScheme(name, classTag) {
    reports.printIndent = "\t ";
    reports.printAfterTime = "";
}

int MultistepScheme::restart() {
    SteppingScheme::restart();
    // With no earlier states known, the history is filled from the committed one.
    Utm1 = committed.U;
    Utm2 = committed.U;
    Utm1dot = committed.Udot;
    stepCount = 0;
    return 0;
}

int MultistepScheme::revertToLastStep() {
    stepCount = 0;
    return SteppingScheme::revertToLastStep();
}

int MultistepScheme::predict() {
    // A count of zero selects a trapezoidal step in the derived schemes, which does not read the
    // history of the old step size.
    if (deltaT != lastDeltaT)
        stepCount = 0;
    const DifferenceFormula& formula = formulaAfter(stepCount);
    c1 = 1.0;
    // The derivatives of velocity and acceleration by displacement: 20 and 400 for the trapezoidal
    // formula with deltaT 0.1.
    c2 = formula.velocity.U / deltaT;
    c3 = formula.acceleration.U / (deltaT * deltaT);

    evaluate(formula.velocity, 1.0 / deltaT, trial.Udot);
    evaluate(formula.acceleration, 1.0 / (deltaT * deltaT), trial.Udotdot);
    theAnalysisModel->setVel(trial.Udot);
    theAnalysisModel->setAccel(trial.Udotdot);
    return enterStep(1.0);
}

void MultistepScheme::evaluate(const Difference& difference, double scale, Vector& result) const {
    // The U term is absent because U - Ut is still zero. Ut takes minus the weights of the earlier
    // displacements, so a state at rest gives zero.
    combine(result, {{difference.Utm1, Utm1},
                     {difference.Utm2, Utm2},
                     {-difference.Utm1 - difference.Utm2, committed.U},
                     {difference.Utdot * deltaT, committed.Udot},
                     {difference.Utm1dot * deltaT, Utm1dot},
                     {difference.Utdotdot * deltaT * deltaT, committed.Udotdot}});
    result *= scale;
}

int MultistepScheme::correct(const Vector& deltaU) {
    addIncrement(deltaU);
    trial.handTo(*theAnalysisModel);
    return updateElements();
}

void MultistepScheme::advanceHistory() {
    // The order matters: Utm1 moves on before it is overwritten, and the committed state is copied
    // before the base class advances.
    Utm2 = Utm1;
    Utm1 = committed.U;
    Utm1dot = committed.Udot;
    lastDeltaT = deltaT;
    ++stepCount;
    SteppingScheme::advanceHistory();
}

} // namespace velmora
