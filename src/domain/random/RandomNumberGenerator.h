#pragma once

#include "core/Vector.h"

namespace velmora {

/// Draws uniform and standard normal numbers for the sampling analyses. Standard normal numbers
/// are made by inverting the standard normal distribution at a uniform number.
class RandomNumberGenerator {
public:
    virtual ~RandomNumberGenerator() = default;

    /// A nonzero seed reseeds first. Each gives 0.
    virtual int generateStdNormalNumbers(int n, int seed = 0) = 0;
    virtual int generateUniformNumbers(int n, double lower, double upper, int seed = 0) = 0;
    /// The numbers of the last batch; null before the first.
    virtual const Vector* getGeneratedNumbers() const = 0;
    virtual int getSeed() const = 0;
    virtual double generateSingleStdNormalNumber() = 0;
    virtual double generateSingleUniformNumber(double lower = 0.0, double upper = 1.0) = 0;
    /// 0 seeds from the clock.
    virtual void setSeed(int seed) = 0;
};

} // namespace velmora
