// Reports on the last solution.

#include "analysis/algorithm/EquiSolnAlgo.h"
#include "analysis/equations/LinearSOE.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"
#include "interpreter/analysis/AnalysisState.h"

namespace velmora {

namespace {

// Shared by the timing and counting commands, which call it only after their surplus words are
// skipped. The lookup goes through args.found, so the callers get a reference and need no null
// test.
const EquiSolnAlgo& algorithmOf(const Arguments& args) {
    return args.found(analysisState(args).getAlgorithm(), "WARNING ", args[0],
                      " - no solution algorithm has been defined\n");
}

// The getter is a template argument, so one body serves totalCPU, solveCPU and accelCPU, and each
// instance still has the plain signature that the command table holds.
template <double (EquiSolnAlgo::*seconds)() const>
void timeCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    args.setResult("%f", (algorithmOf(args).*seconds)());
}

template <int (EquiSolnAlgo::*count)() const>
void countCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    args.setResult((algorithmOf(args).*count)());
}

// A missing system is answered here with words in place of a number, so a script has to compare
// the result before it calculates with it.
void systemSizeCommand(Arguments& args) {
    while (args.more())
        args.skipUnknown(args[0]);
    if (const LinearSOE* system = analysisState(args).getLinearSOE())
        args.setResult(system->getNumEqn());
    else
        args.setResult("NO SYSTEM SET");
}

} // namespace

Commands analysisQueries() {
    static const Command commands[] = {
        {"totalCPU", timeCommand<&EquiSolnAlgo::getTotalCPU>},
        {"solveCPU", timeCommand<&EquiSolnAlgo::getSolveCPU>},
        {"accelCPU", timeCommand<&EquiSolnAlgo::getAccelCPU>},
        {"numFact", countCommand<&EquiSolnAlgo::getNumFactorizations>},
        {"numIter", countCommand<&EquiSolnAlgo::getNumIterations>},
        {"systemSize", systemSizeCommand},
    };
    return commands;
}

} // namespace velmora
