#pragma once

#include "core/ID.h"
#include "core/Matrix.h"

#include <vector>

namespace velmora {

/// The parts of a model that its elements with stiffness hold together: the equations of an
/// element whose stiffness has an entry that is not 0 are joined, all of them.
class EquationParts {
public:
    void reset(int numEquations);
    int numEquations() const { return static_cast<int>(parent.size()); }
    void add(const Matrix& stiffness, const ID& id);
    /// The part of each equation, numbered from 0 in the order of their first equations, and
    /// how many there are.
    int number(std::vector<int>& partOf);

private:
    std::vector<int> parent;
};

} // namespace velmora
