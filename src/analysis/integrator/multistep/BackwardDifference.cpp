/*
 * Defines the difference formulas as constant tables and lets each scheme choose one by the number
 * of equal steps already committed. MultistepScheme asks for the formula in predict and applies
 * the powers of deltaT, so the tables are free of units.
 */
#include "analysis/integrator/multistep/BackwardDifference.h"

#include "core/Error.h"

namespace velmora {

namespace {

// The velocity is 2 (U - Ut) / deltaT - Utdot.
constexpr DifferenceFormula trapezoidal{
    .velocity = {.U = 2.0, .Utdot = -1.0},
    .acceleration = {.U = 4.0, .Utdot = -4.0, .Utdotdot = -1.0}};

// The weight of Ut is implied: -(1.5 + 0.5) = -2. The acceleration applies the velocity formula to
// the velocities, hence 1.5 * 1.5 = 2.25 and 1.5 * 0.5 = 0.75.
constexpr DifferenceFormula secondOrder{
    .velocity = {.U = 1.5, .Utm1 = 0.5},
    .acceleration = {.U = 2.25, .Utm1 = 0.75, .Utdot = -2.0, .Utm1dot = 0.5}};

constexpr DifferenceFormula constantAcceleration{.velocity = secondOrder.velocity,
                                                 .acceleration = {.U = 2.0, .Utdot = -2.0}};

// Ut implicitly weighs -3 in the velocity and -5 in the acceleration.
constexpr DifferenceFormula cubic{.velocity = {.U = 11.0 / 6.0, .Utm1 = 1.5, .Utm2 = -1.0 / 3.0},
                                  .acceleration = {.U = 2.0, .Utm1 = 4.0, .Utm2 = -1.0}};

// The cubic reads Utm2, which is a distinct earlier state only after two committed steps.
constexpr long numStartingSteps = 2;

} // namespace

const DifferenceFormula& TRBDF2::formulaAfter(long equalSteps) const {
    return equalSteps % 2 == 0 ? trapezoidal : secondOrder;
}

const DifferenceFormula& TRBDF3::formulaAfter(long equalSteps) const {
    static constexpr DifferenceFormula cycle[] = {trapezoidal, secondOrder, cubic};
    // Counts 0, 1 and 2 give the three formulas in turn, so the cubic always has two equal steps
    // behind it.
    return cycle[equalSteps % 3];
}

const DifferenceFormula& Houbolt::formulaAfter(long equalSteps) const {
    return equalSteps < numStartingSteps ? trapezoidal : cubic;
}

BackwardEuler::BackwardEuler(int chosenOption) : MultistepScheme("BackwardEuler", classTag) {
    // Any other value leaves the option at its default of 0.
    if (chosenOption == 0 || chosenOption == 1)
        option = chosenOption;
    else
        report("Unknown option specified in BackwardEuler, assuming option = 0\n");
}

const DifferenceFormula& BackwardEuler::formulaAfter(long equalSteps) const {
    if (equalSteps < numStartingSteps)
        return trapezoidal;
    return option == 1 ? constantAcceleration : secondOrder;
}

int BackwardEuler::transfer(Transfer& io) {
    const int status = transferFields(io, option);
    if (status < 0 && io.receiving())
        option = 0;
    return status;
}

void BackwardEuler::printDetails(VLM_Stream& stream) const {
    stream << "  option: " << option << "\n";
}

} // namespace velmora
