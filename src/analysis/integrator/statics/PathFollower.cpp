#include "analysis/integrator/statics/PathFollower.h"

#include "analysis/algorithm/SingularEquation.h"
#include "analysis/equations/LinearSOE.h"
#include "analysis/handler/weighted/LagrangeDOF_Group.h"
#include "analysis/model/AnalysisModel.h"
#include "analysis/model/DOF_Group.h"
#include "analysis/model/FE_Element.h"
#include "core/Error.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/channel/Transfer.h"
#include "core/stream/HeldMessages.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>

namespace velmora {

int PathFollower::notLinked(const char* operation) const {
    return fail(-1, "WARNING ", name, "::", operation,
                "() No AnalysisModel or LinearSOE has been set\n");
}

int PathFollower::domainChanged() {
    if (!isLinked())
        return notLinked("domainChanged");

    for (Vector* vector : {&deltaUhat, &deltaUbar, &deltaU, &deltaUstep, &referenceResponse,
                           &springResponse, &unbalance, &lastDeltaUstep, &applied, &taken}) {
        vector->resize(theAnalysisModel->getNumEqn());
        vector->Zero();
    }
    springEquation = -1;
    singularAt = -1;
    rememberedSpring = -1;
    tangentStamp = 0;

    currentLambda = theAnalysisModel->getCurrentDomainTime();
    reportRestoredStart("the reference load is formed there, and the direction and size of the "
                        "next step do not come from the saved analysis");
    if (!formReferenceLoad())
        return fail(-1, "WARNING ", name,
                    "::domainChanged() - failed to form the reference load\n");

    if (needsReferenceLoad() && phat == 0.0)
        return fail(-1, "WARNING ", name, "::domainChanged() - zero reference load\n");
    return 0;
}

// The reference load is what one unit of load factor adds to the unbalance, which need not be zero
// now: an element may just have been removed. Where it adds nothing, the unbalance itself serves.
bool PathFollower::formReferenceLoad() {
    const auto formUnbalanceAt = [this](double lambda) {
        return theAnalysisModel->applyLoadDomain(lambda) >= 0 && formUnbalance() >= 0;
    };
    const bool isFormed = formUnbalanceAt(currentLambda + 1.0);
    phat = theSOE->getB();
    if (!formUnbalanceAt(currentLambda) || !isFormed)
        return false;
    phat -= theSOE->getB();
    if (phat == 0.0)
        phat = theSOE->getB();
    return true;
}

int PathFollower::formTangent(TangentOption option) {
    springEquation = -1;
    singularAt = -1;
    pivotsAsTheyCome = false;
    tangentStamp = 0;
    const int result = StaticIntegrator::formTangent(option);
    if (result < 0 || theSOE->getNumEqn() == 0)
        return result;
    // The algorithm has formed the unbalance that it solves for next.
    unbalance = theSOE->getB();
    const int solved = solveTangent(option);
    theSOE->setB(unbalance);
    return solved;
}

namespace {

/// How much of the load a step whose tangent was solved with a spring may leave unbalanced where
/// the spring stood: round-off leaves a sound step far below it (1e-12 along the plateaus of
/// frames whose ties are 1e5 times stiffer than their hinges).
constexpr double largestUnbalancedShare = 1e-6;
/// How far off its constraint such a step may end, as a share of what the constraint measures.
constexpr double largestConstraintGap = 1e-6;

bool isMultiplier(AnalysisModel& model, int equation) {
    for (const DOF_Group& group : model.getDOFs())
        if (dynamic_cast<const LagrangeDOF_Group*>(&group) &&
            group.getID().getLocation(equation) >= 0)
            return true;
    return false;
}

} // namespace

int PathFollower::singularEquation() const {
    const LinearSOESolver* solver = theSOE->getSolver();
    // A matrix beyond what the factors hold is not singular, and no spring mends it.
    const int equation = solver && solver->getSingularity() != Singularity::BeyondRange
                             ? solver->getSingularEquation()
                             : -1;
    return equation >= 0 && !isMultiplier(*theAnalysisModel, equation) ? equation : -1;
}

// K is regular with a spring c·e·eᵀ added at an unknown k where its mode moves, K' = K + c·e·eᵀ.
// With t the move at k, K·x = b + dLambda·phat reads K'·x = b + dLambda·phat + c·t·e, so that
// x = x_b + dLambda·x_p + t·x_c, with the solutions x_b, x_p and x_c of K' for b, phat and c·e,
// and t = x(k) closes it: (1 - x_c(k))·t - x_p(k)·dLambda = x_b(k). Nothing there grows as 1 over
// a pivot of round-off, and where K is singular, 1 - x_c(k) is 0 and the mode is x_c.
int PathFollower::solveTangent(TangentOption option) {
    // Along a plateau the spring goes where it went in the last iteration, without a solve that
    // meets the mode first.
    if (rememberedSpring >= 0) {
        bool solved = false;
        {
            HeldMessages held;
            solved = solveWithSpring(rememberedSpring, rememberedStiffness);
        }
        if (solved)
            return 0;
        if (StaticIntegrator::formTangent(option) < 0)
            return -1;
    }
    rememberedSpring = -1;
    int equation = -1;
    double spring = 0.0;
    {
        HeldMessages held;
        if (solveFor(phat, referenceResponse)) {
            tangentStamp = theSOE->getMatrixStamp();
            return 0;
        }
        equation = singularEquation();
        if (equation < 0) {
            held.release();
            reportSingularEquation(theAnalysisModel, *theSOE);
            return -1;
        }
        singularAt = equation;
        springSingularity = theSOE->getSolver()->getSingularity();
        springGrowth = theSOE->getSolver()->getGrowth();
        // As stiff as the tangent is there, or as its stiffest unknown where it has lost all of
        // its stiffness there. Where the tangent is not definite and its diagonal there is
        // negative, as past a limit point, a spring as stiff as that diagonal would cancel it and
        // leave a matrix singular where the tangent is not: the spring turns the diagonal's sign.
        double stiffest = 0.0;
        for (int i = 0; i < theSOE->getNumEqn(); ++i)
            stiffest = std::max(stiffest, theSOE->scaleOf(i));
        const double scale = theSOE->scaleOf(equation) > 0.0 ? theSOE->scaleOf(equation) : stiffest;
        spring = scale > 0.0 ? scale * scale : 1.0;
        if (theSOE->diagonalOf(equation) < 0.0)
            spring *= 2.0;
    }
    if (StaticIntegrator::formTangent(option) < 0)
        return -1;
    HeldMessages held;
    if (solveWithSpring(equation, spring))
        return 0;
    reportSingularEquation(theAnalysisModel, *theSOE);
    // A tangent that is regular but not definite, which a factorisation of positive pivots refuses
    // and the spring need not make definite, is taken with its pivots as they come; `update`
    // judges what its solutions grow to.
    if (StaticIntegrator::formTangent(option) >= 0) {
        theSOE->takeRoundOffPivots(true);
        if (solveFor(phat, referenceResponse) &&
            theSOE->keepsDigits(theSOE->growthOf(phat, referenceResponse).times)) {
            pivotsAsTheyCome = true;
            tangentStamp = theSOE->getMatrixStamp();
            return 0;
        }
    }
    held.release();
    return -1;
}

bool PathFollower::solveFor(const Vector& load, Vector& response) {
    if (theSOE->setB(load) < 0 || theSOE->solve() < 0)
        return false;
    response = theSOE->getX();
    return true;
}

bool PathFollower::solveWithSpring(int equation, double stiffness) {
    Matrix spring(1, 1);
    spring(0, 0) = stiffness;
    Vector springForce(theSOE->getNumEqn());
    springForce(equation) = stiffness;
    if (theSOE->addA(spring, ID{equation}) < 0 || !solveFor(phat, referenceResponse) ||
        !solveFor(springForce, springResponse))
        return false;
    springEquation = equation;
    springStiffness = stiffness;
    tangentStamp = theSOE->getMatrixStamp();
    return true;
}

int PathFollower::newStep() {
    if (!isLinked())
        return notLinked("newStep");

    currentLambda = theAnalysisModel->getCurrentDomainTime();
    if (formTangent() < 0)
        return fail(-1, nameInSolverMessage(), "::newStep(void) - failed in solver\n");

    deltaUstep.Zero();
    deltaLambdaStep = 0.0;
    if (!formLine(nullptr, "newStep"))
        return -1;
    double s = 0.0;
    if (const int status = predictLoadFactor(s); status < 0) {
        reportSpringEquation();
        return status;
    }
    return advance(s, "newStep");
}

int PathFollower::update(const Vector& correction) {
    if (!isLinked())
        return notLinked("update");
    if (tangentStamp != theSOE->getMatrixStamp())
        return fail(-1, name, "::update() - the tangent was not formed by this integrator\n");

    if (pivotsAsTheyCome &&
        !theSOE->keepsDigits(theSOE->growthOf(theSOE->getB(), correction).times))
        return refuseSingular("update");
    if (!formLine(&correction, "update"))
        return -1;
    double s = 0.0;
    if (const int status = correctLoadFactor(s); status < 0) {
        reportSpringEquation();
        return status;
    }
    if (advance(s, "update") < 0)
        return -1;
    theSOE->setX(deltaU); // the convergence test judges the whole change
    iterationDone();
    return 0;
}

double PathFollower::scaledSize(const Vector& v, bool isLoad) const {
    double largest = 0.0, plain = 0.0;
    for (int i = 0; i < v.Size(); ++i) {
        plain = std::max(plain, std::abs(v(i)));
        if (const double scale = theSOE->scaleOf(i); scale > 0.0)
            largest = std::max(largest, std::abs(v(i)) * (isLoad ? 1.0 / scale : scale));
    }
    return largest > 0.0 ? largest : plain;
}

// On the line, t is what the increment moves the spring's unknown by:
// (1 - x_c(k))·t = x_p(k)·dLambda + x_b(k). Where the tangent is far from singular, dLambda is the
// parameter s of the line, and deltaUhat the response of the tangent to phat, as without the
// spring; where it is nearly or wholly singular, t is, and the line runs along the mode x_c.
bool PathFollower::formLine(const Vector* correction, const char* operation) {
    const bool predicting = !correction;
    if (predicting)
        deltaUbar.Zero();
    else
        deltaUbar = *correction;
    deltaUhat = referenceResponse;
    lambdaHat = 1.0;
    lambdaBar = 0.0;
    alongMode = false;
    followsMode = false;
    if (!isSingular())
        return true;

    const int k = springEquation;
    const double kappa = 1.0 - springResponse(k), beta = referenceResponse(k);
    const double gamma = deltaUbar(k);
    const double byLoad = std::abs(kappa) * scaledSize(referenceResponse, false);
    const double byMode = std::abs(beta) * scaledSize(springResponse, false);
    if (byLoad == 0.0 && byMode == 0.0)
        return refuseSingular(operation) == 0;
    // Where the tangent is far from singular, the next one is solved without the spring first.
    alongMode = byLoad < byMode;
    rememberedSpring = alongMode ? k : -1;
    // The tangent is singular to eight digits of the regular one, 1 - x_c(k) being the ratio of
    // their determinants; nearer a limit point than that the load factor keeps its sign.
    constexpr double singularShare = 1e-8;
    followsMode = alongMode && std::abs(kappa) <= singularShare;
    rememberedStiffness = springStiffness;
    if (!alongMode) {
        deltaUhat.addVector(1.0, springResponse, beta / kappa);
        deltaUbar.addVector(1.0, springResponse, gamma / kappa);
    } else {
        deltaUhat = springResponse;
        deltaUhat.addVector(1.0, referenceResponse, kappa / beta);
        lambdaHat = kappa / beta;
        deltaUbar.addVector(1.0, referenceResponse, -gamma / beta);
        lambdaBar = -gamma / beta;
    }
    return constraintHolds(predicting) || refuseSingular(operation) == 0;
}

int PathFollower::refuseSingular(const char* operation) const {
    report("WARNING ", name, "::", operation,
           "() - the tangent is singular, and the constraint does not hold the model where it is");
    // Where the tangent was solved with a spring, or with its pivots as they came, the system's own
    // words name where.
    if (whereSingular() >= 0) {
        report("\n");
        reportSpringEquation();
    } else {
        report(": nothing holds the model there, or what held it has no stiffness left (it has "
               "yielded or buckled, or the load is beyond its capacity)\n");
    }
    return -1;
}

void PathFollower::reportSpringEquation() const {
    if (const int equation = whereSingular(); equation >= 0)
        reportSingularUnknown(theAnalysisModel, equation, springSingularity, springGrowth);
}

void PathFollower::explainUnconvergedStep() const {
    if (whereSingular() < 0)
        return;
    report("WARNING ", name,
           "::update() - the step solved a tangent that is singular, and its test was not met\n");
    reportSpringEquation();
}

int PathFollower::predictorSign(double displacementWeight, double loadWeight) {
    const int last = lastDirection();
    if (!followsMode)
        return last;
    const double onward = displacementWeight * lastDeltaUstep.dot(deltaUhat) +
                          loadWeight * committedDeltaLambdaStep * lambdaHat;
    if (onward != 0.0)
        return onward > 0.0 ? 1 : -1;
    return lambdaHat < 0.0 ? -last : last;
}

// A change of the load factor moves the model by s·deltaUhat for s·lambdaHat·phat: where the
// tangent is singular along a mode that the load works on, that grows beyond what a regular one
// gives, and no change of the load factor alone is balanced.
bool PathFollower::loadHoldsLine() const {
    return lambdaHat != 0.0 && theSOE->keepsDigits(scaledSize(deltaUhat, false) /
                                                   (std::abs(lambdaHat) * scaledSize(phat, true)));
}

double PathFollower::tangentDeterminant() const {
    const double determinant = theSOE->getDeterminant();
    return isSingular() ? determinant * (1.0 - springResponse(springEquation)) : determinant;
}

void PathFollower::multiplyByTangent(const Vector& x, Vector& product) {
    product.Zero();
    for (FE_Element& element : theAnalysisModel->getFEs()) {
        const Matrix& tangent = element.getTangent(this);
        const ID& id = element.getID();
        for (int i = 0; i < id.Size(); ++i) {
            if (id(i) < 0 || id(i) >= product.Size())
                continue;
            double sum = 0.0;
            for (int j = 0; j < id.Size(); ++j)
                if (id(j) >= 0 && id(j) < x.Size())
                    sum += tangent(i, j) * x(id(j));
            product(id(i)) += sum;
        }
    }
}

// With R the unbalance that the step leaves and x its solution with the spring, as the nodes can
// take it, R - K·x, K as the elements give it, is what the spring stood in for: round-off of R
// along a mechanism that the constraint holds, and the unbalance of the parts that round-off ate
// where the model has stiffness there. Its largest term must be a small share of the largest load,
// as a test of the unbalance measures it: weighed by how far its degree of freedom moved, or by its
// diagonal, a soft spring beside a stiff one would weigh nothing where it does not move or where
// the stiff one stands.
int PathFollower::judgeConvergedStep() {
    if (!isSingular() && !pivotsAsTheyCome)
        return 0;
    // An algorithm stopped by its count of iterations, not by its test, may leave such a step
    // wherever the iterations along the mode took it.
    if (const double gap = constraintGap(); !(gap <= largestConstraintGap)) {
        report("WARNING ", name, "::update() - the step solved a tangent that is singular to ",
               "round-off, and ends off its constraint by ", gap,
               " of what it measures: the step has not solved the model\n");
        reportSpringEquation();
        return -1;
    }
    // The larger of the loads at the start and at the end of the step.
    const double loadFactor =
        std::max(std::abs(currentLambda), std::abs(currentLambda - deltaLambdaStep));
    if (formUnbalance() < 0)
        return fail(-1, "WARNING ", name, "::update() - failed to form the unbalance\n");
    unbalance = theSOE->getB();
    if (theSOE->solve() < 0) {
        reportSingularEquation(theAnalysisModel, *theSOE);
        return fail(-1, "WARNING ", name, "::update() - failed in solver\n");
    }
    // What of the solution the nodes can take: added to the displacements they stand at, a move
    // below their last digit is lost, and what the tangent would take up with it is not.
    applied = theSOE->getX();
    const Domain& domain = *theAnalysisModel->getDomain();
    for (DOF_Group& group : theAnalysisModel->getDOFs()) {
        const Node* node = group.getNodeTag() >= 0 ? domain.getNode(group.getNodeTag()) : nullptr;
        if (!node)
            continue;
        const Vector& u = node->getTrialDisp();
        for (int dof = 0; dof < u.Size(); ++dof)
            if (const int equation = group.getEquationOf(dof);
                equation >= 0 && equation < applied.Size())
                applied(equation) = (u(dof) + applied(equation)) - u(dof);
    }
    multiplyByTangent(applied, taken);
    double largestLeft = 0.0, largestLoad = 0.0;
    int worst = -1;
    for (int i = 0; i < unbalance.Size(); ++i) {
        largestLoad = std::max(largestLoad, loadFactor * std::abs(phat(i)));
        if (const double left = std::abs(unbalance(i) - taken(i)); left > largestLeft) {
            largestLeft = left;
            worst = i;
        }
    }
    if (largestLeft <= largestUnbalancedShare * largestLoad)
        return 0;
    report("WARNING ", name, "::update() - the step solved a tangent that is singular to ",
           "round-off, and the model is left unbalanced there by ", largestLeft,
           " against a load of ", largestLoad, ": the step has not solved the model\n");
    reportSingularUnknown(theAnalysisModel, worst, Singularity::RoundOffPivot);
    return -1;
}

int PathFollower::advance(double s, const char* operation) {
    const double dLambda = lambdaBar + s * lambdaHat;
    if (!std::isfinite(s) || !std::isfinite(dLambda)) {
        report(name, "::", operation, " - the load factor is not finite\n");
        reportSpringEquation();
        return -1;
    }

    deltaU = deltaUbar;
    deltaU.addVector(1.0, deltaUhat, s);
    constrain(deltaU);
    deltaUstep += deltaU;
    lastDeltaLambda = dLambda;
    deltaLambdaStep += dLambda;
    currentLambda += dLambda;

    theAnalysisModel->incrDisp(deltaU);
    if (theAnalysisModel->applyLoadDomain(currentLambda) < 0 ||
        theAnalysisModel->updateDomain() < 0)
        return fail(-1, name, "::", operation, " - model failed to update for new dU\n");
    return 0;
}

int PathFollower::commit() {
    const int status = StaticIntegrator::commit();
    if (status >= 0) {
        committedDeltaLambdaStep = deltaLambdaStep;
        lastDeltaUstep = deltaUstep;
    }
    return status;
}

int PathFollower::revertToLastStep() {
    deltaLambdaStep = committedDeltaLambdaStep;
    return 0;
}

int PathFollower::revertToStart() {
    committedDeltaLambdaStep = 0.0;
    lastDeltaUstep.Zero();
    return revertToLastStep();
}

int PathFollower::lastDirection() {
    signLastDeltaLambdaStep = committedDeltaLambdaStep < 0.0 ? -1 : 1;
    return signLastDeltaLambdaStep;
}

int PathFollower::checkTransfer(const Transfer& io, int status) {
    if (status < 0)
        return fail(-1, name,
                    io.pick("::sendSelf() - failed to send the data\n",
                            "::recvSelf() - failed to receive the data\n"));
    if (io.receiving())
        committedDeltaLambdaStep = deltaLambdaStep;
    return 0;
}

} // namespace velmora
