#pragma once

#include "domain/parameter/Parameter.h"

#include <vector>

namespace velmora {

/// Takes down what an object registers with a parameter, so that a wrapper can register in its
/// place and learn which parameter is active.
class ParameterProbe final : public Parameter {
public:
    struct Binding {
        int id;
        MovableObject* object;
    };

    int addObject(int parameterID, MovableObject& object) override {
        bindings.push_back({parameterID, &object});
        return 0;
    }

    /// Registers `wrapper` with `parameter` where the probe saw `wrapped`, and the others as they
    /// were.
    int passOn(Parameter& parameter, const MovableObject& wrapped, MovableObject& wrapper) const {
        int result = 0;
        for (const Binding& binding : bindings) {
            MovableObject& object = binding.object == &wrapped ? wrapper : *binding.object;
            result = knowsValue() ? parameter.addObject(binding.id, object, getValue())
                                  : parameter.addObject(binding.id, object);
        }
        return result;
    }

    std::vector<Binding> bindings;
};

} // namespace velmora
