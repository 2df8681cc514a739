#pragma once

#include "analysis/integrator/stepping/SteppingScheme.h"

namespace velmora {

/// A velocity times deltaT, or an acceleration times deltaT squared, as a combination of what is
/// known of this step and the two before. Displacements are counted from `Ut`; velocities and
/// accelerations are scaled to displacements by powers of deltaT.
struct Difference {
    double U = 0.0, Utm1 = 0.0, Utm2 = 0.0, Utdot = 0.0, Utm1dot = 0.0, Utdotdot = 0.0;
};

/// The velocity and the acceleration at the end of a step.
struct DifferenceFormula {
    Difference velocity, acceleration;
};

/// The implicit schemes that use backward differences over steps of equal size. A run of such steps
/// ends when the size changes, a step fails or the model changes.
class MultistepScheme : public SteppingScheme {
public:
    int revertToLastStep() final;
    double getStepCoefficient() const final { return c2; }
    int transfer(Transfer&) override { return 0; }

protected:
    MultistepScheme(const char* name, int classTag);

    /// The formula of the step that follows `equalSteps` committed steps of the same size.
    virtual const DifferenceFormula& formulaAfter(long equalSteps) const = 0;

private:
    int restart() final;
    bool needsEarlierSteps() const final { return true; }
    int predict() final;
    int correct(const Vector& deltaU) final;
    void advanceHistory() final;

    /// The value of the difference while the displacement is still `Ut`.
    void evaluate(const Difference& difference, double scale, Vector& result) const;

    Vector Utm1, Utm2, Utm1dot;
    double lastDeltaT = 0.0;
    long stepCount = 0;
};

} // namespace velmora
