/*
 * Works out nine factors from the fire series and hands them together to the elemental loads.
 * Nodal loads and constraints are refused, so applying the pattern visits elemental loads alone.
 * Sending is refused while there are such loads; otherwise the plain pattern's transfer does the
 * work.
 */
#include "domain/loads/pattern/FireLoadPattern.h"

#include "core/channel/Transfer.h"

namespace velmora {

bool FireLoadPattern::addNodalLoad(std::unique_ptr<NodalLoad>&&) {
    report("FireLoadPattern::addNodalLoad() - cannot add NodalLoad to FireLoadPattern\n");
    return false;
}

bool FireLoadPattern::addSP_Constraint(std::unique_ptr<SP_Constraint>&&) {
    report("FireLoadPattern::addSP_Constraint() - cannot add SP_Constraint to FireLoadPattern\n");
    return false;
}

int FireLoadPattern::applyLoad(double pseudoTime) {
    // When the pattern is held or the first series is missing, `factors` keeps its values and the
    // loads are applied with those. A gap further on leaves just its own entry unchanged.
    if (fireSeries.front() && followsTime)
        for (int i = 0; i < numSeries; ++i)
            if (fireSeries[i])
                factors(i) = fireSeries[i]->getFactor(pseudoTime);
    int result = 0;
    for (ElementalLoad& load : getElementalLoads())
        result = std::min(result, load.applyLoad(factors));
    return result;
}

void FireLoadPattern::Print(VLM_Stream&, int) {
    report("FireLoadPattern::Print() - not yet implemented\n");
}

int FireLoadPattern::transfer(Transfer& io) {
    if (io.sending() && getElementalLoads().getNumComponents() > 0)
        return fail(-1, "FireLoadPattern::sendSelf() - the loads of pattern ", getTag(),
                    " cannot be sent, as they would lose their series\n");
    return LoadPattern::transfer(io);
}

} // namespace velmora
