#pragma once

namespace velmora {

/// What a driver needs of an algorithm that computes the sensitivities of the response.
class SensitivityAlgorithm {
public:
    virtual ~SensitivityAlgorithm() = default;

    /// Called when a step has converged and before it is committed. Negative on failure.
    virtual int computeGradients() = 0;
};

} // namespace velmora
