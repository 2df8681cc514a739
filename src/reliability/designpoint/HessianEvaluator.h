#pragma once

#include "core/Matrix.h"
#include "reliability/designpoint/GradientEvaluator.h"

#include <memory>

namespace velmora {

class Domain;
class FunctionEvaluator;
class ReliabilityDomain;

/// The second derivatives of the active limit-state function with respect to the parameters of
/// the structural domain, indexed by parameter position.
class HessianEvaluator {
public:
    HessianEvaluator(ReliabilityDomain& reliabilityDomain,
                     std::shared_ptr<FunctionEvaluator> functionEvaluator)
        : theReliabilityDomain(reliabilityDomain),
          theFunctionEvaluator(std::move(functionEvaluator)) {}
    virtual ~HessianEvaluator() = default;

    /// 0, or negative after a message; the parameters keep their values either way.
    virtual int formHessian() = 0;
    virtual const Matrix& getHessian() const = 0;

protected:
    ReliabilityDomain& theReliabilityDomain;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
};

/// Central differences over each parameter's own perturbation, scaled by the default
/// perturbation factor over the given one, with forward mixed terms; np
/// parameters cost 1 + 2 np + np (np - 1) / 2 runs of the model.
class FiniteDifferenceHessian final : public HessianEvaluator {
public:
    FiniteDifferenceHessian(std::shared_ptr<FunctionEvaluator> functionEvaluator,
                            ReliabilityDomain& reliabilityDomain, Domain& domain,
                            double perturbationFactor = defaultPerturbationFactor);

    int formHessian() override;
    double getPerturbationFactor() const { return perturbationFactor; }
    const Matrix& getHessian() const override { return H; }

private:
    /// g after setting the variables and running the model; NaN after a message.
    double evaluate();

    Domain& theDomain;
    double perturbationFactor;
    Matrix H;
};

} // namespace velmora
