/*
 * Runs the `constraints` and `numberer` commands, which choose how the analysis enforces
 * constraints and numbers its equations. Both look their first word up in a static table and let
 * the routine of that row read its values and build the object. The result is handed over to
 * AnalysisState, and the same tables supply the spellings in the command rows.
 */
#include "analysis/handler/PlainHandler.h"
#include "analysis/handler/transformation/TransformationConstraintHandler.h"
#include "analysis/handler/weighted/WeightedHandlers.h"
#include "analysis/numberer/PlainNumberer.h"
#include "core/graph/AMD.h"
#include "core/graph/RCM.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "interpreter/analysis/AnalysisState.h"

namespace velmora {

namespace {

using HandlerType = CreationRow<ConstraintHandler>;
using NumbererType = CreationRow<DOF_Numberer>;

// Serves the handlers that take no values; the unused parameter gives it the signature the table
// rows need.
template <class Handler>
std::unique_ptr<ConstraintHandler> unweighted(Arguments&) {
    return std::make_unique<Handler>();
}

std::unique_ptr<ConstraintHandler> penalty(Arguments& args) {
    // Both factors must be given, `alphaSP` first; unlike `lagrange`, this type has no form
    // without them.
    args.require(2, "WARNING: need to specify alpha: handler Penalty alpha \n");
    const auto [alphaSP, alphaMP] = args.reals<2>();
    return std::make_unique<PenaltyConstraintHandler>(alphaSP, alphaMP);
}

std::unique_ptr<ConstraintHandler> lagrange(Arguments& args) {
    // The factors are read only when exactly two words are left. `constraints Lagrange 1.0`
    // therefore builds the default handler, and constraintsCommand passes over the `1.0`.
    if (args.remaining() != 2)
        return std::make_unique<LagrangeConstraintHandler>();
    const auto [alphaSP, alphaMP] = args.reals<2>();
    return std::make_unique<LagrangeConstraintHandler>(alphaSP, alphaMP);
}

const TypeTable<HandlerType>& handlerTypes() {
    static const HandlerType types[] = {
        {{"Plain"}, unweighted<PlainHandler>},
        {{"Penalty"}, penalty},
        {{"Lagrange"}, lagrange},
        {{"Transformation"}, unweighted<TransformationConstraintHandler>},
    };
    static const TypeTable<HandlerType> table{types};
    return table;
}

void constraintsCommand(Arguments& args) {
    const auto word = args.word("WARNING need to specify a ConstraintHandler type \n");
    const HandlerType& type = args.found(
        handlerTypes().find(word), "WARNING No ConstraintHandler type exists (Plain, Penalty,\n",
        " Lagrange, Transformation) only\n");
    // The routine runs before the skipping because it alone knows how many words belong to its
    // type. The handler is installed last, so a value that cannot be read leaves the present
    // handler in place.
    auto handler = type.routine(args);
    while (args.more())
        args.skipUnknown();
    analysisState(args).setHandler(std::move(handler));
}

std::unique_ptr<DOF_Numberer> plainNumberer(Arguments&) {
    return std::make_unique<PlainNumberer>();
}

template <class Ordering>
std::unique_ptr<DOF_Numberer> graphNumberer(Arguments&) {
    // The numberer takes ownership of the ordering, so nothing else has to keep it alive.
    return std::make_unique<DOF_Numberer>(std::make_unique<Ordering>());
}

const TypeTable<NumbererType>& numbererTypes() {
    static const NumbererType types[] = {
        {{"Plain"}, plainNumberer},
        {{"RCM"}, graphNumberer<RCM>},
        {{"AMD"}, graphNumberer<AMD>},
    };
    static const TypeTable<NumbererType> table{types};
    return table;
}

void numbererCommand(Arguments& args) {
    const auto word = args.word("WARNING need to specify a Nemberer type \n");
    const NumbererType& type = args.found(numbererTypes().find(word),
                                          "WARNING No Numberer type exists (Plain, RCM only) \n");
    // None of the numberer routines reads a value, so all words after the type are passed over.
    auto numberer = type.routine(args);
    while (args.more())
        args.skipUnknown();
    analysisState(args).setNumberer(std::move(numberer));
}

} // namespace

Commands equationCommands() {
    static const Command commands[] = {
        {"constraints", constraintsCommand, [] { return handlerTypes().spellings(); }},
        {"numberer", numbererCommand, [] { return numbererTypes().spellings(); }},
    };
    return commands;
}

} // namespace velmora
