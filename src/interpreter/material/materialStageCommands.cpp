/*
 * Provides the `updateMaterialStage` command, which sets the stage of the materials under one tag.
 * The words are read in a fixed order, material tag before stage, and a parameter made for the
 * call then carries the stage into the domain.
 */
#include "domain/Domain.h"
#include "domain/parameter/MaterialParameters.h"
#include "interpreter/Arguments.h"
#include "interpreter/Command.h"

namespace velmora {

namespace {

void TclUpdateMaterialStageCommand(Arguments& args) {
    args.require(4, "WARNING insufficient number of UpdateMaterialStage arguments\n"
                    "Want: UpdateMaterialStage material matTag? stage value?\n");
    args.check(args.accept("-material"),
               "WARNING UpdateMaterialStage: Only accept parameter '-material' for now\n");
    const int materialTag = args.integer("WARNING MYSstage: invalid material tag\n");
    args.check(args.accept("-stage"),
               "WARNING UpdateMaterialStage: Only accept parameter '-stage' for now\n");
    const int stage = args.integer("WARNING UpdateMaterialStage: invalid parameter value\n");

    constexpr const char* refused =
        "WARNING could not add updateMaterialStage - MaterialStageParameter to domain\n";
    Domain& domain = args.domain();
    int parameterTag = 0;
    // The count is tested first, so a last `-parameter` with no value after it is not consumed
    // here but goes to the skipping loop below.
    if (args.remaining() >= 2 && args.accept("-parameter")) {
        parameterTag = args.integer("WARNING UpdateMaterialStage: invalid parameter tag used\n");
        // The tag must be free although it is never taken.
        args.check(!domain.getParameter(parameterTag), refused);
    }
    while (args.more())
        args.skipUnknown("updateMaterialStage");

    // The parameter serves this command only, so it stays out of the domain and takes no tag there.
    MaterialStageParameter parameter(parameterTag, materialTag);
    // The parameter is bound before the update, so a failed binding ends the command with no stage
    // set.
    args.check(parameter.setDomain(&domain) >= 0, refused);
    // A material that refuses the stage says why.
    args.check(domain.updateParameter(parameter, stage) >= 0);
}

} // namespace

Commands materialStageCommands() {
    static const Command commands[] = {
        {"updateMaterialStage", TclUpdateMaterialStageCommand},
    };
    return commands;
}

} // namespace velmora
