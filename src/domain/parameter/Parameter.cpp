/*
 * Ties one value to the quantities of model objects that it stands for. A component is offered the
 * words, and what recognises them calls addObject, which appends a binding of object, quantity id
 * and owner; update, activate and the sensitivity queries then walk the bindings and pass over
 * those no longer alive. Two members carry state through an offer: the offered component, from
 * which addObject takes the owner, and the refused type, which tells addComponent why a binding
 * failed. Until an update gives a value, the bound objects may tell it.
 */
#include "domain/parameter/Parameter.h"

#include "core/StatusSum.h"
#include "core/channel/Transfer.h"
#include "domain/DomainComponent.h"
#include "domain/Element.h"
#include "domain/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>
#include <string_view>
#include <typeinfo>

namespace velmora {

namespace {

/// The object's class type, or, for a class that names none, the name of its C++ class.
std::string typeNameOf(const MovableObject& object) {
    const std::string_view type = object.getClassType();
    if (type != MovableObject::unnamedClassType)
        return std::string(type);
    int status = 0;
    // The demangler allocates the text with malloc, hence std::free. If it fails, the raw type
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), &std::free);
    std::string_view full = status == 0 && name ? name.get() : typeid(object).name();
    // A form of a generic class, such as a dimension form of a law, is named after that class.
    if (const auto open = full.find('<'); open != std::string_view::npos) {
        // The first template argument, up to a comma or closing bracket:
        // velmora::Form<velmora::Steel, 3> gives velmora::Steel, and then Steel once the namespace
        // is cut. velmora::Form<int> keeps its outer name and becomes Form<int>.
        const std::string_view first =
            full.substr(open + 1, full.find_first_of(",>", open) - open - 1);
        if (first.starts_with("velmora::"))
            full = first;
    }
    // The search runs backwards from the opening bracket, so that a scope inside the template
    // arguments is not taken for that of the class.
    if (const auto colons = full.rfind("::", full.find('<')); colons != std::string_view::npos)
        full.remove_prefix(colons + 2);
    return std::string(full);
}

std::string numberText(double value) {
    std::ostringstream text;
    // The default of six digits would print 1234567.1 and 1234567.2 alike, which is no help in a
    // message about differing values.
    text << std::setprecision(12) << value;
    return text.str();
}

/// The whole number that a value stands for, within the range of an int.
int wholePart(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping does not catch a NaN, as its comparisons are false, and converting one to int is
    // undefined.
    if (std::isnan(value))
        return 0;
    // The clamp comes before the cast because a double outside the range of int has no defined
    // conversion. 2.9 gives 2, -2.9 gives -2, and 1e12 gives the largest int.
    return static_cast<int>(
        std::clamp(std::trunc(value), double(Limits::min()), double(Limits::max())));
}

void reportWords(Words words) {
    for (std::string_view word : words)
        report(word, " ");
    report("\n");
}

} // namespace

Parameter::Parameter(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}

Parameter::Parameter(int tag, DomainComponent* component, Words words) : Parameter(tag) {
    if (component)
        identify(*component, words);
}

// Unlike addComponent, this neither takes back bindings on failure nor checks that one was made. A
// caller that needs a binding compares getNumObjects before and after, as ComponentParameter::bind
// does.
int Parameter::identify(DomainComponent& component, Words words) {
    const int result = offer(component, words);
    if (result < 0) {
        report("Parameter::Parameter ", getTag(),
               " -- error encountered while attempting to identify parameter\n");
        reportWords(words);
    }
    return result;
}

// The copy refers to the same objects as the original. The state of an offer in progress is left
// out.
Parameter::Parameter(const Parameter& other)
    : TaggedObject(other.getTag()), MovableObject(classTag), bindings(other.bindings),
      theInfo(other.theInfo), gradIndex(other.gradIndex), valueKnown(other.valueKnown),
      otherValue(other.otherValue) {}

int Parameter::offer(DomainComponent& component, Words words) {
    // Set just for the length of the call, so that an object found inside the component gets it as
    // owner, while one added directly later does not.
    offeredComponent = &component;
    const int result = component.setParameter(words, *this);
    offeredComponent = nullptr;
    return result;
}

// Succeeds only if the offer reports success, adds a binding and meets no refusal. Otherwise it
// cuts the list back to its earlier length: with 3 bindings before and 2 added ahead of a refusal,
// 3 remain.
int Parameter::addComponent(DomainComponent* component, Words words) {
    const auto numBefore = std::ssize(bindings);
    refusedType.reset();
    if (component && offer(*component, words) >= 0 && std::ssize(bindings) > numBefore &&
        !refusedType)
        return 0;
    bindings.erase(bindings.begin() + numBefore, bindings.end());
    if (refusedType) {
        // A component refuses for itself, or for what it holds.
        std::string refused =
            component ? typeNameOf(*component) + " " + std::to_string(component->getTag())
                      : std::string();
        // The refusing object may lie inside the component; the message then reads as the inner
        // type "of" the component and its tag.
        if (component && *refusedType != typeNameOf(*component))
            refused = *refusedType + " of " + refused;
        report("WARNING Parameter::addComponent ", getTag(), " -- ", refused,
               " differentiates by one of its quantities at a time, and the parameter maps "
               "another of them already: it refuses ");
        reportWords(words);
        refusedType.reset();
        return -1;
    }
    report("Parameter::addComponent ", getTag(),
           " -- no objects were able to identify parameter\n");
    reportWords(words);
    return -1;
}

int Parameter::addComponent(int /*eleTag*/, Words) {
    return fail(-1, "Parameter::addComponent() - failed\n");
}

// If quantity 1 of an object is bound and both 1 and 2 give sensitivity, asking for 2 is refused.
// Binding 1 again passes, and so does a quantity that gives no sensitivity.
bool Parameter::mapsAnotherQuantityOf(int parameterID, const MovableObject& object) const {
    // Where the object follows one activation at a time, its gradient would take the last alone.
    if (object.activatesSeveral() || !object.givesSensitivity(parameterID))
        return false;
    return std::ranges::any_of(bindings, [&](const Binding& binding) {
        return binding.isAlive() && binding.object == &object && binding.id != parameterID &&
               object.givesSensitivity(binding.id);
    });
}

int Parameter::addObject(int parameterID, MovableObject& object) {
    if (mapsAnotherQuantityOf(parameterID, object)) {
        // Kept in a member because the component between here and addComponent may not pass the -1
        // on.
        refusedType = typeNameOf(object);
        return -1;
    }
    // A domain component is its own owner; anything else, such as a material, belongs to the
    // component being offered. The last field of the binding remembers that there was an owner,
    // which a null pointer alone could not tell after the owner is removed.
    auto* owner = dynamic_cast<DomainComponent*>(&object);
    if (!owner)
        owner = offeredComponent.get();
    bindings.push_back({parameterID, &object, owner, owner != nullptr});
    return 0;
}

int Parameter::addObject(int parameterID, MovableObject& object, double value) {
    const int result = addObject(parameterID, object);
    if (result < 0)
        return result;
    // The first value told becomes the parameter's own, and the first different one is only noted.
    // Objects that tell 200, 200, 210 and 220 leave the value at 200 and the other value at 210.
    if (!valueKnown)
        setValue(value);
    else if (value != theInfo.doubleValue && !otherValue)
        otherValue = value;
    return result;
}

// An empty result means there is nothing to explain: the value is known, or nothing is bound.
// Differing values are tested first, because valueKnown is set in that case too.
std::string Parameter::whyValueUnknown() const {
    if (otherValue)
        return "its objects hold different values, " + numberText(theInfo.doubleValue) + " and " +
               numberText(*otherValue) + ", until it is given one";
    if (valueKnown || bindings.empty())
        return {};
    std::string types;
    std::vector<const std::type_info*> seen;
    for (const Binding& binding : bindings) {
        if (!binding.isAlive() || std::ranges::find(seen, &typeid(*binding.object)) != seen.end())
            continue;
        seen.push_back(&typeid(*binding.object));
        types += (types.empty() ? "" : ", ") + typeNameOf(*binding.object);
    }
    // No type was collected when none of the bindings is alive.
    return types.empty() ? "what it named has left the model"
                         : "what it names (in " + types + ") does not tell its value";
}

int Parameter::getNumObjects() const {
    return static_cast<int>(std::ranges::count_if(bindings, &Binding::isAlive));
}

// A parameter that was never bound does not count as lost, so update still accepts a value for it.
bool Parameter::lostItsObjects() const {
    return !bindings.empty() && getNumObjects() == 0;
}

int Parameter::clean() {
    bindings.clear();
    // The objects that it is bound to again tell the value.
    valueKnown = false;
    otherValue.reset();
    return 0;
}

// Calls each live binding in turn, going on after one that fails, and returns the combined status.
template <class Send>
int Parameter::broadcast(Send send) {
    StatusSum status;
    for (const Binding& binding : bindings)
        if (binding.isAlive())
            status += send(*binding.object, binding.id);
    return status.result();
}

int Parameter::update(double value) {
    if (lostItsObjects())
        return lostObjects.fail(-1, "WARNING Parameter::update - parameter ", getTag(),
                                " maps nothing: what it was bound to has been removed from the "
                                "model\n");
    // The objects read the new value from theInfo during the broadcast, so it has to be stored
    // before their answer is known. The old state is kept aside for the case that the result is
    // negative.
    const double valueBefore = theInfo.doubleValue;
    const int wholeBefore = theInfo.intValue;
    const bool knownBefore = valueKnown;
    const std::optional<double> otherBefore = otherValue;
    theInfo.doubleValue = value;
    // An object that takes a whole number, such as a stage, reads it in whole.
    theInfo.intValue = wholePart(value);
    valueKnown = true;
    otherValue.reset();
    const int result = broadcast(
        [this](MovableObject& object, int id) { return object.updateParameter(id, theInfo); });
    // An object that refuses the value keeps the one it had.
    if (result < 0) {
        theInfo.doubleValue = valueBefore;
        theInfo.intValue = wholeBefore;
        valueKnown = knownBefore;
        otherValue = otherBefore;
    }
    return result;
}

int Parameter::update(int value) {
    // The qualified name keeps the call in this class even where a derived class overrides the
    // double version. 3 is passed on as 3.0, and wholePart turns it back into 3.
    return Parameter::update(static_cast<double>(value));
}

// Switching off sends id 0 in place of the bound id.
int Parameter::activate(bool active) {
    return broadcast([active](MovableObject& object, int id) {
        return object.activateParameter(active ? id : 0);
    });
}

// Lists the types through which the gradient loses a contribution: the bound object itself, the
// element that owns it, and, for a coordinate, the elements on the node.
std::vector<std::string> Parameter::typesWithoutSensitivity() const {
    std::vector<std::string> types;
    // A parameter can reach thousands of copies of a few classes.
    std::vector<const std::type_info*> seen;
    const auto add = [&](const MovableObject& object) {
        if (std::ranges::find(seen, &typeid(object)) != seen.end())
            return;
        seen.push_back(&typeid(object));
        std::string type = typeNameOf(object);
        // Different C++ types can share a name, such as two dimension forms of one law, so names
        // are compared as well as types.
        if (std::ranges::find(types, type) == types.end())
            types.push_back(std::move(type));
    };
    for (const Binding& binding : bindings) {
        if (!binding.isAlive())
            continue;
        if (!binding.object->givesSensitivity(binding.id))
            add(*binding.object);
        const auto* element = dynamic_cast<const Element*>(binding.owner.get());
        // An element that is itself the bound object was asked just above. Here the owner is asked
        // whether it carries the sensitivity of the object inside it through to its forces.
        if (element && element != binding.object &&
            (!element->formsForceSensitivity() ||
             !element->formsForceSensitivityThrough(*binding.object, binding.id)))
            add(*element);
        // A coordinate reaches the elements on the node through their geometry.
        if (const auto* node = dynamic_cast<const Node*>(binding.object);
            node && Node::isCoordinateParameter(binding.id))
            for (const Element* each : node->getElements())
                if (!each->givesCoordinateSensitivity())
                    add(*each);
    }
    return types;
}

// Gives each pair of element type and damping factor once, however many elements share it.
std::vector<Parameter::DampingOmission> Parameter::dampingWithoutSensitivity() const {
    std::vector<DampingOmission> omissions;
    for (const Binding& binding : bindings) {
        if (!binding.isAlive())
            continue;
        const auto add = [&](const Element& element) {
            for (const char* factor : element.dampingLeftOut(*binding.object, binding.id)) {
                std::string type = typeNameOf(element);
                const auto same = [&](const DampingOmission& omission) {
                    // The factor is compared as text, since equal C strings may lie at different
                    // addresses.
                    return omission.type == type && std::string_view(omission.factor) == factor;
                };
                if (std::ranges::none_of(omissions, same))
                    omissions.push_back({std::move(type), factor});
            }
        };
        if (const auto* element = dynamic_cast<const Element*>(binding.owner.get()))
            add(*element);
        // A coordinate reaches the stiffness of the elements on the node.
        if (const auto* node = dynamic_cast<const Node*>(binding.object);
            node && Node::isCoordinateParameter(binding.id))
            for (const Element* each : node->getElements())
                add(*each);
    }
    return omissions;
}

// Nothing to do here, as these bindings were made directly to objects; classes that look up their
// components by tag override this.
int Parameter::setDomain(Domain*) {
    return 0;
}

void Parameter::Print(VLM_Stream& out, int /*flag*/) {
    out << "Parameter, tag = " << getTag() << " " << getValue() << "\n";
}

// The bindings are pointers, with no tags to find the objects by elsewhere, so sending fails.
// Receiving changes nothing and reports success.
int Parameter::transfer(Transfer& io) {
    return io.sending() ? fail(-1, "Parameter::sendSelf - not yet implemented for parameter ",
                               getTag(), ", which names no element, node or load pattern\n")
                        : 0;
}

} // namespace velmora
