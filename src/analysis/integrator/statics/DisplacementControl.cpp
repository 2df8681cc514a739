/*
 * Chooses the load factor so that one degree of freedom moves by a prescribed increment in each
 * step. The predictor gives it the whole move and the correctors hold it still while the rest of
 * the model converges. domainChanged must find its equation number before newStep or update can
 * run, and the increment adapts to the iterations of the step before.
 */
#include "analysis/integrator/statics/DisplacementControl.h"

#include "analysis/equations/LinearSOE.h"
#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"
#include "core/channel/Transfer.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>

namespace velmora {

DisplacementControl::DisplacementControl(int node, int dof, const AdaptiveIncrement& increment)
    : PathFollower("DisplacementControl", classTag), theNode(node), theDof(dof),
      theIncrement(increment) {
    theIncrement.checkJd(name);
}

int DisplacementControl::domainChanged() {
    // Reset first, so that a failure below cannot leave the equation number of the old model in
    // use.
    theDofID = -1;
    if (PathFollower::domainChanged() < 0)
        return -1;

    Node* node = theAnalysisModel->getDomain()->getNode(theNode);
    if (!node)
        return fail(-1, "DisplacementControl::domainChanged - no node\n");
    // If the node has no group or too few degrees of freedom, the number stays at -1 and newStep
    // refuses to start.
    if (node->getDOF_GroupPtr() && theDof < node->getNumberDOF())
        theDofID = node->getDOF_GroupPtr()->getEquationOf(theDof);
    return 0;
}

int DisplacementControl::newStep() {
    if (theDofID < 0)
        return fail(-1, "DisplacementControl::newStep() - dof is fixed or constrained",
                    " (or domainChanged has not been called!)\n");
    // The increment is rescaled from the old count before the predictor uses it; the count
    // restarts only once the step has begun.
    theIncrement.rescale();
    if (PathFollower::newStep() < 0)
        return -1;
    theIncrement.restartCount();
    return 0;
}

int DisplacementControl::update(const Vector& correction) {
    if (theDofID < 0)
        return fail(-1, "DisplacementControl::update() - domainChanged has not been called\n");
    return PathFollower::update(correction);
}

int DisplacementControl::predictLoadFactor(double& s) {
    distance = theIncrement.increment;
    return amountFor(theIncrement.increment, "newStep", s);
}

int DisplacementControl::correctLoadFactor(double& s) {
    // The controlled displacement must not change: with deltaUbar 0.002 and deltaUhat 0.01 there,
    // s is -0.2.
    distance = 0.0;
    return amountFor(-deltaUbar(theDofID), "update", s);
}

bool DisplacementControl::constraintHolds(bool /*predicting*/) const {
    constexpr double smallestShare = 1e-8;
    // The control is refused where its share of the reference displacement is negligible, since
    // dividing by it would give a huge load factor. A scale that is not positive counts as 1, and
    // a reference displacement of zero fails at once.
    const double largest = scaledSize(deltaUhat, false);
    const double scale = theSOE->scaleOf(theDofID) > 0.0 ? theSOE->scaleOf(theDofID) : 1.0;
    return largest > 0.0 && scale * std::abs(deltaUhat(theDofID)) >= smallestShare * largest;
}

int DisplacementControl::amountFor(double move, const char* operation, double& s) const {
    const double dUahat = deltaUhat(theDofID);
    if (dUahat == 0.0)
        return fail(-1, "WARNING DisplacementControl::", operation,
                    "() dUahat is zero -- zero reference displacement at control node DOF\n");
    s = move / dUahat;
    return 0;
}

// The record holds what the command gave and the step so far, so that a received copy controls the
// same degree of freedom and goes on with the same increment.
int DisplacementControl::transfer(Transfer& io) {
    // The names bind by position to the members of AdaptiveIncrement, whose order they must
    // follow; as references, they let a receive write straight into theIncrement.
    auto& [increment, Jd, min, max, numIncrLastStep] = theIncrement;
    return checkTransfer(io, io.vector(getDbTag(), theNode, theDof, increment, Jd, min, max,
                                       numIncrLastStep, deltaLambdaStep, currentLambda));
}

} // namespace velmora
