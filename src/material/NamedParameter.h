#pragma once

#include "core/ActiveParameters.h"
#include "core/Words.h"
#include "domain/parameter/Parameter.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

/// One row of the table through which a `Parameter` reaches a field of a law's `Parameters`.
template <class Parameters>
struct NamedParameter {
    int id;
    double Parameters::*field;
    std::array<std::string_view, 3> names;
};

template <class Parameters>
using ParameterTable = std::span<const NamedParameter<Parameters>>;

/// The row that the first of `words` names, or null.
template <class Parameters>
const NamedParameter<Parameters>* findParameter(ParameterTable<Parameters> table, Words words) {
    if (words.empty() || words[0].empty())
        return nullptr;
    for (const auto& row : table)
        if (std::find(row.names.begin(), row.names.end(), words[0]) != row.names.end())
            return &row;
    return nullptr;
}

/// Registers `object` with the parameter under the id of the row that the first of `words` names,
/// telling the present value of its field; -1 where no row is named. An id that sets several
/// fields has a value only while they are alike.
template <class Parameters>
int bindNamedParameter(ParameterTable<Parameters> table, Words words, const Parameters& values,
                       Parameter& parameter, MovableObject& object) {
    const auto* row = findParameter(table, words);
    if (!row)
        return -1;
    for (const auto& other : table)
        if (other.id == row->id && values.*other.field != values.*row->field)
            return parameter.addObject(row->id, object);
    return parameter.addObject(row->id, object, values.*row->field);
}

/// Stores `value` in the field of every row with this id; false when there is none.
template <class Parameters>
bool assignParameter(ParameterTable<Parameters> table, int id, double value,
                     Parameters& parameters) {
    bool found = false;
    for (const auto& row : table) {
        if (row.id == id) {
            parameters.*row.field = value;
            found = true;
        }
    }
    return found;
}

/// The parameters of a law's negative constants (a strength, a strain at it) whose last value was
/// positive: a size, which the law negates, so that the constant's derivative by it is -1.
class SizesGiven {
public:
    /// The value that the parameter of `id` tells at its binding or is given by an update.
    void give(int id, double value) {
        std::erase(ids, id);
        if (value > 0)
            ids.push_back(id);
    }
    /// The sign of the derivative of the constant of `id` by its parameter's value.
    double sign(int id) const { return std::ranges::find(ids, id) != ids.end() ? -1.0 : 1.0; }
    /// The derivatives of the tabled fields by their parameters' values.
    template <class Parameters>
    Parameters by(ParameterTable<Parameters> table, Parameters derivatives) const {
        for (const auto& row : table)
            derivatives.*row.field *= sign(row.id);
        return derivatives;
    }

private:
    std::vector<int> ids;
};

/// The derivative of each tabled field with respect to the parameter `activeId`: 1 or 0.
template <class Parameters>
Parameters parameterDerivatives(ParameterTable<Parameters> table, int activeId) {
    Parameters derivatives;
    for (const auto& row : table)
        derivatives.*row.field = 0;
    assignParameter(table, activeId, 1.0, derivatives);
    return derivatives;
}

/// The derivative of each tabled field with respect to a parameter that maps the `active` ids: 1
/// for a field that it maps, 0 for the others.
template <class Parameters>
Parameters parameterDerivatives(ParameterTable<Parameters> table, const ActiveParameters& active) {
    Parameters derivatives;
    for (const auto& row : table)
        derivatives.*row.field = 0;
    for (const int id : active)
        assignParameter(table, id, 1.0, derivatives);
    return derivatives;
}

} // namespace velmora
