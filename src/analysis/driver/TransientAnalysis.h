#pragma once

#include "analysis/driver/IncrementalAnalysis.h"

namespace velmora {

/// Base of the drivers that step through time.
class TransientAnalysis : public IncrementalAnalysis {
public:
    /// Stops at the first step that fails.
    virtual int analyze(int numSteps, double dT) = 0;

protected:
    using IncrementalAnalysis::IncrementalAnalysis;
};

} // namespace velmora
