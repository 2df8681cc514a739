#pragma once

#include "core/Vector.h"

#include <memory>
#include <string>

namespace velmora {

class RandomNumberGenerator;
class ReliabilityDomain;
class SurfaceDesign;

/// Importance sampling centred at the design point on a fitted response surface instead of the
/// model. In its second-function mode a sample fails when it is safe for G and failed for G2.
class RespSurfaceSimulation {
public:
    RespSurfaceSimulation(ReliabilityDomain& domain, const Vector& designPoint,
                          std::string outputFileName, SurfaceDesign& surface,
                          std::shared_ptr<RandomNumberGenerator> generator, double targetCOV,
                          int numberOfSimulations, bool secondFunction, double shiftFraction,
                          double normOfGradient);

    /// 0 after a completed run; -1 when a matrix operation or the generator fails.
    int runSimulationAnalysis();
    double getFailureProbability() const { return pf; }
    double getCOV() const { return cov; }

private:
    double normOfGradient;
    double shiftFraction;
    bool secondFunction;
    double cov = 0.0;
    ReliabilityDomain& theReliabilityDomain;
    Vector designPoint;
    std::string outputFileName;
    SurfaceDesign& surface;
    std::shared_ptr<RandomNumberGenerator> generator;
    double targetCOV;
    double pf = 0.0;
    int numberOfSimulations;
};

} // namespace velmora
