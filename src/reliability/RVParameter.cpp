/*
 * Ties a random variable to a model parameter, so that one new value reaches both. update offers
 * the value to the wrapped parameter first and, if accepted, passes it through setValue to the
 * variable and the wrapped parameter. Either partner may be absent: without the variable the
 * stored value answers, and without a wrapped parameter most calls become neutral results.
 */
#include "reliability/RVParameter.h"

#include "core/stream/VLM_Stream.h"
#include "reliability/RandomVariable.h"

namespace velmora {

RVParameter::RVParameter(int tag, std::weak_ptr<RandomVariable> variable,
                         std::unique_ptr<Parameter> wrapped)
    : Parameter(tag, classTag), variable(variable), wrapped(std::move(wrapped)) {
    const auto bound = variable.lock();
    // The tag is copied because the weak pointer can no longer supply it once the variable is
    // gone; -1 marks a parameter built without a live variable.
    variableTag = bound ? bound->getTag() : -1;
    value = bound ? bound->getCurrentValue() : 0.0;
}

std::optional<double> RVParameter::getModelValue() const {
    if (wrapped && wrapped->knowsValue())
        return wrapped->getValue();
    return std::nullopt;
}

void RVParameter::forget(const RandomVariable& removed) {
    // Compares identity, not tags, so the removal of some other variable leaves this link alone.
    if (variable.lock().get() == &removed)
        variable.reset();
}

void RVParameter::Print(VLM_Stream& stream, int flag) {
    stream << "RVParameter, tag = " << getTag() << "\n";
    if (RandomVariable* bound = getRandomVariable())
        bound->Print(stream, flag);
    if (wrapped)
        wrapped->Print(stream, flag);
}

int RVParameter::update(double newValue) {
    // A value that the model refuses is not the variable's either.
    const int result = wrapped ? wrapped->update(newValue) : 0;
    // A negative result skips setValue, so the variable and the stored value stay as they were.
    if (result >= 0)
        setValue(newValue);
    return result;
}

int RVParameter::update(int newValue) {
    value = newValue;
    return 0;
}

std::vector<std::string> RVParameter::typesWithoutSensitivity() const {
    return wrapped ? wrapped->typesWithoutSensitivity() : std::vector<std::string>{};
}

std::vector<Parameter::DampingOmission> RVParameter::dampingWithoutSensitivity() const {
    return wrapped ? wrapped->dampingWithoutSensitivity() : std::vector<DampingOmission>{};
}

int RVParameter::getNumObjects() const {
    return wrapped ? wrapped->getNumObjects() : 0;
}

bool RVParameter::lostItsObjects() const {
    return wrapped && wrapped->lostItsObjects();
}

int RVParameter::activate(bool active) {
    return wrapped ? wrapped->activate(active) : 0;
}

double RVParameter::getValue() const {
    const RandomVariable* bound = getRandomVariable();
    // A live variable takes precedence, so a change made directly on it is seen here; `value`
    // holds only what was last stored through this parameter.
    return bound ? bound->getCurrentValue() : value;
}

void RVParameter::setValue(double newValue) {
    value = newValue;
    if (RandomVariable* bound = getRandomVariable())
        bound->setCurrentValue(newValue);
    if (wrapped)
        wrapped->setValue(newValue);
}

int RVParameter::addComponent(DomainComponent* component, Words words) {
    // Adding fails with -1 when nothing is wrapped, whereas activate and setDomain report 0,
    // having nothing to pass on.
    return wrapped ? wrapped->addComponent(component, words) : -1;
}

int RVParameter::addComponent(int eleTag, Words words) {
    return wrapped ? wrapped->addComponent(eleTag, words) : -1;
}

int RVParameter::addObject(int parameterID, MovableObject& object) {
    return wrapped ? wrapped->addObject(parameterID, object) : -1;
}

double RVParameter::getPerturbation() const {
    RandomVariable* bound = getRandomVariable();
    // A thousandth of the deviation scales the step to the variable's spread: a deviation of 5
    // gives 0.005.
    return bound ? bound->getStdv() * 0.001 : Parameter::getPerturbation();
}

int RVParameter::setDomain(Domain* domain) {
    return wrapped ? wrapped->setDomain(domain) : 0;
}

} // namespace velmora
