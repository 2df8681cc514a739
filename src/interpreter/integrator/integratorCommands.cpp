/*
 * Runs the integrator command: reads the type word, creates the scheme and hands it to the
 * analysis state. The types in the tables are looked up first, static before transient; the words
 * Static and Transient instead ask a package for the scheme named next. A creation routine starts
 * just after the type word, which it can still reach as args[1] for its messages.
 */
#include "analysis/integrator/StaticIntegrator.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "interpreter/Arguments.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/integrator/IntegratorTypes.h"
#include "interpreter/package/Packages.h"

namespace velmora {

static const TypeTable<StaticIntegratorType>& staticTypes() {
    // Built at the first call and kept from then on, so a row found in it stays valid while its
    // routine runs.
    static const TypeTable<StaticIntegratorType> table{
        VELMORA_TABLE(StaticIntegratorType, staticIntegratorTypes),
    };
    return table;
}

static const TypeTable<TransientIntegratorType>& transientTypes() {
    static const TypeTable<TransientIntegratorType> table{
        VELMORA_TABLE(TransientIntegratorType, implicitIntegratorTypes),
        VELMORA_TABLE(TransientIntegratorType, explicitIntegratorTypes),
    };
    return table;
}

namespace {

/// A scheme from the package that is named after the word "Static" or "Transient".
template <class Base>
std::unique_ptr<Base> packageIntegrator(Arguments& args) {
    const std::string_view name = args.word(args[1], " Integrator Not Found \n");
    // The cast is not checked at run time, so the package must create the kind of integrator that
    // the script word announced. The pointer is owned from here on.
    std::unique_ptr<Base> scheme(static_cast<Base*>(callPackageCreationRoutine(args, name)));
    args.check(scheme != nullptr, args[1], " Integrator Not Found \n");
    return scheme;
}

void integratorCommand(Arguments& args) {
    const std::string_view type = args.word("WARNING need to specify an Integrator type \n");
    AnalysisState& state = analysisState(args);
    const auto passOverTheRest = [&args] {
        while (args.more())
            args.skipUnknown();
    };
    if (const auto* staticType = staticTypes().find(type)) {
        auto scheme = staticType->routine(args);
        // Option readers can leave words they do not recognise, and these are passed over before
        // the new scheme replaces the integrator in the state.
        passOverTheRest();
        state.setIntegrator(std::move(scheme));
    } else if (const auto* transientType = transientTypes().find(type)) {
        auto scheme = transientType->routine(args);
        passOverTheRest();
        state.setIntegrator(std::move(scheme));
    } else if (type == "Static") {
        state.setIntegrator(packageIntegrator<StaticIntegrator>(args));
    } else if (type == "Transient") {
        state.setIntegrator(packageIntegrator<TransientIntegrator>(args));
    } else {
        args.fail("WARNING No Integrator type exists \n");
    }
}

std::vector<std::vector<std::string_view>> integratorWords() {
    // One inner list holds the spellings of one type, such as TRBDF2 and Bathe. Static and
    // Transient are not rows of the tables, so they are not in the result.
    std::vector<std::vector<std::string_view>> words = staticTypes().spellings();
    for (auto& spellings : transientTypes().spellings())
        words.push_back(std::move(spellings));
    return words;
}

} // namespace

Commands integratorCommands() {
    static const Command commands[] = {
        {"integrator", integratorCommand, integratorWords},
    };
    return commands;
}

} // namespace velmora
