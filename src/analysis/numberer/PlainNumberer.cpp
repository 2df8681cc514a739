/*
 * Passes the groups to the base class in model order, with no need for a graph numberer. A request
 * for groups to come last only causes a warning, but single DOFs marked as last still follow the
 * others, because `numberInOrder` makes that pass for whatever order it gets.
 */
#include "analysis/numberer/PlainNumberer.h"

#include "analysis/model/AnalysisModel.h"
#include "core/Error.h"

namespace velmora {

int PlainNumberer::numberDOF(int lastDOF) {
    if (lastDOF != noGroup)
        report(
            "WARNING PlainNumberer::numberDOF(int lastDOF): does not use the lastDOF as requested\n");
    return numberInModelOrder("int");
}

int PlainNumberer::numberDOF(const ID& /*lastDOFs*/) {
    // This is reported even for an empty list, as the argument is not looked at.
    report("WARNING PlainNumberer::numberDOF(ID): does not use the lastDOFs as requested\n");
    return numberInModelOrder("ID");
}

int PlainNumberer::numberInModelOrder(const char* argumentType) {
    if (!isLinked())
        return fail(-1, "WARNING PlainNumberer::numberDOF(", argumentType,
                    ") - - no AnalysisModel - has setLinks() been invoked?\n");
    ID order(0, model().getNumDOF_Groups());
    for (const DOF_Group& group : model().getDOFs())
        order.append(group.getTag());
    return numberInOrder(order);
}

} // namespace velmora
