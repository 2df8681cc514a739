#pragma once

#include "reliability/RandomVariable.h"

#include <memory>
#include <span>

namespace velmora {

/// How a script word makes a random variable: from its distribution parameters, and, where the
/// distribution can be fitted to them, from a mean and a standard deviation.
struct DistributionType {
    const char* word;
    /// The name that the messages give the distribution.
    const char* name;
    std::unique_ptr<RandomVariable> (*fromParameters)(int tag, const Vector& parameters);
    /// Null for the distributions that no mean and standard deviation determine.
    std::unique_ptr<RandomVariable> (*fromMoments)(int tag, double mean, double stdv);
};

/// Every distribution, in the order in which the `randomVariable` command tries its words.
std::span<const DistributionType> distributionTypes();

/// Null for a word that names no distribution.
const DistributionType* findDistribution(std::string_view word);

} // namespace velmora
