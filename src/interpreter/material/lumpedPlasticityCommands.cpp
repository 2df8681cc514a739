// The commands that define the parts of a plastic hinge in force space: its hardening laws, their
// evolution model, its yield surface and its cyclic degradation. They know no types.

#include "interpreter/Arguments.h"
#include "interpreter/Command.h"

namespace velmora {

namespace {

void TclPlasticMaterialCommand(Arguments& args) {
    args.fail("Unknown PlasticMaterial: \nValid types: null, multiLinearKp, ",
              "quadrReducing, exponReducing \n");
}

void TclYS_EvolutionModelCommand(Arguments& args) {
    args.fail("Unkown YS_Evolution type: ", args.peek(), "\n");
}

void TclYieldSurface_BCCommand(Arguments& args) {
    args.require(2, "WARNING insufficient number of uniaxial material arguments\n",
                 "Want: yieldSurfaceBC type? tag? <specific material args>\n");
    args.fail("Warning - unknown yield surface type \n", args.echo());
}

void cyclicModelCommand(Arguments& args) {
    args.fail();
}

} // namespace

Commands lumpedPlasticityCommands() {
    static const Command commands[] = {
        {"plasticMaterial", TclPlasticMaterialCommand},
        {"ysEvolutionModel", TclYS_EvolutionModelCommand},
        {"yieldSurface_BC", TclYieldSurface_BCCommand},
        {"cyclicModel", cyclicModelCommand},
    };
    return commands;
}

} // namespace velmora
