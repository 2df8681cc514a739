#pragma once

#include "core/Vector.h"

namespace velmora {

/// Where the design-point search moves from u in the standard normal space, given g(u) and its
/// gradient there; the step taken is the step size times this direction.
class SearchDirection {
public:
    virtual ~SearchDirection() = default;
    /// 0, or negative after a message.
    virtual int computeSearchDirection(int stepNumber, const Vector& u, double g,
                                       const Vector& gradU) = 0;
    virtual const Vector& getSearchDirection() const = 0;
};

/// The HL-RF step: from u to the closest point of the plane tangent to the limit state.
class HLRFSearchDirection final : public SearchDirection {
public:
    int computeSearchDirection(int stepNumber, const Vector& u, double g,
                               const Vector& gradU) override;
    const Vector& getSearchDirection() const override { return searchDirection; }

private:
    Vector searchDirection, alpha;
};

} // namespace velmora
