#pragma once

#include "core/Vector.h"

#include <memory>

namespace velmora {

class Domain;
class FunctionEvaluator;
class ProbabilityTransformation;
class ReliabilityDomain;

/// A search for the limit-state surface along a direction from a point, in the space of the
/// random variables (space 1) or the standard normal space (space 2).
class RootFinding {
public:
    virtual ~RootFinding() = default;
    /// The point on the surface, in the space of the given point; empty, after a message, when
    /// none was found.
    virtual Vector findLimitStateSurface(int space, double g, const Vector& direction,
                                         const Vector& point) = 0;
};

/// The secant method along the direction, with steps limited to `maxStepLength` (in the
/// space of the random variables, times the standard deviation of the leading variable). A step
/// onto a point whose analysis fails is halved from the point before.
class SecantRootFinding final : public RootFinding {
public:
    SecantRootFinding(ReliabilityDomain& reliabilityDomain, Domain& domain,
                      std::shared_ptr<ProbabilityTransformation> transformation,
                      std::shared_ptr<FunctionEvaluator> functionEvaluator, int maxIter, double tol,
                      double maxStepLength);

    Vector findLimitStateSurface(int space, double g, const Vector& direction,
                                 const Vector& point) override;

private:
    ReliabilityDomain& theReliabilityDomain;
    Domain& theDomain;
    std::shared_ptr<ProbabilityTransformation> theProbabilityTransformation;
    std::shared_ptr<FunctionEvaluator> theFunctionEvaluator;
    int maxIter;
    double tol, maxStepLength;
    /// How many times a step onto a point whose analysis fails is halved before the search
    /// gives up.
    static constexpr int maxStepBacks = 10;
};

} // namespace velmora
