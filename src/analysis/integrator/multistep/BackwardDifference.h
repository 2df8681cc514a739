#pragma once

#include "analysis/integrator/multistep/MultistepScheme.h"

namespace velmora {

/// Bathe's composite scheme (2007): trapezoidal steps alternate with second-order backward
/// differences, which damp the high frequencies.
class TRBDF2 final : public MultistepScheme {
public:
    static constexpr int classTag = 43;

    TRBDF2() : MultistepScheme("TRBDF2", classTag) {}

private:
    const DifferenceFormula& formulaAfter(long equalSteps) const override;
};

/// A cycle of a trapezoidal step, a second-order backward difference and a step of Houbolt's
/// method. The last takes its acceleration from displacements, so the cycle is of first order.
class TRBDF3 final : public MultistepScheme {
public:
    static constexpr int classTag = 47;

    TRBDF3() : MultistepScheme("TRBDF3", classTag) {}

private:
    const DifferenceFormula& formulaAfter(long equalSteps) const override;
};

/// Houbolt's method (1950): a cubic through four displacements, after two trapezoidal steps.
class Houbolt final : public MultistepScheme {
public:
    static constexpr int classTag = 48;

    Houbolt() : MultistepScheme("Houbolt", classTag) {}

private:
    const DifferenceFormula& formulaAfter(long equalSteps) const override;
};

/// The second-order backward difference for the velocity, after two trapezoidal steps. Option 0
/// uses it for the acceleration too; option 1 takes the acceleration as constant over the step.
class BackwardEuler final : public MultistepScheme {
public:
    static constexpr int classTag = 50;

    explicit BackwardEuler(int chosenOption = 0);

    int transfer(Transfer& io) override;

private:
    const DifferenceFormula& formulaAfter(long equalSteps) const override;
    void printDetails(VLM_Stream& stream) const override;

    int option = 0;
};

} // namespace velmora
