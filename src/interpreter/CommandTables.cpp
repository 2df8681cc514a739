/*
 * Gathers the command tables into two lists of topics, and defines a handler that does nothing, so
 * that a command bound to it succeeds without effect. The interpreter walks the first list while
 * it is constructed and passes each topic to addCommands, which gives Tcl the address of each row
 * as client data. The vectors may therefore go after use, but the rows must stay in place as long
 * as their commands exist.
 */
#include "interpreter/Command.h"

namespace velmora {

// clang-format off
std::vector<Commands> startUpTopics() {
    // Topics are registered in this order, and Tcl replaces a command whose name is created again,
    // so if two tables held the same name, the later row would serve it.
    return {
        VELMORA_TABLE(Command, algorithmCommands),
        VELMORA_TABLE(Command, analysisCommands),
        VELMORA_TABLE(Command, analysisQueries),
        VELMORA_TABLE(Command, convergenceCommands),
        VELMORA_TABLE(Command, databaseCommands),
        VELMORA_TABLE(Command, editingCommands),
        VELMORA_TABLE(Command, eigenCommands),
        VELMORA_TABLE(Command, elementQueries),
        VELMORA_TABLE(Command, equationCommands),
        VELMORA_TABLE(Command, fileCommands),
        VELMORA_TABLE(Command, integratorCommands),
        VELMORA_TABLE(Command, metadataCommands),
        VELMORA_TABLE(Command, modelCommands),
        VELMORA_TABLE(Command, nodeQueries),
        VELMORA_TABLE(Command, optimizationSwitches),
        VELMORA_TABLE(Command, printCommands),
        VELMORA_TABLE(Command, recorderCommands),
        VELMORA_TABLE(Command, recordServerCommands),
        VELMORA_TABLE(Command, regionCommands),
        VELMORA_TABLE(Command, reliabilitySwitches),
        VELMORA_TABLE(Command, removeCommands),
        VELMORA_TABLE(Command, scriptCommands),
        VELMORA_TABLE(Command, sensitivityQueries),
        VELMORA_TABLE(Command, systemCommands),
        VELMORA_TABLE(Command, timeCommands),
        VELMORA_TABLE(Command, unitCommands),
        VELMORA_TABLE(Command, videoCommands),
    };
}

// Constructing an interpreter registers none of these topics; they need addCommands calls of their
// own before a script can use them.
std::vector<Commands> modelTopics() {
    return {
        VELMORA_TABLE(Command, backboneCommands),
        VELMORA_TABLE(Command, blockCommands),
        VELMORA_TABLE(Command, builderEditingCommands),
        VELMORA_TABLE(Command, constraintCommands),
        VELMORA_TABLE(Command, damageModelCommands),
        VELMORA_TABLE(Command, elementCommands),
        VELMORA_TABLE(Command, fiberCommands),
        VELMORA_TABLE(Command, frictionModelCommands),
        VELMORA_TABLE(Command, generatorCommands),
        VELMORA_TABLE(Command, geomTransfCommands),
        VELMORA_TABLE(Command, groundMotionCommands),
        VELMORA_TABLE(Command, limitCurveCommands),
        VELMORA_TABLE(Command, loadCommands),
        VELMORA_TABLE(Command, lumpedPlasticityCommands),
        VELMORA_TABLE(Command, materialStageCommands),
        VELMORA_TABLE(Command, ndMaterialCommands),
        VELMORA_TABLE(Command, nodeCommands),
        VELMORA_TABLE(Command, packageCommands),
        VELMORA_TABLE(Command, parameterCommands),
        VELMORA_TABLE(Command, patternCommands),
        VELMORA_TABLE(Command, sectionCommands),
        VELMORA_TABLE(Command, timeSeriesCommands),
        VELMORA_TABLE(Command, uniaxialCommands),
    };
}
// clang-format on

void noOpCommand(Arguments&) {}

} // namespace velmora
