#pragma once

namespace velmora {

/// The size of a step, scaled by the iterations wanted over those that the step before took. The
/// bounds are compared as signed numbers.
struct AdaptiveIncrement {
    double increment = 1.0;
    double Jd = 1.0; ///< the iterations wanted
    double min = 1.0, max = 1.0;
    double numIncrLastStep = Jd;

    /// Replaces a `Jd` of zero by one, with a warning in the name of the scheme.
    void checkJd(const char* scheme);

    /// The increment of the step that begins; starts counting its iterations.
    double next();

    /// The two halves of `next`.
    void rescale();
    void restartCount() { numIncrLastStep = 0.0; }

    void countIteration() { numIncrLastStep += 1.0; }

    /// Whether the bounds leave the increment free to change from step to step.
    bool adapts() const { return min != max; }
};

} // namespace velmora
