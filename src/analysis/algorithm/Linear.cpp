#include "analysis/algorithm/Linear.h"

#include "analysis/equations/LinearSOE.h"
#include "core/channel/Transfer.h"

namespace velmora {

Linear::Linear(TangentOption tangent, bool factorOnce)
    : EquiSolnAlgo(classTag,
                   {.name = "Linear", .solveFailure = "the LinearSOE failed in solve()\n"}),
      tangent(tangent), factorOnce(factorOnce ? Forming::NextStep : Forming::EveryStep) {}

int Linear::solveCurrentStep() {
    if (!theSOE)
        return fail(notLinked,
                    "WARNING Linear::solveCurrentStep() -setLinks() has not been called.\n");
    if (factorOnce != Forming::Done && !formTangent(tangent))
        return failure;
    if (factorOnce == Forming::NextStep)
        factorOnce = Forming::Done;
    return formUnbalance() && solve() && update(theSOE->getX()) ? 0 : failure;
}

void Linear::tangentLost() {
    if (factorOnce == Forming::Done)
        factorOnce = Forming::NextStep;
}

void Linear::Print(VLM_Stream& stream, int /*flag*/) {
    stream << "\t Linear algorithm";
}

int Linear::transfer(Transfer& io) {
    return io.at(0).id(io.commitTag, tangent, factorOnce);
}

} // namespace velmora
