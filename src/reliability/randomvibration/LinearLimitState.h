#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// One term of a limit-state function that is linear in nodal displacements: the coefficient of
/// the displacement of a node in one direction (the DOF number as the variable names it, from
/// 1). Tags run 1, 2, 3 ... within a limit-state function.
class PerformanceFunctionCoeff {
public:
    PerformanceFunctionCoeff(int tag, int nodeID, int direction, double coefficient)
        : tag(tag), nodeID(nodeID), direction(direction), coefficient(coefficient) {}

    int getTag() const { return tag; }
    int getNodeID() const { return nodeID; }
    int getDirection() const { return direction; }
    double getCoefficient() const { return coefficient; }

private:
    int tag, nodeID, direction;
    double coefficient;
};

/// What the linearisation needs of the scripting layer that evaluates limit-state expressions.
class ExpressionScope {
public:
    virtual ~ExpressionScope() = default;
    /// Negative after a message.
    virtual int setVariable(const std::string& name, double value) = 0;
    /// Empty after a message.
    virtual std::optional<double> evaluate(const std::string& expression) = 0;
};

/// A limit-state function g = constant + sum of coefficient x displacement.
struct LinearLimitState {
    double constant = 0.0;
    std::vector<PerformanceFunctionCoeff> coefficients;
};

class Domain;

/// Splits an expression that names displacements as variables u_<node>_<dof>, written in braces,
/// into its constant (all displacements 0) and one coefficient per distinct displacement (the
/// change of the expression when that displacement alone is 1). The variables are left at 0.
/// An expression with velocities (ud...) or recorder values (rec...), or one that cannot be
/// evaluated, fails the running command.
LinearLimitState linearize(const std::string& expression, ExpressionScope& scope);

/// The response sum of coefficient x committed displacement, with the sign that makes it grow
/// towards failure: g = constant - response. A node or direction that the domain does not
/// have fails the running command.
double linearResponse(const std::vector<PerformanceFunctionCoeff>& coefficients,
                      const Domain& domain);
/// The rate of that response, from the committed velocities.
double linearResponseRate(const std::vector<PerformanceFunctionCoeff>& coefficients,
                          const Domain& domain);

} // namespace velmora
