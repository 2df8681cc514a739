#pragma once

#include "reliability/RandomVariable.h"

#include <memory>
#include <span>

namespace velmora {

/// What a distribution's fit needs of the mean it is given.
enum class MeanDomain { any, positive, nonzero };

/// How a script word makes a random variable: from its distribution parameters, and, where the
/// distribution can be fitted to them, from a mean and a standard deviation.
struct DistributionType {
    const char* word;
    /// The name that the messages give the distribution.
    const char* name;
    std::unique_ptr<RandomVariable> (*fromParameters)(int tag, const Vector& parameters);
    /// Null for the distributions that no mean and standard deviation determine.
    std::unique_ptr<RandomVariable> (*fromMoments)(int tag, double mean, double stdv);
    /// Whether parameters, in constructor order, lie in the distribution's domain, and that
    /// domain as the messages state it.
    bool (*inDomain)(const Vector& parameters);
    const char* domain;
    MeanDomain meanDomain = MeanDomain::any;
    /// False for the distributions that their fit takes from the mean alone.
    bool fitsStdv = true;
    /// The position among the parameters of the shape k of a tail that falls as x^-k, whose mean
    /// exists only for k above 1 and standard deviation above 2; -1 for the others.
    int powerTailShape = -1;
};

/// Null when a mean and a standard deviation can fit the distribution, else what it needs of
/// them.
const char* momentsFault(const DistributionType& type, double mean, double stdv);

/// Whether the parameters of a variable of this type are finite and lie in its domain.
bool parametersInDomain(const DistributionType& type, RandomVariable& variable);

/// Every distribution, in the order in which the `randomVariable` command tries its words.
std::span<const DistributionType> distributionTypes();

/// Null for a word that names no distribution.
const DistributionType* findDistribution(std::string_view word);

/// A variable of the distribution of `variable` fitted to another mean and standard deviation;
/// null where no mean and standard deviation fit that distribution.
std::unique_ptr<RandomVariable> refitted(RandomVariable& variable, double mean, double stdv);

} // namespace velmora
