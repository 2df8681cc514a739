/*
 * Takes a snapshot of the bound parameters and the random variables when built and writes it back
 * when destroyed. Entries are kept by tag, not by pointer, so an object that was removed meanwhile
 * is looked up in vain and skipped.
 */
#include "interpreter/reliability/ScriptValues.h"

#include "domain/Domain.h"
#include "reliability/RVParameter.h"
#include "reliability/RandomVariable.h"
#include "reliability/ReliabilityDomain.h"

namespace velmora {

ScriptValues::ScriptValues(ReliabilityDomain& reliabilityDomain)
    : reliabilityDomain(reliabilityDomain) {
    for (const Parameter& parameter : model().getParameters())
        if (const auto* bound = dynamic_cast<const RVParameter*>(&parameter))
            parameters.push_back({parameter.getTag(), modelValue(*bound)});
    for (const RandomVariable& variable : reliabilityDomain.getRandomVariables())
        variables.push_back({variable.getTag(), variable.getCurrentValue()});
}

ScriptValues::~ScriptValues() {
    // A failure to put a value back says why; it cannot fail the command a second time.
    try {
        putBack();
    } catch (...) {
    }
}

Domain& ScriptValues::model() const {
    return reliabilityDomain.getStructuralDomain();
}

// Prefers what the model itself holds; the parameter's own value stands in where the model gives
// none.
double ScriptValues::modelValue(const RVParameter& parameter) {
    return parameter.getModelValue().value_or(parameter.getValue());
}

void ScriptValues::putBack() {
    // A quantity that still has its old value is left alone, which spares the model an update.
    for (const auto& [tag, value] : parameters)
        if (auto* bound = dynamic_cast<RVParameter*>(model().getParameter(tag));
            bound && modelValue(*bound) != value)
            model().updateParameter(*bound, value);
    for (const auto& [tag, value] : variables)
        if (RandomVariable* variable = reliabilityDomain.getRandomVariablePtr(tag))
            variable->setCurrentValue(value);
}

} // namespace velmora
