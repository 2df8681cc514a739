/*
 * Runs the `eigen` command: the options come first, the last word is the number of modes, and the
 * analysis then solves for them. A table maps solver spellings to a class tag and a factory, and
 * the solver kept in AnalysisState is replaced only when its tag differs from the requested one.
 * The eigenvalues pass from the domain into the command's result.
 */
#include "analysis/driver/IncrementalAnalysis.h"
#include "domain/Domain.h"
#include "interpreter/Arguments.h"
#include "interpreter/TypeTable.h"
#include "interpreter/analysis/AnalysisState.h"
#include "system/eigen/ArpackSOE.h"
#include "system/eigen/FullGenEigenSOE.h"
#include "system/eigen/SymBandEigenSOE.h"

#include <climits>

namespace velmora {

namespace {

struct EigenType {
    std::vector<std::string_view> words;
    int classTag;
    std::unique_ptr<EigenSOE> (*make)();
};

template <class System>
EigenType eigenType(std::vector<std::string_view> words) {
    // The lambda captures nothing, so it converts to the plain function pointer in `make`.
    return {std::move(words), System::classTag,
            []() -> std::unique_ptr<EigenSOE> { return std::make_unique<System>(); }};
}

/// Each word may also be written with a dash before it.
const TypeTable<EigenType>& eigenTypes() {
    static const EigenType types[] = {
        eigenType<ArpackSOE>({"genBandArpack", "genBandArpackEigen"}),
        eigenType<SymBandEigenSOE>({"symmBandLapack", "symmBandLapackEigen"}),
        eigenType<FullGenEigenSOE>({"fullGenLapack", "fullGenLapackEigen"}),
    };
    static const TypeTable<EigenType> table{types};
    return table;
}

struct EigenOptions {
    bool generalized = true;
    bool findSmallest = true;
    const EigenType* type = eigenTypes().find("genBandArpack");
};

EigenOptions readOptions(Arguments& args) {
    EigenOptions options;
    // The last word stays unread because it is the mode count: in `eigen -standard 5` the loop
    // takes `-standard` and stops at `5`.
    while (args.remaining() > 1) {
        const std::string_view word = args.word();
        const std::string_view name = word.substr(word.starts_with('-') ? 1 : 0);
        // Here the dash is optional and the last spelling given wins. `-findLargest` is compared
        // with the word as typed, so it needs its dash.
        if (isOneOf(name, "frequency", "generalized", "standard"))
            options.generalized = name != "standard";
        else if (word == "-findLargest")
            options.findSmallest = false;
        else if (const EigenType* type = eigenTypes().find(name))
            options.type = type;
        else
            report("eigen - unknown option specified ", word, "\n");
    }
    return options;
}

void findModes(Arguments& args) {
    args.require(1, "WARNING want - eigen <type> numModes?\n");
    const EigenOptions options = readOptions(args);
    // No modes is no request: the solvers would fail on it, or give nothing and call it done.
    const int numModes =
        args.integerIn(1, INT_MAX, "WARNING eigen numModes?  - illegal numModes\n");

    // A model without nodes, as one that was wiped after it was built, has no modes.
    args.check(args.domain().getNumNodes() > 0,
               "WARNING eigen - the model has no nodes: there are no modes to find\n");
    AnalysisState& state = analysisState(args);
    IncrementalAnalysis& analysis = state.analysisForModes(args.domain());
    // An `eigen` without a type asks for genBandArpack, whatever type the previous call named.
    if (!state.getEigenSOE() || state.getEigenSOE()->getClassTag() != options.type->classTag)
        state.setEigenSOE(options.type->make());
    // A nonzero return ends the command here, so `numEigen` keeps its former value.
    args.check(analysis.eigen(numModes, options.generalized, options.findSmallest) == 0);

    state.numEigen = numModes;
    args.appendResult("%.6e  ", args.domain().getEigenvalues());
}

void eigenCommand(Arguments& args) {
    givingReasonAsResult(args, findModes);
}

} // namespace

Commands eigenCommands() {
    static const Command commands[] = {
        {"eigen", eigenCommand},
    };
    return commands;
}

} // namespace velmora
