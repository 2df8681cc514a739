#pragma once

#include "analysis/algorithm/VectorHistory.h"

#include <tuple>
#include <vector>

namespace velmora {

class IncrementalIntegrator;

/// The subspace acceleration of Carlson and Miller. It keeps the corrections v made with one
/// tangent and the changes Av that they caused in the plain correction, and adds to a new plain
/// correction the combination of them that cancels it best.
class KrylovSubspace {
public:
    explicit KrylovSubspace(int maxDimension) : maxDimension(std::max(maxDimension, 0)) {}

    /// Empties the subspace, and lowers its largest dimension for good to the number of equations.
    void start(int numEquations);
    /// Empties it once it holds more corrections than its largest dimension, or once the last of
    /// them lies in the span of those before it.
    bool restartIfFull();
    /// `caller` names the operation in a message. The integrator tells how fine a change of the
    /// displacements the model can take.
    int accelerate(Vector& correction, const IncrementalIntegrator& integrator, const char* caller);

    int getMaxDimension() const { return maxDimension; }
    int getNumEqns() const { return numEqns; }
    auto fields() { return std::tie(maxDimension); }

private:
    /// Leaves the coefficients of the columns in `kept` at the start of `coefficients`; returns
    /// LAPACK's code where it is negative.
    int solveLeastSquares(const Vector& correction, double resolution);
    /// Factors the columns in `kept` and solves for them; returns LAPACK's code.
    int solveOverKept(const Vector& correction);
    /// The norm of the part of the correction that the last least squares left unexplained.
    double leftOver() const;
    /// The place in `kept` of the first column that adds no more than round-off to those before it,
    /// or -1.
    int firstColumnOfRoundOff(double resolution) const;

    int maxDimension;
    int dimension = 0;
    int numEqns = 0;
    VectorHistory v, Av;
    std::vector<double> columns, work;
    /// The columns that the last least squares was solved over.
    std::vector<int> kept;
    Vector coefficients;
    bool spanned = false;
};

} // namespace velmora
