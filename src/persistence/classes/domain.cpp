/*
 * Lists the classes of the domain itself that have a `BlankClass` entry: the node, the constraints
 * and the parameters.
 */
#include "domain/Node.h"
#include "domain/constraint/MP_Constraint.h"
#include "domain/constraint/MP_Joint2D.h"
#include "domain/constraint/Pressure_Constraint.h"
#include "domain/constraint/SP_Constraint.h"
#include "domain/parameter/ElementParameter.h"
#include "domain/parameter/MaterialParameters.h"
#include "domain/parameter/StateParameters.h"
#include "persistence/BlankClass.h"

namespace velmora {

ClassTable domainClasses() {
    // The general `Parameter` is listed as well as the special kinds, since an entry covers only
    // the very type it names. The entries are constants with static storage, so they outlast the
    // call.
    static constexpr BlankClass classes[] = {
        blank<Node>(),
        blank<SP_Constraint>(),
        blank<MP_Constraint>(),
        blank<MP_Joint2D>(),
        blank<Pressure_Constraint>(),
        blank<Parameter>(),
        blank<ElementParameter>(),
        blank<NodeParameter>(),
        blank<LoadPatternParameter>(),
        blank<ElementStateParameter>(),
        blank<InitialStateParameter>(),
        blank<MaterialStageParameter>(),
        blank<MatParameter>(),
    };
    return classes;
}

} // namespace velmora
