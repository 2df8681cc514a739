#pragma once

#include "domain/loads/series/PulseTrain.h"
#include "domain/loads/series/RandomProcessSeries.h"

#include <memory>
#include <vector>

namespace velmora {

/// A random process made of pulses, each of which starts at its kick-in time and is weighted by a
/// random variable; both reach the series as a parameter. For every modulating function the
/// responses of its filter to the pulses are summed and scaled by the function, and the sum of
/// those, times the scale c, is added to the mean. The scale is 0 until something sets it, so
/// the factor after time 0 is the mean.
class DiscretizedRandomProcessSeries final : public RandomProcessSeries {
public:
    static constexpr int classTag = 7;

    struct Parameters {
        double mean = 0;
        /// The largest standard deviation that the pulses are to reach.
        double maxStdv = 0;
    };

    /// The modulating functions are shared with the reliability domain.
    DiscretizedRandomProcessSeries(int tag, const Parameters& parameters,
                                   std::vector<std::shared_ptr<ModulatingFunction>> functions = {})
        : RandomProcessSeries(tag, classTag), parameters(parameters),
          functions(std::move(functions)) {}

    const char* getClassType() const override { return "DiscretizedRandomProcessSeries"; }

    double getFactor(double pseudoTime) const override;
    /// With respect to the random variable of the active parameter.
    double getFactorSensitivity(double pseudoTime) const override;

    /// The word is the kick-in time of the first pulse, whose random variable is the parameter.
    int setParameter(Words words, Parameter& parameter) override;
    /// The id counts the random variables from 1.
    int updateParameter(int id, Information& info) override;
    int activateParameter(int id) override;

private:
    Parameters parameters;
    std::vector<std::shared_ptr<ModulatingFunction>> functions;
    double scale = 0.0;
    PulseTrain pulses;
    int activeParameter = 0;
};

} // namespace velmora
