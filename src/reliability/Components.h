#pragma once

#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/random/ReliabilityDomainComponent.h"

#include <map>
#include <string>

namespace velmora {

/// The correlation of two random variables, named by their tags. Nothing is checked: the tags
/// need not exist or differ, and the value may lie outside [-1, 1].
class CorrelationCoefficient final : public ReliabilityDomainComponent {
public:
    CorrelationCoefficient(int tag, int rv1, int rv2, double correlation)
        : ReliabilityDomainComponent(tag, 1), rv1(rv1), rv2(rv2), correlation(correlation) {}

    int getRv1() const { return rv1; }
    int getRv2() const { return rv2; }
    double getCorrelation() const { return correlation; }

    void Print(VLM_Stream& stream, int flag) override;

private:
    int rv1, rv2;
    double correlation;
};

/// What a limit-state function gives the analyses: its expression.
class PerformanceFunction : public ReliabilityDomainComponent {
public:
    using ReliabilityDomainComponent::ReliabilityDomainComponent;
    virtual const std::string& getExpression() const = 0;
};

/// A limit-state function as the text of an expression in the model's variables, with the
/// expressions of its partial derivatives keyed by random-variable tag.
class LimitStateFunction final : public PerformanceFunction {
public:
    LimitStateFunction(int tag, std::string expression)
        : PerformanceFunction(tag, 1), expression(std::move(expression)) {}

    const std::string& getExpression() const override { return expression; }
    /// Replaces an earlier expression for the same variable; 0.
    int addGradientExpression(std::string_view gradient, int rvTag);
    int removeGradientExpression(int rvTag);
    /// Null when the variable has none.
    const std::string* getGradientExpression(int rvTag) const;

    void Print(VLM_Stream& stream, int flag) override;

private:
    std::string expression;
    std::map<int, std::string> gradients;
};

/// A cut set of limit-state functions for system reliability: each component is a function's
/// tag, negative for its complement. The system analysis stores the component reliability
/// indices and their correlations back into it.
class Cutset final : public ReliabilityDomainComponent {
public:
    Cutset(int tag, const Vector& components);

    int getNumberOfComponents() const { return components.Size(); }
    const Vector& getComponents() const { return components; }
    const Vector& getComponentBetas() const { return betas; }
    const Matrix& getComponentCorrelations() const { return correlations; }
    int setComponentBetas(const Vector& values);
    int setComponentCorrelations(const Matrix& values);

    void Print(VLM_Stream& stream, int flag) override;

private:
    Vector components, betas;
    Matrix correlations;
};

} // namespace velmora
