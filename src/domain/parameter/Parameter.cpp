#include "domain/parameter/Parameter.h"

#include "core/StatusSum.h"
#include "core/channel/Transfer.h"
#include "domain/DomainComponent.h"

#include <algorithm>

namespace velmora {

namespace {

void reportWords(Words words) {
    for (std::string_view word : words)
        report(word, " ");
    report("\n");
}

} // namespace

Parameter::Parameter(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

Parameter::Parameter(int tag, DomainComponent* component, Words words) : Parameter(tag) {
    if (component && offer(*component, words) < 0) {
        report("Parameter::Parameter ", tag,
               " -- error encountered while attempting to identify parameter\n");
        reportWords(words);
    }
}

Parameter::Parameter(const Parameter& other)
    : TaggedObject(other.getTag()), MovableObject(classTag), bindings(other.bindings),
      theInfo(other.theInfo), gradIndex(other.gradIndex) {}

int Parameter::offer(DomainComponent& component, Words words) {
    offeredComponent = &component;
    const int result = component.setParameter(words, *this);
    offeredComponent = nullptr;
    return result;
}

int Parameter::addComponent(DomainComponent* component, Words words) {
    const auto numBefore = std::ssize(bindings);
    if (component && offer(*component, words) >= 0 && std::ssize(bindings) > numBefore)
        return 0;
    bindings.erase(bindings.begin() + numBefore, bindings.end());
    report("Parameter::addComponent ", getTag(),
           " -- no objects were able to identify parameter\n");
    reportWords(words);
    return -1;
}

int Parameter::addComponent(int /*eleTag*/, Words) {
    return fail(-1, "Parameter::addComponent() - failed\n");
}

int Parameter::addObject(int parameterID, MovableObject& object) {
    auto* owner = dynamic_cast<DomainComponent*>(&object);
    if (!owner)
        owner = offeredComponent.get();
    bindings.push_back({parameterID, &object, owner, owner != nullptr});
    return 0;
}

int Parameter::addObject(int parameterID, MovableObject& object, double value) {
    setValue(value);
    return addObject(parameterID, object);
}

int Parameter::getNumObjects() const {
    return static_cast<int>(std::ranges::count_if(bindings, &Binding::isAlive));
}

int Parameter::clean() {
    bindings.clear();
    return 0;
}

template <class Send>
int Parameter::broadcast(Send send) {
    StatusSum status;
    for (const Binding& binding : bindings)
        if (binding.isAlive())
            status += send(*binding.object, binding.id);
    return status.result();
}

int Parameter::update(double value) {
    theInfo.doubleValue = value;
    return broadcast(
        [this](MovableObject& object, int id) { return object.updateParameter(id, theInfo); });
}

int Parameter::update(int value) {
    theInfo.intValue = value;
    return Parameter::update(static_cast<double>(value));
}

int Parameter::activate(bool active) {
    return broadcast([active](MovableObject& object, int id) {
        return object.activateParameter(active ? id : 0);
    });
}

int Parameter::setDomain(Domain*) {
    return 0;
}

void Parameter::Print(VLM_Stream& out, int /*flag*/) {
    out << "Parameter, tag = " << getTag() << " " << getValue() << "\n";
}

int Parameter::transfer(Transfer& io) {
    return io.sending() ? fail(-1, "Parameter::sendSelf - not yet implemented\n") : 0;
}

} // namespace velmora
