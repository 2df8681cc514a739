#pragma once

#include "domain/parameter/Parameter.h"

#include <memory>
#include <optional>

namespace velmora {

class RandomVariable;

/// A parameter whose value is a random variable's current value, and which passes each new
/// value on to the parameter it wraps. It forgets the variable when the variable leaves the
/// reliability domain or the domain goes; its value and the wrapped parameter stay.
class RVParameter final : public Parameter {
public:
    static constexpr int classTag = 1976;

    RVParameter(int tag, std::weak_ptr<RandomVariable> variable,
                std::unique_ptr<Parameter> wrapped);

    /// Null once it has been forgotten.
    RandomVariable* getRandomVariable() const { return variable.lock().get(); }
    /// The value of the quantity of the model that it wraps, where that parameter knows it.
    std::optional<double> getModelValue() const;
    void forget(const RandomVariable& removed);

    void Print(VLM_Stream& stream, int flag) override;
    int update(double value) override;
    int update(int value) override;
    int activate(bool active) override;
    std::vector<std::string> typesWithoutSensitivity() const override;
    std::vector<DampingOmission> dampingWithoutSensitivity() const override;
    int getNumObjects() const override;
    bool lostItsObjects() const override;
    /// The variable's value, which it always has.
    double getValue() const override;
    std::string whyValueUnknown() const override { return {}; }
    void setValue(double value) override;
    int addComponent(DomainComponent* component, Words words) override;
    int addComponent(int eleTag, Words words) override;
    int addObject(int parameterID, MovableObject& object) override;
    bool isImplicit() const override { return false; }
    double getPerturbation() const override;
    const char* getType() const override { return "RandomVariable"; }
    /// The variable's tag, also after it has been forgotten.
    int getPointerTag() const override { return variableTag; }
    int setDomain(Domain* domain) override;

private:
    std::weak_ptr<RandomVariable> variable;
    int variableTag;
    std::unique_ptr<Parameter> wrapped;
    double value;
};

} // namespace velmora
