#pragma once

#include "core/Notice.h"
#include "domain/loads/series/PulseTrain.h"
#include "domain/loads/series/RandomProcessSeries.h"

#include <fstream>
#include <memory>
#include <vector>

namespace velmora {

/// A train of pulses with random amplitudes: pulse j starts at its kick-in time tau_j with the
/// amplitude x_j, and each modulating function i adds its amplitude A_i(t) times the response of
/// its filter to every pulse,
///
///     factor(t) = mean + c sum_i A_i(t) sum_j h_i(t - tau_j) x_j,   c = maxStdv.
///
/// A parameter with the words "-randomProcessDiscretizer" and a kick-in time adds a pulse, whose
/// amplitude the parameter then sets. Pulses are to be added in ascending order of their times.
/// The sums before c and mean are written to "excitation.txt", one line per factor.
class NewDiscretizedRandomProcessSeries final : public RandomProcessSeries {
public:
    static constexpr int classTag = 7;

    /// The modulating functions are shared with the reliability domain.
    NewDiscretizedRandomProcessSeries(int tag,
                                      std::vector<std::shared_ptr<ModulatingFunction>> functions,
                                      double mean, double maxStdv);
    ~NewDiscretizedRandomProcessSeries() override;

    const char* getClassType() const override { return "NewDiscretizedRandomProcessSeries"; }

    double getFactor(double pseudoTime) const override;
    /// With respect to the amplitude of the active pulse; no pulse can be activated.
    double getFactorSensitivity(double pseudoTime) const override;

    /// Adds a pulse; its index, or -1.
    int setParameter(Words words, Parameter& parameter) override;
    int updateParameter(int id, Information& info) override;
    /// Refuses: the pulses carry no sensitivity. The sensitivity algorithm asks at every step, so
    /// the refusal is said once in a run.
    int activateParameter(int id) override;

    /// The response at t to a unit pulse at tau, without the mean.
    double getPulseResponse(double t, double tau) const;
    int getNumRandVar() const { return static_cast<int>(pulses.kickInTimes.size()); }
    double getKickInTime(int j) const { return pulses.kickInTimes[static_cast<std::size_t>(j)]; }
    /// The tag of the parameter that added pulse j.
    int getPulseParameterTag(int j) const { return parameterTags[static_cast<std::size_t>(j)]; }
    /// -1, after a message, outside the pulses.
    int setRandomVariable(int j, double value);
    /// Writes out what the factors have written so far.
    void flushExcitation() const { excitation.flush(); }

private:
    std::vector<std::shared_ptr<ModulatingFunction>> theModFuncs;
    double c, mean, maxStdv;
    PulseTrain pulses;
    std::vector<int> parameterTags;
    int parameterID = -1;
    Notice cannotActivate;
    mutable std::ofstream excitation;
};

} // namespace velmora
