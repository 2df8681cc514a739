/*
 * Keeps each step at a fixed weighted distance from its start by choosing where on the line
 * deltaUbar + s * deltaUhat an iteration ends. PathFollower forms that line, asks for s through
 * predictLoadFactor in newStep and through correctLoadFactor in each update, then moves the model
 * itself. The arc length and the weights are held squared, as the constraint uses them.
 */
#include "analysis/integrator/statics/HSConstraint.h"

#include "core/Error.h"
#include "core/channel/Transfer.h"

#include <cmath>

namespace velmora {

HSConstraint::HSConstraint(double arcLength, double psi_u, double psi_f, double u_ref)
    : PathFollower("HSConstraint", classTag), arcLength2(arcLength * arcLength),
      psi_u2(psi_u * psi_u), psi_f2(psi_f * psi_f), u_ref2(u_ref * u_ref) {}

int HSConstraint::predictLoadFactor(double& s) {
    const double unitLength2 =
        displacementWeight() * deltaUhat.dot(deltaUhat) + loadWeight() * lambdaHat * lambdaHat;
    // deltaUstep and deltaUbar are zero here, so the constraint shrinks to s * s * unitLength2 =
    // arcLength2 and leaves only the sign open.
    s = predictorSign(displacementWeight(), loadWeight()) * std::sqrt(arcLength2 / unitLength2);
    return 0;
}

int HSConstraint::correctLoadFactor(double& s) {
    const double r = displacementWeight();
    const double load = loadWeight();
    const double stepDotHat = deltaUstep.dot(deltaUhat);
    const double corrected2 =
        deltaUstep.dot(deltaUstep) + 2.0 * deltaUstep.dot(deltaUbar) + deltaUbar.dot(deltaUbar);
    const double lambdaCorrected = deltaLambdaStep + lambdaBar;
    const double a1 = r * deltaUhat.dot(deltaUhat) + load * lambdaHat * lambdaHat;
    const double a2 =
        2.0 * (r * (deltaUhat.dot(deltaUbar) + stepDotHat) + load * lambdaHat * lambdaCorrected);
    const double a3 = r * corrected2 - arcLength2 + load * lambdaCorrected * lambdaCorrected;

    const double b24ac = a2 * a2 - 4.0 * a1 * a3;
    if (b24ac < 0.0)
        return fail(-1, "HSConstraint::update() - imaginary roots due to multiple instability",
                    " directions - initial load increment was too large\n", "a1: ", a1, " a2: ", a2,
                    " a3: ", a3, " b24ac: ", b24ac, "\n");
    // Without a quadratic term a single s remains; if a2 is zero too, s is not finite and advance
    // refuses it.
    if (a1 == 0.0) {
        s = -a3 / a2;
        return 0;
    }

    // The root that goes further along the step so far.
    const double first = (-a2 + std::sqrt(b24ac)) / (2.0 * a1);
    const double second = (-a2 - std::sqrt(b24ac)) / (2.0 * a1);
    // With a1 = 1, a2 = 2, a3 = -3 the roots are 1 and -3: a positive stepDotHat takes 1, a
    // negative one -3.
    s = first * stepDotHat > second * stepDotHat ? first : second;
    return 0;
}

// On receipt, checkTransfer makes deltaLambdaStep the committed change, which the sign of the next
// predictor depends on.
int HSConstraint::transfer(Transfer& io) {
    return checkTransfer(io, io.vector(getDbTag(), arcLength2, deltaLambdaStep, currentLambda,
                                       signLastDeltaLambdaStep, psi_u2, psi_f2, u_ref2));
}

void HSConstraint::Print(VLM_Stream& stream, int) const {
    if (printHeading(stream))
        stream << "  HSConstraint: " << std::sqrt(arcLength2) << "\n";
}

} // namespace velmora
