/*
 * Implements the two script commands that make recorders, one attaching them to the domain and the
 * other to the current solution algorithm. Both go through addRecorder, which looks the type word
 * up in a table joined from four groups, turns to a package routine for a word that the table
 * lacks, and hands the recorder over to its owner.
 */
#include "analysis/algorithm/EquiSolnAlgo.h"
#include "domain/Domain.h"
#include "interpreter/Interpreter.h"
#include "interpreter/analysis/AnalysisState.h"
#include "interpreter/package/Packages.h"
#include "interpreter/recorder/RecorderType.h"

namespace velmora {

static const TypeTable<RecorderType>& recorderTypes() {
    static const TypeTable<RecorderType> table{
        VELMORA_TABLE(RecorderType, elementRecorderTypes),
        VELMORA_TABLE(RecorderType, collapseRecorderTypes),
        VELMORA_TABLE(RecorderType, nodalRecorderTypes),
        VELMORA_TABLE(RecorderType, plotRecorderTypes),
    };
    return table;
}

namespace {

std::unique_ptr<Recorder> createPackageRecorder(Arguments& args, std::string_view type) {
    // The routine's name is the type word behind a fixed prefix, so `recorder Foo` looks for
    // `VLM_Foo`.
    const std::string routine = "VLM_" + std::string(type);
    if (!isPackageRoutineLoaded(type, routine))
        report("commands - : ", type,
               findPackageRoutine(type, routine) ? " FOUND & LOADED\n" : " NOT FOUND\n");
    auto recorder = createFromPackage<Recorder>(args);
    args.check(recorder != nullptr, "WARNING No recorder type exists for recorder of type:", type);
    return recorder;
}

std::unique_ptr<Recorder> TclCreateRecorder(Arguments& args, EquiSolnAlgo* algorithm) {
    const std::string_view type = args.word("WARNING need to specify a Recorder type\n");
    const RecorderType* row = recorderTypes().find(type);
    return row ? row->routine(args, algorithm) : createPackageRecorder(args, type);
}

/// The result is the recorder's tag, or -1 on any failure.
void addRecorder(Arguments& args, EquiSolnAlgo* algorithm) try {
    auto recorder = TclCreateRecorder(args, algorithm);

    // The tag is read before the recorder is moved away, since the pointer is empty afterwards.
    const int tag = recorder->getTag();
    const int result = algorithm ? algorithm->addRecorder(std::move(recorder))
                                 : args.domain().addRecorder(std::move(recorder));
    args.check(result >= 0, "WARNING could not add to domain - recorder ", args[1], "\n");
    args.setResult(tag);
} catch (const CommandAbandoned&) {
    // The result is set before the exception goes on, so the script finds -1 and the command still
    // fails.
    args.setResult(-1);
    throw;
}

void TclRecorderCommand(Arguments& args) {
    addRecorder(args, nullptr);
}

void TclAlgorithmRecorderCommand(Arguments& args) {
    // Without a current algorithm no recorder is made and no result is set.
    if (EquiSolnAlgo* algorithm = args.interpreter().state<AnalysisState>().getAlgorithm())
        addRecorder(args, algorithm);
}

} // namespace

Commands recorderCommands() {
    static const Command commands[] = {
        {"recorder", TclRecorderCommand, [] { return recorderTypes().spellings(); }},
        {"algorithmRecorder", TclAlgorithmRecorderCommand},
    };
    return commands;
}

} // namespace velmora
