/*
 * Turns a limit-state expression into a constant and displacement coefficients by probing it, then
 * sums those coefficients against the state of the domain. linearize picks the variable names out
 * of the text and evaluates the whole expression through the scope, once with all of them at 0 and
 * once per variable at 1. The two response functions share linearSum, whose minus sign makes g =
 * constant - response hold.
 */
#include "reliability/randomvibration/LinearLimitState.h"

#include "core/Error.h"
#include "domain/Domain.h"
#include "domain/Node.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace velmora {

namespace {

/// The runs of text between braces and outside them.
std::vector<std::string> tokens(const std::string& expression) {
    // As an example, 5-{u_3_1}*2 gives the runs 5-, u_3_1 and *2; empty runs are dropped.
    std::vector<std::string> result;
    std::string current;
    for (const char c : expression) {
        if (c == '{' || c == '}') {
            if (!current.empty())
                result.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        result.push_back(std::move(current));
    return result;
}

std::optional<std::pair<int, int>> displacementVariable(const std::string& token) {
    int node = 0, dof = 0;
    char rest = 0;
    // The trailing %c catches leftover text: u_3_1 gives two conversions and is accepted, while
    // u_3_1x gives three and is refused.
    if (std::sscanf(token.c_str(), "u_%i_%i%c", &node, &dof, &rest) != 2)
        return std::nullopt;
    return std::pair{node, dof};
}

std::string variableName(int node, int dof) {
    return "u_" + std::to_string(node) + "_" + std::to_string(dof);
}

void set(ExpressionScope& scope, int node, int dof, double value) {
    if (scope.setVariable(variableName(node, dof), value) < 0)
        fatalError("linearize - could not set ", variableName(node, dof), "\n");
}

double evaluate(ExpressionScope& scope, const std::string& expression) {
    const std::optional<double> value = scope.evaluate(expression);
    if (!value)
        fatalError("linearize - could not evaluate the limit-state function ", expression, "\n");
    return *value;
}

} // namespace

LinearLimitState linearize(const std::string& expression, ExpressionScope& scope) {
    std::vector<std::pair<int, int>> variables;
    for (const std::string& token : tokens(expression)) {
        // Velocity names also begin with u but do not match the displacement form, so without this
        // refusal their terms would be ignored in silence.
        if (token.starts_with("ud") || token.starts_with("rec"))
            fatalError("Performance Fucntion need to be \n",
                       "a linear function of disp to apply \n", "initial shape analysys \n",
                       "skip initial shape for this lsf \n");
        if (!token.starts_with("u"))
            continue;
        // A displacement named twice is kept once. Probing it already changes every place where it
        // occurs, so a second entry would count its effect twice in linearSum.
        if (const auto variable = displacementVariable(token);
            variable && std::find(variables.begin(), variables.end(), *variable) == variables.end())
            variables.push_back(*variable);
    }
    // All variables need a value before the first evaluation, which must see nothing but the
    // constant.
    for (const auto& [node, dof] : variables)
        set(scope, node, dof, 0.0);
    LinearLimitState result;
    result.constant = evaluate(scope, expression);
    // With 10-{u_3_1}*2 the constant is 10 and the probe gives 8, so the coefficient is -2. Each
    // variable returns to 0 before the next is probed, which keeps the differences separate.
    for (const auto& [node, dof] : variables) {
        set(scope, node, dof, 1.0);
        const double value = evaluate(scope, expression);
        set(scope, node, dof, 0.0);
        result.coefficients.emplace_back(static_cast<int>(result.coefficients.size()) + 1, node,
                                         dof, value - result.constant);
    }
    return result;
}

namespace {

/// -sum of coefficient x the nodal value that `value` picks.
template <class Value>
double linearSum(const std::vector<PerformanceFunctionCoeff>& coefficients, const Domain& domain,
                 Value value) {
    double response = 0.0;
    for (const PerformanceFunctionCoeff& term : coefficients) {
        const Node* node = domain.getNode(term.getNodeID());
        // The null test must come first, since the node is then asked for its number of DOFs.
        if (!node || term.getDirection() < 1 || term.getDirection() > node->getNumberDOF())
            fatalError("linearResponse - the domain has no displacement ", term.getDirection(),
                       " at node ", term.getNodeID(), "\n");
        // Directions count from 1 and vector entries from 0. A coefficient of -2 with a
        // displacement of 3 adds 6 to the response.
        response -= term.getCoefficient() * value(*node)(term.getDirection() - 1);
    }
    return response;
}

} // namespace

double linearResponse(const std::vector<PerformanceFunctionCoeff>& coefficients,
                      const Domain& domain) {
    // The explicit reference return type keeps the lambda from returning a copy of the vector.
    return linearSum(coefficients, domain,
                     [](const Node& node) -> const Vector& { return node.getDisp(); });
}

double linearResponseRate(const std::vector<PerformanceFunctionCoeff>& coefficients,
                          const Domain& domain) {
    return linearSum(coefficients, domain,
                     [](const Node& node) -> const Vector& { return node.getVel(); });
}

} // namespace velmora
