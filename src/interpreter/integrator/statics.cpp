/*
 * Creates the static schemes from the words after their type. LoadControl, DisplacementControl and
 * MinUnbalDispNorm share readIncrement, which takes an increment with optional bounds; the other
 * routines read plain numbers. The number of words is checked before the first read, and
 * staticIntegratorTypes joins the type words to the routines.
 */
#include "analysis/integrator/statics/ArcLength.h"
#include "analysis/integrator/statics/DisplacementControl.h"
#include "analysis/integrator/statics/HSConstraint.h"
#include "analysis/integrator/statics/LoadControl.h"
#include "analysis/integrator/statics/MinUnbalDispNorm.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/Arguments.h"
#include "interpreter/integrator/IntegratorTypes.h"

#include <limits>

namespace velmora {

namespace {

/// An increment, then Jd and the two bounds if all three follow.
AdaptiveIncrement readIncrement(Arguments& args) {
    const double increment = args.real();
    // With fewer than three further words the increment is fixed: 0.1 alone gives a minimum and a
    // maximum of 0.1. Those words stay unread, which lets createMinUnbalDispNorm find its option.
    if (args.remaining() < 3)
        return {.increment = increment, .Jd = 1.0, .min = increment, .max = increment};
    // A Jd of 0 is taken as 1, with a warning.
    const int Jd = args.integerIn(0, std::numeric_limits<int>::max(), "WARNING integrator ",
                                  args[1], " - Jd ", args.peek(), " is not an integer from 0 to ",
                                  std::numeric_limits<int>::max(), "\n");
    // Braced initialisers run in order, so the minimum is read before the maximum: 0.1 4 0.01 0.5
    // gives a Jd of 4 and bounds of 0.01 and 0.5.
    return {.increment = increment,
            .Jd = static_cast<double>(Jd),
            .min = args.real(),
            .max = args.real()};
}

NewStaticIntegrator createLoadControl(Arguments& args) {
    args.require(1,
                 "WARNING incorrect # args - integrator LoadControl dlam <Jd dlamMin dlamMax>\n");
    return std::make_unique<LoadControl>(readIncrement(args));
}

NewStaticIntegrator createDisplacementControl(Arguments& args) {
    constexpr auto warning = "WARNING integrator DisplacementControl node dof dU ";
    args.require(3, warning, "\n<Jd minIncrement maxIncrement>\n");
    const auto [nodeTag, dof] = args.integers<2>();
    const AdaptiveIncrement increment = readIncrement(args);
    const Node& node =
        args.found(args.domain().getNode(nodeTag), warning, ": Node does not exist\n");
    // The script counts dofs from 1 and the scheme from 0: on a node with 3 dofs, 1 to 3 are
    // accepted and passed on as 0 to 2.
    args.check(dof >= 1 && dof <= node.getNumberDOF(), warning, ": invalid dof given\n");
    return std::make_unique<DisplacementControl>(nodeTag, dof - 1, increment);
}

template <class Scheme>
NewStaticIntegrator createArcLength(Arguments& args) {
    // The type word in args[1] lets ArcLength and ArcLength1 share this routine and still fail
    // under their own names.
    args.check(args.remaining() == 2, "WARNING integrator ", args[1], " arcLength alpha \n");
    const auto [arcLength, alpha] = args.reals<2>();
    return std::make_unique<Scheme>(arcLength, alpha);
}

NewStaticIntegrator createHSConstraint(Arguments& args) {
    args.check(args.more() && args.remaining() <= 4,
               "WARNING integrator HSConstraint <arcLength> <psi_u> <psi_f> <u_ref> \n");
    const double arcLength = args.real();
    // Numbers can be left out from the end: 0.1 2 sets arcLength to 0.1 and psi_u to 2, and leaves
    // psi_f and u_ref at 1.
    const double psi_u = args.optionalReal(1.0);
    const double psi_f = args.optionalReal(1.0);
    const double u_ref = args.optionalReal(1.0);
    return std::make_unique<HSConstraint>(arcLength, psi_u, psi_f, u_ref);
}

NewStaticIntegrator createMinUnbalDispNorm(Arguments& args) {
    using enum MinUnbalDispNorm::SignMethod;
    args.require(1, "WARNING integrator MinUnbalDispNorm lambda11 <Jd minLambda1j maxLambda1j>\n");
    const AdaptiveIncrement increment = readIncrement(args);
    // The option must be the one word left after the increment, as in 0.1 -det or 0.1 4 0.01 0.5
    // -det. Otherwise the sign method is LastStep.
    const bool byDeterminant = args.remaining() == 1 && args.accept("-determinant", "-det");
    return std::make_unique<MinUnbalDispNorm>(increment, byDeterminant ? Determinant : LastStep);
}

} // namespace

std::span<const StaticIntegratorType> staticIntegratorTypes() {
    // The rows must outlive the call, since the span that is returned only points to them.
    static const StaticIntegratorType types[] = {
        {{"LoadControl"}, createLoadControl},
        {{"DisplacementControl"}, createDisplacementControl},
        {{"ArcLength"}, createArcLength<ArcLength>},
        {{"ArcLength1"}, createArcLength<ArcLength1>},
        {{"HSConstraint"}, createHSConstraint},
        {{"MinUnbalDispNorm"}, createMinUnbalDispNorm},
    };
    return types;
}

} // namespace velmora
