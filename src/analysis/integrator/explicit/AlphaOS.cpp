#include "analysis/integrator/explicit/AlphaOS.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"

namespace velmora {

int OperatorSplittingScheme::restart() {
    // Sized like `committed` before the restart, which may form an unbalance with it.
    lastCorrection.resize(theSOE->getNumEqn() + std::ssize(theAnalysisModel->getMovedDOFs()));
    lastCorrection.Zero();
    return ExplicitScheme::restart();
}

int OperatorSplittingScheme::predict() {
    c1 = 1.0;
    c2 = parameters.gamma / (parameters.beta * deltaT);
    c3 = 1.0 / (parameters.beta * deltaT * deltaT);
    extrapolate();
    Upred = trial.U;
    return enterPrediction();
}

// The elements see a moved DOF where it is imposed, so it has no correction to make up.
void OperatorSplittingScheme::followImposed(int entry, double displacement) {
    ExplicitScheme::followImposed(entry, displacement);
    Upred(entry) = displacement;
}

void OperatorSplittingScheme::advanceHistory() {
    combine(lastCorrection, {{1.0, trial.U}, {-1.0, Upred}});
    ExplicitScheme::advanceHistory();
}

// An elastic beam takes its forces straight from its nodes. Were they left at the corrected
// displacement, the correction would enter `Bt` twice, which makes the high modes grow.
int OperatorSplittingScheme::storeUnbalanceOfStep() {
    theAnalysisModel->setDisp(Upred);
    const int status = ExplicitScheme::storeUnbalanceOfStep();
    theAnalysisModel->setDisp(trial.U);
    return status;
}

void OperatorSplittingScheme::weighStates(Motion& weighted) const {
    // The elements move between two predictions; they never saw the last correction.
    ExplicitScheme::weighStates(weighted);
    weighted.U.addVector(1.0, lastCorrection, parameters.alphaF - 1.0);
}

int OperatorSplittingScheme::formElementResidual() {
    const bool addsCorrection =
        parameters.alphaF < 1.0 && (!weightsForces() || isStoringUnbalance());
    for (FE_Element& element : theAnalysisModel->getFEs()) {
        const ID& equations = element.getID();
        const auto failure = [&](int code) {
            return fail(code, "WARNING ", name, "::formElementResidual() - failed in addB for ID ",
                        equations);
        };
        if (theSOE->addB(element.getResidual(this), equations) < 0)
            return failure(-1);
        if (!addsCorrection || (isStoringUnbalance() && element.isConstraint()))
            continue;
        const Vector& force = statusFlag == TangentOption::Initial
                                  ? element.getKiForce(lastCorrection, 1.0)
                                  : element.getKForce(lastCorrection, 1.0);
        if (theSOE->addB(force, equations, parameters.alphaF - 1.0) < 0)
            return failure(-2);
    }
    return 0;
}

int AlphaOS::transfer(Transfer& io) {
    return transferFields(io, parameters.alphaF, parameters.beta, parameters.gamma, updateElemDisp);
}

void AlphaOS::printDetails(VLM_Stream& stream) const {
    parameters.printWithOneAlpha(stream);
    printCoefficients(stream);
    printUpdateElemDisp(stream);
}

int AlphaOSGeneralized::transfer(Transfer& io) {
    return transferWithParameters(io, updateElemDisp);
}

void AlphaOSGeneralized::printDetails(VLM_Stream& stream) const {
    parameters.print(stream);
    printCoefficients(stream);
    printUpdateElemDisp(stream);
}

} // namespace velmora
