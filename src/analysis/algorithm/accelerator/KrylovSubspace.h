#pragma once

#include "analysis/algorithm/VectorHistory.h"

#include <tuple>
#include <vector>

namespace velmora {

/// The subspace acceleration of Carlson and Miller. It keeps the corrections v made with one
/// tangent and the changes Av that they caused in the plain correction, and adds to a new plain
/// correction the combination of them that cancels it best.
class KrylovSubspace {
public:
    explicit KrylovSubspace(int maxDimension) : maxDimension(std::max(maxDimension, 0)) {}

    /// Empties the subspace, and lowers its largest dimension for good to the number of equations.
    void start(int numEquations);
    /// Empties it once it holds more corrections than its largest dimension.
    bool restartIfFull();
    /// `caller` names the operation in a message.
    int accelerate(Vector& correction, const char* caller);

    int getMaxDimension() const { return maxDimension; }
    int getNumEqns() const { return numEqns; }
    auto fields() { return std::tie(maxDimension); }

private:
    /// Leaves the coefficients at the start of `coefficients`; returns LAPACK's code.
    int solveLeastSquares(const Vector& correction);

    int maxDimension;
    int dimension = 0;
    int numEqns = 0;
    VectorHistory v, Av;
    std::vector<double> columns, work;
    Vector coefficients;
};

} // namespace velmora
