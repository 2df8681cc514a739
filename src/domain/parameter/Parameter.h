#pragma once

#include "core/Information.h"
#include "core/MovableObject.h"
#include "core/Notice.h"
#include "core/TaggedObject.h"
#include "core/Words.h"
#include "domain/ComponentPtr.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

class Domain;

/// Names one quantity of the model so that it can be changed, or differentiated for, without
/// knowing which objects hold it.
///
/// A component is offered the words that name the quantity. Each object in it that recognises
/// them registers itself with `addObject`, under an id of its own choosing, and from then on is
/// sent every new value. An object is forgotten when its component leaves the domain.
class Parameter : public TaggedObject, public MovableObject {
public:
    static constexpr ClassFamily family = ClassFamily::Parameter;
    static constexpr int classTag = 1;

    explicit Parameter(int tag = 0, int classTag = Parameter::classTag);
    /// Offers the words to the component, when there is one.
    Parameter(int tag, DomainComponent* component, Words words);
    Parameter(const Parameter& other);
    Parameter& operator=(const Parameter&) = delete;

    /// Offers the words to a component; fails, with a message, when nothing in it registers.
    virtual int addComponent(DomainComponent* component, Words words);
    virtual int addComponent(int eleTag, Words words);
    /// Called from an object's `setParameter`, which returns this result. Refuses a second quantity
    /// of an object that differentiates by one at a time.
    virtual int addObject(int parameterID, MovableObject& object);
    /// The same, for an object that also tells the quantity's present value. Where two objects
    /// tell different values, the parameter names no one value until it is given one.
    int addObject(int parameterID, MovableObject& object, double value);
    /// How many objects are registered and still exist.
    virtual int getNumObjects() const;
    /// Whether it was bound to objects and all of them have left the model since: it maps
    /// nothing, and refuses a value.
    virtual bool lostItsObjects() const;
    /// Forgets its objects, and the value that they told.
    virtual int clean();

    /// Sends a value to every object. Negative when one of them refuses it, or, with a message
    /// once in a run, when its objects have all left the model.
    virtual int update(double value);
    virtual int update(int value);
    /// Makes this the parameter that the objects' sensitivities refer to, or none.
    virtual int activate(bool active);
    /// The class types, each once, of what the parameter reaches that gives no sensitivity for
    /// it: an object whose sensitivities leave its quantity out, the element around one that
    /// forms no sensitivity from its parts, or an element on a node whose coordinate it is that
    /// does not differentiate its geometry.
    virtual std::vector<std::string> typesWithoutSensitivity() const;
    /// For each class type, once, of the elements that the parameter reaches, the Rayleigh
    /// factors whose damping terms their damping sensitivity leaves out in the present state.
    struct DampingOmission {
        std::string type;
        const char* factor;
    };
    virtual std::vector<DampingOmission> dampingWithoutSensitivity() const;

    virtual double getValue() const { return theInfo.doubleValue; }
    /// Stores the value without sending it.
    virtual void setValue(double value) {
        theInfo.doubleValue = value;
        valueKnown = true;
        otherValue.reset();
    }
    /// Whether `getValue` is the quantity's: told by an object that holds it, or given since.
    bool knowsValue() const { return valueKnown && !otherValue; }
    /// Why `getValue` is not the value of the quantity that the parameter names: its objects
    /// did not tell it, or told different ones. Empty where it is, or where the parameter names
    /// no object and holds the value itself.
    virtual std::string whyValueUnknown() const;

    int getGradIndex() const { return gradIndex; }
    void setGradIndex(int index) { gradIndex = index; }
    /// Whether this is a quantity of the finite-element model.
    virtual bool isImplicit() const { return true; }
    virtual double getSensitivity(int index) const { return index == gradIndex ? 1.0 : 0.0; }
    virtual double getPerturbation() const { return 0.001; }
    virtual const char* getType() const { return "FEModel"; }
    virtual int getPointerTag() const { return -1; }

    /// A negative result makes the domain refuse the parameter.
    virtual int setDomain(Domain* domain);

    void Print(VLM_Stream& out, int flag) override;
    int transfer(Transfer& io) override;

protected:
    /// Calls the component's `setParameter` and returns its result, without a message.
    int offer(DomainComponent& component, Words words);
    /// The same, with a message, naming the words, when the component refuses them.
    int identify(DomainComponent& component, Words words);

private:
    struct Binding {
        int id;
        MovableObject* object;
        /// The component that the object is, or lives in; an object need not have one.
        ComponentPtr<DomainComponent> owner;
        bool hasOwner;

        bool isAlive() const { return !hasOwner || owner; }
    };

    template <class Send>
    int broadcast(Send send);
    bool mapsAnotherQuantityOf(int parameterID, const MovableObject& object) const;

    std::vector<Binding> bindings;
    ComponentPtr<DomainComponent> offeredComponent;
    Notice lostObjects;
    Information theInfo;
    int gradIndex = -1;
    bool valueKnown = false;
    /// A value that an object told beside another one.
    std::optional<double> otherValue;
    /// The type of an object that refused a second quantity while a component was offered.
    std::optional<std::string> refusedType;
};

} // namespace velmora
